#include "RegionFixture.h"

#include "regions/BlockObjects.h"

#include "frames/BoundFrames.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/SectionData.h"

#include <gtest/gtest.h>

namespace {

// A box girder 6 wide and 2 deep with a cell from x 1 to 5 between a
// bottom slab 0.4 and a top slab 0.3 thick, in a frame rectangle.
class BlockObjects : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClearMylinesStore();
        TOLines frame = Poly({{-1, -1}, {7, -1}, {7, 4}, {-1, 4}});
        for (qsizetype i = 1; i < frame.size(); ++i)
            frame[i].LineGroupUseType = kRectangleKind;
        AppendOlinesToMylines(frame);
        AppendOlinesToMylines(
            Section(Join(Poly({{0, 0}, {6, 0}, {6, 2}, {0, 2}}), Poly({{1, 0.4}, {5, 0.4}, {5, 1.7}, {1, 1.7}}))));
    }
    void TearDown() override { ClearMylinesStore(); }

    TBlockObjectsBuilder Builder(std::initializer_list<double> boundaryXs)
    {
        for (double x : boundaryXs)
            AppendOlinesToMylines(Boundary(x, 2.5));
        TBlockObjectsBuilder b;
        b.DirectionOlines = Boundary(*boundaryXs.begin(), 2.5);
        b.InerMuBanG = 10;
        b.outMuBanG = 8;
        b.BottomMuBanG = 20;
        return b;
    }
    // L 3 m, qc 2.5 kN/m², γ 26 kN/m³, K1 1.2, K2 1.4.
    static TBoundaryLoadValues Values()
    {
        TBoundaryLoadValues v;
        v.segmentLength = 3;
        v.crowd = 2.5;
        v.density = 26;
        v.deadFactor = 1.2;
        v.liveFactor = 1.4;
        return v;
    }

    DrawContextScope view{FixedView()};
};

struct Expected
{
    int role;
    double p;
};

void ExpectArrows(const TOLines& arrows, const QList<Expected>& expected)
{
    ASSERT_EQ(arrows.size() - 1, expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const TLine& a = arrows[i + 1];
        EXPECT_EQ(a.tag1, expected[i].role) << i;
        EXPECT_NEAR(GetLineValue(a, QStringLiteral("p=")), expected[i].p, 1e-9) << i;
        EXPECT_EQ(GetLineValue(a, QStringLiteral("MD=")), 1);
        EXPECT_EQ(a.LineGroupUseType, kJointLoadKind);
        EXPECT_LT(GetLineEndPoint(a).Y, GetLineStartPoint(a).Y); // pointing down
    }
}

} // namespace

TEST_F(BlockObjects, WebsAndCellOfABoxGirder)
{
    TBlockObjectsBuilder b = Builder({0, 1, 5, 6});
    const int before = GetMylinesLineCount();
    b.CreatBolckOlines(Values());
    EXPECT_EQ(GetMylinesLineCount(), before); // a calculation run leaves the page alone
    EXPECT_NEAR(GetLineStartPoint(b.savedBaseBottomLine).Y, -1, 1e-9);
    EXPECT_NEAR(GetLineStartPoint(b.savedBaseBottomLine).X, -1, 1e-9);
    EXPECT_EQ(b.effectiveBoundOlinsSet.size(), 5);
    EXPECT_EQ(GetOlinesLimit(b.snapedBoxSecOlines).MaxX, 6);
    // Webs: (γ·L·2 + outer formwork / 2)·K1 + qc·L·1·K2. Cell: the bottom slab
    // takes the bottom formwork over its share of the inner width (4 of 4),
    // the top slab the inner formwork and the crowd on the block's plan.
    const double web = (26 * 3 * 2 + 4) * 1.2 + 2.5 * 3 * 1 * 1.4;    // 202.5
    const double bottom = (26 * 3 * 1.6 + 20) * 1.2;                  // 173.76
    const double top = (26 * 3 * 1.2 + 10) * 1.2 + 2.5 * 3 * 4 * 1.4; // 166.32
    ExpectArrows(b.blockLoadOlines, {{100, web}, {300, 173.8}, {400, 166.3}, {500, web}});
    EXPECT_NEAR(RoundToDigits(bottom, 1), 173.8, 1e-9);
    EXPECT_NEAR(RoundToDigits(top, 1), 166.3, 1e-9);
    // The even block's arrows start 2 x 20 pixels below their loop centroids,
    // the odd blocks' at them: the copy's top lies 40 pixels below the frame.
    const double top0 = -1 - 0.4;
    EXPECT_NEAR(GetLineStartPoint(b.blockLoadOlines[1]).Y, top0 - 1, 1e-9);
    EXPECT_NEAR(GetLineStartPoint(b.blockLoadOlines[2]).Y, top0 - 2 + 0.2 - 0.4, 1e-9);
    EXPECT_NEAR(GetLineStartPoint(b.blockLoadOlines[1]).X, 0.5, 1e-9);

    // Drawn on the page: four loop sections and four arrows more.
    TBlockObjectsBuilder drawn = b;
    drawn.blockLoadOlines.clear();
    drawn.isCreateBlockObject = true;
    drawn.CreatBolckOlines(Values());
    EXPECT_EQ(GetMylinesGroupCount(), 6 + 8);
}

