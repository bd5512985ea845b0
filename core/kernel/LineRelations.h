#pragma once
// Comparing two lines or three points: angles at a vertex and in a triangle,
// the smallest angle of two crossing lines, lines lying on lines, connected
// lines, a point inside a triangle object, the nearest straight line of the
// drawing window's page and the projections of a line on the axes.
#include "kernel/KernelTypes.h"

// The angle at b, in [0, π].
double GetIncludedAngleOfThreePoints(const TUserDefPoint& a, const TUserDefPoint& b, const TUserDefPoint& c);
// The angle between sides b and c, opposite side a.
double GetTriangleAngleBySides(double b, double c, double a);
// The angle at a; a side from a shorter than 1e-6 throws TarvolaError.
double GetAngleOfTriangleFromThreePoint(const TUserDefPoint& a, const TUserDefPoint& b, const TUserDefPoint& c);
// The smallest angle the two lines make where they cross; 0 when parallel.
double GetMinAngleOfTwoLines(const TLine& line1, const TLine& line2);
double GetStartPointDistanceToLine(const TLine& line1, const TLine& line2);
double GetArcLengthToPoint(const TUserDefPoint& p, const TLine& line);
bool IsLineOnLine(const TLine& line1, const TLine& line2);
// IsLineOnLine in plan and in the two elevations, Z from "Z1=" and "Z2=".
bool IsLine3DOnLine(const TLine& line1, const TLine& line2);
bool IsOppositeDirectionLines(const TLine& line1, const TLine& line2);
// The shared end point of two lines; false (p unchanged) when they share none.
bool GetCommonPointOfTwoLines(const TLine& line1, const TLine& line2, TUserDefPoint& p);
// Reverses one or both lines so that line1 ends where line2 starts.
void OrientTwoConnectedLines(TLine& line1, TLine& line2);
// Inside or on the border of a triangle object.
bool IsPointInTriangleOlines(const TUserDefPoint& p, const TOLines& o);
// The straight line of the drawing window's page nearest to p with its foot
// q; the line is flagged lsDeleted (q = p) when none qualifies.
void GetMylinesNearestStraightLineFoot(const TUserDefPoint& p, TLine& line, TUserDefPoint& q);
TLine GetLineProjectionOnX(const TLine& line);
TLine GetLineProjectionOnY(const TLine& line);
