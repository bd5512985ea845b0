#pragma once
// The one place that turns numbers into stored text and back. Every number
// written into a property text, a file or a report goes through here, with
// "." as decimal separator whatever the locale.
#include <QString>
#include <QVariantList>
#include <cstdint>

// Nearest integer, halves to even (the system's Round).
int64_t RoundHalfEven(double value);
// Nearest integer, halves away from zero.
int64_t RoundHalfAway(double value);
// The integral part of a value that an int can hold; false (result unchanged)
// for other values, NaN and infinities included.
bool TryTruncToInt(double value, int& result);
// The integral part of a stored or read number as an int: `fallback` for a
// value an int cannot hold (NaN and infinities included). Every conversion
// of such a number into an integer goes through here or TryTruncToInt.
int TruncToInt(double value, int fallback = 0);
// As TryTruncToInt for 64-bit integers.
bool TryTruncToInt64(double value, int64_t& result);

// General text form: 15 significant digits, no trailing zeros, fixed notation
// for 0 and for magnitudes >= 1e-4 with at most 15 integral digits, otherwise
// scientific as "1.5E20" / "-3E-6".
QString FloatToStr(double value);
// Fixed text with exactly `decimals` decimals ("%.nf"), halves away from zero.
QString FormatFixed(double value, int decimals);
// Value formatted with "%.nf" and read back.
double RoundFixed(double value, int decimals);

// Value rounded to `digits` decimals, halves to even; values above 1e30,
// digits outside 0..12 and results outside the 64-bit integer range leave the
// value unchanged.
double RoundToDigits(double value, int digits);
// Value written with at most `digits` decimals ("0.##…"), halves away from zero, and read back.
double RoundByFormat(double value, int digits);
// Value rounded to `digits` significant digits.
double RoundToSignificant(double value, int digits);
// The value a numeric property text stores: 8 decimals, or 8 significant
// digits for magnitudes below 1e-3 so small quantities keep their meaning.
double RoundForStorage(double value);

// Strict number reader: optional leading blanks, optional sign, digits with an
// optional "." and digits, optional "E"/"e" with optional sign and digits.
bool IsStrictNumber(const QString& text);
// Reads a float as the user's or a file's text gives it (blanks around allowed).
bool TryStrToFloat(const QString& text, double& value);
// As TryStrToFloat; throws EConvertError with a Chinese message on bad text.
double StrToFloat(const QString& text);
bool TryStrToInt(const QString& text, int64_t& value);
int64_t StrToInt(const QString& text);
// "0" false, other integers true, "True"/"False" in any case.
bool TryStrToBool(const QString& text, bool& value);
bool StrToBool(const QString& text);
QString BoolToStr(bool value);

// Printf-style formatting with the system's rules: %s %d %x %f %e %g with
// flags, width and precision; %f rounds halves away from zero. Arguments are
// taken from `args` in order.
QString FormatText(const QString& pattern, const QVariantList& args);
