#include "lines/LineIntersections.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTests.h"
#include "objects/SamePointTests.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsStraight(const TLine& l) { return std::fabs(l.r) < 1e-7; }

void AppendNew(TPointsSet& out, const TUserDefPoint& p)
{
    if (out.isEmpty())
        out.append(TUserDefPoint{});
    for (int i = 1; i < out.size(); ++i)
        if (IsSamePointQuick(out[i], p))
            return;
    out.append(p);
}

// The points where two lines meet, kept on the stack: two lines meet in at
// most four (arcs of one circle, at their ends).
struct TFewPoints
{
    TUserDefPoint P[4];
    int N = 0;
};

void AppendNew(TFewPoints& out, const TUserDefPoint& p)
{
    for (int i = 0; i < out.N; ++i)
        if (IsSamePointQuick(out.P[i], p))
            return;
    out.P[out.N++] = p;
}

template <typename Out>
void AppendIfOnBoth(Out& out, const TUserDefPoint& p, const TLine& a, const TLine& b)
{
    if (IsPointOnLineOrArcQuick(p, a) && IsPointOnLineOrArcQuick(p, b))
        AppendNew(out, p);
}

// Whether both ends of straight line b lie on one side of the line through
// straight line a, more than 1e-3 from it (rounding allowed for). A point on
// a (IsPointOnLineOrArc) lies within 1e-4 of a's line: within 1e-4 of an end
// or of a point of a. A point on b lies within 1e-4 of a point of b, and
// every point of b lies at least as far from a's line as the nearer end of b.
// So no point lies on both, and the crossing of the two lines need not be
// sought. The sizes keep every product finite and normal; elsewhere, and for
// lines with a radius, the answer is no.
bool ApartBySide(const TLine& a, const TLine& b)
{
    if (a.r != 0 || b.r != 0)
        return false;
    const TUserDefPoint s = a.Points[0].GetPoint2D(), e = a.Points[1].GetPoint2D();
    const TUserDefPoint x = b.Points[0].GetPoint2D(), y = b.Points[1].GetPoint2D();
    const double size = std::fabs(s.X) + std::fabs(s.Y) + std::fabs(e.X) + std::fabs(e.Y) + std::fabs(x.X) +
                        std::fabs(x.Y) + std::fabs(y.X) + std::fabs(y.Y);
    if (!(size <= 1e50))
        return false;
    const double dx = e.X - s.X, dy = e.Y - s.Y;
    const double len = std::sqrt(dx * dx + dy * dy);
    if (!(len >= 1e-100))
        return false;
    const double cx = dx * (x.Y - s.Y) - dy * (x.X - s.X);
    const double cy = dx * (y.Y - s.Y) - dy * (y.X - s.X);
    // cx / len is x's signed distance from a's line, to within about 1e-15
    // times size.
    const double gap = (1e-3 + 1e-12 * size) * len;
    return (cx > gap && cy > gap) || (cx < -gap && cy < -gap);
}

template <typename Out>
void SegmentsCrossing(const TLine& a, const TLine& b, Out& out)
{
    if (ApartBySide(a, b) || ApartBySide(b, a))
        return;
    const TPointsSet p = GetExtendedLinesIntersection(a, b);
    if (p.size() > 1)
        AppendIfOnBoth(out, p[1], a, b);
}

template <typename Out>
void LineArcCrossings(const TLine& s, const TLine& c, Out& out)
{
    const TUserDefPoint a = GetLineStartPoint(s);
    const TUserDefPoint e = GetLineEndPoint(s);
    const double len = GetDistanceOfTwoPoint(a, e);
    if (len < 1e-6)
        return;
    const double ux = (e.X - a.X) / len;
    const double uy = (e.Y - a.Y) / len;
    const double r = std::fabs(c.r);
    // Foot of the centre on the line through s, as a length f from s's start.
    const double f = (c.po.X - a.X) * ux + (c.po.Y - a.Y) * uy;
    const double d = std::fabs((c.po.X - a.X) * uy - (c.po.Y - a.Y) * ux);
    if (d - r > 1e-7)
        return;
    const double h = std::fabs(d - r) < 1e-7 ? 0.0 : std::sqrt(r * r - d * d);
    for (double t : {f - h, f + h})
        AppendIfOnBoth(out, {a.X + ux * t, a.Y + uy * t}, c, s);
}

