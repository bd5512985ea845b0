#include "../GeoTestSupport.h"
#include "frames/BoundFrames.h"
#include "records/DrawContext.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void ExpectSeg(const TLine& l, double x1, double y1, double x2, double y2, const char* what = "")
{
    EXPECT_NEAR(l.Points[0].X, x1, 1e-9) << what;
    EXPECT_NEAR(l.Points[0].Y, y1, 1e-9) << what;
    EXPECT_NEAR(l.Points[1].X, x2, 1e-9) << what;
    EXPECT_NEAR(l.Points[1].Y, y2, 1e-9) << what;
}

void ExpectBox(const TOLines& o, double x0, double y0, double x1, double y1)
{
    const TOlinesLimit b = GetOlinesLimit(o);
    EXPECT_NEAR(b.MinX, x0, 1e-9);
    EXPECT_NEAR(b.MinY, y0, 1e-9);
    EXPECT_NEAR(b.MaxX, x1, 1e-9);
    EXPECT_NEAR(b.MaxY, y1, 1e-9);
}

// The centre of the text object made of lines k and k + 1.
TUserDefPoint TextCentre(const TOLines& o, int k) { return GetOlinesCenterPoint(Obj({o[k], o[k + 1]})); }

// Texts measured at 50 pixels per drawing unit, so that small heights still
// have a width.
TDrawContext FineView()
{
    TDrawContext ctx;
    ctx.Scale = 0.02;
    return ctx;
}

const TOLines kBox = Obj({Seg(0, 0, 10, 0), Seg(10, 0, 10, 5), Seg(10, 5, 0, 5), Seg(0, 5, 0, 0)});

} // namespace

TEST(BoundFrames, MeasuresAndPoints)
{
    EXPECT_DOUBLE_EQ(GetOlinesHeight(kBox), 5);
    EXPECT_DOUBLE_EQ(GetOlinesLeftLength(kBox), 5);
    EXPECT_DOUBLE_EQ(GetOlinesWidth(kBox), 10);
    EXPECT_DOUBLE_EQ(GetOlinesTopLength(kBox), 10);
    EXPECT_DOUBLE_EQ(GetOlinesLinesLengthSum(kBox), 30);
    EXPECT_TRUE(IsSamePoint(GetOlinesRightMidPoint(kBox), {10, 2.5}));
    EXPECT_TRUE(IsSamePoint(GetOlinesTopLineEndPoint(kBox), {10, 5}));
    EXPECT_TRUE(IsSamePoint(GetOlinesSetTopLeftPoint({TOLines(), kBox, Obj({Seg(-3, 9, -2, 9)})}), {-3, 9}));
    ExpectSeg(GetOlinesHorMiddleLine(kBox), 0, 2.5, 10, 2.5);
    ExpectSeg(GetOlinesTopLineAtCenter(kBox), 0, 2.5, 10, 2.5);

    // Heights at the two sides: cut points counted on the box's edges.
    struct Case
    {
        const char* what;
        TOLines outline;
        double left, right;
    };
    const QList<Case> cases = {
        {"triangle: 3 on the left, one corner on the right", Obj({Seg(0, 0, 4, 0), Seg(4, 0, 0, 3), Seg(0, 3, 0, 0)}),
         3, 0},
        {"four cuts: the gap between the 2nd and 3rd left out",
         Obj({Seg(0, 0, 2, 0), Seg(0, 1, 2, 1), Seg(0, 3, 2, 3), Seg(0, 5, 2, 5)}), 3, 3},
        {"three cuts: the two stretches", Obj({Seg(0, 0, 2, 0), Seg(0, 1, 2, 1), Seg(0, 3.33333, 2, 3.33333)}), 3.3333,
         3.3333},
        {"five cuts count as none",
         Obj({Seg(0, 0, 2, 0), Seg(0, 1, 2, 1), Seg(0, 2, 2, 2), Seg(0, 3, 2, 3), Seg(0, 4, 2, 4)}), 0, 0},
    };
    for (const Case& c : cases) {
        double l = -1, r = -1;
        GetOlinesLeftAndRightHeight(c.outline, l, r);
        EXPECT_DOUBLE_EQ(l, c.left) << c.what;
        EXPECT_DOUBLE_EQ(r, c.right) << c.what;
    }
}

