// Highway lane loading of continuous deck beams: the whole envelope (influence
// lines of every element and the lane load over them) and the influence
// ordinates alone, on 5 spans of 50 m in 500 elements and 3 spans of 30 m in
// 180 elements. Every deck joint is a load position. The baseline is the
// plain computation of the same influence lines and envelope with Eigen: the
// matrix factorised once, one back substitution per load position, end
// forces and envelope in arrays.
#include "appf/Appf.h"
#include "influence/InfluenceLines.h"
#include "kernel/LineConstruct.h"
#include "records/MemoryTuning.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <Eigen/SparseCholesky>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The program's allocator setting (it calls this before its first page), for
// the whole bench program: with glibc's moving thresholds instead, whether the
// tables of a large deck (two of 12 MB) went back to the system after each
// iteration and were faulted in again on the next depended on what ran
// before: the plain 5 x 50 m ordinates took 13 or 31 ms from one process to
// the next.
[[maybe_unused]] const bool kTuned = [] {
    KeepFreedMemoryForLargePages();
    return true;
}();

TLine Element(int k, double x1, double x2)
{
    TLine l = GetLineFromTwoPoint({x1, 0}, {x2, 0});
    l.LineGroupUseType = kEleObjectKind;
    l.LineGroupTag = k;
    l.tag1 = k;
    l.tag2 = k + 1;
    SetLineValue(l, QStringLiteral("a="), 6.5);
    SetLineValue(l, QStringLiteral("iy="), 4.2);
    SetLineValue(l, QStringLiteral("ys="), 0.9);
    SetLineValue(l, QStringLiteral("yx="), 1.6);
    SetLineValue(l, QStringLiteral("em="), 3.45e7);
    SetLineValue(l, QStringLiteral("!="), 2);
    SetLineValue(l, QStringLiteral("asmNum="), 1);
    SetLineValue(l, QStringLiteral("qm="), 1);
    return l;
}

// Support on the deck: 2 a pin (the first), 1 a roller.
TLine Support(double x, int type)
{
    TLine l = GetLineFromTwoPoint({x, 0}, {x, -0.2});
    l.LineGroupUseType = kSupportKind;
    SetLineValue(l, QStringLiteral("supportType="), type);
    return l;
}

struct TBeam
{
    TOLines ele{TLine()};
    TOLines sup{TLine()};
};

TBeam Beam(int spans, double span, int elements)
{
    TBeam b;
    const double length = spans * span;
    for (int k = 1; k <= elements; ++k)
        b.ele.append(Element(k, length * (k - 1) / elements, length * k / elements));
    for (int s = 0; s <= spans; ++s)
        b.sup.append(Support(s * span, s == 0 ? 2 : 1));
    return b;
}

TBeam BeamOf(const benchmark::State& state) { return state.range(0) == 5 ? Beam(5, 50, 500) : Beam(3, 30, 180); }

void Count(benchmark::State& state, const TBeam& b)
{
    state.counters["elements"] = double(b.ele.size() - 1);
    state.counters["positions"] = double(b.ele.size());
}

void BM_LiveLoadEnvelope(benchmark::State& state)
{
    const TBeam b = BeamOf(state);
    for (auto _ : state) {
        Tappf s;
        s.eleOlines = b.ele;
        s.supOlines = b.sup;
        TOLinesSet page{TOLines(), b.ele};
        benchmark::DoNotOptimize(s.BridgeHighWayLiveLoadCalculation(1, page));
    }
    Count(state, b);
}
// Argument: 5 for 5 x 50 m in 500 elements, 3 for 3 x 30 m in 180 elements.
// Wall time is what the user waits for; the CPU column is the whole
// process's (the calculation shares its work out over the program's threads).
BENCHMARK(BM_LiveLoadEnvelope)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void BM_LiveLoadOrdinates(benchmark::State& state)
{
    const TBeam b = BeamOf(state);
    const QList<int> joints = GetDeckLoadedJoints(b.ele);
    for (auto _ : state) {
        Tappf s;
        s.eleOlines = b.ele;
        s.supOlines = b.sup;
        s.isInfluenceLineCalculation = true;
        benchmark::DoNotOptimize(s.GetInfluenceOrdinates(joints));
    }
    Count(state, b);
}
BENCHMARK(BM_LiveLoadOrdinates)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// ---------------------------------------------------------------------------
// Baseline
// ---------------------------------------------------------------------------

