#include "pick/PickOlines.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTests.h"
#include "lines/LineIntersections.h"
#include "lines/OlinesOrdering.h"
#include "objects/GeoEquality.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreHelpers.h"
#include "pagestore/PageStoreUpdates.h"
#include "pick/PageLineIndex.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr double kNone = std::numeric_limits<double>::infinity();
// Points closer than this to a line are on it (IsPointOnLineOrArc works
// within 1e-4): the margin of the look-ups for lines through a point.
constexpr double kOnLineMargin = 1e-3;
constexpr TColor kStakeColor = 0xFF0000;

TOLines OneLine(const TLine& line) { return TOLines{TLine(), line}; }

// The lines of the store that may hold p, ascending.
QList<int> LinesThrough(const TUserDefPoint& p) { return MylinesIndex().LinesNear(p, kOnLineMargin); }

// The store line with the smallest metric(i, line) (kNone: does not
// qualify); the earlier line on ties; 0 when none qualifies. A metric is never
// below the distance from p to the line's box, so a look-up that grows until
// it holds a line within its radius finds what a pass over the whole store
// finds.
template <typename F>
int NearestMylinesLine(const TUserDefPoint& p, F metric)
{
    const TLines& s = Mylines();
    const TPageLineIndex& index = MylinesIndex();
    if (GetLinesLastIndex(s) == 0)
        return 0;
    const TUserDefRect e = index.Extent();
    const double far = std::hypot(std::max(std::fabs(p.X - e.Left), std::fabs(p.X - e.Right)),
                                  std::max(std::fabs(p.Y - e.Bottom), std::fabs(p.Y - e.Top)));
    double r = std::max(index.CellSize(), 1e-6);
    for (;;) {
        const bool all = !(r < far);
        int best = 0;
        double bestD = kNone;
        for (int i : index.LinesNear(p, all ? far * 2 + 1 : r)) {
            const double d = metric(i, s.Lines[i]);
            if (d < bestD) {
                bestD = d;
                best = i;
            }
        }
        if (all || bestD <= r)
            return best;
        r *= 2;
    }
}

// Distance from p to its nearest perpendicular foot on the line.
double FootDistance(const TUserDefPoint& p, const TLine& line)
{
    const TPointsSet feet = GetPerpendicularPointsOnLine(p, line);
    double d = kNone;
    for (qsizetype k = 1; k < feet.size(); ++k)
        d = std::min(d, GetDistanceOfTwoPoint(p, feet[k]));
    return d;
}

// Distance of GetPerpendicularDistanceToOlines for one line.
double PerpendicularDistance(const TUserDefPoint& p, const TLine& line)
{
    if (IsPointOnLineOrArc(p, line))
        return 0;
    const TLine k = GetPerpendicularLineFromPoint(p, line);
    return k.lsDeleted ? kNone : GetLineLength(k);
}

int GroupKind(int group)
{
    const int f = GetMylinesGroupFirstIndex(group);
    return f >= 1 ? Mylines().Lines[f].LineGroupUseType : 0;
}

TOLines ObjectOfStoreLine(int index)
{
    TOLines o;
    if (index >= 1)
        GetOlinesOfGroupFromLines(Mylines(), Mylines().Lines[index].LineGroupXh, o);
    return o;
}

TOLines StoreLineWithIndex(int index)
{
    TLine l = Mylines().Lines[index];
    l.ControlValue = index;
    return OneLine(l);
}

TOLines NearestPerpendicular(const TUserDefPoint& p, const TLine& except, int* index = nullptr)
{
    const int i = NearestMylinesLine(
        p, [&](int, const TLine& l) { return IsGeometricSameLine(l, except) ? kNone : FootDistance(p, l); });
    if (index)
        *index = i;
    return i == 0 ? OneLine(TLine()) : StoreLineWithIndex(i);
}

