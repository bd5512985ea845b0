// Renderers of cross-section results: label texts, the earthwork grid and
// axis, what goes to the CAD mirror (hidden lines, arrows, labels) and an
// off-screen picture of a roadbed earthwork object.
#include "earthwork/EarthworkRender.h"

#include "earthwork/DesignLineRows.h"
#include "earthwork/EarthworkSectionBuild.h"

#include "../../core/kernel/KernelDrawSupport.h"
#include "RouteFixture.h"
#include "canvas/Canvas.h"
#include "kernel/CadMirror.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kinds/ObjectRenderDispatch.h"
#include "objects/GeoObjects.h"
#include "records/DrawContext.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Records the mirrored lines and texts.
class Recorder : public ICadMirrorDocument
{
public:
    QList<std::pair<TUserDefPoint, TUserDefPoint>> lines;
    QStringList texts;
    void SetVariable(const QString&, const QVariant&) override {}
    void AddLine(const TUserDefPoint& a, const TUserDefPoint& b, int) override { lines.append({a, b}); }
    int circles = 0;
    void AddCircle(const TUserDefPoint&, double, int) override { ++circles; }
    void AddArc(const TUserDefPoint&, double, double, double, int) override {}
    void AddText(const QString& t, const TUserDefPoint&, double, double, int) override { texts << t; }
    void AddSolid(const TUserDefPoint&, const TUserDefPoint&, const TUserDefPoint&, const TUserDefPoint&, int) override
    {}
    void AddDimStyle(const QString&, const QString&) override {}
    void AddDimAligned(const TUserDefPoint&, const TUserDefPoint&, const TUserDefPoint&, const QVariantMap&) override {}
    bool HasLine(const TUserDefPoint& a, const TUserDefPoint& b) const
    {
        auto same = [](const TUserDefPoint& p, const TUserDefPoint& q) {
            return std::hypot(p.X - q.X, p.Y - q.Y) < 1e-6;
        };
        for (const auto& [p, q] : lines)
            if ((same(p, a) && same(q, b)) || (same(p, b) && same(q, a)))
                return true;
        return false;
    }
};

// Pixels of exactly this colour.
int Count(const QImage& image, QRgb rgb)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == rgb;
    return n;
}

// Pixels clearly of the blue of slope texts (antialiased text included).
int CountBluish(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += c.blue() > 150 && c.red() < 120 && c.green() < 120;
        }
    return n;
}

// Road top level from -5 to 5 at elevation 100 with 1:1.5 fill slopes, over
// flat ground 2 below: the earthwork object the section tools build.
TOLines EarthworkObject()
{
    const double U = kUnknownRowValue;
    const TOLines design = CreateCrossSectionDesignOlines({0, -5, -6}, {0, 5, 6}, {0, U, U}, {0, U, U}, {0, 0, -1.5},
                                                          {0, 0, -1.5}, 1, 250, 100, {0, 0});
    return CreateSectionEarthworkOlines(Object({Segment(-30, -2, 0, -2), Segment(0, -2, 30, -2)}, 0), design);
}

} // namespace

