#pragma once
// Constructions at the corner where two lines meet: the angle between them,
// the bisector, the fillet, the corner point of their parallels, a parallel
// between two lines at a given distance and the crossing of a segment with
// a line found by the ratio of distances. Lines "with the same start" share
// their start point; the second line's start is taken as the corner.
#include "kernel/KernelTypes.h"

// The angle between two lines with the same start, in [0, π].
double GetAngleOfTwoLines(const TLine& line1, const TLine& line2);
// The same when line1 ends where line2 starts.
double GetAngleOfTwoLinesReversed(const TLine& line1, const TLine& line2);
// The bisector of length x from the common start (zero length for opposite lines).
TLine GetAngleBisectorLine(const TLine& line1, const TLine& line2, double x);
TLine GetAngleBisectorLineEx(const TLine& line1, const TLine& line2, double x);
// The fillet of radius r between two touching lines, from the tangent point
// on line1 to the one on line2. Raises TarvolaError when the lines fold back
// onto each other.
TLine GetFilletArcOfConnectedLines(const TLine& line1, const TLine& line2, double r);
// From the joint (end of line1 = start of line2) to the corner of the two
// parallels at distance x (positive: left). Raises TarvolaError when the
// parallels do not meet.
TLine GetCornerOffsetLine(const TLine& line1, const TLine& line2, double x);
// The line between the two lines at distance x from the end of line1; throws
// TarvolaError when they are parallel.
TLine GetParallelLineOfGivenLeftDis(const TLine& line1, const TLine& line2, double x);
// The point of segment 1 that splits it in the ratio of its ends' distances
// to line 2; the start of line 1 when both ends lie on line 2.
TUserDefPoint GetCrossingPointByDistanceRatio(const TLine& line1, const TLine& line2);
TLine GetLineToCrossingOfLine(const TLine& line1, const TLine& line2);
