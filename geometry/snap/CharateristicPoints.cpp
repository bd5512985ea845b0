#include "CharateristicPoints.h"
#include "records/ObjectKinds.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTests.h"
#include "pagestore/PageLineStore.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <QHash>
#include <cmath>
#include <numbers>

namespace {
constexpr int kHiddenTag = 999;

bool IsHidden(const TLine& l) { return l.tag1 == kHiddenTag; }

// Element 0 unused, points from index 1.
TPointsSet NewPointArray() { return TPointsSet{TUserDefPoint{}}; }

TUserDefPoint Start(const TLine& l) { return GetLineStartPoint(l); }

TUserDefPoint End(const TLine& l) { return GetLineEndPoint(l); }

double Dist(const TUserDefPoint& a, const TUserDefPoint& b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

// Distance of p from the infinite line through a straight line.
double DistanceToStraight(const TUserDefPoint& p, const TLine& l)
{
    const TUserDefPoint s = Start(l), e = End(l);
    const double len = Dist(s, e);
    if (len == 0)
        return Dist(p, s);
    return std::fabs((e.X - s.X) * (p.Y - s.Y) - (e.Y - s.Y) * (p.X - s.X)) / len;
}

// Unit direction of a straight line from its start to its end.
TUserDefPoint Direction(const TLine& l)
{
    const TUserDefPoint s = Start(l), e = End(l);
    const double len = Dist(s, e);
    return len == 0 ? TUserDefPoint{0, 0} : TUserDefPoint{(e.X - s.X) / len, (e.Y - s.Y) / len};
}

TUserDefPoint Along(const TUserDefPoint& p, const TUserDefPoint& dir, double d)
{
    return {p.X + dir.X * d, p.Y + dir.Y * d};
}

// Direction angle in 0..2π.
double AngleOf(const TUserDefPoint& from, const TUserDefPoint& to)
{
    double a = std::atan2(to.Y - from.Y, to.X - from.X);
    if (a < 0)
        a += 2 * std::numbers::pi;
    return a;
}

TPointsSet WithoutSamePoints(const TPointsSet& points)
{
    TPointsSet out;
    for (const TUserDefPoint& p : points) {
        bool seen = false;
        for (const TUserDefPoint& q : out)
            seen = seen || IsSamePoint(p, q);
        if (!seen)
            out.append(p);
    }
    return out;
}

void DropPointsAtEnds(TPointsSet& points, const TLine& l)
{
    const TUserDefPoint s = Start(l), e = End(l);
    points.removeIf([&](const TUserDefPoint& p) { return IsSamePoint(p, s) || IsSamePoint(p, e); });
}

bool IsTransitionLeaderLine(const TLine& l)
{
    return l.LineGroupUseType == kCompoundLineKind && GetLineValue(l, QStringLiteral("ls=")) > 0;
}

bool IsCrossingSkippedKind(int kind)
{
    return kind == kEleObjectKind || kind == kDimensionKind || kind == kRouteCentreLineKind ||
           kind == kDataPackageKind || kind == kTextKind || kind == kTableKind;
}

TUserDefPoint LastPicked(const TPointsSet& picked, int count) { return picked[count]; }

bool HasPicked(const TPointsSet& picked, int count) { return count >= 1 && count < picked.size(); }
} // namespace

void ClearCharateristicPoints() { CharateristicPointsSet() = TCharateristicPointsSet(); }

TPointsSet GetMylinesEndPoints()
{
    const TLines& s = Mylines();
    TPointsSet out = NewPointArray();
    for (int i = 1; i <= GetLinesLastIndex(s); ++i) {
        const TLine& l = s.Lines[i];
        if (l.lsDeleted || IsCircleLine(l) || l.LineGroupUseType == kTextKind ||
            l.LineGroupUseType == kRouteCentreLineKind || IsHidden(l))
            continue;
        out << Start(l) << End(l);
    }
    return out;
}

TPointsSet GetMylinesMiddlePoints()
{
    const TLines& s = Mylines();
    TPointsSet out = NewPointArray();
    for (int i = 1; i <= GetLinesLastIndex(s); ++i) {
        const TLine& l = s.Lines[i];
        if (IsCircleLine(l) || l.LineGroupUseType == kTextKind ||
            (l.r == 0 && l.LineGroupUseType == kRouteCentreLineKind) || IsHidden(l) || l.lsDeleted)
            continue;
        out << GetLineMiddlePoint(l);
    }
    return out;
}

TPointsSet GetMylinesCenterPoints()
{
    const TLines& s = Mylines();
    TPointsSet out = NewPointArray();
    for (int i = 1; i <= GetLinesLastIndex(s); ++i)
        if (std::fabs(s.Lines[i].r) > 1e-8)
            out << TUserDefPoint{s.Lines[i].po.X, s.Lines[i].po.Y};
    return out;
}

TPointsSet GetMylinesIntersectionPoints()
{
    const TLines& s = Mylines();
    const int n = GetLinesLastIndex(s);
    TPointsSet out = NewPointArray();
    // Lines of each object in store order.
    QHash<int, QList<int>> groups;
    for (int i = 1; i <= n; ++i)
        groups[s.Lines[i].LineGroupXh].append(i);
    for (int g = 1; g <= s.LineGroupNumber; ++g) {
        const QList<int> lines = groups.value(g);
        if (lines.isEmpty() || IsCrossingSkippedKind(s.Lines[lines.first()].LineGroupUseType))
            continue;
        for (int ia : lines) {
            const TLine& a = s.Lines[ia];
            if (IsHidden(a) || a.lsDeleted)
                continue;
            for (int ib = 1; ib <= n; ++ib) {
                const TLine& b = s.Lines[ib];
                if (ib == ia || IsHidden(b) || b.lsDeleted)
                    continue;
                TPointsSet pts = TLineHelper::GetIntersectPoints(b, a);
                if (pts.isEmpty())
                    continue;
                if (!IsCircleLine(b))
                    DropPointsAtEnds(pts, b);
                if (!IsCircleLine(a)) {
                    DropPointsAtEnds(pts, a);
                    pts = WithoutSamePoints(pts);
                }
                out << pts;
            }
        }
    }
    return out;
}

TPointsSet GetMylinesTransitionCurvePoints()
{
    const TLines& s = Mylines();
    TPointsSet out = NewPointArray();
    for (int i = 1; i <= GetLinesLastIndex(s); ++i) {
        const TLine& l = s.Lines[i];
        if (!IsTransitionLeaderLine(l))
            continue;
        out << TUserDefPoint{GetLineValue(l, QStringLiteral("zhhx=")), GetLineValue(l, QStringLiteral("zhhy="))}
            << TUserDefPoint{GetLineValue(l, QStringLiteral("hzhx=")), GetLineValue(l, QStringLiteral("hzhy="))}
            << GetLineMiddlePoint(l) << Start(l) << End(l);
    }
    return out;
}

TPointsSet GetPerpendicularCandidatePoints(const TUserDefPoint& b, const TLine& l)
{
    if (IsPointOnLineOrArc(b, l))
        return {b};
    if (IsCurvedLine(l)) {
        const TUserDefPoint c{l.po.X, l.po.Y};
        const double d = Dist(b, c);
        if (d < 1e-4)
            return {};
        const TUserDefPoint u{(b.X - c.X) / d, (b.Y - c.Y) / d};
        const double r = std::fabs(l.r);
        return {Along(c, u, r), Along(c, u, -r)};
    }
    const double d = DistanceToStraight(b, l);
    const double s = Dist(b, Start(l));
    double c = s * s - d * d;
    if (c < 0)
        c = RoundToDigits(c, 6);
    const double t = std::sqrt(std::max(c, 0.0));
    const TUserDefPoint dir = Direction(l);
    const TUserDefPoint plus = Along(Start(l), dir, t), minus = Along(Start(l), dir, -t);
    return {Dist(minus, b) < Dist(plus, b) ? minus : plus};
}

TPointsSet GetPerpendicularPointsOnLine(const TUserDefPoint& b, const TLine& l)
{
    TPointsSet out;
    for (const TUserDefPoint& p : GetPerpendicularCandidatePoints(b, l))
        if (IsPointOnLineOrArc(p, l))
            out << p;
    return out;
}

TPointsSet GetTangentPointsOnArc(const TUserDefPoint& b, const TLine& c)
{
    const TUserDefPoint centre{c.po.X, c.po.Y};
    const double d = Dist(b, centre), r = std::fabs(c.r);
    if (d <= r)
        return {};
    const double alpha = std::asin(r / d);
    const TUserDefPoint q = GetPointAtDistanceTowards(b, centre, d * std::cos(alpha));
    TPointsSet out;
    for (double a : {alpha, -alpha}) {
        const TUserDefPoint p = RotatePoint(q, b, a);
        if (IsPointOnLineOrArc(p, c))
            out << p;
    }
    return out;
}

TPointsSet GetMylinesPerpendicularPoints(const TUserDefPoint& b)
{
    const TLines& s = Mylines();
    TPointsSet out = NewPointArray();
    for (int i = 1; i <= GetLinesLastIndex(s); ++i) {
        const TLine& l = s.Lines[i];
        if (l.LineGroupUseType != kTextKind && !IsHidden(l) && !l.lsDeleted)
            out << GetPerpendicularPointsOnLine(b, l);
    }
    return out;
}

TPointsSet GetMylinesTangentPoints(const TUserDefPoint& b)
{
    const TLines& s = Mylines();
    TPointsSet out = NewPointArray();
    for (int i = 1; i <= GetLinesLastIndex(s); ++i) {
        const TLine& l = s.Lines[i];
        if (std::fabs(l.r) >= 1e-7 && l.LineGroupUseType != kTextKind)
            out << GetTangentPointsOnArc(b, l);
    }
    return out;
}

void CalculateCharateristicPoints(const TWindowData* w, const TPointsSet& picked, int pickedCount)
{
    ClearCharateristicPoints();
    if (!w || !w->CharacteristicPointSnaped)
        return;
    TCharateristicPointsSet& set = CharateristicPointsSet();
    if (w->isIntersectionPointSnaped)
        set.intersecionPoints = GetMylinesIntersectionPoints();
    if (w->isCenterPointSnaped)
        set.centerPoints = GetMylinesCenterPoints();
    if (w->isEndPointSnaped)
        set.endPoints = GetMylinesEndPoints();
    if (w->isMidPointSnaped)
        set.middlePoints = GetMylinesMiddlePoints();
    if (HasPicked(picked, pickedCount)) {
        const TUserDefPoint b = LastPicked(picked, pickedCount);
        if (w->isTangentPointSnaped)
            set.tangentPoints = GetMylinesTangentPoints(b);
        if (w->isPerticularPointSnaped)
            set.perpendicularPoints = GetMylinesPerpendicularPoints(b);
    }
    if (w->isHuanHeArclineChraterriticPointSnaped)
        set.huanheArcPoints = GetMylinesTransitionCurvePoints();
}

namespace {
// A line of the page parallel to the way from the last picked point to p
// gives the point at |BP| from B along it.
bool GetParallelSnapPoint(const TUserDefPoint& p, double t, const TSnapRequest& rq, TUserDefPoint& result)
{
    if (!HasPicked(rq.Picked, rq.PickedCount))
        return false;
    const TUserDefPoint b = LastPicked(rq.Picked, rq.PickedCount);
    const double len = Dist(b, p);
    if (len < 1e-5)
        return false;
    const double a = AngleOf(b, p);
    const bool gVertical = std::fabs(p.X - b.X) <= 1e-6;
    const TLines& s = Mylines();
    for (int i = 1; i <= GetLinesLastIndex(s); ++i) {
        const TLine& l = s.Lines[i];
        if (gVertical && IsVerticalLine(l)) {
            result = {b.X, p.Y};
            return true;
        }
        if (IsCurvedLine(l))
            continue;
        const TUserDefPoint dir = Direction(l);
        if (std::fabs(a - AngleOf(Start(l), End(l))) < t + 0.01) {
            result = Along(b, dir, len);
            return true;
        }
        if (std::fabs(a - AngleOf(End(l), Start(l))) < t + 0.01) {
            result = Along(b, dir, -len);
            return true;
        }
    }
    return false;
}

// Where a ray from the last picked point meets a page line at the skew angle.
bool GetSkewIntersectionSnapPoint(const TUserDefPoint& p, const QPointF& mouse, const TWindowData& w,
                                  const TSnapRequest& rq, TUserDefPoint& result)
{
    if (!HasPicked(rq.Picked, rq.PickedCount))
        return false;
    const double theta = (w.du + w.fen / 60 + w.miao / 3600) * std::numbers::pi / 180;
    if (theta == 0)
        return false;
    Q_UNUSED(p);
    const TUserDefPoint b = LastPicked(rq.Picked, rq.PickedCount);
    const TLines& s = Mylines();
    for (int i = 1; i <= GetLinesLastIndex(s); ++i) {
        const TLine& l = s.Lines[i];
        if (IsCurvedLine(l))
            continue;
        const double c = DistanceToStraight(b, l);
        if (c <= 0.001)
            continue;
        const TUserDefPoint dir = Direction(l);
        const TUserDefPoint s0 = Start(l);
        const double along = (b.X - s0.X) * dir.X + (b.Y - s0.Y) * dir.Y;
        const TUserDefPoint foot = Along(s0, dir, along);
        for (double d : {c / std::tan(theta), -c / std::tan(theta)}) {
            const TUserDefPoint x = Along(foot, dir, d);
            const QPointF xs = rq.ToScreen(x);
            if (IsPointOnLineOrArc(x, l) && std::hypot(xs.x() - mouse.x(), xs.y() - mouse.y()) < 6) {
                result = x;
                return true;
            }
        }
    }
    return false;
}

double StepTo(double from, double to, double step)
{
    if (step == 0)
        return to;
    return from + double(RoundHalfEven((to - from) / step)) * step;
}
} // namespace

TUserDefPoint GetSnapedMsUserPoint(const QPointF& mouse, double x, const TWindowData* w, const TSnapRequest& rq,
                                   int* cursor)
{
    if (cursor)
        *cursor = 0;
    TUserDefPoint result = rq.ToUser(mouse);
    if (!w || (!w->CharacteristicPointSnaped && !w->isOrthoMode))
        return result;
    const TUserDefPoint p = result;
    const double radius = x + 5;
    const bool picked = HasPicked(rq.Picked, rq.PickedCount);
    if (w->isOrthoMode && picked && rq.OrthoApplies) {
        TUserDefPoint b = LastPicked(rq.Picked, rq.PickedCount);
        const int kind = w->selectedOlinesUseType;
        if ((kind == kTendonShapeKind || kind == kTendonKind || kind == kPolyLineKind) && rq.PickedCount == 3)
            b = rq.Picked[2];
        const double dx = std::fabs(p.X - b.X), dy = std::fabs(p.Y - b.Y);
        if (dy >= dx)
            result = {b.X, StepTo(b.Y, p.Y, w->orthSnapedSpace)};
        else
            result = {StepTo(b.X, p.X, w->orthSnapedSpace), b.Y};
    }
    auto take = [&](const TUserDefPoint& q, int c) {
        result = q;
        if (cursor)
            *cursor = c;
        return result;
    };
    TUserDefPoint hit;
    if (w->isParallelLineSnaped && GetParallelSnapPoint(p, x == 0 ? 0 : 0.01, rq, hit))
        return take(hit, crSnapParallel);
    if (w->isSkewIntersectionPointSnaped && GetSkewIntersectionSnapPoint(p, mouse, *w, rq, hit))
        return take(hit, crSnapSkew);
    auto near = [&](const TUserDefPoint& q) {
        const QPointF s = rq.ToScreen(q);
        return std::hypot(s.x() - mouse.x(), s.y() - mouse.y()) <= radius;
    };
    const TCharateristicPointsSet& set = CharateristicPointsSet();
    const struct
    {
        bool on;
        const TPointsSet& points;
        int cursor;
    } sets[] = {
        {w->isHuanHeArclineChraterriticPointSnaped, set.huanheArcPoints, crSnapTransition},
        {w->isIntersectionPointSnaped, set.intersecionPoints, crSnapIntersection},
        {w->isPerticularPointSnaped, set.perpendicularPoints, crSnapPerpendicular},
        {w->isTangentPointSnaped, set.tangentPoints, crSnapTangent},
        {w->isCenterPointSnaped, set.centerPoints, crSnapCenter},
        {w->isMidPointSnaped, set.middlePoints, crSnapMiddlePoint},
        {w->isEndPointSnaped, set.endPoints, crSnapEndPoint},
    };
    for (const auto& s : sets) {
        if (!s.on)
            continue;
        for (qsizetype i = 1; i < s.points.size(); ++i)
            if (near(s.points[i]))
                return take(s.points[i], s.cursor);
    }
    const int n = picked ? rq.PickedCount : 0;
    for (int i = 1; i <= n; ++i) {
        if (w->isEndPointSnaped && near(rq.Picked[i]))
            return take(rq.Picked[i], crSnapEndPoint);
        if (w->isMidPointSnaped && i < n) {
            const TUserDefPoint m = GetMidPoint(rq.Picked[i], rq.Picked[i + 1]);
            if (near(m))
                return take(m, crSnapMiddlePoint);
        }
    }
    return result;
}
