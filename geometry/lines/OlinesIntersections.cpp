#include "lines/OlinesIntersections.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineRelations.h"
#include "kernel/LineTests.h"
#include "kernel/LineTransform.h"
#include "lines/LineIntersections.h"
#include "lines/OlinesOrdering.h"
#include "objects/GeoEquality.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPoints.h"
#include "objects/GeoPrimitives.h"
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
    for (int i = 1; i < a.size(); ++i) {
        TPointsSet p;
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
    TOLines near;
    TwoOlinesIntersectionPoints(a, points, [&](const TLine& l, TPointsSet& p) {
        b.Candidates(l, near);
        GetLineOlinesCrossPoints(l, near, p);
    });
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

// Lines only cross within their boxes (an arc within its circle's): the
// crossing tests use a small tolerance, well inside this margin.
constexpr double kBoxPad = 1e-3;

void LineBox(const TLine& l, double& minX, double& minY, double& maxX, double& maxY)
{
    const TUserDefPoint a = GetLineStartPoint(l), b = GetLineEndPoint(l);
    minX = std::min(a.X, b.X);
    maxX = std::max(a.X, b.X);
    minY = std::min(a.Y, b.Y);
    maxY = std::max(a.Y, b.Y);
    if (std::fabs(l.r) >= 1e-7) {
        const double r = std::fabs(l.r);
        minX = std::min(minX, l.po.X - r);
        maxX = std::max(maxX, l.po.X + r);
        minY = std::min(minY, l.po.Y - r);
        maxY = std::max(maxY, l.po.Y + r);
    }
}

double Pad(double minX, double minY, double maxX, double maxY)
{
    return kBoxPad + 1e-6 * std::max({std::fabs(minX), std::fabs(minY), std::fabs(maxX), std::fabs(maxY)});
}

template <typename CrossPoints>
void SplitOlinesBy(const TOLines& o, TOLines& result, CrossPoints crossPoints)
{
    if (o.size() < 2 || o[1].LineGroupUseType == 1605)
        return;
    TOLines straight;
    straight.reserve(2 * o.size());
    TOLines curved;
    for (int i = 1; i < o.size(); ++i) {
        const TLine& l = o[i];
        TPointsSet p;
        crossPoints(l, p);
        if (!IsCircleLine(l)) {
            p = RemovePointFromPoints(p, GetLineStartPoint(l));
            p = RemovePointFromPoints(p, GetLineEndPoint(l));
        }
        p = RemoveSamePoints(p);
        if (!IsCurvedLine(l)) {
            // Pieces go straight into the list; pieces too short to keep are dropped.
            TPointsSet sorted;
            SortPointsByDistance(GetLineStartPoint(l), p, sorted);
            TUserDefPoint from = GetLineStartPoint(l);
            for (int k = 1; k < sorted.size(); ++k) {
                TLine piece = l;
                piece.SetPoint(0, from);
                piece.SetPoint(1, sorted[k]);
                AppendLineToOlines(straight, piece);
                from = sorted[k];
            }
            TLine last = l;
            last.SetPoint(0, from);
            AppendLineToOlines(straight, last);
        } else if (IsCircleLine(l) && p.size() == 2) {
            AppendLineToOlines(curved, l);
        } else {
            TOLines pieces;
            SplitLineAtPoints(l, p, pieces);
            AppendOlinesToOlines(curved, pieces);
        }
    }
    // The straight pieces are all long enough to keep already.
    TOLines all = std::move(straight);
    AppendOlinesToOlines(all, curved);
    result = InitializeOlinesProperty(all);
}

} // namespace

TLineBoxGrid::TLineBoxGrid(const TOLines& o) : o_(o)
{
    for (qsizetype i = 1; i < o.size(); ++i) {
        double a = 0, b = 0, c = 0, d = 0;
        LineBox(o[i], a, b, c, d);
        const double pad = Pad(a, b, c, d);
        boxes_.Add(a - pad, b - pad, c + pad, d + pad, i);
    }
    boxes_.Build();
}

void TLineBoxGrid::Candidates(const TLine& line, TOLines& near) const
{
    double a = 0, b = 0, c = 0, d = 0;
    LineBox(line, a, b, c, d);
    boxes_.Query(a, b, c, d, Pad(a, b, c, d), ids_);
    near.clear();
    near.append(TLine());
    for (qsizetype i : ids_)
        near.append(o_[i]);
}

void SplitOlinesAtIntersections(const TOLines& o, TOLines& result)
{
    if (o.size() < 2)
        return;
    const TLineBoxGrid grid(o);
    TOLines near;
    SplitOlinesBy(o, result, [&](const TLine& l, TPointsSet& p) {
        grid.Candidates(l, near);
        GetLineOlinesCrossPoints(l, near, p);
    });
}

void SplitOlinesAtIntersectionsAllPairs(const TOLines& o, TOLines& result)
{
    SplitOlinesBy(o, result, [&](const TLine& l, TPointsSet& p) { GetLineOlinesCrossPoints(l, o, p); });
}

void DeleteOlinesLinesAtPoint(TOLines& o, const TUserDefPoint& p)
{
    const TOLines at = GetOlinesLinesAtPoint(p, o);
    for (int i = 1; i < at.size(); ++i)
        DeleteLineFromOlines(o, at[i]);
}
