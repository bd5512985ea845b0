#pragma once
// Measures along a chain of lines (an object whose lines follow each other
// end to start): its length, the length at a point on it, the point at a
// length, its middle, the part between two lengths; and the foot of a point
// on an arc. The lines are taken in order; their joins are not checked.
#include "records/PubTypes.h"

// Length returned for a point that lies on no line of the object.
inline constexpr double kLengthNotOnOlines = -100;
// Point returned for a length before the object's start.
inline constexpr double kPointBeforeStart = -1e20;

double GetOlinesLength(const TOLines& olines);
double GetOlinesTotalLength(const TOLines& olines);
double GetLengthOfPointOnOlines(const TUserDefPoint& p, const TOLines& olines);
// Beyond the end: the end point; below −0.1: (−1e20, −1e20).
TUserDefPoint GetPointOfOlinesAtLength(const TOLines& olines, double x);
TUserDefPoint GetMiddlePointOfOlines(const TOLines& olines);
// The lines between the lengths start and end (start < end), cut at both;
// the header's tagD holds end − start. Empty when end ≤ start.
TOLines GetOlinesPartBetweenLengths(const TOLines& olines, double start, double end);
bool GetFootPointOnArc(const TUserDefPoint& p, const TLine& arc, TUserDefPoint& foot);
// The line from p to its foot on the arc; without a foot the given line
// comes back flagged deleted.
void GetPerpendicularLineToArc(const TUserDefPoint& p, const TLine& arc, TLine& out);
