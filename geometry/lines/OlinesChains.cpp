#include "lines/OlinesChains.h"

#include "kernel/CornerConstruct.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTests.h"
#include "lines/OlinesIntersections.h"
#include "lines/OlinesOrdering.h"
#include "lines/PolylineEdit.h"
#include "objects/GeoEquality.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPoints.h"
#include "objects/GeoPrimitives.h"
#include "objects/NearPointIds.h"
#include "objects/SamePointTests.h"
#include "records/MessageBox.h"
#include "session/Session.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

void SetChainKind(TOLines& o, int kind) { SetOlinesUseTypeExceptTextAndArrow(kind, o); }

// The lines of an object by their ends, to find the lines meeting a point
// as GetOlinesLinesFromLineEnd and GetOlinesLinesFromLineStart do, in the
// object's order, without a scan over all lines.
class TLineEnds
{
public:
    explicit TLineEnds(const TOLines& o) : o_(o)
    {
        ends_.Reserve(2 * std::size_t(o.size()));
        for (qsizetype i = 1; i < o.size(); ++i) {
            ends_.Add(GetLineStartPoint(o[i]), i);
            ends_.Add(GetLineEndPoint(o[i]), i);
        }
        ends_.Build();
    }

    // How many lines other than line meet its end (a line meeting it with
    // both ends counts twice; counting stops at two), and the first of them
    // turned to start there.
    int FromEnd(const TLine& line, TLine& first) { return Touching(GetLineEndPoint(line), line, first); }
    int FromStart(const TLine& line, TLine& first) { return Touching(GetLineStartPoint(line), line, first); }

private:
    int Touching(const TUserDefPoint& p, const TLine& line, TLine& first)
    {
        ids_.clear();
        ends_.Query(p, 2e-4, ids_);
        std::sort(ids_.begin(), ids_.end());
        ids_.erase(std::unique(ids_.begin(), ids_.end()), ids_.end());
        int n = 0;
        for (qsizetype i : ids_) {
            const bool atStart = IsSamePointQuick(GetLineStartPoint(o_[i]), p);
            const bool atEnd = IsSamePointQuick(GetLineEndPoint(o_[i]), p);
            if ((!atStart && !atEnd) || IsGeometricSameLineQuick(o_[i], line))
                continue;
            if (atStart && n++ == 0)
                first = o_[i];
            if (atEnd && n++ == 0)
                first = BuildReverseLine(o_[i]);
            if (n > 1)
                break;
        }
        return n;
    }

    const TOLines& o_;
    TNearPointIds ends_;
    std::vector<qsizetype> ids_;
};

} // namespace

TOLines RemoveOlinesDanglingLines(const TOLines& o)
{
    TOLines split;
    SplitOlinesAtIntersections(o, split);
    // A route centre line is not split: its lines are taken as they are.
    TOLines cur = RemoveRepeatedLinesOfOlines(split.size() > 1 ? split : o);
    for (;;) {
        TOLines kept;
        for (int i = 1; i < cur.size(); ++i) {
            const TLine& l = cur[i];
            if (GetOlinesLinesAtPoint(GetLineStartPoint(l), cur).size() - 1 > 1 &&
                GetOlinesLinesAtPoint(GetLineEndPoint(l), cur).size() - 1 > 1)
                AppendLineToOlines(kept, l);
        }
        if (kept.size() == cur.size())
            return kept;
        cur = kept;
    }
}

void GetArrangedConnectedOlines(const TOLines& o, TOLines& chain)
{
    const int n = o.size() - 1;
    if (n < 1)
        return;
    TLineEnds ends(o);
    TOLines f;
    f.reserve(n + 1);
    AppendLineToOlinesKeepZero(f, o[1]);
    TLine current = o[1];
    TLine next;
    while (f.size() - 1 < n) {
        const int count = ends.FromEnd(current, next);
        if (count > 1) {
            chain.clear();
            return;
        }
        if (count < 1)
            break;
        current = next;
        AppendLineToOlinesKeepZero(f, current);
    }
    if (f.size() - 1 == n) {
        chain = f;
        return;
    }
    TOLines b;
    current = o[1];
    // Bounded by n: a walk that comes round again has met a closed figure.
    while (b.size() - 1 < n) {
        const int count = ends.FromStart(current, next);
        if (count > 1) {
            chain.clear();
            return;
        }
        if (count < 1)
            break;
        AppendLineToOlinesKeepZero(b, next);
        current = BuildReverseLine(next);
    }
    if (b.size() - 1 == n) {
        SetChainKind(b, kPolyLineKind);
        chain = b;
        return;
    }
    if ((f.size() - 1) + (b.size() - 1) == n) {
        TOLines c = b.size() > 1 ? GetReversedOlines(b) : TOLines{};
        AppendOlinesLinesToOlines(f, c);
        if (c[1].LineGroupUseType != 20)
            SetChainKind(c, kPolyLineKind);
        chain = c;
        return;
    }
    chain.clear();
}