TEST(BoundFrames, Rectangles)
{
    const TOLines rect = CreateRectOlines({1, 1}, 4, 2);
    ASSERT_EQ(rect.size(), 5);
    ExpectSeg(rect[1], 1, 1, 5, 1);
    ExpectSeg(rect[2], 5, 1, 5, 3);
    ExpectSeg(rect[3], 5, 3, 1, 3);
    ExpectSeg(rect[4], 1, 3, 1, 1);

    const TOLines limit = GetOlinesLimitRect(kBox);
    ASSERT_EQ(limit.size(), 5);
    ExpectSeg(limit[1], 0, 0, 0, 5, "left");
    ExpectSeg(limit[2], 0, 5, 10, 5, "top");
    ExpectSeg(limit[3], 10, 0, 10, 5, "right");
    ExpectSeg(limit[4], 0, 0, 10, 0, "bottom");

    ExpectBox(GetOlinesMarginFrame(kBox, 1, 2, 3, 4), -1, -4, 13, 7);
    ExpectBox(GetOlinesSetMarginFrame({TOLines(), Obj({Seg(0, 0, 4, 0)}), Obj({Seg(10, 5, 9, 5)})}, 1, 2, 3, 4), -1, -4,
              13, 7);

    const TOLines enlarged = GetOlinesEnlargedFrame(kBox, 2, 4);
    ASSERT_EQ(enlarged.size(), 5);
    ExpectSeg(enlarged[1], -1, 7, 11, 7, "top");
    ExpectSeg(enlarged[2], -1, -2, 11, -2, "bottom");
    ExpectSeg(enlarged[3], -1, -2, -1, 7, "left");
    ExpectSeg(enlarged[4], 11, -2, 11, 7, "right");
}

TEST(BoundFrames, GridOverAnObject)
{
    // Width 10 at spacing 3: k = 3, grid width 12; height 5 at spacing 2: m = 3, grid height 6.
    const TOLines grid = CreateGridOlinesOverOlines({0, 0}, kBox, 3, 2, 0, 0);
    ASSERT_EQ(grid.size(), 10);
    for (int i = 1; i <= 5; ++i)
        ExpectSeg(OrientLineBottomToTop(grid[i]), 3.0 * (i - 1), 0, 3.0 * (i - 1), 6, "column");
    for (int i = 6; i <= 9; ++i)
        ExpectSeg(OrientLineLeftToRight(grid[i]), 0, 2.0 * (i - 6), 12, 2.0 * (i - 6), "row");
    EXPECT_DOUBLE_EQ(GetLineValue(grid[1], QStringLiteral("width=")), 12);
    EXPECT_DOUBLE_EQ(GetLineValue(grid[1], QStringLiteral("height=")), 6);
    EXPECT_DOUBLE_EQ(GetLineValue(grid[1], QStringLiteral("SegCountY=")), 3);
    EXPECT_THROW(CreateGridOlinesOverOlines({0, 0}, kBox, 0, 2, 0, 0), TarvolaError);
}

