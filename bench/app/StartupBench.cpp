// Start-up of Orvix with an empty project, windows offscreen, no event loop.
#include "Startup.h"
#include "services/HostPaths.h"

#include "session/Session.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

static void BM_StartAndFinish(benchmark::State& state)
{
    QTemporaryDir config;
    SetUserConfigPath(config.path());
    qputenv("HOME", config.path().toLocal8Bit()); // the new project's Documents folder
    PrepareOrvixApplication();
    for (auto _ : state) {
        TOrvixRun run;
        StartOrvix({}, run);
        benchmark::DoNotOptimize(run.Ribbon);
        FinishOrvix(run);
    }
}
BENCHMARK(BM_StartAndFinish)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const TSession session; // the slots the windows and the start-up fill
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
