#include "../GeoTestSupport.h"
#include "records/DrawContext.h"

#include <gtest/gtest.h>

namespace {
class PageLineStore : public ::testing::Test
{
protected:
    void SetUp() override { ResetPage(); }
    void TearDown() override { ResetPage(); }
};
} // namespace

TEST_F(PageLineStore, AppendingNumbersGroupsAndDropsTinyLines)
{
    AppendOlinesToMylines(Obj({Seg(0, 0, 1, 0), Seg(1, 0, 1, 5e-8 + 0)}));
    EXPECT_TRUE(PageShell().IsPageModified);
    AppendOlinesToMylines(TOLines{}); // nothing, and no group number taken
    AppendOlinesToMylines(Obj({Seg(2, 2, 2, 2 + 5e-8)}));
    AppendOlinesToMylines(Obj({Seg(3, 0, 4, 0), Seg(4, 0, 5, 0)}));
    EXPECT_EQ(GetMylinesGroupCount(), 3);
    EXPECT_EQ(GetMylinesLineCount(), 3);
    EXPECT_EQ(Mylines().Lines[3].LineGroupXh, 3);

    // The empty group 2: no range, and the object before it keeps its own.
    EXPECT_EQ(GetMylinesGroupFirstIndex(2), 0);
    EXPECT_EQ(GetMylinesGroupLastIndex(2), 0);
    EXPECT_EQ(GetMylinesGroupFirstIndex(1), 1);
    EXPECT_EQ(GetMylinesGroupLastIndex(1), 1);
    EXPECT_EQ(GetMylinesGroupLastIndex(3), 3);
    EXPECT_EQ(CalcuEndLineXh(2), 3);

    // An empty last group does not claim the lines of the group before it.
    AppendOlinesToMylines(Obj({Seg(9, 9, 9, 9)}));
    EXPECT_EQ(GetMylinesGroupCount(), 4);
    EXPECT_EQ(GetMylinesGroupLastIndex(4), 0);
    EXPECT_TRUE(GetLastOlinesOfMylines().isEmpty());

    // Selection, extent and extraction skip the empty groups.
    SelectMylinesGroup(1);
    SelectMylinesGroup(2);
    EXPECT_EQ(GetSelectedOlinesCount(), 1);
    EXPECT_EQ(GetSelectedGroupNumber(), 1);
    const TOLines picked = GetPickedOlinesOfMylines();
    ASSERT_EQ(picked.size(), 2);
    EXPECT_EQ(picked[0].tag1, 1);
    EXPECT_EQ(picked[0].tag2, 1);
    EXPECT_EQ(picked[1].ControlValue, 1);
    const TOlinesLimit lim = GetMylinesLimit();
    EXPECT_EQ(lim.MinX, 0);
    EXPECT_EQ(lim.MaxX, 5);
    EXPECT_EQ(PageShell().PageExtent.Right, 5);
}

TEST_F(PageLineStore, PointAndArcRecordsHaveLowerLimits)
{
    EXPECT_EQ(AddLineDataToMylines({{0, 0}, {0.0005, 0}}), 0);
    EXPECT_EQ(GetMylinesLineCount(), 0);
    EXPECT_EQ(AddLineDataToMylines({{0, 0}, {0.001, 0}}), 1);
    EXPECT_EQ(GetMylinesGroupCount(), 1);
    EXPECT_EQ(Mylines().Lines[1].ControlValue, 0); // every other field zero

    EXPECT_EQ(AddArcDataToMylines({{0.0009, 0}, {0, 0.0009}, {0, 0}, 0.0009}), 0);
    const TUserDefPoint end = RotatePointAroundPoint({10, 0}, {0, 0}, 0.0005);
    EXPECT_EQ(AddArcDataToMylines({{10, 0}, end, {0, 0}, 10}), 0);
    EXPECT_EQ(AddArcDataToMylines({{10, 0}, {0, 10}, {0, 0}, 10}), 2);
    EXPECT_NEAR(GetMylinesArcAngle(2), M_PI / 2, 1e-9);
    const TUserDefPoint mid = GetMylinesArcMidPoint(2);
    EXPECT_NEAR(mid.X, mid.Y, 1e-9);
    EXPECT_FALSE(IsMylinesLineStraight(2));
}

