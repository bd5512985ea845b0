#pragma once
// Implementation of SortRange (included by GEOUnit.h).
#include "TarvolaError.h"

#include <algorithm>

template <typename T, typename Cmp>
void SortRange(QList<T>& a, qsizetype lo, qsizetype hi, Cmp cmp)
{
    if (hi < lo)
        return;
    if (lo < 0 || hi >= a.size())
        throw EArgumentOutOfRange(QStringLiteral("排序范围超出数组界限"));
    std::sort(a.begin() + lo, a.begin() + hi + 1, [&](const T& x, const T& y) { return cmp(x, y) < 0; });
}
