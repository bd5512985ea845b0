#include "settlement/ChenJiangPredict.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// Daily readings of a consolidating embankment: an exponential settlement
// with a small deterministic scatter of the levelling (days 0 .. n-1).
struct Readings
{
    QList<double> S{0};
    QList<int> t{0};
};

Readings Daily(int n)
{
    Readings r;
    for (int i = 0; i < n; ++i) {
        r.t.append(i);
        r.S.append(-80 * (1 - std::exp(-i / 90.0)) + 0.3 * std::sin(i * 1.7));
    }
    return r;
}

template <PingGuResult (*Method)(const QList<double>&, const QList<int>&, QList<QPointF>*)>
void Predict(benchmark::State& state)
{
    const Readings r = Daily(int(state.range(0)));
    for (auto _ : state) {
        PingGuResult p = Method(r.S, r.t, nullptr);
        benchmark::DoNotOptimize(p);
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

// The code's hyperbola is the reference for the other methods' time.
BENCHMARK(Predict<GuiFanShuangQuXian>)->Name("SettlementHyperbola")->Arg(37)->Arg(365)->Unit(benchmark::kMillisecond);
BENCHMARK(Predict<SanDianFa>)->Name("SettlementThreePoint")->Arg(37)->Arg(365)->Unit(benchmark::kMillisecond);
BENCHMARK(Predict<XingYeFa>)->Name("SettlementHoshino")->Arg(37)->Arg(365)->Unit(benchmark::kMillisecond);
