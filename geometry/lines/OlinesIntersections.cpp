#include "lines/OlinesIntersections.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineRelations.h"
#include "kernel/LineTests.h"
#include "kernel/LineTransform.h"
#include "lines/LineIntersections.h"
#include "lines/OlinesOrdering.h"
#include "objects/ChainTail.h"
#include "objects/GeoEquality.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPoints.h"
#include "objects/GeoPrimitives.h"
#include "objects/SamePointTests.h"
#include "records/MessageBox.h"

#include <algorithm>
#include <cmath>
#include <utility>

void GetLineOlinesCrossPoints(const TLine& line, const TOLines& o, TPointsSet& points)
{
    points = GetLineOlinesIntersectionPoints(line, o);
}

void GetLineOlinesSetIntersectionPoints(const TLine& line, const TOLinesSet& s, TPointsSet& points)
{
    GetLineOlinesCrossPoints(line, MergeOlinesSetToOlines(s), points);
}

namespace {

// The crossings of every line of a with the lines crossPoints offers for it,
// repeated points once.
template <typename CrossPoints>
void TwoOlinesIntersectionPoints(const TOLines& a, TPointsSet& points, CrossPoints crossPoints)
{
    TPointsSet all;
    TPointsSet p;
    for (int i = 1; i < a.size(); ++i) {
        p.clear();
        crossPoints(a[i], p);
        for (int k = 1; k < p.size(); ++k)
            AppendPoint(p[k], all);
    }
    points = RemoveSamePoints(all);
}

} // namespace

void GetTwoOlinesIntersectionPoints(const TOLines& a, const TOLines& b, TPointsSet& points)
{
    TwoOlinesIntersectionPoints(a, points, [&](const TLine& l, TPointsSet& p) { GetLineOlinesCrossPoints(l, b, p); });
}

void GetTwoOlinesIntersectionPoints(const TOLines& a, const TLineBoxGrid& b, TPointsSet& points)
{
    TwoOlinesIntersectionPoints(a, points, [&](const TLine& l, TPointsSet& p) { b.CrossPoints(l, p); });
}

void GetVerticalCenterLineOfClosedPolyOLines(const TOLines& o, TLine& line)
{
    TLine axis =
        GetLineFromTwoPoint(GetLineMiddlePoint(GetOlinesBottomLine(o)), GetLineMiddlePoint(GetOlinesTopLine(o)));
    axis = ExtendLine(axis, 0.1, 0.1);
    TPointsSet crossings;
    GetLineOlinesCrossPoints(axis, o, crossings);
    TPointsSet up;
    GetChainedPointsSet(crossings, up);
    if (up.size() < 3)
        throw TarvolaError(
            QStringLiteral("计算封闭域竖向中心线时，竖向中心线与封闭域的交点数小于2（GetVerticalCenterLineOf"
                           "ClosedPolyOLines），设计失败！"),
            MB_OK | MB_ICONWARNING, QStringLiteral("Tarvola 2017"));
    line = up[1].Y > up[2].Y ? GetLineFromTwoPoint(up[2], up[1]) : GetLineFromTwoPoint(up[1], up[up.size() - 1]);
}

void ExtractOlinesBetweenTwoVerLines(const TLine& left, const TLine& right, const TOLines& o, TOLines& result)
{
    const double a = left.Points[0].X;
    const double b = right.Points[0].X;
    TOLines out;
    for (int i = 1; i < o.size(); ++i) {
        const double x1 = std::min(o[i].Points[0].X, o[i].Points[1].X);
        const double x2 = std::max(o[i].Points[0].X, o[i].Points[1].X);
        if (x1 - a >= -1e-5 && x2 - b <= 1e-5)
            AppendLineToOlinesKeepZero(out, o[i]);
    }
    result = out;
}

void ExtractOlinesSetBetweenTwoVerLines(const TLine& left, const TLine& right, const TOLinesSet& s, TOLinesSet& result)
{
    const double a = left.Points[0].X;
    const double b = right.Points[0].X;
    for (int k = 1; k < s.size(); ++k) {
        const TLine top = GetOlinesTopLine(s[k]);
        if (top.Points[0].X - a >= -1e-5 && top.Points[1].X - b <= 1e-5)
            AppendOlinesToSet(s[k], result);
    }
}

TOLines GetOlinesTopLineAboveCenter(const TOLines& o)
{
    TOLines result;
    if (o.size() < 2)
        return result;
    TLine ray = GetLineFromTwoPoint(GetOlinesCenterPoint(o), GetLineMiddlePoint(GetOlinesTopLine(o)));
    ray = ExtendLine(ray, 0, 100);
    TPointsSet crossings;
    GetLineOlinesCrossPoints(ray, o, crossings);
    if (crossings.size() < 2)
        return result;
    const TOLines at = GetOlinesLinesAtPoint(crossings[1], o);
    if (at.size() > 1)
        AppendLineToOlinesKeepZero(result, at[1]);
    return result;
}

