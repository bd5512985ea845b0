#pragma once
// Small plane constructions shared by the tendon family builders: points of
// straight lines at an X, the first crossing of a ray with a polyline, and
// a circular curve fitted into a corner by its tangent length.
#include "records/PubTypes.h"

#include <optional>

namespace TendonGeometry {

double Distance(const TUserDefPoint& a, const TUserDefPoint& b);
// Unit direction of a straight line from its start to its end.
TUserDefPoint Direction(const TLine& line);
// Where the vertical at x meets the straight line (within its X range).
std::optional<TUserDefPoint> PointOfLineAtX(const TLine& line, double x);
// The same for the first line of a chain that reaches x.
std::optional<TUserDefPoint> PointOfChainAtX(const TOLines& chain, double x);

struct TRayHit
{
    qsizetype index = 0;
    TUserDefPoint point;
};
// The crossing nearest to `origin` of the ray origin + t·dir (0 <= t <=
// length) with the straight lines of `o`.
std::optional<TRayHit> FirstRayCrossing(const TOLines& o, const TUserDefPoint& origin, const TUserDefPoint& dir,
                                        double length);
// The crossing of the infinite line through p along dir with the infinite
// line of `line`; none when they are parallel.
std::optional<TUserDefPoint> LinesCrossing(const TUserDefPoint& p, const TUserDefPoint& dir, const TLine& line);

struct TFillet
{
    TUserDefPoint start, end; // tangent points on the incoming and outgoing line
    std::optional<TLine> arc; // none where the lines run straight on
};
// The arc with tangent length T at corner K between the incoming direction
// u and the outgoing direction v (unit vectors): tangent points K − T·u and
// K + T·v, radius T / tan(Δ/2).
TFillet FilletByTangent(const TUserDefPoint& K, const TUserDefPoint& u, const TUserDefPoint& v, double T);

} // namespace TendonGeometry
