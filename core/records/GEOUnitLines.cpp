// Operations on single lines, points and rectangles.
#include "GEOUnit.h"

#include "FastGEO.h"

#include <algorithm>
#include <cmath>

namespace {

FastGEO::TCircle CircleOf(const TLine& line) { return {line.po.X, line.po.Y, std::fabs(line.r)}; }

TUserDefPoint Start(const TLine& line) { return line.ExtractPoint(0); }

TUserDefPoint End(const TLine& line) { return line.ExtractPoint(1); }

// The crossings of the straight line `seg` with the circle of `circ`. The
// primitive clips the segment to the disc, so a segment with both ends
// inside gives its ends: an end counts only when it lies on the circle line.
void AddSegmentCircle(TPointsSet& out, const TLine& seg, const TLine& circ, const TLine* rangeA, const TLine* rangeB)
{
    int count = 0;
    TUserDefPoint p[2];
    const TUserDefPoint a = Start(seg), b = End(seg);
    const FastGEO::TCircle c = CircleOf(circ);
    FastGEO::SegmentCircleIntersectionPoints(a.X, a.Y, b.X, b.Y, c, count, p[0], p[1]);
    const bool clipped = FastGEO::IsPointInCircle(a.X, a.Y, c) && FastGEO::IsPointInCircle(b.X, b.Y, c);
    for (int i = 0; i < count; ++i) {
        if (clipped && !FastGEO::IsEqual(FastGEO::Distance(p[i].X, p[i].Y, c.x, c.y), c.Radius))
            continue;
        if (rangeA && !TLineHelper::IsPointBetweenArc(*rangeA, p[i]))
            continue;
        if (rangeB && !TLineHelper::IsPointBetweenArc(*rangeB, p[i]))
            continue;
        out.append(p[i]);
    }
}

// The crossings of two circles: none when they are apart or one holds the
// other (also when they touch from inside), else one or two points.
void AddCircleCircle(TPointsSet& out, const TLine& l1, const TLine& l2, bool touchingInsideCounts, const TLine* rangeA,
                     const TLine* rangeB)
{
    const FastGEO::TCircle c1 = CircleOf(l1), c2 = CircleOf(l2);
    if (!FastGEO::CirclesIntersect(c1, c2))
        return;
    const auto inside = [touchingInsideCounts](const FastGEO::TCircle& a, const FastGEO::TCircle& b) {
        if (!FastGEO::IsCircleInsideCircle(a, b))
            return false;
        if (touchingInsideCounts)
            return true;
        return !FastGEO::IsEqualZero(b.Radius - (FastGEO::Distance(a.x, a.y, b.x, b.y) + a.Radius));
    };
    if (inside(c1, c2) || inside(c2, c1))
        return;
    TUserDefPoint p1, p2;
    if (!FastGEO::CircleIntersectionPoints(c1, c2, p1, p2))
        return;
    const auto accept = [&](const TUserDefPoint& p) {
        return (!rangeA || TLineHelper::IsPointBetweenArc(*rangeA, p)) &&
               (!rangeB || TLineHelper::IsPointBetweenArc(*rangeB, p));
    };
    if (accept(p1))
        out.append(p1);
    if (p2 != p1 && accept(p2))
        out.append(p2);
}

// P within the box of segment A-B (with the comparison tolerance) and collinear with it.
bool OnSegment(const TUserDefPoint& a, const TUserDefPoint& b, const TUserDefPoint& p)
{
    return FastGEO::IsPointCollinear(a.X, a.Y, b.X, b.Y, p.X, p.Y);
}

} // namespace

