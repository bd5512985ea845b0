// Clothoid series, shift and tangent offset, tangent length and the solvers,
// including the conditions under which a solver has nothing to find.
#include "roaddesign/TransitionCurve.h"

#include "records/MessageBox.h"
#include "roaddesign/PlaneCurve.h"
#include "ThrownMessage.h"
#include "ClothoidFixture.h"
#include "RouteFixture.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

// Tangent lines meeting at (0, 0) with the deflection alfa (positive: left).
void Tangents(double alfa, TLine& l1, TLine& l2)
{
    l1 = Segment(0, -1000, 0, 0);
    l2 = Segment(0, 0, -1000 * std::sin(alfa), 1000 * std::cos(alfa));
}

} // namespace

TEST(TransitionSeries, MatchTheClothoidUpToOneRadianOfTurn)
{
    const double A = 100;
    for (double tau : {0.05, 0.3, 0.7, 1.0}) {
        const double l = A * std::sqrt(2 * tau);
        double x, y;
        ExactClothoid(l, A, x, y);
        EXPECT_NEAR(GetClothoidXBySeries(l, A), x, 1e-8) << tau;
        EXPECT_NEAR(GetClothoidYBySeries(l, A), y, 1e-8) << tau;
        EXPECT_NEAR(GetClothoidXBySeries4(l, A), x, 5e-4) << tau;
        EXPECT_NEAR(GetClothoidYBySeries4(l, A), y, 5e-4) << tau;
    }
}

TEST(TransitionSeries, ShiftAndTangentOffset)
{
    EXPECT_NEAR(GetTransitionQBySeries(200, 400), 49.97397, 5e-6);
    EXPECT_NEAR(GetTransitionRPlusPBySeries(200, 400), 401.04109, 5e-6);
    EXPECT_NEAR(GetTransitionTangentOffset(100, 400), 49.973958, 5e-7);
    EXPECT_NEAR(GetTransitionShift(100, 400), 1.041085, 5e-7);
    EXPECT_EQ(GetTransitionShift(100, -400), GetTransitionShift(100, 400));
    EXPECT_EQ(GetTransitionTangentOffset(100, -400), GetTransitionTangentOffset(100, 400));
}

TEST(TransitionTangentLength, SymmetricCurveAndParallelLines)
{
    TLine l1, l2;
    Tangents(M_PI / 3, l1, l2); // interior angle 120°
    EXPECT_NEAR(GetTangentLengthOfPlaneCurve(l1, l2, 100, 400), 281.5151, 5e-5);

    EXPECT_TRUE(ThrownMessage([] {
                    GetTangentLengthOfPlaneCurve(Segment(0, 0, 10, 0), Segment(0, 5, 10, 5), 100, 400);
                }).startsWith(QStringLiteral(" 两线段夹角度为0，请与")));
}

TEST(TransitionSolvers, FindTheKnownCurve)
{
    MessageRecorder rec;
    long double p, q;
    ExactShiftAndOffset(100, 400, p, q);
    const double T = double((400 + p) * std::tan(M_PIl / 6) + q);
    EXPECT_NEAR(SolveRadiusByTangentLength(T, 100, M_PI / 3), 400, 1e-7);
    // The shift of Ls 100 rounded to 7 decimals: 100 to within 1e-6.
    EXPECT_NEAR(SolveTransitionLengthByShift(1.0410854, 400), 100, 1e-6);

    // External distance E of the curve R 400, Ls 100, interior angle 120°,
    // searched below the plain circle of the same E.
    const double beta = 2 * M_PI / 3;
    const double E = double((400 + p) / std::sin(M_PIl / 3) - 400);
    const double R0 = E / (1 / std::sin(beta / 2) - 1);
    EXPECT_NEAR(SolveRadiusByExternalDistance(100, E, beta, R0), 400, 1e-7);

    // Radii 1000 and 300 whose centre distance comes from A = 250.
    const double dx = GetTransitionQBySeries(250, 1000) - GetTransitionQBySeries(250, 300);
    const double dy = GetTransitionRPlusPBySeries(250, 1000) - GetTransitionRPlusPBySeries(250, 300);
    const double D = std::hypot(dx, dy);
    TLine c1 = Arc(1000, 0, 1000, 0, 0, 0, 1000), c2 = Arc(300 + D, 0, 300 + D, 0, D, 0, 300);
    EXPECT_NEAR(SolveTransitionBetweenCircles(c1, c2), 250, 1e-5);
    EXPECT_NEAR(SolveTransitionBetweenCircles(c2, c1), 250, 1e-5);
    EXPECT_TRUE(rec.entries().isEmpty());
}

// The clothoid's own shift and offset, which the builders lay, against the
// quadrature of the Fresnel integrals; the two-term formulas drift from them
// as Ls/R grows.
TEST(TransitionSolvers, ShiftAndOffsetOfTheBuiltClothoid)
{
    for (auto [Ls, R] : {std::pair{100.0, 400.0}, {280.0, 300.0}, {20.0, 5000.0}, {150.0, 80.0}}) {
        long double p, q;
        ExactShiftAndOffset(Ls, R, p, q);
        EXPECT_NEAR(GetTransitionShiftOfClothoid(Ls, R), double(p), 1e-9) << Ls << " " << R;
        EXPECT_NEAR(GetTransitionTangentOffsetOfClothoid(Ls, R), double(q), 1e-9) << Ls << " " << R;
    }
    EXPECT_EQ(GetTransitionShiftOfClothoid(0, 400), 0);
    EXPECT_EQ(GetTransitionTangentOffsetOfClothoid(0, 400), 0);
}

