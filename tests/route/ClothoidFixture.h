#pragma once
// The clothoid's coordinates by Simpson integration of (cos τ, sin τ), the
// reference against which the series and the chords are checked.
#include <cmath>

inline void ExactClothoid(double l, double A, double& x, double& y)
{
    const int n = 2000;
    const double h = l / n;
    double sx = 0, sy = 0;
    for (int i = 0; i <= n; ++i) {
        const double s = i * h, tau = s * s / (2 * A * A);
        const double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
        sx += w * std::cos(tau);
        sy += w * std::sin(tau);
    }
    x = sx * h / 3;
    y = sy * h / 3;
}