namespace TLineHelper {

TLine GetLineFromTwoPoint(const TUserDefPoint& p1, const TUserDefPoint& p2)
{
    TLine line;
    line.SetPoint(0, p1);
    line.SetPoint(1, p2);
    return line;
}

TLine GetDefaultLine() { return GetLineFromTwoPoint({0, 0}, {10, 10}); }

TLine GetCircleLine(const TUserDefPoint& centre, double r)
{
    const TUserDefPoint s{centre.X + r, centre.Y};
    TLine line = GetLineFromTwoPoint(s, s);
    line.po = centre;
    line.r = r;
    return line;
}

TLine GetArcFromThreePoint(const TUserDefPoint& p1, const TUserDefPoint& p2, const TUserDefPoint& p3)
{
    TLine line = GetLineFromTwoPoint(p1, p3);
    if (IsPointOnLine(line, p2) || FastGEO::Collinear(p1.X, p1.Y, p2.X, p2.Y, p3.X, p3.Y))
        return line;
    double cx = 0, cy = 0;
    // Points too close to a straight line for a centre stay a straight line.
    if (!FastGEO::Circumcenter(p1.X, p1.Y, p2.X, p2.Y, p3.X, p3.Y, cx, cy))
        return line;
    line.po = {cx, cy};
    line.r = FastGEO::Distance(p1.X, p1.Y, cx, cy) * FastGEO::Orientation(p1.X, p1.Y, p2.X, p2.Y, p3.X, p3.Y);
    return line;
}

TLine GetArcFromTwoPointAndRadius(const TUserDefPoint& p1, const TUserDefPoint& p2, double r)
{
    TLine line = GetLineFromTwoPoint(p1, p2);
    // Coincident ends fix no arc: the (degenerate) straight line is the answer.
    if (std::fabs(r) <= 1e-6 || 2 * std::fabs(r) < p1.LineL(p2) || p1 == p2)
        return line;
    const FastGEO::TCircle c1{p1.X, p1.Y, std::fabs(r)}, c2{p2.X, p2.Y, std::fabs(r)};
    TUserDefPoint a, b;
    if (!FastGEO::CircleIntersectionPoints(c1, c2, a, b))
        return line;
    const int wrongSide = r > 0 ? -1 : 1;
    line.po = GetPointSide(line, a) == wrongSide ? b : a;
    line.r = r;
    return line;
}

TOLines GetEvenDividedSegmentOlines(const TLine& line, int n)
{
    TOLines o;
    if (n <= 0)
        return o;
    const double len = GetLength(line);
    const double step = len / n;
    const bool curved = line.GetLineType() != ltStraight;
    for (int k = 0; k < n; ++k) {
        const double from = k * step;
        double to = from + step;
        if (to >= len || FastGEO::IsEqual(to, len))
            to = len;
        if (curved)
            TOlinesHelper::AddLine(o, GetArcFromThreePoint(GetPointOnLine(line, from),
                                                           GetPointOnLine(line, (from + to) / 2),
                                                           GetPointOnLine(line, to)));
        else
            TOlinesHelper::AddLine(o, GetLineFromTwoPoint(GetPointOnLine(line, from), GetPointOnLine(line, to)));
    }
    return o;
}

TLine GetInverseLine(const TLine& line)
{
    TLine inv = line;
    ExchangeTwoEndPoint(inv);
    if (line.GetLineType() != ltStraight)
        inv.r = -line.r;
    return inv;
}

double GetLength(const TLine& line)
{
    switch (line.GetLineType()) {
    case ltStraight: return Start(line).LineL(End(line));
    case ltCircle: return 2 * M_PI * std::fabs(line.r);
    case ltArc: break;
    }
    return GetArcAngle(line) * std::fabs(line.r);
}

double GetArcAngle(const TLine& line)
{
    switch (line.GetLineType()) {
    case ltStraight: return 0;
    case ltCircle: return 2 * M_PI;
    case ltArc: break;
    }
    const double a = line.po.CartesianAngle(Start(line));
    const double b = line.po.CartesianAngle(End(line));
    double sweep = line.r > 0 ? b - a : a - b;
    if (sweep < 0)
        sweep += 2 * M_PI;
    return sweep;
}

double GetAngle(const TLine& line) { return Start(line).CartesianAngle(End(line)); }

TUserDefPoint GetPointOnLine(const TLine& line, double s)
{
    const TUserDefPoint a = Start(line);
    if (std::fabs(s) <= 1e-6)
        return a;
    if (line.GetLineType() != ltStraight)
        return TUserDefPointHelper::GetRotatedPoint(a, s / line.r, line.po);
    const TUserDefPoint b = End(line);
    const double len = a.LineL(b);
    if (len <= 1e-6)
        return a;
    return a + (b - a) * (s / len);
}

TUserDefPoint GetPointBeforeStart(const TLine& line, double d) { return GetPointOnLine(line, -d); }

TUserDefPoint GetPointAfterEnd(const TLine& line, double d) { return GetPointOnLine(line, GetLength(line) + d); }

TUserDefPoint GetMiddlePoint(const TLine& line)
{
    if (line.GetLineType() == ltStraight)
        return TUserDefPointHelper::GetMiddlePoint(Start(line), End(line));
    return GetPointOnLine(line, GetLength(line) / 2);
}

TUserDefRect GetLimit(const TLine& line)
{
    const double rr = std::fabs(line.r);
    switch (line.GetLineType()) {
    case ltStraight: return TUserDefRect::Create(Start(line), End(line), true);
    case ltCircle: return {line.po.X - rr, line.po.Y - rr, line.po.X + rr, line.po.Y + rr};
    case ltArc: break;
    }
    TUserDefRect box = TUserDefRect::Create(Start(line), End(line), true);
    const TUserDefPoint quadrants[] = {{line.po.X - rr, line.po.Y},
                                       {line.po.X, line.po.Y + rr},
                                       {line.po.X + rr, line.po.Y},
                                       {line.po.X, line.po.Y - rr}};
    for (const TUserDefPoint& q : quadrants)
        if (IsPointOnLine(line, q))
            box.Union(TUserDefRect::Create(q), false);
    return box;
}

int GetPointSide(const TLine& line, const TUserDefPoint& p)
{
    return FastGEO::Orientation(line.Points[0].X, line.Points[0].Y, line.Points[1].X, line.Points[1].Y, p.X, p.Y);
}

bool IsPointOnStraight(const TLine& line, const TUserDefPoint& p)
{
    const TUserDefPoint a = Start(line), b = End(line);
    return p == a || p == b || OnSegment(a, b, p);
}

bool IsPointOnCircle(const TLine& line, const TUserDefPoint& p)
{
    if (p == Start(line) || p == End(line))
        return true;
    return FastGEO::IsEqual(line.r * line.r, FastGEO::LayDistance(p.X, p.Y, line.po.X, line.po.Y));
}

bool IsPointBetweenArc(const TLine& line, const TUserDefPoint& p)
{
    const TUserDefPoint& c = line.po;
    TUserDefPoint a = Start(line), b = End(line);
    if (OnSegment(c, a, p) || OnSegment(c, b, p))
        return true;
    // Clockwise arcs are the counter-clockwise arc from end to start.
    if (line.r <= 0)
        std::swap(a, b);
    const bool leftOfA = FastGEO::IsPointOnLeftSide(p.X, p.Y, c.X, c.Y, a.X, a.Y);
    const bool rightOfB = FastGEO::IsPointOnRightSide(p.X, p.Y, c.X, c.Y, b.X, b.Y);
    if (GetArcAngle(line) <= M_PI)
        return leftOfA && rightOfB;
    // More than a half turn: the point is in range unless it lies in the
    // (less than half-turn) gap from B round to A.
    const bool leftOfB = FastGEO::IsPointOnLeftSide(p.X, p.Y, c.X, c.Y, b.X, b.Y);
    const bool rightOfA = FastGEO::IsPointOnRightSide(p.X, p.Y, c.X, c.Y, a.X, a.Y);
    return !(leftOfB && rightOfA);
}

bool IsPointOnArc(const TLine& line, const TUserDefPoint& p)
{
    if (p == Start(line) || p == End(line))
        return true;
    return IsPointOnCircle(line, p) && IsPointBetweenArc(line, p);
}

bool IsPointOnLine(const TLine& line, const TUserDefPoint& p)
{
    switch (line.GetLineType()) {
    case ltStraight: return IsPointOnStraight(line, p);
    case ltCircle: return IsPointOnCircle(line, p);
    case ltArc: break;
    }
    return IsPointOnArc(line, p);
}

bool IsGeometricSameWithOtherLine(const TLine& line, const TLine& other)
{
    const TLineType t = line.GetLineType();
    if (t != other.GetLineType())
        return false;
    if (t == ltStraight) {
        const TUserDefPoint a = Start(line), b = End(line), c = Start(other), d = End(other);
        return (a == c && b == d) || (a == d && b == c);
    }
    if (!FastGEO::IsEqual(line.r, other.r) || line.po != other.po)
        return false;
    // An arc about the same middle but longer or shorter is another arc.
    return t == ltCircle ||
           (GetMiddlePoint(line) == GetMiddlePoint(other) && Start(line) == Start(other) && End(line) == End(other));
}

TPointsSet GetIntersectPoints(const TLine& line, const TLine& other)
{
    TPointsSet out;
    const TLineType t = line.GetLineType();
    const TLineType ot = other.GetLineType();
    const TLine* thisArc = t == ltArc ? &line : nullptr;
    const TLine* otherArc = ot == ltArc ? &other : nullptr;

    if (ot == ltStraight) {
        if (t == ltStraight) {
            double ix = 0, iy = 0;
            if (FastGEO::IntersectSegments(line.Points[0].X, line.Points[0].Y, line.Points[1].X, line.Points[1].Y,
                                           other.Points[0].X, other.Points[0].Y, other.Points[1].X, other.Points[1].Y,
                                           ix, iy))
                out.append({ix, iy});
        } else {
            AddSegmentCircle(out, other, line, thisArc, nullptr);
        }
        return out;
    }
    if (t == ltStraight) {
        AddSegmentCircle(out, line, other, otherArc, nullptr);
        return out;
    }
    if (t == ltArc && ot == ltArc && FastGEO::IsSameCircle(CircleOf(line), CircleOf(other))) {
        for (const TUserDefPoint& p : {Start(other), End(other)})
            if (IsPointBetweenArc(line, p))
                out.append(p);
        for (const TUserDefPoint& p : {Start(line), End(line)})
            if (IsPointBetweenArc(other, p))
                out.append(p);
        return out;
    }
    // Two arcs touching from inside share their touching point; a full circle
    // inside another (touching or not) has no crossing.
    AddCircleCircle(out, line, other, !(t == ltArc && ot == ltArc), thisArc, otherArc);
    return out;
}

TPointsSet GetIntersectPointsWithOlines(const TLine& line, const TOLines& o)
{
    TPointsSet out;
    for (qsizetype k = 1; k < o.size(); ++k)
        TPointsSetHelper::AddNoSame(out, GetIntersectPoints(line, o[k]));
    return out;
}

TPointsSet GetIntersectPointsWithRect(const TLine& line, const TUserDefRect& r)
{
    TPointsSet out;
    out += GetIntersectPoints(line, TUserDefRectHelper::GetLeftLine(r));
    out += GetIntersectPoints(line, TUserDefRectHelper::GetRightLine(r));
    out += GetIntersectPoints(line, TUserDefRectHelper::GetTopLine(r));
    out += GetIntersectPoints(line, TUserDefRectHelper::GetBottomLine(r));
    return out;
}

void InitializeProperty(TLine& line)
{
    line.pageName.clear();
    line.lineStr.clear();
    line.LineColor = 0;
    line.LineStyle = psSolid;
    line.LineWidth = 0;
    line.ControlValue = 0;
    line.LineGroupXh = 0;
    line.LineGroupUseType = 0;
    line.LineGroupTag = 0;
    line.tag1 = 0;
    line.tag2 = 0;
    line.tagD = 0;
    line.lsSelected = false;
    line.lsDeleted = false;
    line.lsCopied = false;
}

void ExchangeTwoEndPoint(TLine& line)
{
    const TUserDefPoint a = Start(line);
    line.SetPoint(0, End(line));
    line.SetPoint(1, a);
}

void Move(TLine& line, double dx, double dy)
{
    for (TUserDefPoint3D& p : line.Points) {
        p.X += dx;
        p.Y += dy;
    }
    if (line.GetLineType() != ltStraight)
        line.po.Offset(dx, dy);
}

void Move(TLine& line, const TUserDefPoint& p1, const TUserDefPoint& p2)
{
    if (p1 != p2)
        Move(line, p2.X - p1.X, p2.Y - p1.Y);
}

void Extend(TLine& line, double dStart, double dEnd)
{
    // A full circle has no ends to move.
    if (line.GetLineType() == ltCircle)
        return;
    const TUserDefPoint s = GetPointOnLine(line, -dStart);
    const TUserDefPoint e = GetPointOnLine(line, GetLength(line) + dEnd);
    line.SetPoint(0, s);
    line.SetPoint(1, e);
}

void ExtendToLength(TLine& line, double l)
{
    const double d = (l - GetLength(line)) / 2;
    Extend(line, d, d);
}

void SetLengthAtEnd(TLine& line, double l) { Extend(line, l - GetLength(line), 0); }

void OffsetParallel(TLine& line, double d)
{
    if (std::fabs(d) <= 1e-6)
        return;
    const TLineType t = line.GetLineType();
    if (t != ltStraight) {
        const double dist = std::fabs(line.r) + d;
        const TUserDefPoint s = Start(line);
        const TUserDefPoint ns = FastGEO::ProjectPointTowards(line.po.X, line.po.Y, s.X, s.Y, dist);
        line.SetPoint(0, ns);
        if (t == ltCircle) {
            line.SetPoint(1, ns);
        } else {
            const TUserDefPoint e = End(line);
            line.SetPoint(1, FastGEO::ProjectPointTowards(line.po.X, line.po.Y, e.X, e.Y, dist));
        }
        line.r = std::copysign(std::fabs(dist), line.r);
        return;
    }
    const TUserDefPoint a = Start(line), b = End(line);
    const double len = a.LineL(b);
    if (len == 0)
        return; // no direction to offset across
    // Unit normal to the right of the direction start to end.
    const TUserDefPoint n{(b.Y - a.Y) / len, -(b.X - a.X) / len};
    line.SetPoint(0, a + n * d);
    line.SetPoint(1, b + n * d);
}

namespace {

// Head of size |a|: its first point at distance d from the start of the line
// and the point it is turned about at distance pivot (arc length on arcs).
TPointsSet ArrowPoints(const TLine& line, double d, double pivot)
{
    const TUserDefPoint first = GetPointOnLine(line, d);
    const TUserDefPoint centre = GetPointOnLine(line, pivot);
    return {first, TUserDefPointHelper::GetRotatedPoint(first, M_PI / 2, centre),
            TUserDefPointHelper::GetRotatedPoint(first, -M_PI / 2, centre)};
}

} // namespace

TPointsSet GetArrowLeftPoints(const TLine& line, bool ext, double a)
{
    const double s = std::fabs(a);
    return ext ? ArrowPoints(line, 0, -0.3 * s) : ArrowPoints(line, s, 0.7 * s);
}

TPointsSet GetArrowRightPoints(const TLine& line, bool ext, double a)
{
    const double s = std::fabs(a);
    const double len = GetLength(line);
    return ext ? ArrowPoints(line, len, len + 0.3 * s) : ArrowPoints(line, len - s, len - 0.7 * s);
}

TLine GetVerticalLineOfpoint(const TUserDefPoint& p, double h)
{
    const double d = std::fabs(h);
    return GetLineFromTwoPoint({p.X, p.Y - d}, {p.X, p.Y + d});
}

} // namespace TLineHelper

