// The symmetric plane curve: a usual curve (R 400, Ls 100 at 60°), a tight
// one whose transitions take most of the deflection (R 30, Ls 90 at 175°),
// and the refusal of transitions far too long for the deflection (R 30,
// Ls 400 at 90°), which must come at once.
#include "roaddesign/PlaneCurve.h"

#include "kernel/LineConstruct.h"
#include "records/TarvolaError.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

void Curve(benchmark::State& state, double R, double Ls, double deg)
{
    const double a = deg * M_PI / 180;
    const TLine l1 = GetLineFromTwoPoint({0, -1000}, {0, 0});
    const TLine l2 = GetLineFromTwoPoint({0, 0}, {-1000 * std::sin(a), 1000 * std::cos(a)});
    for (auto _ : state) {
        TLine arc;
        try {
            benchmark::DoNotOptimize(CreateSymmetricPlaneCurveOlines(l1, l2, Ls, R, arc));
        } catch (const TarvolaError&) {}
    }
}

void BM_PlaneCurveUsual(benchmark::State& state) { Curve(state, 400, 100, 60); }
void BM_PlaneCurveTight(benchmark::State& state) { Curve(state, 30, 90, 175); }
void BM_PlaneCurveTransitionsTooLong(benchmark::State& state) { Curve(state, 30, 400, 90); }

} // namespace

BENCHMARK(BM_PlaneCurveUsual)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaneCurveTight)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaneCurveTransitionsTooLong)->Unit(benchmark::kMicrosecond);
