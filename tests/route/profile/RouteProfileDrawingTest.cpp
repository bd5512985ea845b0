// The profile sheet of a route vertical-section calculation object, drawn
// offscreen: grid, axes, curve labels and the three bands.
#include "profile/RouteProfileDrawing.h"

#include "RouteFixture.h"
#include "canvas/Canvas.h"
#include "kernel/DimensionObjects.h"
#include "kinds/ObjectRenderDispatch.h"
#include "records/DrawContext.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

TLine Cell(int row, int col, const QString& text)
{
    TLine c = Segment(0, 0, 0, 0);
    c.tag1 = row;
    c.tag2 = col;
    c.tagD = 4;
    c.lsDeleted = true;
    c.lineStr = text;
    return c;
}

// Grade points K1+000 (100), K1+200 (110), K1+400 (100), one vertical curve
// at the middle one, five tabulated stakes and a two-row superelevation table.
TOLines Profile(int hptu, int gd, const QString& firstSlope = QStringLiteral("-2"))
{
    TLine g1 = Segment(0, 0, 200, 10);
    SetKeys(g1, {{"Hptu=", double(hptu)},
                 {"GD=", double(gd)},
                 {"mCount=", 2},
                 {"lich1=", 1},
                 {"mi1=", 0},
                 {"GaoCheng1=", 100},
                 {"gdx=", 50},
                 {"gdy=", 25},
                 {"LineType=", 1}});
    TLine g2 = Segment(200, 10, 400, 0);
    g2.tagD = 1111;
    SetKeys(g2, {{"LineType=", 1}, {"DesignH2=", 100}, {"StakeDis2=", 1400}});
    TLine curve = Segment(150, 7.5, 250, 7.5);
    SetKeys(curve, {{"LineType=", 100},
                    {"RET1=", -4000},
                    {"RET2=", 0.625},
                    {"RET3=", 50},
                    {"StakeDis1=", 1150},
                    {"StakeDis2=", 1200},
                    {"StakeDis3=", 1250},
                    {"DesignH1=", 107.5},
                    {"DesignH2=", 109.375},
                    {"DesignH3=", 107.5},
                    {"PoDianDesignH=", 110}});
    TOLines o{TLine(), g1, g2, curve};
    for (int i = 0; i <= 4; ++i) {
        TLine s = Segment(100 * i, -5, 100 * i, 0);
        SetKeys(s, {{"LineType=", 101},
                    {"StakeDis=", 1000 + 100.0 * i},
                    {"DesignH=", 100 + 5.0 * (i % 3)},
                    {"GaoCheng=", 101}});
        o.append(s);
    }
    TLine head = Cell(1, 1, "1");
    head.LineWidth = 3;
    o << head << Cell(1, 2, "0") << Cell(1, 4, firstSlope) << Cell(1, 5, "2") << Cell(2, 1, "1") << Cell(2, 2, "400")
      << Cell(2, 4, "2") << Cell(2, 5, "-2");
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineGroupUseType = 1607;
    return o;
}

struct Counts
{
    int blue = 0, red = 0, silver = 0, dark = 0;
    int redBelow = 0; // red pixels in the bands below the sheet
};

// Drawn at 1 unit per pixel with the whole sheet in a 700 × 700 image.
Counts Render(const TOLines& o, const QString& png = QString())
{
    TDrawContext view;
    view.Scale = 1;
    view.X0 = -250;
    view.Y0 = -300;
    view.Width = 700;
    view.Height = 700;
    DrawContextScope scope(view);
    QImage image(700, 700, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        TCanvas canvas(&p);
        DrawRouteProfileOlines(canvas, o);
    }
    if (!png.isEmpty())
        image.save(png);
    Counts c;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = image.pixel(x, y);
            c.blue += px == qRgb(0, 0, 255);
            c.red += px == qRgb(255, 0, 0);
            c.redBelow += px == qRgb(255, 0, 0) && y > 500;
            c.silver += px == qRgb(192, 192, 192);
            c.dark += qGray(px) < 64;
        }
    return c;
}

} // namespace

