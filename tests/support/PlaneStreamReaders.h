#pragma once
// The plane frame (PlaneFrameSolver.h) that a Midas command stream (MCT, the
// frame in the X–Z plane) or an APDL stream of the plane model (the frame in
// the X–Y plane, parsed by ApdlPlaneStream.h) describes, read as the target
// programs read it. What the readers do not take (holes in a section,
// temperature gradients, a vertical element's local z) fails the test that
// reads it.
#include "ApdlPlaneStream.h"
#include "PlaneFrameSolver.h"
#include "StreamFields.h"

#include <QStringList>

namespace planeframe {

using streamtext::D;

struct Polygon
{
    double A = 0, I = 0;
};

// Area and centroidal second moment about the horizontal axis of a polygon.
inline Polygon PolygonSection(const QStringList& xy)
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

inline Model ReadMct(const QStringList& text)
{
    Model m;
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
        const QStringList f = streamtext::Fields(line, u";");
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
            Element e;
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
            ElementLoad l;
            l.elem = f[0].toInt();
            const Element& e = m.elems.at(l.elem);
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

inline Model ReadApdl(const QStringList& text)
{
    const apdlplane::Stream in = apdlplane::Read(text);
    for (const QString& line : in.unread)
        EXPECT_FALSE(line.toUpper().startsWith(QStringLiteral("BFE"))) << "only temperatures are read here";
    Model m;
    std::map<int, int> nodeOf;
    const auto NodeOfKp = [&](int k) {
        const int n = in.NodeOf(nodeOf, k, [&](double x, double y) { return m.AddNode(x, y); });
        if (n < 0)
            ADD_FAILURE() << "keypoint " << k;
        return n;
    };
    for (const apdlplane::Element& l : in.elements) {
        const int number = l.number, type = l.type;
        const QString& name = l.typeName;
        const QStringList& r = l.real;
        const int a = NodeOfKp(l.a), b = NodeOfKp(l.b);
        if (name == QStringLiteral("COMBIN14")) {
            const int k2 = in.Keyopt(type, 2);
            EXPECT_TRUE(k2 == 1 || k2 == 2 || k2 == 6);
            m.springs.push_back({a, b, k2 == 6 ? 2 : k2 - 1, D(r, 0)});
            continue;
        }
        Element el;
        el.i = a;
        el.j = b;
        el.E = in.ex.at(l.mat);
        el.alpha = in.alpx.count(l.mat) ? in.alpx.at(l.mat) : 0;
        if (!l.corners.empty()) {
            // Read here: one temperature at every corner of both ends.
            const double first = l.corners.begin()->second;
            for (const auto& [corner, v] : l.corners)
                EXPECT_EQ(v, first) << "element " << number;
            EXPECT_EQ(l.corners.size(), name == QStringLiteral("LINK8") ? 2u : 8u) << "element " << number;
            el.T = first - in.tref;
        }
        el.A = D(r, 0);
        if (name == QStringLiteral("LINK8"))
            el.truss = true;
        else {
            EXPECT_EQ(name, QStringLiteral("BEAM44"));
            el.I = D(r, 1); // IZ: bending in the X–Y plane
            el.relI = in.Keyopt(type, 7) == 1;
            el.relJ = in.Keyopt(type, 8) == 1;
        }
        m.elems[number] = el;
    }
    for (const QStringList& f : in.dk) {
        std::array<bool, 3>& h = m.held[NodeOfKp(f[1].toInt())];
        QStringList labels{f[2]};
        labels << f.mid(6);
        for (const QString& lab : labels) {
            const QString u = lab.toUpper();
            h[0] = h[0] || u == QStringLiteral("UX") || u == QStringLiteral("ALL");
            h[1] = h[1] || u == QStringLiteral("UY") || u == QStringLiteral("ALL");
            h[2] = h[2] || u == QStringLiteral("ROTZ") || u == QStringLiteral("ALL");
        }
    }
    for (const QStringList& f : in.fk) {
        const QString u = f[2].toUpper();
        const int d = u == QStringLiteral("FX")   ? 0
                      : u == QStringLiteral("FY") ? 1
                      : u == QStringLiteral("MZ") ? 2
                                                  : -1;
        EXPECT_GE(d, 0) << f.join(u',').toStdString();
        if (d >= 0)
            m.nodal[NodeOfKp(f[1].toInt())][d] += D(f, 3);
    }
    for (const QStringList& f : in.sfbeam) {
        // Face 2: pressure in the element's −y direction, from the i offset
        // to the j offset.
        EXPECT_EQ(f[2], QStringLiteral("2"));
        const Element& el = m.elems.at(f[1].toInt());
        const double dx = m.nodes[el.j][0] - m.nodes[el.i][0], dy = m.nodes[el.j][1] - m.nodes[el.i][1];
        const double L = std::hypot(dx, dy);
        ElementLoad l;
        l.elem = f[1].toInt();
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
} // namespace planeframe
