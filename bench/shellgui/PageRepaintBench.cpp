// Full repaint of a page of 100,000 lines into a 1920 x 1080 surface, and
// the two hit tests on that page.
#include "mainwindow/MainUnit.h"
#include "records/GEOUnit.h"

#include <QApplication>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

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
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete thePage; // before the application goes
    return 0;
}
