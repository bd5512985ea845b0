#include "stiffness/StiffnessMatrix.h"

#include "stiffness/ExtendedResidual.h"

#include <Eigen/Dense>
#include <Eigen/OrderingMethods>
#include <Eigen/SparseCore>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using SparseMatrix = Eigen::SparseMatrix<double, Eigen::ColMajor, int>;
using Panel = Eigen::Map<Eigen::MatrixXd>;
using ConstPanel = Eigen::Map<const Eigen::MatrixXd>;

// Supernodal Cholesky factor L Lᵀ of a symmetric matrix given by its lower
// triangle by columns, in the order it arrives (already fill-reducing).
// Columns whose factor columns share their structure are kept together as
// dense panels, so that most of the work is done by dense block products.
class SupernodalCholesky
{
public:
    // Elimination tree, column counts, supernodes and their rows.
    void Analyse(const SparseMatrix& lower);
    // Numeric factor of a matrix with the analysed pattern. False when a
    // pivot is not finite or not above `ratio` times its column's diagonal
    // entry `diag` (the pivot of column j is L(j,j)², the D of LDLᵀ).
    bool Factorise(const SparseMatrix& lower, const Eigen::VectorXd& diag, double ratio);
    // Column of the pivot the last Factorise stopped at, -1 when it did not.
    int FailedColumn() const { return m_failed; }
    // Solves L Lᵀ X = B in place for m right-hand sides stored by rows
    // (X[row * m + column]).
    void Solve(double* X, int m) const;
    void SolveOne(double* x) const;
    // Entries of L below its diagonal.
    long long NonZeros() const { return m_nonZeros; }

private:
    int Width(int s) const { return m_first[s + 1] - m_first[s]; }
    int Height(int s) const { return int(m_rowStart[s + 1] - m_rowStart[s]); }
    const int* Rows(int s) const { return m_rows.data() + m_rowStart[s]; }

    int m_n = 0;
    std::vector<int> m_first;          // first column of each supernode, then n
    std::vector<int> m_superOf;        // supernode of each column
    std::vector<long long> m_rowStart; // rows of each supernode in m_rows
    std::vector<int> m_rows;           // ascending; a supernode's own columns first
    std::vector<long long> m_valueStart;
    std::vector<double> m_values; // panels, column-major, Height × Width
    long long m_nonZeros = 0;
    int m_failed = -1;
    // Work space of the factorisation.
    std::vector<int> m_position, m_head, m_next, m_pointer;
    Eigen::MatrixXd m_update;
};

