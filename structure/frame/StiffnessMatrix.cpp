#include "frame/StiffnessMatrix.h"

#include <Eigen/OrderingMethods>
#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>

#include <algorithm>
#include <cmath>

namespace {

using SparseMatrix = Eigen::SparseMatrix<double, Eigen::ColMajor, int>;
// The system arrives already in its fill-reducing order: its analysis and
// factorisation take it as it is, without a copy.
class Ldlt : public Eigen::SimplicialLDLT<SparseMatrix, Eigen::Upper, Eigen::NaturalOrdering<int>>
{
public:
    void Analyse(const SparseMatrix& a) { analyzePattern_preordered(a, true); }
};

} // namespace

struct TStiffnessMatrix::Factor
{
    std::vector<char> fixed;   // prescribed freedoms the order was made for
    std::vector<int> position; // 0-based place of each free freedom in the system, -1 when fixed
    std::vector<int> outer;    // pattern the factor was analysed for
    std::vector<int> inner;
    bool analysed = false;
    bool factorised = false; // the factor belongs to the matrix as it stands
    // Kept from one solution to the next, so that their memory is reused.
    SparseMatrix A; // the free part in its order, upper triangle by columns
    std::vector<int> next;
    Eigen::VectorXd b, diag, x, d;
    std::vector<long double> residual;
    Ldlt ldlt;
};

TStiffnessMatrix::TStiffnessMatrix() = default;

TStiffnessMatrix::TStiffnessMatrix(const TStiffnessMatrix& other) : m_rows(other.m_rows) {}

TStiffnessMatrix& TStiffnessMatrix::operator=(const TStiffnessMatrix& other)
{
    if (this != &other) {
        m_rows = other.m_rows;
        m_factor.reset();
    }
    return *this;
}

TStiffnessMatrix::~TStiffnessMatrix() = default;

void TStiffnessMatrix::Reset(int n)
{
    m_rows.assign(std::max(n, 0) + 1, {});
    if (m_factor)
        m_factor->factorised = false;
}

double& TStiffnessMatrix::At(int r, int c)
{
    if (m_factor)
        m_factor->factorised = false;
    if (r > c)
        std::swap(r, c);
    std::vector<Entry>& row = m_rows[r];
    auto it = std::lower_bound(row.begin(), row.end(), c, [](const Entry& e, int col) { return e.col < col; });
    if (it == row.end() || it->col != c)
        it = row.insert(it, Entry{c, 0.0});
    return it->value;
}

double TStiffnessMatrix::Get(int r, int c) const
{
    if (r > c)
        std::swap(r, c);
    if (r < 1 || c > Size())
        return 0;
    const std::vector<Entry>& row = m_rows[r];
    auto it = std::lower_bound(row.begin(), row.end(), c, [](const Entry& e, int col) { return e.col < col; });
    return it != row.end() && it->col == c ? it->value : 0.0;
}

long long TStiffnessMatrix::NonZeros() const
{
    long long n = 0;
    for (const auto& row : m_rows)
        n += (long long)row.size();
    return n;
}

void TStiffnessMatrix::ForgetFactor()
{
    if (m_factor)
        m_factor->analysed = m_factor->factorised = false;
}

long long TStiffnessMatrix::FactorNonZeros() const
{
    return m_factor && m_factor->analysed ? (long long)m_factor->ldlt.matrixL().nestedExpression().nonZeros() : 0;
}

void TStiffnessMatrix::ClearRowAndColumn(int f)
{
    if (m_factor)
        m_factor->factorised = false;
    m_rows[f].clear();
    for (int r = 1; r < f; ++r) {
        std::vector<Entry>& row = m_rows[r];
        auto it = std::lower_bound(row.begin(), row.end(), f, [](const Entry& e, int col) { return e.col < col; });
        if (it != row.end() && it->col == f)
            row.erase(it);
    }
}

