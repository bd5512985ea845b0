#include "SmallGeometry.h"

#include "kernel/ArcShapes.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "records/FastGEO.h"
#include "records/GEOUnit.h"
#include "records/PropertyText.h"
#include "records/SpatialGrid.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <functional>
#include <utility>
#include <vector>

namespace {

// The indices from..to-1, for a range-for.
struct IndexSpan
{
    qsizetype from, to;
    struct Iterator
    {
        qsizetype i;
        qsizetype operator*() const { return i; }
        Iterator& operator++()
        {
            ++i;
            return *this;
        }
        bool operator!=(const Iterator& o) const { return i != o.i; }
    };
    Iterator begin() const { return {from}; }
    Iterator end() const { return {to}; }
};

// The line among the candidate indices joining nodes c and d, walked from c
// to d; false when none.
template <typename Candidates>
bool LineBetweenAmong(const TOLines& w, const Candidates& candidates, qsizetype skip, int c, int d, TLine& line,
                      qsizetype& index)
{
    for (qsizetype j : candidates) {
        if (j == skip)
            continue;
        if (w[j].tag1 == c && w[j].tag2 == d) {
            line = w[j];
            index = j;
            return true;
        }
        if (w[j].tag1 == d && w[j].tag2 == c) {
            line = BuildReverseLine(w[j]);
            index = j;
            return true;
        }
    }
    return false;
}

// The line of the object joining nodes c and d, walked from c to d; false when none.
bool LineBetween(const TOLines& w, qsizetype skip, int c, int d, TLine& line, qsizetype& index)
{
    return LineBetweenAmong(w, IndexSpan{1, w.size()}, skip, c, d, line, index);
}

// Two lines joining the same two points enclose a region unless they are one
// line walked there and back: an arc and its chord do, or two different arcs;
// two straight lines never do.
bool TwoLinesEncloseRegion(const TLine& a, const TLine& b)
{
    return (a.IsArc() || b.IsArc()) && !GetLineMiddlePoint(a).EqualsTo(GetLineMiddlePoint(b), 1e-4);
}

// Grid cells are much wider than the tolerances of point equality (1e-4 and
// less), so a query of the cells around a point finds every equal point.
constexpr double kGridCell = 4e-3;
constexpr double kGridPad = 2e-4;

// The grid of an object's line ends for the two searches below: id 3k the
// start of line k, 3k + 1 its end, 3k + 2 the centre of an arc or circle.
void AddLineEnds(const TOLines& o, TSpatialGrid& grid)
{
    grid.Reserve(2 * o.size());
    for (qsizetype k = 1; k < o.size(); ++k) {
        grid.AddPoint(o[k].ExtractPoint(0), 3 * k);
        grid.AddPoint(o[k].ExtractPoint(1), 3 * k + 1);
        if (o[k].GetLineType() != ltStraight)
            grid.AddPoint(o[k].po, 3 * k + 2);
    }
}

// As TOlinesHelper::ClearSameLine: a line goes when an earlier kept line is
// the same; the candidates are the lines with a start, end or centre near
// the line's start (straight lines) or centre (arcs and circles), by the grid
// of its ends. Whether any line went.
bool ClearSameLineIndexed(TOLines& o, const TSpatialGrid& ends)
{
    const auto key = [](const TLine& l) { return l.GetLineType() == ltStraight ? l.ExtractPoint(0) : l.po; };
    // A line goes when any earlier kept line near it is the same: the order in
    // which the candidates are tried does not change the answer.
    const TOLines& lines = o;
    std::vector<char> marked(std::size_t(o.size()), 0);
    bool any = false;
    for (qsizetype k = 1; k < lines.size(); ++k) {
        const TLine& l = lines[k];
        marked[std::size_t(k)] = ends.AnyNearPoint(key(l), kGridPad, [&](qsizetype id) {
            const qsizetype j = id / 3;
            return j < k && !marked[std::size_t(j)] && TLineHelper::IsGeometricSameWithOtherLine(lines[j], l);
        });
        any = any || marked[std::size_t(k)];
    }
    // Nothing to take away: the lines stay as they are (the placeholder in
    // front is not read by the callers).
    if (!any)
        return false;
    TOLines kept;
    kept.reserve(o.size());
    for (qsizetype j = 1; j < lines.size(); ++j)
        if (!marked[std::size_t(j)])
            TOlinesHelper::AddLine(kept, lines[j]);
    o = std::move(kept);
    return true;
}

// The distinct end points as TOlinesHelper::GetNoSameEndPointsSet gives
// them, and for each line k the node of its start (2k) and end (2k + 1):
// the first point equal to it, as TPointsSetHelper::IndexOfPoint finds it.
// ends: the grid of w's line ends (AddLineEnds), or none to make one of the
// points as they are added.
QList<qsizetype> NoSameEndPoints(const TOLines& w, TPointsSet& points, const TSpatialGrid* ends)
{
    QList<qsizetype> nodes(2 * w.size(), -1);
    if (w.size() < 2)
        return nodes;
    points.clear();
    TSpatialGrid grid(kGridCell);
    // With the grid of the ends: the point added for each end (2k + t), -1
    // for an end that took an earlier point. The ends near a point that were
    // added are the points the grid of added points would offer.
    std::vector<qsizetype> added;
    if (ends)
        added.assign(std::size_t(2 * w.size()), -1);
    else
        grid.Reserve(2 * w.size());
    // The first equal point: the least index among the near ones that are.
    const auto find = [&](const TUserDefPoint& p) -> qsizetype {
        qsizetype first = -1;
        const auto consider = [&](qsizetype i) {
            if (i >= 1 && (first < 0 || i < first) && points[i].EqualsTo(p, 1e-4))
                first = i;
            return false;
        };
        if (ends)
            ends->AnyNearPoint(p, kGridPad, [&](qsizetype id) {
                return id % 3 != 2 && consider(added[std::size_t(2 * (id / 3) + id % 3)]);
            });
        else
            grid.AnyNearPoint(p, kGridPad, consider);
        return first;
    };
    // The node of a point is the first equal one when it is added: points
    // added later come after it. A point not equal to itself (NaN, infinite)
    // is added but is no line's node.
    const auto add = [&](const TUserDefPoint& p, qsizetype end) -> qsizetype {
        if (const qsizetype i = find(p); i >= 0)
            return i;
        TPointsSetHelper::Append(points, p, false);
        if (ends)
            added[std::size_t(end)] = points.size() - 1;
        else
            grid.AddPoint(p, points.size() - 1);
        return p.EqualsTo(p, 1e-4) ? points.size() - 1 : -1;
    };
    // A line that starts where the one before ends (a chain) takes that
    // node: the same point finds the same first equal point, and a node was
    // found or added for it, so nothing is added.
    TUserDefPoint lastEnd;
    qsizetype lastNode = -1;
    for (qsizetype k = 1; k < w.size(); ++k) {
        const TUserDefPoint start = w[k].ExtractPoint(0);
        nodes[2 * k] = lastNode >= 0 && start.X == lastEnd.X && start.Y == lastEnd.Y ? lastNode : add(start, 2 * k);
        lastEnd = w[k].ExtractPoint(1);
        lastNode = nodes[2 * k + 1] = add(lastEnd, 2 * k + 1);
    }
    return nodes;
}

int OtherEnd(const TLine& l, int node) { return l.tag1 == node ? l.tag2 : l.tag1; }

// The lines at each node, ascending, in one flat array (a loop at one node is
// listed once): no list per node.
class TNodeLines
{
public:
    struct Span
    {
        const qsizetype* from;
        const qsizetype* to;
        const qsizetype* begin() const { return from; }
        const qsizetype* end() const { return to; }
    };

