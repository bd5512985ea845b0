// The stake-line dialog's routines: main-point stakes, the nearest element,
// stakes at chainages, runs, end stakes, all stakes to one length, prefixes
// and the design chainage, on the page store.
#include "stakes/StakeDistanceP.h"

#include "setout/StakeBatch.h"
#include "stakes/StakeLine.h"

#include "RouteFixture.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/ObjectKinds.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

double V(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

TLine Typed(TLine l, double type, int tag1 = 0)
{
    SetKeys(l, {{"tcType=", type}});
    l.tag1 = tag1;
    return l;
}

const double kQz = 100 - 100 * std::cos(M_PI / 4), kQzY = 110 + 100 * std::sin(M_PI / 4);

// North 100; a curve group of three lines (entry 10 north, a right-hand
// quarter circle of radius 100, exit 10 east); east 90.
TOLines RouteWithCurveGroup()
{
    TOLines o = Object({Typed(Segment(0, 0, 0, 100), 49), Typed(Segment(0, 100, 0, 110), 100, 3),
                        Arc(0, 110, 100, 210, 100, 110, -100), Segment(100, 210, 110, 210),
                        Typed(Segment(110, 210, 200, 210), 49)});
    SetKeys(o[1], {{"lich0=", 0}, {"m0=", 0}});
    return o;
}

bool EndsAt(const TLine& l, double x, double y)
{
    return std::fabs(l.Points[1].X - x) < 1e-6 && std::fabs(l.Points[1].Y - y) < 1e-6;
}

class StakePage : public ::testing::Test
{
protected:
    void SetUp() override { ClearMylinesStore(); }
    void TearDown() override { ClearMylinesStore(); }
    static TOLines PutRoute(const TOLines& route)
    {
        AppendOlinesToMylines(route);
        return GetRouteOfPagePassingPoint(GetLineStartPoint(route[1]));
    }
    static TOLines Stakes(const TOLines& route) { return SortStakeLinesByLenDis(ExtractStakeLinesOnRoute(route)); }
};

} // namespace

TEST(StakeMainPoints, CurveGroupsAndOneLineElements)
{
    const TOLines route = RouteWithCurveGroup();
    const TOLinesSet e = GetMainPointElementsOfRoute(route);
    ASSERT_EQ(e.size(), 4);
    ASSERT_EQ(e[2].size(), 4);

    // ZH, HZ, QZ, YH, HY in that order, each ending on its point.
    const TOLines s = MainPointStakeLinesOfElement(route, e[2], 10, true, true);
    ASSERT_EQ(s.size(), 6);
    const double pts[5][2] = {{0, 100}, {110, 210}, {kQz, kQzY}, {100, 210}, {0, 110}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(EndsAt(s[i + 1], pts[i][0], pts[i][1])) << i;
        EXPECT_NEAR(GetLineLength(s[i + 1]), 10, 1e-6);
        EXPECT_EQ(s[i + 1].LineGroupUseType, kStakeLineKind);
        EXPECT_EQ(V(s[i + 1], "isShowCoord="), 1);
    }
    EXPECT_NEAR(V(s[5], "lenDis="), 110, 1e-6);

    // Without transitions (ZH = HY, YH = HZ): ZH, HZ and QZ only.
    TOLines bare = Object({Typed(Arc(0, 110, 100, 210, 100, 110, -100), 100, 1)});
    EXPECT_EQ(MainPointStakeLinesOfElement(bare, GetMainPointElementsOfRoute(bare)[1], 10, true, false).size(), 4);
    // A group without an arc: ZH and HZ.
    TOLines straightGroup = Object({Typed(Segment(0, 0, 0, 50), 100, 1)});
    EXPECT_EQ(
        MainPointStakeLinesOfElement(straightGroup, GetMainPointElementsOfRoute(straightGroup)[1], 10, true, false)
            .size(),
        3);
    // A one-line arc element: start, end and the middle of the arc.
    TOLines arc = Object({Typed(Arc(0, 110, 100, 210, 100, 110, -100), 50)});
    const TOLines a = MainPointStakeLinesOfElement(arc, GetMainPointElementsOfRoute(arc)[1], 10, true, false);
    ASSERT_EQ(a.size(), 4);
    EXPECT_TRUE(EndsAt(a[3], kQz, kQzY));
    // A stake length of 0 makes no stake.
    EXPECT_EQ(MainPointStakeLinesOfElement(route, e[2], 0, true, false).size(), 1);
}

