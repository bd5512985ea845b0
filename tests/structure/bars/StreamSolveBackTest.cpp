// Both command streams of small plane models read back by a parser of this
// test and solved by a plane stiffness solver of this test: the structure
// each stream describes must answer as the project's solver does
// (displacements, end forces, reactions). Self weight is a load case of its
// own in both streams and is not part of these models' loads.
#include "bars/AnsysCmdP.h"
#include "bars/MidasCmdP.h"

#include "FrameFixture.h"
#include "ThrownMessage.h"

#include "BarsTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

using namespace frametest;
using namespace barstest;

namespace {

// ---- the model a stream describes ------------------------------------------

struct RElem
{
    int i = 0, j = 0; // node indices
    double E = 0, A = 0, I = 0;
    bool truss = false, relI = false, relJ = false;
    double alpha = 0, T = 0; // thermal coefficient, even temperature over a reference of 0
};

struct RSpring
{
    int a = 0, b = -1; // b < 0: to the ground
    int dof = 0;
    double k = 0;
};

// A load along the element over [s1, s2] (absolute lengths), linear from q1
// to q2, in the direction (dx, dy) (global, unit); a concentrated force has
// s1 == s2 and q1 its value; a concentrated moment has moment set.
struct RElemLoad
{
    int elem = 0;
    double s1 = 0, q1 = 0, s2 = 0, q2 = 0, dx = 0, dy = 0;
    bool point = false, moment = false;
};

struct RModel
{
    std::vector<std::array<double, 2>> nodes;
    std::map<int, RElem> elems; // by element number
    std::vector<std::array<bool, 3>> held;
    std::vector<std::array<double, 3>> nodal;
    std::vector<RSpring> springs;
    std::vector<RElemLoad> loads;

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

QStringList Fields(const QString& line)
{
    QStringList f = line.section(u'!', 0, 0).split(u',');
    for (QString& s : f)
        s = s.trimmed();
    return f;
}
double D(const QStringList& f, int i) { return i < f.size() ? f[i].toDouble() : 0; }

// ---- MCT reader --------------------------------------------------------------

struct Polygon
{
    double A = 0, I = 0;
};

// Area and centroidal second moment about the horizontal axis of a polygon.
Polygon PolygonSection(const QStringList& xy)
{
    std::vector<std::array<double, 2>> p;
    for (qsizetype i = 0; i + 1 < xy.size(); i += 2)
        p.push_back({xy[i].toDouble(), xy[i + 1].toDouble()});
    double A = 0, Sy = 0, Iy = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        const double c = a[0] * b[1] - b[0] * a[1];
        A += c / 2;
        Sy += (a[1] + b[1]) * c / 6;
        Iy += (a[1] * a[1] + a[1] * b[1] + b[1] * b[1]) * c / 12;
    }
    const double yc = Sy / A;
    return {std::abs(A), std::abs(Iy - A * yc * yc)};
}

RModel ReadMct(const QStringList& text)
{
    RModel m;
    std::map<int, double> materialE, materialAlpha, temper;
    std::map<int, Polygon> sections;
    std::map<int, int> node; // node number → index
    std::map<int, std::array<int, 2>> elemMatSec;
    QString block, loadCase;
    int sect = 0, released = 0;
    for (const QString& raw : text) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'*')) {
            block = line.section(u' ', 0, 0).section(u',', 0, 0);
            if (block == QStringLiteral("*USE-STLD"))
                loadCase = line.section(u',', 1).trimmed();
            continue;
        }
        const QStringList f = Fields(line);
        if (block == QStringLiteral("*MATERIAL")) {
            materialE[f[0].toInt()] = D(f, 10);
            materialAlpha[f[0].toInt()] = D(f, 12);
        } else if (block == QStringLiteral("*ELTEMPER"))
            temper[f[0].toInt()] = D(f, 1);
        else if (block == QStringLiteral("*TEMPGRAD"))
            ADD_FAILURE() << "temperature gradients are not read here";
        else if (block == QStringLiteral("*SECT-PSCVALUE")) {
            if (line.startsWith(QStringLiteral("SECT=")))
                sect = f[0].mid(5).toInt();
            else if (line.startsWith(QStringLiteral("OPOLY=")))
                sections[sect] = PolygonSection(line.mid(6).split(u','));
            else
                EXPECT_FALSE(line.startsWith(QStringLiteral("IPOLY="))) << "holes are not read here";
        } else if (block == QStringLiteral("*NODE"))
            node[f[0].toInt()] = m.AddNode(D(f, 1), D(f, 3)); // X–Z plane
        else if (block == QStringLiteral("*ELEMENT")) {
            RElem e;
            e.i = node.at(f[4].toInt());
            e.j = node.at(f[5].toInt());
            m.elems[f[0].toInt()] = e;
            elemMatSec[f[0].toInt()] = {f[2].toInt(), f[3].toInt()};
        } else if (block == QStringLiteral("*FRAME-RLS")) {
            // Flags Fx Fy Fz Mx My Mz of the i end, the j end on the next line.
            if (f.size() > 2 && f[1] == QStringLiteral("NO")) {
                released = f[0].toInt();
                m.elems.at(released).relI = f[2][4] == u'1';
            } else
                m.elems.at(released).relJ = f[0][4] == u'1';
        } else if (block == QStringLiteral("*CONSTRAINT")) {
            // Dx Dy Dz Rx Ry Rz: the plane's X, Y and rotation are Dx, Dz, Ry.
            std::array<bool, 3>& h = m.held[node.at(f[0].toInt())];
            h = {h[0] || f[1][0] == u'1', h[1] || f[1][2] == u'1', h[2] || f[1][4] == u'1'};
        } else if (block == QStringLiteral("*SPRING")) {
            EXPECT_EQ(f[1], QStringLiteral("LINEAR"));
            const int n = node.at(f[0].toInt());
            const double k[3] = {D(f, 2), D(f, 4), D(f, 6)};
            for (int d = 0; d < 3; ++d)
                if (k[d] != 0)
                    m.springs.push_back({n, -1, d, k[d]});
        } else if (block == QStringLiteral("*CONLOAD")) {
            // FX, FY, FZ, MX, MY, MZ; a moment about Y is clockwise in the plane.
            std::array<double, 3>& p = m.nodal[node.at(f[0].toInt())];
            p = {p[0] + D(f, 1), p[1] + D(f, 3), p[2] - D(f, 5)};
        } else if (block == QStringLiteral("*BEAMLOAD")) {
            RElemLoad l;
            l.elem = f[0].toInt();
            const RElem& e = m.elems.at(l.elem);
            const double ex = m.nodes[e.j][0] - m.nodes[e.i][0], ey = m.nodes[e.j][1] - m.nodes[e.i][1];
            const double L = std::hypot(ex, ey), c = ex / L, s = ey / L;
            if (f[3] == QStringLiteral("GX"))
                l.dx = 1;
            else if (f[3] == QStringLiteral("GZ") || f[3] == QStringLiteral("GY"))
                l.dy = 1;
            else if (f[3] == QStringLiteral("LZ")) {
                // Local z: global Z made normal to the element axis.
                EXPECT_GT(std::abs(c), 1e-9) << "a vertical element's local z is not read here";
                const double zx = -s * c, zy = 1 - s * s, n = std::hypot(zx, zy);
                l.dx = zx / n;
                l.dy = zy / n;
            }
            l.s1 = D(f, 10) * L;
            l.q1 = D(f, 11);
            l.s2 = D(f, 12) * L;
            l.q2 = D(f, 13);
            if (f[2] == QStringLiteral("CONLOAD") || f[2] == QStringLiteral("CONMOMENT")) {
                l.point = true;
                l.moment = f[2] == QStringLiteral("CONMOMENT");
                if (l.moment)
                    l.q1 = -l.q1;
            } else
                EXPECT_EQ(f[2], QStringLiteral("UNILOAD"));
            m.loads.push_back(l);
        }
    }
    for (auto& [k, e] : m.elems) {
        e.E = materialE.at(elemMatSec[k][0]);
        e.alpha = materialAlpha.at(elemMatSec[k][0]);
        e.T = temper.count(k) ? temper.at(k) : 0;
        e.A = sections.at(elemMatSec[k][1]).A;
        e.I = sections.at(elemMatSec[k][1]).I;
    }
    return m;
}

