// The load editor's changes of load objects: turning, arrow geometry,
// batch rounding that keeps small loads, placing element loads on elements
// only, the general load of a segment and the split into components.
#include "bars/LoadEdit.h"

#include "FrameFixture.h"
#include "loads/LoadObjects.h"

#include "BarsTestSupport.h"

#include <gtest/gtest.h>
#include <numbers>

using namespace frametest;
using namespace barstest;

TEST(LoadEdit, TurningAndArrowGeometry)
{
    const TOLines m = Moment({1, 1}, 5);
    const TLine turned = ReverseLoadLine(m[1]);
    EXPECT_EQ(turned.r, -0.3);
    EXPECT_TRUE(IsSamePoint(FrameGeo::StartPoint(turned), FrameGeo::EndPoint(m[1])));
    // Head kept, pointing down (270°), length 2.
    const TLine a = SetNodeLoadArrowGeometry(Force({3, 0}, 10, 0)[1], 270, 2);
    EXPECT_TRUE(IsSamePoint(FrameGeo::EndPoint(a), {3, 0}));
    EXPECT_NEAR(FrameGeo::StartPoint(a).X, 3, 1e-12);
    EXPECT_NEAR(FrameGeo::StartPoint(a).Y, 2, 1e-12);
}

TEST(LoadEdit, BatchRoundingKeepsSmallLoads)
{
    struct Case
    {
        double v;
        int decimals;
        double want;
    } cases[] = {{12.34, 1, 12.3}, {0.04, 1, 0.04}, {0.123456, 1, 0.123}, {-0.0456, 2, -0.0456}, {123.46, 1, 123.5},
                 {1.26, 1, 1.26},  {0, 1, 0},       {250.06, 2, 250.06}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(RoundLoadValue(c.v, c.decimals), c.want) << c.v;
}

TEST(LoadEdit, ElementLoadIsPlacedOnAnElementLineOnly)
{
    // A support line also passes through the load's start; it is first in
    // the page but is not an element.
    TLine support = Line({1, 0}, {1, -0.2}, kSupportKind);
    const TOLines ele = Obj({Ele(1, 1, {0, 0}, 2, {4, 0})});
    TLine load = Force({1, 0}, 5, -std::numbers::pi / 2, kEleLoadKind)[1];
    load = ReverseLoadLine(load); // its start now on the element
    const TOLinesSet page{TOLines(), Obj({support}), ele};
    const TLine placed = PlaceEleLoadAtDistance(load, 2.5, page);
    EXPECT_TRUE(IsSamePoint(FrameGeo::StartPoint(placed), {2.5, 0}));
    // Touching no element: unchanged.
    const TLine away = Force({9, 9}, 5, 0, kEleLoadKind)[1];
    EXPECT_TRUE(IsSamePoint(FrameGeo::EndPoint(PlaceEleLoadAtDistance(away, 1, page)), {9, 9}));
}

TEST(LoadEdit, SplitComponentsSumToTheLoadAndOneShowsItsValue)
{
    const TLine load = Force({0, 0}, 10, -std::numbers::pi / 2)[1];
    for (int n : {1, 3, 4}) {
        const TOLinesSet parts = SplitNodeLoad(load, n, 0.3, 0.5);
        ASSERT_EQ(parts.size() - 1, n);
        double sum = 0;
        int shown = 0;
        for (qsizetype i = 1; i < parts.size(); ++i) {
            sum += Key(parts[i][1], "p=");
            shown += Key(parts[i][1], "shV=") == 0;
        }
        EXPECT_NEAR(sum, 10, 1e-9) << n;
        EXPECT_EQ(shown, n == 1 ? 0 : 1) << n;
        if (n == 4) {
            EXPECT_EQ(Key(parts[3][1], "shV="), 0);
        }
    }
}

TEST(LoadEdit, SegmentOfAGeneralLoadTakesTheLinearValues)
{
    // 2 kN/m at x 0 to 6 kN/m at x 3, downward arrows; the segment 1..2.
    TLine left = Line({0, 1}, {0, 0}, kJointLoadKind), right = Line({3, 2}, {3, 0}, kJointLoadKind);
    SetLineValue(left, QStringLiteral("p="), 2);
    SetLineValue(right, QStringLiteral("p="), 6);
    TOLines general;
    CreateDistributedLoadOlines(left, right, 3, 0, 0, general);
    const TOLines part = GetDistributedOlinessOfSegment(Line({1, 0}, {2, 0}, kEleObjectKind), general, true, true, 0.2);
    ASSERT_GT(part.size(), 2);
    EXPECT_EQ(part[1].LineGroupUseType, kDistributedLoadKind);
    EXPECT_NEAR(Key(part[1], "q1="), 3.333, 1e-9);
    EXPECT_NEAR(Key(part[1], "q2="), 4.667, 1e-9);
    // q1 = 0: the left end arrow is a point at the base's start.
    SetLineValue(general[1], QStringLiteral("q1="), 0);
    const TOLines zero = GetDistributedOlinessOfSegment(Line({0, 0}, {3, 0}, kEleObjectKind), general, true, true, 0.2);
    EXPECT_NEAR(Key(zero[1], "q1="), 0, 1e-9);
    EXPECT_NEAR(Key(zero[1], "q2="), 6, 1e-9);
}