    TNodeLines(const TOLines& w, qsizetype nodes) : first_(std::size_t(std::max<qsizetype>(nodes, 0)) + 1, 0)
    {
        const auto valid = [nodes](int node) { return node >= 1 && node < nodes; };
        for (qsizetype k = 1; k < w.size(); ++k) {
            if (valid(w[k].tag1))
                ++first_[std::size_t(w[k].tag1) + 1];
            if (valid(w[k].tag2) && w[k].tag2 != w[k].tag1)
                ++first_[std::size_t(w[k].tag2) + 1];
        }
        for (std::size_t v = 1; v < first_.size(); ++v)
            first_[v] += first_[v - 1];
        lines_.resize(std::size_t(first_.back()));
        std::vector<qsizetype> fill(first_.begin(), first_.end() - 1);
        for (qsizetype k = 1; k < w.size(); ++k) {
            if (valid(w[k].tag1))
                lines_[std::size_t(fill[std::size_t(w[k].tag1)]++)] = k;
            if (valid(w[k].tag2) && w[k].tag2 != w[k].tag1)
                lines_[std::size_t(fill[std::size_t(w[k].tag2)]++)] = k;
        }
    }

    qsizetype size() const { return qsizetype(first_.size()) - 1; }
    Span operator[](qsizetype v) const
    {
        return {lines_.data() + first_[std::size_t(v)], lines_.data() + first_[std::size_t(v) + 1]};
    }

private:
    std::vector<qsizetype> first_, lines_;
};

// The lines that lie on some closed loop: lines with a free end are taken
// away until none is left (a loop at one node counts twice at it). A line
// taken away is a bridge: no way leads back from its end to its start
// without it, and no shortest way between two other nodes runs over it.
std::vector<char> LinesOnLoops(const TOLines& w, const TNodeLines& at)
{
    const qsizetype nodes = at.size();
    const auto valid = [nodes](int node) { return node >= 1 && node < nodes; };
    std::vector<char> alive(std::size_t(w.size()), 0);
    std::vector<int> degree(std::size_t(std::max<qsizetype>(nodes, 0)), 0);
    for (qsizetype k = 1; k < w.size(); ++k)
        if (valid(w[k].tag1) && valid(w[k].tag2)) {
            alive[k] = true;
            ++degree[w[k].tag1];
            ++degree[w[k].tag2];
        }
    std::vector<int> free;
    for (int v = 1; v < nodes; ++v)
        if (degree[v] == 1)
            free.push_back(v);
    while (!free.empty()) {
        const int v = free.back();
        free.pop_back();
        if (degree[v] != 1)
            continue;
        for (qsizetype k : at[v]) {
            if (!alive[k])
                continue;
            alive[k] = false;
            const int u = OtherEnd(w[k], v);
            --degree[v];
            if (--degree[u] == 1)
                free.push_back(u);
            break;
        }
    }
    return alive;
}

// The line of the object joining nodes c and d, walked from c to d: the
// first in order other than skip, as a scan over all lines finds it.
bool LineBetweenAt(const TOLines& w, const TNodeLines& at, qsizetype skip, int c, int d, TLine& line, qsizetype& index)
{
    return LineBetweenAmong(w, at[c], skip, c, d, line, index);
}

// Shortest ways by a heap (Dijkstra) over the lines on loops. FindShortPath
// relaxes only by more than 1e-5, so its distances may stay up to that much
// per step above the shortest; where another neighbour comes that close on
// the way walked back, its choice could differ, and Run declines so the
// caller asks FindShortPath itself.
class TPathSearch
{
public:
    TPathSearch(const TOLines& w, const TNodeLines& at, const std::vector<char>& alive)
        : w_(w), at_(at), alive_(alive), pred_(at.size(), -1),
          dist_(std::size_t(at.size()), std::numeric_limits<double>::infinity()), hops_(std::size_t(at.size()))
    {}