// The points of an arc at 0, 90, 180 and 270 degrees that lie on it: with
// its ends they bound it.
QList<TUserDefPoint> ArcExtremePoints(const TLine& arc)
{
    const double r = std::fabs(arc.r);
    QList<TUserDefPoint> out;
    for (const TUserDefPoint& q : {TUserDefPoint{arc.po.X + r, arc.po.Y}, TUserDefPoint{arc.po.X, arc.po.Y + r},
                                   TUserDefPoint{arc.po.X - r, arc.po.Y}, TUserDefPoint{arc.po.X, arc.po.Y - r}})
        if (IsCircleLine(arc) || IsPointOnLineOrArc(q, arc))
            out.append(q);
    return out;
}

// The whole line lies in the box c1-c2: a straight line by its ends, an arc
// by its ends and the points where it turns back in X or Y.
bool IsLineInBox(const TLine& line, const TUserDefPoint& c1, const TUserDefPoint& c2)
{
    if (!IsSegmentInBox(GetLineStartPoint(line), GetLineEndPoint(line), c1, c2))
        return false;
    if (!IsCurvedLine(line))
        return true;
    for (const TUserDefPoint& q : ArcExtremePoints(line))
        if (!IsPointInBox(q, c1, c2))
            return false;
    return true;
}

void SetStakeKeys(TLine& line, double lich0, double m0)
{
    SetLineValue(line, QStringLiteral("lich0="), lich0);
    SetLineValue(line, QStringLiteral("m0="), m0);
}

// Of a stake line and its mirror, the stake when p is farther from the
// mirror's start than from the stake's; otherwise the mirror, marked as lying
// on the right.
TLine StakeOrMirror(const TUserDefPoint& p, const TLine& stake, TLine mirror)
{
    if (GetDistanceOfTwoPoint(p, GetLineStartPoint(mirror)) > GetDistanceOfTwoPoint(p, GetLineStartPoint(stake)))
        return stake;
    SetLineValue(mirror, QStringLiteral("Left="), 0);
    return mirror;
}

// The line mirrored through its end point (the foot of a perpendicular).
TLine MirroredThroughEnd(const TLine& line)
{
    const TUserDefPoint s = GetLineStartPoint(line), e = GetLineEndPoint(line);
    TLine m = line;
    m.SetPoint(0, {2 * e.X - s.X, 2 * e.Y - s.Y});
    return m;
}

// The point of the line nearest to p: its nearest perpendicular foot, or the
// nearer end.
TUserDefPoint NearestPointOnLine(const TUserDefPoint& p, const TLine& line)
{
    TUserDefPoint best = GetLineStartPoint(line);
    double d = GetDistanceOfTwoPoint(p, best);
    const TPointsSet feet = GetPerpendicularPointsOnLine(p, line);
    QList<TUserDefPoint> candidates(feet.begin() + std::min<qsizetype>(1, feet.size()), feet.end());
    candidates.append(GetLineEndPoint(line));
    for (const TUserDefPoint& q : candidates)
        if (GetDistanceOfTwoPoint(p, q) < d) {
            d = GetDistanceOfTwoPoint(p, q);
            best = q;
        }
    return best;
}
} // namespace

// ---- lines and objects at a point ---------------------------------------------------------

bool IsPointAtLineStart(const TUserDefPoint& p, const TLine& line) { return IsSamePoint(p, GetLineStartPoint(line)); }

TOLinesSet GetMylinesOlinesSetAtPolylinePoints(const TOLines& polyline)
{
    TOLinesSet out{TOLines()};
    auto add = [&](const TUserDefPoint& q) {
        const TOLines o = GetMylinesNearestOlines(q);
        if (o.size() > 1)
            out.append(o);
    };
    for (qsizetype i = 1; i < polyline.size(); ++i) {
        add(GetLineStartPoint(polyline[i]));
        if (i == polyline.size() - 1)
            add(GetLineEndPoint(polyline[i]));
    }
    return out;
}

