// The general line helper: dispatch by radius, offsets, moves, dimension
// objects and line-store dimensions; drawing of the straight and arc helpers
// on an off-screen picture and into the AutoCAD mirror.
#include "canvas/Canvas.h"
#include "builders/GeneralLine.h"
#include "kernel/CadMirror.h"
#include "kernel/LineBasics.h"
#include "pagestore/PageLineStore.h"
#include "records/DrawContext.h"
#include "records/ObjectKinds.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

void ExpectEnds(const TLine& l, double x1, double y1, double x2, double y2, const char* what = "")
{
    EXPECT_NEAR(l.Points[0].X, x1, 1e-9) << what;
    EXPECT_NEAR(l.Points[0].Y, y1, 1e-9) << what;
    EXPECT_NEAR(l.Points[1].X, x2, 1e-9) << what;
    EXPECT_NEAR(l.Points[1].Y, y2, 1e-9) << what;
}

TLine Seg(double x1, double y1, double x2, double y2) { return LineDataToLine({{x1, y1}, {x2, y2}}); }

TLine Arc(TUserDefPoint a, TUserDefPoint b, TUserDefPoint c, double r) { return ArcDataToLine({a, b, c, r}); }

class StoreTest : public ::testing::Test
{
protected:
    void SetUp() override { ClearMylinesStore(); }
    void TearDown() override { ClearMylinesStore(); }
    static const TLine& At(int i) { return Mylines().Lines[i]; }
};

struct CountingCad : ICadMirrorDocument
{
    int lines = 0, arcs = 0;
    void SetVariable(const QString&, const QVariant&) override {}
    void AddLine(const TUserDefPoint&, const TUserDefPoint&, int) override { ++lines; }
    void AddCircle(const TUserDefPoint&, double, int) override {}
    void AddArc(const TUserDefPoint&, double, double, double, int) override { ++arcs; }
    void AddText(const QString&, const TUserDefPoint&, double, double, int) override {}
    void AddSolid(const TUserDefPoint&, const TUserDefPoint&, const TUserDefPoint&, const TUserDefPoint&, int) override
    {}
    void AddDimStyle(const QString&, const QString&) override {}
    void AddDimAligned(const TUserDefPoint&, const TUserDefPoint&, const TUserDefPoint&, const QVariantMap&) override {}
};

} // namespace

TEST(GeneralLine, DispatchOffsetsAndMoves)
{
    TTLineObject g;
    // A radius of 0.0005 counts as straight; the offset is a true straight line.
    TLine almost = Seg(0, 0, 10, 0);
    almost.r = 0.0005;
    almost.po = {5, -3};
    g.Initial(almost);
    EXPECT_TRUE(g.isStraightLine());
    const TLine off = g.GetParallellGeneralLine(2);
    ExpectEnds(off, 0, 2, 10, 2);
    EXPECT_FALSE(off.IsArc());

    // An arc offset to its left (towards the centre for a counter-clockwise arc).
    g.Initial(Arc({1, 0}, {0, 1}, {0, 0}, 1));
    EXPECT_FALSE(g.isStraightLine());
    const TLine in = g.GetParallellGeneralLine(0.5);
    ExpectEnds(in, 0.5, 0, 0, 0.5);
    EXPECT_NEAR(in.r, 0.5, 1e-12);
    EXPECT_NEAR(g.GetGeneralLineLength(), M_PI / 2, 1e-12);
    EXPECT_NEAR(g.GetGeneralLineAlfa(), M_PI / 2, 1e-12);

    g.LineMove(2, 3);
    ExpectEnds(g.line, 3, 3, 2, 4);
    EXPECT_DOUBLE_EQ(g.line.po.X, 2);
    EXPECT_DOUBLE_EQ(g.line.po.Y, 3);

    const TLine turned = g.Rotate(M_PI / 2, {2, 3});
    ExpectEnds(turned, 2, 4, 1, 3);
    EXPECT_TRUE(turned.lsSelected);

    g.Initial(Seg(0, 0, 0, 5));
    const TOLines copies = g.GetAllParallelLines(3, 2);
    ASSERT_EQ(copies.size(), 4);
    ExpectEnds(copies[1], 0, 0, 0, 5);
    ExpectEnds(copies[2], 2, 0, 2, 5);
    ExpectEnds(copies[3], 4, 0, 4, 5);
    const TOLines parts = g.GetAllSegmentLines(5);
    ASSERT_EQ(parts.size(), 6);
    ExpectEnds(parts[5], 0, 4, 0, 5);
    // Half ticks: the right-end tick takes |length|, to the right of the travel.
    ExpectEnds(g.GetHalfRadiusLineAtRightEnd(false, -2), 0, 5, 2, 5);
    ExpectEnds(g.GetHalfRadialLineAtOnePoint(1, -2), 0, 1, 2, 1);
    ExpectEnds(g.GetPseudoParallellGeneralLine(1, 2), -1, 0, -2, 5);

    g.Initial(Seg(0, 0, 3, 4));
    EXPECT_DOUBLE_EQ(g.GetGeneralLineLx(), 3);
    EXPECT_DOUBLE_EQ(g.GetGeneralLineLy(), 4);
    EXPECT_DOUBLE_EQ(g.GetGeneralLineAangle(), 0);
}

