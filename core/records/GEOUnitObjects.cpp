// Objects (element 0 a placeholder, lines 1..High) and pages of objects.
#include "GEOUnit.h"

#include "FastGEO.h"
#include "NumberText.h"
#include "PropertyText.h"
#include "TarvolaError.h"

#include <algorithm>
#include <cmath>

namespace {

// A delimited value read as an integer; 0 when missing or not an integer.
int64_t KeyInt(const QString& s, const QString& key)
{
    int64_t v = 0;
    if (!TryStrToInt(GetString(s, key), v))
        return 0;
    return v;
}

// A delimited value read as a float and truncated toward zero; 0 when missing or unreadable.
int64_t KeyTruncated(const QString& s, const QString& key)
{
    const double v = std::trunc(GetDouble(s, key, 0));
    if (!(std::fabs(v) < 9.0e18))
        return 0;
    return int64_t(v);
}

struct WorkingLines
{
    TOLines lines;     // with placeholder; tag1/tag2 node indices, tagD length
    TOLines circles;   // full circles taken out, in order
    TPointsSet points; // one-based nodes
};

// The graph the closed-polygon searches walk: circles taken out, arcs of a
// half turn or more split into quarters, every line tagged with its nodes.
WorkingLines Prepare(const TOLines& o, bool clearSame)
{
    TOLines w = o;
    if (clearSame)
        TOlinesHelper::ClearSameLine(w);
    WorkingLines work;
    TOLines split;
    for (qsizetype k = 1; k < w.size(); ++k) {
        const TLine& line = w[k];
        if (line.GetLineType() == ltCircle) {
            TOlinesHelper::AddLine(work.circles, line);
        } else if (line.GetLineType() == ltArc && FastGEO::GreaterThanOrEqual(TLineHelper::GetArcAngle(line), M_PI)) {
            TOlinesHelper::AddOlines(split, TLineHelper::GetEvenDividedSegmentOlines(line, 4));
        } else {
            TOlinesHelper::AddLine(work.lines, line);
        }
    }
    TOlinesHelper::AddOlines(work.lines, split);
    TOlinesHelper::GetNoSameEndPointsSet(work.lines, work.points);
    for (qsizetype k = 1; k < work.lines.size(); ++k) {
        TLine& line = work.lines[k];
        line.tag1 = TPointsSetHelper::IndexOfPoint(work.points, line.ExtractPoint(0));
        line.tag2 = TPointsSetHelper::IndexOfPoint(work.points, line.ExtractPoint(1));
        line.tagD = TLineHelper::GetLength(line);
    }
    return work;
}

// Walks the predecessor chain from node e back to node d, appending to
// `poly` the working line of every step (reversed when it runs the other
// way). Returns the indices of the lines used.
QList<qsizetype> WalkBack(const WorkingLines& work, const QList<int>& pred, int e, int d, TOLines& poly)
{
    QList<qsizetype> used;
    // A predecessor chain has at most one step per node; the bound only guards against a broken chain.
    for (qsizetype steps = 0; steps < work.points.size(); ++steps) {
        if (e < 0 || e >= pred.size())
            break;
        const int f = pred[e];
        qsizetype found = -1;
        bool reversed = false;
        for (qsizetype k = 1; k < work.lines.size() && found < 0; ++k)
            if (work.lines[k].tag1 == e && work.lines[k].tag2 == f)
                found = k;
        for (qsizetype k = 1; k < work.lines.size() && found < 0; ++k)
            if (work.lines[k].tag1 == f && work.lines[k].tag2 == e) {
                found = k;
                reversed = true;
            }
        if (found >= 0) {
            const TLine& l = work.lines[found];
            TOlinesHelper::AddLine(poly, reversed ? TLineHelper::GetInverseLine(l) : l);
            used.append(found);
        }
        if (f == d)
            break;
        e = f;
    }
    return used;
}

bool Reachable(const QList<int>& pred, int node) { return node >= 0 && node < pred.size() && pred[node] > 0; }

} // namespace