void SetLineLengthKeepStart(TLine& line, double l) { TLineHelper::Extend(line, 0, l - TLineHelper::GetLength(line)); }

TLine GetLineWithLength(const TLine& line, int align, double l)
{
    TLine copy = line;
    const double d = l - TLineHelper::GetLength(line);
    switch (align) {
    case 1: TLineHelper::Extend(copy, d / 2, d / 2); break;
    case 2: TLineHelper::Extend(copy, d, 0); break;
    default: TLineHelper::Extend(copy, 0, d); break;
    }
    return copy;
}

void GetIntersectPointsWithLine(const TLine& element, const TLine& straight, TPointsSet& points)
{
    points.clear();
    const TUserDefPoint a = Start(straight), b = End(straight);
    const double len = a.LineL(b);
    if (len == 0)
        return; // no direction
    if (element.GetLineType() == ltStraight) {
        const TUserDefPoint p = Start(element), d1 = End(element) - p, d2 = b - a;
        const double l1 = std::hypot(d1.X, d1.Y);
        const double cross = d1.X * d2.Y - d1.Y * d2.X;
        if (l1 == 0 || std::fabs(cross / (l1 * len)) < 1e-7)
            return; // parallel
        const double t = ((a.X - p.X) * d2.Y - (a.Y - p.Y) * d2.X) / cross;
        points.append(p + d1 * t);
        return;
    }
    // Foot of the centre on the line, then half the chord either side of it.
    const TUserDefPoint dir = (b - a) * (1 / len);
    const TUserDefPoint c = element.po;
    const double t = (c.X - a.X) * dir.X + (c.Y - a.Y) * dir.Y;
    const TUserDefPoint foot = a + dir * t;
    const double rr = std::fabs(element.r);
    const double h = foot.LineL(c);
    if (h > rr + 1e-9 * std::max(1.0, rr))
        return;
    const double half = h >= rr ? 0 : std::sqrt(rr * rr - h * h);
    TPointsSet found{foot - dir * half};
    if (half > 1e-9 * std::max(1.0, rr))
        found.append(foot + dir * half);
    // The points lie on the circle by construction: an arc keeps those
    // between its ends (also on arcs of more than a half turn).
    for (const TUserDefPoint& p : found)
        if (element.GetLineType() == ltCircle || TLineHelper::IsPointBetweenArc(element, p))
            points.append(p);
}

