// Curve design tools: curves from a tangent length, an external distance, a
// point or a base line checked against the closed forms of the symmetric
// transition curve with p and q integrated from the clothoid; egg curve,
// line–circle transition, leader-line curves; elements by radii and the
// main-point stakes of a route.
#include "roaddesign/CurveDesign.h"

#include "roaddesign/CurveSupport.h"
#include "roaddesign/OlinesLength.h"
#include "roaddesign/PlaneCurve.h"
#include "roaddesign/RouteElements.h"
#include "roaddesign/TransitionChords.h"
#include "roaddesign/TransitionCurve.h"
#include "ClothoidFixture.h"
#include "RouteFixture.h"
#include "ThrownMessage.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTests.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/DrawContext.h"
#include "records/FastGEO.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

double V(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

// Line1 runs north into (0, 0); Line2 leaves it turned by alfa (positive: left).
void Tangents(double alfa, TLine& l1, TLine& l2)
{
    l1 = Segment(0, -3000, 0, 0);
    l2 = Segment(0, 0, -3000 * std::sin(alfa), 3000 * std::cos(alfa));
}

// Closed forms of the symmetric transition curve, p and q from the
// integrated clothoid.
struct Closed
{
    double T, E, L;
};

Closed ClosedForm(double R, double Ls, double alfa)
{
    long double p = 0, q = 0;
    ExactShiftAndOffset(Ls, R, p, q);
    const double b0 = Ls / (2 * R);
    return {double((R + p) * std::tan(alfa / 2) + q), double((R + p) / std::cos(alfa / 2) - R),
            R * (alfa - 2 * b0) + 2 * Ls};
}

// Tangent length and external distance of a built curve as placed: from the
// intersection point to its start, and to the nearest point of the curve.
double BuiltT(const TOLines& o) { return GetDistanceOfTwoPoint(o[1].ExtractPoint(0), {0, 0}); }

double DistanceToCurve(const TUserDefPoint& p, const TOLines& o)
{
    double best = 1e30;
    for (qsizetype i = 1; i < o.size(); ++i) {
        const TLine& l = o[i];
        double d;
        if (std::fabs(l.r) > 1e-7) {
            const double ang = std::atan2(p.Y - l.po.Y, p.X - l.po.X);
            const TUserDefPoint foot{l.po.X + std::fabs(l.r) * std::cos(ang), l.po.Y + std::fabs(l.r) * std::sin(ang)};
            d = IsPointOnLineOrArc(foot, l) ? GetDistanceOfTwoPoint(p, foot) : 1e30;
        } else {
            d = FastGEO::DistanceFromPointToSegment(p.X, p.Y, l.Points[0].X, l.Points[0].Y, l.Points[1].X,
                                                    l.Points[1].Y);
        }
        best = std::min(best, d);
    }
    return best;
}

double BuiltE(const TOLines& o) { return DistanceToCurve({0, 0}, o); }

} // namespace

TEST(CurveDesign, BalancedCurveGivesTheTypedTangentLengthAndExternalDistance)
{
    // The series formulas miss T by about 5 mm at α = 1 rad and 4 cm at 2 rad;
    // the built curve must return what was typed.
    for (double alfa : {0.3, 1.0, 2.0}) {
        for (int side : {1, -1}) {
            TLine l1, l2, arc;
            Tangents(side * alfa, l1, l2);
            const TOLines byT = CreateBalancedPlaneCurveOlinesByTangentLength(l1, l2, 300, arc);
            ASSERT_GT(byT.size(), 3);
            const double R = std::fabs(arc.r), Ls = alfa * R / 2;
            const Closed c = ClosedForm(R, Ls, alfa);
            EXPECT_NEAR(BuiltT(byT), 300, 1e-6) << alfa;
            EXPECT_NEAR(c.T, 300, 1e-6) << alfa;
            EXPECT_NEAR(V(byT[1], "L="), c.L, 1e-4);
            EXPECT_NEAR(V(byT[1], "ls1="), Ls, 1e-7);

            const TOLines byE = CreateBalancedPlaneCurveOlinesByExternalDistance(l1, l2, 40, arc);
            ASSERT_GT(byE.size(), 3);
            const double RE = std::fabs(arc.r);
            EXPECT_NEAR(ClosedForm(RE, alfa * RE / 2, alfa).E, 40, 1e-6) << alfa;
            EXPECT_NEAR(BuiltE(byE), 40, 1e-6) << alfa;
        }
    }
    TLine l1, l2, arc;
    Tangents(M_PI / 3, l1, l2);
    const TOLines byR = CreateBalancedPlaneCurveOlinesByRadius(l1, l2, 400, arc);
    EXPECT_NEAR(V(byR[1], "ls1="), 209.4395102, 1e-6);
}