void SupernodalCholesky::Analyse(const SparseMatrix& lower)
{
    const int n = int(lower.cols());
    m_n = n;
    // The upper triangle by columns: column k holds the rows i <= k.
    std::vector<int> upStart(n + 1, 0);
    const int* outer = lower.outerIndexPtr();
    const int* inner = lower.innerIndexPtr();
    for (int j = 0; j < n; ++j)
        for (int p = outer[j]; p < outer[j + 1]; ++p)
            ++upStart[inner[p] + 1];
    for (int k = 0; k < n; ++k)
        upStart[k + 1] += upStart[k];
    std::vector<int> up(static_cast<size_t>(upStart[n]));
    std::vector<int> fill(upStart.begin(), upStart.end() - 1);
    for (int j = 0; j < n; ++j)
        for (int p = outer[j]; p < outer[j + 1]; ++p)
            up[size_t(fill[inner[p]]++)] = j;

    // Elimination tree, with path compression through ancestors.
    std::vector<int> parent(n, -1), ancestor(n, -1);
    for (int k = 0; k < n; ++k)
        for (int p = upStart[k]; p < upStart[k + 1]; ++p)
            for (int i = up[size_t(p)], next; i != -1 && i < k; i = next) {
                next = ancestor[i];
                ancestor[i] = k;
                if (next == -1)
                    parent[i] = k;
            }
    // Column counts: row k of L is the subtree of the tree that the entries
    // of row k of the matrix reach.
    std::vector<int> count(n, 1), mark(n, -1);
    for (int k = 0; k < n; ++k) {
        mark[k] = k;
        for (int p = upStart[k]; p < upStart[k + 1]; ++p)
            for (int j = up[size_t(p)]; mark[j] != k; j = parent[j]) {
                ++count[j];
                mark[j] = k;
            }
    }
    // Column j joins column j-1's supernode when it is its parent and its
    // structure is the same but for j-1 itself.
    m_first.clear();
    m_superOf.assign(n, 0);
    for (int j = 0; j < n; ++j) {
        if (!(j > 0 && parent[j - 1] == j && count[j - 1] == count[j] + 1))
            m_first.push_back(j);
        m_superOf[j] = int(m_first.size()) - 1;
    }
    const int supers = int(m_first.size());
    m_first.push_back(n);
    m_rowStart.assign(supers + 1, 0);
    m_valueStart.assign(supers + 1, 0);
    m_nonZeros = 0;
    for (int s = 0; s < supers; ++s) {
        const long long h = count[m_first[s]], w = m_first[s + 1] - m_first[s];
        m_rowStart[s + 1] = m_rowStart[s] + h;
        m_valueStart[s + 1] = m_valueStart[s] + h * w;
        m_nonZeros += h * w - w * (w + 1) / 2;
    }
    // Rows of a supernode: its columns, the matrix's rows below them and
    // the rows of its children below their own columns.
    m_rows.resize(size_t(m_rowStart[supers]));
    std::vector<int> childStart(supers + 1, 0), children(supers);
    for (int s = 0; s < supers; ++s) {
        const int p = parent[m_first[s + 1] - 1];
        if (p >= 0)
            ++childStart[m_superOf[p] + 1];
    }
    for (int s = 0; s < supers; ++s)
        childStart[s + 1] += childStart[s];
    std::vector<int> place(childStart.begin(), childStart.end() - 1);
    for (int s = 0; s < supers; ++s) {
        const int p = parent[m_first[s + 1] - 1];
        if (p >= 0)
            children[size_t(place[m_superOf[p]]++)] = s;
    }
    std::fill(mark.begin(), mark.end(), -1);
    for (int s = 0; s < supers; ++s) {
        const int f = m_first[s], l = m_first[s + 1];
        int* rows = m_rows.data() + m_rowStart[s];
        int h = 0;
        for (int j = f; j < l; ++j) {
            mark[j] = s;
            rows[h++] = j;
        }
        const auto take = [&](int i) {
            if (mark[i] != s) {
                mark[i] = s;
                rows[h++] = i;
            }
        };
        for (int j = f; j < l; ++j)
            for (int p = outer[j]; p < outer[j + 1]; ++p)
                take(inner[p]);
        for (int c = childStart[s]; c < childStart[s + 1]; ++c) {
            const int t = children[size_t(c)];
            for (long long q = m_rowStart[t] + (m_first[t + 1] - m_first[t]); q < m_rowStart[t + 1]; ++q)
                take(m_rows[size_t(q)]);
        }
        std::sort(rows + (l - f), rows + h);
    }
    m_values.resize(size_t(m_valueStart[supers]));
    m_position.assign(n, 0);
}

