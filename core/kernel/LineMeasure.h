#pragma once
// Lengths, angles and points along lines and arcs. A line is straight when
// r == 0; otherwise it runs about po, counter-clockwise for r > 0 and
// clockwise for r < 0. Angles are radians, counter-clockwise from +X.
#include "kernel/KernelTypes.h"

#include <cmath>

inline double GetDistanceOfTwoPoint(const TUserDefPoint& p, const TUserDefPoint& q)
{
    const double dx = p.X - q.X;
    const double dy = p.Y - q.Y;
    return std::sqrt(dx * dx + dy * dy);
}

// Line-type tests of the measuring routines (1e-7).
inline bool IsCurvedLine(const TLine& line) { return std::fabs(line.r) >= 1e-7; }
inline bool IsCircleLine(const TLine& line)
{
    return IsCurvedLine(line) &&
           GetDistanceOfTwoPoint(line.Points[0].GetPoint2D(), line.Points[1].GetPoint2D()) <= 1e-7;
}
bool IsArcLine(const TLine& line);
// The length of a curved line (r not 0), for GetLineLength.
double GetCurvedLineLength(const TLine& line);
// Straight (the distance of its ends) when it is not curved for IsCurvedLine,
// so that a radius of float noise does not measure a line as nearly 0 long;
// a full circle 2π|r|; an arc |r| times its sweep.
inline double GetLineLength(const TLine& line)
{
    if (!IsCurvedLine(line))
        return GetDistanceOfTwoPoint(line.Points[0].GetPoint2D(), line.Points[1].GetPoint2D());
    return GetCurvedLineLength(line);
}
double CalcLineLength(const TLine& line);
double GetArcDataLength(const TarcData& arc);
double GetArcDataAngle(const TarcData& arc);
double GetLineArcAngle(const TLine& line);
// Counter-clockwise sweep from s to e about c; r <= 0 gives that sweep minus 2π.
double GetArcAngleOfPoints(const TUserDefPoint& s, const TUserDefPoint& e, const TUserDefPoint& c, double r);
// Counter-clockwise angle from direction c→a to direction c→b, in [0, 2π).
double GetCcwAngleAtCenter(const TUserDefPoint& a, const TUserDefPoint& b, const TUserDefPoint& c);
// Unsigned angle a-c-b in [0, π].
double GetIncludedAngleAtCenter(const TUserDefPoint& a, const TUserDefPoint& b, const TUserDefPoint& c);
// Direction of q seen from p, in [0, 2π).
double GetAngleOfTwoPoint(const TUserDefPoint& p, const TUserDefPoint& q);
double GetSlopeAngleOfTwoPoints(const TUserDefPoint& p, const TUserDefPoint& q);
double GetNormalAngleOfTwoPoints(const TUserDefPoint& p, const TUserDefPoint& q);

// The point at distance d from p toward q (any d); p when p and q are closer than 1e-6.
TUserDefPoint GetPointAtDistanceTowards(const TUserDefPoint& p, const TUserDefPoint& q, double d);
// The same with the result before the distance.
void GetPointAtDistanceOnSegment(const TUserDefPoint& p, const TUserDefPoint& q, TUserDefPoint& result, double d);
TUserDefPoint GetPointOfLineDataAtLength(const TlineData& data, double d);
// The point at length x from the start; x may be negative or beyond the end,
// the point then runs on along the same line or circle.
TUserDefPoint GetPointOfLineAtLength(const TLine& line, double x);
double GetLengthFromStartToPoint(const TLine& line, const TUserDefPoint& p);
TUserDefPoint GetPointAtHalfLength(const TLine& line);

TUserDefPoint GetCenterOfTwoPoints(const TUserDefPoint& p, const TUserDefPoint& q);
TUserDefPoint GetPointsMiddle(const TUserDefPoint& p, const TUserDefPoint& q);
// p/2 + q/2 (may differ from (p + q)/2 in the last bit).
TUserDefPoint GetHalfwayPoint(const TUserDefPoint& p, const TUserDefPoint& q);

// p turned about c by theta (counter-clockwise for theta > 0).
TUserDefPoint RotatePointAroundPoint(const TUserDefPoint& p, const TUserDefPoint& c, double theta);
TUserDefPoint RotatePointAroundCenter(const TUserDefPoint& c, const TUserDefPoint& p, double theta);
TUserDefPoint RotateAroundCenterPoint(const TUserDefPoint& c, const TUserDefPoint& p, double theta);
// The point at distance d from p toward q, turned about p by theta.
TUserDefPoint GetPointByAngleAndDistance(const TUserDefPoint& p, const TUserDefPoint& q, double d, double theta);

// Crossing of the end tangents of an arc.
TUserDefPoint GetArcDataVertexPoint(const TarcData& arc);
TUserDefPoint GetArcVertexPointOfData(TarcData arc);