TEST(CurveDesign, ConvexCurveTakesTheFirstGivenValue)
{
    const double alfa = 0.8;
    TLine l1, l2;
    Tangents(alfa, l1, l2);
    // E wins over T; the transitions meet without an arc.
    const TOLines byE = CreateConvexCurveOlines(l1, l2, 25, 300, 0, 0);
    ASSERT_GT(byE.size(), 3);
    for (qsizetype i = 1; i < byE.size(); ++i)
        EXPECT_LT(std::fabs(byE[i].r), 1e-7);
    EXPECT_NEAR(BuiltE(byE), 25, 1e-6);
    const double R = V(byE[1], "R=");
    EXPECT_NEAR(ClosedForm(R, alfa * R, alfa).E, 25, 1e-6);

    const TOLines byT = CreateConvexCurveOlines(l1, l2, 0, 300, 0, 0);
    EXPECT_NEAR(BuiltT(byT), 300, 1e-6);
    const TOLines byLs = CreateConvexCurveOlines(l1, l2, 0, 0, 160, 0);
    EXPECT_NEAR(V(byLs[1], "R="), 160 / alfa, 1e-9);
    EXPECT_NEAR(V(byLs[1], "ls1="), 160, 1e-12);
    EXPECT_TRUE(CreateConvexCurveOlines(l1, l2, 0, 0, 0, 0).isEmpty());
}

TEST(CurveDesign, CircularCurveThroughPoint)
{
    // Interior angle 120°: the point at the middle of the circular curve of
    // radius 300 gives 300 back (the other root is about 21.539).
    const double alfa = M_PI / 3, R = 300, T = R * std::tan(alfa / 2);
    TLine l1, l2;
    Tangents(alfa, l1, l2);
    const TUserDefPoint O{-R, -T};
    const TUserDefPoint Pm{O.X + R * std::cos(alfa / 2), O.Y + R * std::sin(alfa / 2)};
    const TOLines o = CreateCircularCurveThroughPoint(Pm, l1, l2);
    ASSERT_EQ(o.size(), 2);
    EXPECT_NEAR(std::fabs(o[1].r), 300, 1e-6);
    EXPECT_EQ(V(o[1], "LineEleCount="), 1);
    // The smaller root of the same equation.
    const TUserDefPoint F{0, Pm.Y};
    const double b = std::fabs(F.Y), c = std::fabs(Pm.X), d = std::tan((M_PI - alfa) / 2);
    const double qa = 1 / (d * d), qb = -2 * (c + b / d), qc = b * b + c * c;
    EXPECT_NEAR((-qb - std::sqrt(qb * qb - 4 * qa * qc)) / (2 * qa), 21.539, 1e-3);

    // A point outside the corner lies on no curve between the tangents: a
    // message, not the circle through its mirror image.
    EXPECT_EQ(ThrownMessage([&] { CreateCircularCurveThroughPoint({50, -100}, l1, l2); }), kMsgNoCircleThroughPoint);
}