TEST_F(PageLineStore, SeveralSelectedObjectsGiveAHeaderOnly)
{
    AppendOlinesToMylines(Obj({Seg(0, 0, 1, 0)}));
    AppendOlinesToMylines(Obj({Seg(0, 1, 1, 1), Seg(1, 1, 2, 1)}));
    EXPECT_EQ(GetSelectedGroupNumber(), kNoSelectedGroup);
    SelectMylinesGroup(1);
    SelectMylinesGroup(2);
    EXPECT_EQ(GetSelectedLinesCount(), 3);
    EXPECT_EQ(GetSelectedGroupNumber(), kNoSelectedGroup);
    const TOLines header = GetPickedOlinesOfMylines();
    ASSERT_EQ(header.size(), 1);
    EXPECT_EQ(header[0].tag1, 0);
    EXPECT_EQ(header[0].tag2, 0);
    EXPECT_EQ(ExtractSelectedOlinesSetFromMylines().size(), 3);

    // The drawing modes take back a one-line object they just appended.
    AppendLineAsOlinesToMylines(Seg(5, 5, 6, 6));
    DeleteLastLineOfLines(Mylines());
    EXPECT_EQ(GetMylinesLineCount(), 3);
    EXPECT_EQ(GetMylinesGroupCount(), 2);
    EXPECT_EQ(Mylines().Lines.size(), 4);

    ClearMylinesStore();
    EXPECT_TRUE(GetPickedOlinesOfMylines().isEmpty());
}

TEST_F(PageLineStore, ExtentsOfArcsAndHiddenObjects)
{
    const auto rect = [](const TLine& l) {
        const TOlinesLimit x = GetLineLimit(l);
        return std::array<double, 4>{x.MinX, x.MinY, x.MaxX, x.MaxY};
    };
    EXPECT_EQ(rect(Arc(1, 0, 0, 1, 0, 0, 1)), (std::array<double, 4>{0, 0, 1, 1}));
    EXPECT_EQ(rect(Arc(1, 0, -1, 0, 0, 0, 1)), (std::array<double, 4>{-1, 0, 1, 1}));

    TLine hidden = Seg(0, 0, 1, 1);
    hidden.tag1 = 999;
    const TOLines o = Obj({hidden});
    const TOlinesLimit l = GetOlinesVisibleLimit(o);
    EXPECT_EQ(l.MinX, 1e30);
    EXPECT_EQ(l.MaxY, -1e30);
    TDrawContext view;
    view.Width = 100;
    view.Height = 100;
    DrawContextScope scope(view);
    EXPECT_FALSE(IsLineInView(o));
    PageShell().IsDrawAll = true;
    EXPECT_TRUE(IsLineInView(o));
}

TEST_F(PageLineStore, VisibilityCountsTouchingEdges)
{
    TDrawContext view;
    view.X0 = 0;
    view.Y0 = 0;
    view.Scale = 0.5;
    view.Width = 200;  // visible up to X = 100
    view.Height = 100; // and Y = 50
    DrawContextScope scope(view);
    EXPECT_TRUE(IsLineVisible(Seg(100, 10, 120, 10)));
    EXPECT_FALSE(IsLineVisible(Seg(100.001, 10, 120, 10)));
    EXPECT_TRUE(IsLineVisible(Seg(-10, -5, 0, 0)));
    EXPECT_FALSE(IsLineVisible(Seg(10, 50.01, 20, 60)));
    DrawContext().CadMirrorMode = true;
    EXPECT_TRUE(IsLineVisible(Seg(1000, 1000, 1001, 1000)));
}

TEST_F(PageLineStore, BoxesAndFrames)
{
    EXPECT_TRUE(IsPointInBox({10 + 5e-8, 5}, {0, 0}, {10, 10}));
    EXPECT_FALSE(IsPointInBox({10 + 2e-7, 5}, {0, 0}, {10, 10}));
    EXPECT_TRUE(IsPointInBox({5, 0}, {10, 10}, {0, 0}));

    const TOLines frame = Obj({Seg(0, 0, 10, 0), Seg(10, 0, 10, 6), Seg(10, 6, 0, 6), Seg(0, 6, 0, 0)});
    EXPECT_TRUE(IsLineInRect(Seg(1, 1, 9, 5), frame));
    EXPECT_TRUE(IsPointInRect({10, 6}, frame));
    EXPECT_FALSE(IsPointInRect({10.1, 6}, frame));
    // Ends inside, bulge outside: not in the frame.
    EXPECT_FALSE(IsLineInRect(Arc(2, 5, 8, 5, 5, 5, -3), frame));
    EXPECT_TRUE(IsLineInRect(Arc(2, 5, 8, 5, 5, 5, 3), frame));
}