struct TPlainBeam
{
    int spans = 0, elements = 0;
    double span = 0, a = 6.5, i = 4.2, e = 3.45e7;
};

TPlainBeam PlainBeamOf(const benchmark::State& state)
{
    return state.range(0) == 5 ? TPlainBeam{5, 500, 50} : TPlainBeam{3, 180, 30};
}

// Ordinates of a 1000 kN downward load at every joint: rows 6 e + s are end
// force s (N, Q, M at i, then at j, element axes) of element e, rows of the
// displacements the same (mm, mrad); one column per load position.
struct TPlainOrdinates
{
    Eigen::MatrixXd f, d;
};

TPlainOrdinates PlainOrdinates(const TPlainBeam& b)
{
    const int nj = b.elements + 1, dofs = 3 * nj;
    const double l = b.spans * b.span / b.elements;
    const double ea = b.e * b.a / l, ei = b.e * b.i;
    const double k1 = 12 * ei / (l * l * l), k2 = 6 * ei / (l * l), k3 = 4 * ei / l, k4 = 2 * ei / l;
    const double ke[6][6] = {{ea, 0, 0, -ea, 0, 0}, {0, k1, k2, 0, -k1, k2},   {0, k2, k3, 0, -k2, k4},
                             {-ea, 0, 0, ea, 0, 0}, {0, -k1, -k2, 0, k1, -k2}, {0, k2, k4, 0, -k2, k3}};
    // Held freedoms: u and v of the first support, v of the others.
    std::vector<int> free(dofs, 0);
    const int perSpan = b.elements / b.spans;
    for (int s = 0; s <= b.spans; ++s) {
        free[3 * s * perSpan + 1] = -1;
        if (s == 0)
            free[0] = -1;
    }
    int n = 0;
    for (int& f : free)
        f = f < 0 ? -1 : n++;
    std::vector<Eigen::Triplet<double>> t;
    for (int e = 0; e < b.elements; ++e)
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 6; ++c) {
                const int fr = free[3 * e + r], fc = free[3 * e + c];
                if (fr >= 0 && fc >= 0 && ke[r][c] != 0)
                    t.emplace_back(fr, fc, ke[r][c]);
            }
    Eigen::SparseMatrix<double> k(n, n);
    k.setFromTriplets(t.begin(), t.end());
    const Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> ldlt(k);
    TPlainOrdinates o{Eigen::MatrixXd(6 * b.elements, nj), Eigen::MatrixXd(6 * b.elements, nj)};
    Eigen::VectorXd p(n), x(n), u(dofs);
    for (int pos = 0; pos < nj; ++pos) {
        p.setZero();
        if (free[3 * pos + 1] >= 0)
            p[free[3 * pos + 1]] = -1000;
        x = ldlt.solve(p);
        for (int i = 0; i < dofs; ++i)
            u[i] = free[i] >= 0 ? x[free[i]] : 0;
        for (int e = 0; e < b.elements; ++e) {
            const double* de = u.data() + 3 * e;
            for (int r = 0; r < 6; ++r) {
                double f = 0;
                for (int c = 0; c < 6; ++c)
                    f += ke[r][c] * de[c];
                o.f(6 * e + r, pos) = f;
                o.d(6 * e + r, pos) = de[r] * 1000;
            }
        }
    }
    return o;
}

// The 48 fields of each element's envelope in the order of
// TEleCompositForceData: largest N, Q, M at i (each with N, Q, M), at j, the
// smallest at i, at j, then the largest u, v, rotation at i, at j and the
// smallest.
using TPlainEnvelope = std::vector<std::array<double, 48>>;

