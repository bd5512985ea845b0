// Full repaint of a page of 100,000 lines into a 1920 x 1080 surface beside
// a bare QPainter loop drawing the identical pixels from the same store, view
// and pens, and the two hit tests on that page.
#include "canvas/Canvas.h"
#include "kernel/ViewTransform.h"
#include "mainwindow/MainUnit.h"
#include "pagestore/PageLineStore.h"
#include "records/DrawContext.h"
#include "records/GEOUnit.h"
#include "records/MemoryTuning.h"

#include "session/Session.h"

#include <QApplication>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {
struct Page
{
    Page()
    {
        form.MPaintBox()->setFixedSize(1920, 1080);
        form.resize(2200, 1200);
        pm.CreateNewProject(QStringLiteral("bench.zeri"));
        QRandomGenerator rng(7);
        TOLinesSet set{TOLines()};
        for (int i = 0; i < 100000; ++i) {
            const double x = rng.bounded(10000.0), y = rng.bounded(6000.0);
            TLine l =
                TLineHelper::GetLineFromTwoPoint({x, y}, {x + rng.bounded(200.0) - 100, y + rng.bounded(200.0) - 100});
            l.LineColor = TColor(rng.bounded(0xFFFFFF));
            l.LineStyle = i % 7 == 0 ? psDash : psSolid;
            set << TOLines{TLine(), l};
        }
        pm.SetPageData(1, set);
        form.ZoomAll();
    }
    TProjectManager pm;
    TMainForm form{pm};
};

Page* thePage = nullptr;
Page& ThePage()
{
    if (!thePage)
        thePage = new Page;
    return *thePage;
}
} // namespace

static void BM_RepaintPage100k(benchmark::State& state)
{
    Page& p = ThePage();
    for (auto _ : state) {
        p.form.RedrawActivePage();
        benchmark::DoNotOptimize(p.form.PageImage().constBits());
    }
}
BENCHMARK(BM_RepaintPage100k)->Unit(benchmark::kMillisecond);

// The baseline: every line of the store through the window's view with a pen
// of its colour and style, into an image of the surface's size.
static void BareLoop(Page& p, QImage& image)
{
    const QSize size = p.form.MPaintBox()->size();
    TViewTransform view(p.pm.GetActiveWindowData()->Line24);
    view.SetSurface(size.width(), size.height());
    view.UpdateVisibleCorner();
    TDrawContext ctx = DrawContext();
    view.ApplyTo(ctx);
    if (image.size() != size)
        image = QImage(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const TLines& s = Mylines();
    for (int i = 1; i <= s.LineNumber; ++i) {
        const TLine& l = s.Lines[i];
        QPen pen(ColorFromTColor(l.LineColor));
        pen.setCapStyle(Qt::FlatCap);
        pen.setStyle(l.LineStyle == psDash ? Qt::DashLine : Qt::SolidLine);
        painter.setPen(pen);
        const QPointF a = ctx.ToScreen(l.ExtractPoint(0)), b = ctx.ToScreen(l.ExtractPoint(1));
        painter.drawLine(QPoint(int(std::lround(a.x())), int(std::lround(a.y()))),
                         QPoint(int(std::lround(b.x())), int(std::lround(b.y()))));
    }
}

static void BM_BareQPainterLoop100k(benchmark::State& state)
{
    Page& p = ThePage();
    QImage image;
    p.form.RedrawActivePage();
    BareLoop(p, image);
    if (image != p.form.PageImage()) {
        state.SkipWithError("the bare loop and the repaint differ");
        return;
    }
    for (auto _ : state) {
        BareLoop(p, image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_BareQPainterLoop100k)->Unit(benchmark::kMillisecond);

static void BM_HitTest10Pixels100k(benchmark::State& state)
{
    Page& p = ThePage();
    for (auto _ : state)
        benchmark::DoNotOptimize(p.form.MouseOnLineEx(QPointF(960, 540)));
}
BENCHMARK(BM_HitTest10Pixels100k)->Unit(benchmark::kMicrosecond);

static void BM_HitTest3Pixels100k(benchmark::State& state)
{
    Page& p = ThePage();
    for (auto _ : state)
        benchmark::DoNotOptimize(p.form.MouseOnLine(QPointF(960, 540)));
}
BENCHMARK(BM_HitTest3Pixels100k)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    KeepFreedMemoryForLargePages(); // as the program does
    QApplication app(argc, argv);
    const TSession session; // the slots the windows and the start-up fill
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete thePage; // before the application goes
    return 0;
}