namespace TOlinesHelper {

void AddLine(TOLines& o, const TLine& line)
{
    if (o.isEmpty())
        o.append(TLine());
    o.append(line);
}

void AddOlines(TOLines& o, const TOLines& other)
{
    for (qsizetype k = 1; k < other.size(); ++k)
        AddLine(o, other[k]);
}

void AppendLine(TOLines& o, const TLine& line)
{
    if (FastGEO::LessThanOrEqual(TLineHelper::GetLength(line), 1e-6))
        return;
    AddLine(o, line);
}

TUserDefRect GetLimit(const TOLines& o)
{
    if (o.size() < 2)
        return {};
    TUserDefRect r = TLineHelper::GetLimit(o[1]);
    for (qsizetype k = 2; k < o.size(); ++k)
        r.Union(TLineHelper::GetLimit(o[k]), false);
    return r;
}

TUserDefPoint GetTopLeftPoint(const TOLines& o)
{
    const TUserDefRect r = GetLimit(o);
    return {r.Left, r.Top};
}

TUserDefPoint GetCenterPoint(const TOLines& o) { return GetLimit(o).CenterPoint(); }

TLine GetBottomLine(const TOLines& o, bool leftToRight)
{
    const TLine l = TUserDefRectHelper::GetBottomLine(GetLimit(o));
    return leftToRight ? l : TLineHelper::GetInverseLine(l);
}

TLine GetTopLine(const TOLines& o, bool leftToRight)
{
    const TLine l = TUserDefRectHelper::GetTopLine(GetLimit(o));
    return leftToRight ? l : TLineHelper::GetInverseLine(l);
}

TLine GetMiddleLine(const TOLines& o, bool upward)
{
    const TUserDefRect r = GetLimit(o);
    const TUserDefPoint b = TUserDefRectHelper::GetBottomMiddlePoint(r);
    const TUserDefPoint t = TUserDefRectHelper::GetTopMiddlePoint(r);
    return upward ? TLineHelper::GetLineFromTwoPoint(b, t) : TLineHelper::GetLineFromTwoPoint(t, b);
}

TUserDefPoint GetTopMiddlePoint(const TOLines& o)
{
    const TUserDefRect r = GetLimit(o);
    TLine top = TUserDefRectHelper::GetTopLine(r);
    TLineHelper::Move(top, 0, -1e-8);
    TPointsSet pts = TLineHelper::GetIntersectPointsWithOlines(top, o);
    if (pts.isEmpty())
        return TUserDefRectHelper::GetTopMiddlePoint(r); // nothing crosses just below the top
    TPointsSetHelper::ArrangedPointsSetFromLeftToRight(pts);
    return TUserDefPointHelper::GetMiddlePoint(pts.first(), pts.last());
}

void MoveBy(TOLines& o, double dx, double dy)
{
    for (qsizetype k = 1; k < o.size(); ++k)
        TLineHelper::Move(o[k], dx, dy);
}

void Move(TOLines& o, const TUserDefPoint& p1, const TUserDefPoint& p2)
{
    if (p1 != p2)
        MoveBy(o, p2.X - p1.X, p2.Y - p1.Y);
}

void SetLineColor(TOLines& o, TColor color)
{
    for (qsizetype k = 1; k < o.size(); ++k)
        o[k].LineColor = color;
}

void SetOlinesFunction(TOLines& o, int kind)
{
    for (qsizetype k = 1; k < o.size(); ++k)
        o[k].LineGroupUseType = kind;
}

void SetOlinesFunctionAndColor(TOLines& o, int kind, TColor color)
{
    SetOlinesFunction(o, kind);
    SetLineColor(o, color);
}

void SetOlinesLineStr(TOLines& o, const QString& key, int value)
{
    if (key.isEmpty())
        return;
    for (qsizetype k = 1; k < o.size(); ++k)
        Parse(o[k].lineStr, key, QString::number(value));
}

void GetCenPointByOrg(const TOLines& o, TUserDefPoint& cenPt, TOLines& orgLines)
{
    orgLines.clear();
    if (o.isEmpty())
        return;
    for (qsizetype k = 1; k < o.size(); ++k)
        if (KeyTruncated(o[k].lineStr, QStringLiteral("org=")) == 1)
            AppendLine(orgLines, o[k]);
    if (orgLines.isEmpty()) {
        orgLines = o;
        return;
    }
    const QString& props = o.size() > 1 ? o[1].lineStr : QString();
    cenPt = GetTopLeftPoint(orgLines) + TUserDefPoint{GetDouble(props, QStringLiteral("cenPtX="), 0),
                                                      GetDouble(props, QStringLiteral("cenPtY="), 0)};
}

TOLines ExtractOlinesByLineString(const TOLines& o, const QString& key, int value)
{
    TOLines out;
    for (qsizetype k = 1; k < o.size(); ++k)
        if (KeyInt(o[k].lineStr, key) == value)
            AppendLine(out, o[k]);
    return out;
}

void ClearOlinesByLineString(TOLines& o, const QString& key, int value)
{
    TOLines kept;
    for (qsizetype k = 1; k < o.size(); ++k)
        if (KeyInt(o[k].lineStr, key) != value)
            AppendLine(kept, o[k]);
    o = kept;
}

TOLinesSet ExtractOlinesSetByLineString(const TOLines& o, const QString& key, int start, int end)
{
    if (end == 0)
        end = int(High(o));
    // Group g (1-based) holds the lines of value start + g - 1, in line order;
    // a line out of order lands in its own group instead of ending the scan,
    // and a value outside start..end belongs to no group.
    QList<TOLines> groups;
    for (qsizetype k = 1; k < o.size(); ++k) {
        const int64_t v = KeyTruncated(o[k].lineStr, key);
        if (v < start || v > end)
            continue;
        const qsizetype g = qsizetype(v - start);
        if (groups.size() <= g)
            groups.resize(g + 1);
        AddLine(groups[g], o[k]);
    }
    TOLinesSet out;
    for (const TOLines& g : groups)
        TOlinesSetHelper::AppendOlines(out, g);
    return out;
}

void ClearSameLine(TOLines& o)
{
    QList<bool> marked(o.size(), false);
    for (qsizetype j = 1; j < o.size(); ++j) {
        if (marked[j])
            continue;
        for (qsizetype k = j + 1; k < o.size(); ++k)
            if (!marked[k] && TLineHelper::IsGeometricSameWithOtherLine(o[j], o[k]))
                marked[k] = true;
    }
    TOLines kept;
    for (qsizetype j = 1; j < o.size(); ++j)
        if (!marked[j])
            AddLine(kept, o[j]);
    o = kept;
}

void GetNoSameEndPointsSet(const TOLines& o, TPointsSet& points)
{
    if (o.size() < 2)
        return;
    points.clear();
    for (qsizetype k = 1; k < o.size(); ++k) {
        TPointsSetHelper::AppendNoSame(points, o[k].ExtractPoint(0), false);
        TPointsSetHelper::AppendNoSame(points, o[k].ExtractPoint(1), false);
    }
}

TPointsSet GetEndPointsSet(const TOLines& o)
{
    TPointsSet out;
    for (qsizetype k = 1; k < o.size(); ++k) {
        out.append(o[k].ExtractPoint(0));
        out.append(o[k].ExtractPoint(1));
    }
    return out;
}

TPointsSet GetClosedPolyIOlinesEndPointSet(const TOLines& o, bool zeroBased)
{
    TPointsSet out;
    for (qsizetype k = 1; k < o.size(); ++k)
        TPointsSetHelper::Append(out, o[k].ExtractPoint(0), zeroBased);
    return out;
}

TOLines GetClosedPolyOlines(const TOLines& o, const TLine& baseLine, bool clearSame)
{
    const WorkingLines work = Prepare(o, clearSame);
    qsizetype base = -1;
    for (qsizetype k = 1; k < work.lines.size(); ++k)
        if (TLineHelper::IsGeometricSameWithOtherLine(work.lines[k], baseLine))
            base = k;
    if (base < 0)
        throw TarvolaError(QStringLiteral("GetClosedPolyOlines:未找到基准线BaseLine"));
    int d = work.lines[base].tag1;
    int c = work.lines[base].tag2;
    // The polygon starts with BaseLine as given: when the matching line runs
    // the other way, the walk must close at BaseLine's start, not its end.
    if (work.lines[base].ExtractPoint(0) != baseLine.ExtractPoint(0))
        std::swap(d, c);
    QList<int> pred(work.points.size(), -1);
    FindShortPath(d, int(base), work.points, pred, work.lines);
    TOLines poly;
    if (!Reachable(pred, c))
        return poly;
    AppendLine(poly, baseLine);
    WalkBack(work, pred, c, d, poly);
    return poly;
}

TOLinesSet GetClosedPolyOlinesSet(const TOLines& o, bool reverse, bool clearSame)
{
    const WorkingLines work = Prepare(o, clearSame);
    TOLinesSet out;
    for (qsizetype k = 1; k < work.circles.size(); ++k)
        TOlinesSetHelper::AppendLine(out, work.circles[k]);
    QList<bool> used(work.lines.size(), false);
    for (qsizetype k = 1; k < work.lines.size(); ++k) {
        if (used[k])
            continue;
        const TLine& line = work.lines[k];
        const int e = reverse ? line.tag1 : line.tag2;
        const int d = reverse ? line.tag2 : line.tag1;
        QList<int> pred(work.points.size(), -1);
        FindShortPath(d, int(k), work.points, pred, work.lines);
        if (!Reachable(pred, e))
            continue;
        TOLines poly;
        AddLine(poly, reverse ? TLineHelper::GetInverseLine(line) : line);
        used[k] = true;
        for (qsizetype u : WalkBack(work, pred, e, d, poly))
            used[u] = true;
        if (High(poly) >= 3)
            TOlinesSetHelper::AppendOlines(out, poly);
    }
    return out;
}

double GetClosedPolyOlinesArea(const TOLines& o)
{
    TPointsSet v;
    for (qsizetype k = 1; k < o.size(); ++k) {
        const TLine& line = o[k];
        if (line.GetLineType() == ltStraight) {
            v.append(line.ExtractPoint(0));
            continue;
        }
        // The start points of the arc divided into pieces of about 0.01, at most 200.
        const double len = TLineHelper::GetLength(line);
        const double pieces = std::trunc(len / 0.01);
        const int n = pieces >= 200 ? 200 : std::max(1, int(pieces));
        for (int i = 0; i < n; ++i)
            v.append(TLineHelper::GetPointOnLine(line, i * (len / n)));
    }
    double sum = 0;
    for (qsizetype i = 0; i < v.size(); ++i) {
        const TUserDefPoint& prev = v[i == 0 ? v.size() - 1 : i - 1];
        sum += prev.X * v[i].Y - prev.Y * v[i].X;
    }
    return std::fabs(sum) / 2;
}

} // namespace TOlinesHelper

