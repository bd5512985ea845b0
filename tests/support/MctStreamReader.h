#pragma once
// Reads a Midas Civil command stream back into the test space-frame model
// (SpaceFrameSolver.h): materials, polygon sections ("*SECT-PSCVALUE ",
// plain and composite), nodes, beam elements, end releases, supports, point
// springs, rigid elastic links, nodal and beam loads and self weight, of the
// load cases asked for. Rows it cannot read, and sections without an
// outline, are listed in `unread`.
//
// Local axes as Midas takes them: local z in the plane of the element and
// global Z (upwards) for an element not parallel to Z, along global X for
// one that is; then turned by the element's β. A section's polygon points
// are (local y, local z). The torsion constant is an estimate (the polar
// moment for a section with holes, A⁴ / (4π² Ip) for a solid one): results
// that depend on twisting are not exact.
#include "SpaceFrameSolver.h"
#include "StreamFields.h"

#include <QSet>
#include <QStringList>

#include <cmath>
#include <map>
#include <numbers>

namespace mctread {

struct SectionValues
{
    double A = 0, Iy = 0, Iz = 0, J = 0;
};

// Area and centroidal second moments of polygons (x, y pairs; holes with
// `hole` set), about the axes through their common centroid.
struct PolygonSums
{
    double A = 0, Sy = 0, Sz = 0, Iyy = 0, Izz = 0;
    bool holes = false;