bool SupernodalCholesky::Factorise(const SparseMatrix& lower, const Eigen::VectorXd& diag, double ratio)
{
    const int supers = int(m_first.size()) - 1;
    m_failed = -1;
    std::fill(m_values.begin(), m_values.end(), 0.0);
    m_head.assign(supers, -1);
    m_next.assign(supers, -1);
    m_pointer.assign(supers, 0);
    const int* outer = lower.outerIndexPtr();
    const int* inner = lower.innerIndexPtr();
    const double* values = lower.valuePtr();
    for (int s = 0; s < supers; ++s) {
        const int f = m_first[s], w = Width(s), h = Height(s);
        const int* rows = Rows(s);
        for (int t = 0; t < h; ++t)
            m_position[rows[t]] = t;
        Panel P(m_values.data() + m_valueStart[s], h, w);
        for (int j = f; j < f + w; ++j)
            for (int p = outer[j]; p < outer[j + 1]; ++p)
                P(m_position[inner[p]], j - f) += values[p];
        // Updates from the supernodes with rows among this one's columns.
        for (int d = m_head[s], next; d != -1; d = next) {
            next = m_next[d];
            const int hd = Height(d), wd = Width(d);
            const int* rd = Rows(d);
            const int p1 = m_pointer[d];
            int p2 = p1;
            while (p2 < hd && rd[p2] < f + w)
                ++p2;
            const ConstPanel Ld(m_values.data() + m_valueStart[d], hd, wd);
            const int k1 = p2 - p1, m2 = hd - p1;
            if (wd * k1 <= 32) {
                // Narrow panels: the products straight into this panel.
                for (int c = 0; c < k1; ++c) {
                    double* target = &P(0, rd[p1 + c] - f);
                    const double* lc = Ld.data() + p1 + c;
                    for (int r = c; r < m2; ++r) {
                        const double* lr = Ld.data() + p1 + r;
                        double sum = 0;
                        for (int k = 0; k < wd; ++k)
                            sum += lr[k * hd] * lc[k * hd];
                        target[m_position[rd[p1 + r]]] -= sum;
                    }
                }
            } else {
                m_update.resize(m2, k1);
                m_update.noalias() = Ld.middleRows(p1, m2) * Ld.middleRows(p1, k1).transpose();
                for (int c = 0; c < k1; ++c) {
                    double* target = &P(0, rd[p1 + c] - f);
                    for (int r = c; r < m2; ++r)
                        target[m_position[rd[p1 + r]]] -= m_update(r, c);
                }
            }
            m_pointer[d] = p2;
            if (p2 < hd) {
                const int t = m_superOf[rd[p2]];
                m_next[d] = m_head[t];
                m_head[t] = d;
            }
        }
        // The diagonal block and the rows below it.
        for (int c = 0; c < w; ++c) {
            const double pivot = P(c, c);
            if (!std::isfinite(pivot) || !(pivot > ratio * std::abs(diag[f + c]))) {
                m_failed = f + c;
                return false;
            }
            const double l = std::sqrt(pivot);
            P(c, c) = l;
            P.col(c).tail(h - c - 1) /= l;
            if (c + 1 < w)
                P.block(c + 1, c + 1, h - c - 1, w - c - 1).noalias() -=
                    P.col(c).tail(h - c - 1) * P.col(c).segment(c + 1, w - c - 1).transpose();
        }
        if (h > w) {
            m_pointer[s] = w;
            const int t = m_superOf[rows[w]];
            m_next[s] = m_head[t];
            m_head[t] = s;
        }
    }
    return true;
}

// Rows of the right-hand sides, in four lanes where the machine has them
// (the clones below) and in pairs elsewhere: each value takes the same
// division, or product and subtraction, in every clone (no fused
// multiply-add, which the clones leave out).
using Lanes = double __attribute__((vector_size(32), aligned(8)));

// y -= a x
inline void SubtractMultiple(double* y, double a, const double* x, int m)
{
    const Lanes va = {a, a, a, a};
    int k = 0;
    for (; k + 4 <= m; k += 4) {
        Lanes vy, vx;
        std::memcpy(&vy, y + k, sizeof vy);
        std::memcpy(&vx, x + k, sizeof vx);
        vy -= va * vx;
        std::memcpy(y + k, &vy, sizeof vy);
    }
    for (; k < m; ++k)
        y[k] -= a * x[k];
}

// y /= a
inline void Divide(double* y, double a, int m)
{
    const Lanes va = {a, a, a, a};
    int k = 0;
    for (; k + 4 <= m; k += 4) {
        Lanes vy;
        std::memcpy(&vy, y + k, sizeof vy);
        vy /= va;
        std::memcpy(y + k, &vy, sizeof vy);
    }
    for (; k < m; ++k)
        y[k] /= a;
}

// L Lᵀ X = B by substitutions with the supernodes' panels.
__attribute__((target_clones("avx2", "default"))) void Substitute(int supers, const int* first,
                                                                  const long long* rowStart, const int* rowsOf,
                                                                  const long long* valueStart, const double* values,
                                                                  double* X, int m)
{
    for (int s = 0; s < supers; ++s) {
        const int f = first[s], w = first[s + 1] - f, h = int(rowStart[s + 1] - rowStart[s]);
        const double* P = values + valueStart[s];
        const int* rows = rowsOf + rowStart[s];
        for (int c = 0; c < w; ++c) {
            const double* col = P + (long long)c * h;
            double* vc = X + (long long)(f + c) * m;
            Divide(vc, col[c], m);
            for (int r = c + 1; r < w; ++r)
                SubtractMultiple(X + (long long)(f + r) * m, col[r], vc, m);
            for (int r = w; r < h; ++r)
                SubtractMultiple(X + (long long)rows[r] * m, col[r], vc, m);
        }
    }
    for (int s = supers - 1; s >= 0; --s) {
        const int f = first[s], w = first[s + 1] - f, h = int(rowStart[s + 1] - rowStart[s]);
        const double* P = values + valueStart[s];
        const int* rows = rowsOf + rowStart[s];
        for (int c = w - 1; c >= 0; --c) {
            const double* col = P + (long long)c * h;
            double* vc = X + (long long)(f + c) * m;
            for (int r = c + 1; r < w; ++r)
                SubtractMultiple(vc, col[r], X + (long long)(f + r) * m, m);
            for (int r = w; r < h; ++r)
                SubtractMultiple(vc, col[r], X + (long long)rows[r] * m, m);
            Divide(vc, col[c], m);
        }
    }
}