void GetArrangedRouteOlines(const TOLines& o, TOLines& chain)
{
    GetArrangedConnectedOlines(o, chain);
    SetChainKind(chain, kRouteCentreLineKind);
}

bool IsArrangedOlinesWithoutArcs(TOLines& o)
{
    TOLines chain;
    GetArrangedConnectedOlines(o, chain);
    o = chain;
    if (chain.size() < 2)
        return false;
    for (int i = 1; i < chain.size(); ++i)
        if (IsCurvedLine(chain[i]))
            return false;
    return true;
}

void ExtractClosedLoopOfLine(const TLine& startLine, TOLines& pool, TOLines& loop)
{
    // The marks go on a copy, so a failed search leaves the caller's pool untouched.
    TOLines work = pool;
    auto flagEqual = [&](const TLine& l) {
        for (int i = 1; i < work.size(); ++i)
            if (IsGeometricSameLine(work[i], l))
                work[i].lsDeleted = true;
    };
    auto compact = [&]() {
        TOLines rest;
        for (int i = 1; i < work.size(); ++i)
            if (!work[i].lsDeleted)
                AppendLineToOlinesKeepZero(rest, work[i]);
        pool = rest;
    };
    loop.clear();
    if (IsCircleLine(startLine)) {
        AppendLineToOlinesKeepZero(loop, startLine);
        flagEqual(startLine);
        compact();
        return;
    }
    TLine current = startLine;
    const int limit = work.size();
    for (int steps = 0; steps < limit; ++steps) {
        AppendLineToOlinesKeepZero(loop, current);
        flagEqual(current);
        const TOLines next = GetOlinesLinesFromLineEnd(current, work);
        if (next.size() - 1 != 1)
            break;
        current = next[1];
        if (IsGeometricSameLine(current, loop[1])) {
            compact();
            return;
        }
    }
    loop.clear();
}

void GetClosedLoopOfOlines(const TOLines& o, TOLines& loop)
{
    TOLines chain;
    GetArrangedConnectedOlines(o, chain);
    if (chain.size() < 2)
        return;
    ExtractClosedLoopOfLine(chain[1], chain, loop);
}

bool IsOlinesStraightChain(TOLines& o)
{
    TOLines chain;
    GetArrangedConnectedOlines(o, chain);
    o = chain;
    if (chain.size() < 2)
        return false;
    double s = 0;
    for (int i = 1; i < chain.size(); ++i)
        s += GetLineLength(chain[i]);
    const double d = GetDistanceOfTwoPoint(GetLineStartPoint(chain[1]), GetLineEndPoint(GetOlinesLastLine(chain)));
    return std::fabs(d - s) < 1e-6;
}

void GetChainedOlinesFromLeft(const TOLines& o, TOLines& chain)
{
    chain.clear();
    if (o.size() < 2)
        return;
    TLine e = GetOlinesLeftLine(o);
    if (IsSamePoint(GetLineStartPoint(e), GetLineEndPoint(e)))
        e = GetVerticalLineOfPoint(GetLineStartPoint(e), 10);
    TPointsSet found;
    GetLineOlinesCrossPoints(e, o, found);
    QList<TUserDefPoint> crossings = found.isEmpty() ? QList<TUserDefPoint>{} : found.mid(1);
    // The left edge may touch the object at a line's end only; add the ends on it.
    for (int i = 1; i < o.size(); ++i)
        for (const TUserDefPoint& p : {GetLineStartPoint(o[i]), GetLineEndPoint(o[i])})
            if (IsPointOnLineOrArc(p, e) && std::none_of(crossings.begin(), crossings.end(),
                                                         [&](const TUserDefPoint& q) { return IsSamePoint(p, q); }))
                crossings.append(p);
    if (crossings.size() != 1)
        return;
    const TOLines first = GetOlinesLinesAtPoint(crossings[0], o);
    if (first.size() - 1 != 1)
        return;
    QList<TLine> used{first[1]};
    TLine last = first[1];
    AppendLineToOlinesKeepZero(chain, SetLineEndsLeftToRight(last));
    for (;;) {
        const TLine& tail = chain[chain.size() - 1];
        TOLines at = GetOlinesLinesAtPoint(GetLineEndPoint(tail), o);
        TOLines others;
        for (int i = 1; i < at.size(); ++i)
            if (!IsGeometricSameLine(at[i], last))
                AppendLineToOlinesKeepZero(others, at[i]);
        if (others.size() - 1 != 1)
            return;
        const TLine next = others[1];
        if (std::any_of(used.begin(), used.end(), [&](const TLine& u) { return IsGeometricSameLine(u, next); }))
            return;
        used.append(next);
        last = next;
        AppendLineToOlinesKeepZero(chain, SetLineEndsLeftToRight(next));
    }
}

