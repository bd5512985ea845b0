// The steel trestle's worst vehicle position on a 30 m small longitudinal
// beam: three spans of 10 m under a vehicle 21 m long moved in 0.1 m steps
// over the whole beam, every position solved (about 510 solutions of a
// beam of 300 elements).
#include "falsework/trestle/GbqCalculation.h"

#include "TrestleFixture.h"

#include <benchmark/benchmark.h>

namespace {

void BM_TrestleWorstVehiclePosition(benchmark::State& state)
{
    TTrestleFixture f;
    f.SmallHorXs = {0, 10, 20, 30, 40};
    f.Axles = {0, 1.4, 21};
    f.Build();
    TGbqCalculation c;
    c.SetEleOlinesSet(f.Elements);
    c.SetO161VerOlinesSet(f.Features);
    c.SetO7751OLinesSet({TOLines(), f.Crawler[1], f.Crawler[2]});
    c.SetO7752OLinesSet({TOLines(), f.Vehicle[1], f.Vehicle[2]});
    for (auto _ : state)
        benchmark::DoNotOptimize(c.GetSmallZongElementOlinessetUnderCarOlinesSet());
}

} // namespace

BENCHMARK(BM_TrestleWorstVehiclePosition)->Unit(benchmark::kMillisecond);
