#include "canvas/Canvas.h"
#include "kernel/DimensionObjects.h"
#include "kernel/LineConstruct.h"
#include "kinds/MeasureLines.h"
#include "pagestore/PageLineStore.h"

#include <gtest/gtest.h>

namespace {
class MeasureLinesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClearMylinesStore();
        ActiveDimLine() = TLine();
    }
    void TearDown() override { ClearMylinesStore(); }
    static TLine Last() { return GetMylinesLine(GetMylinesLineCount()); }
};

TLine Kind(int kind, TUserDefPoint s, TUserDefPoint e)
{
    TLine l = GetLineFromTwoPoint(s, e);
    l.LineGroupUseType = kind;
    return l;
}
} // namespace

TEST_F(MeasureLinesTest, DimensionAndLabelLinesGoIntoTheStore)
{
    AddDimensionLineToMylines(clRed, {{0, 0}, {8, 0}}, 2);
    ASSERT_EQ(GetMylinesLineCount(), 3);
    EXPECT_EQ(GetMylinesLine(1).LineColor, clRed);
    EXPECT_NEAR(GetMylinesLine(1).Points[0].Y, 1, 1e-9);
    EXPECT_NEAR(GetMylinesLine(2).Points[0].X, 8, 1e-9);
    EXPECT_EQ(Last().LineGroupUseType, 8);
    EXPECT_EQ(Last().LineColor, clBlue);
    EXPECT_DOUBLE_EQ(Last().tagD, 8);

    AddSegmentLabelLineToMylines(clRed, {{0, 0}, {0.0005, 0}}, "x");
    EXPECT_EQ(GetMylinesLineCount(), 3);
    AddSegmentLabelLineToMylines(clRed, {{0, 0}, {5, 0}}, "L=5");
    EXPECT_EQ(Last().LineGroupUseType, 151);
    EXPECT_EQ(Last().lineStr, "L=5");

    const int groups = GetMylinesGroupCount();
    RemoveLastMylinesLine();
    EXPECT_EQ(GetMylinesLineCount(), 3);
    EXPECT_EQ(GetMylinesGroupCount(), groups - 1);
}

TEST_F(MeasureLinesTest, DimensionPlacedThroughAPoint)
{
    PlaceDimensionAtPoint(Kind(8, {0, 0}, {0, 10}), {5, 5});
    EXPECT_EQ(GetMylinesLineCount(), 0);
    PlaceDimensionAtPoint(Kind(4, {0, 0}, {10, 0}), {5, 5});
    EXPECT_EQ(GetMylinesLineCount(), 0);

    PlaceDimensionAtPoint(Kind(8, {0, 0}, {10, 3}), {4, 7});
    ASSERT_EQ(GetMylinesLineCount(), 3);
    const TLine d = GetMylinesLine(1);
    EXPECT_EQ(d.tag1, 100);
    EXPECT_NEAR(d.Points[0].Y, 7, 1e-9);
    EXPECT_NEAR(d.Points[1].X, 10, 1e-9);
    EXPECT_NEAR(ActiveDimLine().Points[0].Y, 7, 1e-9);

    // Kind 10: parallel on the side of the point.
    ClearMylinesStore();
    PlaceDimensionAtPoint(Kind(10, {0, 0}, {10, 0}), {3, -4});
    ASSERT_EQ(GetMylinesLineCount(), 3);
    EXPECT_NEAR(GetMylinesLine(1).Points[0].Y, -4, 1e-9);
}
