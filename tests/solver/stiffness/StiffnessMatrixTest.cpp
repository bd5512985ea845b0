// The sparse stiffness matrix and its solution: against Eigen's dense LDLT of
// the reduced system, with prescribed freedoms, repeated solutions whose
// values, pattern or held freedoms change, and singular systems; and a whole
// frame against Eigen's sparse LDLT with penalties, and its equilibrium.
#include "FrameFixture.h"
#include "appf/Appf.h"
#include "stiffness/ExtendedResidual.h"
#include "stiffness/StiffnessMatrix.h"

#include <Eigen/Dense>
#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

namespace {

// A grid of `side` × `side` joints, three freedoms each, coupled to their
// neighbours; diagonally dominant, so positive definite.
TStiffnessMatrix Grid(int side, double shift)
{
    TStiffnessMatrix K;
    const int n = 3 * side * side;
    K.Reset(n);
    auto f = [side](int r, int c, int a) { return 3 * (r * side + c) + a + 1; };
    for (int r = 0; r < side; ++r)
        for (int c = 0; c < side; ++c)
            for (int a = 0; a < 3; ++a) {
                K.At(f(r, c, a), f(r, c, a)) += 10 + a + shift;
                if (a < 2)
                    K.At(f(r, c, a), f(r, c, a + 1)) += 0.5;
                if (c + 1 < side)
                    K.At(f(r, c, a), f(r, c + 1, a)) -= 1 + 0.1 * a;
                if (r + 1 < side)
                    K.At(f(r, c, a), f(r + 1, c, (a + 1) % 3)) -= 0.7;
            }
    return K;
}

// Solution by Eigen's dense LDLT of the free part.
std::vector<double> DenseSolution(const TStiffnessMatrix& K, const std::vector<double>& p,
                                  const std::vector<char>& fixed, const std::vector<double>& value)
{
    const int n = K.Size();
    std::vector<int> at(n + 1, -1);
    int m = 0;
    for (int i = 1; i <= n; ++i)
        if (!fixed[i])
            at[i] = m++;
    Eigen::MatrixXd A = Eigen::MatrixXd::Zero(m, m);
    Eigen::VectorXd b = Eigen::VectorXd::Zero(m);
    for (int i = 1; i <= n; ++i) {
        if (at[i] >= 0)
            b[at[i]] += p[i];
        for (int j = 1; j <= n; ++j) {
            const double v = K.Get(i, j);
            if (at[i] >= 0 && at[j] >= 0)
                A(at[i], at[j]) = v;
            else if (at[i] >= 0)
                b[at[i]] -= v * value[j];
        }
    }
    const Eigen::VectorXd x = A.ldlt().solve(b);
    std::vector<double> u(n + 1);
    for (int i = 1; i <= n; ++i)
        u[i] = at[i] >= 0 ? x[at[i]] : value[i];
    return u;
}

void ExpectClose(const std::vector<double>& a, const std::vector<double>& b)
{
    double size = 0, diff = 0;
    for (size_t i = 1; i < a.size(); ++i) {
        size = std::max(size, std::abs(b[i]));
        diff = std::max(diff, std::abs(a[i] - b[i]));
    }
    EXPECT_LE(diff, 1e-9 * size);
}

} // namespace

TEST(StiffnessMatrix, SolutionsAgainstDenseLdltAsValuesPatternAndHeldFreedomsChange)
{
    TStiffnessMatrix K = Grid(7, 0);
    const int n = K.Size();
    std::vector<double> p(n + 1), value(n + 1, 0);
    std::vector<char> fixed(n + 1, 0);
    for (int i = 1; i <= n; ++i)
        p[i] = std::sin(0.37 * i);
    for (int i : {1, 2, 3, 40, 77})
        fixed[i] = 1;
    value[40] = 0.25;
    value[77] = -0.5;
    std::vector<double> u;
    ASSERT_EQ(K.Solve(p, fixed, value, 3, 1e-12, u), TStiffnessMatrix::Result::Solved);
    ExpectClose(u, DenseSolution(K, p, fixed, value));
    EXPECT_EQ(u[40], 0.25);
    EXPECT_EQ(u[77], -0.5);

    // New values on the same pattern: the kept ordering serves.
    for (int i = 1; i <= n; ++i)
        K.At(i, i) += 0.3 * (i % 5);
    ASSERT_EQ(K.Solve(p, fixed, value, 3, 1e-12, u), TStiffnessMatrix::Result::Solved);
    ExpectClose(u, DenseSolution(K, p, fixed, value));

    // A new coupling far off the band: a new pattern.
    K.At(4, n - 1) += -0.9;
    K.At(4, 4) += 1;
    K.At(n - 1, n - 1) += 1;
    ASSERT_EQ(K.Solve(p, fixed, value, 3, 1e-12, u), TStiffnessMatrix::Result::Solved);
    ExpectClose(u, DenseSolution(K, p, fixed, value));

    // Other held freedoms; p given as the output vector too.
    fixed.assign(n + 1, 0);
    fixed[n] = 1;
    value[n] = 1;
    std::vector<double> q = p;
    ASSERT_EQ(K.Solve(q, fixed, value, 3, 1e-12, q), TStiffnessMatrix::Result::Solved);
    ExpectClose(q, DenseSolution(K, p, fixed, value));

    // A copy is a new matrix with the same solution.
    TStiffnessMatrix copy = K;
    EXPECT_EQ(copy.NonZeros(), K.NonZeros());
    ASSERT_EQ(copy.Solve(p, fixed, value, 3, 1e-12, u), TStiffnessMatrix::Result::Solved);
    ExpectClose(u, q);
}

