// Assembly and solution of multi-storey plane frames, square (as many bays as
// storeys) and narrow (20 bays, or 2 at 1,000 freedoms), of about 1,000,
// 10,000 and 100,000 freedoms, beside Eigen's sparse LDLT (AMD ordering) of
// the same bounded stiffness matrix and load vector.
//
// Counters: "freedoms"; "factor", the entries of the factor; "relDiff", the
// largest difference between the two solutions over the largest
// displacement, and "relDiffRefined" the same with Eigen's answer refined by
// residuals in long double; "residual", the largest unbalanced force of the
// frame's solution over the largest load.
#include "appf/Appf.h"
#include "records/PropertyText.h"

#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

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

// A frame of `bays` bays and `storeys` storeys with fixed bases and a side
// load at every floor, read and bounded once.
struct Frame
{
    Tappf s;
    TStiffnessMatrix K; // bounded stiffness matrix
    std::vector<double> p;

    Frame(int bays, int storeys)
    {
        auto joint = [bays](int r, int c) { return r * (bays + 1) + c + 1; };
        auto at = [](int r, int c) { return TUserDefPoint{6.0 * c, 3.5 * r}; };
        TOLines ele{TLine()};
        int k = 0;
        for (int r = 0; r < storeys; ++r) {
            for (int c = 0; c <= bays; ++c)
                ele.append(Element(++k, joint(r, c), joint(r + 1, c), at(r, c), at(r + 1, c)));
            for (int c = 0; c < bays; ++c)
                ele.append(Element(++k, joint(r + 1, c), joint(r + 1, c + 1), at(r + 1, c), at(r + 1, c + 1)));
        }
        TOLines sup{TLine()};
        for (int c = 0; c <= bays; ++c) {
            TLine l;
            const TUserDefPoint q = at(0, c);
            l.SetPoint(0, {q.X - 0.1, q.Y});
            l.SetPoint(1, {q.X + 0.1, q.Y});
            l.LineGroupUseType = 10001;
            SetLineValue(l, QStringLiteral("supportType="), 3);
            sup.append(l);
        }
        s.eleOlines = ele;
        s.supOlines = sup;
        s.InitiallizeAppfData();
        for (int r = 1; r <= storeys; ++r) {
            s.jpj.append(joint(r, 0));
            s.df.append({0, 10, -50, 0});
        }
        s.npj = storeys;
        s.FormCompoundNodeLoad();
        s.AssemTotalStiffMatrix();
        s.bound();
        K = s.ak;
        p = s.p;
    }
};

Frame& TheFrame(int bays, int storeys)
{
    static std::map<std::pair<int, int>, std::unique_ptr<Frame>> frames;
    auto& f = frames[{bays, storeys}];
    if (!f)
        f = std::make_unique<Frame>(bays, storeys);
    return *f;
}

// bays, storeys: square and narrow frames of about 1k, 10k and 100k freedoms.
void Frames(benchmark::internal::Benchmark* b)
{
    for (auto [bays, storeys] : {std::pair{17, 17}, {2, 110}, {56, 56}, {20, 158}, {181, 181}, {20, 1586}})
        b->Args({bays, storeys});
}

// The frame's solution from the bounded matrix: ordering, factorisation and
// substitution, as the first solution of a frame costs.
void BM_FrameSolution(benchmark::State& state)
{
    Frame& f = TheFrame(int(state.range(0)), int(state.range(1)));
    f.s.ak = f.K;
    for (auto _ : state) {
        state.PauseTiming();
        f.s.ak.ForgetFactor(); // nothing of an earlier ordering is kept
        f.s.p = f.p;
        state.ResumeTiming();
        f.s.solve();
        benchmark::DoNotOptimize(f.s.p.data());
    }
    state.counters["freedoms"] = f.s.nj3;
    state.counters["factor"] = double(f.s.ak.FactorNonZeros());
}
BENCHMARK(BM_FrameSolution)->Apply(Frames)->Unit(benchmark::kMillisecond);