int AppendPointToList(TPointsSet& points, const TUserDefPoint& p)
{
    points.append(p);
    return int(points.size() - 1);
}

namespace TUserDefPointHelper {

TUserDefPoint GetMiddlePoint(const TUserDefPoint& p1, const TUserDefPoint& p2)
{
    return {(p1.X + p2.X) / 2, (p1.Y + p2.Y) / 2};
}

TUserDefPoint GetMovedPoint(const TUserDefPoint& p, double dx, double dy) { return {p.X + dx, p.Y + dy}; }

void Move(TUserDefPoint& p, double dx, double dy)
{
    p.X += dx;
    p.Y += dy;
}

void Rotate(TUserDefPoint& p, double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    p = {p.X * c - p.Y * s, p.X * s + p.Y * c};
}

void Rotate(TUserDefPoint& p, double angle, const TUserDefPoint& centre)
{
    p = p - centre;
    Rotate(p, angle);
    p = p + centre;
}

TUserDefPoint GetRotatedPoint(const TUserDefPoint& p, double angle, const TUserDefPoint& centre)
{
    TUserDefPoint q = p;
    Rotate(q, angle, centre);
    return q;
}

void SetCoordinate(TUserDefPoint& p, double x, double y)
{
    p.X = x;
    p.Y = y;
}

} // namespace TUserDefPointHelper

