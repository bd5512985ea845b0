#include "KernelDrawSupport.h"
#include "canvas/Canvas.h"
#include "kernel/CanvasDraw.h"
#include "records/GEOUnit.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
TLine Arc(TUserDefPoint s, TUserDefPoint e, TUserDefPoint c, double r)
{
    TLine l = TLineHelper::GetLineFromTwoPoint(s, e);
    l.po = c;
    l.r = r;
    return l;
}
// Number of inked pixels in column x.
int ColumnInk(const DrawFixture& f, int x, int y0, int y1)
{
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        n += f.Ink(x, y);
    return n;
}
} // namespace

TEST(CanvasDraw, ScreenDirectionAngles)
{
    const struct
    {
        QPoint b;
        double angle;
    } cases[] = {
        {{0, -10}, M_PI / 2},      {{10, 0}, 0}, {{-10, 0}, M_PI}, {{0, 10}, 3 * M_PI / 2}, {{10, -10}, M_PI / 4},
        {{-10, 10}, 5 * M_PI / 4}, {{0, 0}, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(GetScreenDirectionAngle({0, 0}, c.b), c.angle, 1e-12) << c.b.x() << "," << c.b.y();
}

TEST(CanvasDraw, LineWeightsAreHiddenOnLinesButNotOnArcs)
{
    DrawFixture f(200, 200, 0, 0, 1);
    CanvasSettings().ShowLineWeight = false;
    {
        QPainter p(&f.image);
        TCanvas canvas(&p);
        TLine line = TLineHelper::GetLineFromTwoPoint({20, 150}, {180, 150}); // screen y 50
        line.LineWidth = 3;
        DrawLineOnCanvas(canvas, line);
        TLine circle = TLineHelper::GetCircleLine({100, 60}, 40); // screen centre (100, 140)
        circle.LineWidth = 3;
        DrawArcOnCanvas(canvas, circle);
    }
    EXPECT_EQ(ColumnInk(f, 60, 45, 55), 1);
    EXPECT_EQ(ColumnInk(f, 100, 95, 105), 3); // top of the circle at y 100
}

TEST(CanvasDraw, ArcDirectionsDrawComplementaryHalves)
{
    // Drawing (150,100) -> (50,100) about (100,100): counter-clockwise passes
    // over the top (screen y 50), clockwise under the bottom (screen y 150).
    for (const double r : {50.0, -50.0}) {
        DrawFixture f(200, 200, 0, 0, 1);
        {
            QPainter p(&f.image);
            TCanvas canvas(&p);
            DrawArcOnCanvas(canvas, Arc({150, 100}, {50, 100}, {100, 100}, r));
        }
        EXPECT_EQ(ColumnInk(f, 100, 45, 55) > 0, r > 0) << r;
        EXPECT_EQ(ColumnInk(f, 100, 145, 155) > 0, r < 0) << r;
    }
}

TEST(CanvasDraw, TinyArcsAreSkippedOrDrawnStraight)
{
    DrawFixture f(100, 100, 0, 0, 1);
    {
        QPainter p(&f.image);
        TCanvas canvas(&p);
        DrawArcOnCanvas(canvas, Arc({50.4, 50}, {49.6, 50}, {50, 50}, 0.4)); // radius rounds to 0
    }
    EXPECT_TRUE(f.InkBox().isNull());
    {
        QPainter p(&f.image);
        TCanvas canvas(&p);
        DrawArcOnCanvas(canvas, Arc({21, 50}, {19, 50}, {20, 50}, 1.0)); // 1 pixel: the chord
    }
    EXPECT_FALSE(f.InkBox().isNull());
    EXPECT_LE(f.InkBox().height(), 1);
}

TEST(CanvasDraw, ArrowLineHeadsFollowTY)
{
    const struct
    {
        int ty;
        bool atEnd, atStart;
    } cases[] = {{0, true, false}, {1, false, true}, {2, true, true}, {3, false, false}};
    for (const auto& c : cases) {
        DrawFixture f(200, 100, 0, 0, 1);
        {
            QPainter p(&f.image);
            TCanvas canvas(&p);
            TLine l = TLineHelper::GetLineFromTwoPoint({20, 50}, {180, 50});
            SetLineValue(l, QStringLiteral("TY="), c.ty);
            DrawArrowLineOnCanvas(canvas, l);
        }
        // A head is 10 pixels long and 3 wide: ink 1 pixel off the line near the tip.
        EXPECT_EQ(f.Ink(175, 49) || f.Ink(175, 51), c.atEnd) << c.ty;
        EXPECT_EQ(f.Ink(25, 49) || f.Ink(25, 51), c.atStart) << c.ty;
    }
}

TEST(CanvasDraw, ArrowHeadIsSixPixelsLongAtAnyZoom)
{
    for (const double scale : {1.0, 0.01}) {
        DrawFixture f(100, 100, 0, 0, scale);
        {
            QPainter p(&f.image);
            TCanvas canvas(&p);
            TLine l = TLineHelper::GetLineFromTwoPoint({10 * scale, 50 * scale}, {90 * scale, 50 * scale});
            l.LineColor = clRed;
            DrawArrowHeadOnCanvas(canvas, l);
        }
        const QRect head = f.InkBox();
        EXPECT_NEAR(head.width(), 7, 1) << scale;
        EXPECT_EQ(head.right(), 90) << scale;
    }
}

TEST(CanvasDraw, StoredLineLabels)
{
    TLine l;
    l.tagD = -45;
    EXPECT_EQ(MylinesLineAngleText(l), QStringLiteral("α=     45"));
    l.tagD = 45.5;
    EXPECT_EQ(MylinesLineAngleText(l), QStringLiteral("alfa=  45.50"));
    l.LineGroupTag = 12345;
    EXPECT_EQ(MylinesLineLengthText(l), QStringLiteral(" 123.45"));
    l.LineGroupTag = 1200;
    EXPECT_EQ(MylinesLineLengthText(l), QStringLiteral("     12"));
}

TEST(CanvasDraw, MirrorReceivesSelectedLinesAndArrowSolids)
{
    DrawFixture f(100, 100, 0, 0, 1);
    RecordingCad cad;
    {
        QPainter p(&f.image);
        TCanvas canvas(&p);
        TCadMirrorPass pass(&cad);
        TLine a = TLineHelper::GetLineFromTwoPoint({10, 10}, {50, 10});
        DrawLineOnCanvas(canvas, a); // not selected
        a.lsSelected = true;
        DrawLineOnCanvas(canvas, a);
        DrawArrowHeadOnCanvas(canvas, a);
    }
    ASSERT_EQ(cad.calls.size(), 3);
    EXPECT_EQ(cad.calls[0], "var cecolor=bylayer");
    EXPECT_EQ(cad.calls[1], "line 10,10 50,10 c0");
    EXPECT_TRUE(cad.calls[2].startsWith("solid 50,10 44,8.5 44,11.5 50,10")) << cad.calls[2].toStdString();
}