TEST(StiffnessMatrix, LargerGridsWithWidePanelsAgainstDenseLdlt)
{
    // Separators of many joints give factor panels of dozens of columns.
    for (const int side : {12, 20}) {
        TStiffnessMatrix K = Grid(side, 0.5);
        const int n = K.Size();
        std::vector<double> p(n + 1), value(n + 1, 0), u;
        std::vector<char> fixed(n + 1, 0);
        for (int i = 1; i <= n; ++i)
            p[i] = std::cos(0.11 * i);
        fixed[n / 2] = 1;
        value[n / 2] = 0.1;
        ASSERT_EQ(K.Solve(p, fixed, value, 3, 1e-12, u), TStiffnessMatrix::Result::Solved) << side;
        ExpectClose(u, DenseSolution(K, p, fixed, value));
        EXPECT_GT(K.FactorNonZeros(), K.NonZeros());
    }
}

TEST(StiffnessMatrix, SingularSystems)
{
    // A free freedom without stiffness, and a pair that only moves together.
    TStiffnessMatrix K = Grid(3, 0);
    const int n = K.Size();
    std::vector<double> p(n + 1, 1), value(n + 1, 0), u;
    std::vector<char> fixed(n + 1, 0);
    TStiffnessMatrix zero = K;
    zero.ClearRowAndColumn(5);
    EXPECT_EQ(zero.Get(5, 5), 0);
    EXPECT_EQ(zero.Get(4, 5), 0);
    EXPECT_EQ(zero.Solve(p, fixed, value, 3, 1e-12, u), TStiffnessMatrix::Result::Singular);
    TStiffnessMatrix pair;
    pair.Reset(2);
    pair.At(1, 1) = 1;
    pair.At(2, 2) = 1;
    pair.At(1, 2) = -1;
    EXPECT_EQ(pair.Solve({0, 1, 1}, {0, 0, 0}, {0, 0, 0}, 1, 1e-12, u), TStiffnessMatrix::Result::Singular);
    // Holding one of the pair makes it solvable.
    ASSERT_EQ(pair.Solve({0, 0, 1}, {0, 1, 0}, {0, 2, 0}, 1, 1e-12, u), TStiffnessMatrix::Result::Solved);
    EXPECT_DOUBLE_EQ(u[2], 3);
}