void GetNearestOlinesOfPoint(const TUserDefPoint& p, const TOLinesSet& set, TOLines& nearest)
{
    nearest.clear();
    double best = 1e30;
    for (qsizetype k = 1; k < set.size(); ++k) {
        const double d = GetPerpendicularDistanceToOlines(p, set[k]);
        if (d < best) {
            best = d;
            nearest = set[k];
        }
    }
}

TOLines GetMylinesStraightLineAtPoint(const TUserDefPoint& p)
{
    const TLines& s = Mylines();
    for (int i : LinesThrough(p))
        if (!IsCurvedLine(s.Lines[i]) && IsPointOnLineOrArc(p, s.Lines[i]))
            return OneLine(s.Lines[i]);
    return {};
}

TOLines GetMylinesLinesAtPointExcept(const TUserDefPoint& p, const TLine& except)
{
    const TLines& s = Mylines();
    TOLines out;
    for (int i : LinesThrough(p))
        if (IsPointOnLineOrArc(p, s.Lines[i]) && !IsGeometricSameLine(s.Lines[i], except))
            AppendLineToOlinesKeepZero(out, s.Lines[i]);
    return out;
}

TOLines GetMylinesLinesAtPoint(const TUserDefPoint& p)
{
    const TLines& s = Mylines();
    TOLines out;
    for (int i : LinesThrough(p))
        if (IsPointOnLineOrArc(p, s.Lines[i]))
            AppendLineToOlinesKeepZero(out, s.Lines[i]);
    return out;
}

TOLines GetOlinesLinesWithEndPoint(const TUserDefPoint& p, const TOLines& o)
{
    TOLines out;
    for (qsizetype i = 1; i < o.size(); ++i) {
        if (IsSamePoint(p, GetLineStartPoint(o[i])))
            AppendLineToOlinesKeepZero(out, o[i]);
        if (IsSamePoint(p, GetLineEndPoint(o[i])))
            AppendLineToOlinesKeepZero(out, o[i]);
    }
    return out;
}

TOLines GetOlinesOfSetAtPoint(const TUserDefPoint& p, const TOLinesSet& set, bool wholeObject)
{
    for (qsizetype k = 1; k < set.size(); ++k) {
        const TOLines at = GetOlinesLinesAtPoint(p, set[k]);
        if (at.size() > 1)
            return wholeObject ? set[k] : at;
    }
    return {};
}

TOLines GetMylinesOlinesOfUseTypeAtPoint(const TUserDefPoint& p, int kind)
{
    const TLines& s = Mylines();
    for (int i : LinesThrough(p))
        if (s.Lines[i].LineGroupUseType == kind && IsPointOnLineOrArc(p, s.Lines[i]))
            return ObjectOfStoreLine(i);
    return {};
}

// ---- nearest line or object -----------------------------------------------------------------

TOLines GetMylinesNearestStraightLine(const TUserDefPoint& p)
{
    const int i = NearestMylinesLine(p, [&](int, const TLine& l) {
        if (IsCurvedLine(l) || !IsPointOnLineOrArc(GetFootPointOnLine(p, l), l))
            return kNone;
        return GetDistanceOfPointToLine(l, p);
    });
    return i == 0 ? TOLines() : StoreLineWithIndex(i);
}

TOLines GetMylinesNearestLine(const TUserDefPoint& p)
{
    const int i = NearestMylinesLine(p, [&](int, const TLine& l) {
        return GetPerpendicularPointsOnLine(p, l).size() > 1 ? GetDistanceOfPointToLine(l, p) : kNone;
    });
    return i == 0 ? OneLine(TLine()) : OneLine(Mylines().Lines[i]);
}

TOLines GetMylinesNearestPerpendicularLine(const TUserDefPoint& p, const TLine& except)
{
    return NearestPerpendicular(p, except);
}

