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
// Perpendicular feet, the one implementation every pick and snap uses.
// Candidates (from index 0): p itself when it lies on the line; on a curved
// line the two points of its circle on the line through the centre and p,
// nearer first (none when p is the centre); on a straight line the foot on
// the infinite line (none for a line of no length).
TPointsSet GetPerpendicularCandidatePoints(const TUserDefPoint& p, const TLine& line);
// The candidates that lie on the line itself, from index 1 (element 0 unused).
TPointsSet GetPerpendicularPointsOnLine(const TUserDefPoint& p, const TLine& line);
// The foot on the infinite straight line, or the nearest point of an arc's
// circle; p itself when it lies on the line or has no foot.
TUserDefPoint GetFootPointOnLine(const TUserDefPoint& p, const TLine& line);
// The line from p to its foot. Straight: flagged lsDeleted when p lies on the
// infinite line or the foot falls outside the segment. Curved: the foot on the
// ray from the centre through p, flagged lsDeleted when the arc misses it.
TLine GetPerpendicularLineFromPoint(const TUserDefPoint& p, const TLine& line);
TLine GetLineProjectionOnX(const TLine& line);
TLine GetLineProjectionOnY(const TLine& line);
