// The page is painted straight from the page store, culled to the view and
// with lines under a pixel drawn as the pixel they cover: the picture must be
// the one a plain painter gives drawing every line of the store, and the one
// drawing the page read as a set of objects gives.
#include "canvas/Canvas.h"
#include "kernel/LineMeasure.h"
#include "kernel/ViewTransform.h"
#include "kinds/ObjectRenderDispatch.h"
#include "mainwindow/MainUnit.h"
#include "pagestore/PageLineStore.h"
#include "records/DrawContext.h"
#include "records/GEOUnit.h"
#include "records/PropertyText.h"

#include <QApplication>
#include <QMap>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <cmath>

namespace {
TLine Line(double x1, double y1, double x2, double y2, int kind = 31)
{
    TLine l = TLineHelper::GetLineFromTwoPoint({x1, y1}, {x2, y2});
    l.LineGroupUseType = kind;
    return l;
}

TOLines One(const TLine& l) { return TOLines{TLine(), l}; }

struct Window
{
    explicit Window(int w = 400, int h = 300)
    {
        form.MPaintBox()->setFixedSize(w, h);
        form.show();
        QApplication::processEvents();
        pm.CreateNewProject(QStringLiteral("repaint.zeri"));
    }
    TProjectManager pm;
    TMainForm form{pm};
};

// Every line of the store that the page keeps, with a pen of its colour and
// style, in store order, through the window's view: no culling, no renderer.
QImage ReferencePicture(Window& w)
{
    const QSize size = w.form.MPaintBox()->size();
    TViewTransform view(w.pm.GetActiveWindowData()->Line24);
    view.SetSurface(size.width(), size.height());
    view.UpdateVisibleCorner();
    TDrawContext ctx = DrawContext();
    view.ApplyTo(ctx);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    auto px = [&](const TUserDefPoint& u) {
        const QPointF s = ctx.ToScreen(u);
        return QPoint(int(std::lround(s.x())), int(std::lround(s.y())));
    };
    const TLines& s = Mylines();
    for (int i = 1; i <= s.LineNumber; ++i) {
        const TLine& l = s.Lines[i];
        if (GetLineLength(l) < 1e-6)
            continue;
        QPen pen(ColorFromTColor(l.LineColor));
        pen.setCapStyle(Qt::FlatCap);
        pen.setStyle(l.LineStyle == psDash ? Qt::DashLine : Qt::SolidLine);
        p.setPen(pen);
        p.drawLine(px(l.ExtractPoint(0)), px(l.ExtractPoint(1)));
    }
    return image;
}

QImage White(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

int DifferentPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}
} // namespace

TEST(PageRepaint, CulledAndSubPixelLinesGiveThePlainPaintersPicture)
{
    Window w;
    QRandomGenerator rng(11);
    TOLinesSet set{TOLines()};
    for (int i = 0; i < 4000; ++i) {
        const double x = rng.bounded(1000.0), y = rng.bounded(800.0);
        // Long, short and sub-pixel lines (a pixel is about 2.7 units at
        // zoom-all and about 0.7 units zoomed in).
        const double len = i % 3 == 0 ? rng.bounded(0.5) : rng.bounded(60.0);
        const double a = rng.bounded(2 * M_PI);
        TLine l = Line(x, y, x + len * std::cos(a), y + len * std::sin(a));
        l.LineColor = TColor(rng.bounded(0xFFFFFF));
        l.LineStyle = i % 7 == 0 ? psDash : psSolid;
        set << One(l);
        if (i == 2000) // an object whose only line the page does not keep
            set << One(Line(500, 400, 500 + 5e-7, 400));
    }
    w.pm.SetPageData(1, set);
    w.form.ZoomAll();
    EXPECT_EQ(DifferentPixels(w.form.PageImage(), ReferencePicture(w)), 0);

    // Zoomed into the middle: most lines lie outside the view or cross its edge.
    TViewTransform view = w.form.View();
    view.SetView(350, 300, 0.7);
    w.form.RedrawActivePage();
    const QImage zoomed = w.form.PageImage();
    EXPECT_EQ(DifferentPixels(zoomed, ReferencePicture(w)), 0);
    EXPECT_GT(DifferentPixels(zoomed, White(zoomed.size())), 1000);
}

