#pragma once
// Reads the APDL stream of a plane bar model (axis model: BEAM44 beams with
// their real constants, LINK8 trusses) back into the test space-frame model
// (SpaceFrameSolver.h): keypoints merged by NUMMRG, one element per line,
// KEYOPT end releases switched by EMODIF, DK supports, FK node loads and
// the BFE temperatures with TREF and ALPX as free thermal strains
// (ThermalStrainLoads.h). Commands it does not read are listed in `unread`.
//
// The plane is X–Y; every node is held out of it (UZ, ROTX, ROTY). BEAM44
// real constants: AREA, IZZ, IYY, TKZ, TKY; local y lies in the X–Y plane
// (Z × x). Corner temperatures T1..T4 at node I, T5..T8 at node J, at the
// corners (−y, −z), (+y, −z), (+y, +z), (−y, +z), the faces at ±TKY/2 and
// ±TKZ/2; a LINK8 takes T(I), T(J).
#include "StreamFields.h"
#include "ThermalStrainLoads.h"

#include <QStringList>

#include <map>

namespace apdlread {

struct Stream
{
    spaceframe::Model model;
    std::map<int, int> element; // element number → index
    std::map<int, spaceframe::ThermalStrain> strains;
    QStringList unread;
};

inline QStringList Fields(const QString& line) { return streamtext::Fields(line, u"!"); }
using streamtext::D;

inline Stream ReadApdlPlaneStream(const QStringList& text)
{
    using namespace spaceframe;
    Stream st;
    Model& m = st.model;
    std::map<int, std::array<double, 2>> kp;
    std::map<int, QString> typeName;
    std::map<std::pair<int, int>, int> keyopt;
    std::map<int, double> ex, prxy, alpx;
    std::map<int, QStringList> real;
    std::map<int, std::map<int, double>> corners; // per element, by corner number
    double tref = 0, merge = 0;
    struct Line
    {
        int a = 0, b = 0, mat = 0, real = 0, type = 0;
        bool meshed = false;
    };
    std::vector<Line> lines;
    std::vector<int> selected, meshed; // meshed: line index per element number − 1
    std::vector<QStringList> dk, fk;
    std::map<int, int> emodif;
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
        else if (cmd == QStringLiteral("MP")) {
            const QString p = f[1].toUpper();
            if (p == QStringLiteral("EX"))
                ex[f[2].toInt()] = D(f, 3);
            else if (p == QStringLiteral("PRXY"))
                prxy[f[2].toInt()] = D(f, 3);
            else if (p == QStringLiteral("ALPX"))
                alpx[f[2].toInt()] = D(f, 3);
            else if (p != QStringLiteral("DENS"))
                st.unread << line;
        } else if (cmd == QStringLiteral("TREF"))
            tref = D(f, 1);
        else if (cmd == QStringLiteral("BFE") && f[2].toUpper() == QStringLiteral("TEMP")) {
            for (qsizetype i = 4; i < f.size(); ++i)
                corners[f[1].toInt()][f[3].toInt() + int(i) - 4] = D(f, i);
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
                if (!lines[i].meshed) {
                    lines[i].mat = f[1].toInt();
                    lines[i].real = f[2].toInt();
                    lines[i].type = f[3].toInt();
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
        else if (cmd == QStringLiteral("NUMMRG"))
            merge = D(f, 2);
        else if (cmd == QStringLiteral("EMODIF"))
            emodif[f[1].toInt()] = f[3].toInt();
        else if (cmd != QStringLiteral("LESIZE") && cmd != QStringLiteral("ALLSEL") && cmd != QStringLiteral("SOLVE") &&
                 cmd != QStringLiteral("PLDISP") && cmd != QStringLiteral("ETABLE") && cmd != QStringLiteral("PLLS") &&
                 cmd != QStringLiteral("FINISH"))
            st.unread << line;
    }
    // Merged keypoints are one node: the lowest number within the tolerance.
    std::map<int, int> nodeOf;
    const auto NodeOfKp = [&](int k) {
        const auto p = kp.at(k);
        for (const auto& [n, q] : kp)
            if (std::abs(p[0] - q[0]) <= merge && std::abs(p[1] - q[1]) <= merge) {
                if (!nodeOf.count(n)) {
                    nodeOf[n] = m.AddNode({q[0], q[1], 0});
                    m.nodes[nodeOf[n]].held = {false, false, true, true, true, false};
                }
                return nodeOf[n];
            }
        return -1;
    };
    for (size_t n = 0; n < meshed.size(); ++n) {
        const Line& l = lines[meshed[n]];
        const int number = int(n + 1);
        const int type = emodif.count(number) ? emodif[number] : l.type;
        const QString name = typeName.at(type);
        const QStringList& r = real.at(l.real);
        Element e;
        e.i = NodeOfKp(l.a);
        e.j = NodeOfKp(l.b);
        e.E = ex.at(l.mat);
        e.G = e.E / (2 * (1 + (prxy.count(l.mat) ? prxy.at(l.mat) : 0)));
        e.A = D(r, 0);
        e.ref = {0, 0, 1};
        e.refIsZ = true;
        const bool beam = name == QStringLiteral("BEAM44");
        if (beam) {
            e.Iz = D(r, 1);
            e.Iy = D(r, 2);
            e.J = e.Iy + e.Iz;
            e.releaseI[5] = keyopt[{type, 7}] == 1;
            e.releaseJ[5] = keyopt[{type, 8}] == 1;
        } else if (name != QStringLiteral("LINK8"))
            st.unread << QStringLiteral("element %1 of type %2").arg(number).arg(name);
        st.element[number] = int(m.elements.size());
        m.elements.push_back(e);
        if (!corners.count(number))
            continue;
        const double alpha = alpx.count(l.mat) ? alpx.at(l.mat) : 0;
        const std::map<int, double>& c = corners.at(number);
        const auto T = [&](int k) { return c.count(k) ? c.at(k) : c.at(1); };
        ThermalStrain s;
        if (beam) {
            double sum = 0;
            for (int k = 1; k <= 8; ++k)
                sum += T(k);
            s.e0 = alpha * (sum / 8 - tref);
            const double tky = D(r, 4), tkz = D(r, 3);
            const double dy = (T(2) + T(3) - T(1) - T(4) + T(6) + T(7) - T(5) - T(8)) / 4;
            const double dz = (T(3) + T(4) - T(1) - T(2) + T(7) + T(8) - T(5) - T(6)) / 4;
            if (dy != 0 && tky <= 0)
                st.unread << QStringLiteral("element %1: a gradient over no thickness").arg(number);
            s.ky = tky > 0 ? alpha * dy / tky : 0;
            s.kz = tkz > 0 ? alpha * dz / tkz : 0;
            // One temperature line over the element: both ends alike.
            for (int k = 1; k <= 4; ++k)
                if (T(k) != T(k + 4))
                    st.unread << QStringLiteral("element %1: ends of different temperatures").arg(number);
        } else
            s.e0 = alpha * ((T(1) + T(2)) / 2 - tref);
        st.strains[st.element[number]] = s;
    }
    for (const QStringList& f : dk) {
        std::array<bool, 6>& h = m.nodes[NodeOfKp(f[1].toInt())].held;
        QStringList labels{f.value(2)};
        labels << f.mid(6);
        for (const QString& lab : labels) {
            static const char* const names[] = {"UX", "UY", "UZ", "ROTX", "ROTY", "ROTZ"};
            for (int d = 0; d < 6; ++d)
                h[d] = h[d] || lab.toUpper() == QLatin1String(names[d]) || lab.toUpper() == QStringLiteral("ALL");
        }
    }
    for (const QStringList& f : fk) {
        const QString u = f[2].toUpper();
        const int d = u == QStringLiteral("FX")   ? 0
                      : u == QStringLiteral("FY") ? 1
                      : u == QStringLiteral("MZ") ? 5
                                                  : -1;
        if (d < 0) {
            st.unread << f.join(u',');
            continue;
        }
        NodalLoad l;
        l.node = NodeOfKp(f[1].toInt());
        l.f[d] = D(f, 3);
        m.nodalLoads.push_back(l);
    }
    return st;
}

} // namespace apdlread
