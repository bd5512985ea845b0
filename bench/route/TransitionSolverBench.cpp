// The transition solvers over 10,000 curves: the radius from a tangent
// length (radii 200 to 3,200, Ls 40 to 200 but at most 0.9 αR, deflections
// 20° to 100°), and
// the transition length from the shift that such a curve has.
#include "roaddesign/TransitionCurve.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct Curve
{
    double R, Ls, alfa, T, p;
};

const std::vector<Curve>& Curves()
{
    static const std::vector<Curve> curves = [] {
        std::vector<Curve> v;
        for (int i = 0; i < 10000; ++i) {
            Curve c;
            c.R = 200 + (i * 37 % 3000);
            c.Ls = 40 + (i * 13 % 161);
            c.alfa = (20 + (i * 7 % 81)) * M_PI / 180;
            // Two transitions turn no more than the deflection.
            c.Ls = std::min(c.Ls, 0.9 * c.alfa * c.R);
            c.p = GetTransitionShift(c.Ls, c.R);
            c.T = (c.R + GetTransitionShiftOfClothoid(c.Ls, c.R)) * std::tan(c.alfa / 2) +
                  GetTransitionTangentOffsetOfClothoid(c.Ls, c.R);
            v.push_back(c);
        }
        return v;
    }();
    return curves;
}

void BM_RadiusFromTangentLength(benchmark::State& state)
{
    const auto& curves = Curves();
    for (auto _ : state) {
        for (const Curve& c : curves)
            benchmark::DoNotOptimize(SolveRadiusByTangentLength(c.T, c.Ls, c.alfa));
    }
    state.SetItemsProcessed(state.iterations() * int64_t(curves.size()));
}
BENCHMARK(BM_RadiusFromTangentLength)->Unit(benchmark::kMillisecond);

void BM_TransitionLengthFromShift(benchmark::State& state)
{
    const auto& curves = Curves();
    for (auto _ : state) {
        for (const Curve& c : curves)
            benchmark::DoNotOptimize(SolveTransitionLengthByShift(c.p, c.R));
    }
    state.SetItemsProcessed(state.iterations() * int64_t(curves.size()));
}
BENCHMARK(BM_TransitionLengthFromShift)->Unit(benchmark::kMillisecond);

} // namespace
