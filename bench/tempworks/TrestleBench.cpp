// The steel trestle's worst vehicle position on a 30 m small longitudinal
// beam: three spans of 10 m under a vehicle 21 m long moved in 0.1 m steps
// over the whole beam (about 510 positions of a beam of 300 elements); and
// the same at a tenth of the size (spans of 1 m under a vehicle 2.1 m long,
// 51 positions of a beam of 30 elements). The crawler (700 kN on a 4.5 m
// track) on the small longitudinal beam over small cross beams every 1.5 m
// (the usual deck: 106 positions of a beam of 60 elements) to every 40 m,
// beside the pattern of work of a banded solver: the beam's stiffness
// factorised once, every crawler position a right-hand side.
#include "CrawlerDeck.h"

#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

void WorstVehiclePosition(benchmark::State& state, double scale)
{
    TTrestleFixture f;
    f.SmallHorXs = {0, 10 * scale, 20 * scale, 30 * scale, 40 * scale};
    f.Axles = {0, 1.4 * scale, 21 * scale};
    f.Build();
    TGbqCalculation c = LoadedCalculation(f);
    for (auto _ : state)
        benchmark::DoNotOptimize(c.GetSmallZongElementOlinessetUnderCarOlinesSet());
}

void BM_TrestleWorstCrawlerPosition(benchmark::State& state)
{
    TGbqCalculation c = CrawlerDeck(double(state.range(0)) / 10);
    for (auto _ : state)
        benchmark::DoNotOptimize(c.GetSmallZongElementOlinesSetUnderTrailerOlinesSet());
}

// The crawler's beam as a banded solver takes it: joints every 0.1 m over
// the supports the calculation uses (cross beams from the left until they
// span more than the 4.5 m track plus 0.2), a deflection and a rotation at each, the
// deflections at the supports held. The stiffness is factorised once
// (Eigen's sparse Cholesky in the natural order: the factor stays within
// the band); every position of the strip (a quarter of 700 kN over 4.5 m,
// moved in 0.1 m steps from its front at the first support until it has
// left the beam) is a right-hand side: the strip's consistent joint loads,
// one solve, every element's end moments, their largest; the first
// position of the largest is kept.
class TBandedCrawlerPeer
{
public:
    explicit TBandedCrawlerPeer(double spacing)
    {
        std::vector<double> supports{0};
        while (supports.back() <= 4.7)
            supports.push_back(supports.back() + spacing);
        m_right = supports.back();
        for (size_t s = 1; s < supports.size(); ++s) {
            const int n = int(std::ceil((supports[s] - supports[s - 1]) / kElement - 1e-9));
            for (int k = (s == 1 ? 0 : 1); k <= n; ++k)
                m_x.push_back(supports[s - 1] + (supports[s] - supports[s - 1]) * k / n);
        }
        // Free freedoms numbered from the left; -1 where held.
        const size_t joints = m_x.size();
        m_dof.assign(2 * joints, -1);
        int free = 0;
        for (size_t j = 0; j < joints; ++j) {
            const bool held =
                std::any_of(supports.begin(), supports.end(), [&](double x) { return std::abs(x - m_x[j]) < 1e-9; });
            if (!held)
                m_dof[2 * j] = free++;
            m_dof[2 * j + 1] = free++;
        }
        std::vector<Eigen::Triplet<double>> k;
        for (size_t e = 0; e + 1 < joints; ++e) {
            double ke[4][4];
            Stiffness(m_x[e + 1] - m_x[e], ke);
            for (int a = 0; a < 4; ++a)
                for (int b = 0; b < 4; ++b) {
                    const int r = m_dof[2 * e + size_t(a)], c = m_dof[2 * e + size_t(b)];
                    if (r >= 0 && c >= 0 && r >= c)
                        k.emplace_back(r, c, ke[a][b]);
                }
        }
        Eigen::SparseMatrix<double> K(free, free);
        K.setFromTriplets(k.begin(), k.end());
        m_llt.compute(K);
        m_f.resize(free);
        m_u.resize(free);
    }