// ---- APDL reader ---------------------------------------------------------------

RModel ReadApdl(const QStringList& text)
{
    RModel m;
    std::map<int, std::array<double, 2>> kp;
    std::map<int, QString> typeName;
    std::map<std::pair<int, int>, int> keyopt;
    std::map<int, double> ex, alpx;
    std::map<int, QStringList> real;
    std::map<int, std::vector<double>> bfe; // corner temperatures per element
    double tref = 0;
    struct Line
    {
        int a, b, mat = 0, real = 0, type = 0, elem = 0;
        bool meshed = false;
    };
    std::vector<Line> lines;
    std::vector<int> selected;
    std::vector<std::array<int, 3>> meshedElems; // line index per element number - 1
    std::vector<std::pair<int, QStringList>> dk, fk, sf;
    std::map<int, int> emodif;
    double merge = 0;
    for (const QString& raw : text) {
        const QString line = raw.section(u'!', 0, 0).trimmed();
        if (line.isEmpty() || line.startsWith(u'*') || line.startsWith(u'/'))
            continue;
        const QStringList f = Fields(line);
        const QString cmd = f[0].toUpper();
        if (cmd == QStringLiteral("ET")) {
            if (f[1] == QStringLiteral("I")) // inside *DO,I,1,5,1
                for (int t = 1; t <= 5; ++t)
                    typeName[t] = f[2].toUpper();
            else
                typeName[f[1].toInt()] = f[2].toUpper();
        } else if (cmd == QStringLiteral("KEYOPT"))
            keyopt[{f[1].toInt(), f[2].toInt()}] = f[3].toInt();
        else if (cmd == QStringLiteral("MP") && f[1].toUpper() == QStringLiteral("EX"))
            ex[f[2].toInt()] = D(f, 3);
        else if (cmd == QStringLiteral("MP") && f[1].toUpper() == QStringLiteral("ALPX"))
            alpx[f[2].toInt()] = D(f, 3);
        else if (cmd == QStringLiteral("TREF"))
            tref = D(f, 1);
        else if (cmd == QStringLiteral("BFE")) {
            EXPECT_EQ(f[2].toUpper(), QStringLiteral("TEMP"));
            for (qsizetype i = 4; i < f.size(); ++i)
                bfe[f[1].toInt()].push_back(D(f, int(i)));
        } else if (cmd == QStringLiteral("R"))
            real[f[1].toInt()] = f.mid(2);
        else if (cmd == QStringLiteral("K"))
            kp[f[1].toInt()] = {D(f, 2), D(f, 3)};
        else if (cmd == QStringLiteral("LSEL")) {
            selected.clear();
            if (f[1].toUpper() == QStringLiteral("ALL"))
                for (size_t i = 0; i < lines.size(); ++i)
                    selected.push_back(int(i));
        } else if (cmd == QStringLiteral("L")) {
            lines.push_back({f[1].toInt(), f[2].toInt()});
            selected.push_back(int(lines.size() - 1));
        } else if (cmd == QStringLiteral("LATT")) {
            for (int i : selected)
                if (!lines[i].meshed)
                    lines[i] = {lines[i].a, lines[i].b, f[1].toInt(), f[2].toInt(), f[3].toInt()};
        } else if (cmd == QStringLiteral("LMESH")) {
            for (int i : selected)
                if (!lines[i].meshed) {
                    lines[i].meshed = true;
                    meshedElems.push_back({i, 0, 0});
                }
        } else if (cmd == QStringLiteral("DK"))
            dk.push_back({f[1].toInt(), f});
        else if (cmd == QStringLiteral("FK"))
            fk.push_back({f[1].toInt(), f});
        else if (cmd == QStringLiteral("SFBEAM"))
            sf.push_back({f[1].toInt(), f});
        else if (cmd == QStringLiteral("NUMMRG"))
            merge = D(f, 2);
        else if (cmd == QStringLiteral("EMODIF"))
            emodif[f[1].toInt()] = f[3].toInt();
    }
    // Merged keypoints are one node: the lowest number within the tolerance.
    std::map<int, int> nodeOf;
    const auto NodeOfKp = [&](int k) {
        const auto p = kp.at(k);
        for (const auto& [n, q] : kp)
            if (std::abs(p[0] - q[0]) <= merge && std::abs(p[1] - q[1]) <= merge) {
                if (!nodeOf.count(n))
                    nodeOf[n] = m.AddNode(q[0], q[1]);
                return nodeOf[n];
            }
        ADD_FAILURE() << "keypoint " << k;
        return -1;
    };
    for (size_t e = 0; e < meshedElems.size(); ++e) {
        const Line& l = lines[meshedElems[e][0]];
        const int number = int(e + 1);
        const int type = emodif.count(number) ? emodif[number] : l.type;
        const QString name = typeName.at(type);
        const QStringList& r = real.at(l.real);
        const int a = NodeOfKp(l.a), b = NodeOfKp(l.b);
        if (name == QStringLiteral("COMBIN14")) {
            const int k2 = keyopt[{type, 2}];
            EXPECT_TRUE(k2 == 1 || k2 == 2 || k2 == 6);
            m.springs.push_back({a, b, k2 == 6 ? 2 : k2 - 1, D(r, 0)});
            continue;
        }
        RElem el;
        el.i = a;
        el.j = b;
        el.E = ex.at(l.mat);
        el.alpha = alpx.count(l.mat) ? alpx.at(l.mat) : 0;
        if (bfe.count(number)) {
            // Read here: one temperature at every corner of both ends.
            const std::vector<double>& t = bfe.at(number);
            for (double v : t)
                EXPECT_EQ(v, t.front()) << "element " << number;
            EXPECT_EQ(t.size(), typeName.at(type) == QStringLiteral("LINK8") ? 2u : 8u) << "element " << number;
            el.T = t.front() - tref;
        }
        el.A = D(r, 0);
        if (name == QStringLiteral("LINK8"))
            el.truss = true;
        else {
            EXPECT_EQ(name, QStringLiteral("BEAM44"));
            el.I = D(r, 1); // IZ: bending in the X–Y plane
            el.relI = keyopt[{type, 7}] == 1;
            el.relJ = keyopt[{type, 8}] == 1;
        }
        m.elems[number] = el;
    }
    for (const auto& [k, f] : dk) {
        std::array<bool, 3>& h = m.held[NodeOfKp(k)];
        QStringList labels{f[2]};
        labels << f.mid(6);
        for (const QString& lab : labels) {
            const QString u = lab.toUpper();
            h[0] = h[0] || u == QStringLiteral("UX") || u == QStringLiteral("ALL");
            h[1] = h[1] || u == QStringLiteral("UY") || u == QStringLiteral("ALL");
            h[2] = h[2] || u == QStringLiteral("ROTZ") || u == QStringLiteral("ALL");
        }
    }
    for (const auto& [k, f] : fk) {
        const QString u = f[2].toUpper();
        const int d = u == QStringLiteral("FX")   ? 0
                      : u == QStringLiteral("FY") ? 1
                      : u == QStringLiteral("MZ") ? 2
                                                  : -1;
        EXPECT_GE(d, 0) << f.join(u',').toStdString();
        if (d >= 0)
            m.nodal[NodeOfKp(k)][d] += D(f, 3);
    }
    for (const auto& [e, f] : sf) {
        // Face 2: pressure in the element's −y direction, from the i offset
        // to the j offset.
        EXPECT_EQ(f[2], QStringLiteral("2"));
        const RElem& el = m.elems.at(e);
        const double dx = m.nodes[el.j][0] - m.nodes[el.i][0], dy = m.nodes[el.j][1] - m.nodes[el.i][1];
        const double L = std::hypot(dx, dy);
        RElemLoad l;
        l.elem = e;
        l.s1 = D(f, 8);
        l.s2 = L - D(f, 9);
        l.q1 = D(f, 4);
        l.q2 = f.size() > 5 && !f[5].isEmpty() ? D(f, 5) : l.q1;
        l.dx = dy / L; // −y = (sin, −cos)
        l.dy = -dx / L;
        m.loads.push_back(l);
    }
    return m;
}