void SupernodalCholesky::SolveOne(double* x) const
{
    // The operations of Solve for one column, in its order, without the
    // loops over the columns.
    const int supers = int(m_first.size()) - 1;
    for (int s = 0; s < supers; ++s) {
        const int f = m_first[s], w = Width(s), h = Height(s);
        const double* P = m_values.data() + m_valueStart[s];
        const int* rows = Rows(s);
        for (int c = 0; c < w; ++c) {
            const double* col = P + (long long)c * h;
            const double xc = x[f + c] = x[f + c] / col[c];
            for (int r = c + 1; r < w; ++r)
                x[f + r] -= col[r] * xc;
            for (int r = w; r < h; ++r)
                x[rows[r]] -= col[r] * xc;
        }
    }
    for (int s = supers - 1; s >= 0; --s) {
        const int f = m_first[s], w = Width(s), h = Height(s);
        const double* P = m_values.data() + m_valueStart[s];
        const int* rows = Rows(s);
        for (int c = w - 1; c >= 0; --c) {
            const double* col = P + (long long)c * h;
            double sum = x[f + c];
            for (int r = c + 1; r < w; ++r)
                sum -= col[r] * x[f + r];
            for (int r = w; r < h; ++r)
                sum -= col[r] * x[rows[r]];
            x[f + c] = sum / col[c];
        }
    }
}

void SupernodalCholesky::Solve(double* X, int m) const
{
    if (m == 1) {
        SolveOne(X);
        return;
    }
    Substitute(int(m_first.size()) - 1, m_first.data(), m_rowStart.data(), m_rows.data(), m_valueStart.data(),
               m_values.data(), X, m);
}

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
    Eigen::VectorXd diag;
    Workspace space; // of the solutions without one of their own
    SupernodalCholesky factor;
    TExtendedResidual residual;
};

struct TStiffnessMatrix::Workspace::Arrays
{
    std::vector<double> bm, xm, xa, ba, dm, dn, xn;
    std::vector<int> active, still;
    int solvedColumns = 0; // of the solutions by rows in xm
};

TStiffnessMatrix::Workspace::Workspace() : m_arrays(std::make_unique<Arrays>()) {}
TStiffnessMatrix::Workspace::Workspace(Workspace&&) noexcept = default;
TStiffnessMatrix::Workspace& TStiffnessMatrix::Workspace::operator=(Workspace&&) noexcept = default;
TStiffnessMatrix::Workspace::~Workspace() = default;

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
    // Room for a freedom's row in a joint and the next one's three (a
    // frame's chain of elements), so that most rows are allocated once.
    for (size_t r = 1; r < m_rows.size(); ++r)
        m_rows[r].reserve(6);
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
    return m_factor && m_factor->analysed ? m_factor->factor.NonZeros() : 0;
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

    // The free part in its order, lower triangle by columns (the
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
                    ++outer[std::min(pos[r], pos[e.col]) + 1];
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
                const int k = F.next[std::min(pr, pc)]++;
                inner[k] = std::max(pr, pc);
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
        F.factor.Analyse(K);
        F.fixed = fixed;
        F.outer.assign(A.outerIndexPtr(), A.outerIndexPtr() + count + 1);
        F.inner.assign(A.innerIndexPtr(), A.innerIndexPtr() + A.nonZeros());
        F.analysed = true;
    }
    F.factorised = false;
    if (!F.factor.Factorise(K, diag, pivotRatio))
        return Result::Singular;
    F.residual.Analyse(count, A.outerIndexPtr(), A.innerIndexPtr());
    F.factorised = true;
    return SolveFactored(p, value, u);
}

TStiffnessMatrix::Result TStiffnessMatrix::SolveFactored(const std::vector<double>& p, const std::vector<double>& value,
                                                         std::vector<double>& u)
{
    std::vector<std::vector<double>> one{p};
    const Result r = SolveFactored(one, value);
    if (r == Result::Solved)
        u = std::move(one[0]);
    return r;
}

