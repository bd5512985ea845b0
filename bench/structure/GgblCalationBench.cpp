// The full load path of a steel-pipe Bailey support: the small cross beam,
// the most loaded Bailey line under its share and the most loaded big cross
// beam on its columns, for a girder over n Bailey groups and m columns.
#include "GgblSupportFixture.h"

#include <benchmark/benchmark.h>

namespace {

void BM_BaileySupportLoadPath(benchmark::State& state)
{
    const int groups = int(state.range(0)), columns = int(state.range(1));
    const TGgblCalation support = ggblfixture::MakeSupport(groups, columns);
    for (auto _ : state) {
        TGgblCalation c = support;
        benchmark::DoNotOptimize(c.GetBigHorBeamMaxCalculationResult(TGgblCalation::kMostLoaded));
    }
}
BENCHMARK(BM_BaileySupportLoadPath)->Args({10, 50})->Args({20, 100})->Args({40, 200})->Unit(benchmark::kMillisecond);

} // namespace