TEST(GeneralLine, ProjectionAndStraightDimensionObjects)
{
    TTLineObject g;
    const TLine l = Seg(0, 0, 3, 4);
    const TOLines h = g.CreateTLineHorDimension(l, 1, 0.5);
    ASSERT_EQ(h.size(), 4);
    ExpectEnds(h[1], 0, 1, 3, 1);
    EXPECT_EQ(h[1].LineGroupUseType, kDimensionKind);
    EXPECT_EQ(h[1].LineColor, TColor(0xFF0000));
    EXPECT_DOUBLE_EQ(h[1].tagD, 3);
    ExpectEnds(h[2], 0, 1.25, 0, 0.75);
    ExpectEnds(h[3], 3, 1.25, 3, 0.75);
    EXPECT_EQ(h[2].LineGroupUseType, kDimensionKind);
    EXPECT_DOUBLE_EQ(h[2].tagD, 0);
    ExpectEnds(g.line, 0, 0, 3, 4); // MyLine stays in `line`

    const TOLines v = g.CreateTLineVerDimensionEx(l, 1, 0.5, 0, 1);
    ASSERT_EQ(v.size(), 3);
    EXPECT_DOUBLE_EQ(v[1].tagD, 4);
    EXPECT_EQ(v[2].LineGroupUseType, 0);
    EXPECT_EQ(v[2].LineColor, TColor(0xFF0000));

    TLine mine = Seg(0, 0, 4, 0);
    mine.LineGroupXh = 7;
    mine.LineColor = 255;
    const TOLines s = g.CreateStraightTLineDimension(mine, 2);
    ASSERT_EQ(s.size(), 4);
    ExpectEnds(s[1], 0, 1, 0, -1);
    EXPECT_EQ(s[1].LineColor, TColor(0));
    EXPECT_EQ(s[3].LineGroupXh, 7);
    EXPECT_EQ(s[3].LineColor, TColor(255));
    EXPECT_DOUBLE_EQ(s[3].tagD, 4);
}

TEST_F(StoreTest, GeneralLineDimensionsGoToTheLineStore)
{
    TTLineObject g;
    TLine arc = Arc({4, 0}, {0, 4}, {0, 0}, 4);
    arc.lineStr = QStringLiteral("k=1 ");
    g.Initial(arc);
    g.CreateGeneralLineAlfaDimension(3);
    ASSERT_EQ(Mylines().LineNumber, 1);
    EXPECT_NEAR(At(1).r, 1, 1e-12);
    EXPECT_NEAR(At(1).tagD, 90, 1e-9);
    EXPECT_EQ(At(1).LineGroupXh, 3);
    EXPECT_EQ(At(1).lineStr, arc.lineStr);

    ClearMylinesStore();
    g.Initial(Arc({0, 4}, {4, 0}, {0, 0}, -4));
    g.CreateGeneralLineAlfaDimension(1);
    ASSERT_EQ(Mylines().LineNumber, 1);
    EXPECT_NEAR(std::fabs(At(1).r), 1, 1e-12);
    EXPECT_NEAR(At(1).tagD, -90, 1e-9);

    ClearMylinesStore();
    g.CreateGeneralLineRDimension(2);
    g.CreateGeneralLineRDimensionEx(2);
    ASSERT_EQ(Mylines().LineNumber, 4);
    ExpectEnds(At(1), 0, 0, 0, 4);
    EXPECT_DOUBLE_EQ(At(1).tagD, 4);
    ExpectEnds(At(3), 0, 1, 0, 4);
    ExpectEnds(At(4), 1, 0, 4, 0);

    // Straight lines get no radius or angle dimension.
    ClearMylinesStore();
    g.Initial(Seg(0, 0, 10, 0));
    g.CreateGeneralLineRDimension(1);
    g.CreateGeneralLineAlfaDimension(1);
    EXPECT_EQ(Mylines().LineNumber, 0);

    g.CreateGeneralLineLDimension(4, 2, 1);
    ASSERT_EQ(Mylines().LineNumber, 3);
    ExpectEnds(At(1), 0, 2, 10, 2);
    EXPECT_DOUBLE_EQ(At(1).tagD, 10);
    ExpectEnds(At(2), 0, 2.5, 0, 1.5);
    ExpectEnds(At(3), 10, 2.5, 10, 1.5);
    ExpectEnds(g.line, 0, 0, 10, 0); // restored

    ClearMylinesStore();
    ThlGeneralLine p;
    p.Initial(Seg(0, 0, 3, 4));
    p.CreateGeneralLineHorDimension(1, 1, 0.5);
    p.CreateParallellGeneralLine(1.0, 2);
    ASSERT_EQ(Mylines().LineNumber, 4);
    EXPECT_EQ(At(3).LineGroupUseType, kDimensionKind);
    EXPECT_EQ(At(4).LineGroupXh, 2);
}