void FindShortPath(int start, int excludedEdge, const TPointsSet& points, QList<int>& pred, const TOLines& edges)
{
    const qsizetype n = points.size();
    if (pred.size() < n)
        pred.resize(n, -1);
    QList<double> dist(n, 1e30);
    for (qsizetype i = 1; i < n; ++i)
        pred[i] = -1;
    if (start < 1 || start >= n)
        return;
    pred[start] = start;
    dist[start] = 0;
    const auto valid = [n](int node) { return node >= 1 && node < n; };
    // Sweeps settle within one per node; more only happen with negative weights.
    for (qsizetype sweep = 0; sweep <= n; ++sweep) {
        bool changed = false;
        for (qsizetype k = 1; k < edges.size(); ++k) {
            if (k == excludedEdge)
                continue;
            const int u = edges[k].tag1, v = edges[k].tag2;
            if (!valid(u) || !valid(v) || (pred[u] < 0 && pred[v] < 0))
                continue;
            const double w = edges[k].tagD;
            if (dist[v] - (w + dist[u]) > 1e-5) {
                pred[v] = u;
                dist[v] = dist[u] + w;
                changed = true;
            } else if (dist[u] - (dist[v] + w) > 1e-5) {
                pred[u] = v;
                dist[u] = dist[v] + w;
                changed = true;
            }
        }
        if (!changed)
            break;
    }
}