TEST(CurveDesign, TransitionCurveThroughPointPassesThroughIt)
{
    const double alfa = 0.9;
    TLine l1, l2, arc;
    Tangents(alfa, l1, l2);
    const TUserDefPoint P{-12, -60};
    const double R0 = std::fabs(CreateCircularCurveThroughPoint(P, l1, l2)[1].r);
    for (double Ls : {0.0, 40.0}) {
        const TOLines o = CreatePlaneCurveOlinesThroughPoint(P, l1, l2, Ls, arc);
        ASSERT_GT(o.size(), 3) << Ls;
        EXPECT_LT(std::fabs(arc.r), R0);
        EXPECT_LT(DistanceToCurve(P, o), 1e-6) << Ls;
    }
    // Lines without a shared point are refused.
    EXPECT_EQ(ThrownMessage([&] { CreatePlaneCurveOlinesThroughPoint(P, l1, Segment(5, 5, 9, 9), 0, arc); }),
              kMsgNoCommonPoint);
}

TEST(CurveDesign, CurvesTangentToTheBaseLine)
{
    // A at (0, 0) after line 1 running north, B 80 further turned 30° right,
    // line 3 turned another 40° right.
    const double a1 = 30 * M_PI / 180, a2 = 40 * M_PI / 180, AB = 80;
    const TLine line1 = Segment(0, -500, 0, 0);
    const TUserDefPoint B{AB * std::sin(a1), AB * std::cos(a1)};
    const TLine base = Segment(0, 0, B.X, B.Y);
    const TLine line3 = Segment(B.X, B.Y, B.X + 500 * std::sin(a1 + a2), B.Y + 500 * std::cos(a1 + a2));
    for (double Ls : {0.0, 30.0}) {
        const TOLines o = CreatePlaneCurveOlinesTangentToBaseLine(line1, base, line3, Ls);
        ASSERT_GT(o.size(), 3) << Ls;
        TLine arc;
        for (qsizetype i = 1; i < o.size(); ++i)
            if (std::fabs(o[i].r) > 1)
                arc = o[i];
        const double d = GetDistanceOfPointToLine(base, arc.po);
        EXPECT_NEAR(d, std::fabs(arc.r), 1e-6) << Ls;
        if (Ls == 0) {
            EXPECT_NEAR(V(o[1], "ls1="), (a1 + a2) * std::fabs(arc.r) / 2, 1e-6);
        }
    }

    TLine l1 = line1, l3 = line3;
    const TOLines c = CreateCircularCurveTangentToBaseLine(1, l1, base, l3);
    ASSERT_EQ(c.size(), 2);
    const double R = AB / (std::tan(a1 / 2) + std::tan(a2 / 2));
    EXPECT_NEAR(c[1].r, -R, 1e-9);
    EXPECT_GT(c[1].po.X, 0); // right of line 1
    EXPECT_NEAR(GetLineLength(l1) + GetLineLength(l3), AB, 1e-9);
    EXPECT_TRUE(IsSamePoint(GetLineStartPoint(l3), B));
    EXPECT_NEAR(GetDistanceOfPointToLine(base, c[1].po), R, 1e-9);
    EXPECT_TRUE(IsSamePoint(GetLineEndPoint(l1), {0, 0}));

    // A transition too long for any radius below the start: a message, the scan ends.
    EXPECT_EQ(ThrownMessage([&] { CreatePlaneCurveOlinesTangentToBaseLine(line1, base, line3, 5000); }),
              kMsgNoCurveRadius);
}

TEST(CurveDesign, EggShapedCurveBetweenNestedCircles)
{
    // Circles placed on a clothoid of A = 250 at the radii 1000 and 300.
    const double A = 250, Rb = 1000, Rs = 300;
    long double xb = 0, yb = 0, xs = 0, ys = 0;
    ExactClothoidL(A * A / Rb, A, xb, yb);
    ExactClothoidL(A * A / Rs, A, xs, ys);
    const double tb = A * A / Rb / (2 * Rb), ts = A * A / Rs / (2 * Rs);
    const TUserDefPoint Cb{double(xb) - Rb * std::sin(tb), double(yb) + Rb * std::cos(tb)};
    const TUserDefPoint Cs{double(xs) - Rs * std::sin(ts), double(ys) + Rs * std::cos(ts)};
    TLine big = Arc(Cb.X + Rb, Cb.Y, Cb.X - Rb, Cb.Y, Cb.X, Cb.Y, Rb);
    TLine small = Arc(Cs.X + Rs, Cs.Y, Cs.X - Rs, Cs.Y, Cs.X, Cs.Y, Rs);
    const TOLines o = CreateEggShapedCurveOlines(big, small);
    ASSERT_GT(o.size(), 21);
    const TLine& h = o[1];
    EXPECT_EQ(V(h, "ls1="), 62.5);
    EXPECT_EQ(V(h, "ls2="), 208.333);
    EXPECT_NEAR(V(h, "ls="), 145.833, 1e-9);
    EXPECT_EQ(V(h, "R1="), 1000);
    EXPECT_EQ(V(h, "R2="), 300);
    EXPECT_EQ(V(h, "tcType="), 52);
    EXPECT_EQ(V(h, "segCount="), o.size() - 1);
    EXPECT_NEAR(GetOlinesLength(o), A * A / Rs - A * A / Rb, 1e-5);
    // The piece starts on the big circle and ends on the small one.
    EXPECT_NEAR(GetDistanceOfTwoPoint(o[1].ExtractPoint(0), Cb), Rb, 1e-3);
    EXPECT_NEAR(GetDistanceOfTwoPoint(o.last().ExtractPoint(1), Cs), Rs, 1e-3);
}