namespace {
// The page of set drawn from the store and drawn as a set of objects gives
// the same picture, and not a blank one.
void ExpectStoreDrawsAsObjectSet(Window& w, const TOLinesSet& set)
{
    w.pm.SetPageData(1, set);
    w.form.ZoomAll();
    const QImage fromStore = w.form.PageImage();

    w.form.SetDrawLinesStore(nullptr);
    w.form.RedrawActivePage();
    EXPECT_EQ(DifferentPixels(fromStore, w.form.PageImage()), 0);
    EXPECT_GT(DifferentPixels(fromStore, White(fromStore.size())), 500);
}
} // namespace

TEST(PageRepaint, StoreAndObjectSetGiveTheSamePicture)
{
    Window w;
    TOLinesSet set{TOLines()};
    for (int i = 0; i < 20; ++i) {
        TLine l = Line(10 + i * 15, 20, 20 + i * 15, 120);
        l.LineColor = TColor(0x102030 * (i + 1));
        l.LineStyle = TLineStyle(i % 5);
        l.LineWidth = 1 + i % 3;
        l.lsSelected = i % 4 == 0;
        set << One(l);
    }
    TLine arc = Line(250, 200, 350, 200, 1);
    arc.po = {300, 200};
    arc.r = 50;
    set << One(arc) << One(TLineHelper::GetCircleLine({100, 220}, 30));
    set << One(Line(20, 150, 120, 150, 59)) << One(Line(20, 170, 120, 170, 8)) << One(Line(150, 150, 200, 180, 152));
    // A compound object of two parts.
    TOLines compound{TLine(), Line(300, 30, 380, 30), Line(300, 60, 380, 90)};
    SetLineValue(compound[1], QStringLiteral("GP="), 1);
    SetLineValue(compound[2], QStringLiteral("GP="), 2);
    set << compound;
    // An element object, drawn even out of view, and lines that stay below a pixel.
    set << One(Line(-500, -500, -400, -400, 20)) << One(Line(200, 250, 200.2, 250.1));
    ExpectStoreDrawsAsObjectSet(w, set);
}

// Wide coloured lines drawn alone next to objects whose lines are drawn with
// their arcs or symbols, in both orders and inside one object: each object
// is drawn with the pen the object-set drawing gives it.
TEST(PageRepaint, PensOfLinesDrawnAloneStayWithTheirObject)
{
    Window w;
    w.pm.GetActiveWindowData()->isShowLineWeight = true;
    const auto wide = [](double y, TColor c, int width, TLineStyle style = psSolid) {
        TLine l = Line(20, y, 160, y + 10);
        l.LineColor = c;
        l.LineWidth = width;
        l.LineStyle = style;
        return l;
    };
    const auto arc = [](double x, TColor c) {
        TLine a = Line(x, 200, x + 60, 200);
        a.po = {x + 30, 200};
        a.r = 30;
        a.LineColor = c;
        return a;
    };
    TOLinesSet set{TOLines()};
    set << One(wide(20, clRed, 5)) << One(arc(20, clBlack));
    set << TOLines{TLine(), wide(50, clBlue, 4, psDash), arc(100, clGreen)};
    set << TOLines{TLine(), arc(180, clYellow), wide(80, 0x808000, 3)};
    set << One(wide(110, 0x0080FF, 6)) << One(Line(20, 140, 120, 150, 59)) << One(Line(20, 170, 120, 175, 8));
    set << One(wide(240, clGreen, 2)) << One(Line(200, 30, 380, 60));
    ExpectStoreDrawsAsObjectSet(w, set);
}