namespace TUserDefRectHelper {

TLine GetBottomLine(const TUserDefRect& r)
{
    return TLineHelper::GetLineFromTwoPoint({r.Left, r.Bottom}, {r.Right, r.Bottom});
}

TLine GetLeftLine(const TUserDefRect& r)
{
    return TLineHelper::GetLineFromTwoPoint({r.Left, r.Bottom}, {r.Left, r.Top});
}

TLine GetRightLine(const TUserDefRect& r)
{
    return TLineHelper::GetLineFromTwoPoint({r.Right, r.Bottom}, {r.Right, r.Top});
}

TLine GetTopLine(const TUserDefRect& r) { return TLineHelper::GetLineFromTwoPoint({r.Left, r.Top}, {r.Right, r.Top}); }

TUserDefPoint GetBottomMiddlePoint(const TUserDefRect& r) { return {(r.Left + r.Right) / 2, r.Bottom}; }

TUserDefPoint GetLeftMiddlePoint(const TUserDefRect& r) { return {r.Left, (r.Bottom + r.Top) / 2}; }

TUserDefPoint GetRightMiddlePoint(const TUserDefRect& r) { return {r.Right, (r.Bottom + r.Top) / 2}; }

TUserDefPoint GetTopMiddlePoint(const TUserDefRect& r) { return {(r.Left + r.Right) / 2, r.Top}; }

TUserDefPoint GetCenterPoint(const TUserDefRect& r)
{
    return TUserDefPointHelper::GetMiddlePoint({r.Left, r.Top}, {r.Right, r.Bottom});
}

} // namespace TUserDefRectHelper
