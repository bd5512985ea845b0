#pragma once
// A plane frame as a command stream describes it (nodes in the plane, beam
// and truss elements with end hinges, springs to the ground or between two
// nodes, nodal loads, loads along the elements and an even temperature), and
// a plane stiffness solver for it: the displacements, each element's end
// forces in its local axes, and the reactions. Independent of the project's
// own solver, so that a stream read back can be checked against it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace planeframe {

struct Element
{
    int i = 0, j = 0; // node indices
    double E = 0, A = 0, I = 0;
    bool truss = false, relI = false, relJ = false;
    double alpha = 0, T = 0; // thermal coefficient, even temperature over a reference of 0
};

struct Spring
{
    int a = 0, b = -1; // b < 0: to the ground
    int dof = 0;
    double k = 0;
};

// A load along the element over [s1, s2] (absolute lengths), linear from q1
// to q2, in the direction (dx, dy) (global, unit); a concentrated force has
// s1 == s2 and q1 its value; a concentrated moment has moment set.
struct ElementLoad
{
    int elem = 0;
    double s1 = 0, q1 = 0, s2 = 0, q2 = 0, dx = 0, dy = 0;
    bool point = false, moment = false;
};

struct Model
{
    std::vector<std::array<double, 2>> nodes;
    std::map<int, Element> elems; // by element number
    std::vector<std::array<bool, 3>> held;
    std::vector<std::array<double, 3>> nodal;
    std::vector<Spring> springs;
    std::vector<ElementLoad> loads;

    int NodeAt(double x, double y) const
    {
        for (size_t n = 0; n < nodes.size(); ++n)
            if (std::abs(nodes[n][0] - x) < 1e-6 && std::abs(nodes[n][1] - y) < 1e-6)
                return int(n);
        return -1;
    }
    int AddNode(double x, double y)
    {
        nodes.push_back({x, y});
        held.push_back({false, false, false});
        nodal.push_back({0, 0, 0});
        return int(nodes.size() - 1);
    }
};

struct Result
{
    std::vector<double> u;                          // 3 per node
    std::map<int, std::array<double, 6>> endForces; // local N, Q, M at i and j
    std::vector<std::array<double, 3>> reaction;    // element forces less the applied loads, per node
};

using M6 = std::array<std::array<double, 6>, 6>;