    // The predecessors of the last Run: -1 for nodes not reached, the start
    // its own.
    const QList<int>& Pred() const { return pred_; }

    bool Run(int start, qsizetype excluded, int target)
    {
        const qsizetype n = at_.size();
        // Only the nodes the last run reached are reset.
        for (int v : touched_) {
            pred_[v] = -1;
            dist_[std::size_t(v)] = std::numeric_limits<double>::infinity();
        }
        touched_.clear();
        if (start < 1 || start >= n)
            return true;
        const bool findable = target >= 1 && target < n;
        heap_.clear();
        const auto reach = [&](int u, int from, double d, qsizetype hops) {
            if (pred_[u] < 0)
                touched_.push_back(u);
            dist_[std::size_t(u)] = d;
            pred_[u] = from;
            hops_[std::size_t(u)] = hops;
            heap_.push_back({d, u});
            std::push_heap(heap_.begin(), heap_.end(), std::greater<TItem>());
        };
        reach(start, start, 0, 0);
        double stop = std::numeric_limits<double>::infinity();
        while (!heap_.empty()) {
            std::pop_heap(heap_.begin(), heap_.end(), std::greater<TItem>());
            const auto [d, v] = heap_.back();
            heap_.pop_back();
            if (d > dist_[std::size_t(v)])
                continue;
            // Past the target's distance and the largest slack of the check
            // below, twice over, the search stops: every node not taken off the
            // heap yet (its distance final or not) is at least that far, so it
            // passes the check as it would with its final distance.
            if (d > stop)
                break;
            if (findable && v == target)
                stop = d + 2 * Slack(hops_[std::size_t(v)], d);
            for (qsizetype k : at_[v]) {
                if (k == excluded || !alive_[k])
                    continue;
                const int u = OtherEnd(w_[k], v);
                const double du = d + w_[k].tagD;
                if (du < dist_[std::size_t(u)])
                    reach(u, v, du, hops_[std::size_t(v)] + 1);
            }
        }
        if (!findable || pred_[target] < 0)
            return true;
        // Every node on the way back must have its predecessor clear of the
        // other neighbours by more than the search's slack. The node the walk
        // came from is no candidate: the sweeping search never leaves two
        // nodes each other's predecessor (the later of the two relaxations
        // would need the earlier node's distance to have grown), so where its
        // walk arrives from that node, it goes on to another.
        int v = target, from = -1;
        for (qsizetype steps = 0; v != start && steps < n; ++steps) {
            const double slack = Slack(hops_[std::size_t(v)], dist_[std::size_t(v)]);
            for (qsizetype k : at_[v]) {
                if (k == excluded || !alive_[k])
                    continue;
                const int u = OtherEnd(w_[k], v);
                if (u == v || u == pred_[v] || u == from)
                    continue;
                if (!(dist_[std::size_t(u)] + w_[k].tagD > dist_[std::size_t(v)] + slack))
                    return false;
            }
            from = v;
            v = pred_[v];
        }
        return v == start;
    }

private:
    using TItem = std::pair<double, int>;