TOLines GetMylinesNearestPerpendicularLineOfUseType(const TUserDefPoint& p, const TLine& except, int kind)
{
    int i = 0;
    const TOLines r = NearestPerpendicular(p, except, &i);
    return i != 0 && r[1].LineGroupUseType == kind ? r : TOLines();
}

TOLines GetMylinesNearestPerpendicularCurve(const TUserDefPoint& p, const TLine& except)
{
    int i = 0;
    const TOLines r = NearestPerpendicular(p, except, &i);
    if (i == 0)
        return {};
    const TLine& l = r[1];
    return (IsCurvedLine(l) && !IsCircleLine(l)) || l.LineGroupUseType == kTransitionSegmentKind ? r : TOLines();
}

TOLines GetMylinesNearestOlines(const TUserDefPoint& p)
{
    const int i = NearestMylinesLine(p, [&](int, const TLine& l) {
        return GetPerpendicularPointsOnLine(p, l).size() > 1 ? GetDistanceOfPointToLine(l, p) : kNone;
    });
    return ObjectOfStoreLine(i);
}

TOLines GetMylinesNearestOlinesOfUseType(const TUserDefPoint& p, int kind)
{
    const int i = NearestMylinesLine(
        p, [&](int, const TLine& l) { return GroupKind(l.LineGroupXh) == kind ? FootDistance(p, l) : kNone; });
    return ObjectOfStoreLine(i);
}

TOLines GetMylinesNearestOlinesExceptUseType(const TUserDefPoint& p, int kind)
{
    const int i = NearestMylinesLine(
        p, [&](int, const TLine& l) { return GroupKind(l.LineGroupXh) != kind ? PerpendicularDistance(p, l) : kNone; });
    return ObjectOfStoreLine(i);
}

TOLines GetActivePageNearestOlinesOfUseType(const TUserDefPoint& p, int kind)
{
    TOLinesSet s;
    ExtractOlinesSetByUseTypeFromActivePage(kind, QString(), s);
    TOLines nearest;
    GetNearestOlinesOfPoint(p, s, nearest);
    return nearest;
}

TOLinesSet GetMylinesOlinesSetExceptUseType(int kind)
{
    return GetMylinesOlinesSetWhere([kind](const TLine& first) { return first.LineGroupUseType != kind; });
}

TOLines GetMylinesStraightLinesAtOlinesVertices(const TOLines& o)
{
    TOLines out;
    for (qsizetype i = 1; i < o.size(); ++i) {
        out = ConcatOlines(out, GetMylinesNearestStraightLine(GetLineStartPoint(o[i])));
        if (i == o.size() - 1)
            out = ConcatOlines(out, GetMylinesNearestStraightLine(GetLineEndPoint(o[i])));
    }
    return out;
}

// ---- perpendiculars ---------------------------------------------------------------------------

TLine GetPerpendicularLineToOlines(const TUserDefPoint& p, const TOLines& o)
{
    for (qsizetype i = 1; i < o.size(); ++i) {
        const TLine k = GetPerpendicularLineFromPoint(p, o[i]);
        if (!k.lsDeleted)
            return k;
    }
    TLine none;
    none.lsDeleted = true;
    return none;
}

double GetPerpendicularDistanceToOlines(const TUserDefPoint& p, const TOLines& o)
{
    double best = 1e30;
    for (qsizetype i = 1; i < o.size(); ++i)
        best = std::min(best, PerpendicularDistance(p, o[i]));
    return best;
}