    // The first position of the largest end moment, and that moment.
    std::pair<int, double> Worst()
    {
        int worst = -1;
        double worstMoment = -1;
        const size_t elements = m_x.size() - 1;
        m_fixed.assign(4 * elements, 0);
        for (int step = 1;; ++step) {
            const double x0 = -kTrack + step * kMoveStep, x1 = x0 + kTrack;
            if (x0 > m_right)
                break;
            // The strip's consistent joint loads; the element's own share is
            // kept for its end forces.
            m_f.setZero();
            std::fill(m_fixed.begin(), m_fixed.end(), 0.0);
            for (size_t e = 0; e < elements; ++e) {
                const double a = std::max(x0, m_x[e]), b = std::min(x1, m_x[e + 1]);
                if (b <= a)
                    continue;
                double* fe = &m_fixed[4 * e];
                StripLoads(m_x[e + 1] - m_x[e], a - m_x[e], b - m_x[e], fe);
                for (int i = 0; i < 4; ++i)
                    if (const int d = m_dof[2 * e + size_t(i)]; d >= 0)
                        m_f[d] += fe[i];
            }
            m_u = m_llt.solve(m_f);
            double largest = 0;
            for (size_t e = 0; e < elements; ++e) {
                double ue[4], ke[4][4];
                for (int i = 0; i < 4; ++i) {
                    const int d = m_dof[2 * e + size_t(i)];
                    ue[i] = d >= 0 ? m_u[d] : 0;
                }
                Stiffness(m_x[e + 1] - m_x[e], ke);
                for (int i : {1, 3}) {
                    double m = -m_fixed[4 * e + size_t(i)];
                    for (int j = 0; j < 4; ++j)
                        m += ke[i][j] * ue[j];
                    largest = std::max(largest, std::abs(m));
                }
            }
            const double stored = std::round(largest * 100) / 100;
            if (stored > worstMoment) {
                worstMoment = stored;
                worst = step;
            }
        }
        return {worst, worstMoment};
    }

private:
    static constexpr double kElement = 0.1, kMoveStep = 0.1, kTrack = 4.5, kEI = 2.06e8 * 5e-4;
    static constexpr double kQ = 700 / kTrack / 4;

    static void Stiffness(double L, double k[4][4])
    {
        const double c = kEI / (L * L * L);
        const double v[4][4] = {{12, 6 * L, -12, 6 * L},
                                {6 * L, 4 * L * L, -6 * L, 2 * L * L},
                                {-12, -6 * L, 12, -6 * L},
                                {6 * L, 2 * L * L, -6 * L, 4 * L * L}};
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                k[i][j] = c * v[i][j];
    }

    // The joint loads (downward) of a uniform load kQ from a to b on an
    // element of length L: the integrals of the cubic shape functions.
    static void StripLoads(double L, double a, double b, double* f)
    {
        const auto n = [L](double x, double* out) {
            const double t = x / L, t2 = t * t, t3 = t2 * t, t4 = t3 * t;
            out[0] = L * (t - t3 + t4 / 2);
            out[1] = L * L * (t2 / 2 - 2 * t3 / 3 + t4 / 4);
            out[2] = L * (t3 - t4 / 2);
            out[3] = L * L * (-t3 / 3 + t4 / 4);
        };
        double fa[4], fb[4];
        n(a, fa);
        n(b, fb);
        for (int i = 0; i < 4; ++i)
            f[i] = -kQ * (fb[i] - fa[i]);
    }

    std::vector<double> m_x, m_fixed;
    std::vector<int> m_dof;
    double m_right = 0;
    Eigen::SimplicialLLT<Eigen::SparseMatrix<double>, Eigen::Lower, Eigen::NaturalOrdering<int>> m_llt;
    Eigen::VectorXd m_f, m_u;
};

void BM_TrestleWorstCrawlerPositionBandedPeer(benchmark::State& state)
{
    const double spacing = double(state.range(0)) / 10;
    // The peer finds the moment the calculation keeps (a check, not timed).
    TGbqCalculation c = CrawlerDeck(spacing);
    const double kept = KeptMoment(c.GetSmallZongElementOlinesSetUnderTrailerOlinesSet());
    const double peer = TBandedCrawlerPeer(spacing).Worst().second;
    if (std::abs(kept - peer) > 0.011) {
        static std::string message;
        message =
            QStringLiteral("the peer's worst moment %1 is not the calculation's %2").arg(peer).arg(kept).toStdString();
        state.SkipWithError(message.c_str());
        return;
    }
    for (auto _ : state) {
        // The factorisation is part of each run, as a run of the
        // calculation builds everything from the drawing.
        TBandedCrawlerPeer p(spacing);
        benchmark::DoNotOptimize(p.Worst());
    }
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
// The peer at the crawler's first three layouts.
BENCHMARK(BM_TrestleWorstCrawlerPositionBandedPeer)->Arg(15)->Arg(30)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrestleWorstVehiclePosition)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrestleWorstVehiclePositionTenth)->Unit(benchmark::kMillisecond);