// ---- the test's own plane stiffness solver --------------------------------------

struct RResult
{
    std::vector<double> u;                          // 3 per node
    std::map<int, std::array<double, 6>> endForces; // local N, Q, M at i and j
    std::vector<std::array<double, 3>> reaction;    // element forces less the applied loads, per node
};

using M6 = std::array<std::array<double, 6>, 6>;

RResult Solve(const RModel& m)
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
        for (const RElemLoad& l : m.loads) {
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
    for (const RSpring& sp : m.springs) {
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
    RResult res;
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

// ---- the models ----------------------------------------------------------------

// A rectangular element b × h whose section constants are those of the
// rectangle, so the MCT section (its outline) and the element keys agree;
// the sizes are chosen so that the keys hold A and I exactly (the property
// text keeps 8 decimals).
TLine Rect(int k, int i, P a, int j, P b, double E, double w, double h, int code = 2)
{
    TLine l = Ele(k, i, a, j, b, Section{E, w * h, w * h * h * h / 12, h / 2, h / 2}, code);
    SetLineValue(l, QStringLiteral("u="), 0.2);
    SetLineValue(l, QStringLiteral("r="), 25);
    SetLineValue(l, QStringLiteral("xgLx="), 502);
    SetLineValue(l, QStringLiteral("W1="), w);
    SetLineValue(l, QStringLiteral("H1="), h);
    return l;
}

// An element whose properties are typed as numbers: no section definition.
TLine Numbers(int k, int i, P a, int j, P b, double E, double A, double I, int code = 2)
{
    TLine l = Ele(k, i, a, j, b, Section{E, A, I, 0.3, 0.3}, code);
    SetLineValue(l, QStringLiteral("u="), 0.2);
    SetLineValue(l, QStringLiteral("r="), 25);
    return l;
}

TLine Spring(TLine support, const char* key, double k)
{
    SetLineValue(support, QString::fromLatin1(key), k);
    return support;
}

struct Case
{
    const char* name;
    TOLines ele, sup;
    TOLinesSet loads; // joint loads and distributed loads, slot 0 empty
};

TOLinesSet Loads(std::initializer_list<TOLines> objects)
{
    TOLinesSet s{TOLines()};
    for (const TOLines& o : objects)
        s.append(o);
    return s;
}

std::vector<Case> Cases()
{
    const double E = 3.0e7;
    std::vector<Case> c;
    // A beam over three supports with a joint inside the second span.
    c.push_back({"beam",
                 Obj({Rect(1, 1, {0, 0}, 2, {4, 0}, E, 0.3, 0.6), Rect(2, 2, {4, 0}, 3, {7, 0}, E, 0.3, 0.6),
                      Rect(3, 3, {7, 0}, 4, {10, 0}, E, 0.3, 0.6)}),
                 Obj({Support({0, 0}, 2), Support({4, 0}, 1), Support({10, 0}, 1)}),
                 Loads({Uniform({0, 0}, {4, 0}, 12), Uniform({7, 0}, {9, 0}, 8), Force({7, 0}, 20, -kPi / 2),
                        Moment({10, 0}, 15)})});
    // A portal: columns and beam of two moduli.
    c.push_back({"portal with two moduli",
                 Obj({Rect(1, 1, {0, 0}, 2, {0, 4}, 3.0e7, 0.6, 0.6), Rect(2, 2, {0, 4}, 3, {6, 4}, 3.25e7, 0.3, 0.6),
                      Rect(3, 3, {6, 4}, 4, {6, 0}, 3.0e7, 0.6, 0.6)}),
                 Obj({Support({0, 0}, 3), Support({6, 0}, 3)}),
                 Loads({Force({0, 4}, 10, 0), Uniform({0, 4}, {6, 4}, 12)})});
    // A Pratt truss; the top-chord loads are one object of three arrows, as
    // a joint-load object of a truss holds them.
    {
        const P b[] = {{0, 0}, {3, 0}, {6, 0}, {9, 0}, {12, 0}}, t[] = {{3, 3}, {6, 3}, {9, 3}};
        TOLines ele{TLine()};
        int k = 0;
        // The solver takes the lower joint number at the start.
        const auto bar = [&](int i, P a, int j, P e) {
            ele.append(i < j ? Rect(++k, i, a, j, e, 2.06e8, 0.1, 0.1, 1) : Rect(++k, j, e, i, a, 2.06e8, 0.1, 0.1, 1));
        };
        for (int i = 0; i < 4; ++i)
            bar(i + 1, b[i], i + 2, b[i + 1]);
        bar(1, b[0], 6, t[0]);
        bar(6, t[0], 7, t[1]);
        bar(7, t[1], 8, t[2]);
        bar(8, t[2], 5, b[4]);
        for (int i = 0; i < 3; ++i)
            bar(i + 2, b[i + 1], i + 6, t[i]);
        bar(6, t[0], 3, b[2]);
        bar(8, t[2], 3, b[2]);
        TOLines top{TLine()};
        for (int i = 0; i < 3; ++i)
            top.append(Force(t[i], 10 * (i + 1), -kPi / 2)[1]);
        c.push_back({"truss", ele, Obj({Support({0, 0}, 2), Support({12, 0}, 1)}), Loads({top, Force({3, 3}, 6, 0)})});
    }
    // A cantilever with a hinge at its tip carrying a beam over a roller,
    // and a last span hinged at its start.
    c.push_back({"hinges",
                 Obj({Rect(1, 1, {0, 0}, 2, {4, 0}, E, 0.3, 0.6, 5), Rect(2, 2, {4, 0}, 3, {8, 0}, E, 0.3, 0.6),
                      Rect(3, 3, {8, 0}, 4, {11, 0}, E, 0.3, 0.6), Rect(4, 4, {11, 0}, 5, {14, 0}, E, 0.3, 0.6, 4)}),
                 Obj({Support({0, 0}, 3), Support({8, 0}, 1), Support({11, 0}, 1), Support({14, 0}, 1)}),
                 Loads({Uniform({4, 0}, {8, 0}, 10), Uniform({11, 0}, {14, 0}, 6), Force({4, 0}, 15, -kPi / 2),
                        Moment({8, 0}, 9)})});
    // A portal whose columns and beam are typed as numbers (two sets of
    // them), with a drawn-section lintel beside it.
    c.push_back(
        {"typed as numbers",
         Obj({Numbers(1, 1, {0, 0}, 2, {0, 4}, E, 0.25, 0.006), Numbers(2, 2, {0, 4}, 3, {6, 4}, E, 0.18, 0.0081),
              Numbers(3, 3, {6, 4}, 4, {6, 0}, E, 0.25, 0.006), Rect(4, 3, {6, 4}, 5, {9, 4}, E, 0.3, 0.6)}),
         Obj({Support({0, 0}, 3), Support({6, 0}, 2)}),
         Loads({Force({0, 4}, 10, 0), Uniform({0, 4}, {6, 4}, 12), Force({9, 4}, 5, -kPi / 2)})});
    // A rotational spring at the fixed end, a vertical spring under the
    // middle support.
    c.push_back(
        {"springs", Obj({Rect(1, 1, {0, 0}, 2, {5, 0}, E, 0.3, 0.6), Rect(2, 2, {5, 0}, 3, {10, 0}, E, 0.3, 0.6)}),
         Obj({Spring(Support({0, 0}, 3), "k3=", 80000), Spring(Support({5, 0}, 1), "k2=", 5000), Support({10, 0}, 1)}),
         Loads({Uniform({0, 0}, {5, 0}, 10), Uniform({5, 0}, {10, 0}, 10), Force({10, 0}, 4, kPi)})});
    return c;
}

struct Errors
{
    double u = 0, f = 0, r = 0;
};

double Rel(double got, double want, double scale) { return std::abs(got - want) / std::max(std::abs(want), scale); }

// The worst relative differences of a read-back model's solution from the
// project's; scale of each kind (translations, rotations, forces, moments)
// its largest value in the project's solution.
Errors Compare(const Case& c, Model& pm, const RModel& read, const char* stream)
{
    const RResult r = Solve(read);
    Errors err;
    const int joints = GetJointCount(pm.s.eleOlines);
    std::vector<P> at(joints + 1);
    for (qsizetype k = 1; k < c.ele.size(); ++k) {
        at[c.ele[k].tag1] = FrameGeo::StartPoint(c.ele[k]);
        at[c.ele[k].tag2] = FrameGeo::EndPoint(c.ele[k]);
    }
    double su = 1e-300, sr = 1e-300, sf = 1e-300, sm = 1e-300;
    for (int j = 1; j <= joints; ++j) {
        su = std::max({su, std::abs(pm.dis(3 * j - 2)), std::abs(pm.dis(3 * j - 1))});
        sr = std::max(sr, std::abs(pm.dis(3 * j)));
    }
    for (qsizetype k = 1; k < c.ele.size(); ++k)
        for (int i = 1; i <= 6; ++i)
            (i % 3 == 0 ? sm : sf) = std::max(i % 3 == 0 ? sm : sf, std::abs(pm.f(int(k), i)));
    for (int j = 1; j <= joints; ++j) {
        const int n = read.NodeAt(at[j].X, at[j].Y);
        EXPECT_GE(n, 0) << c.name << ' ' << stream << " joint " << j;
        if (n < 0)
            continue;
        for (int d = 0; d < 3; ++d)
            err.u = std::max(err.u, Rel(r.u[3 * n + d], pm.dis(3 * j - 2 + d), d == 2 ? sr : su));
    }
    for (qsizetype k = 1; k < c.ele.size(); ++k) {
        const std::array<double, 6>& fe = r.endForces.at(c.ele[k].LineGroupTag);
        for (int i = 1; i <= 6; ++i)
            err.f = std::max(err.f, Rel(fe[i - 1], pm.f(int(k), i), i % 3 == 0 ? sm : sf));
    }
    for (qsizetype s = 1; s < c.sup.size(); ++s) {
        const P p = GetSupportJointPoint(c.sup[s]);
        const TReactorForce& h = pm.s.appfResult.hvm[s];
        const int n = read.NodeAt(p.X, p.Y);
        EXPECT_GE(n, 0);
        if (n < 0)
            continue;
        err.r = std::max(
            {err.r, Rel(r.reaction[n][0], h.H, sf), Rel(r.reaction[n][1], h.V, sf), Rel(r.reaction[n][2], h.M, sm)});
    }
    std::printf("%-24s %-5s displacements %.1e  end forces %.1e  reactions %.1e\n", c.name, stream, err.u, err.f,
                err.r);
    return err;
}

} // namespace

TEST(StreamSolveBack, BothStreamsDescribeTheStructureTheProjectSolves)
{
    for (const Case& c : Cases()) {
        Model pm;
        pm.ele = c.ele;
        pm.sup = c.sup;
        pm.loads = c.loads;
        pm.solveLoads();

        TOLinesSet set{TOLines(), c.ele};
        for (qsizetype i = 1; i < c.loads.size(); ++i)
            set.append(c.loads[i]);
        for (qsizetype s = 1; s < c.sup.size(); ++s)
            set.append(Obj({c.sup[s]}));
        TMidasCommandFlow flow;
        flow.SetBarEleOlinesSet(set);
        const Errors mct = Compare(c, pm, ReadMct(flow.GetMidasCommandText()), "MCT");

        TAnsysPlaneModel a;
        a.eleOlines = c.ele;
        a.supOlines = c.sup;
        a.LoadOlinesSet = a.disLoadOlinesSet = TOLinesSet{TOLines()};
        for (qsizetype i = 1; i < c.loads.size(); ++i)
            (c.loads[i][1].LineGroupUseType == kDistributedLoadKind ? a.disLoadOlinesSet : a.LoadOlinesSet)
                .append(c.loads[i]);
        const Errors apdl = Compare(c, pm, ReadApdl(GetAnsysAPDLText(a)), "APDL");

        for (const Errors& e : {mct, apdl}) {
            EXPECT_LT(e.u, 1e-6) << c.name;
            EXPECT_LT(e.f, 1e-6) << c.name;
            EXPECT_LT(e.r, 1e-6) << c.name;
        }
    }
}

TEST(StreamSolveBack, MctRefusesByNameAnElementWithoutASection)
{
    const auto message = [](TLine e) {
        TMidasCommandFlow flow;
        return ThrownMessage([&] {
            flow.SetBarEleOlinesSet({TOLines(), Obj({Rect(1, 1, {0, 0}, 2, {4, 0}, 3e7, 0.3, 0.6), e})});
            flow.GetMidasCommandText();
        });
    };
    EXPECT_EQ(message(Numbers(2, 2, {4, 0}, 3, {8, 0}, 3e7, 0, 0.001)),
              QStringLiteral("单元2没有截面定义，其面积或惯性矩不大于0，无法写出截面，操作失败"));
    EXPECT_EQ(message(Numbers(2, 2, {4, 0}, 3, {8, 0}, 3e7, 0.1, 0)),
              QStringLiteral("单元2没有截面定义，其面积或惯性矩不大于0，无法写出截面，操作失败"));
    // A bar pinned at both ends needs no inertia; a definition that gives no
    // outline is refused as well.
    EXPECT_TRUE(message(Numbers(2, 2, {4, 0}, 3, {8, 0}, 3e7, 0.1, 0, 1)).isEmpty());
    TLine undefined = Rect(2, 2, {4, 0}, 3, {8, 0}, 3e7, 0.3, 0.6);
    SetLineValue(undefined, QStringLiteral("xgLx="), 0);
    SetLineValue(undefined, QStringLiteral("W1="), 0);
    EXPECT_EQ(message(undefined), QStringLiteral("单元2的截面定义无法生成截面，操作失败"));
}

namespace {

TLine Heated(TLine ele, double alpha, double t)
{
    SetLineValue(ele, QStringLiteral("@="), alpha);
    SetLineValue(ele, QStringLiteral("t1="), t);
    SetLineValue(ele, QStringLiteral("t2="), t);
    return ele;
}

TAnsysPlaneModel ApdlModel(const Case& c)
{
    TAnsysPlaneModel a;
    a.eleOlines = c.ele;
    a.supOlines = c.sup;
    a.LoadOlinesSet = a.disLoadOlinesSet = TOLinesSet{TOLines()};
    a.temperature = true;
    return a;
}

} // namespace

// The temperature case read back from both streams answers as the project's
// solver does under its own temperature case, with the thermal coefficient
// "@=" × 1e-5 it takes; a bar held at both ends carries E·A·α·ΔT.
TEST(StreamSolveBack, EvenTemperatureIsTheProjectsTemperatureCase)
{
    const double E = 3.0e7;
    const std::vector<Case> cases{
        {"bar held at both ends", Obj({Heated(Rect(1, 1, {0, 0}, 2, {5, 0}, E, 0.3, 0.6), 1.2, 25)}),
         Obj({Support({0, 0}, 3), Support({5, 0}, 3)}), TOLinesSet{TOLines()}},
        {"portal of two coefficients",
         Obj({Heated(Rect(1, 1, {0, 0}, 2, {0, 4}, E, 0.6, 0.6), 1.2, 20),
              Heated(Rect(2, 2, {0, 4}, 3, {6, 4}, 3.25e7, 0.3, 0.6), 1.0, 30),
              Heated(Rect(3, 3, {6, 4}, 4, {6, 0}, E, 0.6, 0.6), 1.2, 20)}),
         Obj({Support({0, 0}, 3), Support({6, 0}, 3)}), TOLinesSet{TOLines()}},
    };
    for (const Case& c : cases) {
        Model pm;
        pm.ele = c.ele;
        pm.sup = c.sup;
        pm.setUp();
        pm.s.BridgeConstructionStageCalculationByTemperature(1);

        TOLinesSet set{TOLines(), c.ele};
        for (qsizetype s = 1; s < c.sup.size(); ++s)
            set.append(Obj({c.sup[s]}));
        TMidasCommandFlow flow;
        flow.SetBarEleOlinesSet(set);
        const RModel mct = ReadMct(flow.GetMidasCommandText());
        TAnsysPlaneModel a = ApdlModel(c);
        const RModel apdl = ReadApdl(GetAnsysAPDLText(a));
        for (const RModel* read : {&mct, &apdl}) {
            const char* stream = read == &mct ? "MCT" : "APDL";
            const Errors e = Compare(c, pm, *read, stream);
            EXPECT_LT(e.u, 1e-6) << c.name << ' ' << stream;
            EXPECT_LT(e.f, 1e-6) << c.name << ' ' << stream;
            EXPECT_LT(e.r, 1e-6) << c.name << ' ' << stream;
            for (const auto& [id, el] : read->elems)
                EXPECT_NEAR(el.alpha, id == 2 && c.ele.size() > 2 ? 1.0e-5 : 1.2e-5, 1e-17) << stream;
            if (c.ele.size() == 2) {
                // The bar held at both ends, by the closed form: 1620 kN.
                const RResult r = Solve(*read);
                const int n = read->NodeAt(0, 0);
                ASSERT_GE(n, 0);
                EXPECT_NEAR(std::abs(r.reaction[n][0]), E * 0.18 * 1.2e-5 * 25, 1e-6) << stream;
                EXPECT_NEAR(std::abs(r.endForces.at(1)[0]), 1620, 1e-6) << stream;
                EXPECT_NEAR(std::abs(pm.f(1, 1)), 1620, 1e-6);
            }
        }
    }
}