void GetNearestFootPointOnOlines(const TOLines& o, const TUserDefPoint& p, TPointsSet& feet, TOLines& nearest)
{
    double best = 1e30;
    int bestIndex = 0;
    feet.clear();
    for (int i = 1; i < o.size(); ++i) {
        const TPointsSet f = GetPerpendicularPointsOnLine(p, o[i]);
        if (f.size() < 2)
            continue;
        const double d = GetDistanceOfTwoPoint(p, f[1]);
        if (d < best) {
            best = d;
            feet = f;
            bestIndex = i;
        }
    }
    nearest.clear();
    if (bestIndex > 0)
        AppendLineToOlinesKeepZero(nearest, o[bestIndex]);
}

void SortPointsByDistance(const TUserDefPoint& reference, const TPointsSet& points, TPointsSet& sorted)
{
    if (points.size() < 2) {
        sorted = points;
        return;
    }
    QList<TUserDefPoint> p(points.begin() + 1, points.end());
    std::stable_sort(p.begin(), p.end(), [&](const TUserDefPoint& a, const TUserDefPoint& b) {
        return GetDistanceOfTwoPoint(reference, a) < GetDistanceOfTwoPoint(reference, b);
    });
    sorted = TPointsSet{points[0]};
    sorted.append(p);
}

void SplitLineAtPoints(const TLine& line, const TPointsSet& points, TOLines& pieces)
{
    pieces.clear();
    if (points.size() < 2) {
        AppendLineToOlines(pieces, line);
        return;
    }
    QList<TUserDefPoint> rest(points.begin() + 1, points.end());
    const bool circle = IsCircleLine(line);
    TUserDefPoint current;
    if (circle) {
        current = rest.first();
    } else {
        const TUserDefPoint end = GetLineEndPoint(line);
        if (std::none_of(rest.begin(), rest.end(), [&](const TUserDefPoint& q) { return IsSamePoint(q, end); }))
            rest.append(end);
        current = GetLineStartPoint(line);
    }
    while (!rest.isEmpty()) {
        double best = 1e20;
        int bestIndex = -1;
        TLine bestPiece;
        for (int k = 0; k < rest.size(); ++k) {
            TLine piece = line;
            piece.SetPoint(0, current);
            piece.SetPoint(1, rest[k]);
            if (circle && IsSamePoint(current, rest[k]))
                continue;
            const double len = GetLineLength(piece);
            if (len < best) {
                best = len;
                bestIndex = k;
                bestPiece = piece;
            }
        }
        // A circle cut at one point only: nothing to walk to.
        if (bestIndex < 0)
            break;
        AppendLineToOlines(pieces, bestPiece);
        current = rest.takeAt(bestIndex);
    }
    if (pieces.isEmpty())
        AppendLineToOlines(pieces, line);
}