TEST(StakeMainPoints, NearestElement)
{
    const TOLines route = RouteWithCurveGroup();
    TUserDefPoint m;
    // On the last straight: that element, its end point nearest.
    TOLines e = GetNearestTransitionCurveOlines(route, {190, 210}, &m);
    ASSERT_EQ(e.size(), 2);
    EXPECT_NEAR(m.X, 200, 1e-9);
    // Near QZ: the curve group.
    e = GetNearestTransitionCurveOlines(route, {kQz + 1, kQzY}, &m);
    EXPECT_EQ(e.size(), 4);
    EXPECT_NEAR(m.X, kQz, 1e-9);
    // Equally near to the end of element 1 and ZH of the group (the same
    // point): the element scanned first.
    e = GetNearestTransitionCurveOlines(route, {0, 100}, &m);
    EXPECT_EQ(e.size(), 2);
    EXPECT_EQ(GetNearestTransitionCurveOlines(TOLines{TLine()}, {0, 0}).size(), 0);

    TLine stake = Segment(-7, 95, 0, 95);
    const TLine at = CreateStakeAtNearestMainPoint(route, stake, true, false);
    ASSERT_FALSE(at.lsDeleted);
    EXPECT_TRUE(EndsAt(at, 0, 100));
    EXPECT_NEAR(GetLineLength(at), 7, 1e-9);
    EXPECT_NEAR(V(at, "lenDis="), 100, 1e-9);
}

TEST_F(StakePage, MainPointStakesGoOntoThePage)
{
    const TOLines route = PutRoute(RouteWithCurveGroup());
    CreateMainPointStakeLineOfTransitionCurveOlines(route, GetMainPointElementsOfRoute(route)[2], 10);
    EXPECT_EQ(GetMylinesOlinesSetOfUseType(kStakeLineKind).size() - 1, 5);
}

