#include "TendonFamilyGeometry.h"

#include "kernel/LineConstruct.h"
#include "records/GEOUnit.h"

#include <cmath>

namespace TendonGeometry {

double Distance(const TUserDefPoint& a, const TUserDefPoint& b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

TUserDefPoint Direction(const TLine& line)
{
    const TUserDefPoint a = GetLineStartPoint(line), b = GetLineEndPoint(line);
    const double d = Distance(a, b);
    return d < 1e-12 ? TUserDefPoint{1, 0} : TUserDefPoint{(b.X - a.X) / d, (b.Y - a.Y) / d};
}

std::optional<TUserDefPoint> PointOfLineAtX(const TLine& line, double x)
{
    if (line.IsArc())
        return std::nullopt;
    const TUserDefPoint a = line.ExtractPoint(0), b = line.ExtractPoint(1);
    const double lo = std::min(a.X, b.X), hi = std::max(a.X, b.X);
    if (x < lo - 1e-9 || x > hi + 1e-9 || hi - lo < 1e-12)
        return std::nullopt;
    return TUserDefPoint{x, a.Y + (b.Y - a.Y) * (x - a.X) / (b.X - a.X)};
}

std::optional<TUserDefPoint> PointOfChainAtX(const TOLines& chain, double x)
{
    for (qsizetype i = 1; i < chain.size(); ++i)
        if (auto p = PointOfLineAtX(chain[i], x))
            return p;
    return std::nullopt;
}

std::optional<TRayHit> FirstRayCrossing(const TOLines& o, const TUserDefPoint& origin, const TUserDefPoint& dir,
                                        double length)
{
    std::optional<TRayHit> best;
    double bestT = 0;
    for (qsizetype i = 1; i < o.size(); ++i) {
        if (o[i].IsArc())
            continue;
        const TUserDefPoint c = o[i].ExtractPoint(0), d = o[i].ExtractPoint(1);
        const double sx = d.X - c.X, sy = d.Y - c.Y;
        const double den = dir.X * sy - dir.Y * sx;
        if (std::abs(den) < 1e-12)
            continue;
        const double t = ((c.X - origin.X) * sy - (c.Y - origin.Y) * sx) / den;
        const double s = ((c.X - origin.X) * dir.Y - (c.Y - origin.Y) * dir.X) / den;
        if (t < -1e-9 || t > length + 1e-9 || s < -1e-9 || s > 1 + 1e-9)
            continue;
        if (!best || t < bestT - 1e-9) {
            best = TRayHit{i, {origin.X + t * dir.X, origin.Y + t * dir.Y}};
            bestT = t;
        }
    }
    return best;
}

std::optional<TUserDefPoint> LinesCrossing(const TUserDefPoint& p, const TUserDefPoint& dir, const TLine& line)
{
    const TUserDefPoint c = line.ExtractPoint(0), d = line.ExtractPoint(1);
    const double sx = d.X - c.X, sy = d.Y - c.Y;
    const double den = dir.X * sy - dir.Y * sx;
    if (std::abs(den) < 1e-12)
        return std::nullopt;
    const double t = ((c.X - p.X) * sy - (c.Y - p.Y) * sx) / den;
    return TUserDefPoint{p.X + t * dir.X, p.Y + t * dir.Y};
}

TFillet FilletByTangent(const TUserDefPoint& K, const TUserDefPoint& u, const TUserDefPoint& v, double T)
{
    TFillet f;
    f.start = {K.X - T * u.X, K.Y - T * u.Y};
    f.end = {K.X + T * v.X, K.Y + T * v.Y};
    const double cross = u.X * v.Y - u.Y * v.X, dot = u.X * v.X + u.Y * v.Y;
    const double delta = std::atan2(std::abs(cross), dot);
    if (delta < 1e-9 || T < 1e-9) {
        f.start = f.end = K;
        return f;
    }
    const double R = T / std::tan(delta / 2);
    // The centre lies on the inner side of the turn.
    const double side = cross > 0 ? 1 : -1;
    const TUserDefPoint O{f.start.X - side * u.Y * R, f.start.Y + side * u.X * R};
    const double k = Distance(K, O);
    const TUserDefPoint mid{O.X + (K.X - O.X) / k * R, O.Y + (K.Y - O.Y) / k * R};
    f.arc = TLineHelper::GetArcFromThreePoint(f.start, mid, f.end);
    return f;
}

} // namespace TendonGeometry