template <typename Out>
void ArcsCrossings(const TLine& c1, const TLine& c2, Out& out)
{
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
        return;
    }
    if (dd > r1 + r2 + 1e-7 || dd + r1 < r2 - 1e-7 || dd + r2 < r1 - 1e-7)
        return;
    // Along the centre line from c1's centre to the radical line, then across.
    const double along = (dd * dd + r1 * r1 - r2 * r2) / (2 * dd);
    const double h2 = r1 * r1 - along * along;
    const double h = h2 <= 1e-12 ? 0.0 : std::sqrt(h2);
    const double mx = c1.po.X + dx * along / dd;
    const double my = c1.po.Y + dy * along / dd;
    AppendIfOnBoth(out, {mx - dy * h / dd, my + dx * h / dd}, c1, c2);
    AppendIfOnBoth(out, {mx + dy * h / dd, my - dx * h / dd}, c1, c2);
}

template <typename Out>
void LinesCrossings(const TLine& a, const TLine& b, Out& out)
{
    const bool sa = IsStraight(a);
    const bool sb = IsStraight(b);
    if (sa && sb)
        SegmentsCrossing(a, b, out);
    else if (sa)
        LineArcCrossings(a, b, out);
    else if (sb)
        LineArcCrossings(b, a, out);
    else
        ArcsCrossings(a, b, out);
}

// Lines only cross within their boxes (an arc within its circle's): a point
// is taken as on a line within 1e-4 of it, well inside this margin.
constexpr double kBoxPad = 1e-3;

} // namespace

TLineBox GetLineBox(const TLine& l)
{
    const TUserDefPoint a = GetLineStartPoint(l), b = GetLineEndPoint(l);
    TLineBox box;
    box.MinX = std::min(a.X, b.X);
    box.MaxX = std::max(a.X, b.X);
    box.MinY = std::min(a.Y, b.Y);
    box.MaxY = std::max(a.Y, b.Y);
    if (std::fabs(l.r) >= 1e-7) {
        const double r = std::fabs(l.r);
        box.MinX = std::min(box.MinX, l.po.X - r);
        box.MaxX = std::max(box.MaxX, l.po.X + r);
        box.MinY = std::min(box.MinY, l.po.Y - r);
        box.MaxY = std::max(box.MaxY, l.po.Y + r);
    }
    box.Pad =
        kBoxPad + 1e-6 * std::max({std::fabs(box.MinX), std::fabs(box.MinY), std::fabs(box.MaxX), std::fabs(box.MaxY)});
    box.Finite = std::isfinite(box.MinX) && std::isfinite(box.MinY) && std::isfinite(box.MaxX) &&
                 std::isfinite(box.MaxY) && std::isfinite(box.Pad);
    return box;
}

namespace {
// The points a crossing routine gathers, as a point array.
template <typename Crossings>
TPointsSet AsPoints(Crossings crossings)
{
    TPointsSet out;
    crossings(out);
    return out;
}
} // namespace

TPointsSet GetSegmentsIntersection(const TLine& a, const TLine& b)
{
    return AsPoints([&](TPointsSet& out) { SegmentsCrossing(a, b, out); });
}

TPointsSet GetLineArcIntersectionPoints(const TLine& s, const TLine& c)
{
    return AsPoints([&](TPointsSet& out) { LineArcCrossings(s, c, out); });
}

TPointsSet GetArcsIntersectionPoints(const TLine& c1, const TLine& c2)
{
    return AsPoints([&](TPointsSet& out) { ArcsCrossings(c1, c2, out); });
}

TPointsSet GetLinesIntersectionPoints(const TLine& a, const TLine& b)
{
    return AsPoints([&](TPointsSet& out) { LinesCrossings(a, b, out); });
}

TLineCrossings::TLineCrossings(const TLine& line) : line_(line), box_(GetLineBox(line)) {}

TLineCrossings::TLineCrossings(const TLine& line, const TLineBox& box) : line_(line), box_(box) {}

void TLineCrossings::Add(const TLine& other, TPointsSet& out) const { Add(other, GetLineBox(other), out); }

void TLineCrossings::Add(const TLine& other, const TLineBox& box, TPointsSet& out) const
{
    if (MayCross(box_, box))
        AddNear(other, out);
}

void TLineCrossings::AddNear(const TLine& other, TPointsSet& out) const
{
    // The points of the pair are told apart among themselves first, then
    // from those gathered: as GetLinesIntersectionPoints and the gathering.
    // A pair without points needs no test for being one line.
    TFewPoints p;
    LinesCrossings(other, line_, p);
    if (p.N == 0 || IsGeometricSameLineQuick(other, line_))
        return;
    for (int k = 0; k < p.N; ++k)
        AppendNew(out, p.P[k]);
}

TPointsSet GetLineOlinesIntersectionPoints(const TLine& line, const TOLines& o)
{
    TPointsSet out;
    const TLineCrossings crossings(line);
    for (int i = 1; i < o.size(); ++i)
        crossings.Add(o[i], out);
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