namespace {

// Drops, keeping the order, the points the same as q (RemovePointFromPoints).
void DropPoint(std::vector<TUserDefPoint>& p, const TUserDefPoint& q)
{
    p.erase(std::remove_if(p.begin(), p.end(), [&](const TUserDefPoint& x) { return IsSamePointQuick(x, q); }),
            p.end());
}

// Keeps each point only when no point before it (kept or not) is the same
// (RemoveSamePoints).
void DropRepeats(std::vector<TUserDefPoint>& p)
{
    std::vector<bool> keep(p.size(), true);
    for (std::size_t i = 1; i < p.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (IsSamePointQuick(p[j], p[i])) {
                keep[i] = false;
                break;
            }
    std::size_t n = 0;
    for (std::size_t i = 0; i < p.size(); ++i)
        if (keep[i])
            p[n++] = p[i];
    p.resize(n);
}

// crossPoints(i, points) adds the crossings of line o[i] to points (from
// index 1), as GetLineOlinesCrossPoints does over the lines it offers for it.
template <typename CrossPoints>
void SplitOlinesBy(const TOLines& o, TOLines& result, CrossPoints crossPoints)
{
    if (o.size() < 2 || o[1].LineGroupUseType == 1605)
        return;
    TOLines straight;
    straight.reserve(2 * o.size());
    TOLines curved;
    TPointsSet found;
    std::vector<TUserDefPoint> p;
    for (int i = 1; i < o.size(); ++i) {
        const TLine& l = o[i];
        found.clear();
        crossPoints(qsizetype(i), found);
        p.assign(found.begin() + (found.isEmpty() ? 0 : 1), found.end());
        if (!IsCircleLine(l)) {
            DropPoint(p, GetLineStartPoint(l));
            DropPoint(p, GetLineEndPoint(l));
        }
        DropRepeats(p);
        if (!IsCurvedLine(l)) {
            // Pieces go straight into the list (ordered by distance from the
            // start as SortPointsByDistance orders them); pieces too short to
            // keep are dropped.
            const TUserDefPoint start = GetLineStartPoint(l);
            std::stable_sort(p.begin(), p.end(), [&](const TUserDefPoint& a, const TUserDefPoint& b) {
                return GetDistanceOfTwoPoint(start, a) < GetDistanceOfTwoPoint(start, b);
            });
            if (straight.isEmpty())
                straight.append(TLine());
            TUserDefPoint from = start;
            for (std::size_t k = 0; k <= p.size(); ++k) {
                straight.append(l);
                TLine& piece = straight.last();
                piece.SetPoint(0, from);
                if (k < p.size()) {
                    piece.SetPoint(1, p[k]);
                    from = p[k];
                }
                // AppendLineToOlines's test.
                if (IsShorterThanKept(piece))
                    straight.removeLast();
            }
        } else if (IsCircleLine(l) && p.size() == 1) {
            AppendLineToOlines(curved, l);
        } else {
            TPointsSet cuts{TUserDefPoint()};
            cuts.append(QList<TUserDefPoint>(p.begin(), p.end()));
            TOLines pieces;
            SplitLineAtPoints(l, cuts.size() > 1 ? cuts : TPointsSet{}, pieces);
            AppendOlinesToOlines(curved, pieces);
        }
    }
    // The straight pieces are all long enough to keep already; a zero line
    // alone is no object.
    if (straight.size() == 1)
        straight.clear();
    TOLines all = std::move(straight);
    AppendOlinesToOlines(all, curved);
    result = InitializeOlinesProperty(all);
}

// Below this many lines a scan of every line's box costs less than sorting
// the boxes; both offer every line that can cross, in the object's order.
constexpr qsizetype kScanLines = 128;

// The lines at the end of a figure that run as one chain from left to right
// (ChainTailStart: a ground line after the few lines of a design, say),
// behind at most kScanLines other lines. Each line's crossings are gathered
// as over the whole figure, in the figure's order, but a chain line is not
// tried against the chain lines that provably add nothing:
// - Chain lines that are not neighbours have no crossing: no point lies
//   within 1e-4 of both.
// - Neighbours meeting at an end E and turning by an angle whose sine is at
//   least 1e-3 cross at E to within 1e-6 (the rounding, about 1e-16 times
//   the coordinates over the sine). That point, taken or not, is dropped as
//   an end of the line; taken, it could only hold back a point gathered
//   after it and within 1e-4 of it. The chain lines come after the other
//   lines, and of them only a neighbour turning less is tried, which meets
//   the line near its other end, more than kChainGap - 2e-4 away.
// The other lines are tried against every line near them, the chain's lines
// found by bisection (their starts and ends rise along x).
class TChainTail
{
public:
    explicit TChainTail(const TOLines& o) : o_(o), from_(o.size())
    {
        const qsizetype n = o.size();
        const qsizetype k = ChainTailStart(1, n, [&](qsizetype i) -> const TLine& { return o[i]; });
        if (k - 1 > kScanLines || n - k < 2)
            return;
        from_ = k;
        boxes_.reserve(std::size_t(n));
        skipBefore_.assign(std::size_t(n), 0);
        for (qsizetype i = 0; i < n; ++i) {
            boxes_.push_back(i == 0 ? TLineBox{} : GetLineBox(o[i]));
        }
        for (qsizetype i = from_; i < n; ++i) {
            starts_.push_back(o[i].Points[0].X);
            ends_.push_back(o[i].Points[1].X);
            maxPad_ = std::max(maxPad_, boxes_[std::size_t(i)].Pad);
            if (i > from_)
                skipBefore_[std::size_t(i)] = char(NeedNoTry(o[i - 1], o[i]));
        }
    }

    bool Usable() const { return from_ < o_.size(); }

    void CrossPoints(qsizetype i, TPointsSet& points) const
    {
        points.clear();
        const TLine& line = o_[i];
        const TLineBox& box = boxes_[std::size_t(i)];
        const TLineCrossings crossings(line, box);
        const auto tryLine = [&](qsizetype k) {
            const TLineBox& b = boxes_[std::size_t(k)];
            if (MayCross(box, b))
                crossings.AddNear(o_[k], points);
        };
        for (qsizetype k = 1; k < from_; ++k)
            tryLine(k);
        if (i >= from_) {
            if (i > from_ && !skipBefore_[std::size_t(i)])
                tryLine(i - 1);
            if (i + 1 < o_.size() && !skipBefore_[std::size_t(i + 1)])
                tryLine(i + 1);
            return;
        }
        qsizetype lo = from_, hi = o_.size();
        if (box.Finite) {
            // Wide enough for every pad and its rounding: MayCross decides.
            const double reach = 2 * (box.Pad + maxPad_);
            const double left = box.MinX - reach, right = box.MaxX + reach;
            lo = from_ + (std::lower_bound(ends_.begin(), ends_.end(), left) - ends_.begin());
            hi = from_ + (std::upper_bound(starts_.begin(), starts_.end(), right) - starts_.begin());
        }
        for (qsizetype k = lo; k < hi; ++k)
            tryLine(k);
    }

private:
    // Whether the neighbours a and b (b following a) need not be tried
    // against each other: apart in x, or meeting at an end and turning enough.
    static bool NeedNoTry(const TLine& a, const TLine& b)
    {
        const TUserDefPoint p = a.Points[0].GetPoint2D(), e = a.Points[1].GetPoint2D();
        const TUserDefPoint s = b.Points[0].GetPoint2D(), c = b.Points[1].GetPoint2D();
        if (!(s.X == e.X && s.Y == e.Y))
            return true;
        // The sine's square against 1.01e-6: a sine of at least 1e-3 after
        // the rounding (the squares stay normal: lengths over 1e-3, below 3e6).
        const TUserDefPoint u = e - p, v = c - s;
        const double cross = u.X * v.Y - u.Y * v.X;
        return cross * cross >= 1.01e-6 * ((u.X * u.X + u.Y * u.Y) * (v.X * v.X + v.Y * v.Y));
    }

    const TOLines& o_;
    // The chain's first line; o_.size() when there is no chain to use.
    qsizetype from_;
    std::vector<TLineBox> boxes_;
    // By chain line: whether the line before it is not tried with it.
    std::vector<char> skipBefore_;
    // The chain's starts and ends along x, from from_ on.
    std::vector<double> starts_, ends_;
    double maxPad_ = 0;
};

} // namespace

TLineBoxGrid::TLineBoxGrid(const TOLines& o) : o_(o)
{
    boxes_.reserve(std::size_t(o.size()));
    for (qsizetype i = 0; i < o.size(); ++i) {
        boxes_.push_back(i == 0 ? TLineBox{} : GetLineBox(o[i]));
    }
    if (o.size() - 1 <= kScanLines)
        return;
    sorted_ = true;
    for (qsizetype i = 1; i < o.size(); ++i) {
        const TLineBox& b = boxes_[std::size_t(i)];
        if (b.Finite)
            sweep_.Add(b.MinX - b.Pad, b.MinY - b.Pad, b.MaxX + b.Pad, b.MaxY + b.Pad, i);
        else
            sweep_.Add(NAN, NAN, NAN, NAN, i);
    }
    sweep_.Build();
}

bool TLineBoxGrid::CandidateIds(const TLineBox& box, std::vector<qsizetype>& ids) const
{
    if (sorted_ && box.Finite) {
        sweep_.Query(box.MinX, box.MinY, box.MaxX, box.MaxY, box.Pad, ids);
        return false;
    }
    // Each id written, kept by advancing the end only when the boxes meet.
    ids.resize(std::size_t(o_.size()));
    std::size_t n = 0;
    for (qsizetype i = 1; i < o_.size(); ++i) {
        ids[n] = i;
        n += std::size_t(MayCross(box, boxes_[std::size_t(i)]));
    }
    ids.resize(n);
    return true;
}

void TLineBoxGrid::CrossPoints(const TLine& line, TPointsSet& points) const
{
    const TLineBox box = GetLineBox(line);
    const bool meeting = CandidateIds(box, ids_);
    points.clear();
    const TLineCrossings crossings(line, box);
    // The scan kept only the lines whose boxes meet the line's.
    for (qsizetype i : ids_)
        if (meeting)
            crossings.AddNear(o_[i], points);
        else
            crossings.Add(o_[i], boxes_[std::size_t(i)], points);
}

void SplitOlinesAtIntersections(const TOLines& o, TOLines& result)
{
    if (o.size() < 2)
        return;
    TChainTail chain(o);
    if (chain.Usable()) {
        SplitOlinesBy(o, result, [&](qsizetype i, TPointsSet& p) { chain.CrossPoints(i, p); });
        return;
    }
    const TLineBoxGrid grid(o);
    SplitOlinesBy(o, result, [&](qsizetype i, TPointsSet& p) { grid.CrossPoints(o[i], p); });
}

void SplitOlinesAtIntersectionsAllPairs(const TOLines& o, TOLines& result)
{
    SplitOlinesBy(o, result, [&](qsizetype i, TPointsSet& p) { GetLineOlinesCrossPoints(o[i], o, p); });
}

void DeleteOlinesLinesAtPoint(TOLines& o, const TUserDefPoint& p)
{
    const TOLines at = GetOlinesLinesAtPoint(p, o);
    for (int i = 1; i < at.size(); ++i)
        DeleteLineFromOlines(o, at[i]);
}
