#include "lines/LineIntersections.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTests.h"

#include <cmath>

namespace {

bool IsStraight(const TLine& l) { return std::fabs(l.r) < 1e-7; }

void AppendNew(TPointsSet& out, const TUserDefPoint& p)
{
    if (out.isEmpty())
        out.append(TUserDefPoint{});
    for (int i = 1; i < out.size(); ++i)
        if (IsSamePoint(out[i], p))
            return;
    out.append(p);
}

void AppendIfOnBoth(TPointsSet& out, const TUserDefPoint& p, const TLine& a, const TLine& b)
{
    if (IsPointOnLineOrArc(p, a) && IsPointOnLineOrArc(p, b))
        AppendNew(out, p);
}

} // namespace

TPointsSet GetSegmentsIntersection(const TLine& a, const TLine& b)
{
    const TPointsSet p = GetExtendedLinesIntersection(a, b);
    TPointsSet out;
    if (p.size() == 2)
        AppendIfOnBoth(out, p[1], a, b);
    return out;
}

TPointsSet GetLineArcIntersectionPoints(const TLine& s, const TLine& c)
{
    TPointsSet out;
    const TUserDefPoint a = GetLineStartPoint(s);
    const TUserDefPoint e = GetLineEndPoint(s);
    const double len = GetDistanceOfTwoPoint(a, e);
    if (len < 1e-6)
        return out;
    const double ux = (e.X - a.X) / len;
    const double uy = (e.Y - a.Y) / len;
    const double r = std::fabs(c.r);
    // Foot of the centre on the line through s, as a length f from s's start.
    const double f = (c.po.X - a.X) * ux + (c.po.Y - a.Y) * uy;
    const double d = std::fabs((c.po.X - a.X) * uy - (c.po.Y - a.Y) * ux);
    if (d - r > 1e-7)
        return out;
    const double h = std::fabs(d - r) < 1e-7 ? 0.0 : std::sqrt(r * r - d * d);
    for (double t : {f - h, f + h})
        AppendIfOnBoth(out, {a.X + ux * t, a.Y + uy * t}, c, s);
    return out;
}

TPointsSet GetArcsIntersectionPoints(const TLine& c1, const TLine& c2)
{
    TPointsSet out;
    const double r1 = std::fabs(c1.r);
    const double r2 = std::fabs(c2.r);
    const double dx = c2.po.X - c1.po.X;
    const double dy = c2.po.Y - c1.po.Y;
    const double dd = std::hypot(dx, dy);
    if (dd < 1e-9) {
        // One circle: the arcs meet where an end of one lies on the other.
        if (std::fabs(r1 - r2) < 1e-7)
            for (const TUserDefPoint& p :
                 {GetLineStartPoint(c2), GetLineEndPoint(c2), GetLineStartPoint(c1), GetLineEndPoint(c1)})
                AppendIfOnBoth(out, p, c1, c2);
        return out;
    }
    if (dd > r1 + r2 + 1e-7 || dd + r1 < r2 - 1e-7 || dd + r2 < r1 - 1e-7)
        return out;
    // Along the centre line from c1's centre to the radical line, then across.
    const double along = (dd * dd + r1 * r1 - r2 * r2) / (2 * dd);
    const double h2 = r1 * r1 - along * along;
    const double h = h2 <= 1e-12 ? 0.0 : std::sqrt(h2);
    const double mx = c1.po.X + dx * along / dd;
    const double my = c1.po.Y + dy * along / dd;
    AppendIfOnBoth(out, {mx - dy * h / dd, my + dx * h / dd}, c1, c2);
    AppendIfOnBoth(out, {mx + dy * h / dd, my - dx * h / dd}, c1, c2);
    return out;
}

TPointsSet GetLinesIntersectionPoints(const TLine& a, const TLine& b)
{
    const bool sa = IsStraight(a);
    const bool sb = IsStraight(b);
    if (sa && sb)
        return GetSegmentsIntersection(a, b);
    if (sa)
        return GetLineArcIntersectionPoints(a, b);
    if (sb)
        return GetLineArcIntersectionPoints(b, a);
    return GetArcsIntersectionPoints(a, b);
}

TPointsSet GetLineOlinesIntersectionPoints(const TLine& line, const TOLines& o)
{
    TPointsSet out;
    for (int i = 1; i < o.size(); ++i) {
        if (IsGeometricSameLine(o[i], line))
            continue;
        const TPointsSet p = GetLinesIntersectionPoints(o[i], line);
        for (int k = 1; k < p.size(); ++k)
            AppendNew(out, p[k]);
    }
    return out;
}

TPointsSet GetSelectedLinesIntersectionPoints(const TLine& line)
{
    TPointsSet out;
    ForEachMylinesLine([&](const TLine& l, int32_t) {
        if (!l.lsSelected || IsGeometricSameLine(l, line))
            return;
        const TPointsSet p = GetLinesIntersectionPoints(l, line);
        for (int k = 1; k < p.size(); ++k)
            AppendNew(out, p[k]);
    });
    return out;
}

TPointsSet RemoveSamePoints(const TPointsSet& p)
{
    TPointsSet out;
    for (int i = 1; i < p.size(); ++i) {
        bool repeat = false;
        for (int j = 1; j < i && !repeat; ++j)
            repeat = IsSamePoint(p[j], p[i]);
        if (!repeat) {
            if (out.isEmpty())
                out.append(TUserDefPoint{});
            out.append(p[i]);
        }
    }
    return out;
}

TPointsSet GetNoSamePointsSet(const TPointsSet& p)
{
    TPointsSet out;
    for (int i = 1; i < p.size(); ++i)
        AppendNew(out, p[i]);
    return out;
}

TPointsSet RemovePointFromPoints(const TPointsSet& p, const TUserDefPoint& q)
{
    TPointsSet out;
    for (int i = 1; i < p.size(); ++i)
        if (!IsSamePoint(p[i], q)) {
            if (out.isEmpty())
                out.append(TUserDefPoint{});
            out.append(p[i]);
        }
    return out;
}
