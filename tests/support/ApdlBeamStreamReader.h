#pragma once
// A reader of the APDL streams of 3D bar models for the tests: the structure
// the stream describes, as a spaceframe::Model, the beams taken in the
// element's documented axes:
// - x from I to J; an orientation keypoint K fixes, with I and J, the plane
//   of x and z (z on K's side); without one y lies parallel to the global XY
//   plane (z up), y along Y for an element along Z;
// - real constants AREA, IZ, IY, TKZ, TKY, IX: IZ about z, IY about y, the
//   torsion constant IX, or IY + IZ when it is 0 or missing;
// - a meshed section (SECWRITE of one area of the current /PREP7 block) has
//   the mesh's X as its y axis and the mesh's Y as its z axis; a CTUBE its
//   inner and outer radius;
// - KEYOPT(7) and (8) free at I and at J the rotations of their digits (1
//   about z, 10 about y, 100 about x); face 1 presses along -z, face 2 along
//   -y; ACEL is the frame's acceleration, the weight acting against it.
// Keypoints within the NUMMRG tolerance are one node. A command it does not
// know fails the test.
#include "SpaceFrameSolver.h"

#include "StreamFields.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <map>
#include <numbers>
#include <set>

namespace apdlbeam {

using spaceframe::Vec3;

struct Options
{
    // When not 0: the torsion constant of every beam, as its section has it.
    double torsion = 0;
};

inline QStringList Fields(const QString& line) { return streamtext::Fields(line, u"!"); }
using streamtext::D;

struct SectionValues
{
    double A = 0, Iy = 0, Iz = 0;
};

// Area and centroidal second moments of a polygon of the mesh's plane: Iy
// about the section's y axis (the mesh's X), Iz about its z axis (the mesh's Y).
inline SectionValues PolygonSection(const std::vector<std::array<double, 2>>& p)
{
    double A = 0, Sx = 0, Sy = 0, Ixx = 0, Iyy = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        const double c = a[0] * b[1] - b[0] * a[1];
        A += c / 2;
        Sx += (a[1] + b[1]) * c / 6;
        Sy += (a[0] + b[0]) * c / 6;
        Ixx += (a[1] * a[1] + a[1] * b[1] + b[1] * b[1]) * c / 12;
        Iyy += (a[0] * a[0] + a[0] * b[0] + b[0] * b[0]) * c / 12;
    }
    return {std::abs(A), std::abs(Ixx - Sx * Sx / A), std::abs(Iyy - Sy * Sy / A)};
}

