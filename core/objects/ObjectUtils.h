#pragma once
// Routines over objects and pages used by the object forms: filters by a
// field or a property value, uniqueness checks and automatic names across
// the project, splitting an object into a set and merging a set into one
// object, sorts by a property value, reference points kept as offsets in the
// property text, numbers under numbered keys, and the objects inside a
// boundary. Property values are the delimited entries of lineStr; the key of
// an object is read from its line 1. Results are new arrays.
#include "records/PubTypes.h"

#include <QStringList>
#include <functional>

// ---- filters over the lines of one object (lines shorter than 1e-6 never appear)
TOLines ExtractOlinesByTag1(const TOLines& o, int value);
TOLines ExtractOlinesByTag2(const TOLines& o, int value);
TOLines ExtractOlinesByDeleted(const TOLines& o, bool flag);
TOLines ExtractOlinesByUseType(const TOLines& o, int kind);
// Integer values are the float value (0 when missing or no number) truncated.
TOLines ExtractOlinesByIntValue(const TOLines& o, const QString& key, int value);
TOLines ExtractOlinesByStrValue(const TOLines& o, const QString& key, const QString& value);
// The lines whose float value of key differs from value by more than 1e-8.
TOLines ExtractOlinesWithoutFloatValue(const TOLines& o, const QString& key, double value);
void DeleteOlinesByTag1(TOLines& o, int value);
void DeleteOlinesByUseType(TOLines& o, int kind);

// ---- property writers over lines 1..High (nothing when the key is empty)
void SetLineStrOfOlines(TOLines& o, const QString& key, int value);
void SetOlinesLineStrFloat(TOLines& o, const QString& key, double value); // "%.15f"
void DeleteKeyOfOlines(TOLines& o, const QString& key);

// ---- filters and lookups over the objects of a set
TOLinesSet ExtractOlinesSetByBoolValue(const TOLinesSet& s, const QString& key, bool value);
void DeleteOlinesFromSetByIntValue(TOLinesSet& s, const QString& key, int value);
TOLines FindOlinesInSetByString(const TOLinesSet& s, const QString& key, const QString& value);
TOLines FindOlinesInSetByInteger(const TOLinesSet& s, const QString& key, int value);
bool IsNoSameValueInOlinesSet(const TOLinesSet& s, const QString& key, const QString& value);
bool IsNoSameLineStrInOlines(const TOLines& o, const QString& key, const QString& value, int exceptIndex);

// The objects of a kind on all pages of the open project come from a source
// that the page store installs at start-up (an empty function removes it).
// Without one, the objects of the drawing window's page are used.
using TAllPagesObjectsSource = std::function<TOLinesSet(int kind)>;
void SetAllPagesObjectsSource(TAllPagesObjectsSource source);
// The objects of a kind on the shown page come from a source the page store
// installs likewise; without one, from the drawing window's page.
void SetShownPageObjectsSource(TAllPagesObjectsSource source);
TOLinesSet GetObjectsOfKindOnAllPages(int kind);

// False for an empty value; otherwise no object of the kind on any page has it.
bool IsNoSameValueInProject(int kind, const QString& key, const QString& value);
// The first prefix + n (n = 1, 2, ...) that no object of the kind uses as its key text.
QString GetNoSameValue(int kind, const QString& key, const QString& prefix);

// ---- splitting and merging
// One object per index value 1, 2, ... present (in ascending order); a
// missing value does not end the split.
TOLinesSet SplitOlinesByIndexKey(const TOLines& o, const QString& key);
TOLinesSet SplitOlinesByTag1(const TOLines& o);
// Object k holds the lines whose value is start + k − 1 (stop 0: High), in
// line order; values without lines give empty objects up to the last value
// present; values outside start..stop belong to no object.
TOLinesSet ExtractOlinesSetByIntValue(const TOLines& o, const QString& key, int start, int stop);
// The lines of objects 1..High in one object, each marked with its object's index.
TOLines MergeOlinesSetWithIndexKey(const TOLinesSet& s, const QString& key);
TOLines MergeOlinesSetByTag1(const TOLinesSet& s);

// ---- sorting (stable bubble sorts; valueKind 1 float, 2 text; order 1 ascending, 2 descending)
void SortOlinesSetByLineStr(TOLinesSet& s, const QString& key, int valueKind, int order);
void SortOlinesByLineStr(TOLines& o, const QString& key, int valueKind, int order);

enum TSortLineUpDown
{
    sluMinToMax,
    sluMaxToMin
};
enum TSortLineValueType
{
    slFloat,
    slString
};

// Compares two lines by the property value of Name.
class TMyComparer
{
public:
    QString Name;
    TSortLineUpDown UpDown = sluMinToMax;
    TSortLineValueType ValueType = slFloat;

    // slFloat: ascending for sluMinToMax, descending for sluMaxToMin.
    // slString: ordinal; ascending for sluMaxToMin, descending for sluMinToMax.
    int Compare(const TLine& left, const TLine& right) const;
};

class TMyDoubleComparer
{
public:
    double Epsilon = 0;
    int Compare(double left, double right) const;
};

TOLines SortOlinesWithComparer(const TOLines& o, const QString& key, TSortLineValueType valueType,
                               TSortLineUpDown upDown);

// ---- reference points kept in the property text ("org=" lines)
void GetOlinesCenPoint(const TOLines& o, TUserDefPoint& point, TOLines& orgLines);
void SetOlinesOrgPoint(TOLines& o, const TUserDefPoint& point, const QString& keyX, const QString& keyY);
TUserDefPoint GetOlinesOrgPoint(const TOLines& o, const QString& keyX, const QString& keyY);

// ---- numbers under numbered keys and in separated texts (1-based arrays)
void SetLineDoubleArray(TLine& line, const QString& name, const QList<double>& values);
QList<double> GetLineDoubleArray(const TLine& line, const QString& name);
QList<double> StrToDoubleArray(const QString& text, const QString& separator);
QList<int> StrToIntArray(const QString& text, const QString& separator);
QString DoubleArrayToStr(const QList<double>& values, const QString& separator);
// True when the text, or the text without its first character, is a number.
bool IsFloatStr(const QString& text);

// ---- objects inside a boundary
// The objects of the set inside the frame (rectangle, kind 3, or object
// selector, kind 28, of the drawing window's page) that encloses the
// boundary, and the objects crossed by a line of the boundary (never route
// centre lines, kind 1605). Empty for an empty boundary.
TOLinesSet ExtractOlinesSetInRange(const TOLinesSet& s, const TOLines& boundary);
// The same over the objects of the kind on the drawing window's page whose
// "CanUse=" is true (the default).
TOLinesSet ExtractCanUseOlinesSetInRange(int kind, const TOLines& boundary);