    // The slack allowed at a node hops steps and dist away from the start;
    // it grows with both, so the target's bounds that of every node on its way.
    static double Slack(qsizetype hops, double dist) { return (hops + 1) * 1e-5 + 1e-9 * (1 + dist); }

    const TOLines& w_;
    const TNodeLines& at_;
    const std::vector<char>& alive_;
    QList<int> pred_;
    std::vector<double> dist_;
    std::vector<qsizetype> hops_;
    std::vector<int> touched_;
    std::vector<TItem> heap_;
};

// The loop closed by line k of w: the line reversed, then the predecessor
// chain from its start back to its end, each step's line found by `between`;
// appended to out when it encloses a region. The lines walked are marked used.
template <typename Between>
void AppendPolygonOfPath(const TOLines& w, qsizetype k, const QList<int>& pred, qsizetype nodes, QList<bool>& used,
                         TOLinesSet& out, Between between)
{
    const int t = w[k].tag2;
    TOLines poly;
    AppendLineToOlinesKeepZero(poly, BuildReverseLine(w[k]));
    used[k] = true;
    int c = w[k].tag1;
    // A predecessor chain has at most one step per node.
    for (qsizetype steps = 0; steps < nodes; ++steps) {
        const int d = pred[c];
        TLine line;
        qsizetype j = 0;
        if (d < 1 || !between(c, d, line, j))
            break;
        AppendLineToOlinesKeepZero(poly, line);
        used[j] = true;
        if (d == t)
            break;
        c = d;
    }
    if (High(poly) > 2 || (High(poly) == 2 && TwoLinesEncloseRegion(poly[1], poly[2])))
        TOlinesSetHelper::AppendOlines(out, poly);
}

} // namespace

