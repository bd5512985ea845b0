#pragma once
// The property text of a line, in its two grammars:
// - delimited entries  <U+0004>key<U+0003>value<U+0004>  on any text (normally lineStr);
// - numeric entries    key1=12.5key2=-3E-6  in the first 255 characters of
//   lineStr continued in pageName (kinds 110 and 7688 excepted).
#include "PubTypes.h"
#include "records/ObjectKinds.h"

inline constexpr QChar kPropSeparator = QChar(0x0003);
inline constexpr QChar kPropTerminator = QChar(0x0004);
inline constexpr int kNumericTextLimit = 255;

// ---- delimited form (the string helper of every text) ---------------------
namespace TLineStringHelper {
void Parse(QString& s, const QString& key, const QString& value, QChar separator, QChar terminator);
void Parse(QString& s, const QString& key, const QString& value);
QString GetString(const QString& s, const QString& key, const QString& def = QString());
double GetDouble(const QString& s, const QString& key, double def = 0);
double GetDoubleRounded(const QString& s, const QString& key, int decimals, double def = 0);
bool GetBoolean(const QString& s, const QString& key, bool def = false);
// Kind 1 text, 2 integer, 3 float, 4 Boolean; `def` must convert for kinds 2..4.
QString GetFormatString(const QString& s, const QString& key, const QString& def, const QString& pattern, int kind);
// Name.1.X=, Name.1.Y=, Name.2.X= ...; element 0 is a (0, 0) placeholder.
TPointsSet GetPoints(const QString& s, const QString& name);
void DeleteKey(QString& s, const QString& key);
// key, separator, value as "%.nf", terminator (callers use "<", ">" and 15 decimals).
void ParseFloat(QString& s, const QString& key, QChar separator, double value, QChar terminator, int decimals);
} // namespace TLineStringHelper

// The delimited helpers are called unqualified everywhere.
using TLineStringHelper::DeleteKey;
using TLineStringHelper::GetBoolean;
using TLineStringHelper::GetDouble;
using TLineStringHelper::GetDoubleRounded;
using TLineStringHelper::GetFormatString;
using TLineStringHelper::GetPoints;
using TLineStringHelper::GetString;
using TLineStringHelper::Parse;
using TLineStringHelper::ParseFloat;

// ---- numeric form ---------------------------------------------------------
// Whether a line's pageName is a text of its own rather than the continuation
// of its numeric text: the text shown by a text line (kind 110) and the JSON
// of the grids of a parametric tunnel contour (kind 7688). Such a line keeps
// its numeric text in lineStr (a text line in its first 255 characters, a
// contour in the whole of it) and a numeric write leaves pageName as it
// stands.
bool PageNameIsOwnText(const TLine& line);
// The numeric text of a line: the first 255 characters of lineStr, followed by
// pageName except where pageName is the line's own text (PageNameIsOwnText;
// a contour's numeric text is the whole of its lineStr).
QString NumericText(const TLine& line);
double GetLineValue(const TLine& line, const QString& key);
double ReadLineValue(TLine line, const QString& key);
QString GetLineValueStr(const TLine& line, const QString& key);
void SetLineValue(TLine& line, const QString& key, double value);
// Throws EConvertError (line unchanged) when `text` is not a number.
void SetLineValueStr(TLine& line, const QString& key, const QString& text);
// The whole property text of a line, as a reader of both grammars takes it:
// lineStr and its continuation in pageName (a pageName that is the line's
// own text, PageNameIsOwnText, is not part of it). Where lineStr holds delimited entries it
// stands whole in front, so that none is cut; otherwise the numeric text
// comes first and the characters of lineStr past the 255th follow it.
QString WholeLineText(const TLine& line);
// Whether lineStr or pageName holds a delimiter of the delimited form: such
// a line is written key by key (SetLineValue), which keeps the delimited
// entries of lineStr where they stand.
bool HoldsDelimitedText(const TLine& line);
// Gives `to` the whole property text of `from`: lineStr and, between lines
// whose pageName is no text of their own, its continuation in pageName.
void CopyLineText(TLine& to, const TLine& from);

// The number grammar of the numeric text on ASCII characters: blanks,
// [sign]digits[.digits][(E|e)[sign]digits], with at least one digit before
// the exponent, and nothing after it.
bool IsStrictNumberAscii(const char* s, qsizetype n);
// Who takes the number after a key: the reader completes a prefix ending in
// "." or "-" with "0" and one ending in "E" with "1", the writer "." and "E"
// with "0" and "-" with "2".
enum class NumberScan
{
    Read,
    Write
};
// Characters of t from `from` on that the reader or the writer takes as the
// number there: the longest run whose every prefix, completed as they
// complete it, is a number. A character past ASCII never belongs to one.
qsizetype CountNumberChars(QStringView t, qsizetype from, NumberScan mode);
