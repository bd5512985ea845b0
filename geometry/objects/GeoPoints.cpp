#include "objects/GeoPoints.h"

#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"

#include <algorithm>
#include <cmath>

void AppendPoint(const TUserDefPoint& p, TPointsSet& a)
{
    if (a.isEmpty())
        a.append(TUserDefPoint{});
    a.append(p);
}

void AppendNoSamePoint(const TUserDefPoint& p, TPointsSet& a)
{
    if (GetPointIndex(p, a) == 0)
        AppendPoint(p, a);
}

void AppendNoSamePoints(const TPointsSet& source, TPointsSet& a)
{
    for (qsizetype i = 1; i < source.size(); ++i)
        AppendNoSamePoint(source[i], a);
}

int GetPointIndex(const TUserDefPoint& p, const TPointsSet& a)
{
    for (qsizetype i = 1; i < a.size(); ++i)
        if (IsSamePoint(p, a[i]))
            return int(i);
    return 0;
}

TPointsSet GetOlinesEndPoints(const TOLines& o)
{
    TPointsSet out;
    for (qsizetype i = 1; i < o.size(); ++i) {
        AppendPoint(GetLineStartPoint(o[i]), out);
        AppendPoint(GetLineEndPoint(o[i]), out);
    }
    return out;
}

TPointsSet GetOlinesNoSameEndPoints(const TOLines& o)
{
    TPointsSet out;
    for (qsizetype i = 1; i < o.size(); ++i) {
        AppendNoSamePoint(GetLineStartPoint(o[i]), out);
        AppendNoSamePoint(GetLineEndPoint(o[i]), out);
    }
    return out;
}

void GetChainedPointsSet(const TPointsSet& points, TPointsSet& sorted)
{
    if (High(points) <= 1) {
        sorted = points;
        return;
    }
    TOLines chain;
    for (qsizetype i = 1; i < High(points); ++i)
        AppendLineToOlines(chain, GetLineFromTwoPoint(points[i], points[i + 1]));
    // All points may coincide: then the reference lies below the first point.
    const TUserDefPoint mid = chain.isEmpty() ? points[1] : GetOlinesBottomMidPoint(chain);
    SortPointsByYDistance(points, {mid.X, mid.Y - 1}, sorted);
}

void GetChainedPointsSetReversed(const TPointsSet& points, TPointsSet& sorted)
{
    TPointsSet up;
    GetChainedPointsSet(points, up);
    sorted.clear();
    if (up.isEmpty())
        return;
    sorted.append(up[0]);
    for (qsizetype i = High(up); i >= 1; --i)
        sorted.append(up[i]);
}

void SortPointsByYDistance(TPointsSet points, const TUserDefPoint& reference, TPointsSet& sorted)
{
    sorted.clear();
    if (High(points) <= 1) {
        sorted = points;
        return;
    }
    while (High(points) >= 1) {
        TUserDefPoint p;
        TakeNearestPointByY(reference, points, p);
        AppendNoSamePoint(p, sorted);
    }
}

void TakeNearestPointByY(const TUserDefPoint& reference, TPointsSet& points, TUserDefPoint& point)
{
    double best = 1e30;
    qsizetype winner = 0;
    for (qsizetype i = 1; i < points.size(); ++i) {
        const double d = std::abs(points[i].Y - reference.Y);
        if (d < best) {
            best = d;
            winner = i;
        }
    }
    TPointsSet rest;
    for (qsizetype i = 1; i < points.size(); ++i)
        if (i != winner)
            AppendNoSamePoint(points[i], rest);
    if (winner > 0)
        point = points[winner];
    points = rest;
}

TPointsSet GetPointsWithinLineXRange(const TPointsSet& a, const TLine& line)
{
    const double x1 = std::min(line.Points[0].X, line.Points[1].X) - 1e-6;
    const double x2 = std::max(line.Points[0].X, line.Points[1].X) + 1e-6;
    TPointsSet out;
    for (qsizetype i = 1; i < a.size(); ++i)
        if (a[i].X >= x1 && a[i].X <= x2)
            AppendNoSamePoint(a[i], out);
    return out;
}