TPlainEnvelope PlainEnvelope(const TPlainBeam& b, const TPlainOrdinates& o)
{
    const int nj = b.elements + 1;
    const double l = b.spans * b.span / b.elements, q = 10.5;
    const double P = b.span >= 50 ? 360 : 180 + (b.span - 5) * 4;
    TPlainEnvelope out(b.elements);
    std::vector<double> v[6], w[6];
    for (int e = 0; e < b.elements; ++e) {
        std::array<double, 48>& r = out[e];
        r.fill(0);
        for (int s = 0; s < 6; ++s) {
            v[s].resize(nj);
            w[s].resize(nj);
            for (int i = 0; i < nj; ++i) {
                v[s][i] = o.f(6 * e + s, i);
                w[s][i] = o.d(6 * e + s, i);
            }
        }
        // Ordinate of series s at the start (end 0) or end (1) of segment k;
        // a load on an end joint of the element acts on that end's shear.
        const auto at = [&](int s, int k, int end) {
            return v[s][k + end] + ((k == e && s == 1 && end == 0) || (k == e && s == 4 && end == 1) ? 1000 : 0);
        };
        for (int k = 0; k + 1 < nj; ++k)
            for (int end = 0; end < 2; ++end)
                for (int sign = 0; sign < 2; ++sign) {
                    const double sg = sign == 0 ? 1 : -1;
                    for (int g = 0; g < 4; ++g) {
                        // g 0..2 the forces with companions, 3 the displacements.
                        for (int gs = 0; gs < (g == 3 ? 3 : 1); ++gs) {
                            const int s = 3 * end + (g == 3 ? gs : g);
                            const double v1 = g == 3 ? w[s][k] : at(s, k, 0), v2 = g == 3 ? w[s][k + 1] : at(s, k, 1);
                            if (std::abs(v1) < 1e-4 && std::abs(v2) < 1e-4)
                                continue;
                            const double a1 = sg * v1, a2 = sg * v2;
                            double t0 = 0, t1 = 1, main = 0;
                            if (a1 >= 0 && a2 >= 0)
                                main = q * (a1 + a2) * l / 2;
                            else if (a1 > 0 && a2 < 0) {
                                t1 = a1 / (a1 - a2);
                                main = q * a1 * t1 * l / 2;
                            } else if (a1 < 0 && a2 > 0) {
                                t0 = a1 / (a1 - a2);
                                main = q * a2 * (1 - t0) * l / 2;
                            } else
                                continue;
                            if (g == 3) {
                                r[36 + 6 * sign + 3 * end + gs] += sg * main;
                                continue;
                            }
                            const int base = 18 * sign + 9 * end + 3 * g;
                            r[base + g] += sg * main;
                            for (int c = 0; c < 3; ++c)
                                if (c != g) {
                                    const int sc = 3 * end + c;
                                    const double c1 = at(sc, k, 0), c2 = at(sc, k, 1);
                                    const double z0 = c1 + t0 * (c2 - c1), z1 = c1 + t1 * (c2 - c1);
                                    r[base + c] += q * (z0 + z1) * (t1 - t0) * l / 2;
                                }
                        }
                    }
                }
        // The concentrated load at each force's extreme ordinate; its
        // companions from the segment ending there.
        const auto companion = [&](int s, int i) { return i == 0 ? at(s, 0, 0) : at(s, i - 1, 1); };
        for (int end = 0; end < 2; ++end)
            for (int sign = 0; sign < 2; ++sign)
                for (int g = 0; g < 3; ++g) {
                    const int s = 3 * end + g;
                    int best = -1;
                    double extreme = 0;
                    // A load on an end joint of the element also stands just
                    // inside its own segment, where that end's shear jumps.
                    const auto offer = [&](double x, int i) {
                        if (sign == 0 ? x > extreme : x < extreme) {
                            extreme = x;
                            best = i;
                        }
                    };
                    for (int i = 0; i < nj; ++i) {
                        offer(v[s][i], i);
                        if ((s == 1 && i == e) || (s == 4 && i == e + 1))
                            offer(v[s][i] + 1000, i);
                    }
                    if (best < 0 || std::abs(extreme) < 1e-6)
                        continue;
                    const int base = 18 * sign + 9 * end + 3 * g;
                    r[base + g] += extreme * P * (g == 1 ? 1.2 : 1.0);
                    for (int c = 0; c < 3; ++c)
                        if (c != g)
                            r[base + c] += P * companion(3 * end + c, best);
                }
        for (double& x : r)
            x = std::round(x / 1000 * 10) / 10;
    }
    return out;
}

