#pragma once
// Temperature for the test space-frame solver (SpaceFrameSolver.h): a free
// thermal strain ε(y, z) = e0 + ky·y + kz·z over an element (local axes),
// turned into the work-equivalent end loads of the element held at both
// ends (released end freedoms condensed out as the solver condenses them)
// and put on its nodes. The end forces the solver reports then lack these
// loads: `EndForces` takes them off again.
#include "SpaceFrameSolver.h"

#include <map>

namespace spaceframe {

struct ThermalStrain
{
    double e0 = 0, ky = 0, kz = 0;
};

using EndLoads = std::array<double, 12>;

// The local end loads of the strain on element `id`, condensed.
inline EndLoads ThermalEndLoads(const Model& m, int id, const ThermalStrain& s)
{
    const Element& e = m.elements[id];
    const double L = Norm(Sub(m.nodes[e.j].at, m.nodes[e.i].at));
    detail::V12 f = detail::V12::Zero();
    // ∫ Bᵀ E ε dV: axial E·A·e0; bending about z from ε = −y·v'', about y
    // from ε = −z·w'' (θy = −w').
    f(0) = -e.E * e.A * s.e0;
    f(6) = e.E * e.A * s.e0;
    f(5) = e.E * e.Iz * s.ky;
    f(11) = -e.E * e.Iz * s.ky;
    f(4) = -e.E * e.Iy * s.kz;
    f(10) = e.E * e.Iy * s.kz;
    detail::M12 k = detail::LocalStiffness(e, L);
    for (int r = 0; r < 12; ++r) {
        if (!(r < 6 ? e.releaseI[r] : e.releaseJ[r - 6]) || k(r, r) == 0)
            continue;
        const detail::M12 k0 = k;
        const detail::V12 f0 = f;
        for (int a = 0; a < 12; ++a) {
            for (int b = 0; b < 12; ++b)
                k(a, b) = k0(a, b) - k0(a, r) * k0(r, b) / k0(r, r);
            f(a) = f0(a) - k0(a, r) * f0(r) / k0(r, r);
        }
    }
    EndLoads out{};
    for (int a = 0; a < 12; ++a)
        out[a] = f(a);
    return out;
}

// Puts the strains' end loads on the nodes, in global axes; returns the
// local end loads by element index.
inline std::map<int, EndLoads> AddThermalLoads(Model& m, const std::map<int, ThermalStrain>& strains)
{
    std::map<int, EndLoads> loads;
    for (const auto& [id, s] : strains) {
        const EndLoads f = ThermalEndLoads(m, id, s);
        loads[id] = f;
        const std::array<Vec3, 3> ax = LocalAxes(m, m.elements[id]);
        const Element& e = m.elements[id];
        for (int end = 0; end < 2; ++end) {
            NodalLoad l;
            l.node = end == 0 ? e.i : e.j;
            for (int part = 0; part < 2; ++part)
                for (int g = 0; g < 3; ++g)
                    for (int r = 0; r < 3; ++r)
                        l.f[3 * part + g] += ax[r][g] * f[6 * end + 3 * part + r];
            m.nodalLoads.push_back(l);
        }
    }
    return loads;
}

// The element's end forces with its thermal end loads taken off.
inline std::array<double, 12> EndForces(const Result& r, const std::map<int, EndLoads>& loads, int id)
{
    std::array<double, 12> f = r.end[id];
    if (loads.count(id))
        for (int a = 0; a < 12; ++a)
            f[a] -= loads.at(id)[a];
    return f;
}

} // namespace spaceframe
