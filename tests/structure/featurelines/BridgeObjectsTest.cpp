// Girder plan, construction-monitoring, pier and scaffold-pole objects.
#include "ConversionPage.h"
#include "ThrownMessage.h"

#include "featurelines/BridgeObjects.h"

using namespace convtest;

namespace {

class BridgeObjects : public ConversionPage
{};

int countVertical(const TOLines& o)
{
    int n = 0;
    for (qsizetype i = 1; i < o.size(); ++i)
        n += IsVerticalLine(o[i]) ? 1 : 0;
    return n;
}

} // namespace

TEST_F(BridgeObjects, GirderPlanFromEdgesAndJoints)
{
    // Two straight edges, three joints (the middle one drawn short).
    AddSelected({Obj({Seg({0, 0}, {20, 0}), Seg({0, 3}, {20, 3}), Seg({0, -1}, {0, 4}), Seg({9, 1}, {9, 2}),
                      Seg({20, 4}, {20, -1})})});
    PlaceGirderPlanObject(SelectedLines());
    ASSERT_EQ(Count(), 1);
    const TOLines o = Last();
    ASSERT_EQ(o.size() - 1, 7); // 2 bays x 2 edges + 3 joint lines
    EXPECT_EQ(countVertical(o), 3);
    for (qsizetype i = 1; i < o.size(); ++i) {
        EXPECT_EQ(o[i].LineGroupUseType, kGirderPlanKind);
        EXPECT_EQ(o[i].LineColor, 12639424);
        if (IsVerticalLine(o[i])) { // each joint line from edge to edge
            EXPECT_NEAR(std::min(o[i].Points[0].Y, o[i].Points[1].Y), 0, 1e-9);
            EXPECT_NEAR(std::max(o[i].Points[0].Y, o[i].Points[1].Y), 3, 1e-9);
        }
    }

    // Three edges cross the left joint of the first bay, two its right one.
    ClearMylinesStore();
    AddSelected({Obj({Seg({0, 0}, {20, 0}), Seg({0, 3}, {20, 3}), Seg({0, 1.5}, {5, 1.5}), Seg({0, -1}, {0, 4}),
                      Seg({10, -1}, {10, 4}), Seg({20, -1}, {20, 4})})});
    EXPECT_EQ(ThrownMessage([&] { PlaceGirderPlanObject(SelectedLines()); }), "不符合桥梁平面对象条件，转换操作失败!");
    // Nothing is added to the page for a failed plan.
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Last().size() - 1, 6);
}

TEST_F(BridgeObjects, MonitoringObjectOfAPolyline)
{
    AddSelected({Obj({Seg({0, 0}, {10, 1}), Seg({10, 1}, {20, 1}), Seg({20, 1}, {30, 0})})});
    PlaceConstructionMonitorObject(SelectedLines());
    ASSERT_EQ(Count(), 1);
    const TOLines o = Last();
    ASSERT_EQ(o.size() - 1, 10);
    EXPECT_EQ(Key(o, "jdCount="), 3);
    EXPECT_EQ(Key(o, "Begin="), 100);
    int tops = 0, posts = 0;
    for (qsizetype i = 1; i < o.size(); ++i) {
        tops += GetLineValue(o[i], "SG=") == 1 ? 1 : 0;
        posts += GetLineValue(o[i], "VERL=") == 1 ? 1 : 0;
        EXPECT_EQ(o[i].LineGroupUseType, kConstructionMonitorKind);
    }
    EXPECT_EQ(tops, 3);
    EXPECT_EQ(posts, 4);
    EXPECT_NEAR(o[2].Points[0].Y, -4.2, 1e-12);
}

TEST_F(BridgeObjects, PierElementsOfTwoConnectedLines)
{
    AddSelected({Obj({Seg({0, 0}, {0, 10}), Seg({0, 10}, {0, 16.123456})})});
    PlacePierElements(SelectedLines());
    const TOLinesSet page = Page();
    ASSERT_EQ(page.size() - 1, 2);
    EXPECT_EQ(Key(page[1], "YS="), 1);
    EXPECT_EQ(Key(page[2], "YS="), 0);
    double heights = 0;
    for (int k = 1; k <= 2; ++k) {
        ASSERT_EQ(page[k].size() - 1, 7);
        EXPECT_EQ(page[k][1].LineGroupUseType, kPierSegmentKind);
        EXPECT_EQ(page[k][1].LineColor, 32768);
        EXPECT_EQ(Key(page[k], "DW1="), 5);
        EXPECT_EQ(Key(page[k], "DR2="), 1.2);
        const TOlinesLimit l = GetOlinesLimit(page[k]);
        EXPECT_NEAR(l.MaxX - l.MinX, 5, 1e-9);
        heights += Key(page[k], "Height=");
    }
    EXPECT_NEAR(heights, 10 + 6.1235, 1e-9);
}

TEST_F(BridgeObjects, ScaffoldPolesKeepWhatIsNotVertical)
{
    const int kept = Add(Obj({Seg({0, 0}, {5, 0})}));
    SelectMylinesGroup(kept);
    AddSelected({Obj({Seg({1, 0}, {1, 3}), Seg({1, 3}, {2, 3}), Seg({2, 3}, {2, 0})})});
    PlaceScaffoldPoles(Selection(), true);
    const TOLinesSet page = Page();
    // The horizontal line's object stays; the mixed one gives two poles and keeps its top.
    ASSERT_EQ(page.size() - 1, 4);
    EXPECT_EQ(page[1][1].LineGroupUseType, 0);
    for (int k = 2; k <= 3; ++k) {
        ASSERT_EQ(page[k].size(), 2);
        EXPECT_EQ(page[k][1].LineGroupUseType, kTransversePoleKind);
        EXPECT_EQ(page[k][1].LineColor, 32768);
        EXPECT_FALSE(page[k][1].lsSelected);
    }
    EXPECT_TRUE(IsHorizontalLine(page[4][1]));

    ClearMylinesStore();
    AddSelected({Obj({Seg({1, 0}, {1, 3})})});
    PlaceScaffoldPoles(Selection(), false);
    EXPECT_EQ(Last()[1].LineGroupUseType, kLongitudinalPoleKind);
}