namespace TOlinesSetHelper {

void AppendOlines(TOLinesSet& s, const TOLines& o)
{
    if (s.isEmpty())
        s.append(TOLines());
    s.append(o);
}

void AppendLine(TOLinesSet& s, const TLine& line)
{
    TOLines o;
    TOlinesHelper::AddLine(o, line);
    AppendOlines(s, o);
}

namespace {

template <typename Pred>
TOLinesSet ExtractWhere(const TOLinesSet& s, int kind, Pred pred)
{
    TOLinesSet out;
    for (qsizetype k = 1; k < s.size(); ++k) {
        const TOLines& o = s[k];
        if (o.size() > 1 && o[1].LineGroupUseType == kind && pred(o[1].lineStr))
            AppendOlines(out, o);
    }
    return out;
}

} // namespace

TOLinesSet ExtractOlinesSetByFunctionType(const TOLinesSet& s, int kind)
{
    return ExtractWhere(s, kind, [](const QString&) { return true; });
}

TOLinesSet ExtractOlinesSetByFunctionType(const TOLinesSet& s, int kind, const QString& key, int value)
{
    return ExtractWhere(s, kind, [&](const QString& p) { return key.isEmpty() || KeyInt(p, key) == value; });
}

TOLinesSet ExtractOlinesSetByFunctionType(const TOLinesSet& s, int kind, const QString& key, bool value)
{
    return ExtractWhere(s, kind, [&](const QString& p) { return key.isEmpty() || GetBoolean(p, key, true) == value; });
}

TOLinesSet ExtractOlinesSetByFunctionType(const TOLinesSet& s, int kind, const QString& key, const QString& value)
{
    return ExtractWhere(s, kind, [&](const QString& p) { return key.isEmpty() || GetString(p, key) == value; });
}

TOLinesSet ExtractOlinesSetByFunctionType(const TOLinesSet& s, int kind, const QString& key, const char* value)
{
    return ExtractOlinesSetByFunctionType(s, kind, key, QString::fromUtf8(value));
}

void SortByArea(TOLinesSet& s, bool isSmallToBig)
{
    for (qsizetype k = 1; k < s.size(); ++k)
        if (!s[k].isEmpty())
            s[k][0].tagD = TOlinesHelper::GetClosedPolyOlinesArea(s[k]);
    const auto area = [](const TOLines& o) { return o.isEmpty() ? 0.0 : o[0].tagD; };
    SortRange(s, 1, High(s), [&](const TOLines& a, const TOLines& b) {
        const double x = area(a), y = area(b);
        if (FastGEO::IsEqual(x, y))
            return 0;
        return (x < y) == isSmallToBig ? -1 : 1;
    });
}

} // namespace TOlinesSetHelper