namespace {

// Places of the free freedoms in a minimum-degree order of the joints: the
// graph of joints is a ninth of the size of the graph of freedoms, and the
// freedoms of a joint stay together.
std::vector<int> JointOrder(const std::vector<std::vector<TStiffnessMatrix::Entry>>& rows,
                            const std::vector<char>& fixed, int groupSize, int& count)
{
    const int n = int(rows.size()) - 1;
    const int joints = (n + groupSize - 1) / groupSize;
    std::vector<int> jointOf(n + 1);
    for (int f = 1; f <= n; ++f)
        jointOf[f] = (f - 1) / groupSize;
    // Joint adjacency, both triangles and the diagonal (a joint without it
    // would count as dense to the ordering), each pair once: rows hold the
    // upper triangle, so joint j meets joints k >= j in its own rows.
    std::vector<int> mark(joints, -1), degree(joints + 1, 1);
    auto eachPair = [&](auto&& visit) {
        for (int j = 0; j < joints; ++j)
            for (int f = j * groupSize + 1; f <= std::min(n, (j + 1) * groupSize); ++f) {
                if (fixed[f])
                    continue;
                for (const auto& e : rows[f]) {
                    const int k = jointOf[e.col];
                    if (k != j && mark[k] != j && !fixed[e.col]) {
                        mark[k] = j;
                        visit(j, k);
                    }
                }
            }
    };
    eachPair([&](int j, int k) {
        ++degree[j];
        ++degree[k];
    });
    SparseMatrix graph(joints, joints);
    int* outer = graph.outerIndexPtr();
    outer[0] = 0;
    for (int j = 0; j < joints; ++j)
        outer[j + 1] = outer[j] + degree[j];
    graph.resizeNonZeros(outer[joints]);
    int* inner = graph.innerIndexPtr();
    std::fill(graph.valuePtr(), graph.valuePtr() + outer[joints], 1.0);
    std::vector<int> next(outer, outer + joints);
    for (int j = 0; j < joints; ++j)
        inner[next[j]++] = j;
    std::fill(mark.begin(), mark.end(), -1);
    eachPair([&](int j, int k) {
        inner[next[j]++] = k;
        inner[next[k]++] = j;
    });
    Eigen::PermutationMatrix<Eigen::Dynamic, Eigen::Dynamic, int> perm;
    if (joints > 0)
        Eigen::internal::minimum_degree_ordering(graph, perm);
    std::vector<int> position(n + 1, -1);
    count = 0;
    for (int k = 0; k < joints; ++k) {
        const int j = perm.indices()[k];
        for (int f = j * groupSize + 1; f <= std::min(n, (j + 1) * groupSize); ++f)
            if (!fixed[f])
                position[f] = count++;
    }
    return position;
}

} // namespace

TStiffnessMatrix::Result TStiffnessMatrix::Solve(const std::vector<double>& p, const std::vector<char>& fixed,
                                                 const std::vector<double>& value, int groupSize, double pivotRatio,
                                                 std::vector<double>& u)
{
    const int n = Size();
    if (n <= 0)
        return Result::Solved;
    groupSize = std::max(groupSize, 1);
    if (!m_factor)
        m_factor = std::make_unique<Factor>();
    Factor& F = *m_factor;
    const bool sameFixed = F.analysed && F.fixed == fixed;
    int count = 0;
    if (sameFixed) {
        for (int f = 1; f <= n; ++f)
            count += F.position[f] >= 0;
    } else {
        F.position = JointOrder(m_rows, fixed, groupSize, count);
    }

    // The free part in its order, upper triangle by columns (the
    // factorisation takes the rows of a column in any order).
    SparseMatrix& A = F.A;
    auto build = [&] {
        const std::vector<int>& pos = F.position;
        A.resize(count, count);
        int* outer = A.outerIndexPtr();
        std::fill(outer, outer + count + 1, 0);
        for (int r = 1; r <= n; ++r) {
            if (pos[r] < 0)
                continue;
            for (const auto& e : m_rows[r])
                if (pos[e.col] >= 0)
                    ++outer[std::max(pos[r], pos[e.col]) + 1];
        }
        for (int i = 0; i < count; ++i)
            outer[i + 1] += outer[i];
        A.resizeNonZeros(outer[count]);
        int* inner = A.innerIndexPtr();
        double* values = A.valuePtr();
        F.next.assign(outer, outer + count);
        for (int r = 1; r <= n; ++r) {
            const int pr = pos[r];
            if (pr < 0)
                continue;
            for (const auto& e : m_rows[r]) {
                const int pc = pos[e.col];
                if (pc < 0)
                    continue;
                const int k = F.next[std::max(pr, pc)]++;
                inner[k] = std::min(pr, pc);
                values[k] = e.value;
            }
        }
    };
    auto sameAsAnalysed = [&] {
        const int nnz = int(A.nonZeros());
        return int(F.outer.size()) == count + 1 && int(F.inner.size()) == nnz &&
               std::equal(F.outer.begin(), F.outer.end(), A.outerIndexPtr()) &&
               std::equal(F.inner.begin(), F.inner.end(), A.innerIndexPtr());
    };
    build();
    const bool samePattern = sameFixed && sameAsAnalysed();
    if (sameFixed && !samePattern) {
        F.position = JointOrder(m_rows, fixed, groupSize, count);
        build();
    }
    // Diagonal of the free part, for the pivot test.
    Eigen::VectorXd& diag = F.diag;
    diag.resize(count);
    for (int r = 1; r <= n; ++r)
        if (const int pr = F.position[r]; pr >= 0)
            diag[pr] = Get(r, r);
    const SparseMatrix& K = A;
    if (!samePattern) {
        F.analysed = false;
        F.ldlt.Analyse(K);
        F.fixed = fixed;
        F.outer.assign(A.outerIndexPtr(), A.outerIndexPtr() + count + 1);
        F.inner.assign(A.innerIndexPtr(), A.innerIndexPtr() + A.nonZeros());
        F.analysed = true;
    }
    F.factorised = false;
    F.ldlt.factorize(K);
    if (F.ldlt.info() != Eigen::Success)
        return Result::Singular;
    const Eigen::VectorXd& D = F.ldlt.vectorD();
    for (int i = 0; i < count; ++i)
        if (!std::isfinite(D[i]) || !(D[i] > pivotRatio * std::abs(diag[i])))
            return Result::Singular;
    F.factorised = true;
    return SolveFactored(p, value, u);
}

