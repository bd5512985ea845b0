#include "CharateristicPoints.h"
#include "records/ObjectKinds.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineRelations.h"
#include "kernel/LineTests.h"
#include "pagestore/PageLineStore.h"
#include "pick/PageLineIndex.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <QHash>
#include <cmath>
#include <numbers>
#include <optional>

namespace {
constexpr int kHiddenTag = 999;

bool IsHidden(const TLine& l) { return l.tag1 == kHiddenTag; }

// Element 0 unused, points from index 1.
TPointsSet NewPointArray() { return TPointsSet{TUserDefPoint{}}; }

TUserDefPoint Start(const TLine& l) { return GetLineStartPoint(l); }

TUserDefPoint End(const TLine& l) { return GetLineEndPoint(l); }

double Dist(const TUserDefPoint& a, const TUserDefPoint& b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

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

// Crossings lie on both lines: lines whose boxes are farther apart than the
// point tolerance cannot give one.
constexpr double kCrossingMargin = 1e-3;

// The sets of the page as last computed, kept until the page changes: the
// one-second job then only compares the page with its fingerprint.
struct TPageSetCache
{
    uint64_t fingerprint = 0;
    int count = -1;
    std::optional<TPointsSet> sets[5];
    TUserDefPoint from;
    int fromCount = 0;
    std::optional<TPointsSet> fromSets[2];
};

TPageSetCache& PageSetCache()
{
    static TPageSetCache cache;
    return cache;
}

const TPointsSet& Cached(std::optional<TPointsSet>& slot, TPointsSet (*compute)())
{
    if (!slot)
        slot = compute();
    return *slot;
}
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
    // Only lines whose boxes meet can cross: the page index gives them in
    // store order, so the set is the one a pass over every pair gives, at a
    // cost that grows with the crossings instead of the square of the page.
    const TPageLineIndex& index = MylinesIndex();
    for (int g = 1; g <= s.LineGroupNumber; ++g) {
        const QList<int> lines = groups.value(g);
        if (lines.isEmpty() || IsCrossingSkippedKind(s.Lines[lines.first()].LineGroupUseType))
            continue;
        for (int ia : lines) {
            const TLine& a = s.Lines[ia];
            if (IsHidden(a) || a.lsDeleted)
                continue;
            for (int ib : index.LinesNear(GrowBox(GetLineSearchBox(a), kCrossingMargin))) {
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
            out << GetPerpendicularPointsOnLine(b, l).mid(1);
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
    const TPageLineIndex& index = MylinesIndex();
    TPageSetCache& cache = PageSetCache();
    if (cache.fingerprint != index.Fingerprint() || cache.count != index.LineCount()) {
        cache = TPageSetCache();
        cache.fingerprint = index.Fingerprint();
        cache.count = index.LineCount();
    }
    if (!w || !w->CharacteristicPointSnaped)
        return;
    TCharateristicPointsSet& set = CharateristicPointsSet();
    if (w->isIntersectionPointSnaped)
        set.intersecionPoints = Cached(cache.sets[0], GetMylinesIntersectionPoints);
    if (w->isCenterPointSnaped)
        set.centerPoints = Cached(cache.sets[1], GetMylinesCenterPoints);
    if (w->isEndPointSnaped)
        set.endPoints = Cached(cache.sets[2], GetMylinesEndPoints);
    if (w->isMidPointSnaped)
        set.middlePoints = Cached(cache.sets[3], GetMylinesMiddlePoints);
    if (HasPicked(picked, pickedCount)) {
        const TUserDefPoint b = LastPicked(picked, pickedCount);
        if (cache.fromCount != pickedCount || cache.from.X != b.X || cache.from.Y != b.Y) {
            cache.from = b;
            cache.fromCount = pickedCount;
            cache.fromSets[0].reset();
            cache.fromSets[1].reset();
        }
        if (w->isTangentPointSnaped) {
            if (!cache.fromSets[0])
                cache.fromSets[0] = GetMylinesTangentPoints(b);
            set.tangentPoints = *cache.fromSets[0];
        }
        if (w->isPerticularPointSnaped) {
            if (!cache.fromSets[1])
                cache.fromSets[1] = GetMylinesPerpendicularPoints(b);
            set.perpendicularPoints = *cache.fromSets[1];
        }
    }
    if (w->isHuanHeArclineChraterriticPointSnaped)
        set.huanheArcPoints = Cached(cache.sets[4], GetMylinesTransitionCurvePoints);
}

namespace {
// The page index for the mouse-move path: as the snap job last refreshed it,
// or refreshed now when lines were added or removed since.
const TPageLineIndex& MouseIndex()
{
    const TPageLineIndex& index = MylinesIndexAsBuilt();
    return index.LineCount() == GetLinesLastIndex(Mylines()) ? index : MylinesIndex();
}

// Straight lines of the page by direction, for the parallel snap: the
// undirected angle (0..π) in buckets, each bucket's lines in store order,
// and the first vertical line of the page.
struct TDirectionIndex
{
    static constexpr int kBuckets = 3142; // about 0.001 rad each
    uint64_t fingerprint = 0;
    int count = -1;
    QList<QList<int>> buckets;
    int firstVertical = 0;
};

double UndirectedAngle(const TLine& l)
{
    double a = AngleOf(Start(l), End(l));
    while (a >= std::numbers::pi)
        a -= std::numbers::pi;
    return a;
}

int AngleBucket(double a)
{
    return std::clamp(int(a / std::numbers::pi * TDirectionIndex::kBuckets), 0, TDirectionIndex::kBuckets - 1);
}

const TDirectionIndex& DirectionIndex(const TPageLineIndex& index)
{
    static TDirectionIndex d;
    if (d.fingerprint == index.Fingerprint() && d.count == index.LineCount())
        return d;
    d = TDirectionIndex();
    d.fingerprint = index.Fingerprint();
    d.count = index.LineCount();
    d.buckets.resize(TDirectionIndex::kBuckets);
    const TLines& s = Mylines();
    const int n = std::min(GetLinesLastIndex(s), index.LineCount());
    for (int i = 1; i <= n; ++i) {
        const TLine& l = s.Lines[i];
        if (d.firstVertical == 0 && IsVerticalLine(l))
            d.firstVertical = i;
        if (!IsCurvedLine(l) && Dist(Start(l), End(l)) > 0)
            d.buckets[AngleBucket(UndirectedAngle(l))].append(i);
    }
    return d;
}

// Difference of two direction angles, taken round the circle (0..π).
double AngleDifference(double a, double b)
{
    const double d = std::fmod(std::fabs(a - b), 2 * std::numbers::pi);
    return std::min(d, 2 * std::numbers::pi - d);
}

} // namespace

bool GetParallelSnapPoint(const TUserDefPoint& p, double t, const TSnapRequest& rq, TUserDefPoint& result)
{
    if (!HasPicked(rq.Picked, rq.PickedCount))
        return false;
    const TUserDefPoint b = LastPicked(rq.Picked, rq.PickedCount);
    const double len = Dist(b, p);
    if (len < 1e-5)
        return false;
    const double a = AngleOf(b, p);
    const double tol = t + 0.01;
    const bool gVertical = std::fabs(p.X - b.X) <= 1e-6;
    const TLines& s = Mylines();
    const TDirectionIndex& d = DirectionIndex(MouseIndex());
    // The first line in store order whose direction matches either way.
    int first = 0;
    double ua = a;
    while (ua >= std::numbers::pi)
        ua -= std::numbers::pi;
    const int span = int(tol / std::numbers::pi * TDirectionIndex::kBuckets) + 2;
    const int centre = AngleBucket(ua);
    for (int k = -span; k <= span; ++k) {
        const int bucket =
            ((centre + k) % TDirectionIndex::kBuckets + TDirectionIndex::kBuckets) % TDirectionIndex::kBuckets;
        for (int i : d.buckets[bucket]) {
            if (first != 0 && i >= first)
                break;
            if (i > GetLinesLastIndex(s))
                break;
            const TLine& l = s.Lines[i];
            if (AngleDifference(a, AngleOf(Start(l), End(l))) < tol ||
                AngleDifference(a, AngleOf(End(l), Start(l))) < tol) {
                first = i;
                break;
            }
        }
    }
    if (gVertical && d.firstVertical != 0 && d.firstVertical <= GetLinesLastIndex(s) &&
        (first == 0 || d.firstVertical <= first)) {
        result = {b.X, p.Y};
        return true;
    }
    if (first == 0)
        return false;
    const TLine& l = s.Lines[first];
    const TUserDefPoint dir = Direction(l);
    result = AngleDifference(a, AngleOf(Start(l), End(l))) < tol ? Along(b, dir, len) : Along(b, dir, -len);
    return true;
}

namespace {
// The drawing box of the screen square of half-side `pixels` round the mouse.
TUserDefRect UserBoxAround(const QPointF& mouse, double pixels, const TSnapRequest& rq)
{
    const TUserDefPoint a = rq.ToUser(mouse - QPointF(pixels, pixels));
    const TUserDefPoint c = rq.ToUser(mouse + QPointF(pixels, pixels));
    return {std::min(a.X, c.X), std::min(a.Y, c.Y), std::max(a.X, c.X), std::max(a.Y, c.Y)};
}

} // namespace

// The point lies on the line within 6 pixels of the mouse, so only the lines
// near the mouse are tried, in store order.
bool GetSkewIntersectionSnapPoint(const QPointF& mouse, const TWindowData& w, const TSnapRequest& rq,
                                  TUserDefPoint& result)
{
    if (!HasPicked(rq.Picked, rq.PickedCount))
        return false;
    const double theta = (w.du + w.fen / 60 + w.miao / 3600) * std::numbers::pi / 180;
    if (theta == 0)
        return false;
    const TUserDefPoint b = LastPicked(rq.Picked, rq.PickedCount);
    const TLines& s = Mylines();
    const int n = GetLinesLastIndex(s);
    for (int i : MouseIndex().LinesNear(GrowBox(UserBoxAround(mouse, 6, rq), kCrossingMargin))) {
        if (i > n)
            break;
        const TLine& l = s.Lines[i];
        if (IsCurvedLine(l))
            continue;
        const double c = GetDistanceOfPointToLine(l, b);
        if (c <= 0.001)
            continue;
        const TUserDefPoint dir = Direction(l);
        const TUserDefPoint foot = GetFootPointOnLine(b, l);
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

namespace {
// A grid over a snap point array, kept while the array is the same one. The
// lookup holds a copy of the array, so its buffer stays alive: a rebuilt set
// can never land at the same address and be taken for the old one.
struct TPointLookup
{
    TPointsSet points;
    bool built = false;
    TBoxGrid grid;
};

// The first point of the array (in array order) within `radius` pixels of
// the mouse; 0 when none. Large arrays are searched through a grid.
qsizetype FirstPointNear(const TPointsSet& points, const QPointF& mouse, double radius, const TSnapRequest& rq,
                         TPointLookup& lookup)
{
    auto near = [&](const TUserDefPoint& q) {
        const QPointF sp = rq.ToScreen(q);
        return std::hypot(sp.x() - mouse.x(), sp.y() - mouse.y()) <= radius;
    };
    if (points.size() < 64) {
        for (qsizetype i = 1; i < points.size(); ++i)
            if (near(points[i]))
                return i;
        return 0;
    }
    if (!lookup.built || lookup.points.constData() != points.constData() || lookup.points.size() != points.size()) {
        QList<TUserDefRect> boxes(points.size());
        for (qsizetype i = 0; i < points.size(); ++i)
            boxes[i] = TUserDefRect(points[i].X, points[i].Y, points[i].X, points[i].Y);
        boxes[0] = TUserDefRect(std::nan(""), 0, 0, 0); // element 0 holds no point
        lookup.grid.Build(boxes);
        lookup.points = points;
        lookup.built = true;
    }
    for (int i : lookup.grid.Near(GrowBox(UserBoxAround(mouse, radius, rq), 1e-9)))
        if (i >= 1 && near(points[i]))
            return i;
    return 0;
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
    if (w->isSkewIntersectionPointSnaped && GetSkewIntersectionSnapPoint(mouse, *w, rq, hit))
        return take(hit, crSnapSkew);
    auto near = [&](const TUserDefPoint& q) {
        const QPointF s = rq.ToScreen(q);
        return std::hypot(s.x() - mouse.x(), s.y() - mouse.y()) <= radius;
    };
    const TCharateristicPointsSet& set = CharateristicPointsSet();
    static TPointLookup lookups[7];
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
    for (int k = 0; k < 7; ++k) {
        if (!sets[k].on)
            continue;
        if (const qsizetype i = FirstPointNear(sets[k].points, mouse, radius, rq, lookups[k]))
            return take(sets[k].points[i], sets[k].cursor);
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
