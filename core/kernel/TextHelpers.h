#pragma once
// Helpers for numbers being typed and numbers inside plain texts, marks in
// texts, growing 1-based arrays, linear interpolation, and the names of pen
// styles and colours as property texts store them.
#include "kernel/ArrayHelpers.h"

// True for "", "+" and "-" (a number still being typed); otherwise true when
// the text is a number within [low, high]. A text that is no number is false.
bool IsStrValueInRange(const QString& text, double low, double high);
double MaxDouble(double a, double b);
double MinDouble(double a, double b);
bool IsOddNumber(int n);
bool IsEvenNumber(int n);

// The integer right after the first occurrence of key (0 when the key is
// missing). Raises EConvertError when no digits follow the key.
int GetIntValueInText(const QString& text, const QString& key);
// The longest number text right after the key ("0" when the key is missing).
QString GetValueStrInText(const QString& text, const QString& key);
// The float of GetValueStrInText; 0 when that is empty.
double GetValueInText(const QString& text, const QString& key);
// Deletes from the first start mark through the first character of the first
// end mark (to the end when the end mark is empty).
void DeleteTextBetweenMarks(QString& text, const QString& startMark, const QString& endMark);
void RemoveCharFromText(QString& text, QChar c);

void AddNoSameStr(const QString& text, QStringList& strings);
void AppendFloatToArray(TDoubleArray& a, double value);
void AppendIntegerToArray(int value, TIntegerArray& a);

// Linear interpolation in the table X[1..n], Y[1..n]; the last pair of
// neighbours whose interval holds x wins; 0 outside the table.
double InterpolateLinear(const TDoubleArray& x, const TDoubleArray& y, double at);
// a + (b − a)·d / length of the line; a for a line of zero length.
double InterpolateAlongLine(const TLine& line, double d, double a, double b);

int PenStyleNameToValue(const QString& name);
QString PenStyleValueToName(int value);
// A colour identifier such as "clRed", "$00FF0000" or a decimal number;
// raises EConvertError on other text.
TColor StrToColorValue(const QString& text);
QString ColorValueToStr(TColor color);