TEST(StiffnessMatrix, FrameAgainstEigenSparseLdltWithPenaltiesAndInEquilibrium)
{
    using namespace frametest;
    // A frame of 6 bays and 8 storeys, fixed at the base, one hinged bay,
    // side loads on every floor.
    Model m;
    TOLines ele{TLine()};
    const int bays = 6, storeys = 8;
    auto joint = [&](int r, int c) { return r * (bays + 1) + c + 1; };
    auto at = [](int r, int c) { return P{6.0 * c, 3.5 * r}; };
    int k = 0;
    for (int r = 0; r < storeys; ++r) {
        for (int c = 0; c <= bays; ++c)
            ele.append(Ele(++k, joint(r, c), at(r, c), joint(r + 1, c), at(r + 1, c)));
        for (int c = 0; c < bays; ++c)
            ele.append(
                Ele(++k, joint(r + 1, c), at(r + 1, c), joint(r + 1, c + 1), at(r + 1, c + 1), {}, c == 2 ? 5 : 2));
    }
    m.ele = ele;
    TOLines sup{TLine()};
    for (int c = 0; c <= bays; ++c)
        sup.append(Support(at(0, c), 3));
    m.sup = sup;
    for (int r = 1; r <= storeys; ++r)
        m.loads << Force(at(r, 0), 10 + r, 0);
    m.solveLoads();
    Tappf& s = m.s;
    const int n = s.nj3;

    // The same bounded matrix by Eigen, penalties and all.
    s.FormCompoundNodeLoad();
    s.AssemTotalStiffMatrix();
    s.bound();
    const TStiffnessMatrix K = s.ak;
    const std::vector<double> p = s.p;
    std::vector<Eigen::Triplet<double>> t;
    for (int r = 1; r <= n; ++r)
        for (const auto& e : K.Row(r))
            t.emplace_back(r - 1, e.col - 1, e.value);
    Eigen::SparseMatrix<double> A(n, n);
    A.setFromTriplets(t.begin(), t.end());
    Eigen::VectorXd b(n);
    for (int r = 1; r <= n; ++r)
        b[r - 1] = p[r];
    const Eigen::VectorXd x = Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Upper>(A).solve(b);
    s.solve();
    std::vector<double> eigen(n + 1);
    for (int r = 1; r <= n; ++r)
        eigen[r] = x[r - 1];
    ExpectClose(s.p, eigen);

    // Unbalanced forces of the free freedoms, and the support reactions
    // against the side loads.
    std::vector<double> res(n + 1, 0);
    for (int r = 1; r <= n; ++r)
        for (const auto& e : K.Row(r)) {
            res[r] += e.value * s.p[e.col];
            if (e.col != r)
                res[e.col] += e.value * s.p[r];
        }
    for (int r = 1; r <= n; ++r)
        if (!s.fixedFreedom[r])
            EXPECT_NEAR(res[r], p[r], 1e-9 * 20) << r;
        else
            EXPECT_EQ(s.p[r], 0) << r;
    s.CalculateAllEleEndForceUnderLoacalCoord();
    double H = 0;
    for (const TReactorForce& f : s.appfResult.hvm.mid(1))
        H += f.H;
    EXPECT_NEAR(std::abs(H), (11 + 18) * 8 / 2.0, 1e-6);
}

TEST(StiffnessMatrix, ManyRightHandSidesEqualTheirOwnSolutionsToTheBit)
{
    // A chain of springs whose stiffnesses span seven decades (the
    // refinement takes two steps), held at its first freedom and at its
    // last, which is moved by 0.01 or not at all; 70 loads, each solved alone
    // and all in one block. Without the move the first load is none at all,
    // whose solution ends after one step while the others go on.
    const int n = 300;
    TStiffnessMatrix K;
    K.Reset(n);
    for (int i = 1; i < n; ++i) {
        const double k = std::pow(10.0, -(i % 8));
        K.At(i, i) += k;
        K.At(i + 1, i + 1) += k;
        K.At(i, i + 1) -= k;
    }
    std::vector<char> fixed(n + 1, 0);
    fixed[1] = fixed[n] = 1;
    for (const double move : {0.01, 0.0}) {
        std::vector<double> value(n + 1, 0);
        value[n] = move;
        std::vector<std::vector<double>> loads(70, std::vector<double>(n + 1, 0));
        for (int k = 1; k < 70; ++k)
            for (int i = 1; i <= n; ++i)
                loads[k][i] = k % 3 == 0 ? (i == 4 * k ? 1.0 : 0.0) : std::sin(0.37 * i * k) * std::pow(10.0, k % 5);
        std::vector<double> u;
        ASSERT_EQ(K.Solve(loads[1], fixed, value, 1, 1e-14, u), TStiffnessMatrix::Result::Solved);
        std::vector<std::vector<double>> each;
        for (const auto& p : loads) {
            ASSERT_EQ(K.SolveFactored(p, value, u), TStiffnessMatrix::Result::Solved);
            each.push_back(u);
        }
        std::vector<std::vector<double>> block = loads;
        ASSERT_EQ(K.SolveFactored(block, value), TStiffnessMatrix::Result::Solved);
        for (int k = 0; k < 70; ++k)
            for (int i = 1; i <= n; ++i)
                ASSERT_EQ(std::bit_cast<uint64_t>(block[k][i]), std::bit_cast<uint64_t>(each[k][i])) << k << ' ' << i;
        EXPECT_EQ(block[0][n], move);
        // The one-hot loads (and the empty one) given sparse, with a value at
        // a prescribed freedom that the dense gather skips too: the same bits,
        // every column or, by rows, the last column and the solver's rows.
        std::vector<TStiffnessMatrix::SparseLoad> sparse;
        for (int k = 0; k < 70; k += 3) {
            sparse.emplace_back();
            if (k > 0)
                sparse.back() = {{1, 5.0}, {4 * k, 1.0}};
        }
        for (const bool byRows : {false, true}) {
            std::vector<std::vector<double>> solved;
            ASSERT_EQ(K.SolveFactoredSparse(solved, sparse, value, byRows), TStiffnessMatrix::Result::Solved);
            ASSERT_EQ(solved.size(), sparse.size());
            const int m = int(sparse.size());
            for (int j = byRows ? m - 1 : 0; j < m; ++j)
                for (int i = 0; i <= n; ++i)
                    ASSERT_EQ(std::bit_cast<uint64_t>(solved[j][i]), std::bit_cast<uint64_t>(each[3 * j][i]))
                        << j << ' ' << i;
            for (int i = 2; i < n; ++i)
                for (int j = 0; j < m; ++j)
                    ASSERT_EQ(std::bit_cast<uint64_t>(K.SolvedRow(i)[j]), std::bit_cast<uint64_t>(each[3 * j][i]))
                        << j << ' ' << i;
        }
    }
    // Without a factor nothing is solved.
    TStiffnessMatrix fresh;
    fresh.Reset(2);
    std::vector<std::vector<double>> none(2, std::vector<double>(3, 1));
    EXPECT_EQ(fresh.SolveFactored(none, std::vector<double>(3, 0)), TStiffnessMatrix::Result::Singular);
}

