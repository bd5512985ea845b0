// Pile and culvert objects on a route, and the element reports and tangent
// lines of the route elements under a stake.
#include "stakes/RouteElementInfo.h"
#include "stakes/StakeStructures.h"

#include "RouteFixture.h"
#include "kernel/LineBasics.h"
#include "kernel/LineMeasure.h"
#include "records/ObjectKinds.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

double V(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

// North 200 from K1+000 with a long chain at K1+080 = K1+070 (10 m repeated):
// the displayed "#K1+075" lies 85 m along the route.
TOLines RouteWithEquation(PagesScope*& scope)
{
    TOLines route = NorthStraight(200);
    SetKeys(route[1], {{"lich0=", 1}, {"m0=", 0}, {"DuanLianID=", 7}});
    scope = new PagesScope(TOlinesSetSet{Page({route, EquationTable(7, QStringLiteral("t"), {{1080, 1070}})})});
    return route;
}

TStructurePlace At(const QString& km, const QString& m, const QString& angle)
{
    TStructurePlace p;
    p.Km = km;
    p.M = m;
    p.Angle = angle;
    return p;
}

TUserDefPoint Centre(const TLine& l) { return l.po; }

} // namespace

TEST(StakeStructures, PileRowsAlongTheSkewAxis)
{
    PagesScope* scope = nullptr;
    const TOLines route = RouteWithEquation(scope);
    std::unique_ptr<PagesScope> guard(scope);
    TPileRowInput in;
    in.R = 0.3;
    in.RightSpacings = {0.5, 2};
    // On the normal: right piles 0.5 and 2.5 m east of K1+040.
    TOLines o = BuildPileObject(route, At(QStringLiteral("1"), QStringLiteral("40"), QStringLiteral("90:0:0")), in);
    ASSERT_EQ(o.size() - 1, 3 + 2); // axis, two circles, the spacing table
    EXPECT_TRUE(o[2].IsCircle());
    EXPECT_NEAR(Centre(o[2]).X, 0.5, 1e-6);
    EXPECT_NEAR(Centre(o[3]).X, 2.5, 1e-6);
    EXPECT_NEAR(Centre(o[3]).Y, 40, 1e-6);
    EXPECT_NEAR(o[2].r, 0.3, 1e-12);
    EXPECT_NEAR(GetLineLength(o[1]), 2.5, 1e-6); // the right axis ends at the last pile
    EXPECT_EQ(V(o[1], "Zhuang="), 1);
    EXPECT_EQ(V(o[1], "rRow="), 2);
    EXPECT_EQ(V(o[1], "lRow="), 0);
    EXPECT_NEAR(V(o[1], "p2x="), 2.5, 1e-6);
    for (qsizetype i = 1; i < o.size(); ++i)
        EXPECT_EQ(o[i].LineGroupUseType, kPileObjectKind);

    // Along the tangent (0°): the piles lie on the route line; a left row too.
    in.LeftSpacings = {1};
    o = BuildPileObject(route, At(QStringLiteral("1"), QStringLiteral("40"), QStringLiteral("0:0:0")), in);
    EXPECT_NEAR(Centre(o[2]).X, 0, 1e-6);
    EXPECT_NEAR(std::fabs(Centre(o[2]).Y - 40), 0.5, 1e-6);
    EXPECT_NEAR(V(o[1], "lRow="), 1, 0);

    // In the repeated range of the long chain: "#" is accepted; 85 m along.
    in.LeftSpacings.clear();
    o = BuildPileObject(route, At(QStringLiteral("#1"), QStringLiteral("75"), QStringLiteral("90:0:0")), in);
    EXPECT_NEAR(Centre(o[2]).Y, 85, 1e-6);
    EXPECT_EQ(V(o[1], "lich="), 1);

    // Errors: no piles; beyond the route.
    in.RightSpacings.clear();
    EXPECT_EQ(ErrorOf([&] { BuildPileObject(route, At("1", "40", "90:0:0"), in); }), kMsgNoPiles);
    in.RightSpacings = {1};
    EXPECT_EQ(ErrorOf([&] { BuildPileObject(route, At("1", "211", "90:0:0"), in); }), kMsgStructureBeyondRoute);
}

