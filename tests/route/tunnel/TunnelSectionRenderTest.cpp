// The tunnel section object drawn by the renderer of its kind name: parts by
// line type, the grid frame at whole distances from the centre, and the grid,
// centre mark and measured points on an offscreen image.
#include "tunnel/TunnelSectionRender.h"

#include "RouteInstall.h"
#include "setout/ProfileHeight.h"

#include "RouteFixture.h"
#include "alignment/SurveyServices.h"
#include "canvas/Canvas.h"
#include "kinds/ObjectRenderDispatch.h"
#include "records/DrawContext.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

TLine Typed(TLine l, double type)
{
    SetKeys(l, {{"LineType=", type}});
    return l;
}

// Design contour from the centre (0, 0): 5 m to the left and 3.4 m up; a
// measured point; a break part and a radial line.
TOLines Section(bool grid)
{
    TLine first = Typed(Segment(0, 0, -5, 0), 1);
    SetKeys(first, {{"ShG=", grid ? 0.0 : 1.0}, {"lich=", 1}, {"mi=", 250}, {"DH=", 101.5}});
    TLine point = Typed(Segment(-2, 1, -2, 1.2), 2);
    SetKeys(point, {{"SanDian=", 1}});
    TLine breaks = Typed(Segment(-1, 1, -1.1, 1.1), 4);
    SetKeys(breaks, {{"ChaoWa=", 0.52}, {"QianWa=", 0.1}});
    return Object({first, Typed(Segment(-5, 0, -5, 3.4), 1), Typed(Segment(-5, 3.4, 0, 3.4), 1), point, breaks,
                   Typed(Segment(-3, 2, -3.2, 2.2), 5)},
                  1613);
}

QImage Draw(const TOLines& o)
{
    TDrawContext c;
    c.X0 = -9;
    c.Y0 = -6;
    c.Scale = 0.05;
    c.Width = c.Height = 300;
    DrawContextScope scope(c);
    QImage image(300, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    TCanvas canvas(&p);
    DrawOlinesSet(canvas, {TOLines(), o}, false);
    return image;
}

int Count(const QImage& img, const QColor& colour)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += QColor(img.pixel(x, y)) == colour;
    return n;
}

} // namespace

TEST(TunnelSectionRender, PartsByLineType)
{
    const TOLines o = Object({Typed(Segment(0, 0, 1, 0), 1), Typed(Segment(1, 0, 2, 0), 4)}, 1613);
    const TOLinesSet parts = GroupOlinesByLineType(o);
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[2][1].Points[0].X, 1);
    const TOLinesSet ten = SplitOlinesByLineType(o);
    ASSERT_EQ(ten.size(), 11);
    EXPECT_EQ(ten[4].size(), 2);
    EXPECT_EQ(ten[2].size(), 1);
    // "Force=" 1: type 666 first, then tag1 100.
    TOLines forced = Object({Typed(Segment(0, 0, 1, 0), 666), Segment(1, 0, 2, 0)}, 1613);
    SetKeys(forced[1], {{"Force=", 1}});
    forced[2].tag1 = 100;
    const TOLinesSet f = GroupOlinesByLineType(forced);
    ASSERT_EQ(f.size(), 3);
    EXPECT_EQ(f[2][1].tag1, 100);
}

TEST(TunnelSectionRender, FrameAtWholeDistancesFromTheCentre)
{
    const TOLines o = Section(true);
    const TUserDefPoint c = TunnelSectionCentrePoint(o);
    EXPECT_EQ(c.X, 0);
    EXPECT_EQ(c.Y, 0);
    const std::array<double, 4> f = TunnelSectionGridFrame(o, c);
    EXPECT_EQ(f[3], 4);  // 3.4 above: top edge at 4
    EXPECT_EQ(f[0], -7); // 5.0 to the left: left edge at 7
    EXPECT_EQ(f[1], -2);
    EXPECT_EQ(f[2], 2);
}

TEST(TunnelSectionRender, GridMarkAndPointsOnTheImage)
{
    InstallRoute();
    const QImage withGrid = Draw(Section(true)), without = Draw(Section(false));
    UninstallRoute();
    // The survey services this test program keeps for every test.
    InitializeSurveyServices();
    const QColor grey(0xC0, 0xC0, 0xC0), red(0xFF, 0, 0);
    // The grid covers the frame 9 × 6 m at one line a metre; none when "ShG=" is 1.
    EXPECT_GT(Count(withGrid, grey), 9 * 6 * 10);
    EXPECT_LT(Count(without, grey), 10); // a few smoothed text pixels at most
    // Red: the centre mark and axes with the grid; the measured point's circles always.
    EXPECT_GT(Count(withGrid, red), Count(without, red) + 100);
    EXPECT_GT(Count(without, red), 0);
}