TEST(CurveDesign, TransitionFromAStraightIntoACircle)
{
    // Gap 1.0410854 for r = 400: the transition of 100 starts q = 49.974 before
    // the foot of the centre.
    const TLine straight = Segment(0, 0, 1000, 0);
    const TLine circle = Arc(900, 401.0410854, 100, 401.0410854, 500, 401.0410854, 400);
    const TOLines o = CreateTransitionBetweenLineAndCircle(circle, straight);
    ASSERT_GT(o.size(), 2);
    EXPECT_NEAR(o[1].Points[0].X, 500 - 49.974, 1e-3);
    EXPECT_NEAR(o[1].Points[0].Y, 0, 1e-9);
    EXPECT_NEAR(GetOlinesLength(o), 100, 1e-3);
    EXPECT_NEAR(GetDistanceOfTwoPoint(o.last().ExtractPoint(1), circle.po), 400, 1e-3);
    // A circle crossing the straight gives nothing.
    EXPECT_TRUE(CreateTransitionBetweenLineAndCircle(Arc(0, 0, 0, 0, 500, 300, 400), straight).isEmpty());

    // Picked from a drawn line on the page: the straight and the circle.
    TOLinesSet page{TOLines(), Object({straight}, 31), Object({circle}, 31)};
    TDrawContext ctx;
    ctx.PageLines = &page;
    DrawContextScope scope(ctx);
    const TOLines picked = LinkLineAndArcByTransitionCurve(Segment(300, 0.5, 500, 1.3));
    ASSERT_EQ(picked.size(), o.size());
    EXPECT_NEAR(picked[1].Points[0].X, o[1].Points[0].X, 1e-9);
    EXPECT_EQ(ThrownMessage([&] { LinkLineAndArcByTransitionCurve(Segment(300, 0.5, 600, 0.2)); }),
              kMsgNoSuitablePicks);
}

TEST(CurveDesign, CurvesAtTwoVirtualIntersectionPoints)
{
    const TLine a = Segment(0, 0, 0, 500), b = Segment(300, 800, 900, 800);
    TLine arc;
    const TOLines o = CreateCurveOlinesOfTwoVirtualJD(a, b, 100, 0, arc);
    ASSERT_GT(o.size(), 3);
    EXPECT_NEAR(V(o[1], "ls1="), 25 * M_PI, 1e-9);
    EXPECT_TRUE(IsSamePoint(o[1].ExtractPoint(0), {0, 800 - V(o[1], "T1=")}));
    EXPECT_EQ(CreateCircularCurveOlinesOfTwoVirtualJD(a, b, 100, arc).size(), 2);
    EXPECT_EQ(CreateThreePointCurveOlines(a, b, 100, 0, arc).size(), 2);
    EXPECT_NEAR(V(CreateThreePointCurveOlines(a, b, 100, -10, arc)[1], "ls1="), 25 * M_PI, 1e-9);
    EXPECT_NEAR(V(CreateThreePointCurveOlines(a, b, 100, 30, arc)[1], "ls1="), 30, 1e-12);
    EXPECT_TRUE(CreateCurveOlinesOfTwoVirtualJD(a, Segment(10, 0, 10, 500), 100, 0, arc).isEmpty());
}

