#pragma once
// Numeric primitives under the line operations: tolerant comparisons,
// orientation and side tests, distances, closest points, circumcentre and
// the intersections of segments and circles, on plain coordinates.
#include "PubTypes.h"

namespace FastGEO {

// Centre and radius (not negative).
struct TCircle
{
    double x = 0;
    double y = 0;
    double Radius = 0;
};

inline constexpr double Epsilon = 1e-6;

bool IsEqual(double val1, double val2, double epsilon);
bool IsEqual(double val1, double val2);
bool NotEqual(double val1, double val2, double epsilon);
bool NotEqual(double val1, double val2);
bool LessThanOrEqual(double val1, double val2);
bool GreaterThanOrEqual(double val1, double val2);
bool IsEqualZero(double value, double epsilon);
bool IsEqualZero(double value);
bool IsSameCircle(const TCircle& c1, const TCircle& c2);

// +1 left of the directed segment (counter-clockwise turn), -1 right, 0 on it (exact).
int Orientation(double x1, double y1, double x2, double y2, double px, double py);
int OrientationByEpsilon(double x1, double y1, double x2, double y2, double px, double py);
bool IsPointOnLeftSide(double px, double py, double x1, double y1, double x2, double y2);
bool IsPointOnRightSide(double px, double py, double x1, double y1, double x2, double y2);
bool Collinear(double x1, double y1, double x2, double y2, double x3, double y3);
bool RobustCollinear(double x1, double y1, double x2, double y2, double x3, double y3, double epsilon);
bool IsPointCollinear(double x1, double y1, double x2, double y2, double px, double py, bool robust = false);

double Distance(double x1, double y1, double x2, double y2);
double LayDistance(double x1, double y1, double x2, double y2);
TUserDefPoint ClosestPointOnLineFromPoint(double x1, double y1, double x2, double y2, double px, double py);
TUserDefPoint ClosestPointOnSegment(double x1, double y1, double x2, double y2, double px, double py);
double MinimumDistanceFromPointToLine(double px, double py, double x1, double y1, double x2, double y2);
double DistanceFromPointToSegment(double px, double py, double x1, double y1, double x2, double y2);
TUserDefPoint ProjectPointTowards(double sx, double sy, double tx, double ty, double dist);
// False (outputs untouched) when the three points are collinear.
bool Circumcenter(double x1, double y1, double x2, double y2, double x3, double y3, double& cx, double& cy);

bool IsPointInCircle(double px, double py, const TCircle& c);
bool CirclesIntersect(const TCircle& c1, const TCircle& c2);
bool IsCircleInsideCircle(const TCircle& c1, const TCircle& c2);
// False (outputs untouched) when the circles do not cross.
bool CircleIntersectionPoints(const TCircle& c1, const TCircle& c2, TUserDefPoint& p1, TUserDefPoint& p2);
void SegmentCircleIntersectionPoints(double x1, double y1, double x2, double y2, const TCircle& c, int& count,
                                     TUserDefPoint& p1, TUserDefPoint& p2);
bool IntersectSegments(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                       double& ix, double& iy);

} // namespace FastGEO
