// The elastic-support sheet-pile model with 1,000 soil springs: the 8 m
// embedment of the test profile in elements of 8 mm, built, loaded and
// solved (about 2,250 elements).
#include "SheetPileFixture.h"

#include <benchmark/benchmark.h>

static void BM_SheetPileElasticModel1000Springs(benchmark::State& state)
{
    TGBZCalculation c = sheetpiletest::Calculated(sheetpiletest::Profile());
    for (auto _ : state) {
        TOLinesSet model = c.GetGangBanZhuangElementOlinesForElasticMethod(0.008);
        benchmark::DoNotOptimize(model);
    }
    state.counters["springs"] = double(c.FSprings.size());
}
BENCHMARK(BM_SheetPileElasticModel1000Springs)->Unit(benchmark::kMillisecond);
