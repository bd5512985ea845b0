#include "KernelDrawSupport.h"
#include "canvas/Canvas.h"
#include "kernel/TextObjects.h"
#include "records/GEOUnit.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
void ExpectPoint(const TUserDefPoint& p, double x, double y)
{
    EXPECT_NEAR(p.X, x, 1e-9);
    EXPECT_NEAR(p.Y, y, 1e-9);
}
const QString kText = QStringLiteral("桥梁 K1+200");
} // namespace

TEST(TextObjects, TextAtPointFramesTheText)
{
    DrawFixture f(10, 10, 0, 0, 0.1); // 2 drawing units = 20 pixels
    TCanvas canvas;
    const TOLines o = CreateTextOlinesAtPoint(canvas, {0, 0}, kText, 0, 2);
    ASSERT_EQ(o.size(), 3);
    const double w = o[1].Points[1].X;
    EXPECT_GT(w, 2);
    ExpectPoint(o[1].ExtractPoint(0), 0, 0);
    ExpectPoint(o[1].ExtractPoint(1), w, 0);
    ExpectPoint(o[2].ExtractPoint(0), 0, -2);
    ExpectPoint(o[2].ExtractPoint(1), w, -2);
    EXPECT_EQ(o[1].pageName, kText);
    EXPECT_EQ(o[1].LineGroupUseType, kTextKind);
    EXPECT_EQ(o[1].tagD, 2);
    EXPECT_TRUE(o[2].pageName.isEmpty());
    EXPECT_EQ(canvas.Font.Height, TCanvas().Font.Height); // canvas font restored
    EXPECT_TRUE(CreateTextOlinesAtPoint(canvas, {0, 0}, QString(), 0, 2).isEmpty());
}

TEST(TextObjects, TextLengthScalesWithHeightOnlyNotZoom)
{
    TCanvas canvas;
    double w1, w2, w1Zoomed;
    {
        DrawFixture f(10, 10, 0, 0, 1);
        w1 = GetTextLength(canvas, kText, 1);
        w2 = GetTextLength(canvas, kText, 2);
    }
    {
        DrawFixture f(10, 10, 0, 0, 0.003);
        w1Zoomed = GetTextLength(canvas, kText, 1);
    }
    EXPECT_GT(w1, 0);
    EXPECT_DOUBLE_EQ(w2, 2 * w1);
    EXPECT_DOUBLE_EQ(w1Zoomed, w1);
    EXPECT_EQ(GetTextLength(canvas, QString(), 5), 0);
}

TEST(TextObjects, CentredTextIsCentredAtEveryAngle)
{
    DrawFixture f(10, 10, 0, 0, 0.1);
    TCanvas canvas;
    for (const double angle : {0.0, M_PI / 2, 0.7}) {
        const TOLines o = CreateCenteredTextOlinesAtPoint(canvas, {3, 4}, kText, angle, 2);
        ASSERT_EQ(o.size(), 3);
        const TUserDefPoint c =
            TUserDefPointHelper::GetMiddlePoint(TLineHelper::GetMiddlePoint(o[1]), TLineHelper::GetMiddlePoint(o[2]));
        ExpectPoint(c, 3, 4);
        EXPECT_NEAR(TLineHelper::GetAngle(o[1]), angle, 1e-9);
    }
    // At angle 0 line 1 starts half the width left of and half the height above P.
    const TOLines o = CreateCenteredTextOlinesAtPoint(canvas, {0, 0}, kText, 0, 2);
    const double w = TLineHelper::GetLength(o[1]);
    ExpectPoint(o[1].ExtractPoint(0), -w / 2, 1);
}

TEST(TextObjects, TextAlongLineReadsLeftToRight)
{
    DrawFixture f(10, 10, 0, 0, 1);
    const TLine l = TLineHelper::GetLineFromTwoPoint({0, 0}, {20, 0});
    const TOLines a = CreateTextOlinesAlongLine(l, kText, 1, 0.5);
    const TOLines b = CreateTextOlinesAlongLine(TLineHelper::GetInverseLine(l), kText, 1, 0.5);
    ASSERT_EQ(a.size(), 3);
    ASSERT_EQ(b.size(), 3);
    for (int i = 1; i <= 2; ++i)
        for (int k = 0; k < 2; ++k)
            ExpectPoint(a[i].ExtractPoint(k), b[i].ExtractPoint(k).X, b[i].ExtractPoint(k).Y);
    // Centred on the middle, the upper edge 0.5 below the line.
    EXPECT_NEAR((a[1].Points[0].X + a[1].Points[1].X) / 2, 10, 1e-9);
    EXPECT_NEAR(a[1].Points[0].Y, -0.5, 1e-9);
    EXPECT_NEAR(a[2].Points[0].Y, -1.5, 1e-9);
}

TEST(TextObjects, LabelsAndTableHeightDefaults)
{
    DrawFixture f(10, 10, 0, 0, 1);
    const TOLines box{TLine(), TLineHelper::GetLineFromTwoPoint({0, 0}, {4, 3})};
    EXPECT_EQ(AppendEndLabelsToOlines(box, QString(), QString(), 1).size(), 2);
    const TOLines labelled = AppendEndLabelsToOlines(box, QStringLiteral("上"), QStringLiteral("下"), 1);
    ASSERT_EQ(labelled.size(), 6);
    ExpectPoint(labelled[2].ExtractPoint(0), 4, 3.5);
    ExpectPoint(labelled[4].ExtractPoint(0), 4, 0.5);

    const double stored = DrawContext().FontShowMode.Height;
    EXPECT_EQ(GetTableTextHeight(), stored);
    TOLinesSet page{TOLines()};
    TLine cell = TLineHelper::GetLineFromTwoPoint({0, 0}, {1, 0});
    cell.LineGroupUseType = 111;
    TLine text = cell;
    text.LineGroupUseType = kTextKind;
    text.tagD = 0.35;
    page << TOLines{TLine(), cell, text};
    DrawContext().PageLines = &page;
    EXPECT_EQ(GetTableTextHeight(), 0.35);
    DrawContext().PageLines = nullptr;
}

TEST(TextObjects, TextLineOnLineFitsAndAligns)
{
    const TLine given = TLineHelper::GetLineFromTwoPoint({0, 0}, {20, 0});
    const double w = GetTextLength(MeasuringCanvas(), kText, 0.5);
    ASSERT_GT(w, 0);
    ASSERT_LT(w, 20);

    const TLine end = GetTextLineOnLine(given, kText, 2, 1, 0.5, true);
    ExpectPoint(end.ExtractPoint(1), 20, 0); // alignment 2 ends where the line ended
    ExpectPoint(end.ExtractPoint(0), 20 - w, 0);
    EXPECT_EQ(end.pageName, kText);
    EXPECT_EQ(GetString(end.lineStr, "TextAlign=", ""), "3");
    EXPECT_EQ(GetString(end.lineStr, "TextVAlign=", ""), "2");
    EXPECT_EQ(GetString(end.lineStr, "TextH=", ""), "0.500000000000000");

    const TLine mid = GetTextLineOnLine(given, kText, 1, 0, 0.5, true);
    ExpectPoint(TLineHelper::GetMiddlePoint(mid), 10, 0);
    ExpectPoint(GetTextLineOnLine(given, kText, 0, 0, 0.5, true).ExtractPoint(0), 0, 0);
    const TLine unfitted = GetTextLineOnLine(given, kText, 0, 0, 0.5, false);
    ExpectPoint(unfitted.ExtractPoint(1), 20, 0);
}