TEST(EarthworkRender, LabelTexts)
{
    EXPECT_EQ(DkChainageText(12345.6), QStringLiteral("DK12+345.6m"));
    EXPECT_EQ(DkChainageText(999.9999), QStringLiteral("DK1+0m")); // metres of 1000 carry

    const struct
    {
        double dx, dy;
        const char* text;
    } slopes[] = {{0, 3, ""}, {4, 0, ""}, {4, 1, "1:4"}, {10, 1, "10%"}, {-10, -1, "10%"}, {3, 0.5, "16.667%"}};
    for (const auto& s : slopes)
        EXPECT_EQ(DesignLineSlopeText(Segment(0, 0, s.dx, s.dy)), QString::fromUtf8(s.text)) << s.dx << "," << s.dy;

    TOLines o = Object({Segment(0, 0, 1, 0), Segment(0, 0, 1, 0), Segment(0, 0, 1, 0)}, 1612);
    SetKeys(o[3], {{"NEarthTianFang=", 12.5},
                   {"NEarthWaFang=", 3},
                   {"dmTianFang=", 7},
                   {"dmWaFang=", 1},
                   {"bT2=", 4},
                   {"bW2=", 5},
                   {"dT3=", 8},
                   {"dW3=", 9}});
    const struct
    {
        double state, mid, stages, fill, cut;
    } areas[] = {{2, 0, 0, 12.5, 3}, {1, 0, 0, 7, 1}, {3, 0, 0, 0, 0},
                 {2, 2, 0, 4, 5},    {1, 2, 0, 0, 0}, {0, 0, 3, 8, 9}};
    for (const auto& a : areas) {
        SetKeys(o[1], {{"State=", a.state}, {"MidJiLiang=", a.mid}, {"StageCount=", a.stages}});
        double fill = -1, cut = -1;
        ShownEarthworkAreas(o, fill, cut);
        EXPECT_EQ(fill, a.fill) << a.state << "/" << a.mid;
        EXPECT_EQ(cut, a.cut) << a.state << "/" << a.mid;
    }
    SetKeys(o[1], {{"MidJiLiang=", 2}});
    EXPECT_EQ(EarthworkTitleText(o), QStringLiteral("第2期"));
    SetKeys(o[1], {{"MidJiLiang=", 0}});
    EXPECT_EQ(EarthworkTitleText(o), QStringLiteral("设计线与原地面线"));
}

TEST(EarthworkRender, GridAndAxisOfAnEarthworkObject)
{
    DrawFixture view(200, 200, -20, -20, 0.2);
    QPainter painter(&view.image);
    TCanvas canvas(&painter);
    // Box from x 0 to 10, y 0 to 4; base point at (3.4, 2).
    TLine basePt = Segment(3.4, 2, 3.4, 4);
    SetKeys(basePt, {{"BasePtFlag=", 1}, {"DesignLine=", 1}});
    TOLines o = Object({Segment(0, 0, 10, 0), basePt, Segment(3.4, 4, 10, 4)}, 1612);
    TOLines grid;
    EXPECT_EQ(GetLineLength(DrawEarthworkObjectGrid(canvas, o, &grid)), 0); // "shG=" 0: no grid
    EXPECT_EQ(grid.size(), 0);
    SetKeys(o[1], {{"shG=", 1}});
    const TLine bottom = DrawEarthworkObjectGrid(canvas, o, &grid);
    // 3.4 + 1 rounded up: 5 to the left; 6.6 + 1: 8 to the right; 2 + 1 up and down.
    EXPECT_NEAR(GetLineStartPoint(bottom).X, 3.4 - 5, 1e-9);
    EXPECT_NEAR(GetLineEndPoint(bottom).X, 3.4 + 8, 1e-9);
    EXPECT_NEAR(GetLineStartPoint(bottom).Y, -1, 1e-9);
    EXPECT_EQ(grid.size() - 1, (13 + 1) + (6 + 1));
    EXPECT_EQ(grid[1].LineColor, TColor(0xC0C0C0));

    // A drawing too large for a unit grid (a stray line far away) draws none.
    TOLines far = o;
    far.append(Segment(1e6, 0, 1e6 + 10, 0));
    EXPECT_EQ(GetLineLength(DrawEarthworkObjectGrid(canvas, far, &grid)), 0);

    // Axis: design lines through the base point only (downward), and crossed
    // 1 above it as well (across the base point); c = 2 is their height.
    TLine axis = Segment(9, 9, 9, 9);
    CreateEarthworkVerticalAxisLine(Object({Segment(0, 0, 1, 0)}), axis);
    EXPECT_NEAR(GetLineStartPoint(axis).X, 9, 0); // no base point: unchanged
    TLine flat = Segment(3.4, 2, 10, 2);
    SetKeys(flat, {{"BasePtFlag=", 1}, {"DesignLine=", 1}});
    TLine low = Segment(0, 0, 3.4, 2);
    SetKeys(low, {{"DesignLine=", 1}});
    CreateEarthworkVerticalAxisLine(Object({low, flat}), axis);
    EXPECT_NEAR(GetLineStartPoint(axis).Y, 2 + 2, 1e-9);
    EXPECT_NEAR(GetLineEndPoint(axis).Y, 2 - 2 - 1, 1e-9);
    EXPECT_EQ(axis.LineStyle, psDashDot);
    CreateEarthworkVerticalAxisLine(o, axis);
    EXPECT_NEAR(GetLineStartPoint(axis).X, 3.4, 1e-9);
    // Design lines 2 high (the base-point line only): c / 2 + 2 above, c / 2 + 1 below.
    EXPECT_NEAR(GetLineStartPoint(axis).Y, 2 + 1 + 2, 1e-9);
    EXPECT_NEAR(GetLineEndPoint(axis).Y, 2 - 1 - 1, 1e-9);
}