TEST(RouteProfileDrawing, SheetWithBandsGridAndAxes)
{
    const double arrow = ActivePageArrowSize();
    const TOLines o = Profile(1, 1);
    const TOLines before = o;
    const Counts all = Render(o, QString::fromUtf8(qgetenv("TARVOLA_PROFILE_PNG")));
    EXPECT_GT(all.blue, 300);    // axes frame and the curve's label bar and ticks
    EXPECT_GT(all.silver, 500);  // grid lines
    EXPECT_GT(all.redBelow, 50); // right cross slope in the superelevation band
    EXPECT_GT(all.dark, 2000);   // lines, band frames and texts
    // Drawing changes neither the object nor the window's arrow size.
    ASSERT_EQ(o.size(), before.size());
    for (qsizetype i = 1; i < o.size(); ++i) {
        EXPECT_EQ(o[i].lineStr, before[i].lineStr);
        EXPECT_EQ(o[i].ExtractPoint(1), before[i].ExtractPoint(1));
        EXPECT_EQ(o[i].lsSelected, before[i].lsSelected);
    }
    EXPECT_EQ(ActivePageArrowSize(), arrow);

    // Without bands: no superelevation, fewer dark pixels; without grid lines no silver.
    const Counts plain = Render(Profile(0, 0));
    EXPECT_EQ(plain.red, 0);
    EXPECT_LT(plain.silver, 100); // a few text edges at most
    EXPECT_GT(plain.blue, 300);
    EXPECT_LT(plain.dark, all.dark - 1000);
}

TEST(RouteProfileDrawing, BadSuperelevationCellLeavesTheBandOut)
{
    const TOLines bad = Profile(1, 1, QStringLiteral("2..5"));
    QList<TSuperelevationPoint> points;
    QString error;
    EXPECT_FALSE(ReadSuperelevationTable(bad, points, error));
    EXPECT_FALSE(error.isEmpty());
    Counts c;
    EXPECT_NO_THROW(c = Render(bad));
    EXPECT_EQ(c.redBelow, 0);
    EXPECT_GT(c.blue, 300);

    ASSERT_TRUE(ReadSuperelevationTable(Profile(1, 1), points, error));
    ASSERT_EQ(points.size(), 2);
    EXPECT_EQ(points[1].StakeDis, 1400);
    EXPECT_EQ(points[0].LeftPodu, -2);
    EXPECT_EQ(points[0].RightPodu, 2);
    // A table of one data row draws no band.
    TOLines one = Profile(1, 1);
    for (TLine& l : one)
        if (l.tagD == 4 && l.LineWidth == 3)
            l.LineWidth = 2;
    ASSERT_TRUE(ReadSuperelevationTable(one, points, error));
    EXPECT_TRUE(points.isEmpty());
    EXPECT_EQ(Render(one).redBelow, 0);
}

TEST(RouteProfileDrawing, AxesCarryTheirArrowSize)
{
    TDrawContext view;
    view.Scale = 0.5;
    view.Width = view.Height = 100;
    DrawContextScope scope(view);
    const double arrow = ActivePageArrowSize();
    TOLines axes;
    CreateProfileAxesOlines({1, 2}, axes, 30, 40);
    ASSERT_EQ(axes.size(), 3);
    EXPECT_EQ(GetLineValue(axes[1], QStringLiteral("isX=")), 1);
    EXPECT_EQ(GetLineValue(axes[2], QStringLiteral("CoordType=")), 1);
    EXPECT_DOUBLE_EQ(GetLineValue(axes[1], QStringLiteral("arrowSize=")), 3.5);
    EXPECT_EQ(axes[2].LineGroupUseType, 1905);
    EXPECT_EQ(axes[1].LineColor, 0xFF0000);
    EXPECT_EQ(ActivePageArrowSize(), arrow);
}
