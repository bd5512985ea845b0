// Assembly and banded solution of a 10,000-element plane frame, beside Eigen's
// sparse LDLT factorisation of the same stiffness matrix.
#include "frame/Appf.h"
#include "records/PropertyText.h"

#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>
#include <benchmark/benchmark.h>

namespace {

constexpr int kBays = 20;
constexpr int kStoreys = 244; // 244 × (21 columns + 20 beams) = 10,004 elements

TLine Element(int k, int i, int j, TUserDefPoint a, TUserDefPoint b)
{
    TLine l;
    l.SetPoint(0, a);
    l.SetPoint(1, b);
    l.LineGroupUseType = 20;
    l.LineGroupTag = k;
    l.tag1 = i;
    l.tag2 = j;
    SetLineValue(l, QStringLiteral("a="), 0.02);
    SetLineValue(l, QStringLiteral("iy="), 4e-4);
    SetLineValue(l, QStringLiteral("em="), 2.06e8);
    SetLineValue(l, QStringLiteral("!="), 2);
    SetLineValue(l, QStringLiteral("asmNum="), 1);
    return l;
}

// A multi-storey frame with fixed bases and a side load at every floor.
Tappf& Frame()
{
    static Tappf s;
    static bool built = false;
    if (built)
        return s;
    auto joint = [](int r, int c) { return r * (kBays + 1) + c + 1; };
    auto at = [](int r, int c) { return TUserDefPoint{6.0 * c, 3.5 * r}; };
    TOLines ele{TLine()};
    int k = 0;
    for (int r = 0; r < kStoreys; ++r) {
        for (int c = 0; c <= kBays; ++c)
            ele.append(Element(++k, joint(r, c), joint(r + 1, c), at(r, c), at(r + 1, c)));
        for (int c = 0; c < kBays; ++c)
            ele.append(Element(++k, joint(r + 1, c), joint(r + 1, c + 1), at(r + 1, c), at(r + 1, c + 1)));
    }
    TOLines sup{TLine()};
    for (int c = 0; c <= kBays; ++c) {
        TLine l;
        const TUserDefPoint p = at(0, c);
        l.SetPoint(0, {p.X - 0.1, p.Y});
        l.SetPoint(1, {p.X + 0.1, p.Y});
        l.LineGroupUseType = 10001;
        SetLineValue(l, QStringLiteral("supportType="), 3);
        sup.append(l);
    }
    s.eleOlines = ele;
    s.supOlines = sup;
    s.InitiallizeAppfData();
    for (int r = 1; r <= kStoreys; ++r) {
        s.jpj.append(joint(r, 0));
        s.df.append({0, 10, -50, 0});
    }
    s.npj = kStoreys;
    built = true;
    return s;
}

void BM_BandedAssemblyAndSolution(benchmark::State& state)
{
    Tappf& s = Frame();
    for (auto _ : state) {
        s.FormCompoundNodeLoad();
        s.AssemTotalStiffMatrix();
        s.bound();
        s.solve();
        benchmark::DoNotOptimize(s.p.data());
    }
    state.counters["freedoms"] = s.nj3;
    state.counters["band"] = s.bandWidth;
}
BENCHMARK(BM_BandedAssemblyAndSolution)->Unit(benchmark::kMillisecond);

void BM_BandedSolutionOnly(benchmark::State& state)
{
    Tappf& s = Frame();
    s.FormCompoundNodeLoad();
    s.AssemTotalStiffMatrix();
    s.bound();
    const auto ak = s.ak;
    const auto p = s.p;
    for (auto _ : state) {
        state.PauseTiming();
        s.ak = ak;
        s.p = p;
        state.ResumeTiming();
        s.solve();
        benchmark::DoNotOptimize(s.p.data());
    }
}
BENCHMARK(BM_BandedSolutionOnly)->Unit(benchmark::kMillisecond);

// The same bounded stiffness matrix and load vector, factorised by Eigen.
void BM_EigenSparseLDLT(benchmark::State& state)
{
    Tappf& s = Frame();
    s.FormCompoundNodeLoad();
    s.AssemTotalStiffMatrix();
    s.bound();
    const int n = s.nj3;
    std::vector<Eigen::Triplet<double>> t;
    for (int r = 1; r <= n; ++r)
        for (int c = r; c <= std::min(n, r + s.bandWidth - 1); ++c)
            if (const double v = s.ak[r][c - r + 1]; v != 0)
                t.emplace_back(r - 1, c - 1, v);
    Eigen::SparseMatrix<double> K(n, n);
    K.setFromTriplets(t.begin(), t.end());
    Eigen::VectorXd b(n);
    for (int r = 1; r <= n; ++r)
        b[r - 1] = s.p[r];
    for (auto _ : state) {
        Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Upper> ldlt(K);
        Eigen::VectorXd x = ldlt.solve(b);
        benchmark::DoNotOptimize(x.data());
    }
    // Agreement with the banded solution (largest difference, m).
    s.solve();
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Upper> ldlt(K);
    const Eigen::VectorXd x = ldlt.solve(b);
    double diff = 0;
    for (int r = 1; r <= n; ++r)
        diff = std::max(diff, std::abs(x[r - 1] - s.p[r]));
    state.counters["maxDiff"] = diff;
}
BENCHMARK(BM_EigenSparseLDLT)->Unit(benchmark::kMillisecond);

} // namespace