namespace {
// Ink pixels of a picture (not white).
int InkPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}
} // namespace

// Every kind, a line of it in a cell of its own carrying the keys that the
// kinds' own symbols, marks and labels read (azimuth and length, end ticks
// of a divided line, a point mark, an elevation, a measured cut, a mark
// text): the page drawn from the store shows each cell as the page drawn as
// a set of objects does, where each kind's renderer draws its line.
TEST(PageRepaint, EveryKindIsDrawnFromTheStoreByItsOwnRenderer)
{
    constexpr int cols = 16, rows = 10, cell = 100, perPage = cols * rows;
    Window w(cols * cell, rows * cell);
    const auto keyed = [](int kind, double x, double y) {
        TLine l = Line(x + 12, y + 40, x + 82, y + 54, kind);
        for (const auto& [key, value] : std::initializer_list<std::pair<const char*, double>>{{"ShDir=", 1},
                                                                                              {"ShLen=", 1},
                                                                                              {"endFlag=", 1},
                                                                                              {"DOT=", 2},
                                                                                              {"flag=", 1},
                                                                                              {"GaoCheng=", 12.5},
                                                                                              {"Mark=", 1}})
            SetLineValue(l, QString::fromLatin1(key), value);
        l.pageName = QStringLiteral("<标记>");
        l.tag1 = 100; // a measured cut's flag
        l.tag2 = 2;
        return l;
    };
    const auto storeDrawing = [](TCanvas& c, const TLines& store, int* elementLines) {
        DrawLinesStore(c, store, elementLines);
    };
    const auto cellOf = [&](const QImage& page, int i) {
        const int c = i % cols, r = i / cols;
        return page.copy(c * cell, (rows - 1 - r) * cell, cell, cell);
    };
    const auto draw = [&](int first, bool fromStore) {
        TOLinesSet set{TOLines()};
        for (int i = 0; i < perPage; ++i)
            set << One(keyed(first + i, (i % cols) * cell, (i / cols) * cell));
        w.pm.SetPageData(1, set);
        w.form.SetDrawLinesStore(fromStore ? TMainForm::TDrawLinesStoreFunc(storeDrawing) : nullptr);
        TViewTransform view = w.form.View();
        view.SetView(0, 0, 1);
        w.form.RedrawActivePage();
        return w.form.PageImage().copy();
    };

    QStringList differing;
    QMap<int, int> ink;
    for (int first = 0; first < 20000; first += perPage) {
        const QImage fromStore = draw(first, true), asSet = draw(first, false);
        if (fromStore == asSet) {
            if (first == 0)
                for (const int kind : {0, 30, 31}) // kind 0: the line alone
                    ink[kind] = InkPixels(cellOf(asSet, kind));
            for (const int kind : {1609, 1801, 1802})
                if (kind >= first && kind < first + perPage)
                    ink[kind] = InkPixels(cellOf(asSet, kind - first));
            continue;
        }
        for (int i = 0; i < perPage; ++i) {
            const QImage a = cellOf(fromStore, i), b = cellOf(asSet, i);
            if (a != b)
                differing
                    << QStringLiteral("%1 (%2 of %3 ink pixels)").arg(first + i).arg(InkPixels(a)).arg(InkPixels(b));
            else if (const int kind = first + i;
                     kind == 0 || kind == 30 || kind == 31 || kind == 1609 || kind == 1801 || kind == 1802)
                ink[kind] = InkPixels(b);
        }
    }
    EXPECT_TRUE(differing.isEmpty()) << "kinds drawn otherwise from the store: "
                                     << differing.join(QStringLiteral(", ")).toStdString();
    // The keys do reach the renderers: those kinds show more than the line.
    ASSERT_GT(ink.value(0), 50);
    for (const int kind : {30, 31, 1609, 1801, 1802})
        EXPECT_GT(ink.value(kind), ink.value(0) + 20) << kind;
}