TEST_F(StoreTest, HelperDimensionsFormOneGroup)
{
    CreateLineLDim({{0, 0}, {10, 0}}, 5, 2, 1);
    ASSERT_EQ(Mylines().LineNumber, 3);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(At(i).LineGroupXh, 5);
    EXPECT_GE(Mylines().LineGroupNumber, 5);
    ExpectEnds(At(3), 0, 2, 10, 2);
    EXPECT_EQ(At(3).LineGroupUseType, kDimensionKind);

    ClearMylinesStore();
    CreateLineLyDim({{0, 0}, {3, 4}}, 1, 1, 0.5);
    ASSERT_EQ(Mylines().LineNumber, 3);
    ExpectEnds(At(3), 4, 4, 4, 0); // (3,4)-(3,0) moved 1 to its left

    ClearMylinesStore();
    CreateTextMarkLine({{0, 0}, {10, 0}}, 1, 1, QStringLiteral("标记"));
    ASSERT_EQ(Mylines().LineNumber, 1);
    EXPECT_EQ(At(1).LineGroupUseType, 151);
    EXPECT_EQ(At(1).lineStr, QStringLiteral("标记"));

    ClearMylinesStore();
    CreateArcLDim({{1, 0}, {0, 1}, {0, 0}, 1}, 1, 2, 0.5);
    ASSERT_EQ(Mylines().LineNumber, 3);
    ExpectEnds(At(3), 3, 0, 0, 3);
    EXPECT_NEAR(At(3).r, 3, 1e-12);
    EXPECT_EQ(At(3).LineGroupUseType, 9);
    EXPECT_EQ(At(3).LineGroupTag, int(std::trunc(M_PI / 2 * 100)));

    ClearMylinesStore();
    CreateArcLxDim({{1, 0}, {0, 1}, {0, 0}, 1}, 1, 1, 0.5);
    ASSERT_EQ(Mylines().LineNumber, 3);
    ExpectEnds(At(3), 1, -1, 0, -1); // (1,0)-(0,0) moved 1 to its own left
}

TEST(GeneralLine, ShowLineAndShowArcDrawAndMirror)
{
    TDrawContext c;
    c.Scale = 0.1;
    c.Width = 200;
    c.Height = 200;
    DrawContextScope scope(c);
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    CountingCad cad;
    {
        QPainter painter(&image);
        TCanvas canvas(&painter);
        TCadMirrorPass pass(&cad);
        ThlGeneralLine g;
        g.Initial(Seg(2, 2, 18, 2));
        g.ShowLine(canvas);
        // A counter-clockwise quarter circle about (10, 10) of radius 5.
        g.Initial(Arc({15, 10}, {10, 15}, {10, 10}, 5));
        g.ShowLine(canvas);
        // A full circle is drawn whole.
        THlArc full;
        full.ArcInitial({{4, 16}, {4, 16}, {3, 16}, 1});
        full.ShowArc(canvas);
    }
    EXPECT_EQ(cad.lines, 1);
    EXPECT_EQ(cad.arcs, 2);
    auto ink = [&](int x, int y) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (image.pixelColor(x + dx, y + dy) != QColor(Qt::white))
                    return true;
        return false;
    };
    // Line at y 2 -> row 180; the quarter arc passes (10+3.54, 10+3.54) -> (135, 65), not (65, 135).
    EXPECT_TRUE(ink(100, 180));
    EXPECT_TRUE(ink(135, 65));
    EXPECT_FALSE(ink(65, 135));
    EXPECT_TRUE(ink(20, 40)); // the full circle through (2, 16) and (4, 16)
    EXPECT_TRUE(ink(40, 40));
    image.save(QStringLiteral("general-line-show.png"));
}

TEST(GeneralLine, PlainFormsDrawWithoutTheMirror)
{
    TDrawContext c;
    c.Scale = 1;
    c.Width = 100;
    c.Height = 100;
    DrawContextScope scope(c);
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    CountingCad cad;
    {
        QPainter painter(&image);
        TCanvas canvas(&painter);
        TCadMirrorPass pass(&cad);
        TLineObject l;
        l.LineInitial({{10, 50}, {90, 50}});
        l.ShowLine(canvas);
        l.LineInitial({{10, 10}, {10, 90}}); // screen coordinates
        l.ShowViewerLine(canvas);
        TArcObject a;
        a.ArcInitial({{70, 40}, {30, 40}, {50, 40}, 20});
        a.ShowArc(canvas);
    }
    EXPECT_EQ(cad.lines + cad.arcs, 0);
    EXPECT_NE(image.pixelColor(50, 50), QColor(Qt::white));
    EXPECT_NE(image.pixelColor(10, 30), QColor(Qt::white));
    // The upper half circle (counter-clockwise from (70,40) to (30,40)): its
    // top (50,60) is screen row 40, the bottom (50,20) row 80 stays white.
    EXPECT_NE(image.pixelColor(50, 40), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(50, 80), QColor(Qt::white));
}
