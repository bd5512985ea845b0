// The page is painted straight from the page store, culled to the view and
// with lines under a pixel drawn as the pixel they cover: the picture must be
// the one a plain painter gives drawing every line of the store, and the one
// drawing the page read as a set of objects gives.
#include "canvas/Canvas.h"
#include "kernel/LineMeasure.h"
#include "kernel/ViewTransform.h"
#include "mainwindow/MainUnit.h"
#include "pagestore/PageLineStore.h"
#include "records/DrawContext.h"
#include "records/GEOUnit.h"
#include "records/PropertyText.h"

#include <QApplication>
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