inline spaceframe::Model ReadApdl3D(const QStringList& text, const Options& options = {})
{
    spaceframe::Model m;
    std::map<int, Vec3> kp;
    std::map<int, QString> typeName;
    std::map<std::pair<int, int>, int> keyopt;
    std::map<int, std::array<double, 3>> mat; // EX, PRXY, DENS
    std::map<int, QStringList> real;
    int lastReal = 0;
    std::map<int, SectionValues> meshFile; // by its number "MYSEC" + n
    std::map<int, SectionValues> section;  // by SECTYPE number
    std::map<int, QString> sectionKind;
    std::vector<std::vector<int>> areas; // of the current mesh block
    int currentSection = 0;
    struct Line
    {
        int a = 0, b = 0, mat = 0, real = 0, type = 0, kb = 0, sec = 0;
        bool meshed = false;
    };
    std::vector<Line> lines;
    std::vector<int> selected, meshed;
    std::vector<QStringList> dk, fk, sf;
    std::map<int, int> emodif;
    double merge = 0;
    const std::set<QString> ignored{"LESIZE", "ALLSEL", "SOLVE", "PLDISP", "ETABLE",
                                    "PLLS",   "FINISH", "ESIZE", "AMESH"};
    for (const QString& raw : text) {
        const QString line = raw.section(u'!', 0, 0).trimmed();
        if (line.isEmpty() || line.startsWith(u'*'))
            continue;
        const QStringList f = Fields(line);
        const QString cmd = f[0].toUpper();
        if (cmd.startsWith(u'/')) {
            if (cmd == QStringLiteral("/CLEAR")) {
                kp.clear();
                areas.clear();
            }
            continue;
        }
        if (streamtext::ReadApdlTypeOrRealRow(cmd, f, typeName, real, lastReal))
            continue;
        if (cmd == QStringLiteral("KEYOPT"))
            keyopt[{f[1].toInt(), f[2].toInt()}] = f[3].toInt();
        else if (cmd == QStringLiteral("MP")) {
            const QString what = f[1].toUpper();
            const int at = what == QStringLiteral("EX") ? 0 : what == QStringLiteral("PRXY") ? 1 : 2;
            mat[f[2].toInt()][at] = D(f, 3);
        } else if (cmd == QStringLiteral("K"))
            kp[f[1].toInt()] = {D(f, 2), D(f, 3), D(f, 4)};
        else if (cmd == QStringLiteral("A")) {
            std::vector<int> a;
            for (qsizetype i = 1; i < f.size(); ++i)
                a.push_back(f[i].toInt());
            areas.push_back(a);
        } else if (cmd == QStringLiteral("SECWRITE")) {
            EXPECT_EQ(areas.size(), 1u) << line.toStdString();
            std::vector<std::array<double, 2>> p;
            for (int k : areas.at(0))
                p.push_back({kp.at(k)[0], kp.at(k)[1]});
            meshFile[f[1].mid(5).toInt()] = PolygonSection(p);
        } else if (cmd == QStringLiteral("SECTYPE")) {
            currentSection = f[1].toInt();
            sectionKind[currentSection] = f[3].toUpper();
        } else if (cmd == QStringLiteral("SECREAD"))
            section[currentSection] = meshFile.at(f[1].mid(5).toInt());
        else if (cmd == QStringLiteral("SECDATA")) {
            EXPECT_EQ(sectionKind[currentSection], QStringLiteral("CTUBE"));
            const double ri = D(f, 1), ro = D(f, 2), pi = std::numbers::pi;
            const double I = pi * (std::pow(ro, 4) - std::pow(ri, 4)) / 4;
            section[currentSection] = {pi * (ro * ro - ri * ri), I, I};
        } else if (cmd == QStringLiteral("LSEL")) {
            selected.clear();
            if (f[1].toUpper() == QStringLiteral("ALL"))
                for (size_t i = 0; i < lines.size(); ++i)
                    selected.push_back(int(i));
        } else if (cmd == QStringLiteral("L")) {
            lines.push_back({f[1].toInt(), f[2].toInt()});
            selected.push_back(int(lines.size() - 1));
        } else if (cmd == QStringLiteral("LATT")) {
            for (int i : selected)
                if (!lines[i].meshed) {
                    Line& l = lines[i];
                    l.mat = f[1].toInt();
                    l.real = f[2].toInt();
                    l.type = f[3].toInt();
                    l.kb = int(D(f, 5));
                    l.sec = int(D(f, 7));
                }
        } else if (cmd == QStringLiteral("LMESH")) {
            for (int i : selected)
                if (!lines[i].meshed) {
                    lines[i].meshed = true;
                    meshed.push_back(i);
                }
        } else if (cmd == QStringLiteral("DK"))
            dk.push_back(f);
        else if (cmd == QStringLiteral("FK"))
            fk.push_back(f);
        else if (cmd == QStringLiteral("SFBEAM"))
            sf.push_back(f);
        else if (cmd == QStringLiteral("NUMMRG"))
            merge = D(f, 2);
        else if (cmd == QStringLiteral("EMODIF"))
            emodif[f[1].toInt()] = f[3].toInt();
        else if (cmd == QStringLiteral("ACEL"))
            m.gravity = {-D(f, 1), -D(f, 2), -D(f, 3)};
        else
            EXPECT_TRUE(ignored.count(cmd)) << "command not read: " << line.toStdString();
    }
    const auto NodeAt = [&](int k, bool add) {
        const Vec3 p = kp.at(k);
        const int n = m.NodeAt(p, merge);
        return n >= 0 || !add ? n : m.AddNode(p);
    };
    for (size_t e = 0; e < meshed.size(); ++e) {
        const Line& l = lines[meshed[e]];
        const int number = int(e + 1);
        const int type = emodif.count(number) ? emodif[number] : l.type;
        const QString name = typeName.at(type);
        spaceframe::Element el;
        el.i = NodeAt(l.a, true);
        el.j = NodeAt(l.b, true);
        const auto& [E, nu, density] = mat.at(l.mat);
        el.E = E;
        el.G = E / (2 * (1 + nu));
        el.density = density;
        const Vec3 x = spaceframe::Sub(kp.at(l.b), kp.at(l.a));
        if (l.kb > 0) {
            el.ref = spaceframe::Sub(kp.at(l.kb), kp.at(l.a));
            el.refIsZ = true;
        } else if (std::hypot(x[0], x[1]) <= 1e-4 * spaceframe::Norm(x)) {
            el.ref = {0, 1, 0};
            el.refIsZ = false;
        } else {
            el.ref = {0, 0, 1};
            el.refIsZ = true;
        }
        if (name == QStringLiteral("LINK8")) {
            el.A = D(real.at(l.real), 0);
        } else {
            EXPECT_EQ(name, QStringLiteral("BEAM44"));
            double J = 0;
            if (l.sec > 0) {
                const SectionValues& s = section.at(l.sec);
                el.A = s.A, el.Iy = s.Iy, el.Iz = s.Iz;
            } else {
                const QStringList& r = real.at(l.real);
                el.A = D(r, 0), el.Iz = D(r, 1), el.Iy = D(r, 2), J = D(r, 5);
            }
            el.J = options.torsion > 0 ? options.torsion : J > 0 ? J : el.Iy + el.Iz;
            for (int end : {7, 8}) {
                const int v = keyopt.count({type, end}) ? keyopt[{type, end}] : 0;
                auto& rel = end == 7 ? el.releaseI : el.releaseJ;
                rel[5] = v % 10 == 1;
                rel[4] = v / 10 % 10 == 1;
                rel[3] = v / 100 % 10 == 1;
            }
        }
        m.elements.push_back(el);
    }
    static const QStringList kDofs{"UX", "UY", "UZ", "ROTX", "ROTY", "ROTZ"};
    for (const QStringList& f : dk) {
        const int n = NodeAt(f[1].toInt(), false);
        EXPECT_GE(n, 0) << "restraint off the nodes: " << f.join(u',').toStdString();
        if (n < 0)
            continue;
        const QString label = f[2].toUpper();
        for (int d = 0; d < 6; ++d)
            m.nodes[n].held[d] = m.nodes[n].held[d] || label == kDofs[d] || label == QStringLiteral("ALL");
    }
    static const QStringList kForces{"FX", "FY", "FZ", "MX", "MY", "MZ"};
    for (const QStringList& f : fk) {
        const int n = NodeAt(f[1].toInt(), false), d = int(kForces.indexOf(f[2].toUpper()));
        EXPECT_TRUE(n >= 0 && d >= 0) << "load off the nodes: " << f.join(u',').toStdString();
        if (n >= 0 && d >= 0) {
            m.nodalLoads.push_back({n, {}});
            m.nodalLoads.back().f[d] = D(f, 3);
        }
    }
    for (const QStringList& f : sf) {
        const int e = f[1].toInt() - 1, face = f[2].toInt();
        EXPECT_TRUE(face == 1 || face == 2);
        const spaceframe::Element& el = m.elements.at(e);
        const double L = spaceframe::Norm(spaceframe::Sub(m.nodes[el.j].at, m.nodes[el.i].at));
        spaceframe::ElementLoad l;
        l.elem = e;
        l.dir = face == 2 ? Vec3{0, -1, 0} : Vec3{0, 0, -1};
        l.local = true;
        l.s1 = 0, l.q1 = D(f, 4), l.s2 = L, l.q2 = f.size() > 5 ? D(f, 5) : l.q1;
        m.elementLoads.push_back(l);
    }
    return m;
}

// The plane APDL stream read as above, its DK lines' further labels
// (Lab2..Lab6, fields 6 on) one line each.
inline spaceframe::Model ReadPlaneApdl3D(const QStringList& text, const Options& options = {})
{
    QStringList lines;
    for (const QString& raw : text) {
        const QStringList f = Fields(raw.section(u'!', 0, 0).trimmed());
        if (f.value(0).toUpper() != QStringLiteral("DK")) {
            lines << raw;
            continue;
        }
        lines << f.mid(0, 3).join(u',');
        for (const QString& label : f.mid(6))
            lines << f.mid(0, 2).join(u',') + u',' + label;
    }
    return ReadApdl3D(lines, options);
}

} // namespace apdlbeam
