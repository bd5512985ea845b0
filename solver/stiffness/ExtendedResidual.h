#pragma once
// Residuals r = b - A x summed in extended precision (long double) for many
// right-hand sides at once, A symmetric and given by its lower triangle by
// columns (the rows of a column in any order). Every r[i] takes the very
// operations of a sweep over the columns in ascending order that subtracts
// a(i,j)·x(j) from r(i) for each stored entry and gathers column j's
// entries below the diagonal, a(i,j)·x(i), into a sum of their own that
// r(j) receives after its column:
//   r(i) = ((b(i) - a(i,j1) x(j1) - ... - a(i,i) x(i)) + (0 - a(k1,i) x(k1) - ...)
// with j1 < j2 < ... < i and k1, k2, ... in the column's stored order. Row by
// row instead of by scattering over the columns, so that each row's sums
// stay in registers.
#include <vector>

class TExtendedResidual
{
public:
    // The rows of the lower triangle: for each row its entries' columns and
    // places in the column-wise arrays, columns ascending.
    void Analyse(int n, const int* outer, const int* inner);
    // d = double(b - A x) for m right-hand sides stored by rows (x[i * m + k]);
    // values are the column-wise entries of the analysed pattern.
    void Compute(const int* outer, const int* inner, const double* values, const double* b, const double* x, int m,
                 double* d) const;

private:
    int m_n = 0;
    std::vector<int> m_rowStart, m_col, m_place;
};
