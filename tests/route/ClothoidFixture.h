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

// The same coordinates in extended precision by adaptive Simpson quadrature
// of the Fresnel integrands, to about 1e-15 of the length: an independent
// reference for the curve solvers.
namespace clothoid_detail {
template <typename F>
long double AdaptiveSimpson(F f, long double a, long double b, long double fa, long double fm, long double fb,
                            long double whole, long double eps, int depth)
{
    const long double m = (a + b) / 2, lm = (a + m) / 2, rm = (m + b) / 2;
    const long double flm = f(lm), frm = f(rm);
    const long double left = (m - a) / 6 * (fa + 4 * flm + fm), right = (b - m) / 6 * (fm + 4 * frm + fb);
    if (depth <= 0 || std::fabs(left + right - whole) <= 15 * eps)
        return left + right + (left + right - whole) / 15;
    return AdaptiveSimpson(f, a, m, fa, flm, fm, left, eps / 2, depth - 1) +
           AdaptiveSimpson(f, m, b, fm, frm, fb, right, eps / 2, depth - 1);
}

template <typename F>
long double Integrate(F f, long double a, long double b)
{
    const long double fa = f(a), fb = f(b), fm = f((a + b) / 2);
    const long double whole = (b - a) / 6 * (fa + 4 * fm + fb);
    return AdaptiveSimpson(f, a, b, fa, fm, fb, whole, 1e-15L * (b - a), 40);
}
} // namespace clothoid_detail

inline void ExactClothoidL(long double l, long double A, long double& x, long double& y)
{
    const long double a2 = 2 * A * A;
    x = clothoid_detail::Integrate([&](long double s) { return std::cos(s * s / a2); }, 0, l);
    y = clothoid_detail::Integrate([&](long double s) { return std::sin(s * s / a2); }, 0, l);
}

// Shift p and tangent offset q of the complete transition Ls into the
// radius R, from the geometry: the circle's centre is the point at R from
// the clothoid's end along its normal.
inline void ExactShiftAndOffset(long double Ls, long double R, long double& p, long double& q)
{
    long double x = 0, y = 0;
    if (Ls > 0)
        ExactClothoidL(Ls, std::sqrt(Ls * R), x, y);
    const long double tau = Ls / (2 * R);
    p = y + R * std::cos(tau) - R;
    q = x - R * std::sin(tau);
}