TStiffnessMatrix::Result TStiffnessMatrix::SolveFactored(std::vector<std::vector<double>>& pu,
                                                         const std::vector<double>& value)
{
    if (!m_factor)
        return Result::Singular;
    return SolveFactored(pu, value, true, m_factor->space);
}

TStiffnessMatrix::Result TStiffnessMatrix::SolveFactoredByRows(std::vector<std::vector<double>>& pu,
                                                               const std::vector<double>& value)
{
    if (!m_factor)
        return Result::Singular;
    return SolveFactored(pu, value, false, m_factor->space);
}

TStiffnessMatrix::Result TStiffnessMatrix::SolveFactoredByRows(std::vector<std::vector<double>>& pu,
                                                               const std::vector<double>& value, Workspace& space) const
{
    return SolveFactored(pu, value, false, space);
}

TStiffnessMatrix::Result TStiffnessMatrix::SolveFactoredSparse(std::vector<std::vector<double>>& pu,
                                                               const std::vector<SparseLoad>& loads,
                                                               const std::vector<double>& value, bool byRows)
{
    if (!m_factor)
        return Result::Singular;
    pu.resize(loads.size());
    return SolveFactored(pu, value, !byRows, m_factor->space, &loads);
}

TStiffnessMatrix::Result TStiffnessMatrix::SolveFactoredSparse(std::vector<std::vector<double>>& pu,
                                                               const std::vector<SparseLoad>& loads,
                                                               const std::vector<double>& value, bool byRows,
                                                               Workspace& space) const
{
    pu.resize(loads.size());
    return SolveFactored(pu, value, !byRows, space, &loads);
}

int TStiffnessMatrix::SingularFreedom() const
{
    if (!m_factor || m_factor->factorised)
        return 0;
    const int column = m_factor->factor.FailedColumn();
    if (column < 0)
        return 0;
    for (size_t f = 1; f < m_factor->position.size(); ++f)
        if (m_factor->position[f] == column)
            return int(f);
    return 0;
}

const double* TStiffnessMatrix::SolvedRow(int f) const { return SolvedRow(f, m_factor->space); }

const double* TStiffnessMatrix::SolvedRow(int f, const Workspace& space) const
{
    const Factor& F = *m_factor;
    const Workspace::Arrays& W = *space.m_arrays;
    const int pos = F.position[f];
    return pos < 0 ? nullptr : W.xm.data() + (size_t)pos * W.solvedColumns;
}