    void Add(const QStringList& xy, bool hole)
    {
        std::vector<std::array<double, 2>> p;
        for (qsizetype i = 0; i + 1 < xy.size(); i += 2)
            p.push_back({xy[i].toDouble(), xy[i + 1].toDouble()});
        double a = 0, sy = 0, sz = 0, iyy = 0, izz = 0;
        for (size_t i = 0; i < p.size(); ++i) {
            const auto& u = p[i];
            const auto& v = p[(i + 1) % p.size()];
            const double c = u[0] * v[1] - v[0] * u[1];
            a += c / 2;
            sy += (u[1] + v[1]) * c / 6; // ∫ z dA
            sz += (u[0] + v[0]) * c / 6; // ∫ y dA
            iyy += (u[1] * u[1] + u[1] * v[1] + v[1] * v[1]) * c / 12;
            izz += (u[0] * u[0] + u[0] * v[0] + v[0] * v[0]) * c / 12;
        }
        // Either direction of a loop: an outer loop adds, a hole takes away.
        const double s = (a < 0 ? -1 : 1) * (hole ? -1 : 1);
        A += s * a;
        Sy += s * sy;
        Sz += s * sz;
        Iyy += s * iyy;
        Izz += s * izz;
        holes = holes || hole;
    }
    SectionValues Values() const
    {
        const double zc = Sy / A, yc = Sz / A;
        SectionValues v{A, Iyy - A * zc * zc, Izz - A * yc * yc, 0};
        const double ip = v.Iy + v.Iz;
        v.J = holes ? ip : A * A * A * A / (4 * std::numbers::pi * std::numbers::pi * ip);
        return v;
    }
};

struct Stream
{
    spaceframe::Model model;
    std::map<int, int> node;    // node number → index
    std::map<int, int> element; // element number → index
    std::map<int, SectionValues> sections;
    QStringList unread;
};

using streamtext::D;

// The stream's structure with the loads of `cases` (every case when empty;
// self weight is the case the "*SELFWEIGHT" row stands in).
inline Stream ReadMctStream(const QStringList& text, const QSet<QString>& cases = {})
{
    using namespace spaceframe;
    Stream st;
    Model& m = st.model;
    struct Material
    {
        double E = 0, nu = 0, gamma = 0;
    };
    std::map<int, Material> materials;
    std::map<int, PolygonSums> polygons;
    struct Row
    {
        int mat = 0, sec = 0;
        double beta = 0;
    };
    std::map<int, Row> rows;
    QString block, loadCase;
    int sect = 0, released = 0;
    const auto active = [&] { return cases.isEmpty() || cases.contains(loadCase); };
    const auto nodeOf = [&](const QString& s) { return st.node.at(s.toInt()); };
    for (const QString& raw : text) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'*')) {
            block = line.section(u';', 0, 0).section(u',', 0, 0).trimmed().section(u' ', 0, 0);
            if (block == QStringLiteral("*USE-STLD"))
                loadCase = line.section(u',', 1).trimmed();
            else if (block == QStringLiteral("*SELFWEIGHT") && active()) {
                const QStringList f = streamtext::Fields(line, u";");
                m.gravity = {D(f, 1), D(f, 2), D(f, 3)};
            }
            continue;
        }
        const QStringList f = streamtext::Fields(line, u";");
        if (block == QStringLiteral("*MATERIAL"))
            materials[f[0].toInt()] = {D(f, 10), D(f, 11), D(f, 13)};
        else if (block == QStringLiteral("*SECT-PSCVALUE")) {
            if (line.startsWith(QStringLiteral("SECT="))) {
                sect = f[0].mid(5).trimmed().toInt();
                polygons[sect];
            } else if (line.startsWith(QStringLiteral("OPOLY=")) || line.startsWith(QStringLiteral("IPOLY=")))
                polygons[sect].Add(line.mid(6).split(u','), line.startsWith(u'I'));
        } else if (block == QStringLiteral("*NODE"))
            st.node[f[0].toInt()] = m.AddNode({D(f, 1), D(f, 2), D(f, 3)});
        else if (block == QStringLiteral("*ELEMENT")) {
            if (f.value(1) != QStringLiteral("BEAM")) {
                st.unread << line;
                continue;
            }
            Element e;
            e.i = nodeOf(f[4]);
            e.j = nodeOf(f[5]);
            st.element[f[0].toInt()] = int(m.elements.size());
            rows[f[0].toInt()] = {f[2].toInt(), f[3].toInt(), D(f, 6) * std::numbers::pi / 180};
            m.elements.push_back(e);
        } else if (block == QStringLiteral("*FRAME-RLS")) {
            // Flags Fx Fy Fz Mx My Mz of the i end, the j end on the next row.
            const bool first = f.size() > 2 && f[1] == QStringLiteral("NO");
            if (first)
                released = f[0].toInt();
            const QString flags = first ? f[2] : f[0];
            Element& e = m.elements.at(st.element.at(released));
            for (int d = 0; d < 6 && d < flags.size(); ++d)
                (first ? e.releaseI : e.releaseJ)[d] = flags[d] == u'1';
        } else if (block == QStringLiteral("*CONSTRAINT")) {
            std::array<bool, 6>& h = m.nodes[nodeOf(f[0])].held;
            for (int d = 0; d < 6 && d < f[1].size(); ++d)
                h[d] = h[d] || f[1][d] == u'1';
        } else if (block == QStringLiteral("*SPRING")) {
            if (f.value(1) != QStringLiteral("LINEAR")) {
                st.unread << line;
                continue;
            }
            for (int d = 0; d < 6; ++d)
                if (D(f, 2 + d) != 0)
                    m.springs.push_back({nodeOf(f[0]), -1, d, D(f, 2 + d)});
        } else if (block == QStringLiteral("*ELASTICLINK")) {
            if (f.value(3) != QStringLiteral("RIGID"))
                st.unread << line;
            else
                m.rigidLinks.push_back({nodeOf(f[1]), nodeOf(f[2])});
        } else if (block == QStringLiteral("*CONLOAD")) {
            if (active())
                m.nodalLoads.push_back({nodeOf(f[0]), {D(f, 1), D(f, 2), D(f, 3), D(f, 4), D(f, 5), D(f, 6)}});
        } else if (block == QStringLiteral("*BEAMLOAD")) {
            if (!active())
                continue;
            const QString axis = f.value(3);
            ElementLoad l;
            l.elem = st.element.at(f[0].toInt());
            const int k = axis.size() == 2 ? axis[1].unicode() - u'X' : -1;
            if ((axis[0] != u'G' && axis[0] != u'L') || k < 0 || k > 2) {
                st.unread << line;
                continue;
            }
            l.dir = {0, 0, 0};
            l.dir[k] = 1;
            l.local = axis[0] == u'L';
            const Element& e = m.elements[l.elem];
            const double L = Norm(Sub(m.nodes[e.j].at, m.nodes[e.i].at));
            l.s1 = D(f, 10) * L;
            l.q1 = D(f, 11);
            l.s2 = D(f, 12) * L;
            l.q2 = D(f, 13);
            if (f[2] == QStringLiteral("UNILOAD"))
                l.kind = ElementLoad::Distributed;
            else if (f[2] == QStringLiteral("CONLOAD"))
                l.kind = ElementLoad::Force;
            else if (f[2] == QStringLiteral("CONMOMENT"))
                l.kind = ElementLoad::Moment;
            else {
                st.unread << line;
                continue;
            }
            m.elementLoads.push_back(l);
        }
    }
    for (const auto& [id, p] : polygons) {
        if (p.A <= 0)
            st.unread << QStringLiteral("SECT=%1 without an outline").arg(id);
        st.sections[id] = p.A > 0 ? p.Values() : SectionValues();
    }
    for (const auto& [number, r] : rows) {
        Element& e = m.elements[st.element.at(number)];
        const Material& mat = materials.at(r.mat);
        if (!st.sections.count(r.sec))
            st.unread << QStringLiteral("element %1 of section %2 not in the stream").arg(number).arg(r.sec);
        const SectionValues s = st.sections.count(r.sec) ? st.sections.at(r.sec) : SectionValues();
        e.E = mat.E;
        e.G = mat.E / (2 * (1 + mat.nu));
        e.A = s.A;
        e.Iy = s.Iy;
        e.Iz = s.Iz;
        e.J = s.J;
        e.density = mat.gamma;
        e.beta = r.beta;
        const Vec3 x = Unit(Sub(m.nodes[e.j].at, m.nodes[e.i].at));
        e.ref = std::abs(x[0]) < 1e-9 && std::abs(x[1]) < 1e-9 ? Vec3{1, 0, 0} : Vec3{0, 0, 1};
        e.refIsZ = true;
    }
    return st;
}

} // namespace mctread
