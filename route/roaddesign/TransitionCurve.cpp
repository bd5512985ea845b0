#include "roaddesign/TransitionCurve.h"

#include "kernel/LineMeasure.h"
#include "kernel/LineRelations.h"
#include "records/TarvolaError.h"

#include <cmath>
#include <functional>

const QString kSupportAddress = QStringLiteral("support@tarvola.cn");
const QString kMsgCirclePlacement = QStringLiteral("圆或圆弧与直线的相对位置不合适，操作失败！");
const QString kMsgTangentLengthUnreachable =
    QStringLiteral("给定的切线长在半径2至100000米之间无法实现，找不到合适的圆曲线半径，操作失败！");
const QString kMsgExternalDistanceUnreachable =
    QStringLiteral("给定的外距在小于起始半径的范围内无法实现，找不到合适的圆曲线半径，操作失败！");

namespace {

using Real = long double;

// base^n for n >= 0 by squaring: a few products in extended precision, far
// within a double's last digit, where the general power costs hundreds of
// cycles on every term of the series the curve builders evaluate.
Real Power(Real base, int n)
{
    Real result = 1;
    for (; n > 0; n >>= 1) {
        if (n & 1)
            result *= base;
        base *= base;
    }
    return result;
}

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

[[noreturn]] void Fail(const QString& text) { throw TarvolaError(text); }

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

namespace {
// Shift p and tangent offset q of the complete transition the builders lay:
// the clothoid A² = R·Ls evaluated by the same series at Ls, τ = Ls/(2R).
// R(1 − cos τ) is taken as 2R·sin²(τ/2), which keeps its digits for large R.
void BuiltShiftAndOffset(Real Ls, Real R, Real& p, Real& q)
{
    R = std::fabs(R);
    if (Ls == 0) {
        p = q = 0;
        return;
    }
    // The series of GetClothoidXBySeries (7 terms) and GetClothoidYBySeries
    // (6 terms) at l = Ls written in τ: term n of x is
    // (−1)ⁿ·Ls·τ²ⁿ/((4n+1)(2n)!), of y (−1)ⁿ·Ls·τ²ⁿ⁺¹/((4n+3)(2n+1)!).
    const Real tau = Ls / (2 * R), h = std::sin(tau / 2);
    Real x = 0, y = 0, pw = 1, fact = 1; // pw = τ^k, fact = k!
    for (int k = 0; k <= 12; ++k) {
        if (k > 0) {
            pw *= tau;
            fact *= k;
        }
        const Real sign = (k / 2) % 2 == 0 ? 1 : -1;
        if (k % 2 == 0)
            x += sign * pw / ((2 * k + 1) * fact);
        else if (k <= 11)
            y += sign * pw / ((2 * k + 1) * fact);
    }
    p = Ls * y - 2 * R * h * h;
    q = Ls * x - R * std::sin(tau);
}

// The root of f, which grows over [lo, hi] with f(lo) <= 0 <= f(hi), to
// about 1e-12 of the residual's unit: false position with the Illinois
// halving (superlinear), every step kept inside the bracket, and plain
// bisection when a step would not shrink it. Returns the point with the
// smallest residual seen.
template <typename F>
Real SolveIncreasing(F f, Real lo, Real hi)
{
    Real flo = f(lo), fhi = f(hi);
    Real best = std::fabs(flo) <= std::fabs(fhi) ? lo : hi, fbest = std::min(std::fabs(flo), std::fabs(fhi));
    int side = 0;
    for (int round = 0; round < 400 && fbest > 1e-12L; ++round) {
        Real x = fhi != flo ? lo - flo * (hi - lo) / (fhi - flo) : lo + (hi - lo) / 2;
        const Real width = hi - lo;
        if (!(x > lo && x < hi))
            x = lo + width / 2;
        if (!(x > lo && x < hi))
            break;
        const Real fx = f(x);
        if (std::fabs(fx) < fbest) {
            best = x;
            fbest = std::fabs(fx);
        }
        if (fx < 0) {
            lo = x;
            flo = fx;
            if (side == -1)
                fhi /= 2;
            side = -1;
        } else {
            hi = x;
            fhi = fx;
            if (side == 1)
                flo /= 2;
            side = 1;
        }
        // A step that leaves most of the bracket standing is followed by a
        // halving, so the bracket always shrinks geometrically.
        if (hi - lo > width / 2) {
            const Real mid = lo + (hi - lo) / 2;
            const Real fm = f(mid);
            if (std::fabs(fm) < fbest) {
                best = mid;
                fbest = std::fabs(fm);
            }
            if (fm < 0) {
                lo = mid;
                flo = fm;
            } else {
                hi = mid;
                fhi = fm;
            }
            side = 0;
        }
    }
    return best;
}

// How closely a solved radius must give back the typed length (m).
constexpr Real kReproduceTolerance = 1e-7L;
} // namespace

double GetTransitionShiftOfClothoid(double Ls, double R)
{
    Real p, q;
    BuiltShiftAndOffset(Ls, R, p, q);
    return double(p);
}

double GetTransitionTangentOffsetOfClothoid(double Ls, double R)
{
    Real p, q;
    BuiltShiftAndOffset(Ls, R, p, q);
    return double(q);
}

double GetTransitionQBySeries(double A, double R) { return double(QBySeries(A, R)); }

double GetTransitionRPlusPBySeries(double A, double R) { return double(RPlusPBySeries(A, R)); }

double GetTransitionShift(double Ls, double R) { return double(Shift(Ls, R)); }

double GetTransitionTangentOffset(double Ls, double R) { return double(TangentOffset(Ls, R)); }

double GetTangentLengthOfPlaneCurve(const TLine& line1, const TLine& line2, double Ls, double R)
{
    const Real r = std::fabs(Real(R));
    const Real p = Shift(Ls, r), q = TangentOffset(Ls, r);
    const Real h = Real(GetMinAngleOfTwoLines(line1, line2)) / 2;
    if (h < 1e-5L)
        Fail(QStringLiteral(" 两线段夹角度为0，请与") + kSupportAddress + QStringLiteral("联系！"));
    return double((r + p) / std::tan(h) + q);
}

double SolveClothoidBetweenCircles(double radius1, double radius2, double D,
                                   const std::function<double(double A)>& centreDistance, double ftol, double wtol)
{
    Real R1 = std::fabs(Real(radius1)), R2 = std::fabs(Real(radius2));
    if (R2 > R1)
        std::swap(R1, R2);
    const Real Rf = R1 * R2 / std::fabs(R1 - R2);
    const Real g = R1 - R2 - Real(D);
    Real A = Rf * std::pow(56 * (1 - std::sqrt(1 - Real(6) / 7 * g / Rf)), Real(0.25)) - 2;
    auto f = [&](Real a) { return Real(D) - Real(centreDistance(double(a))); };
    // Circles that touch or cross have no clothoid between them.
    if (!(g > 0) || !std::isfinite(double(A)))
        Fail(kMsgCirclePlacement);
    for (int round = 1;; ++round) {
        if (round > 10000)
            Fail(kMsgCirclePlacement);
        A += 0.01L;
        if (f(A) * f(A + 1) <= 0)
            break;
    }
    return double(Bisect(f, A, A + 1, Real(ftol), Real(wtol)));
}

double SolveTransitionBetweenCircles(const TLine& circle1, const TLine& circle2)
{
    Real R1 = std::fabs(Real(circle1.r)), R2 = std::fabs(Real(circle2.r));
    if (R2 > R1)
        std::swap(R1, R2);
    // The centres of the osculating circles at the two radii by the series.
    auto distance = [&](double a) {
        const Real dx = QBySeries(a, R1) - QBySeries(a, R2);
        const Real dy = RPlusPBySeries(a, R1) - RPlusPBySeries(a, R2);
        return double(std::sqrt(dx * dx + dy * dy));
    };
    return SolveClothoidBetweenCircles(double(R1), double(R2), GetDistanceOfTwoPoint(circle1.po, circle2.po), distance,
                                       1e-7, 1e-5);
}

// Over the radii that leave an arc (R >= Ls/α, the two transitions turning
// no more than the deflection) the tangent length and the external distance
// of the symmetric curve both grow with R: the shift changes far less than
// the circle does. So each typed value has one radius, bracketed by the
// smallest such radius and the largest one searched, and bisection finds it.
double SolveRadiusByTangentLength(double T, double Ls, double alfa)
{
    const Real a = std::fabs(Real(alfa)), t = std::tan(a / 2);
    if (!std::isfinite(T) || !std::isfinite(Ls) || Ls < 0 || !(a > 0) || !(a < Real(M_PI)))
        Fail(kMsgTangentLengthUnreachable);
    auto g = [&](Real R) {
        Real p, q;
        BuiltShiftAndOffset(Ls, R, p, q);
        return (R + p) * t + q - Real(T);
    };
    const Real lo = std::max<Real>(2, Real(Ls) / a), hi = kMaxScanRadius;
    if (!(lo < hi) || g(lo) > kReproduceTolerance || g(hi) < -kReproduceTolerance)
        Fail(kMsgTangentLengthUnreachable);
    const Real R = SolveIncreasing(g, lo, hi);
    if (!(std::fabs(g(R)) <= kReproduceTolerance))
        Fail(kMsgTangentLengthUnreachable);
    return double(R);
}

double SolveTransitionLengthByShift(double p, double R)
{
    const Real r = std::fabs(Real(R));
    auto h = [&](Real x) { return Real(p) - (x * x / (24 * r) - x * x * x * x / (2688 * r * r * r)); };
    // The shift grows with the length from 0 up to √56·R, where the
    // two-term formula turns back: on that branch the typed shift has one
    // length (a root past the turn is no transition), found to the last digit.
    const Real top = std::sqrt(Real(56)) * r;
    if (!(p >= 0) || !(r > 0) || !std::isfinite(double(top)))
        Fail(kMsgCirclePlacement);
    auto g = [&](Real x) { return -h(x); };
    if (g(top) < 0)
        Fail(kMsgCirclePlacement);
    return double(SolveIncreasing(g, 0, top));
}

double SolveRadiusByExternalDistance(double Ls, double E, double beta, double R0)
{
    // The plain circle with the same E is the largest radius: the shift of a
    // transition only adds to E. The search starts at R0 itself, so a root
    // just below it (a short transition) is found too.
    const Real s = std::sin(Real(beta) / 2), a = Real(M_PI) - std::fabs(Real(beta));
    const Real hi = std::fabs(Real(R0));
    if (!std::isfinite(double(hi)) || !std::isfinite(E) || !std::isfinite(Ls) || Ls < 0 || !(s > 0) || !(s < 1) ||
        !(a > 0))
        Fail(kMsgExternalDistanceUnreachable);
    auto e = [&](Real R) {
        Real p, q;
        BuiltShiftAndOffset(Ls, R, p, q);
        return (R + p) / s - R - Real(E);
    };
    const Real eHi = e(hi);
    if (std::fabs(eHi) <= kReproduceTolerance)
        return double(hi);
    const Real lo = Ls > 0 ? Real(Ls) / a : hi * 1e-9L;
    if (!(lo < hi) || !(eHi > 0) || e(lo) > kReproduceTolerance)
        Fail(kMsgExternalDistanceUnreachable);
    const Real R = SolveIncreasing(e, lo, hi);
    if (!(std::fabs(e(R)) <= kReproduceTolerance))
        Fail(kMsgExternalDistanceUnreachable);
    return double(R);
}
