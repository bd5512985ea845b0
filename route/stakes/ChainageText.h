#pragma once
// The split of a displayed chainage into kilometres and metres.
#include <QString>

// km = value / 1000 truncated toward zero, metres = the rest rounded to 3
// decimals; metres of 1000 carry into the kilometres.
void SplitChainage(double chainage, double& km, double& metres);
// "K" + kilometres + "+" + metres, both in the general number form.
QString ChainageToKStr(double chainage);