TStiffnessMatrix::Result TStiffnessMatrix::SolveFactored(std::vector<std::vector<double>>& pu,
                                                         const std::vector<double>& value, bool allColumns,
                                                         Workspace& space, const std::vector<SparseLoad>* sparse) const
{
    if (!m_factor || !m_factor->factorised)
        return Result::Singular;
    const int m = int(pu.size());
    if (m == 0)
        return Result::Solved;
    const Factor& F = *m_factor;
    Workspace::Arrays& W = *space.m_arrays;
    const int n = Size();
    const int count = int(F.A.rows());
    const SparseMatrix& A = F.A;
    // Right-hand sides by rows, less the prescribed displacements' forces;
    // the solution's start x takes the very same values, written alongside
    // (no second pass copying b).
    std::vector<double>& b = W.bm;
    std::vector<double>& x = W.xm;
    constexpr int kTile = 32;
    if (sparse) {
        // The dense gather of a column that is +0 but at its listed freedoms.
        b.assign((size_t)count * m, 0.0);
        x.assign((size_t)count * m, 0.0);
        for (int k = 0; k < m; ++k)
            for (const auto& [f, v] : (*sparse)[k])
                if (const int pr = F.position[f]; pr >= 0)
                    b[(size_t)pr * m + k] = x[(size_t)pr * m + k] = v;
    } else {
        b.resize((size_t)count * m);
        x.resize((size_t)count * m);
        // In tiles of rows, so that both the columns and the rows stay in cache.
        for (int r0 = 1; r0 <= n; r0 += kTile) {
            const int r1 = std::min(n + 1, r0 + kTile);
            for (int k = 0; k < m; ++k) {
                const double* pk = pu[k].data();
                for (int r = r0; r < r1; ++r)
                    if (const int pr = F.position[r]; pr >= 0)
                        b[(size_t)pr * m + k] = x[(size_t)pr * m + k] = pk[r];
            }
        }
    }
    for (int r = 1; r <= n; ++r) {
        const int pr = F.position[r];
        for (const auto& e : m_rows[r]) {
            const int pc = F.position[e.col];
            if (pr >= 0 && pc < 0) {
                const double t = e.value * value[e.col];
                for (int k = 0; k < m; ++k)
                    x[(size_t)pr * m + k] = b[(size_t)pr * m + k] -= t;
            } else if (pr < 0 && pc >= 0) {
                const double t = e.value * value[r];
                for (int k = 0; k < m; ++k)
                    x[(size_t)pc * m + k] = b[(size_t)pc * m + k] -= t;
            }
        }
    }
    F.factor.Solve(x.data(), m);
    // Tall frames sway far more than their members deform, which leaves the
    // matrix ill-conditioned (rounding of order 1e-7 of the sway at 100,000
    // freedoms). Residuals summed in extended precision correct for it: a
    // step or two bring the displacements to the accuracy of their digits.
    // A step leaves an error of about the square of its relative
    // correction, so a correction below 1e-8 ends the refinement. Column by
    // column: the columns still correcting are gathered into a block of
    // their own each step.
    const int* outer = A.outerIndexPtr();
    const int* inner = A.innerIndexPtr();
    const double* values = A.valuePtr();
    std::vector<int>& active = W.active;
    active.resize(m);
    for (int k = 0; k < m; ++k)
        active[k] = k;
    std::vector<double>& xa = W.xa;
    std::vector<double>& ba = W.ba;
    std::vector<double>& d = W.dm;
    std::vector<double>&dn = W.dn, &xn = W.xn;
    for (int step = 0; step < 3 && !active.empty(); ++step) {
        const int ma = int(active.size());
        const bool all = ma == m;
        if (!all) {
            xa.resize((size_t)count * ma);
            ba.resize((size_t)count * ma);
            for (int i = 0; i < count; ++i)
                for (int k = 0; k < ma; ++k) {
                    xa[(size_t)i * ma + k] = x[(size_t)i * m + active[k]];
                    ba[(size_t)i * ma + k] = b[(size_t)i * m + active[k]];
                }
        }
        d.resize((size_t)count * ma);
        F.residual.Compute(outer, inner, values, all ? b.data() : ba.data(), all ? x.data() : xa.data(), ma, d.data());
        F.factor.Solve(d.data(), ma);
        // Row by row; each column still sees its rows in ascending order.
        dn.assign(ma, 0.0);
        xn.assign(ma, 0.0);
        for (int i = 0; i < count; ++i) {
            double* xr = x.data() + (size_t)i * m;
            const double* dr = d.data() + (size_t)i * ma;
            if (all) {
                // The same, contiguous, as arrays (max as std::max takes it).
                Eigen::Map<Eigen::ArrayXd> xv(xr, m), dnv(dn.data(), m), xnv(xn.data(), m);
                const Eigen::Map<const Eigen::ArrayXd> dv(dr, m);
                xv += dv;
                dnv = (dnv < dv.abs()).select(dv.abs(), dnv);
                xnv = (xnv < xv.abs()).select(xv.abs(), xnv);
                continue;
            }
            for (int k = 0; k < ma; ++k) {
                double& xi = xr[active[k]];
                xi += dr[k];
                dn[k] = std::max(dn[k], std::abs(dr[k]));
                xn[k] = std::max(xn[k], std::abs(xi));
            }
        }
        std::vector<int>& still = W.still;
        still.clear();
        for (int k = 0; k < ma; ++k)
            if (dn[k] > 1e-8 * xn[k])
                still.push_back(active[k]);
        active.swap(still);
    }
    W.solvedColumns = m;
    for (int k = allColumns ? 0 : m - 1; k < m; ++k) {
        pu[k].resize(n + 1);
        if (sparse)
            pu[k][0] = 0.0; // slot 0 as in a dense column of zeros
    }
    for (int f0 = 1; f0 <= n; f0 += kTile) {
        const int f1 = std::min(n + 1, f0 + kTile);
        for (int k = allColumns ? 0 : m - 1; k < m; ++k) {
            double* u = pu[k].data();
            for (int f = f0; f < f1; ++f)
                u[f] = F.position[f] >= 0 ? x[(size_t)F.position[f] * m + k] : value[f];
        }
    }
    return Result::Solved;
}