TEST(RouteElements, ElementsChainByRadiiAndLength)
{
    // From (0, 0) heading north: straight 100, transition into −300, arc 100,
    // transition out: every element starts where the last ended.
    TLine tangent = Segment(0, 0, 0, -50), next;
    TOLines route;
    struct Step
    {
        double L, R1, R2;
    };
    for (const Step& s : {Step{100, 1e30, 1e30}, Step{60, 1e30, -300}, Step{100, -300, -300}, Step{60, -300, 1e30}}) {
        const TOLines e = CreateRouteElementByRadiiAndLength(tangent, s.L, s.R1, s.R2, next);
        ASSERT_GT(e.size(), 1);
        if (route.size() > 1) {
            EXPECT_TRUE(IsSamePoint(GetOlinesEndPoint(route), e[1].ExtractPoint(0)));
        }
        EXPECT_NEAR(GetOlinesLength(e), s.L, 1e-3);
        if (s.R1 == s.R2 && s.R1 < 1e20) {
            EXPECT_LT(V(e[1], "ALFA="), 0);
            EXPECT_NEAR(V(e[1], "T="), 300 * std::tan(100.0 / 600), 1e-9);
            EXPECT_GT(V(e[1], "W="), 0);
            EXPECT_NEAR(e[1].r, -300, 1e-12);
        }
        route = ConcatOlines(route.isEmpty() ? TOLines{TLine()} : route, e);
        tangent = next;
    }
    // Turned right by 60/300 + 100/300 in total.
    const double heading = std::atan2(GetLineStartPoint(tangent).X - GetLineEndPoint(tangent).X,
                                      GetLineStartPoint(tangent).Y - GetLineEndPoint(tangent).Y);
    EXPECT_NEAR(heading, 60.0 / 300 + 100.0 / 300, 1e-6);

    // Half a turn or more: the arc alone, the next tangent 200 long.
    const TOLines half = CreateRouteElementByRadiiAndLength(Segment(0, 0, 0, -50), 700 * M_PI, 700, 700, next);
    EXPECT_NEAR(half[1].Points[1].X, -1400, 1e-6);
    EXPECT_NEAR(GetLineLength(next), 200, 1e-9);
}

TEST(RouteElements, MainPointStakesAndElementMarks)
{
    // Two straights sharing a point: three stakes.
    TLine s1 = Segment(0, 0, 0, 100), s2 = Segment(0, 100, 0, 250);
    SetKeys(s1, {{"tcType=", 49}, {"segCount=", 1}});
    SetKeys(s2, {{"tcType=", 49}, {"segCount=", 1}});
    TOLines straights = Object({s1, s2});
    EXPECT_EQ(CreateMainPointStakeLinesOfRoute(straights, 20).size() - 1, 3);
    EXPECT_EQ(V(straights[1], "ZZHH="), 0);

    // A transition of many chords: stakes only at its ends, every chord marked.
    TLine tangent = Segment(0, 0, 0, -50), next;
    TOLines t = CreateRouteElementByRadiiAndLength(tangent, 60, 1e30, 300, next);
    const int n = int(t.size() - 1);
    ASSERT_GT(n, 2);
    const TOLines stakes = CreateMainPointStakeLinesOfRoute(t, 20);
    EXPECT_EQ(stakes.size() - 1, 2);
    for (int i = 1; i <= n; ++i)
        EXPECT_EQ(V(t[i], "ZZHH="), 1);
    EXPECT_EQ(V(t[1], "Begin="), 1);
    EXPECT_EQ(V(t[n], "End="), 1);

    // A combined curve: its ends and the start, middle and end of its arc.
    TLine l1, l2, arc;
    Tangents(0.6, l1, l2);
    TOLines curve = CreateSymmetricPlaneCurveOlines(l1, l2, 50, 400, arc);
    EXPECT_EQ(CreateMainPointStakeLinesOfRoute(curve, 20).size() - 1, 5);
}