TOLines FindRouteOfDrawnLine(TLine& line, int& mode, TUserDefPoint& point)
{
    TOLinesSet routes;
    ExtractOlinesSetByUseTypeFromActivePage(kRouteCentreLineKind, QString(), routes);
    const TUserDefPoint start = GetLineStartPoint(line), end = GetLineEndPoint(line);
    for (mode = 1; mode <= 2; ++mode)
        for (qsizetype k = 1; k < routes.size(); ++k)
            if (IsPointOnOlines(mode == 1 ? start : end, routes[k])) {
                point = mode == 1 ? start : end;
                return routes[k];
            }
    mode = 0;
    qsizetype best = 0;
    TLine shortest;
    for (qsizetype k = 1; k < routes.size(); ++k) {
        const TLine perpendicular = GetPerpendicularLineToOlines(start, routes[k]);
        if (perpendicular.lsDeleted || GetLineLength(perpendicular) <= 0)
            continue;
        if (best == 0 || GetLineLength(perpendicular) < GetLineLength(shortest)) {
            best = k;
            shortest = perpendicular;
        }
    }
    if (best > 0) {
        line = shortest;
        point = GetLineEndPoint(shortest);
        return routes[best];
    }
    return routes.size() > 2 ? routes[1] : TOLines();
}

TRouteStakeHooks& RouteStakeHooks()
{
    static TRouteStakeHooks hooks;
    return hooks;
}

void GetStakeLineOfRouteAtPoint(const TUserDefPoint& p, const TOLines& route, TLine& result)
{
    TLine none;
    none.lsDeleted = true;
    result = none;
    if (route.size() < 2)
        return;
    const double lich0 = GetLineValue(route[1], QStringLiteral("lich0="));
    const double m0 = GetLineValue(route[1], QStringLiteral("m0="));
    TOLines work = route;
    work.append(route.last());
    const int copy = int(work.size()) - 1;
    // The elements around the first element start nearest to p.
    double best = 1e20;
    QList<int> candidates;
    for (int i = 1; i <= copy; ++i) {
        const double d = GetDistanceOfTwoPoint(p, GetLineStartPoint(work[i]));
        if (d < best && GetLineLength(work[i]) > 0.001) {
            best = d;
            candidates = i == copy ? QList<int>{i} : i > 1 ? QList<int>{i - 1, i} : QList<int>{i};
        }
        if (d > best)
            break;
    }
    bool built = false;
    for (qsizetype c = 0; c < candidates.size(); ++c) {
        const TLine& element = work[candidates[c]];
        const double h = GetLineValue(element, QStringLiteral("HHQX="));
        if (h == 0) {
            TLine k = GetPerpendicularLineFromPoint(p, element);
            SetStakeKeys(k, lich0, m0);
            k.LineGroupUseType = kStakeLineKind;
            k.LineColor = kStakeColor;
            SetLineValue(k, QStringLiteral("isShowStake="), 1);
            result = StakeOrMirror(p, k, MirroredThroughEnd(k));
            built = true;
            if (!k.lsDeleted)
                return;
        } else if (h == 1 && RouteStakeHooks().CreateStakeLineAtPoint) {
            // The stake line through p stands where the element comes nearest
            // to p: that point is found directly instead of trying points
            // along the element.
            const TUserDefPoint q = NearestPointOnLine(p, element);
            TLine stake;
            RouteStakeHooks().CreateStakeLineAtPoint(q, route, GetDistanceOfTwoPoint(p, q), stake);
            if (stake.lsDeleted)
                continue;
            TLine mirror = stake;
            if (RouteStakeHooks().FlipLineToOtherSide)
                RouteStakeHooks().FlipLineToOtherSide(stake, mirror);
            if (IsPointOnLineOrArc(p, stake)) {
                result = stake;
                return;
            }
            if (IsPointOnLineOrArc(p, mirror)) {
                SetLineValue(mirror, QStringLiteral("Left="), 0);
                result = mirror;
                return;
            }
            if (c == 1) {
                SetStakeKeys(stake, lich0, m0);
                SetStakeKeys(mirror, lich0, m0);
                result = StakeOrMirror(p, stake, mirror);
                built = true;
            }
        }
    }
    if (!built)
        result = none;
}

// ---- window selection and screen hit test ---------------------------------------------------------

