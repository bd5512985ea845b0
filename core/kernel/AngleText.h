#pragma once
// Angles as degree-minute-second text and numbers, angle text read back, and
// chainage text ("K12+345.6") read as metres.
#include "records/PubTypes.h"

#include <functional>

QString RadianToDmsStr(double x);      // D°M′S″
QString RadianToDmsColonStr(double x); // D:M:S
// D:MM:SS, minutes and whole seconds in two digits ("130:05:28", "90:00:00"),
// as tables and reports show angles; reads back as the same angle.
QString RadianToDmsColonPaddedStr(double x);
QString RadianToDmsBlankStr(double x); // "D M S "
QString RadianToDmsSpaceStr(double x); // "D M S", small seconds kept
QString NormalizeDmsStr(const QString& text);
void RadianToDms(double& d, double& m, double& s, double x);
void RadianToSignedDms(double& d, double& m, double& s, double x);

// Degrees, minutes and seconds separated by ":", ";" or ",", optional leading
// minus; empty parts count 0. Throws EConvertError on a part that is not a
// number and on an angle of 1e10 degrees or more, which the texts above
// cannot write (they throw EConvertError for such angles too).
double DmsStrToRadian(const QString& text);

// Azimuth of a line, clockwise from north (+Y), in [0, 2π) for directions
// in [0, 2π): π/2 − a for a ≤ π/2, else 5π/2 − a, a the direction at the start.
// text = "α=" + RadianToDmsStr(azimuth).
double GetLineAzimuth(const TLine& line, QString& text);
QString GetLineAzimuthDmsStr(const TLine& line); // D°M′S″
QString GetLineAzimuthStr(const TLine& line);    // D:M:S
void GetLineAzimuthDms(double& d, double& m, double& s, const TLine& line, QString& text);
// Signed deflection from line1 to line2 (line2 starting where line1 ends) as
// D:M:S: a turn to the left is negative, to the right positive.
QString GetDeflectionAngleStr(const TLine& line1, const TLine& line2);

// km = chainage / 1000 truncated toward zero, metres = the rest rounded to 3
// decimals; metres of 1000 carry into the kilometres.
void SplitChainage(double chainage, double& km, double& metres);
// The same without rounding the metres (a stored chainage that later ones add
// to); metres that reach 1000 within a micrometre carry.
void SplitChainageUnrounded(double chainage, double& km, double& metres);
// "K" + kilometres + "+" + metres, both in the general number form.
QString ChainageToKStr(double chainage);
// The K form of km × 1000 + metres, the one every chainage text is written
// in: "K1+234.5"; "K0+-500" above -1000 m; below it the whole chainage
// negated, "-K2+500" for -2500 (so the kilometres carry no sign of their
// own). `metresText` writes the metres (the general form when empty), and
// `letters` stand before the kilometres ("K", "DK").
QString KFormText(double km, double metres, const std::function<QString(double)>& metresText = {},
                  const QString& letters = QStringLiteral("K"));
// The chainage of a K-form text ("K1+234.5", "DK0+-500", "-K2+500",
// "K-2+-500", a label's "DK1+200m"); false when it is none.
bool ReadKForm(const QString& text, double& chainage);

// "K12+345.6" -> "12345.6"; a text with neither K nor "+" comes back unchanged.
// Throws EConvertError when a part is not a number.
QString KStrToDistanceStr(const QString& text);
// Kilometres and metres of a chainage text: the kilometres run from after the
// letters before the "+" ("K", "DK", "AK" ...) to the "+". Throws
// EConvertError when there is no "+" or a part is not a number.
void SplitKStr(const QString& text, double& km, double& metres);

// One line per tab-separated field (a chainage field becomes its metres),
// the field in lineStr, at lines 1..n in order. Throws EConvertError from
// KStrToDistanceStr.
TOLines TabTextToOlines(const QString& text);