bool IsRouteLikeOlines(const TOLines& o)
{
    if (o.size() < 2)
        return false;
    const int k = o[1].LineGroupUseType;
    return k == 1 || k == 30 || k == 31 || k == 41 || k == 90 || k == 1602 || k == 1605;
}

void UnfoldOlinesToStraight(const TOLines& o, TOLines& unfolded)
{
    unfolded.clear();
    if (o.size() < 2)
        return;
    TUserDefPoint at = GetLineStartPoint(o[1]);
    for (int i = 1; i < o.size(); ++i) {
        const double len = GetLineLength(o[i]);
        TLine l = GetLineFromTwoPoint(at, {at.X + len, at.Y});
        CopyLineProperty(l, o[i]);
        AppendLineToOlinesKeepZero(unfolded, l);
        at.X += len;
    }
}

void GetEqualPartOfLine(const TLine& line, int i, int n, TLine& piece)
{
    const double l = GetLineLength(line) / n;
    const TUserDefPoint a = GetPointOfLineAtLength(line, (i - 1) * l);
    const TUserDefPoint m = GetPointOfLineAtLength(line, (i - 0.5) * l);
    const TUserDefPoint b = GetPointOfLineAtLength(line, i * l);
    piece = IsCurvedLine(line) ? GetArcOfThreePoints(a, m, b) : GetLineFromTwoPoint(a, b);
}

void DivideLineEqually(const TLine& line, int n, TOLines& pieces)
{
    pieces.clear();
    for (int i = 1; i <= n; ++i) {
        TLine piece;
        GetEqualPartOfLine(line, i, n, piece);
        AppendLineToOlinesKeepZero(pieces, piece);
    }
}

void GetOlinesFirstPoint(const TOLines& o, TUserDefPoint& p) { p = GetLineStartPoint(o[1]); }
void GetOlinesLastPoint(const TOLines& o, TUserDefPoint& p) { p = GetLineEndPoint(o[o.size() - 1]); }
void GetLastLineOfOlines(const TOLines& o, TLine& line) { line = o[o.size() - 1]; }

void GetArrangedNoSamePointsSet(const TPointsSet& points, TPointsSet& sorted)
{
    if (points.size() < 2)
        return;
    if (points.size() == 2) {
        sorted = points;
        return;
    }
    QList<TUserDefPoint> byX(points.begin() + 1, points.end());
    std::stable_sort(byX.begin(), byX.end(), [](const TUserDefPoint& a, const TUserDefPoint& b) { return a.X < b.X; });
    TPointsSet out;
    out.append(points[0]);
    for (const TUserDefPoint& p : byX)
        if (std::none_of(out.begin() + 1, out.end(), [&](const TUserDefPoint& q) { return IsSamePoint(p, q); }))
            out.append(p);
    sorted = out;
}

void GetReversedPointsSet(const TPointsSet& points, TPointsSet& reversed)
{
    TPointsSet out;
    if (!points.isEmpty())
        out.append(points[0]);
    for (int i = points.size() - 1; i >= 1; --i)
        out.append(points[i]);
    reversed = out;
}

namespace {
struct TCircularCurveBuilderSlot
{
    TCircularCurveBuilder Value;
};
} // namespace

TCircularCurveBuilder& CircularCurveBuilder() { return SessionSlot<TCircularCurveBuilderSlot>().Value; }

void FilletOlinesWithCircularCurves(const TOLines& polyline, const QList<double>& radii, TOLines& route)
{
    route.clear();
    const int n = int(polyline.size()) - 1;
    if (n < 1)
        return;
    QList<TLine> curves;
    for (int k = 2; k <= n; ++k) {
        const double r = radii.value(k, 0);
        if (r > 1e-5)
            curves.append(CircularCurveBuilder() ? CircularCurveBuilder()(polyline[k - 1], polyline[k], r)
                                                 : GetFilletArcOfConnectedLines(polyline[k - 1], polyline[k], r));
    }
    if (curves.size() != n - 1)
        throw TarvolaError(QStringLiteral(" 在转折点处的半径为0，计算失败！"), MB_OKCANCEL | MB_ICONWARNING, QString());
    TOLines joined;
    TUserDefPoint from = GetLineStartPoint(polyline[1]);
    for (const TLine& c : curves) {
        AppendLineToOlines(joined, GetLineFromTwoPoint(from, GetLineStartPoint(c)));
        AppendLineToOlines(joined, c);
        from = GetLineEndPoint(c);
    }
    AppendLineToOlines(joined, GetLineFromTwoPoint(from, GetLineEndPoint(polyline[n])));
    GetArrangedRouteOlines(joined, route);
}
