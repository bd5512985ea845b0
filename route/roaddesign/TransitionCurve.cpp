#include "roaddesign/TransitionCurve.h"

#include "kernel/LineMeasure.h"
#include "kernel/LineRelations.h"
#include "records/MessageBox.h"

#include <cmath>

const QString kSupportAddress = QStringLiteral("support@tarvola.cn");
const QString kMsgCirclePlacement = QStringLiteral("圆或圆弧与直线的相对位置不合适，操作失败！");
const QString kMsgTangentLengthUnreachable =
    QStringLiteral("给定的切线长在半径2至100000米之间无法实现，找不到合适的圆曲线半径，操作失败！");
const QString kMsgExternalDistanceUnreachable =
    QStringLiteral("给定的外距在小于起始半径的范围内无法实现，找不到合适的圆曲线半径，操作失败！");

namespace {

using Real = long double;

Real Power(Real base, int n) { return std::pow(base, Real(n)); }

// Terms of x: l^(4n+1) / (c_n A^(4n)); of y: l^(4n+3) / (d_n A^(4n+2)).
constexpr Real kXDiv[7] = {1.0L, 40.0L, 3456.0L, 599040.0L, 175472640.0L, 78033715200.0L, 49049763840000.0L};
constexpr Real kYDiv[6] = {6.0L, 336.0L, 42240.0L, 9676800.0L, 3530096640.0L, 1880240947200.0L};

Real SeriesX(Real l, Real A, int terms)
{
    Real sum = 0;
    for (int n = 0; n < terms; ++n) {
        const Real term = Power(l, 4 * n + 1) / kXDiv[n] / Power(A, 4 * n);
        sum += (n % 2 == 0) ? term : -term;
    }
    return sum;
}

Real SeriesY(Real l, Real A, int terms)
{
    Real sum = 0;
    for (int n = 0; n < terms; ++n) {
        const Real term = Power(l, 4 * n + 3) / kYDiv[n] / Power(A, 4 * n + 2);
        sum += (n % 2 == 0) ? term : -term;
    }
    return sum;
}

Real Shift(Real Ls, Real R)
{
    R = std::fabs(R);
    const Real ls2 = Ls * Ls;
    return ls2 / (24 * R) - ls2 * ls2 / (2688 * R * R * R);
}

Real TangentOffset(Real Ls, Real R) { return Ls / 2 - Ls * Ls * Ls / (240 * R * R); }

void Warn(const QString& text) { ShowMessageBox(text, MB_OK | MB_ICONWARNING); }

// Bisection on [lo, hi] holding a sign change of f: ends at a point whose
// residual is within ftol, or when the bracket is narrower than wtol. A
// bracket that stops shrinking (a residual that is not a number) ends the
// search too, so it always terminates.
template <typename F>
Real Bisect(F f, Real lo, Real hi, Real ftol, Real wtol)
{
    Real w = 1e10L;
    for (int round = 0; round < 400 && w >= wtol; ++round) {
        const Real mid = lo + (hi - lo) / 2;
        const Real flo = f(lo), fmid = f(mid), fhi = f(hi);
        if (std::fabs(flo) <= ftol)
            return lo;
        if (std::fabs(fmid) <= ftol)
            return mid;
        if (std::fabs(fhi) <= ftol)
            return hi;
        bool moved = false;
        if (flo * fmid < 0) {
            hi = mid;
            w = mid - lo;
            moved = true;
        }
        if (fmid * fhi < 0) {
            lo = mid;
            w = hi - mid;
            moved = true;
        }
        if (!moved)
            break;
    }
    return (lo + hi) / 2;
}

} // namespace

double GetClothoidXBySeries(double l, double A) { return double(SeriesX(l, A, 7)); }

double GetClothoidYBySeries(double l, double A) { return double(SeriesY(l, A, 6)); }

double GetClothoidXBySeries4(double l, double A) { return double(SeriesX(l, A, 4)); }

double GetClothoidYBySeries4(double l, double A) { return double(SeriesY(l, A, 4)); }

namespace {
Real QBySeries(Real A, Real R)
{
    const Real l = A * A / R, tau = A * A / (2 * R * R);
    return SeriesX(l, A, 4) - R * std::sin(tau);
}

Real RPlusPBySeries(Real A, Real R)
{
    const Real l = A * A / R, tau = A * A / (2 * R * R);
    return R * std::cos(tau) + SeriesY(l, A, 4);
}
} // namespace

double GetTransitionQBySeries(double A, double R) { return double(QBySeries(A, R)); }

double GetTransitionRPlusPBySeries(double A, double R) { return double(RPlusPBySeries(A, R)); }

