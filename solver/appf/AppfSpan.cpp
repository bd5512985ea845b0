#include "appf/AppfSpan.h"

#include <algorithm>

namespace {

// Moment at x of one load row on a simple beam of length L, in local axes
// (loads positive along the local y axis, moments anticlockwise).
double RowMoment(int type, double q1, double q2, double a, double c, double L, double x)
{
    switch (type) {
    case 1: // force q1 at a
        return -q1 * (L - a) * x / L + (x > a ? q1 * (x - a) : 0.0);
    case 2: { // q1 at a rising linearly to q2 at a + c
        if (c <= 0)
            return 0;
        const double b = a + c;
        const auto q = [&](double s) { return q1 + (q2 - q1) * (s - a) / c; };
        // Integrals of quadratics: Simpson's rule is exact.
        const auto simpson = [&](double lo, double hi, auto f) {
            return hi > lo ? (hi - lo) / 6 * (f(lo) + 4 * f((lo + hi) / 2) + f(hi)) : 0.0;
        };
        const double reactionI = -simpson(a, b, [&](double s) { return q(s) * (L - s); }) / L;
        return reactionI * x + simpson(a, std::min(x, b), [&](double s) { return q(s) * (x - s); });
    }
    case 5:
    case 6:
    case 7: // anticlockwise moment q1 at a
        return q1 * x / L - (x > a ? q1 : 0.0);
    default: // axial loads bend nothing
        return 0;
    }
}

} // namespace

double EleSimpleBeamMoment(const Tappf& s, int k, double x)
{
    if (k < 1 || size_t(k) >= s.el.size())
        return 0;
    const double L = s.el[size_t(k)][2];
    if (!(L > 0))
        return 0;
    double m = 0;
    for (int n = 1; n <= s.npf && n < s.Loadxx.size() && n < s.dff.size(); ++n) {
        if (s.Loadxx[n][1] != k)
            continue;
        const TEleLoadRow& r = s.dff[n];
        m += RowMoment(s.Loadxx[n][2], r[1], r[2], r[3], r[4], L, x);
    }
    return m;
}
