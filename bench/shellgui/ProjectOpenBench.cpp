// Opening a project of 1,000,000 lines on one page until the drawing window
// has painted it, beside reading the same file alone.
#include "mainwindow/MainUnit.h"
#include "project/LineDataBase.h"
#include "records/GEOUnit.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
// 250,000 objects of 4 lines spread over 10,000 x 6,000 units.
const QString& ProjectFile()
{
    static QTemporaryDir dir;
    static const QString file = [] {
        const QString f = dir.filePath(QStringLiteral("million.zeri"));
        QRandomGenerator rng(5);
        TOLinesSet set{TOLines()};
        set.reserve(250001);
        for (int k = 0; k < 250000; ++k) {
            TOLines o{TLine()};
            const double x = rng.bounded(10000.0), y = rng.bounded(6000.0);
            for (int i = 0; i < 4; ++i) {
                TLine l = TLineHelper::GetLineFromTwoPoint({x + i, y}, {x + i + rng.bounded(20.0), y + 10});
                l.LineColor = TColor(rng.bounded(0xFFFFFF));
                l.LineGroupUseType = 31;
                o << l;
            }
            set << o;
        }
        TProjectManager pm;
        pm.CreateNewProject(f);
        pm.SetPageData(1, set);
        pm.Hooks().AskSaveFileName = [f](const QString&) { return f; };
        pm.SaveProject();
        return f;
    }();
    return file;
}

void BM_ReadProjectFile1M(benchmark::State& state)
{
    const QString& file = ProjectFile();
    for (auto _ : state) {
        TPageOlinesSetData data;
        LoadProjectFile(file, data);
        benchmark::DoNotOptimize(data);
        state.PauseTiming();
        data = TPageOlinesSetData(); // freed outside the timing
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReadProjectFile1M)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_OpenAndShowProject1M(benchmark::State& state)
{
    const QString& file = ProjectFile();
    TProjectManager pm;
    TMainForm form{pm};
    form.MPaintBox()->setFixedSize(1920, 1080);
    form.resize(2200, 1200);
    for (auto _ : state) {
        pm.OpenProject(file);
        benchmark::DoNotOptimize(form.PageImage().constBits());
        state.PauseTiming();
        pm.CreateNewProject(QStringLiteral("empty.zeri")); // the last project freed outside the timing
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenAndShowProject1M)->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace
