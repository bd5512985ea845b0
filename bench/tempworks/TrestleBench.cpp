// The steel trestle's worst vehicle position on a 30 m small longitudinal
// beam: three spans of 10 m under a vehicle 21 m long moved in 0.1 m steps
// over the whole beam (about 510 positions of a beam of 300 elements); and
// the same at a tenth of the size (spans of 1 m under a vehicle 2.1 m long,
// 51 positions of a beam of 30 elements). The crawler (700 kN on a 4.5 m
// track) on the small longitudinal beam over small cross beams every 1.5 m
// (the usual deck: 106 positions of a beam of 60 elements) to every 40 m.
#include "falsework/trestle/GbqCalculation.h"

#include "TrestleFixture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

namespace {

TGbqCalculation Loaded(const TTrestleFixture& f)
{
    TGbqCalculation c;
    c.SetEleOlinesSet(f.Elements);
    c.SetO161VerOlinesSet(f.Features);
    c.SetO7751OLinesSet({TOLines(), f.Crawler[1], f.Crawler[2]});
    c.SetO7752OLinesSet({TOLines(), f.Vehicle[1], f.Vehicle[2]});
    return c;
}

void WorstVehiclePosition(benchmark::State& state, double scale)
{
    TTrestleFixture f;
    f.SmallHorXs = {0, 10 * scale, 20 * scale, 30 * scale, 40 * scale};
    f.Axles = {0, 1.4 * scale, 21 * scale};
    f.Build();
    TGbqCalculation c = Loaded(f);
    for (auto _ : state)
        benchmark::DoNotOptimize(c.GetSmallZongElementOlinessetUnderCarOlinesSet());
}

void BM_TrestleWorstCrawlerPosition(benchmark::State& state)
{
    const double spacing = double(state.range(0)) / 10;
    TTrestleFixture f;
    f.SmallHorXs.clear();
    for (int k = 0; k <= std::max(2, int(std::ceil(12 / spacing))); ++k)
        f.SmallHorXs.append(k * spacing);
    f.Build();
    TGbqCalculation c = Loaded(f);
    for (auto _ : state)
        benchmark::DoNotOptimize(c.GetSmallZongElementOlinesSetUnderTrailerOlinesSet());
}

void BM_TrestleWorstVehiclePosition(benchmark::State& state) { WorstVehiclePosition(state, 1); }
void BM_TrestleWorstVehiclePositionTenth(benchmark::State& state) { WorstVehiclePosition(state, 0.1); }

} // namespace

// Small cross beams every 1.5, 3, 5, 10, 20 and 40 m (the argument in tenths).
BENCHMARK(BM_TrestleWorstCrawlerPosition)
    ->Arg(15)
    ->Arg(30)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrestleWorstVehiclePosition)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrestleWorstVehiclePositionTenth)->Unit(benchmark::kMillisecond);
