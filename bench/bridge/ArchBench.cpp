// The arch axis refined to 0.2 mm for two spans, and the hoisting search of
// a segment whose cable is too weak to hold it before 45° (every step taken).
#include "arch/ArchHoisting.h"
#include "arch/HlArchAxis.h"

#include "kernel/LineConstruct.h"
#include "records/CalcWarnings.h"
#include "records/PropertyText.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ArchAxisRefinement(benchmark::State& state)
{
    THlArchAxis h;
    h.ArchAxisData.m = 1.756;
    h.ArchAxisData.L0 = double(state.range(0));
    h.ArchAxisData.Ratio = 0.2;
    h.ArchAxisData.Camber = 0.1;
    for (auto _ : state) {
        h.GetArchAxisJointPoint(100);
        benchmark::DoNotOptimize(h.axisL);
    }
    state.counters["divisions"] = h.divCount;
}
BENCHMARK(BM_ArchAxisRefinement)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_HoistingSearchTo45Degrees(benchmark::State& state)
{
    TOLines seg{TLine()};
    for (int i = 0; i < 10; ++i) {
        TLine l = GetLineFromTwoPoint({double(i), 0}, {double(i + 1), 0});
        l.tagD = i == 4 || i == 9 ? 100 : 0;
        seg.append(l);
    }
    TLine cable = GetLineFromTwoPoint({10, 10}, {10, 0});
    SetLineValue(cable, QStringLiteral("em="), 1e-3);
    SetLineValue(cable, QStringLiteral("a="), 1);
    const TDoubleArray q(11, 20.0);
    for (auto _ : state) {
        TCalcWarnings quiet;
        benchmark::DoNotOptimize(CalculateArchSegmentHoisting(seg, q, {TLine(), cable}, {TLine()}));
    }
}
BENCHMARK(BM_HoistingSearchTo45Degrees)->Unit(benchmark::kMillisecond);

} // namespace