double GetTransitionShift(double Ls, double R) { return double(Shift(Ls, R)); }

double GetTransitionTangentOffset(double Ls, double R) { return double(TangentOffset(Ls, R)); }

double GetTangentLengthOfPlaneCurve(const TLine& line1, const TLine& line2, double Ls, double R)
{
    const Real r = std::fabs(Real(R));
    const Real p = Shift(Ls, r), q = TangentOffset(Ls, r);
    const Real h = Real(GetMinAngleOfTwoLines(line1, line2)) / 2;
    if (h < 1e-5L) {
        ShowMessageBox(QStringLiteral(" 两线段夹角度为0，请与") + kSupportAddress + QStringLiteral("联系！"),
                       MB_OKCANCEL | MB_ICONWARNING);
        return 0;
    }
    return double((r + p) / std::tan(h) + q);
}

double SolveTransitionBetweenCircles(const TLine& circle1, const TLine& circle2)
{
    const Real D = GetDistanceOfTwoPoint(circle1.po, circle2.po);
    Real R1 = std::fabs(Real(circle1.r)), R2 = std::fabs(Real(circle2.r));
    if (R2 > R1)
        std::swap(R1, R2);
    const Real Rf = R1 * R2 / std::fabs(R1 - R2);
    const Real g = R1 - R2 - D;
    Real A = Rf * std::pow(56 * (1 - std::sqrt(1 - Real(6) / 7 * g / Rf)), Real(0.25)) - 2;
    auto f = [&](Real a) {
        const Real dx = QBySeries(a, R1) - QBySeries(a, R2);
        const Real dy = RPlusPBySeries(a, R1) - RPlusPBySeries(a, R2);
        return D - std::sqrt(dx * dx + dy * dy);
    };
    // Circles that touch or cross have no clothoid between them.
    if (!(g > 0) || !std::isfinite(double(A))) {
        Warn(kMsgCirclePlacement);
        return 0;
    }
    for (int round = 1;; ++round) {
        if (round > 10000) {
            Warn(kMsgCirclePlacement);
            return 0;
        }
        A += 0.01L;
        if (f(A) * f(A + 1) <= 0)
            break;
    }
    return double(Bisect(f, A, A + 1, 1e-7L, 1e-5L));
}

double SolveRadiusByTangentLength(double T, double Ls, double alfa)
{
    const Real t = std::tan(Real(alfa) / 2);
    auto g = [&](Real R) { return Real(T) - ((R + Shift(Ls, R)) * t + TangentOffset(Ls, R)); };
    Real R = 2;
    Real gR = g(R);
    for (;; R += 1) {
        // The scan has an upper bound: a tangent length that no radius of
        // the range gives ends here instead of scanning for ever.
        const Real gNext = g(R + 1);
        if (R + 1 > kMaxScanRadius || !std::isfinite(double(gR))) {
            Warn(kMsgTangentLengthUnreachable);
            return 0;
        }
        if (gR * gNext <= 0)
            break;
        gR = gNext;
    }
    return double(Bisect(g, R, R + 1, 1e-7L, 1e-7L));
}

double SolveTransitionLengthByShift(double p, double R)
{
    const Real r = R;
    auto h = [&](Real x) { return Real(p) - (x * x / (24 * r) - x * x * x * x / (2688 * r * r * r)); };
    Real x = 0;
    for (int round = 1;; ++round) {
        if (round > 4000) {
            Warn(kMsgCirclePlacement);
            return 0;
        }
        x += 2;
        if (h(x) * h(x + 2) <= 0)
            break;
    }
    return double(Bisect(h, x, x + 2, 1e-7L, 1e-5L));
}

double SolveRadiusByExternalDistance(double Ls, double E, double beta, double R0)
{
    const Real s = std::sin(Real(beta) / 2);
    auto e = [&](Real R) { return (R + Shift(Ls, R)) / s - R - Real(E); };
    Real R = std::fabs(Real(R0));
    if (!std::isfinite(double(R)) || !std::isfinite(double(e(R)))) {
        Warn(kMsgExternalDistanceUnreachable);
        return 0;
    }
    Real eR = e(R - 0.2L);
    for (;;) {
        R -= 0.2L;
        // The scan stops before the radius reaches 0: an external distance
        // that no smaller radius gives is reported, not scanned for ever.
        if (R - 0.2L <= 0) {
            Warn(kMsgExternalDistanceUnreachable);
            return 0;
        }
        const Real eNext = e(R - 0.2L);
        if (eR * eNext <= 0)
            break;
        eR = eNext;
    }
    return double(Bisect(e, R - 0.2L, R, 1e-7L, 1e-5L));
}
