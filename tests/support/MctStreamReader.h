#pragma once
// Reads a Midas Civil command stream back into the test space-frame model
// (SpaceFrameSolver.h): materials (stated, or concrete grades of the
// JTG04(RC) database), polygon sections ("*SECT-PSCVALUE ",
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

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>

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
    std::map<int, int> node;                // node number → index
    std::map<int, int> element;             // element number → index
    std::map<int, SectionValues> sections;  // of a tapered section its i end
    std::map<int, SectionValues> sectionsJ; // the j end of a tapered section
    QStringList unread;
};

using streamtext::D;

struct Material
{
    double E = 0, nu = 0, gamma = 0; // kN/m², 1, kN/m³
};

// The concrete grades of the JTG04(RC) database as Midas Civil fills them
// in: E of JTG D62-2004 table 3.1.5, Poisson's ratio 0.2 and a unit weight
// of 25 kN/m³ for every grade. Other databases and grades are not known.
inline std::optional<Material> DatabaseMaterial(const QString& database, const QString& grade)
{
    static const std::map<QString, double> jtg04{{QStringLiteral("C30"), 3.00e7}, {QStringLiteral("C35"), 3.15e7},
                                                 {QStringLiteral("C40"), 3.25e7}, {QStringLiteral("C45"), 3.35e7},
                                                 {QStringLiteral("C50"), 3.45e7}, {QStringLiteral("C55"), 3.55e7},
                                                 {QStringLiteral("C60"), 3.60e7}};
    if (database != QStringLiteral("JTG04(RC)") || !jtg04.count(grade))
        return std::nullopt;
    return Material{jtg04.at(grade), 0.2, 25};
}

// The stream's structure with the loads of `cases` (every case when empty;
// self weight is the case the "*SELFWEIGHT" row stands in).
inline Stream ReadMctStream(const QStringList& text, const QSet<QString>& cases = {})
{
    using namespace spaceframe;
    Stream st;
    Model& m = st.model;
    std::map<int, Material> materials;
    QSet<int> unknown; // materials of a database grade not known here
    std::map<int, PolygonSums> polygons, polygonsJ;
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
        if (block == QStringLiteral("*MATERIAL")) {
            // Data type 1 names a grade of a code's database, whose values
            // the program fills in; type 2 states them.
            if (f.value(9) == QStringLiteral("1")) {
                const std::optional<Material> m = DatabaseMaterial(f.value(10), f.value(12));
                if (!m)
                    unknown.insert(f[0].toInt());
                materials[f[0].toInt()] = m.value_or(Material{});
            } else
                materials[f[0].toInt()] = {D(f, 10), D(f, 11), D(f, 13)};
        } else if (block == QStringLiteral("*SECT-PSCVALUE")) {
            if (line.startsWith(QStringLiteral("SECT="))) {
                sect = f[0].mid(5).trimmed().toInt();
                polygons[sect];
            } else if (line.startsWith(QStringLiteral("OPOLY=")) || line.startsWith(QStringLiteral("IPOLY="))) {
                // A tapered section's polygons of the i end follow "YES",
                // those of the j end "NO".
                QString points = line.mid(6);
                const bool jEnd = points.startsWith(QStringLiteral("NO,"));
                if (jEnd || points.startsWith(QStringLiteral("YES,")))
                    points = points.section(u',', 1);
                (jEnd ? polygonsJ : polygons)[sect].Add(points.split(u','), line.startsWith(u'I'));
            }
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
            else {
                // A link repeated in the boundary group of every stage is one
                // link of the structure.
                const RigidLink l{nodeOf(f[1]), nodeOf(f[2])};
                if (std::none_of(m.rigidLinks.begin(), m.rigidLinks.end(),
                                 [&](const RigidLink& k) { return k.master == l.master && k.slave == l.slave; }))
                    m.rigidLinks.push_back(l);
            }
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
    for (const auto& [id, p] : polygonsJ) {
        if (p.A <= 0)
            st.unread << QStringLiteral("SECT=%1 without an outline at its j end").arg(id);
        st.sectionsJ[id] = p.A > 0 ? p.Values() : SectionValues();
    }
    for (const auto& [number, r] : rows) {
        Element& e = m.elements[st.element.at(number)];
        const Material& mat = materials.at(r.mat);
        if (unknown.contains(r.mat))
            st.unread << QStringLiteral("element %1 of database material %2 not known").arg(number).arg(r.mat);
        if (!st.sections.count(r.sec))
            st.unread << QStringLiteral("element %1 of section %2 not in the stream").arg(number).arg(r.sec);
        SectionValues s = st.sections.count(r.sec) ? st.sections.at(r.sec) : SectionValues();
        // A tapered element: its self weight runs linearly from the i end's
        // area to the j end's; its stiffness is taken from the mean of the
        // two ends' values (not exact for an indeterminate structure).
        if (st.sectionsJ.count(r.sec)) {
            const SectionValues& j = st.sectionsJ.at(r.sec);
            const double g = Norm(m.gravity);
            if (mat.gamma != 0 && g != 0) {
                ElementLoad w;
                w.elem = st.element.at(number);
                w.dir = Scaled(m.gravity, 1 / g);
                w.s1 = 0;
                w.q1 = mat.gamma * s.A * g;
                w.s2 = Norm(Sub(m.nodes[e.j].at, m.nodes[e.i].at));
                w.q2 = mat.gamma * j.A * g;
                m.elementLoads.push_back(w);
            }
            s = {(s.A + j.A) / 2, (s.Iy + j.Iy) / 2, (s.Iz + j.Iz) / 2, (s.J + j.J) / 2};
        }
        e.E = mat.E;
        e.G = mat.E / (2 * (1 + mat.nu));
        e.A = s.A;
        e.Iy = s.Iy;
        e.Iz = s.Iz;
        e.J = s.J;
        e.density = st.sectionsJ.count(r.sec) ? 0 : mat.gamma;
        e.beta = r.beta;
        const Vec3 x = Unit(Sub(m.nodes[e.j].at, m.nodes[e.i].at));
        e.ref = std::abs(x[0]) < 1e-9 && std::abs(x[1]) < 1e-9 ? Vec3{1, 0, 0} : Vec3{0, 0, 1};
        e.refIsZ = true;
    }
    return st;
}

} // namespace mctread