TEST(StakeStructures, SkewAndSquareCulverts)
{
    PagesScope* scope = nullptr;
    const TOLines route = RouteWithEquation(scope);
    std::unique_ptr<PagesScope> guard(scope);
    TCulvertInput in;
    in.W = 16;
    in.H = 6;
    in.E = 0;
    // 90°: the skew culvert is a 16 × 6 rectangle centred on the route point,
    // its ends parallel to the route.
    TOLines o = BuildSkewCulvertObject(route, At("1", "50", "90:0:0"), in);
    ASSERT_EQ(o.size() - 1, 7);
    EXPECT_NEAR(GetLineLength(o[1]), 8, 1e-6);             // O → f
    EXPECT_NEAR(GetLineLength(o[2]), 6, 1e-6);             // cross line through O
    EXPECT_NEAR(std::fabs(o[3].Points[0].X), 8, 1e-6);     // end line through e
    EXPECT_NEAR(o[3].Points[0].X, o[3].Points[1].X, 1e-6); // along the route
    EXPECT_NEAR(GetLineLength(o[5]), 16, 1e-6);            // side lines
    EXPECT_NEAR(std::fabs(o[5].Points[0].Y - o[6].Points[0].Y), 6, 1e-6);
    EXPECT_EQ(V(o[1], "XieHan="), 1);
    EXPECT_NEAR(V(o[1], "pt1y="), 50, 1e-6);
    // Chainage equations apply: "#1+075" stands 85 m along the route.
    o = BuildSkewCulvertObject(route, At("#1", "75", "45:0:0"), in);
    EXPECT_NEAR(V(o[1], "pt1y="), 85, 1e-6);
    // At 45° the ends stay parallel to the route and the barrel is H wide across its axis.
    EXPECT_NEAR(o[3].Points[0].X, o[3].Points[1].X, 1e-6);
    EXPECT_NEAR(GetLineLength(o[2]), 6 * std::sqrt(2.0), 1e-6);

    // The square culvert at 90°: an ordinary rectangle across the route.
    in.W1 = 10;
    in.W2 = 8;
    in.H = 3;
    o = BuildSquareCulvertObject(route, At("1", "50", "90:0:0"), in);
    ASSERT_EQ(o.size() - 1, 9);
    EXPECT_NEAR(GetLineLength(o[1]), 8, 1e-6);
    EXPECT_NEAR(GetLineLength(o[2]), 10, 1e-6);
    EXPECT_NEAR(GetLineLength(o[5]), 3, 1e-6); // end line at a2
    EXPECT_NEAR(o[5].Points[0].X, o[5].Points[1].X, 1e-6);
    EXPECT_EQ(V(o[1], "XieHanZhengJiao="), 1);
    EXPECT_EQ(ErrorOf([&] { BuildSquareCulvertObject(route, At("0", "999", "90:0:0"), in); }),
              kMsgStructureBeyondRoute);
}

TEST(RouteElementInfo, ReportsAndTangentLines)
{
    // A straight, an arc of radius 100 (a quarter), a full transition.
    TLine s = Segment(0, 0, 0, 100);
    SetKeys(s, {{"tcType=", 49}, {"segCount=", 1}, {"LineEleCount=", 3}});
    TLine a = Arc(0, 100, 100, 200, 100, 100, -100);
    SetKeys(a, {{"tcType=", 50}, {"segCount=", 1}, {"R=", -100}});
    TLine t1 = Segment(100, 200, 130, 200);
    TLine t2 = Segment(130, 200, 160, 201);
    SetKeys(t1, {{"tcType=", 51}, {"segCount=", 2}, {"R=", 200}, {"AA=", 0}, {"jdx=", 140}, {"jdy=", 200}});
    const TOLines route = Object({s, a, t1, t2});

    QStringList r = RouteElementReport(route, {0, 50}, 0);
    ASSERT_GE(r.size(), 8);
    EXPECT_EQ(r[2], QStringLiteral("     当前线元:直线"));
    EXPECT_EQ(r[4], QStringLiteral("长度Ls:100"));
    EXPECT_EQ(r[5], QStringLiteral("起点:X=0,Y=0"));
    EXPECT_EQ(r[6], QStringLiteral("终点:X=100,Y=0"));

    // The arc: its radius negated, the tangent crossing at (0, 200) (survey X 200).
    r = RouteElementReport(route, {100, 200}, 0);
    EXPECT_TRUE(r.contains(QStringLiteral("半径R=100")));
    EXPECT_TRUE(r.contains(QStringLiteral("切线交点X=200,Y=0")));
    EXPECT_TRUE(r.contains(QStringLiteral("切线长度T=100")));
    EXPECT_EQ(r[3], QString(12, QLatin1Char(' ')));

    // All elements: numbered titles; the transition's A = √(60 × 200) when "AA=" is 0.
    r = RouteElementReport(route, {0, 50}, 1);
    EXPECT_TRUE(r.contains(QStringLiteral("     线元序号:1   直线")));
    EXPECT_TRUE(r.contains(QStringLiteral("      线元序号:3  正向完全型缓和曲线")));
    const double len = RoundToDigits(30 + std::hypot(30.0, 1.0), 4);
    EXPECT_TRUE(r.contains(QStringLiteral("缓和曲线常数:A=") + FloatToStr(RoundToDigits(std::sqrt(len * 200), 4))));

    // A group with ls1 = 80.00005 and ls2 = 80 is symmetric.
    TLine g = Segment(0, 0, 0, 50);
    SetKeys(g, {{"tcType=", 100}, {"segCount=", 1}, {"ls1=", 80.00005}, {"ls2=", 80}, {"R=", 300}, {"L=", 400}});
    r = RouteElementReport(Object({g}), {0, 10}, 1);
    EXPECT_EQ(r[2], QStringLiteral("     当前线元:对称型平曲线"));
    EXPECT_TRUE(r.contains(QStringLiteral("圆弧长Ly=239.9999")) || r.contains(QStringLiteral("圆弧长Ly=240")));
    // No "segCount=" on the first element: an empty report.
    EXPECT_TRUE(RouteElementReport(Object({Segment(0, 0, 0, 9)}), {0, 1}, 1).isEmpty());

    // Tangent lines: the straight itself, the arc through its middle, the
    // transition through its intersection point.
    const TOLines tl = RouteElementTangentLines(route, {0, 0}, 1);
    ASSERT_EQ(tl.size() - 1, 5);
    EXPECT_EQ(tl[1].LineGroupUseType, 31);
    EXPECT_EQ(V(tl[1], "isRoad="), 1);
    EXPECT_NEAR(tl[4].Points[1].X, 140, 1e-9);
}