TEST(EarthworkRender, MirrorTakesArrowsAndLabelsButNoHiddenLines)
{
    RegisterEarthworkRenderers();
    ASSERT_TRUE(HasObjectRenderer(RendererOfKindName(QStringLiteral("路基土石方对象"))));
    ASSERT_TRUE(HasObjectRenderer(RendererOfKindName(QStringLiteral("非典型路基横断面"))));
    DrawFixture view(100, 100, -20, -20, 0.5);
    QPainter painter(&view.image);
    TCanvas canvas(&painter);
    canvas.Pen.Color = 0x123456;
    canvas.Pen.Width = 5;

    // A hidden base-point line still gets its arrow; the line itself is not drawn.
    TLine hidden = Segment(0, 0, 5, -1);
    hidden.tag1 = 999;
    hidden.lsSelected = true;
    SetKeys(hidden, {{"BasePtFlag=", 1}});
    TLine shown = Segment(-5, -1, 0, 0);
    shown.lsSelected = true;
    TOLines o = Object({shown, Segment(0, 0, 0, 0), Segment(0, 0, 0, 0), hidden}, 1612);
    SetKeys(o[3], {{"GaoCheng=", 100.25}});
    const QString beforeText = o[3].lineStr;
    Recorder doc;
    {
        TCadMirrorPass pass(&doc);
        DrawOlinesSet(canvas, TOLinesSet{TOLines{}, o}, false);
    }
    EXPECT_EQ(o[3].lineStr, beforeText);
    EXPECT_TRUE(doc.HasLine({-5, -1}, {0, 0}));
    EXPECT_FALSE(doc.HasLine({0, 0}, {5, -1}));
    EXPECT_TRUE(doc.HasLine({0, 0}, {-0.3, 0.8})); // arrow tip on the point, base 0.8 above
    EXPECT_TRUE(doc.HasLine({-0.3, 0.8}, {0.3, 0.8}));
    EXPECT_TRUE(doc.texts.contains(QStringLiteral("100.25")));
    EXPECT_EQ(canvas.Pen.Color, TColor(0x123456));
    EXPECT_EQ(canvas.Pen.Width, 5);

    // Non-typical section: the reference elevation goes to the mirror at the circle.
    TLine head = Segment(0, 0, 10, 0);
    SetKeys(head, {{"Lich=", 3}, {"Mi=", 120.5}, {"H0=", 88.5}, {"WaFang=", 10.26}, {"TianFang=", 0.04}});
    TLine circle = CreateCircleLine({5, 5}, 1);
    TOLines n = Object({head, circle}, 1632);
    Recorder doc2;
    {
        TCadMirrorPass pass(&doc2);
        DrawOlinesSet(canvas, TOLinesSet{TOLines{}, n}, false);
    }
    EXPECT_TRUE(doc2.texts.contains(QStringLiteral("H0=88.5")));
}

