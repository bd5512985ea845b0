#include "projection/GaoSiHuanDaP.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

// 1,000,000 points of a 6° zone projected forward and back on the Krassovsky ellipsoid.
static void GaussForwardInverse(benchmark::State& state)
{
    const TGaussEllipsoid ell = GaussInitEllipsoid(1 / 298.3, 6378245);
    const int count = 1000000;
    std::vector<double> B(count), l(count);
    for (int i = 0; i < count; ++i) {
        B[i] = (20 + 30.0 * i / count) * M_PI / 180;
        l[i] = (-3 + 6.0 * ((int64_t(i) * 7919) % count) / count) * M_PI / 180;
    }
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < count; ++i) {
            double x = 0, y = 0, b = 0, L = 0;
            GaussForward(ell, B[i], l[i], x, y);
            GaussInverse(ell, x, y, b, L);
            sum += b + L;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(GaussForwardInverse)->Unit(benchmark::kMillisecond);