bool IsMylinesGroupInWindow(int group, const TUserDefPoint& p1, const TUserDefPoint& p2)
{
    const TLines& s = Mylines();
    const int f = GetMylinesGroupFirstIndex(group), l = GetMylinesGroupLastIndex(group);
    if (f < 1 || l < f || p2.X == p1.X)
        return false;
    if (p2.X > p1.X) {
        for (int i = f; i <= l; ++i)
            if (!IsLineInBox(s.Lines[i], p1, p2))
                return false;
        return true;
    }
    for (int i = f; i <= l; ++i)
        if (IsLineInBox(s.Lines[i], p1, p2))
            return true;
    const double y0 = std::min(p1.Y, p2.Y), y1 = std::max(p1.Y, p2.Y);
    const TLine edges[] = {GetLineFromTwoPoint({p2.X, y0}, {p1.X, y0}), GetLineFromTwoPoint({p2.X, y1}, {p1.X, y1}),
                           GetLineFromTwoPoint({p2.X, y0}, {p2.X, y1}), GetLineFromTwoPoint({p1.X, y0}, {p1.X, y1})};
    for (int i = f; i <= l; ++i)
        for (const TLine& e : edges)
            if (GetLinesIntersectionPoints(e, s.Lines[i]).size() > 1)
                return true;
    return false;
}

namespace {
// Groups with a line near the box spanned by p1 and p2, ascending: only they
// can pass the window or crossing test.
QList<int> GroupsNearBox(const TUserDefPoint& p1, const TUserDefPoint& p2)
{
    const TUserDefRect box(std::min(p1.X, p2.X), std::min(p1.Y, p2.Y), std::max(p1.X, p2.X), std::max(p1.Y, p2.Y));
    const TLines& s = Mylines();
    QList<int> groups;
    for (int i : MylinesIndex().LinesNear(GrowBox(box, kOnLineMargin)))
        groups.append(s.Lines[i].LineGroupXh);
    std::sort(groups.begin(), groups.end());
    groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
    return groups;
}
} // namespace

void SelectMylinesGroupsInWindow(const TUserDefPoint& p1, const TUserDefPoint& p2)
{
    TLines& s = Mylines();
    for (int g : GroupsNearBox(p1, p2)) {
        if (!IsMylinesGroupInWindow(g, p1, p2))
            continue;
        for (int i = GetMylinesGroupFirstIndex(g); i >= 1 && i <= GetMylinesGroupLastIndex(g); ++i)
            s.Lines[i].lsSelected = true;
    }
}

TOLines GetMylinesLinesCrossingWindow(const TUserDefPoint& p1, const TUserDefPoint& p2)
{
    TOLines out;
    if (std::fabs(p1.X - p2.X) < 0.001)
        return out;
    const TUserDefPoint a = p1.X > p2.X ? p1 : p2, b = p1.X > p2.X ? p2 : p1;
    const TLines& s = Mylines();
    for (int g : GroupsNearBox(a, b)) {
        if (!IsMylinesGroupInWindow(g, a, b))
            continue;
        for (int i = GetMylinesGroupFirstIndex(g); i >= 1 && i <= GetMylinesGroupLastIndex(g); ++i)
            AppendLineToOlinesKeepZero(out, s.Lines[i]);
    }
    return out;
}

bool IsViewerPointOnSegment(const TUserDefPoint& a, const TUserDefPoint& b, const TUserDefPoint& q, double scale)
{
    if (std::fabs(a.Y - b.Y) < 1e-5)
        return q.X >= std::min(a.X, b.X) && q.X <= std::max(a.X, b.X) && std::fabs(q.Y - a.Y) * scale <= 3;
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double along = (q.X - a.X) * dx + (q.Y - a.Y) * dy;
    if (along < 0 || along > dx * dx + dy * dy)
        return false;
    const double d = std::fabs(dx * (q.Y - a.Y) - dy * (q.X - a.X)) / std::hypot(dx, dy);
    return d * scale <= 4;
}
