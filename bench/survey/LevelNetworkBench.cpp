#include "levelling/CosaIn1File.h"
#include "levelling/ShuiZhunPingCha.h"

#include "records/NumberText.h"

#include <Eigen/Sparse>
#include <benchmark/benchmark.h>

#include <QStringList>
#include <cmath>
#include <random>

namespace {

// A grid of rows × cols points levelled along its rows and columns and along
// every other diagonal, held by the four corner benchmarks; height
// differences carry ±3 mm of noise. 40 × 50 gives 2,000 points and 4,866
// observations, 10 × 20 gives 200 points and 456 observations.
QStringList GridNetwork(int rows, int cols)
{
    std::mt19937 gen(2026);
    std::uniform_real_distribution<double> noise(-0.003, 0.003), len(0.2, 1.5);
    auto name = [&](int r, int c) { return QStringLiteral("P%1_%2").arg(r).arg(c); };
    auto height = [&](int r, int c) { return 40 + 0.3 * r - 0.2 * c + 0.01 * ((r * 7 + c * 13) % 11); };
    QStringList lines;
    for (auto [r, c] : {std::pair{0, 0}, {0, cols - 1}, {rows - 1, 0}, {rows - 1, cols - 1}})
        lines << name(r, c) + QLatin1Char(',') + FloatToStr(height(r, c));
    auto obs = [&](int r1, int c1, int r2, int c2) {
        lines << QStringLiteral("%1,%2,%3,%4")
                     .arg(name(r1, c1), name(r2, c2), FloatToStr(height(r2, c2) - height(r1, c1) + noise(gen)),
                          FloatToStr(len(gen)));
    };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            if (c + 1 < cols)
                obs(r, c, r, c + 1);
            if (r + 1 < rows)
                obs(r, c, r + 1, c);
            if (r + 1 < rows && c + 1 < cols && (r * (cols - 1) + c) % 2 == 0)
                obs(r, c, r + 1, c + 1);
        }
    return lines;
}

void Network(const benchmark::State& state, TStringGridData& known, TStringGridData& obs)
{
    const bool large = state.range(0) == 2000;
    RichEditToStringGrid(GridNetwork(large ? 40 : 10, large ? 50 : 20), known, obs);
}

// The adjustment as the levelling form runs it: heights, residuals and the
// mean errors of every height and every adjusted height difference.
void LevelNetworkAdjustment(benchmark::State& state)
{
    TStringGridData known, obs;
    Network(state, known, obs);
    int n = 0;
    for (auto _ : state) {
        const TLevelAdjustment a = AdjustLevelNetwork(known, obs);
        benchmark::DoNotOptimize(a.m0);
        n = a.n();
    }
    state.counters["points"] = double(state.range(0));
    state.counters["observations"] = n;
}
BENCHMARK(LevelNetworkAdjustment)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

// The peer: the same normal equations (known heights held by 1e20) solved
// by Eigen's sparse LDLᵀ, heights only.
void LevelNetworkEigenSparseLdlt(benchmark::State& state)
{
    TStringGridData known, obs;
    Network(state, known, obs);
    const TLevelAdjustment ref = AdjustLevelNetwork(known, obs);
    const int t = ref.t;
    for (auto _ : state) {
        std::vector<Eigen::Triplet<double>> trip;
        Eigen::VectorXd W = Eigen::VectorXd::Zero(t);
        for (const TLevelObservation& o : ref.Obs) {
            const int f = o.From - 1, to = o.To - 1;
            const double p = 1 / o.L, l = o.h - (ref.H0[size_t(o.To)] - ref.H0[size_t(o.From)]);
            trip.emplace_back(f, f, p);
            trip.emplace_back(to, to, p);
            trip.emplace_back(f, to, -p);
            trip.emplace_back(to, f, -p);
            W[f] -= p * l;
            W[to] += p * l;
        }
        for (int j = 0; j < ref.k; ++j)
            trip.emplace_back(j, j, 1e20);
        Eigen::SparseMatrix<double> N(t, t);
        N.setFromTriplets(trip.begin(), trip.end());
        Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> ldlt(N);
        const Eigen::VectorXd x = ldlt.solve(W);
        benchmark::DoNotOptimize(x.data());
    }
    state.counters["points"] = t;
}
BENCHMARK(LevelNetworkEigenSparseLdlt)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