TOLinesSet GetClosedPolygonsOfOlines(const TOLines& o)
{
    TOLines w = o;
    TSpatialGrid ends(kGridCell);
    AddLineEnds(w, ends);
    // The grid of the ends serves the end points too while no line went.
    const bool cleared = ClearSameLineIndexed(w, ends);
    TPointsSet points;
    const QList<qsizetype> first = NoSameEndPoints(w, points, cleared ? nullptr : &ends);
    for (qsizetype k = 1; k < w.size(); ++k) {
        w[k].tag1 = first[2 * k];
        w[k].tag2 = first[2 * k + 1];
        w[k].tagD = GetLineLength(w[k]);
    }
    const qsizetype nodes = points.size();
    const TNodeLines at(w, nodes);
    const std::vector<char> alive = LinesOnLoops(w, at);
    // The lines on loops in their order, for the exact search; made when it
    // is first needed.
    TOLines core;
    QList<qsizetype> coreIndex;
    const auto makeCore = [&] {
        coreIndex.fill(-1, w.size());
        for (qsizetype k = 1; k < w.size(); ++k)
            if (alive[k]) {
                coreIndex[k] = core.isEmpty() ? 1 : core.size();
                AppendLineToOlinesKeepZero(core, w[k]);
            }
    };

    TOLinesSet out;
    QList<bool> used(w.size(), false);
    TPathSearch search(w, at, alive);
    QList<int> exact;
    for (qsizetype k = 1; k < w.size(); ++k) {
        // A line on no loop has no way back from its end to its start.
        if (used[k] || !alive[k])
            continue;
        const int s = w[k].tag1, t = w[k].tag2;
        const QList<int>* pred = &search.Pred();
        if (!search.Run(t, k, s)) {
            if (coreIndex.isEmpty())
                makeCore();
            exact.clear();
            FindShortPath(t, int(coreIndex[k]), points, exact, core);
            pred = &exact;
        }
        if (s < 1 || s >= pred->size() || (*pred)[s] <= 0)
            continue;
        AppendPolygonOfPath(w, k, *pred, points.size(), used, out, [&](int c, int d, TLine& line, qsizetype& j) {
            return LineBetweenAt(w, at, k, c, d, line, j);
        });
    }
    return out;
}

TOLinesSet GetClosedPolygonsOfOlinesAllPairs(const TOLines& o)
{
    TOLines w = o;
    TOlinesHelper::ClearSameLine(w);
    TPointsSet points;
    TOlinesHelper::GetNoSameEndPointsSet(w, points);
    for (qsizetype k = 1; k < w.size(); ++k) {
        w[k].tag1 = TPointsSetHelper::IndexOfPoint(points, GetLineStartPoint(w[k]));
        w[k].tag2 = TPointsSetHelper::IndexOfPoint(points, GetLineEndPoint(w[k]));
        w[k].tagD = GetLineLength(w[k]);
    }
    TOLinesSet out;
    QList<bool> used(w.size(), false);
    for (qsizetype k = 1; k < w.size(); ++k) {
        if (used[k])
            continue;
        const int s = w[k].tag1, t = w[k].tag2;
        QList<int> pred;
        FindShortPath(t, int(k), points, pred, w);
        if (s < 1 || s >= pred.size() || pred[s] <= 0)
            continue;
        AppendPolygonOfPath(w, k, pred, points.size(), used, out,
                            [&](int c, int d, TLine& line, qsizetype& j) { return LineBetween(w, k, c, d, line, j); });
    }
    return out;
}

