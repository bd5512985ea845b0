#pragma once
// The right line of a double-track railway from the left line's
// intersection-point polyline (kind 31, "isRoad=" not 0): every turning line
// moved to its right by its line spacing, the curve radius at each corner
// reduced by the spacing of the line before it on a right turn and increased
// on a left turn, the corners at the crossings of the moved lines; the route
// is then built from that polyline as the JD route of the left line is.
#include "records/PubTypes.h"
#include "roaddesign/JDRouteBuild.h"

#include <QList>

// Turning angle from azimuth a1 to a2 (radians, clockwise from north),
// reduced to (−π, π]: positive for a right turn.
double RightLineTurnAngle(double a1, double a2);

// The moved polyline (element 0 as given). spacing[i] belongs to line i + 1.
// Throws TarvolaError when the counts differ or two neighbouring lines are
// parallel with different spacings (no corner).
TOLines OffsetRightLinePolyline(const TOLines& left, const QList<double>& spacing);

// The route of the right line ("YX=" 1 on line 1, every line green).
TJDRouteResult BuildRightLineRoute(const TOLines& left, const QList<double>& spacing);
