#pragma once
// Implementation of SortRange (included by GEOUnit.h).
#include "TarvolaError.h"

#include <algorithm>

// A merge sort: it stays inside the range whatever the comparison does
// (tolerant comparisons are not strict orderings, which a quicksort may run
// off the array with). Callers get no promise about the order of elements
// that compare equal.
template <typename T, typename Cmp>
void SortRange(QList<T>& a, qsizetype lo, qsizetype hi, Cmp cmp)
{
    if (hi < lo)
        return;
    if (lo < 0 || hi >= a.size())
        throw EArgumentOutOfRange(QStringLiteral("排序范围超出数组界限"));
    std::stable_sort(a.begin() + lo, a.begin() + hi + 1, [&](const T& x, const T& y) { return cmp(x, y) < 0; });
}