TEST(BoundFrames, MarksAndFramedTexts)
{
    DrawContextScope view(FineView());
    const TOLines cross = CreateCrossMarkOlines({1, 2}, 3);
    ASSERT_EQ(cross.size(), 5);
    ExpectSeg(cross[1], 1, 2, 4, 2);
    ExpectSeg(cross[2], 1, 2, -2, 2);
    ExpectSeg(cross[3], 1, 2, 1, 5);
    ExpectSeg(cross[4], 1, 2, 1, -1);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(GetLineValue(cross[i], QStringLiteral("Cross=")), 1);

    // Four characters of height 2: 4.76 long and 3.16 high below the point.
    const TOLines box = CreateTextBoxFrameOlines({0, 0}, QStringLiteral("桥梁墩台"), 0, 2);
    ASSERT_EQ(box.size(), 5);
    ExpectBox(box, 0, -3.16, 4.76, 0);
    EXPECT_EQ(box[1].LineGroupUseType, 1111);
    EXPECT_EQ(box[4].LineColor, 0xFF0000);

    TOLines text, frame;
    CreateFramedTextOlines({5, 5}, QStringLiteral("框"), 1, text, frame);
    ASSERT_EQ(text.size(), 3);
    ASSERT_EQ(frame.size(), 5);
    const TOlinesLimit t = GetOlinesLimit(text), f = GetOlinesLimit(frame);
    EXPECT_LT(f.MinX, t.MinX);
    EXPECT_GT(f.MaxY, t.MaxY);
    EXPECT_LT(f.MinY, t.MinY);
    EXPECT_TRUE(IsSamePoint(GetOlinesCenterPoint(frame), {5, 5}));
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(frame[i].LineGroupUseType, 1111);
}

TEST(BoundFrames, DrawnTables)
{
    DrawContextScope view(FineView());
    const TOLines open = CreateTableCellOlines({0, 0}, QStringLiteral("A"), false, 4, 2, 0.5);
    ASSERT_EQ(open.size(), 5); // top and left edge, and the two lines of the text
    ExpectSeg(open[1], 0, 0, 4, 0);
    ExpectSeg(open[2], 0, 0, 0, -2);
    EXPECT_TRUE(IsSamePoint(TextCentre(open, 3), {2, -1}));
    EXPECT_EQ(CreateTableCellOlines({0, 0}, QStringLiteral("A"), true, 4, 2, 0.5).size(), 7);

    const TOLines two = CreateTwoTextCellOlines({0, 0}, QStringLiteral("上"), QStringLiteral("下"), 4, 2, 0.4);
    ASSERT_EQ(two.size(), 9);
    EXPECT_TRUE(IsSamePoint(TextCentre(two, 5), {2, -1 + 0.21}));
    EXPECT_TRUE(IsSamePoint(TextCentre(two, 7), {2, -1 - 0.21}));
    const TOLines three =
        CreateThreeTextCellOlines({0, 0}, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), 4, 3, 0.4);
    ASSERT_EQ(three.size(), 11);
    EXPECT_TRUE(IsSamePoint(TextCentre(three, 5), {2, -1.5 + 0.42}));
    EXPECT_TRUE(IsSamePoint(TextCentre(three, 7), {2, -1.5}));
    EXPECT_TRUE(IsSamePoint(TextCentre(three, 9), {2, -1.5 - 0.42}));

    // Widths 2, 3 and heights 1, 1: three lines each way and four texts.
    const TOLines grid =
        CreateTableGridOlines({10, 20}, {2, 3}, {1, 1}, 0.3,
                              {{QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("c"), QStringLiteral("d")}});
    ASSERT_EQ(grid.size(), 1 + 6 + 8);
    ExpectSeg(grid[1], 10, 20, 15, 20);
    ExpectSeg(grid[3], 10, 18, 15, 18);
    ExpectSeg(grid[4], 10, 20, 10, 18);
    ExpectSeg(grid[6], 15, 20, 15, 18);
    const TUserDefPoint centres[] = {{11, 19.5}, {13.5, 19.5}, {11, 18.5}, {13.5, 18.5}};
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(IsSamePoint(TextCentre(grid, 7 + 2 * k), centres[k])) << k;

    const TOLines row = CreateTextRowTableOlines({0, 0}, {QStringLiteral("x"), QStringLiteral("y")}, 2, 1, 0.3);
    ASSERT_EQ(row.size(), 1 + 5 + 4);
    EXPECT_TRUE(IsSamePoint(TextCentre(row, 8), {3, -0.5}));
}
