// Clothoid series, shift and tangent offset, tangent length and the solvers,
// including the conditions under which a solver has nothing to find.
#include "roaddesign/TransitionCurve.h"

#include "records/MessageBox.h"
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

    MessageRecorder rec;
    EXPECT_EQ(GetTangentLengthOfPlaneCurve(Segment(0, 0, 10, 0), Segment(0, 5, 10, 5), 100, 400), 0);
    ASSERT_EQ(rec.entries().size(), 1);
    EXPECT_TRUE(rec.lastText().startsWith(QStringLiteral(" 两线段夹角度为0，请与")));
    EXPECT_EQ(rec.entries()[0].flags & 0x0F, MB_OKCANCEL);
}

TEST(TransitionSolvers, FindTheKnownCurve)
{
    MessageRecorder rec;
    const double p = GetTransitionShift(100, 400), q = GetTransitionTangentOffset(100, 400);
    const double T = (400 + p) * std::tan(M_PI / 6) + q;
    EXPECT_NEAR(SolveRadiusByTangentLength(T, 100, M_PI / 3), 400, 1e-7);
    EXPECT_NEAR(SolveTransitionLengthByShift(1.0410854, 400), 100, 1e-9);

    // External distance E of the curve R 400, Ls 100, interior angle 120°,
    // searched down from the plain circle of the same E.
    const double beta = 2 * M_PI / 3;
    const double E = (400 + p) / std::sin(beta / 2) - 400;
    const double R0 = E / (1 / std::sin(beta / 2) - 1);
    EXPECT_NEAR(SolveRadiusByExternalDistance(100, E, beta, R0), 400, 1e-4);

    // Radii 1000 and 300 whose centre distance comes from A = 250.
    const double dx = GetTransitionQBySeries(250, 1000) - GetTransitionQBySeries(250, 300);
    const double dy = GetTransitionRPlusPBySeries(250, 1000) - GetTransitionRPlusPBySeries(250, 300);
    const double D = std::hypot(dx, dy);
    TLine c1 = Arc(1000, 0, 1000, 0, 0, 0, 1000), c2 = Arc(300 + D, 0, 300 + D, 0, D, 0, 300);
    EXPECT_NEAR(SolveTransitionBetweenCircles(c1, c2), 250, 1e-5);
    EXPECT_NEAR(SolveTransitionBetweenCircles(c2, c1), 250, 1e-5);
    EXPECT_TRUE(rec.entries().isEmpty());
}

// Every solver ends, with its warning and 0, when nothing can be found.
TEST(TransitionSolvers, UnreachableConditionsEndWithAMessage)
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
    for (const Case& c : cases) {
        MessageRecorder rec;
        EXPECT_EQ(c.solve(), 0) << c.name;
        ASSERT_EQ(rec.entries().size(), 1) << c.name;
        EXPECT_EQ(rec.lastText(), c.message) << c.name;
    }
}