// Stops the program when the baseline and the live-load calculation differ:
// in an extreme or a displacement by more than the last digit, or in more
// than one companion in a hundred (two positions of a symmetric beam can give
// the same extreme to round-off, and each solver then picks its own).
void CheckSameEnvelope(const TBeam& beam, const TPlainBeam& plain)
{
    Tappf s;
    s.eleOlines = beam.ele;
    s.supOlines = beam.sup;
    TOLinesSet page{TOLines(), beam.ele};
    const TComAppfResult r = s.BridgeHighWayLiveLoadCalculation(1, page);
    const TPlainEnvelope p = PlainEnvelope(plain, PlainOrdinates(plain));
    static_assert(sizeof(TEleCompositForceData) == 48 * sizeof(double));
    double worst = 0;
    int companions = 0, differing = 0;
    for (int e = 1; e <= plain.elements; ++e) {
        std::array<double, 48> f;
        std::memcpy(f.data(), &r.comForce[e], sizeof f);
        for (int c = 0; c < 48; ++c) {
            const double d = std::abs(f[c] - p[e - 1][c]) / (1 + 1e-3 * std::abs(f[c]));
            if (c < 36 && c % 3 != c / 3 % 3) {
                ++companions;
                differing += d > 0.11;
            } else
                worst = std::max(worst, d);
        }
    }
    if (worst > 0.11 || differing * 100 > companions) {
        std::fprintf(stderr, "The plain envelope differs from the live-load calculation by %g (%d companions)\n", worst,
                     differing);
        std::abort();
    }
}

void BM_PlainLiveLoadEnvelope(benchmark::State& state)
{
    const TPlainBeam plain = PlainBeamOf(state);
    CheckSameEnvelope(BeamOf(state), plain);
    for (auto _ : state)
        benchmark::DoNotOptimize(PlainEnvelope(plain, PlainOrdinates(plain)));
}
BENCHMARK(BM_PlainLiveLoadEnvelope)
    ->Arg(3)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// Stops the program when the baseline's ordinates differ from the solver's.
void CheckSameOrdinates(const TBeam& beam, const TPlainBeam& plain)
{
    Tappf s;
    s.eleOlines = beam.ele;
    s.supOlines = beam.sup;
    s.isInfluenceLineCalculation = true;
    const TInfluenceTables t = s.GetInfluenceOrdinates(GetDeckLoadedJoints(beam.ele));
    const TPlainOrdinates o = PlainOrdinates(plain);
    double worst = 0, largest = 0;
    for (int e = 1; e <= plain.elements; ++e)
        for (int i = 1; i <= plain.elements + 1; ++i)
            for (int c = 1; c <= 6; ++c) {
                worst = std::max(worst, std::abs(t.f[e][i][c] - o.f(6 * (e - 1) + c - 1, i - 1)));
                largest = std::max(largest, std::abs(o.f(6 * (e - 1) + c - 1, i - 1)));
            }
    if (worst > 1e-6 * largest) {
        std::fprintf(stderr, "The plain ordinates differ from the solver's by %g of %g\n", worst, largest);
        std::abort();
    }
}

void BM_PlainLiveLoadOrdinates(benchmark::State& state)
{
    const TPlainBeam plain = PlainBeamOf(state);
    CheckSameOrdinates(BeamOf(state), plain);
    for (auto _ : state)
        benchmark::DoNotOptimize(PlainOrdinates(plain));
}
BENCHMARK(BM_PlainLiveLoadOrdinates)
    ->Arg(3)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

} // namespace