TEST_F(StakePage, StakeAtChainageRangeSkewAndReplace)
{
    const TOLines route = PutRoute(NorthStraight(100));
    TLine edited = Segment(-10, 50, 0, 50);
    edited.LineGroupUseType = kStakeLineKind;
    SetLineAngleBracketText(edited, QStringLiteral("ZK"));
    SetKeys(edited, {{"CIR=", 3}, {"Left=", 1}});
    AppendLineAsOlinesToMylines(edited);
    edited = Stakes(route)[1];

    TStakeEditInput in;
    in.Length = 7;
    in.Angle = QStringLiteral("90:0:0");
    // 0.0004 past the end still stands at the end; 0.002 past is refused.
    in.M = QStringLiteral("100.0004");
    TLine s = BuildStakeAtChainage(route, edited, in);
    EXPECT_TRUE(EndsAt(s, 0, 100));
    in.M = QStringLiteral("100.002");
    EXPECT_EQ(ErrorOf([&] { BuildStakeAtChainage(route, edited, in); }), kMsgStakeBeyondRoute);

    // 90° clockwise: on the right, perpendicular, the prefix and CIR kept.
    in.M = QStringLiteral("40");
    s = BuildStakeAtChainage(route, edited, in);
    EXPECT_NEAR(s.Points[0].X, 7, 1e-6);
    EXPECT_NEAR(s.Points[0].Y, 40, 1e-6);
    EXPECT_EQ(V(s, "Left="), 0);
    EXPECT_EQ(V(s, "CIR="), 3);
    EXPECT_EQ(GetLineAngleBracketText(s), QStringLiteral("ZK"));
    // 0° with "桩线长": the full length along the tangent; −180° as +180°.
    in.Angle = QStringLiteral("0:0:0");
    s = BuildStakeAtChainage(route, edited, in);
    EXPECT_NEAR(GetLineLength(s), 7, 1e-6);
    EXPECT_NEAR(s.Points[0].X, 0, 1e-6);
    in.Angle = QStringLiteral("-180:0:0");
    const TLine minus = BuildStakeAtChainage(route, edited, in);
    in.Angle = QStringLiteral("180:0:0");
    EXPECT_TRUE(IsGeometricSameLine(minus, BuildStakeAtChainage(route, edited, in)));
    // "切支距": the length is the perpendicular offset; 45° gives 7·√2.
    in.Angle = QStringLiteral("-45:0:0");
    in.PerDis = true;
    s = BuildStakeAtChainage(route, edited, in);
    EXPECT_NEAR(GetLineLength(s), 7 * std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(V(s, "PerDis="), 7, 1e-9);
    EXPECT_EQ(V(s, "Left="), 1);

    in.PerDis = false;
    in.Angle = QStringLiteral("90:0:0");
    ModifyStakeToChainage(route, edited, in);
    const TOLines stakes = Stakes(route);
    ASSERT_EQ(stakes.size(), 2);
    EXPECT_NEAR(V(stakes[1], "lenDis="), 40, 1e-6);
    AddStakeAtChainage(route, stakes[1], in);
    EXPECT_EQ(Stakes(route).size(), 3);
}

TEST_F(StakePage, RunsOfStakesStopAtTheRouteEnd)
{
    const TOLines route = PutRoute(NorthStraight(130));
    TLine edited = Segment(-10, 0, 0, 0);
    SetKeys(edited, {{"Left=", 1}});
    TStakeEditInput in;
    in.M = QStringLiteral("100");
    in.Length = 10;
    in.Interval = 10;
    in.Count = 5;
    bool beyond = false;
    EXPECT_EQ(CreateStakeRun(route, edited, in, beyond), 3);
    EXPECT_TRUE(beyond);
    TOLines s = Stakes(route);
    ASSERT_EQ(s.size(), 4);
    EXPECT_NEAR(V(s[1], "lenDis="), 110, 1e-9);
    EXPECT_NEAR(V(s[3], "lenDis="), 130, 1e-9);

    // Both sides: two objects per chainage, one on each side, equally long.
    ClearStakesOfRoute(route);
    in.M = QStringLiteral("0");
    in.Count = 2;
    in.BothSides = true;
    EXPECT_EQ(CreateStakeRun(route, edited, in, beyond), 2);
    EXPECT_FALSE(beyond);
    s = Stakes(route);
    ASSERT_EQ(s.size(), 5);
    // An interval of 0 is refused before any stake is made.
    in.Interval = 0;
    in.Count = 1000;
    EXPECT_EQ(ErrorOf([&] { CreateStakeRun(route, edited, in, beyond); }), kMsgStakeInterval);
    EXPECT_EQ(Stakes(route).size(), 5);
    EXPECT_NE(V(s[1], "Left="), V(s[2], "Left="));
    EXPECT_NEAR(s[1].Points[0].X, -s[2].Points[0].X, 1e-9);
    EXPECT_NEAR(GetLineLength(s[1]), GetLineLength(s[2]), 1e-9);
}

TEST_F(StakePage, EndStakesLengthsPrefixesAndDesignChainage)
{
    const TOLines route = PutRoute(NorthStraight(100));
    TLine edited = Segment(10, 50, 0, 50);
    SetKeys(edited, {{"Left=", 0}});
    SetLineAngleBracketText(edited, QStringLiteral("ABCD"));
    TStakeEditInput in;
    in.Length = -6;
    CreateRouteEndStake(route, edited, false, in);
    CreateRouteEndStake(route, edited, true, in);
    // Twice at the end: the repeated stake is removed.
    CreateRouteEndStake(route, edited, true, in);
    TOLines s = Stakes(route);
    ASSERT_EQ(s.size(), 3);
    EXPECT_NEAR(s[1].Points[0].X, 6, 1e-9); // the edited stake is on the right
    EXPECT_NEAR(V(s[2], "lenDis="), 100, 1e-9);

    // All stakes to one length: a four-character prefix is dropped, a short one kept.
    in.Length = 4;
    SetLineAngleBracketText(s[1], QStringLiteral("ABCD"));
    ModifyAllStakesToLength(route, s[1], in);
    s = Stakes(route);
    ASSERT_EQ(s.size(), 3);
    EXPECT_NEAR(GetLineLength(s[2]), 4, 1e-9);
    EXPECT_TRUE(EndsAt(s[2], 0, 100));
    EXPECT_EQ(GetLineAngleBracketText(s[2]), QString());
    SetLineAngleBracketText(s[1], QStringLiteral("AB"));
    ModifyAllStakesToLength(route, s[1], in);
    EXPECT_EQ(GetLineAngleBracketText(Stakes(route)[2]), QStringLiteral("AB"));
    in.PerDis = true;
    EXPECT_EQ(ErrorOf([&] { ModifyAllStakesToLength(route, s[1], in); }), kMsgStakeLengthOnly);

    in.Prefix = QStringLiteral("Z");
    in.MiddleLabel = true;
    SetStakePrefixAndLabelPosition(route, in);
    s = Stakes(route);
    ASSERT_EQ(s.size(), 3);
    EXPECT_EQ(GetLineAngleBracketText(s[1]), QStringLiteral("Z"));
    EXPECT_EQ(V(s[2], "WXH="), 1);

    // The stake at the end gets K1+000: the route starts at K0+900.
    in.DesignKm = QStringLiteral("1");
    in.DesignM = QStringLiteral("0");
    const TOLines moved = ModifyToDesignChainage(route, s[2], in);
    EXPECT_NEAR(V(moved[1], "lich0=") * 1000 + V(moved[1], "m0="), 900, 1e-9);
    s = Stakes(moved);
    ASSERT_EQ(s.size(), 3);
    EXPECT_NEAR(V(s[2], "m0="), 900, 1e-9);
    EXPECT_NEAR(GetContinuousChainageOfStakeLine(s[2]), 1000, 1e-9);
    const TOLinesSet routes = GetMylinesOlinesSetOfUseType(kRouteCentreLineKind);
    ASSERT_EQ(routes.size(), 2);
    EXPECT_NEAR(V(routes[1][1], "m0="), 900, 1e-9);
}

// Every edit of all a route's stakes puts the chainage-equation stake back
// with its label, on a route of the plane-curve tool's plain form too.
TEST_F(StakePage, EditsOfAllStakesKeepTheLabelledEquationStake)
{
    // The project's table, where the route's "DuanLianID=" finds it.
    const PagesScope pages({TOLinesSet{TOLines(), EquationTable(1, QStringLiteral("断链1"), {{60, 50}})}});
    for (const int jimu : {0, 3}) {
        SCOPED_TRACE(jimu);
        ClearMylinesStore();
        TOLines plain = NorthStraight(100);
        SetKeys(plain[1], {{"jimu=", double(jimu)}, {"lich0=", 0}, {"m0=", 0}, {"DuanLianID=", 1}});
        const TOLines route = PutRoute(plain);
        TLine edited = Segment(10, 50, 0, 50);
        SetKeys(edited, {{"Left=", 0}});
        TStakeEditInput in;
        in.Length = -6;
        CreateRouteEndStake(route, edited, false, in);
        CreateRouteEndStake(route, edited, true, in);
        const std::function<void()> edits[] = {[&] {
                                                   in.Length = 4;
                                                   ModifyAllStakesToLength(route, Stakes(route)[1], in);
                                               },
                                               [&] { SetStakePrefixAndLabelPosition(route, in); },
                                               [&] {
                                                   in.DesignKm = QStringLiteral("0");
                                                   in.DesignM = QStringLiteral("100");
                                                   ModifyToDesignChainage(route, Stakes(route).last(), in);
                                               }};
        for (int e = 0; e < 3; ++e) {
            SCOPED_TRACE(e);
            edits[e]();
            QList<TLine> equation;
            for (const TLine& s : Stakes(GetRouteOfPagePassingPoint({0, 0})).mid(1))
                if (GetString(s.lineStr, QStringLiteral("IsBrokenStake=")) == QStringLiteral("1"))
                    equation << s;
            ASSERT_EQ(equation.size(), 1);
            EXPECT_EQ(GetString(equation[0].lineStr, QStringLiteral("String2=")), QStringLiteral("K0+60=K0+50"));
            // K0+100 at the end moves the start to K0+010: the equation 10 nearer.
            EXPECT_TRUE(EndsAt(equation[0], 0, e == 2 ? 50 : 60));
        }
    }
}
