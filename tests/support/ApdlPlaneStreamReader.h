#pragma once
// The plane APDL stream (ApdlPlaneStream.h) as the test space-frame model
// (SpaceFrameSolver.h): one element per meshed line, KEYOPT end releases,
// DK supports, FK node loads and the BFE temperatures with TREF and ALPX as
// free thermal strains (ThermalStrainLoads.h). What it does not take joins
// the stream's `unread`.
//
// The plane is X–Y; every node is held out of it (UZ, ROTX, ROTY). BEAM44
// real constants: AREA, IZ, IY, TKZB, TKYB (R takes the first six, RMORE
// the next ones; TKZT and TKYT, the 21st and 22nd, equal TKZB and TKYB
// where unset); local y
// lies in the X–Y plane (Z × x). Corner temperatures T1..T4 at node I,
// T5..T8 at node J, at the corners (−y, −z), (+y, −z), (+y, +z), (−y, +z),
// the −y face TKYB from the centroid, the +y face TKYT, likewise in z; the
// temperature is linear between the faces. A LINK8 takes T(I), T(J).
#include "ApdlPlaneStream.h"
#include "ThermalStrainLoads.h"

#include <QStringList>

#include <map>

namespace apdlplane {

struct SpaceModel
{
    spaceframe::Model model;
    std::map<int, int> element; // element number → index
    std::map<int, spaceframe::ThermalStrain> strains;
    QStringList unread;
};

inline SpaceModel ReadSpaceModel(const QStringList& text)
{
    using namespace spaceframe;
    const Stream in = Read(text);
    SpaceModel st;
    st.unread = in.unread;
    for (const QStringList& f : in.sfbeam)
        st.unread << f.join(u',');
    Model& m = st.model;
    std::map<int, int> nodeOf;
    const auto NodeOfKp = [&](int k) {
        return in.NodeOf(nodeOf, k, [&](double x, double y) {
            const int n = m.AddNode({x, y, 0});
            m.nodes[n].held = {false, false, true, true, true, false};
            return n;
        });
    };
    for (const apdlplane::Element& l : in.elements) {
        const int number = l.number;
        const int type = l.type;
        const QString& name = l.typeName;
        const QStringList& r = l.real;
        spaceframe::Element e;
        e.i = NodeOfKp(l.a);
        e.j = NodeOfKp(l.b);
        e.E = in.ex.at(l.mat);
        e.G = e.E / (2 * (1 + (in.prxy.count(l.mat) ? in.prxy.at(l.mat) : 0)));
        e.A = D(r, 0);
        e.ref = {0, 0, 1};
        e.refIsZ = true;
        const bool beam = name == QStringLiteral("BEAM44");
        if (beam) {
            e.Iz = D(r, 1);
            e.Iy = D(r, 2);
            e.J = e.Iy + e.Iz;
            e.releaseI[5] = in.Keyopt(type, 7) == 1;
            e.releaseJ[5] = in.Keyopt(type, 8) == 1;
        } else if (name != QStringLiteral("LINK8"))
            st.unread << QStringLiteral("element %1 of type %2").arg(number).arg(name);
        st.element[number] = int(m.elements.size());
        m.elements.push_back(e);
        if (l.corners.empty())
            continue;
        const double alpha = in.alpx.count(l.mat) ? in.alpx.at(l.mat) : 0;
        const std::map<int, double>& c = l.corners;
        const double tref = in.tref;
        const auto T = [&](int k) { return c.count(k) ? c.at(k) : c.at(1); };
        ThermalStrain s;
        if (beam) {
            // The faces: −y at TKYB, +y at TKYT (the 22nd constant, TKYB
            // where unset) from the centroid, likewise TKZB and TKZT (21st)
            // in z; the temperature linear between them, taken at the
            // centroid for the free strain.
            const auto Real = [&](int i, int fallback) { return D(r, i) != 0 ? D(r, i) : D(r, fallback); };
            const double tkyb = D(r, 4), tkzb = D(r, 3), tkyt = Real(21, 4), tkzt = Real(20, 3);
            double dy = 0, dz = 0, mean = 0;
            for (int end = 0; end <= 4; end += 4) {
                dy += (T(end + 2) - T(end + 1) + T(end + 3) - T(end + 4)) / 4;
                dz += (T(end + 4) - T(end + 1) + T(end + 3) - T(end + 2)) / 4;
                mean += (T(end + 1) + T(end + 2) + T(end + 3) + T(end + 4)) / 8;
            }
            // The corners' mean lies at the faces' middle, (tkyt − tkyb)/2
            // above the centroid (and likewise in z).
            const double ky = tkyb + tkyt > 0 ? dy / (tkyb + tkyt) : 0, kz = tkzb + tkzt > 0 ? dz / (tkzb + tkzt) : 0;
            s.e0 = alpha * (mean - ky * (tkyt - tkyb) / 2 - kz * (tkzt - tkzb) / 2 - tref);
            if ((dy != 0 && tkyb + tkyt <= 0) || (dz != 0 && tkzb + tkzt <= 0))
                st.unread << QStringLiteral("element %1: a gradient over no thickness").arg(number);
            s.ky = alpha * ky;
            s.kz = alpha * kz;
            // One temperature line over the element: both ends alike.
            for (int k = 1; k <= 4; ++k)
                if (T(k) != T(k + 4))
                    st.unread << QStringLiteral("element %1: ends of different temperatures").arg(number);
        } else
            s.e0 = alpha * ((T(1) + T(2)) / 2 - tref);
        st.strains[st.element[number]] = s;
    }
    for (const QStringList& f : in.dk) {
        std::array<bool, 6>& h = m.nodes[NodeOfKp(f[1].toInt())].held;
        QStringList labels{f.value(2)};
        labels << f.mid(6);
        for (const QString& lab : labels) {
            static const char* const names[] = {"UX", "UY", "UZ", "ROTX", "ROTY", "ROTZ"};
            for (int d = 0; d < 6; ++d)
                h[d] = h[d] || lab.toUpper() == QLatin1String(names[d]) || lab.toUpper() == QStringLiteral("ALL");
        }
    }
    for (const QStringList& f : in.fk) {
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

} // namespace apdlplane
