// The cable state equation of the cable crane: the report's tensions in
// steps of 0.001 kN from 0 (about 1.6 million steps to the root of a 1600 kN
// state) and the whole calculation from the form's default tables, whose
// five states are solved in steps of 0.5 kN from 20 kN.
#include "temporary/LanSuoCalculation.h"
#include "temporary/Unitlansuodiao.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CableReportStateTensions(benchmark::State& state)
{
    // The installation and tower-top states of the report from the defaults.
    for (auto _ : state) {
        benchmark::DoNotOptimize(LanSuoReportTension(-94.6341, 6.0677e8));
        benchmark::DoNotOptimize(LanSuoReportTension(3.411, 4.3568e9));
    }
}

void BM_CableCalculationFromDefaults(benchmark::State& state)
{
    TStringGridData g1, g2;
    SetLanSuoGridDefaults(g1, g2);
    const TLanSuoInputs in = ReadLanSuoInputs(g1, g2);
    for (auto _ : state)
        benchmark::DoNotOptimize(LanSuoCalculate(in));
}

} // namespace

BENCHMARK(BM_CableReportStateTensions)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CableCalculationFromDefaults)->Unit(benchmark::kMicrosecond);
