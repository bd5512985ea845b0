#include "KernelDrawSupport.h"
#include "kernel/CadMirror.h"
#include "kernel/LineConstruct.h"
#include "kernel/LinePlotHook.h"
#include "kernel/ScreenDrawHelpers.h"
#include "records/PropertyText.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {
// A 100 x 100 pixel view of the drawing square (0,0)-(100,100), one unit a pixel.
class ScreenDrawHelpersTest : public ::testing::Test
{
protected:
    ScreenDrawHelpersTest() : m_scope(View(1)), image(100, 100, QImage::Format_RGB32) { image.fill(Qt::white); }
    static TDrawContext View(double scale)
    {
        TDrawContext c;
        c.Scale = scale;
        c.Width = 100;
        c.Height = 100;
        return c;
    }
    template <typename F>
    void Paint(F f)
    {
        QPainter p(&image);
        TCanvas canvas(&p);
        f(canvas);
    }
    bool IsInk(int x, int y) const { return image.pixel(x, y) != qRgb(255, 255, 255); }
    int InkCount() const
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += IsInk(x, y);
        return n;
    }
    DrawContextScope m_scope;
    QImage image;
};

TLine Line(double x1, double y1, double x2, double y2, const QString& text = QString())
{
    TLine l = GetLineFromTwoPoint({x1, y1}, {x2, y2});
    l.lineStr = text;
    return l;
}

QString Keys(std::initializer_list<std::pair<const char*, const char*>> kv)
{
    QString s;
    for (const auto& [k, v] : kv)
        Parse(s, k, v);
    return s;
}
} // namespace

TEST_F(ScreenDrawHelpersTest, ViewHelpersTreatScaleZeroAsOne)
{
    TDrawContext v = View(0);
    v.X0 = 10;
    EXPECT_EQ(UserPointToViewerPoint(v, {12.7, 3.9}), QPoint(2, 96));
    EXPECT_DOUBLE_EQ(UserLengthToViewerLen(View(0.5), 3), 6);
    EXPECT_EQ(UserLengthToViewerInt(View(0.4), 1), 2);
    EXPECT_DOUBLE_EQ(ApplyWindowScale(View(0.5), 10), 5);
}

TEST_F(ScreenDrawHelpersTest, ArrowHeadsByTypeAndPlacement)
{
    const TLine base = Line(0, 50, 50, 50);
    struct Case
    {
        int Type;
        bool Ext;
        QList<double> TipX;
        double BaseX;
    };
    const QList<Case> cases = {{0, true, {-10}, 0},  {0, false, {0}, 10},     {1, true, {60}, 50},
                               {1, false, {50}, 40}, {2, true, {-10, 60}, 0}, {5, true, {}, 0}};
    for (const Case& c : cases) {
        const auto heads = GetArrowObjectHeads(SetArrowProperty(base, c.Type, c.Ext, 10));
        ASSERT_EQ(heads.size(), c.TipX.size()) << c.Type;
        for (int i = 0; i < heads.size(); ++i)
            EXPECT_NEAR(heads[i][0].X, c.TipX[i], 1e-9);
        if (!heads.isEmpty()) {
            // The corners stand 0.3 S either side of the base point.
            EXPECT_NEAR(heads[0][1].X, c.BaseX, 1e-9) << c.Type;
            EXPECT_NEAR(std::fabs(heads[0][1].Y - heads[0][2].Y), 6, 1e-9);
        }
    }
    const TLine set = SetArrowProperty(base, 2, false, 10);
    EXPECT_EQ(GetString(set.lineStr, "ArrowSize="), "10.000000000000000");
    EXPECT_EQ(GetString(set.lineStr, "IsExt="), "0");
    EXPECT_EQ(GetString(set.lineStr, "IsArrowFill="), "-1");
}

TEST_F(ScreenDrawHelpersTest, ArrowLineIsPlottedThenFilledHeads)
{
    int plotted = 0;
    const TLinePlotter installed = KindLinePlotter();
    KindLinePlotter() = [&](TCanvas&, const TLine&) { ++plotted; };
    TLine l = SetArrowProperty(Line(20, 50, 80, 50), 1, false, 20);
    l.LineColor = clRed;
    Paint([&](TCanvas& c) { DrawArrowObjectLine(c, l); });
    KindLinePlotter() = installed;
    EXPECT_EQ(plotted, 1);
    EXPECT_EQ(image.pixel(70, 50), qRgb(255, 0, 0));
    EXPECT_FALSE(IsInk(50, 50));
}

