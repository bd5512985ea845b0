#include "RouteFixture.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "roaddesign/OlinesLength.h"
#include "stakes/RouteStretch.h"

#include <gtest/gtest.h>

// A stretch between two chainages of a straight centre line starting at K0+000.
TEST(RouteStretch, CutsTheStretchWithItsStakesAndRefusesWhatLiesOff)
{
    TOLines route = NorthStraight(200);
    SetKeys(route[1], {{"lich0=", 0}, {"m0=", 0}});
    TOLines stretch, a, b;
    ASSERT_EQ(CutRouteStretch(route, 0, 100, stretch, a, b), QString());
    EXPECT_NEAR(GetOlinesLength(stretch), 100, 1e-9);
    EXPECT_EQ(GetLineValue(stretch[1], QStringLiteral("lich0=")), 0);
    EXPECT_EQ(GetLineValue(stretch[1], QStringLiteral("m0=")), 0);
    EXPECT_EQ(GetLineValue(stretch[1], QStringLiteral("jimu=")), 3);
    EXPECT_EQ(stretch[1].LineGroupUseType, kRouteCentreLineKind);
    EXPECT_EQ(stretch[1].LineColor, 255);
    ASSERT_EQ(High(a), 1);
    ASSERT_EQ(High(b), 1);
    EXPECT_FALSE(a[1].lsDeleted);
    EXPECT_NEAR(b[1].Points[1].Y, 100, 1e-6);

    // K0+050 to K0+150: the new line carries its own start chainage.
    ASSERT_EQ(CutRouteStretch(route, 50, 150, stretch, a, b), QString());
    EXPECT_NEAR(stretch[1].Points[0].Y, 50, 1e-9);
    EXPECT_EQ(GetLineValue(stretch[1], QStringLiteral("m0=")), 50);

    EXPECT_EQ(CutRouteStretch(route, -0.02, 100, stretch, a, b),
              QStringLiteral("截取路段起点不在路线中线上，操作失败!"));
    EXPECT_EQ(CutRouteStretch(route, 0, -5, stretch, a, b), QStringLiteral("截取路段终点点不在路线中线上，操作失败!"));
    EXPECT_EQ(CutRouteStretch(route, 80, 60, stretch, a, b), QStringLiteral("截取路段终点桩号大于起点桩号，操作失败!"));
    EXPECT_EQ(CutRouteStretch(TOLines(), 0, 10, stretch, a, b),
              QStringLiteral("当前工程没有路线中线对象，请创建后再操作 "));

    // The range of the project's one centre line.
    SetKeys(route[1], {{"lich0=", 1}, {"m0=", 900}});
    PagesScope pages({Page({route})});
    double k0 = 0, m0 = 0, k1 = 0, m1 = 0;
    ASSERT_EQ(ActiveRouteRange(k0, m0, k1, m1), QString());
    EXPECT_EQ(k0, 1);
    EXPECT_EQ(m0, 900);
    EXPECT_EQ(k1, 2);
    EXPECT_EQ(m1, 100);
}

TEST(RouteStretch, SegmentBetweenChainagesAndCrossingOfAStakeLine)
{
    TOLines route = NorthStraight(500);
    SetKeys(route[1], {{"lich0=", 1}, {"m0=", 200}});
    TLine s1, s2;
    TOLines segment;
    GetRouteSegmentBetweenChainages(route, s1, s2, 1300, 1500, segment);
    ASSERT_GT(segment.size(), 1);
    EXPECT_NEAR(GetOlinesLength(segment), 200, 1e-9);
    EXPECT_EQ(GetLineValue(segment[1], QStringLiteral("lich0=")), 1);
    EXPECT_EQ(GetLineValue(segment[1], QStringLiteral("m0=")), 300);
    EXPECT_EQ(segment[1].LineColor, 255);
    EXPECT_NEAR(GetLineLength(s1), 5, 1e-9);
    EXPECT_NEAR(GetLineLength(s2), 5, 1e-9);
    EXPECT_NEAR(s2.Points[1].Y, 300, 1e-6);

    // Equal chainages and a chainage off the route give nothing.
    for (const auto& [a, b] : {std::pair{1300.0, 1300.0}, std::pair{1000.0, 1300.0}}) {
        GetRouteSegmentBetweenChainages(route, s1, s2, a, b, segment);
        EXPECT_TRUE(segment.isEmpty());
        EXPECT_EQ(s1.Points[0].X, 0);
    }

    // A line parallel to the route 20 m to its right, from y = 0: the stake
    // line at K1+350 (150 m along) crosses it 150 m from its start.
    const TOLines beside{TLine(), GetLineFromTwoPoint({20, 0}, {20, 500})};
    int status = 1;
    EXPECT_NEAR(GetCrossLengthOfOlinesAtChainage(route, beside, status, 1350), 150, 1e-6);
    EXPECT_EQ(status, 0);
    // Beyond the 30 m stake line, or two crossings: status −100.
    const TOLines far{TLine(), GetLineFromTwoPoint({40, 0}, {40, 500})};
    EXPECT_EQ(GetCrossLengthOfOlinesAtChainage(route, far, status, 1350), 0);
    EXPECT_EQ(status, -100);
    const TOLines zigzag{TLine(), GetLineFromTwoPoint({5, 0}, {5, 500}), GetLineFromTwoPoint({5, 500}, {10, 0})};
    EXPECT_EQ(GetCrossLengthOfOlinesAtChainage(route, zigzag, status, 1350), 0);
    EXPECT_EQ(status, -100);
}
