#include "stiffness/ExtendedResidual.h"

#include <cstddef>

void TExtendedResidual::Analyse(int n, const int* outer, const int* inner)
{
    m_n = n;
    m_rowStart.assign(n + 1, 0);
    for (int q = 0; q < outer[n]; ++q)
        ++m_rowStart[inner[q] + 1];
    for (int i = 0; i < n; ++i)
        m_rowStart[i + 1] += m_rowStart[i];
    m_col.resize(outer[n]);
    m_place.resize(outer[n]);
    std::vector<int> next(m_rowStart.begin(), m_rowStart.end() - 1);
    // Columns in ascending order, and a column's entries of one row (if it
    // held two) in their stored order.
    for (int j = 0; j < n; ++j)
        for (int q = outer[j]; q < outer[j + 1]; ++q) {
            const int e = next[inner[q]]++;
            m_col[e] = j;
            m_place[e] = q;
        }
}

namespace {

// Row i of four right-hand sides from column k on: the sums of the row's
// entries, then those of its column below the diagonal, each in four
// accumulators that the x87 stack holds (named, so that none goes through
// memory).
void Rows4(int i, int k, int m, const int* rowStart, const int* col, const int* place, const int* outer,
           const int* inner, const double* values, const double* b, const double* x, double* d)
{
    const double* bi = b + (size_t)i * m + k;
    long double r0 = bi[0], r1 = bi[1], r2 = bi[2], r3 = bi[3];
    for (int e = rowStart[i]; e < rowStart[i + 1]; ++e) {
        const long double a = values[place[e]];
        const double* xj = x + (size_t)col[e] * m + k;
        r0 -= a * static_cast<long double>(xj[0]);
        r1 -= a * static_cast<long double>(xj[1]);
        r2 -= a * static_cast<long double>(xj[2]);
        r3 -= a * static_cast<long double>(xj[3]);
    }
    long double s0 = 0.0L, s1 = 0.0L, s2 = 0.0L, s3 = 0.0L;
    for (int q = outer[i]; q < outer[i + 1]; ++q) {
        const int j = inner[q];
        if (j == i)
            continue;
        const long double a = values[q];
        const double* xj = x + (size_t)j * m + k;
        s0 -= a * static_cast<long double>(xj[0]);
        s1 -= a * static_cast<long double>(xj[1]);
        s2 -= a * static_cast<long double>(xj[2]);
        s3 -= a * static_cast<long double>(xj[3]);
    }
    double* di = d + (size_t)i * m + k;
    di[0] = double(r0 + s0);
    di[1] = double(r1 + s1);
    di[2] = double(r2 + s2);
    di[3] = double(r3 + s3);
}

// The same for one right-hand side.
void Rows1(int i, int k, int m, const int* rowStart, const int* col, const int* place, const int* outer,
           const int* inner, const double* values, const double* b, const double* x, double* d)
{
    long double r = b[(size_t)i * m + k];
    for (int e = rowStart[i]; e < rowStart[i + 1]; ++e)
        r -= static_cast<long double>(values[place[e]]) * static_cast<long double>(x[(size_t)col[e] * m + k]);
    long double s = 0.0L;
    for (int q = outer[i]; q < outer[i + 1]; ++q)
        if (const int j = inner[q]; j != i)
            s -= static_cast<long double>(values[q]) * static_cast<long double>(x[(size_t)j * m + k]);
    d[(size_t)i * m + k] = double(r + s);
}

} // namespace

void TExtendedResidual::Compute(const int* outer, const int* inner, const double* values, const double* b,
                                const double* x, int m, double* d) const
{
    const int* rs = m_rowStart.data();
    const int* col = m_col.data();
    const int* place = m_place.data();
    for (int i = 0; i < m_n; ++i) {
        int k = 0;
        for (; k + 4 <= m; k += 4)
            Rows4(i, k, m, rs, col, place, outer, inner, values, b, x, d);
        for (; k < m; ++k)
            Rows1(i, k, m, rs, col, place, outer, inner, values, b, x, d);
    }
}