// The transition length for a shift, against the exact inversion of the
// two-term shift Ls² = 56R²(1 − √(1 − 6p/(7R))): also a shift below that of
// a 2 m transition, which a scan starting at 2 m misses (it found a root
// past the formula's turn, 4233 m for 0.1 mm on R 400).
TEST(TransitionSolvers, TransitionLengthForSmallAndLargeShifts)
{
    for (auto [p, R] : {std::pair{1e-4, 400.0}, {0.01, 400.0}, {1.0410854, 400.0}, {300.0, 400.0}, {0.0, 400.0}}) {
        const long double exact = std::sqrt(56 * R * R * (1 - std::sqrt(1 - 6 * (long double)(p) / (7 * R))));
        EXPECT_NEAR(SolveTransitionLengthByShift(p, R), double(exact), 1e-9) << p;
    }
    EXPECT_EQ(ThrownMessage([] { SolveTransitionLengthByShift(-1, 400); }), kMsgCirclePlacement);
}

// A typed external distance just below the plain circle's radius (a short
// transition on a large deflection) is found, and the curve's E is met to
// 1e-6 m: the reference E comes from the quadrature of the clothoid.
TEST(TransitionSolvers, ExternalDistanceJustBelowTheStartRadius)
{
    struct Case
    {
        double Ls, E, beta, R0, R;
    };
    const double beta = 0.6981317007977319; // 40°
    for (const Case& c : {Case{20, 9619.031746828705, beta, 5000.00506601049, 5000},
                          Case{50, 1924.1089563232467, beta, 1000.1583093167552, 1000},
                          Case{100, 0, 2 * M_PI / 3, 0, 400}, Case{280, 0, M_PI - 80 * M_PI / 180, 0, 300}}) {
        long double p, q;
        const long double s = std::sin((long double)(c.beta) / 2);
        Case k = c;
        if (k.E == 0) { // derive E and the start radius from the true radius
            ExactShiftAndOffset(k.Ls, k.R, p, q);
            k.E = double((k.R + p) / s - k.R);
            k.R0 = double(k.E / (1 / s - 1));
        }
        const double R = SolveRadiusByExternalDistance(k.Ls, k.E, k.beta, k.R0);
        EXPECT_NEAR(R, k.R, 1e-6) << k.Ls;
        ExactShiftAndOffset(k.Ls, R, p, q);
        EXPECT_NEAR(double((R + p) / s - R), k.E, 1e-6) << k.Ls;
    }
}

// The curve built for a typed tangent length gives it back to 1e-6 m,
// measured on the built curve's start point, and agrees with the radius
// whose tangent length the quadrature gives.
TEST(TransitionSolvers, TangentLengthIsMetByTheBuiltCurve)
{
    struct Case
    {
        double R, Ls, degrees, T;
    };
    for (const Case& c : {Case{300, 280, 80, 399.7858445}, Case{400, 100, 60, 0}, Case{5000, 20, 140, 0},
                          Case{60, 100, 120, 0}, Case{1000, 0, 30, 0}}) {
        const long double alfa = c.degrees * M_PIl / 180;
        long double p, q;
        ExactShiftAndOffset(c.Ls, c.R, p, q);
        const double T = c.T != 0 ? c.T : double((c.R + p) * std::tan(alfa / 2) + q);
        const double R = SolveRadiusByTangentLength(T, c.Ls, double(alfa));
        EXPECT_NEAR(R, c.R, 1e-6) << c.R;
        ExactShiftAndOffset(c.Ls, R, p, q);
        EXPECT_NEAR(double((R + p) * std::tan(alfa / 2) + q), T, 1e-6) << c.R;

        TLine l1, l2, arc;
        Tangents(double(alfa), l1, l2);
        const TOLines curve = CreatePlaneCurveOlinesByTangentLength(l1, l2, T, c.Ls, arc);
        ASSERT_GT(curve.size(), 1) << c.R;
        const TUserDefPoint start = curve[1].ExtractPoint(0);
        const TUserDefPoint end = curve.last().ExtractPoint(1);
        EXPECT_NEAR(std::hypot(start.X, start.Y), T, 1e-6) << c.R;
        EXPECT_NEAR(std::hypot(end.X, end.Y), T, 1e-6) << c.R;
    }
}

// Every solver ends, with its message thrown, when nothing can be found.
TEST(TransitionSolvers, UnreachableConditionsThrowTheirMessage)
{
    struct Case
    {
        const char* name;
        std::function<double()> solve;
        QString message;
    };
    const TLine big = Arc(1000, 0, 1000, 0, 0, 0, 1000);
    const QList<Case> cases = {
        {"tangent length too long", [] { return SolveRadiusByTangentLength(1e9, 100, M_PI / 3); },
         kMsgTangentLengthUnreachable},
        {"tangent length too short for the transitions", [] { return SolveRadiusByTangentLength(50, 100, M_PI / 3); },
         kMsgTangentLengthUnreachable},
        {"tangent length not a number", [] { return SolveRadiusByTangentLength(std::nan(""), 100, 1); },
         kMsgTangentLengthUnreachable},
        {"external distance below any radius", [] { return SolveRadiusByExternalDistance(100, 500, 2, 30); },
         kMsgExternalDistanceUnreachable},
        {"external distance from an infinite radius", [] { return SolveRadiusByExternalDistance(100, 5, 2, INFINITY); },
         kMsgExternalDistanceUnreachable},
        {"shift too large", [] { return SolveTransitionLengthByShift(1e6, 400); }, kMsgCirclePlacement},
        {"crossing circles", [&] { return SolveTransitionBetweenCircles(big, Arc(1300, 0, 1300, 0, 800, 0, 500)); },
         kMsgCirclePlacement},
        {"equal circles", [&] { return SolveTransitionBetweenCircles(big, big); }, kMsgCirclePlacement},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ThrownMessage(c.solve), c.message) << c.name;
}
