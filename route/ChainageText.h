#pragma once
// Chainage and angle text helpers the route model needs: the split of a
// displayed chainage into kilometres and metres and the "d:m:s" angle reader.
#include <QString>

// km = value / 1000 truncated toward zero, metres = the rest rounded to 3
// decimals; metres of 1000 carry into the kilometres.
void SplitChainage(double chainage, double& km, double& metres);
// "K" + kilometres + "+" + metres, both in the general number form.
QString ChainageToKStr(double chainage);
// Optional leading "-", then degrees, minutes and seconds separated by ":",
// ";" or ","; missing parts are 0. Raises EConvertError on a part that does
// not read as a number.
double DmsStrToRadian(const QString& text);