inline Result Solve(const Model& m)
{
    const int n = int(m.nodes.size()) * 3;
    std::vector<std::vector<double>> K(n, std::vector<double>(n, 0));
    std::vector<double> F(n, 0);
    for (size_t j = 0; j < m.nodes.size(); ++j)
        for (int d = 0; d < 3; ++d)
            F[3 * j + d] += m.nodal[j][d];
    struct Local
    {
        M6 k{};
        std::array<double, 6> fe{}; // equivalent end loads, local
        double c = 0, s = 0, L = 0;
    };
    std::map<int, Local> local;
    for (const auto& [id, e] : m.elems) {
        Local& lo = local[id];
        const double dx = m.nodes[e.j][0] - m.nodes[e.i][0], dy = m.nodes[e.j][1] - m.nodes[e.i][1];
        const double L = std::hypot(dx, dy), c = dx / L, s = dy / L;
        lo.c = c;
        lo.s = s;
        lo.L = L;
        const double ea = e.E * e.A / L, I = e.truss ? 0 : e.I, EI = e.E * I;
        M6& k = lo.k;
        k[0][0] = k[3][3] = ea;
        k[0][3] = k[3][0] = -ea;
        k[1][1] = k[4][4] = 12 * EI / (L * L * L);
        k[1][4] = k[4][1] = -12 * EI / (L * L * L);
        k[1][2] = k[2][1] = k[1][5] = k[5][1] = 6 * EI / (L * L);
        k[2][4] = k[4][2] = k[4][5] = k[5][4] = -6 * EI / (L * L);
        k[2][2] = k[5][5] = 4 * EI / L;
        k[2][5] = k[5][2] = 2 * EI / L;
        // Shape functions and their slopes at s (local dofs 0..5).
        const auto N = [L](double x) {
            const double t = x / L;
            return std::array<double, 6>{1 - t, 1 - 3 * t * t + 2 * t * t * t, L * (t - 2 * t * t + t * t * t),
                                         t,     3 * t * t - 2 * t * t * t,     L * (-t * t + t * t * t)};
        };
        const auto dN = [L](double x) {
            const double t = x / L;
            return std::array<double, 6>{0, (-6 * t + 6 * t * t) / L, 1 - 4 * t + 3 * t * t,
                                         0, (6 * t - 6 * t * t) / L,  -2 * t + 3 * t * t};
        };
        // An even temperature: the fixed bar pushes its ends apart by E·A·α·T.
        lo.fe[0] -= e.E * e.A * e.alpha * e.T;
        lo.fe[3] += e.E * e.A * e.alpha * e.T;
        for (const ElementLoad& l : m.loads) {
            if (l.elem != id)
                continue;
            const double qx = l.dx * c + l.dy * s, qy = -l.dx * s + l.dy * c; // local components of the direction
            if (l.moment) {
                const auto g = dN(l.s1);
                for (int d : {1, 2, 4, 5})
                    lo.fe[d] += g[d] * l.q1;
            } else if (l.point) {
                const auto g = N(l.s1);
                for (int d : {0, 3})
                    lo.fe[d] += g[d] * qx * l.q1;
                for (int d : {1, 2, 4, 5})
                    lo.fe[d] += g[d] * qy * l.q1;
            } else {
                // Three Gauss points: exact for a cubic times a linear load.
                const double gx[3] = {-std::sqrt(0.6), 0, std::sqrt(0.6)}, gw[3] = {5.0 / 9, 8.0 / 9, 5.0 / 9};
                const double h = (l.s2 - l.s1) / 2, mid = (l.s1 + l.s2) / 2;
                for (int g = 0; g < 3; ++g) {
                    const double x = mid + h * gx[g], t = (x - l.s1) / (l.s2 - l.s1);
                    const double q = l.q1 + (l.q2 - l.q1) * t, w = gw[g] * h * q;
                    const auto v = N(x);
                    for (int d : {0, 3})
                        lo.fe[d] += v[d] * qx * w;
                    for (int d : {1, 2, 4, 5})
                        lo.fe[d] += v[d] * qy * w;
                }
            }
        }
        // Released end rotations condensed out.
        for (int r : {2, 5}) {
            if (!(r == 2 ? e.relI : e.relJ) || k[r][r] == 0)
                continue;
            const M6 k0 = k;
            const auto f0 = lo.fe;
            for (int a = 0; a < 6; ++a) {
                for (int b = 0; b < 6; ++b)
                    k[a][b] = k0[a][b] - k0[a][r] * k0[r][b] / k0[r][r];
                lo.fe[a] = f0[a] - k0[a][r] * f0[r] / k0[r][r];
            }
        }
        const int dof[6] = {3 * e.i, 3 * e.i + 1, 3 * e.i + 2, 3 * e.j, 3 * e.j + 1, 3 * e.j + 2};
        // Global = Tᵀ k T, T rotating (X, Y) into (x, y) at both ends.
        M6 T{};
        for (int o : {0, 3}) {
            T[o][o] = c;
            T[o][o + 1] = s;
            T[o + 1][o] = -s;
            T[o + 1][o + 1] = c;
            T[o + 2][o + 2] = 1;
        }
        for (int a = 0; a < 6; ++a) {
            for (int b = 0; b < 6; ++b) {
                double v = 0;
                for (int p = 0; p < 6; ++p)
                    for (int q = 0; q < 6; ++q)
                        v += T[p][a] * k[p][q] * T[q][b];
                K[dof[a]][dof[b]] += v;
            }
            double f = 0;
            for (int p = 0; p < 6; ++p)
                f += T[p][a] * lo.fe[p];
            F[dof[a]] += f;
        }
    }
    const std::vector<std::vector<double>> Kele = K;
    for (const Spring& sp : m.springs) {
        const int a = 3 * sp.a + sp.dof;
        K[a][a] += sp.k;
        if (sp.b >= 0) {
            const int b = 3 * sp.b + sp.dof;
            K[b][b] += sp.k;
            K[a][b] -= sp.k;
            K[b][a] -= sp.k;
        }
    }
    // Held freedoms, and freedoms without any stiffness, stay at rest.
    std::vector<int> freeDof;
    for (int d = 0; d < n; ++d)
        if (!m.held[d / 3][d % 3] && K[d][d] != 0)
            freeDof.push_back(d);
    const size_t f = freeDof.size();
    std::vector<std::vector<double>> A(f, std::vector<double>(f + 1));
    for (size_t r = 0; r < f; ++r) {
        for (size_t c = 0; c < f; ++c)
            A[r][c] = K[freeDof[r]][freeDof[c]];
        A[r][f] = F[freeDof[r]];
    }
    for (size_t c = 0; c < f; ++c) {
        size_t p = c;
        for (size_t r = c + 1; r < f; ++r)
            if (std::abs(A[r][c]) > std::abs(A[p][c]))
                p = r;
        std::swap(A[c], A[p]);
        EXPECT_GT(std::abs(A[c][c]), 1e-12) << "the stream's structure is a mechanism";
        for (size_t r = 0; r < f; ++r)
            if (r != c) {
                const double q = A[r][c] / A[c][c];
                for (size_t k = c; k <= f; ++k)
                    A[r][k] -= q * A[c][k];
            }
    }
    Result res;
    res.u.assign(n, 0);
    for (size_t r = 0; r < f; ++r)
        res.u[freeDof[r]] = A[r][f] / A[r][r];
    res.reaction.assign(m.nodes.size(), {0, 0, 0});
    for (int d = 0; d < n; ++d) {
        double v = 0;
        for (int c = 0; c < n; ++c)
            v += Kele[d][c] * res.u[c];
        res.reaction[d / 3][d % 3] = v - F[d];
    }
    for (const auto& [id, e] : m.elems) {
        const Local& lo = local.at(id);
        const int dof[6] = {3 * e.i, 3 * e.i + 1, 3 * e.i + 2, 3 * e.j, 3 * e.j + 1, 3 * e.j + 2};
        std::array<double, 6> ul{};
        for (int o : {0, 3}) {
            ul[o] = lo.c * res.u[dof[o]] + lo.s * res.u[dof[o + 1]];
            ul[o + 1] = -lo.s * res.u[dof[o]] + lo.c * res.u[dof[o + 1]];
            ul[o + 2] = res.u[dof[o + 2]];
        }
        std::array<double, 6>& fe = res.endForces[id];
        for (int a = 0; a < 6; ++a) {
            fe[a] = -lo.fe[a];
            for (int b = 0; b < 6; ++b)
                fe[a] += lo.k[a][b] * ul[b];
        }
    }
    return res;
}

} // namespace planeframe
