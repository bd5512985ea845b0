#pragma once
// Items laid along a length at a spacing typed into a form (ordinates of a
// tendon diagram, dots, bars of a group): a spacing so small that it would
// put more than kMaxSpacedItems items on the length, a typing slip such as
// 1e-5, is refused, as laying them would not end in time.
#include "records/TarvolaError.h"

#include <QString>

#include <cmath>

inline constexpr int kMaxSpacedItems = 10000;

// Throws TarvolaError naming `what` when `length / spacing` exceeds
// kMaxSpacedItems (the spacing itself is checked by the caller).
inline void CheckSpacedCount(double length, double spacing, const QString& what)
{
    if (!(std::abs(length) / spacing <= kMaxSpacedItems))
        throw TarvolaError(QStringLiteral("间距过小，%1超过%2个，操作失败!").arg(what).arg(kMaxSpacedItems));
}
