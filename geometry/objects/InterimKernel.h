#pragma once
// Line and point routines of the core geometry kernel that this library needs
// before the kernel provides them. Same names and rules as the kernel's; this
// file goes away once core/kernel exports them.
#include "records/PubTypes.h"

// The two points of a straight line.
struct TlineData
{
    TUserDefPoint pt1;
    TUserDefPoint pt2;
};

// Start, end, centre and signed radius of a line or arc (radius 0: straight).
struct TarcData
{
    TUserDefPoint pt1;
    TUserDefPoint pt2;
    TUserDefPoint po;
    double r = 0;
};

namespace InterimKernel {

double GetDistanceOfTwoPoint(const TUserDefPoint& p, const TUserDefPoint& q);
bool IsCurvedLine(const TLine& line);
bool IsCircleLine(const TLine& line);
TUserDefPoint GetLineStartPoint(const TLine& line);
TUserDefPoint GetLineEndPoint(const TLine& line);
TLine SetLineStartPoint(const TUserDefPoint& p, TLine& line);
TLine SetLineEndPoint(const TUserDefPoint& p, TLine& line);
TLine GetLineFromTwoPoint(const TUserDefPoint& p, const TUserDefPoint& q);
TLine GetVerticalLineOfPoint(const TUserDefPoint& p, double d);
double GetIncludedAngleAtCenter(TUserDefPoint a, TUserDefPoint b, const TUserDefPoint& c);
double GetCcwAngleAtCenter(const TUserDefPoint& a, const TUserDefPoint& b, const TUserDefPoint& c);
double GetArcAngleOfPoints(const TUserDefPoint& s, const TUserDefPoint& e, const TUserDefPoint& c, double r);
double GetLineLength(const TLine& line);
TUserDefPoint RotatePointAroundPoint(const TUserDefPoint& p, const TUserDefPoint& c, double angle);
TUserDefPoint GetHalfwayPoint(const TUserDefPoint& p, const TUserDefPoint& q);
TUserDefPoint GetPointAtDistanceTowards(const TUserDefPoint& p, const TUserDefPoint& q, double d);
TUserDefPoint GetPointOfLineAtLength(const TLine& line, double x);
TUserDefPoint GetLineMiddlePoint(const TLine& line);
bool IsPointOnLineOrArc(const TUserDefPoint& p, const TLine& line);
bool IsGeometricSameLine(const TLine& a, const TLine& b);
bool IsSameLineWithProperty(const TLine& a, const TLine& b);
// False for three collinear points (no circle).
bool GetCircleOfThreePoints(const TUserDefPoint& a, const TUserDefPoint& b, const TUserDefPoint& c,
                            TUserDefPoint& centre, double& r);
int GetArcSignOfThreePoints(const TUserDefPoint& a, const TUserDefPoint& b, const TUserDefPoint& c);
double GetDistanceOfPointToLine(const TLine& line, const TUserDefPoint& p);
TLine ExtendLine(const TLine& line, double atStart, double atEnd);
TLine GetLineToCrossing(const TLine& a, const TLine& b);
TLine MoveLineByOffset(const TLine& line, double dx, double dy);
TLine MoveLineFromPointToPoint(const TLine& line, const TUserDefPoint& a, const TUserDefPoint& b);

} // namespace InterimKernel