TStiffnessMatrix::Result TStiffnessMatrix::SolveFactored(const std::vector<double>& p, const std::vector<double>& value,
                                                         std::vector<double>& u)
{
    if (!m_factor || !m_factor->factorised)
        return Result::Singular;
    Factor& F = *m_factor;
    const int n = Size();
    const int count = int(F.A.rows());
    const SparseMatrix& A = F.A;
    // Right-hand side less the prescribed displacements' forces.
    Eigen::VectorXd& b = F.b;
    b.resize(count);
    F.d.resize(count);
    for (int r = 1; r <= n; ++r) {
        const int pr = F.position[r];
        if (pr >= 0)
            b[pr] = p[r];
    }
    for (int r = 1; r <= n; ++r) {
        const int pr = F.position[r];
        for (const auto& e : m_rows[r]) {
            const int pc = F.position[e.col];
            if (pr >= 0 && pc < 0)
                b[pr] -= e.value * value[e.col];
            else if (pr < 0 && pc >= 0)
                b[pc] -= e.value * value[r];
        }
    }
    Eigen::VectorXd& x = F.x;
    x = F.ldlt.solve(b);
    // Tall frames sway far more than their members deform, which leaves the
    // matrix ill-conditioned (rounding of order 1e-7 of the sway at 100,000
    // freedoms). Residuals summed in extended precision correct for it: a
    // step or two bring the displacements to the accuracy of their digits.
    Eigen::VectorXd& d = F.d;
    std::vector<long double>& r = F.residual;
    for (int step = 0; step < 3; ++step) {
        r.assign(b.data(), b.data() + count);
        const int* outer = A.outerIndexPtr();
        const int* inner = A.innerIndexPtr();
        const double* values = A.valuePtr();
        for (int j = 0; j < count; ++j) {
            const long double xj = x[j];
            long double rj = 0;
            for (int k = outer[j]; k < outer[j + 1]; ++k) {
                const int i = inner[k];
                const long double a = values[k];
                r[i] -= a * xj;
                if (i != j)
                    rj -= a * x[i];
            }
            r[j] += rj;
        }
        for (int i = 0; i < count; ++i)
            d[i] = double(r[i]);
        d = F.ldlt.solve(d);
        x += d;
        if (!(d.lpNorm<Eigen::Infinity>() > 1e-13 * x.lpNorm<Eigen::Infinity>()))
            break;
    }
    u.resize(n + 1);
    for (int f = 1; f <= n; ++f)
        u[f] = F.position[f] >= 0 ? x[F.position[f]] : value[f];
    return Result::Solved;
}