TEST_F(ScreenDrawHelpersTest, BandWidthIgnoresItsSignAndDiscsTheRadiusSign)
{
    TLine band = Line(10, 50, 90, 50, Keys({{"LineWidth=", "-20"}}));
    band.LineColor = clBlue;
    Paint([&](TCanvas& c) { DrawWideLine(c, band); });
    EXPECT_EQ(image.pixel(50, 45), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(50, 55), qRgb(0, 0, 255));
    EXPECT_FALSE(IsInk(50, 35));

    image.fill(Qt::white);
    TLine disc = CreateCircleLine({50, 50}, -10);
    disc.LineColor = clRed;
    Paint([&](TCanvas& c) {
        c.Brush.Style = bsClear;
        DrawFilledCircleLine(c, disc);
        EXPECT_EQ(c.Brush.Style, bsClear);
    });
    EXPECT_EQ(image.pixel(50, 50), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(55, 55), qRgb(255, 0, 0));
    EXPECT_FALSE(IsInk(50, 35));
}

// The exported solid covers the band as the screen shows it: AutoCAD fills a
// solid's corners 1-2-4-3, so the two sides go in as start, end, start, end.
TEST_F(ScreenDrawHelpersTest, BandMirrorsAsOneSolidOverTheWholeBand)
{
    TLine band = Line(10, 50, 90, 50, Keys({{"LineWidth=", "20"}}));
    band.lsSelected = true;
    RecordingCad cad;
    {
        TCadMirrorPass pass(&cad);
        Paint([&](TCanvas& c) { DrawWideLine(c, band); });
    }
    ASSERT_EQ(cad.calls.size(), 1);
    EXPECT_EQ(cad.calls[0], "solid 10,40 90,40 10,60 90,60");
}

TEST_F(ScreenDrawHelpersTest, TextsKeepTheirPixelHeightAndSkipTinyOnes)
{
    TLine t = Line(10, 50, 90, 50);
    t.pageName = QStringLiteral("测试");
    Paint([&](TCanvas& c) { DrawSingleLineText(c, t); });
    // About 17 pixels above the line; only descenders reach below it.
    int top = 100, bottom = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            if (IsInk(x, y)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    EXPECT_GE(top, 50 - 18);
    EXPECT_LE(bottom, 55);
    EXPECT_LT(top, 45);
    EXPECT_GT(InkCount(), 20);

    image.fill(Qt::white);
    t.lineStr = Keys({{"TextH=", "0.5"}});
    Paint([&](TCanvas& c) { DrawSingleLineText(c, t); });
    EXPECT_EQ(InkCount(), 0);

    // Two lines: the second one text height below the first.
    image.fill(Qt::white);
    t.lineStr = Keys({{"TextH=", "15"}, {"IsDoubleStr=", "True"}});
    t.pageName = QStringLiteral("甲") + QChar(13) + QStringLiteral("乙");
    Paint([&](TCanvas& c) { DrawLineText(c, t); });
    int inkBelow = 0;
    for (int y = 52; y < 70; ++y)
        for (int x = 0; x < 100; ++x)
            inkBelow += IsInk(x, y);
    EXPECT_GT(inkBelow, 10);
}

TEST_F(ScreenDrawHelpersTest, FirstPreviewDrawsWithoutErasing)
{
    QList<TLine> plotted;
    const TLinePlotter installed = KindLinePlotter();
    KindLinePlotter() = [&](TCanvas&, const TLine& l) { plotted << l; };
    TLine hidden = Line(0, 0, 1, 1);
    hidden.tag1 = 999;
    const TOLines o{TLine(), Line(0, 0, 10, 0), hidden};
    MovePreviewState().State = 100;
    Paint([&](TCanvas& c) {
        DrawMovingOlinesPreview(c, {0, 0}, {5, 5}, o);
        ASSERT_EQ(plotted.size(), 1);
        EXPECT_NEAR(plotted[0].Points[0].X, 5, 1e-9);
        DrawMovingOlinesPreview(c, {0, 0}, {7, 5}, o);
    });
    KindLinePlotter() = installed;
    ASSERT_EQ(plotted.size(), 3);
    EXPECT_NEAR(plotted[1].Points[0].X, 5, 1e-9);
    EXPECT_NEAR(plotted[2].Points[0].X, 7, 1e-9);
}
