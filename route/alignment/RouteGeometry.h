#pragma once
// The few plane-geometry operations the route model needs on lines and arcs.
// Route azimuths run clockwise from +Y: a heading a points along (sin a, cos a).
// Arcs follow the TLine convention: centre po, r > 0 counter-clockwise from
// Points[0] to Points[1], r < 0 clockwise, coincident ends a full circle.
#include "records/PubTypes.h"

namespace RouteGeo {

inline constexpr double kTwoPi = 6.283185307179586476925286766559;

// Signed central angle from start to end (positive counter-clockwise); taken
// from the end directions with atan2, so half and full circles come out exact.
double ArcAngle(const TLine& line);
double LineLength(const TLine& line);
// Azimuth of a direction vector, 0 to 2 pi.
double AzimuthOf(double dx, double dy);
double Azimuth(const TUserDefPoint& from, const TUserDefPoint& to);
// Azimuth of the line's direction at its start (an arc: its tangent).
double LineStartAzimuth(const TLine& line);
// Azimuth of the line's direction at its end.
double LineEndAzimuth(const TLine& line);
// Point at length s from the start along a line or arc.
TUserDefPoint PointAtLength(const TLine& line, double s);
// The line cut into n pieces of equal length (attributes kept), zero-based.
QList<TLine> DividedLine(const TLine& line, int n);
// Reduces an angle into 0..2 pi by one turn at most each way.
double NormalizeOnce(double a);

TUserDefRect Limit(const TOLines& o);
// Crossings of the vertical x = X within [y0, y1] with the lines of an object,
// in object order.
QList<double> VerticalCrossings(const TOLines& o, double x, double y0, double y1);

} // namespace RouteGeo