// A later solution of the same frame (a stage, an influence-line position):
// the ordering and the factor's structure are reused.
void BM_FrameSolutionRepeated(benchmark::State& state)
{
    Frame& f = TheFrame(int(state.range(0)), int(state.range(1)));
    f.s.ak = f.K;
    f.s.p = f.p;
    f.s.solve();
    for (auto _ : state) {
        state.PauseTiming();
        f.s.p = f.p;
        state.ResumeTiming();
        f.s.solve();
        benchmark::DoNotOptimize(f.s.p.data());
    }
}
BENCHMARK(BM_FrameSolutionRepeated)->Apply(Frames)->Unit(benchmark::kMillisecond);

// Eigen's SimplicialLDLT with its default AMD ordering on the same bounded
// matrix (upper triangle) and load vector.
void BM_EigenSparseLDLT(benchmark::State& state)
{
    Frame& f = TheFrame(int(state.range(0)), int(state.range(1)));
    const int n = f.K.Size();
    std::vector<Eigen::Triplet<double>> t;
    for (int r = 1; r <= n; ++r)
        for (const auto& e : f.K.Row(r))
            t.emplace_back(r - 1, e.col - 1, e.value);
    Eigen::SparseMatrix<double> K(n, n);
    K.setFromTriplets(t.begin(), t.end());
    Eigen::VectorXd b(n);
    for (int r = 1; r <= n; ++r)
        b[r - 1] = f.p[r];
    for (auto _ : state) {
        Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Upper> ldlt(K);
        Eigen::VectorXd x = ldlt.solve(b);
        benchmark::DoNotOptimize(x.data());
    }
    // Agreement with the frame's solution.
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Upper> ldlt(K);
    const Eigen::VectorXd x = ldlt.solve(b);
    // Eigen's answer refined by residuals summed in long double (penalty rows
    // included), to tell rounding from a wrong answer.
    Eigen::VectorXd xr = x;
    for (int step = 0; step < 3; ++step) {
        std::vector<long double> r(b.data(), b.data() + n);
        for (int c = 0; c < n; ++c)
            for (Eigen::SparseMatrix<double>::InnerIterator it(K, c); it; ++it) {
                const int i = int(it.row());
                r[i] -= (long double)it.value() * xr[c];
                if (i != c)
                    r[c] -= (long double)it.value() * xr[i];
            }
        Eigen::VectorXd d(n);
        for (int i = 0; i < n; ++i)
            d[i] = double(r[i]);
        xr += ldlt.solve(d);
    }
    state.counters["factor"] = double(ldlt.matrixL().nestedExpression().nonZeros());
    f.s.ak = f.K;
    f.s.p = f.p;
    f.s.solve();
    double diff = 0, diffRefined = 0, size = 0;
    for (int r = 1; r <= n; ++r) {
        diff = std::max(diff, std::abs(x[r - 1] - f.s.p[r]));
        diffRefined = std::max(diffRefined, std::abs(xr[r - 1] - f.s.p[r]));
        size = std::max(size, std::abs(x[r - 1]));
    }
    // Unbalanced forces K u - p over the free freedoms.
    std::vector<double> res(n + 1, 0);
    double load = 0;
    for (int r = 1; r <= n; ++r) {
        load = std::max(load, std::abs(f.p[r]));
        for (const auto& e : f.K.Row(r)) {
            res[r] += e.value * f.s.p[e.col];
            if (e.col != r)
                res[e.col] += e.value * f.s.p[r];
        }
    }
    double worst = 0;
    for (int r = 1; r <= n; ++r)
        if (!f.s.fixedFreedom[r])
            worst = std::max(worst, std::abs(res[r] - f.p[r]));
    state.counters["freedoms"] = n;
    state.counters["maxDisp"] = size;
    state.counters["relDiff"] = size > 0 ? diff / size : diff;
    state.counters["relDiffRefined"] = size > 0 ? diffRefined / size : diffRefined;
    state.counters["residual"] = load > 0 ? worst / load : worst;
}
BENCHMARK(BM_EigenSparseLDLT)->Apply(Frames)->Unit(benchmark::kMillisecond);

} // namespace
