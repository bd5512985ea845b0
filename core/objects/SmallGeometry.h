#pragma once
// Small helpers over lines and objects used by the route, tunnel, railway and
// support forms: the closed polygons of an object, a break-line symbol, the
// bulge of an arc, 3D lines, the depth of an arc, polar lines, the incircle
// of a triangle, point-to-segment distances and the program's version.
#include "records/PubTypes.h"

// Every closed polygon of the object: for each line not yet used, the
// shortest way back from its end to its start over the other lines. A loop
// of two lines counts when it encloses a region (an arc and its chord).
TOLinesSet GetClosedPolygonsOfOlines(const TOLines& o);
// The same polygons by the plain search over every line and every pair,
// quadratic in the lines: the reference the indexed search is checked against.
TOLinesSet GetClosedPolygonsOfOlinesAllPairs(const TOLines& o);
// Five straight lines start → M − (dx, 0) → M + (0, dy) → M − (0, dy) →
// M + (dx, 0) → end, M the middle of the line.
TOLines GetBreakLineOlines(const TLine& line, double dx, double dy);
// tan(sweep / 4) − 1e-6 for a curved line, 0 for a straight one.
double GetArcBulge(const TLine& line);
// A straight line with the Z of its ends in "Z1=" and "Z2=".
TLine GetLine3DFromTwoPoint(const TUserDefPoint3D& p1, const TUserDefPoint3D& p2);
// |Y| where the arc of signed radius from (0, 0) to (span, −depth) meets the
// vertical at x (the rightmost crossing); 0 when it does not.
double GetArcDepthAtX(double depth, double span, double x, double radius);
TLine GetLineFromPointByPolar(const TUserDefPoint& p, double length, double angle);
// The incircle as a full circle line. Raises TarvolaError for three points on one line.
TLine GetInscribedCircleOfTriangle(const TUserDefPoint& p1, const TUserDefPoint& p2, const TUserDefPoint& p3);
double GetPointDistanceToSegmentOfPoints(const TUserDefPoint& p, const TUserDefPoint& a, const TUserDefPoint& b);
double GetPointDistanceToSegment(const TUserDefPoint& p, const TLine& line);

// The four numbers of the program's version.
void GetAppVersionNumbers(int& major, int& minor, int& release, int& build);
// "major.minor.release.build"
QString GetAppVersionStr();
