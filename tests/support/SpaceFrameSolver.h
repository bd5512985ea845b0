#pragma once
// A small linear space-frame solver for tests that read a command stream back
// and check the structure it describes: 12-freedom Euler–Bernoulli beam
// elements with end releases, nodal loads, linear element loads over a part
// of the element, concentrated element forces and moments, self weight,
// held freedoms, springs and rigid links. Independent of the project's
// solver on purpose.
//
// Freedoms of a node, global: UX UY UZ RX RY RZ (indices 0..5). Local element
// axes: x from node i to node j; y and z from the reference vector `ref`
// (local z lies in the plane of x and `ref`, on its side, when `refIsZ`;
// local y does otherwise), then both turned by `beta` about x
// (right-handed). Iy is the second moment about local y (bending in the x–z
// plane), Iz about local z (bending in the x–y plane).
//
// End forces are in local axes, the forces the nodes exert on the element:
// N Vy Vz T My Mz at i, then at j. Reactions are per node and global: what
// the supports and ground springs exert on the structure.
#include <Eigen/SparseCore>
#include <Eigen/SparseLU>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace spaceframe {

using Vec3 = std::array<double, 3>;
using Dofs = std::array<double, 6>;

inline Vec3 Sub(const Vec3& a, const Vec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
inline Vec3 Cross(const Vec3& a, const Vec3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline double Dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
inline double Norm(const Vec3& a) { return std::sqrt(Dot(a, a)); }
inline Vec3 Scaled(const Vec3& a, double s) { return {a[0] * s, a[1] * s, a[2] * s}; }
inline Vec3 Unit(const Vec3& a) { return Scaled(a, 1 / Norm(a)); }

struct Node
{
    Vec3 at{};
    std::array<bool, 6> held{}; // UX UY UZ RX RY RZ
};

struct Element
{
    int i = 0, j = 0; // node indices
    double E = 0, G = 0;
    double A = 0, Iy = 0, Iz = 0, J = 0;
    Vec3 ref{0, 0, 1};
    bool refIsZ = true;
    double beta = 0; // radians
    // Self weight per unit volume: the element carries density × A per length
    // times the model's gravity vector.
    double density = 0;
    // Freed local end freedoms (ux uy uz rx ry rz) at i and at j.
    std::array<bool, 6> releaseI{}, releaseJ{};
};

struct NodalLoad
{
    int node = 0;
    Dofs f{}; // FX FY FZ MX MY MZ
};

// On element `elem`: a force per length linear from q1 at distance s1 to q2
// at s2 (distances from node i), a force q1 at s1, or a moment q1 at s1
// about `dir`. `dir` is a unit vector, global or in the element's local axes.
struct ElementLoad
{
    enum Kind
    {
        Distributed,
        Force,
        Moment
    };
    int elem = 0;
    Kind kind = Distributed;
    Vec3 dir{0, 0, -1};
    bool local = false;
    double s1 = 0, q1 = 0, s2 = 0, q2 = 0;
};

// A spring on global freedom `dof` between nodes a and b, or from a to the
// ground when b < 0.
struct Spring
{
    int a = 0, b = -1;
    int dof = 0;
    double k = 0;
};

// Node `slave` moves with node `master` as one rigid body.
struct RigidLink
{
    int master = 0, slave = 0;
};

struct Model
{
    std::vector<Node> nodes;
    std::vector<Element> elements;
    std::vector<NodalLoad> nodalLoads;
    std::vector<ElementLoad> elementLoads;
    std::vector<Spring> springs;
    std::vector<RigidLink> rigidLinks;
    Vec3 gravity{0, 0, 0}; // self weight acts when not zero

    int AddNode(const Vec3& p)
    {
        nodes.push_back({p, {}});
        return int(nodes.size() - 1);
    }
    // The node within tol of p in every coordinate; −1 when none.
    int NodeAt(const Vec3& p, double tol = 1e-6) const
    {
        for (size_t n = 0; n < nodes.size(); ++n)
            if (std::abs(nodes[n].at[0] - p[0]) <= tol && std::abs(nodes[n].at[1] - p[1]) <= tol &&
                std::abs(nodes[n].at[2] - p[2]) <= tol)
                return int(n);
        return -1;
    }
};

struct Result
{
    bool ok = false;                         // false: a mechanism or no solution
    std::vector<Dofs> u;                     // per node, global
    std::vector<std::array<double, 12>> end; // per element, local
    std::vector<Dofs> reaction;              // per node, global
};

// Rows: the local x, y, z axes in global components.
inline std::array<Vec3, 3> LocalAxes(const Model& m, const Element& e)
{
    const Vec3 x = Unit(Sub(m.nodes[e.j].at, m.nodes[e.i].at));
    Vec3 y, z;
    if (e.refIsZ) {
        y = Unit(Cross(e.ref, x));
        z = Cross(x, y);
    } else {
        z = Unit(Cross(x, e.ref));
        y = Cross(z, x);
    }
    const double c = std::cos(e.beta), s = std::sin(e.beta);
    const Vec3 yb{c * y[0] + s * z[0], c * y[1] + s * z[1], c * y[2] + s * z[2]};
    const Vec3 zb{-s * y[0] + c * z[0], -s * y[1] + c * z[1], -s * y[2] + c * z[2]};
    return {x, yb, zb};
}

namespace detail {

using M12 = Eigen::Matrix<double, 12, 12>;
using V12 = Eigen::Matrix<double, 12, 1>;

inline M12 LocalStiffness(const Element& e, double L)
{
    M12 k = M12::Zero();
    const double ea = e.E * e.A / L, gj = e.G * e.J / L;
    k(0, 0) = k(6, 6) = ea;
    k(0, 6) = k(6, 0) = -ea;
    k(3, 3) = k(9, 9) = gj;
    k(3, 9) = k(9, 3) = -gj;
    const double L2 = L * L, L3 = L2 * L;
    // Bending in x–y: v and θz = dv/dx.
    const double z = e.E * e.Iz;
    k(1, 1) = k(7, 7) = 12 * z / L3;
    k(1, 7) = k(7, 1) = -12 * z / L3;
    k(1, 5) = k(5, 1) = k(1, 11) = k(11, 1) = 6 * z / L2;
    k(5, 7) = k(7, 5) = k(7, 11) = k(11, 7) = -6 * z / L2;
    k(5, 5) = k(11, 11) = 4 * z / L;
    k(5, 11) = k(11, 5) = 2 * z / L;
    // Bending in x–z: w and θy = −dw/dx.
    const double y = e.E * e.Iy;
    k(2, 2) = k(8, 8) = 12 * y / L3;
    k(2, 8) = k(8, 2) = -12 * y / L3;
    k(2, 4) = k(4, 2) = k(2, 10) = k(10, 2) = -6 * y / L2;
    k(4, 8) = k(8, 4) = k(8, 10) = k(10, 8) = 6 * y / L2;
    k(4, 4) = k(10, 10) = 4 * y / L;
    k(4, 10) = k(10, 4) = 2 * y / L;
    return k;
}

// Work-equivalent end loads of a local force (fx, fy, fz) at distance x.
inline void AddForce(V12& fe, double L, double x, const Vec3& f)
{
    const double t = x / L;
    const double n1 = 1 - 3 * t * t + 2 * t * t * t, n2 = L * (t - 2 * t * t + t * t * t);
    const double n3 = 3 * t * t - 2 * t * t * t, n4 = L * (-t * t + t * t * t);
    fe(0) += (1 - t) * f[0];
    fe(6) += t * f[0];
    fe(1) += n1 * f[1];
    fe(5) += n2 * f[1];
    fe(7) += n3 * f[1];
    fe(11) += n4 * f[1];
    fe(2) += n1 * f[2];
    fe(4) -= n2 * f[2];
    fe(8) += n3 * f[2];
    fe(10) -= n4 * f[2];
}

// Work-equivalent end loads of a local moment (mx, my, mz) at distance x.
inline void AddMoment(V12& fe, double L, double x, const Vec3& m)
{
    const double t = x / L;
    const double d1 = (-6 * t + 6 * t * t) / L, d2 = 1 - 4 * t + 3 * t * t;
    const double d3 = (6 * t - 6 * t * t) / L, d4 = -2 * t + 3 * t * t;
    fe(3) += (1 - t) * m[0];
    fe(9) += t * m[0];
    // θz = dv/dx
    fe(1) += d1 * m[2];
    fe(5) += d2 * m[2];
    fe(7) += d3 * m[2];
    fe(11) += d4 * m[2];
    // θy = −dw/dx
    fe(2) -= d1 * m[1];
    fe(4) += d2 * m[1];
    fe(8) -= d3 * m[1];
    fe(10) += d4 * m[1];
}

} // namespace detail

inline Result Solve(const Model& m)
{
    using namespace detail;
    const int nn = int(m.nodes.size()), n = 6 * nn;
    std::vector<Eigen::Triplet<double>> kt;
    Eigen::VectorXd F = Eigen::VectorXd::Zero(n);
    for (const NodalLoad& l : m.nodalLoads)
        for (int d = 0; d < 6; ++d)
            F(6 * l.node + d) += l.f[d];

    struct Local
    {
        M12 k, T;
        V12 fe;
    };
    std::vector<Local> local(m.elements.size());
    for (size_t id = 0; id < m.elements.size(); ++id) {
        const Element& e = m.elements[id];
        const double L = Norm(Sub(m.nodes[e.j].at, m.nodes[e.i].at));
        const std::array<Vec3, 3> ax = LocalAxes(m, e);
        Local& lo = local[id];
        lo.k = LocalStiffness(e, L);
        lo.fe = V12::Zero();
        lo.T = M12::Zero();
        for (int b = 0; b < 4; ++b)
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c)
                    lo.T(3 * b + r, 3 * b + c) = ax[r][c];
        const auto toLocal = [&](const Vec3& v, bool isLocal) {
            return isLocal ? v : Vec3{Dot(ax[0], v), Dot(ax[1], v), Dot(ax[2], v)};
        };
        // Three Gauss points: exact for a cubic times a linear load.
        const auto distributed = [&](double s1, double q1, double s2, double q2, const Vec3& dir) {
            const double gx[3] = {-std::sqrt(0.6), 0, std::sqrt(0.6)}, gw[3] = {5.0 / 9, 8.0 / 9, 5.0 / 9};
            const double h = (s2 - s1) / 2, mid = (s1 + s2) / 2;
            for (int g = 0; g < 3; ++g) {
                const double x = mid + h * gx[g], t = s2 == s1 ? 0 : (x - s1) / (s2 - s1);
                AddForce(lo.fe, L, x, Scaled(dir, gw[g] * h * (q1 + (q2 - q1) * t)));
            }
        };
        if (e.density != 0 && Norm(m.gravity) != 0)
            distributed(0, e.density * e.A, L, e.density * e.A, toLocal(m.gravity, false));
        for (const ElementLoad& l : m.elementLoads) {
            if (l.elem != int(id))
                continue;
            const Vec3 d = toLocal(l.dir, l.local);
            if (l.kind == ElementLoad::Distributed)
                distributed(l.s1, l.q1, l.s2, l.q2, d);
            else if (l.kind == ElementLoad::Force)
                AddForce(lo.fe, L, l.s1, Scaled(d, l.q1));
            else
                AddMoment(lo.fe, L, l.s1, Scaled(d, l.q1));
        }
        // Released end freedoms condensed out, one after the other.
        for (int r = 0; r < 12; ++r) {
            if (!(r < 6 ? e.releaseI[r] : e.releaseJ[r - 6]) || lo.k(r, r) == 0)
                continue;
            const M12 k0 = lo.k;
            const V12 f0 = lo.fe;
            for (int a = 0; a < 12; ++a) {
                for (int b = 0; b < 12; ++b)
                    lo.k(a, b) = k0(a, b) - k0(a, r) * k0(r, b) / k0(r, r);
                lo.fe(a) = f0(a) - k0(a, r) * f0(r) / k0(r, r);
            }
        }
        const M12 kg = lo.T.transpose() * lo.k * lo.T;
        const V12 fg = lo.T.transpose() * lo.fe;
        const int dof[2] = {6 * e.i, 6 * e.j};
        for (int a = 0; a < 12; ++a) {
            F(dof[a / 6] + a % 6) += fg(a);
            for (int b = 0; b < 12; ++b)
                if (kg(a, b) != 0)
                    kt.emplace_back(dof[a / 6] + a % 6, dof[b / 6] + b % 6, kg(a, b));
        }
    }
    std::vector<Eigen::Triplet<double>> ground;
    for (const Spring& s : m.springs) {
        const int a = 6 * s.a + s.dof;
        if (s.b < 0) {
            ground.emplace_back(a, a, s.k);
            continue;
        }
        const int b = 6 * s.b + s.dof;
        kt.emplace_back(a, a, s.k);
        kt.emplace_back(b, b, s.k);
        kt.emplace_back(a, b, -s.k);
        kt.emplace_back(b, a, -s.k);
    }
    Eigen::SparseMatrix<double> Kel(n, n), K(n, n);
    Kel.setFromTriplets(kt.begin(), kt.end());
    std::vector<Eigen::Triplet<double>> all = kt;
    all.insert(all.end(), ground.begin(), ground.end());
    K.setFromTriplets(all.begin(), all.end());

    // Rigid links as constraint rows C u = 0 (slave = master + θ × r).
    std::vector<std::vector<std::pair<int, double>>> rows;
    for (const RigidLink& l : m.rigidLinks) {
        const Vec3 r = Sub(m.nodes[l.slave].at, m.nodes[l.master].at);
        const int s = 6 * l.slave, q = 6 * l.master;
        // u_s − u_m − θ_m × r, component by component.
        rows.push_back({{s + 0, 1}, {q + 0, -1}, {q + 4, -r[2]}, {q + 5, r[1]}});
        rows.push_back({{s + 1, 1}, {q + 1, -1}, {q + 5, -r[0]}, {q + 3, r[2]}});
        rows.push_back({{s + 2, 1}, {q + 2, -1}, {q + 3, -r[1]}, {q + 4, r[0]}});
        for (int d = 3; d < 6; ++d)
            rows.push_back({{s + d, 1}, {q + d, -1}});
    }
    // Free: not held, and stiff or constrained; any other freedom stays at rest.
    std::vector<bool> active(n, false);
    const Eigen::VectorXd diag = K.diagonal();
    for (int d = 0; d < n; ++d)
        active[d] = diag(d) != 0;
    for (const auto& row : rows)
        for (const auto& [d, c] : row)
            if (c != 0)
                active[d] = true;
    std::vector<int> index(n, -1);
    int f = 0;
    for (int d = 0; d < n; ++d)
        if (active[d] && !m.nodes[d / 6].held[d % 6])
            index[d] = f++;
    // A load on a freedom that nothing stiffens, holds or links is a
    // mechanism, not a support: it would otherwise show as a reaction.
    Result res;
    const double scale = std::max(1.0, n > 0 ? F.cwiseAbs().maxCoeff() : 0.0);
    for (int d = 0; d < n; ++d)
        if (!active[d] && !m.nodes[d / 6].held[d % 6] && std::abs(F(d)) > 1e-9 * scale)
            return res;
    std::vector<Eigen::Triplet<double>> at;
    for (int c = 0; c < K.outerSize(); ++c)
        for (Eigen::SparseMatrix<double>::InnerIterator it(K, c); it; ++it)
            if (index[it.row()] >= 0 && index[it.col()] >= 0)
                at.emplace_back(index[it.row()], index[it.col()], it.value());
    int c = 0;
    std::vector<int> rowOf; // constraint row per multiplier
    for (size_t r = 0; r < rows.size(); ++r) {
        bool any = false;
        for (const auto& [d, v] : rows[r])
            if (index[d] >= 0 && v != 0) {
                at.emplace_back(f + c, index[d], v);
                at.emplace_back(index[d], f + c, v);
                any = true;
            }
        if (any) {
            rowOf.push_back(int(r));
            ++c;
        }
    }
    Eigen::SparseMatrix<double> A(f + c, f + c);
    A.setFromTriplets(at.begin(), at.end());
    Eigen::VectorXd b = Eigen::VectorXd::Zero(f + c);
    for (int d = 0; d < n; ++d)
        if (index[d] >= 0)
            b(index[d]) = F(d);
    res.u.assign(nn, Dofs{});
    res.reaction.assign(nn, Dofs{});
    res.end.assign(m.elements.size(), {});
    // Every freedom held: nothing to solve, the supports take the loads.
    Eigen::VectorXd x = Eigen::VectorXd::Zero(f + c);
    Eigen::SparseLU<Eigen::SparseMatrix<double>> lu;
    if (f + c > 0) {
        lu.compute(A);
        if (lu.info() != Eigen::Success)
            return res;
        x = lu.solve(b);
    }
    // The residual of a sound solve grows with the spread of the members'
    // stiffness (short members beside long ones): up to a few 1e-7 of the
    // load in the support streams, whereas a loaded mechanism leaves about
    // the load itself or more.
    if ((f + c > 0 && lu.info() != Eigen::Success) || !x.allFinite() ||
        (A * x - b).norm() > 1e-6 * std::max(1.0, b.norm()))
        return res;
    res.ok = true;
    Eigen::VectorXd u = Eigen::VectorXd::Zero(n);
    for (int d = 0; d < n; ++d)
        if (index[d] >= 0)
            u(d) = x(index[d]);
    // What the elements, node-to-node springs and links take, less the loads.
    Eigen::VectorXd r = Kel * u - F;
    for (int k = 0; k < c; ++k)
        for (const auto& [d, v] : rows[rowOf[k]])
            r(d) += v * x(f + k);
    for (int d = 0; d < n; ++d) {
        res.u[d / 6][d % 6] = u(d);
        res.reaction[d / 6][d % 6] = r(d);
    }
    for (size_t id = 0; id < m.elements.size(); ++id) {
        const Element& e = m.elements[id];
        V12 ug;
        for (int a = 0; a < 6; ++a) {
            ug(a) = u(6 * e.i + a);
            ug(6 + a) = u(6 * e.j + a);
        }
        const V12 fl = local[id].k * (local[id].T * ug) - local[id].fe;
        for (int a = 0; a < 12; ++a)
            res.end[id][a] = fl(a);
    }
    return res;
}

// Whether the model stands under a load on every freedom of every node, of
// a fixed pattern without symmetry, its own loads left out: a mechanism in
// any direction, also one its own loads leave unexcited, fails to solve.
inline bool IsStable(Model m)
{
    m.nodalLoads.clear();
    m.elementLoads.clear();
    m.gravity = {0, 0, 0};
    unsigned seed = 12345;
    for (int n = 0; n < int(m.nodes.size()); ++n) {
        Dofs f{};
        for (double& v : f) {
            seed = seed * 1664525u + 1013904223u;
            v = double(seed >> 8) / double(1u << 24) - 0.5;
        }
        m.nodalLoads.push_back({n, f});
    }
    return Solve(m).ok;
}

} // namespace spaceframe