TEST(EarthworkRender, PictureOfARoadbedEarthworkObject)
{
    TOLines o = EarthworkObject();
    ASSERT_GT(o.size(), 4);
    SetKeys(o[1], {{"shG=", 1}, {"Title=", 1}, {"showPoDu=", 1}});
    DrawFixture view(480, 300, -19, -14, 0.08);
    {
        QPainter painter(&view.image);
        TCanvas canvas(&painter);
        DrawRoadbedEarthworkOlines(canvas, o);
    }
    const QString out = QDir::temp().filePath(QStringLiteral("tarvola-earthwork-1612.png"));
    view.image.save(out);
    // Grey grid, black section lines and blue slope texts are all there.
    EXPECT_GT(Count(view.image, qRgb(0xC0, 0xC0, 0xC0)), 1000);
    EXPECT_GT(Count(view.image, qRgb(0, 0, 0)), 200);
    EXPECT_GT(CountBluish(view.image), 20);

    // The plain view (over the same grid).
    o[1].tag1 = 100;
    DrawFixture plain(480, 300, -19, -14, 0.08);
    {
        QPainter painter(&plain.image);
        TCanvas canvas(&painter);
        DrawRoadbedEarthworkOlines(canvas, o);
    }
    plain.image.save(QDir::temp().filePath(QStringLiteral("tarvola-earthwork-1612-plain.png")));
    EXPECT_GT(Count(plain.image, qRgb(0, 0, 0)), 200);
}

TEST(EarthworkRender, RailwayObjects)
{
    RegisterEarthworkRenderers();
    DrawFixture view(100, 100, -20, -20, 0.5);
    QPainter painter(&view.image);
    TCanvas canvas(&painter);

    TOLines slab = Object({Segment(2, 3, 6, 3), Segment(6, 3, 6, 3.4), Segment(6, 3.4, 2, 3.4)}, 1921);
    const TOLines mark = CreateRailSlabLayoutMarkOlines(slab);
    ASSERT_EQ(mark.size() - 1, 4);
    EXPECT_NEAR(GetOlinesLimit(mark).MinX, 2, 1e-9);
    EXPECT_NEAR(GetOlinesLimit(mark).MaxY, 3.4, 1e-9);
    EXPECT_EQ(mark[1].LineColor, TColor(0xFF0000));
    EXPECT_EQ(mark[1].LineGroupUseType, 1921);
    for (qsizetype i = 1; i < slab.size(); ++i)
        slab[i].lsSelected = true;
    SetKeys(slab[1], {{"Control=", 1}, {"XH1=", 3}, {"XH2=", 4}});
    Recorder d1;
    {
        TCadMirrorPass pass(&d1);
        DrawOlinesSet(canvas, TOLinesSet{TOLines{}, slab}, false);
    }
    EXPECT_EQ(d1.circles, 0); // the marker circles are not selected

    // Bridge plane: the axis circle and vertical axis join the drawing unless
    // "TYP=" is 100; a "TAB=" that forms no axis draws no arrow.
    TOLines bridge = Object({Segment(0, 0, 10, 0), Segment(10, 0, 10, 5)}, 1920);
    auto draw = [&](double tab, double typ) {
        SetKeys(bridge[1], {{"TAB=", tab}, {"TYP=", typ}, {"BaseA=", 4}, {"BaseB=", -1}});
        Recorder d;
        TCadMirrorPass pass(&d);
        DrawOlinesSet(canvas, TOLinesSet{TOLines{}, bridge}, false);
        return d;
    };
    const Recorder axes = draw(1, 0);
    EXPECT_EQ(axes.circles, 1);
    bool vertical = false;
    for (const auto& [a, b] : axes.lines)
        vertical |= std::fabs(a.X - 4) < 1e-9 && std::fabs(b.X - 4) < 1e-9 && a.Y > b.Y;
    EXPECT_TRUE(vertical); // through the base point, drawn downwards
    EXPECT_EQ(draw(1, 100).circles, 0);
    const Recorder none = draw(5, 0);
    EXPECT_EQ(none.circles, 0);
    EXPECT_TRUE(none.lines.isEmpty());
}
