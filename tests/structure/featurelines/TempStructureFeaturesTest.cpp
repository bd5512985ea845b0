// Temporary-structure feature lines and rolled-steel sections on members.
#include "ConversionPage.h"
#include "ThrownMessage.h"

#include "featurelines/TempStructureFeatures.h"
#include "sections/SteelShapes.h"

using namespace convtest;

namespace {

class TempStructure : public ConversionPage
{};

double width(const TOLines& o)
{
    const TOlinesLimit l = GetOlinesLimit(o);
    return l.MaxX - l.MinX;
}

} // namespace

TEST_F(TempStructure, VerticalFeatureLinesRunDownFromLeftToRightAndOthersStay)
{
    AddSelected({Obj({Seg({4, 0}, {4, 5})}), Obj({Seg({0, 0}, {6, 0})}), Obj({Seg({1, 5}, {1, 0})})});
    ConvertTempStructureFeature(Selection(), 2, 630, 10);
    const TOLinesSet page = Page();
    ASSERT_EQ(page.size() - 1, 3);
    // The horizontal line does not qualify and stays as it was.
    EXPECT_EQ(page[1][1].LineGroupUseType, 0);
    EXPECT_TRUE(IsHorizontalLine(page[1][1]));
    const double xs[] = {1, 4};
    for (int k = 2; k <= 3; ++k) {
        const TLine& l = page[k][1];
        EXPECT_EQ(l.ExtractPoint(0).X, xs[k - 2]);
        EXPECT_GT(l.ExtractPoint(0).Y, l.ExtractPoint(1).Y);
        EXPECT_EQ(l.LineGroupUseType, kTempStructureFeatureKind);
        EXPECT_EQ(l.LineColor, 255);
        EXPECT_EQ(Key(page[k], "TZX="), 2);
        EXPECT_EQ(Key(page[k], "DD="), 0);
    }

    ClearMylinesStore();
    AddSelected({Obj({Seg({0, 0}, {0, 5})})});
    ConvertTempStructureFeature(Selection(), 5, 630, 10);
    EXPECT_EQ(Key(Last(), "DD="), 630);
    EXPECT_EQ(Key(Last(), "Dt="), 10);

    ClearMylinesStore();
    AddSelected({Obj({Seg({6, 2}, {0, 2})}), Obj({Seg({0, 1}, {6, 1})})});
    ConvertTempStructureFeature(Selection(), 1, 0, 0);
    const TOLinesSet h = Page();
    ASSERT_EQ(h.size() - 1, 2);
    EXPECT_EQ(h[1][1].ExtractPoint(0).Y, 1); // bottom to top, left to right
    EXPECT_EQ(h[2][1].ExtractPoint(0).X, 0);
    EXPECT_EQ(h[2][1].LineColor, 16711680);

    ClearMylinesStore();
    AddSelected({Obj({Seg({0, 0}, {6, 0})}), Box(0, 0, 1, 1)});
    EXPECT_EQ(ThrownMessage([&] { ConvertTempStructureFeature(Selection(), 3, 0, 0); }),
              "所选择的对象不能转化为所需要的特征线，操作失败！");
    EXPECT_EQ(Count(), 2);
}

TEST_F(TempStructure, SimplifiedPairsOfShapes)
{
    TSteelSectionInputs in;
    in.Count = 1;
    in.Simplified = true;
    const TOLines one = CreateMemberSectionOlines({0, 0}, in);
    ASSERT_EQ(one.size(), 4);
    const double b = width(one);

    // A double I-beam: the second axis one flange width plus the gap further on.
    in.Count = 2;
    const TOLines pair = CreateMemberSectionOlines({0, 0}, in);
    ASSERT_EQ(pair.size(), 7);
    EXPECT_NEAR(pair[4].ExtractPoint(0).X - pair[1].ExtractPoint(0).X, b + 0.004, 1e-12);
    // The property line of the full pair leads.
    TOLines full;
    in.Simplified = false;
    full = CreateMemberSectionOlines({0, 0}, in);
    EXPECT_EQ(pair[1].lineStr, full[1].lineStr);

    // Channels back to back: the image stands left of the first.
    in = {};
    in.Type = 1;
    in.Count = 1;
    in.Simplified = true;
    const TOLines channel = CreateMemberSectionOlines({0, 0}, in);
    const TOlinesLimit c = GetOlinesLimit(channel);
    in.Count = 2;
    const TOLines backToBack = CreateMemberSectionOlines({0, 0}, in);
    const TOlinesLimit l = GetOlinesLimit(backToBack);
    EXPECT_NEAR(l.MinX, c.MinX - (c.MaxX - c.MinX) - 0.004, 1e-12);
    EXPECT_NEAR(l.MaxX, c.MaxX, 1e-12);
    in.Facing = true;
    const TOlinesLimit f = GetOlinesLimit(CreateMemberSectionOlines({0, 0}, in));
    EXPECT_NEAR(f.MinX, c.MinX, 1e-12);
    EXPECT_NEAR(f.MaxX, c.MaxX + (c.MaxX - c.MinX) + 0.004, 1e-12);
}

TEST_F(TempStructure, SectionsStandOnTheTopOfEveryMember)
{
    struct Case
    {
        int type;
        int code;
        int role;
        TColor colour;
    };
    for (const Case c : {Case{0, sstIBeam, 0, 16711680}, Case{1, sstChannel, 1, 255}, Case{2, sstHBeam, 2, 128}}) {
        SCOPED_TRACE(c.type);
        ClearMylinesStore();
        AddSelected({Obj({Seg({0, 0}, {4, 0})}), Box(10, 0, 12, 3)});
        TSteelSectionInputs in;
        in.Type = c.type;
        in.Index = 20;
        in.Role = c.role;
        PlaceMemberSections(Selection(), SelectedLines(), in);
        const TOLinesSet page = Page();
        ASSERT_EQ(page.size() - 1, 2);
        const double xs[] = {2, 11}, ys[] = {0, 3};
        for (int k = 1; k <= 2; ++k) {
            const P top = GetOlinesTopMidPoint(page[k]);
            EXPECT_NEAR(top.X, xs[k - 1], 1e-9);
            EXPECT_NEAR(top.Y, ys[k - 1], 1e-9);
            EXPECT_EQ(Key(page[k], "xgLx="), c.code);
            EXPECT_EQ(Key(page[k], "xgGg="), 20);
            EXPECT_EQ(Key(page[k], "XgSecType="), c.role + 1);
            EXPECT_EQ(Key(page[k], "nSec="), 1);
            EXPECT_EQ(page[k][1].LineColor, c.colour);
            EXPECT_EQ(page[k].last().LineGroupUseType, kSteelSectionKind);
        }
    }
}
