#include "BarRounding.h"

#include <cmath>

double CeilToFiveCm(double n, double value)
{
    constexpr double tol = 1e-9;
    const double x = n * value;
    if (x >= 1.05 - tol)
        return x;
    // Steps k = 2 .. 21 of 0.05 m, compared as k/20 with a tolerance.
    for (int k = 2; k <= 21; ++k) {
        const double step = k / 20.0;
        if (x <= step + tol)
            return step;
    }
    return x;
}