TEST_F(BlockObjects, BoundaryLinesInsideTheSectionCutWhereTheyStand)
{
    // One block from x 1 to 5 although the section is drawn from its left
    // edge: the two slabs of the cell, not a strip shifted by a web.
    TBlockObjectsBuilder b = Builder({1, 5});
    b.CreatBolckOlines(Values());
    ExpectArrows(b.blockLoadOlines, {{300, 173.8}, {400, 166.3}});

    // A lone block of one loop (the left web): role 500, half the outer formwork.
    ClearMylinesStore();
    SetUp();
    TBlockObjectsBuilder web = Builder({0, 1});
    web.CreatBolckOlines(Values());
    ExpectArrows(web.blockLoadOlines, {{500, (26 * 3 * 2 + 4) * 1.2 + 2.5 * 3 * 1 * 1.4}});
}

TEST_F(BlockObjects, RefusalsSetTheFieldsReachedBeforeThem)
{
    TBlockObjectsBuilder none;
    none.DirectionOlines = Boundary(0, 2.5);
    EXPECT_THROW(none.CreatBolckOlines(Values()), TarvolaError);

    TBlockObjectsBuilder one = Builder({0});
    ExpectRefusal([&] { one.CreatBolckOlines(Values()); }, "绘制边界线不能够少于两条");
    EXPECT_NEAR(GetLineStartPoint(one.savedBaseBottomLine).Y, -1, 1e-9);
    EXPECT_TRUE(one.effectiveBoundOlinsSet.isEmpty());

    AppendOlinesToMylines(Section(Poly({{2, 3}, {3, 3}, {3, 3.5}, {2, 3.5}})));
    TBlockObjectsBuilder two = Builder({2});
    ExpectRefusal([&] { two.CreatBolckOlines(Values()); },
                  "没有捕捉到截面对象,或捕捉到了2截面对象，多于一个截面对象,操作失败");
    EXPECT_EQ(two.effectiveBoundOlinsSet.size(), 3);
    EXPECT_TRUE(two.blockLoadOlines.isEmpty());
}

TEST_F(BlockObjects, ABlockOfThreeLoopsTakesNoFormworkOfAnotherBlock)
{
    // A web (x 0 to 1) and three stacked slabs (x 1.2 to 3); blocks from 0.5
    // to 1.1 (the web, whose rule sets a formwork share) and from 1.1 to 2.5
    // (three loops, no rule): none of the slabs inherits the web's share.
    ClearMylinesStore();
    TOLines frame = Poly({{-1, -1}, {7, -1}, {7, 4}, {-1, 4}});
    for (qsizetype i = 1; i < frame.size(); ++i)
        frame[i].LineGroupUseType = kRectangleKind;
    AppendOlinesToMylines(frame);
    TOLines parts = Poly({{0, 0}, {1, 0}, {1, 2.5}, {0, 2.5}});
    for (double y : {0.0, 1.0, 2.0})
        parts = Join(parts, Poly({{1.2, y}, {3, y}, {3, y + 0.5}, {1.2, y + 0.5}}));
    for (qsizetype i = 1; i < parts.size(); ++i)
        parts[i].LineGroupUseType = kSectionKind;
    AppendOlinesToMylines(parts);
    TBlockObjectsBuilder b = Builder({0.5, 1.1, 2.5});
    b.CreatBolckOlines(Values());
    const double web = RoundToDigits((RoundToDigits(26 * 3 * 1.25, 3) + 4) * 1.2 + 2.5 * 3 * 0.5 * 1.4, 1);
    const double slab = RoundToDigits(26 * 3 * 0.65, 3) * 1.2; // no formwork
    const double crowd = 2.5 * 3 * 1.3 * 1.4;                  // on the top slab only
    ExpectArrows(b.blockLoadOlines, {{100, web},
                                     {300, RoundToDigits(slab, 1)},
                                     {400, RoundToDigits(slab, 1)},
                                     {0, RoundToDigits(slab + crowd, 1)}});
}
