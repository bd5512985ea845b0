#pragma once
// Angles as degree-minute-second text and numbers, angle text read back, and
// chainage text ("K12+345.6") read as metres.
#include "records/PubTypes.h"

QString RadianToDmsStr(double x);      // D°M′S″
QString RadianToDmsColonStr(double x); // D:M:S
QString RadianToDmsBlankStr(double x); // "D M S "
QString RadianToDmsSpaceStr(double x); // "D M S", small seconds kept
QString NormalizeDmsStr(const QString& text);
void RadianToDms(double& d, double& m, double& s, double x);
void RadianToSignedDms(double& d, double& m, double& s, double x);

// Degrees, minutes and seconds separated by ":", ";" or ",", optional leading
// minus; empty parts count 0. Throws EConvertError on a part that is not a number.
double DmsStrToRadian(const QString& text);

// "K12+345.6" -> "12345.6"; a text with neither K nor "+" comes back unchanged.
// Throws EConvertError when a part is not a number.
QString KStrToDistanceStr(const QString& text);
