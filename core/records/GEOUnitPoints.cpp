// Point arrays: appending with and without duplicates, and the sorts.
#include "GEOUnit.h"

#include "FastGEO.h"

namespace {

int CompareTolerant(double a, double b)
{
    if (FastGEO::IsEqual(a, b))
        return 0;
    return a < b ? -1 : 1;
}

} // namespace

namespace TPointsSetHelper {

void Append(TPointsSet& p, const TUserDefPoint& pt, bool zeroBased)
{
    if (p.isEmpty() && !zeroBased)
        p.append(TUserDefPoint());
    p.append(pt);
}

void AppendNoSame(TPointsSet& p, const TUserDefPoint& pt, bool zeroBased)
{
    if (IndexOfPoint(p, pt) < 0)
        Append(p, pt, zeroBased);
}

int IndexOfPoint(const TPointsSet& p, const TUserDefPoint& pt)
{
    for (qsizetype i = 1; i < p.size(); ++i)
        if (p[i].EqualsTo(pt, 1e-4))
            return int(i);
    return -1;
}

int AddNoSame(TPointsSet& p, const TUserDefPoint& pt)
{
    // Ordered by X + Y; ties broken by X and Y so the order is a true one.
    SortRange(p, 0, High(p), [](const TUserDefPoint& a, const TUserDefPoint& b) {
        const double sa = a.X + a.Y, sb = b.X + b.Y;
        if (sa != sb)
            return sa < sb ? -1 : 1;
        if (a.X != b.X)
            return a.X < b.X ? -1 : 1;
        if (a.Y != b.Y)
            return a.Y < b.Y ? -1 : 1;
        return 0;
    });
    // Every point is compared: points of equal X + Y need not sit together
    // with their near-duplicates, so a search by halving would miss some.
    for (qsizetype i = 0; i < p.size(); ++i)
        if (p[i] == pt)
            return int(i);
    p.append(pt);
    return int(High(p));
}

void AddNoSame(TPointsSet& p, const TPointsSet& points)
{
    for (const TUserDefPoint& pt : points)
        AddNoSame(p, pt);
}

void SortPointsSetFromDownToTop(TPointsSet& p)
{
    SortRange(p, 1, High(p), [](const TUserDefPoint& a, const TUserDefPoint& b) { return CompareTolerant(a.Y, b.Y); });
}

void ArrangedPointsSetFromLeftToRight(TPointsSet& p)
{
    SortRange(p, 0, High(p), [](const TUserDefPoint& a, const TUserDefPoint& b) { return CompareTolerant(a.X, b.X); });
}

void ArrangedPointsSetFromRightToLeft(TPointsSet& p)
{
    SortRange(p, 0, High(p), [](const TUserDefPoint& a, const TUserDefPoint& b) { return CompareTolerant(b.X, a.X); });
}

} // namespace TPointsSetHelper
