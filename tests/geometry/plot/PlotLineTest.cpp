#include "../GeoTestSupport.h"
#include "pagestore/PageStoreUpdates.h"
#include "objects/GeoPrimitives.h"
#include "kernel/LinePlotHook.h"
#include "plot/PlotLine.h"
#include "records/DrawContext.h"
#include "records/PropertyText.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {
// Plots one line on a 200 x 200 image, one drawing unit a pixel.
QImage Plot(const TLine& line)
{
    TDrawContext c;
    c.Width = c.Height = 200;
    DrawContextScope scope(c);
    QImage img(200, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    TCanvas canvas(&p);
    PlotLine(canvas, line);
    return img;
}
bool Blank(const QImage& img)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) != QColor(Qt::white))
                return false;
    return true;
}
TOLinesSet Set(std::initializer_list<TOLines> objects)
{
    TOLinesSet s{TOLines()};
    for (const TOLines& o : objects)
        s << o;
    return s;
}
TLine Kind(TLine l, int kind)
{
    l.LineGroupUseType = kind;
    return l;
}
} // namespace

TEST(PlotLine, PlainDrawnKinds)
{
    EXPECT_TRUE(bool(KindLinePlotter())); // installed for the kernel's renderers
    const std::pair<int, bool> cases[] = {{31, true},     {20, false},    {25, false},    {26, true},
                                          {110, false},   {405, false},   {7998, false},  {9999, true},
                                          {10000, false}, {10028, false}, {19010, false}, {19011, true}};
    for (const auto& [kind, plain] : cases)
        EXPECT_EQ(IsPlainDrawnKind(kind), plain) << kind;
}

TEST(PlotLine, KindsDecideWhatIsDrawn)
{
    EXPECT_FALSE(Blank(Plot(Kind(Seg(10, 100, 190, 100), 31))));
    EXPECT_TRUE(Blank(Plot(Kind(Seg(10, 100, 190, 100), 10000))));
    EXPECT_TRUE(Blank(Plot(Kind(Seg(10, 100, 190, 100), 10028))));
    TLine hidden = Kind(Seg(10, 100, 190, 100), 31);
    hidden.tag1 = 999;
    EXPECT_TRUE(Blank(Plot(hidden)));
    TLine deleted = Kind(Seg(10, 100, 190, 100), 59);
    deleted.lsDeleted = true;
    EXPECT_TRUE(Blank(Plot(deleted)));
    // A curved line of a kind from 10000 up draws nothing more.
    EXPECT_TRUE(Blank(Plot(Kind(Arc(150, 100, 50, 100, 100, 100, 50), 10005))));
    // Kind 1903: the circle and a red dot at its centre.
    const QImage rebar = Plot(Kind(Arc(130, 100, 130, 100, 100, 100, 30), 1903));
    EXPECT_EQ(rebar.pixelColor(100, 100), QColor(255, 0, 0));
    EXPECT_NE(rebar.pixelColor(100, 70), QColor(Qt::white));
}

TEST(PlotLine, RegisteredSymbolsDrawTheirKind)
{
    int calls = 0;
    RegisterPlotLineSymbol(10001, [&calls](TCanvas&, const TLine&) {
        ++calls;
        return true;
    });
    RegisterPlotLineSymbol(31, [&calls](TCanvas&, const TLine&) {
        ++calls;
        return false; // the plain line follows
    });
    EXPECT_TRUE(Blank(Plot(Kind(Seg(10, 100, 190, 100), 10001))));
    EXPECT_FALSE(Blank(Plot(Kind(Seg(10, 100, 190, 100), 31))));
    EXPECT_EQ(calls, 2);
    UnregisterPlotLineSymbol(10001);
    UnregisterPlotLineSymbol(31);
}

TEST(PlotLine, MarkTextsAndElementLabels)
{
    TLine mark = Kind(Seg(20, 100, 180, 100), 1907);
    SetLineAngleBracketText(mark, QStringLiteral("N1Φ12"));
    const QImage plain = Plot(Kind(Seg(20, 100, 180, 100), 31));
    EXPECT_EQ(Plot(mark), plain); // Mark= 0: only the line
    SetLineValue(mark, QStringLiteral("Mark="), 1);
    SetLineValue(mark, QStringLiteral("upText="), 2);
    const QImage beside = Plot(mark);
    EXPECT_NE(beside, plain);
    SetLineValue(mark, QStringLiteral("upText="), 1);
    EXPECT_NE(Plot(mark), beside); // along the line instead of beside it

    ZongDuanMianShow().IsElementShow = true;
    SetMylinesOlinesSet(Set({Obj({Kind(Seg(20, 100, 180, 100), 700)})}));
    TLine label = Kind(Seg(20, 100, 180, 100), 700);
    label.ControlValue = 1;
    EXPECT_TRUE(Blank(Plot(label))); // element number 0: nothing
    Mylines().Lines[1].LineGroupTag = 7;
    EXPECT_FALSE(Blank(Plot(label)));
    ZongDuanMianShow() = TZongDuanMianShow();
    ResetPage();
}

TEST(PlotLine, RubberShapesAndDeviceHelpers)
{
    QImage img(50, 50, QImage::Format_RGB32);
    img.fill(Qt::white);
    const QImage before = img;
    {
        QPainter p(&img);
        TCanvas canvas(&p);
        DrawRubberShape(canvas, {5, 5}, {40, 30}, 4, pmNotXor);
        EXPECT_EQ(canvas.Pen.Mode, pmNotXor);
        DrawRubberShape(canvas, {5, 5}, {40, 30}, 2, pmNotXor);
    }
    EXPECT_NE(img, before);
    {
        QPainter p(&img);
        TCanvas canvas(&p);
        DrawRubberShape(canvas, {5, 5}, {40, 30}, 2, pmNotXor);
    }
    EXPECT_EQ(img, before); // drawn twice: the picture is back
    EXPECT_EQ(GetDevicePixelsPerInch(QStringLiteral("PLOTTER")), 0);
    TDrawContext c;
    c.Scale = 0.25;
    DrawContextScope scope(c);
    EXPECT_DOUBLE_EQ(GetUserPerViewerScale(), 0.25);
}

TEST(PlotLine, ResetsClearModesAndRedraw)
{
    QList<bool> cleared;
    int redraws = 0;
    DrawingWindowHooks().ClearDrawingModes = [&cleared](bool keep) { cleared << keep; };
    DrawingWindowHooks().RedrawActivePage = [&redraws] { ++redraws; };
    TLine selected = Seg(0, 0, 5, 5);
    selected.lsSelected = true;
    SetMylinesOlinesSet(Set({Obj({selected})}));
    ResetDrawingModes();
    EXPECT_TRUE(Mylines().Lines[1].lsSelected);
    ResetDrawingModesAndSelection();
    EXPECT_FALSE(Mylines().Lines[1].lsSelected);
    EXPECT_EQ(cleared, (QList<bool>{true, false}));
    EXPECT_EQ(redraws, 2);
    DrawingWindowHooks() = TDrawingWindowHooks();
    ResetPage();
}
