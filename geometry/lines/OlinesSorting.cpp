#include "lines/OlinesSorting.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "lines/OlinesChains.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPoints.h"

#include <algorithm>
#include <functional>

namespace {

using KeyOf = std::function<TUserDefPoint(const TOLines&)>;
using OrderPoints = std::function<TPointsSet(const TPointsSet&)>;

// Distinct key points ordered, then the objects at each key point in set
// order. Each object is taken once, at the first ordered key it matches; an
// object whose key the ordering did not return still comes back, at the end.
TOLinesSet OrderByKeyPoints(const TOLinesSet& s, const KeyOf& keyOf, const OrderPoints& order)
{
    TOLinesSet result;
    if (s.size() < 2)
        return result;
    QList<TUserDefPoint> keys(s.size());
    TPointsSet distinct;
    for (int k = 1; k < s.size(); ++k) {
        keys[k] = keyOf(s[k]);
        AppendNoSamePoint(keys[k], distinct);
    }
    const TPointsSet ordered = order(distinct);
    QList<bool> taken(s.size(), false);
    for (int j = 1; j < ordered.size(); ++j)
        for (int k = 1; k < s.size(); ++k)
            if (!taken[k] && IsSamePoint(keys[k], ordered[j])) {
                taken[k] = true;
                AppendOlinesToSetKeepEmpty(s[k], result);
            }
    for (int k = 1; k < s.size(); ++k)
        if (!taken[k])
            AppendOlinesToSetKeepEmpty(s[k], result);
    return result;
}

} // namespace

TPointsSet GetArrangedPointsFromBottom(const TPointsSet& points)
{
    TPointsSet out;
    if (points.size() < 2)
        return out;
    QList<TUserDefPoint> byY(points.begin() + 1, points.end());
    std::stable_sort(byY.begin(), byY.end(), [](const TUserDefPoint& a, const TUserDefPoint& b) { return a.Y < b.Y; });
    out.append(TUserDefPoint{});
    for (const TUserDefPoint& p : byY)
        if (std::none_of(out.begin() + 1, out.end(), [&](const TUserDefPoint& q) { return IsSamePoint(p, q); }))
            out.append(p);
    return out;
}

TOLinesSet GetArrangedOlinesSetFromBottom(const TOLinesSet& s)
{
    return OrderByKeyPoints(s, GetOlinesBottomLeftPoint, GetArrangedPointsFromBottom);
}

TOLinesSet GetArrangedOlinesSetFromLeft(const TOLinesSet& s)
{
    return OrderByKeyPoints(s, GetOlinesTopLeftPoint, [](const TPointsSet& p) {
        TPointsSet sorted;
        GetArrangedNoSamePointsSet(p, sorted);
        return sorted;
    });
}

TOLinesSet GetChainArrangedOlinesSet(const TOLinesSet& s)
{
    return OrderByKeyPoints(
        s, [](const TOLines& o) { return GetLineStartPoint(GetOlinesTopLine(o)); },
        [](const TPointsSet& p) {
            TPointsSet sorted;
            GetChainedPointsSetReversed(p, sorted);
            return sorted;
        });
}