TEST(StiffnessMatrix, ResidualsByRowsEqualTheColumnSweepToTheBit)
{
    // The column sweep the residuals were first summed by: a scatter into
    // every row of the column, the column's own sum added to its diagonal row.
    const auto sweep = [](int n, const std::vector<int>& outer, const std::vector<int>& inner,
                          const std::vector<double>& values, const std::vector<double>& b, const std::vector<double>& x,
                          int m) {
        std::vector<long double> r(b.begin(), b.end()), rj(m);
        for (int j = 0; j < n; ++j) {
            std::fill(rj.begin(), rj.end(), 0.0L);
            for (int q = outer[j]; q < outer[j + 1]; ++q) {
                const int i = inner[q];
                const long double a = values[q];
                for (int k = 0; k < m; ++k)
                    r[(size_t)i * m + k] -= a * static_cast<long double>(x[(size_t)j * m + k]);
                if (i != j)
                    for (int k = 0; k < m; ++k)
                        rj[k] -= a * static_cast<long double>(x[(size_t)i * m + k]);
            }
            for (int k = 0; k < m; ++k)
                r[(size_t)j * m + k] += rj[k];
        }
        return std::vector<double>(r.begin(), r.end());
    };
    // Random lower triangles, the rows of a column shuffled, a diagonal
    // missing now and then; entries over twelve decades, and right-hand
    // sides that nearly balance A x, so that the residuals are what is left
    // of heavy cancellation (and some exactly zero, of either sign).
    std::mt19937_64 random(62);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (const int n : {1, 7, 60, 400})
        for (const int m : {1, 3, 4, 5, 64, 67}) {
            std::vector<int> outer{0}, inner;
            std::vector<double> values;
            for (int j = 0; j < n; ++j) {
                std::vector<int> rows;
                if (random() % 9 != 0)
                    rows.push_back(j);
                for (int i = j + 1; i < n; ++i)
                    if (i - j <= 3 || random() % 40 == 0)
                        rows.push_back(i);
                std::shuffle(rows.begin(), rows.end(), random);
                for (int i : rows) {
                    inner.push_back(i);
                    values.push_back(unit(random) * std::pow(10.0, int(random() % 13) - 6));
                }
                outer.push_back(int(inner.size()));
            }
            std::vector<double> x((size_t)n * m), b((size_t)n * m);
            for (double& v : x)
                v = random() % 17 == 0 ? 0.0 : unit(random) * std::pow(10.0, int(random() % 9) - 4);
            const std::vector<double> zero(b.size(), 0.0);
            const std::vector<double> ax = sweep(n, outer, inner, values, zero, x, m);
            for (size_t i = 0; i < b.size(); ++i)
                b[i] = random() % 11 == 0 ? (random() % 2 ? -0.0 : 0.0) : -ax[i] * (1 + 1e-12 * unit(random));
            TExtendedResidual residual;
            residual.Analyse(n, outer.data(), inner.data());
            std::vector<double> d(b.size());
            residual.Compute(outer.data(), inner.data(), values.data(), b.data(), x.data(), m, d.data());
            const std::vector<double> expected = sweep(n, outer, inner, values, b, x, m);
            for (size_t i = 0; i < d.size(); ++i)
                ASSERT_EQ(std::bit_cast<uint64_t>(d[i]), std::bit_cast<uint64_t>(expected[i]))
                    << n << ' ' << m << ' ' << i << ": " << d[i] << " vs " << expected[i];
        }
}