TOLines GetBreakLineOlines(const TLine& line, double dx, double dy)
{
    const TUserDefPoint m = GetLineMiddlePoint(line);
    const TUserDefPoint corners[] = {GetLineStartPoint(line),  m - TUserDefPoint{dx, 0}, m + TUserDefPoint{0, dy},
                                     m - TUserDefPoint{0, dy}, m + TUserDefPoint{dx, 0}, GetLineEndPoint(line)};
    TOLines o;
    for (int i = 0; i < 5; ++i)
        AppendLineToOlinesKeepZero(o, GetLineFromTwoPoint(corners[i], corners[i + 1]));
    return o;
}

double GetArcBulge(const TLine& line)
{
    if (std::fabs(line.r) < 1e-7)
        return 0;
    return std::tan(GetLineArcAngle(line) / 4) - 1e-6;
}

TLine GetLine3DFromTwoPoint(const TUserDefPoint3D& p1, const TUserDefPoint3D& p2)
{
    TLine line = GetLineFromTwoPoint(p1.GetPoint2D(), p2.GetPoint2D());
    SetLineValue(line, QStringLiteral("Z1="), p1.Z);
    SetLineValue(line, QStringLiteral("Z2="), p2.Z);
    return line;
}

double GetArcDepthAtX(double depth, double span, double x, double radius)
{
    const TLine arc = CreateArcByChordAndRadius({0, 0}, {span, -depth}, radius);
    TPointsSet crossings = TLineHelper::GetIntersectPoints(arc, GetLineFromTwoPoint({x, -10000}, {x, 0}));
    TPointsSet distinct;
    for (const TUserDefPoint& p : crossings)
        TPointsSetHelper::AppendNoSame(distinct, p, true);
    if (distinct.isEmpty())
        return 0;
    TPointsSetHelper::ArrangedPointsSetFromLeftToRight(distinct);
    return std::fabs(distinct.last().Y);
}

TLine GetLineFromPointByPolar(const TUserDefPoint& p, double length, double angle)
{
    return GetLineFromTwoPoint(p, p + TUserDefPoint{length * std::cos(angle), length * std::sin(angle)});
}

TLine GetInscribedCircleOfTriangle(const TUserDefPoint& p1, const TUserDefPoint& p2, const TUserDefPoint& p3)
{
    const double a = GetDistanceOfTwoPoint(p1, p2);
    const double b = GetDistanceOfTwoPoint(p2, p3);
    const double c = GetDistanceOfTwoPoint(p3, p1);
    const double product = (c + b - a) * (c + a - b) * (b + a - c);
    if (!(a + b + c > 0) || !(product > 0))
        throw TarvolaError(QStringLiteral("三点共线，无法求三角形的内切圆！"));
    const double d = 1 / (a + b + c);
    const TUserDefPoint centre = (b * p1 + c * p2 + a * p3) * d;
    const double radius = 0.5 * std::sqrt(d * product);
    TLine circle = GetLineFromTwoPoint(centre + TUserDefPoint{radius, 0}, centre + TUserDefPoint{radius, 0});
    circle.po = centre;
    circle.r = radius;
    return circle;
}

double GetPointDistanceToSegmentOfPoints(const TUserDefPoint& p, const TUserDefPoint& a, const TUserDefPoint& b)
{
    return FastGEO::DistanceFromPointToSegment(p.X, p.Y, a.X, a.Y, b.X, b.Y);
}

double GetPointDistanceToSegment(const TUserDefPoint& p, const TLine& line)
{
    return GetPointDistanceToSegmentOfPoints(p, GetLineStartPoint(line), GetLineEndPoint(line));
}

void GetAppVersionNumbers(int& major, int& minor, int& release, int& build)
{
    major = TARVOLA_VERSION_MAJOR;
    minor = TARVOLA_VERSION_MINOR;
    release = TARVOLA_VERSION_PATCH;
    build = TARVOLA_VERSION_TWEAK;
}

QString GetAppVersionStr()
{
    int major = 0, minor = 0, release = 0, build = 0;
    GetAppVersionNumbers(major, minor, release, build);
    return QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(release).arg(build);
}
