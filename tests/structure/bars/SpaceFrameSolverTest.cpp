// The tests' own space-frame solver against closed forms, so that the
// stream tests that lean on it compare with something sound.
#include "SpaceFrameSolver.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace spaceframe;

namespace {

constexpr double E = 2e8, G = 8e7, A = 0.01, Iy = 1e-4, Iz = 2e-4, J = 3e-4;

Element Member(int i, int j)
{
    Element e;
    e.i = i;
    e.j = j;
    e.E = E;
    e.G = G;
    e.A = A;
    e.Iy = Iy;
    e.Iz = Iz;
    e.J = J;
    return e;
}

} // namespace

TEST(SpaceFrameSolver, CantileverAlongAnyAxisAnswersAsTheClosedForms)
{
    // A cantilever of 3 m along global Y, local z up: a tip load in each
    // local direction, a torque and an axial pull at once; the same turned
    // by β = 90° swaps its two bending planes.
    const double L = 3, P = 2;
    for (double beta : {0.0, std::numbers::pi / 2}) {
        Model m;
        m.AddNode({1, 0, 0});
        m.AddNode({1, L, 0});
        m.nodes[0].held = {true, true, true, true, true, true};
        Element e = Member(0, 1);
        e.beta = beta;
        m.elements.push_back(e);
        m.nodalLoads.push_back({1, {P, 3 * P, -P, 0, 5, 0}});
        const Result r = Solve(m);
        ASSERT_TRUE(r.ok);
        const double up = beta == 0 ? Iy : Iz, side = beta == 0 ? Iz : Iy;
        EXPECT_NEAR(r.u[1][2], -P * L * L * L / (3 * E * up), 1e-12) << beta;
        EXPECT_NEAR(r.u[1][0], P * L * L * L / (3 * E * side), 1e-12) << beta;
        EXPECT_NEAR(r.u[1][1], 3 * P * L / (E * A), 1e-12) << beta;
        EXPECT_NEAR(r.u[1][4], 5 * L / (G * J), 1e-12) << beta;
        // Reactions: the loads back, and their moments about the support.
        const Dofs want{-P, -3 * P, P, P * L, -5, P * L};
        for (int d = 0; d < 6; ++d)
            EXPECT_NEAR(r.reaction[0][d], want[d], 1e-9) << beta << ' ' << d;
    }
}

TEST(SpaceFrameSolver, ReleasesSelfWeightElementLoadsAndRigidLinks)
{
    // Two members along X hinged where they meet (the first released about
    // local y at j), a fixed end at each side: each span a propped
    // cantilever of its own under its weight, a point load and a moment.
    const double L = 4, w = 78.5 * A, P = 6;
    Model m;
    for (double x : {0.0, L, 2 * L})
        m.AddNode({x, 0, 0});
    m.nodes[0].held = m.nodes[2].held = {true, true, true, true, true, true};
    m.elements.push_back(Member(0, 1));
    m.elements.push_back(Member(1, 2));
    m.elements[0].releaseJ[4] = true;
    for (Element& e : m.elements)
        e.density = 78.5;
    m.gravity = {0, 0, -1};
    m.elementLoads.push_back({1, ElementLoad::Force, {0, 0, -1}, false, L / 2, P});
    const Result r = Solve(m);
    ASSERT_TRUE(r.ok);
    // Both halves meet at the hinge with one deflection: the two cantilevers
    // (the first under w, the second under w and P at its middle) share the
    // hinge force V found from that compatibility.
    const double c = 3 * E * Iy / (L * L * L);
    const double d1 = w * L * L * L * L / (8 * E * Iy), d2 = d1 + 5 * P * L * L * L / (48 * E * Iy);
    const double V = (d2 - d1) * c / 2, hinge = d1 + V / c;
    EXPECT_NEAR(r.u[1][2], -hinge, 1e-12);
    EXPECT_NEAR(r.end[0][10], 0, 1e-9); // no moment through the hinge
    EXPECT_NEAR(r.reaction[0][2] + r.reaction[2][2], 2 * w * L + P, 1e-9);
    EXPECT_NEAR(r.reaction[0][2], w * L + V, 1e-9);

    // A node hung 1 m under the hinge by a rigid link: a horizontal force on
    // it reaches the hinge with its moment.
    Model h = m;
    h.gravity = {0, 0, 0};
    h.elementLoads.clear();
    const int under = h.AddNode({L, 0, -1});
    h.rigidLinks.push_back({1, under});
    h.nodalLoads.push_back({under, {0, 2, 0, 0, 0, 0}});
    const Result k = Solve(h);
    ASSERT_TRUE(k.ok);
    EXPECT_NEAR(k.u[under][1], k.u[1][1] - k.u[1][3] * -1, 1e-15);
    EXPECT_NEAR(k.reaction[0][1] + k.reaction[2][1], -2, 1e-9);
    EXPECT_NEAR(k.reaction[0][3] + k.reaction[2][3], -2, 1e-9); // 2 × 1 m about X
}

TEST(SpaceFrameSolver, ShortStiffMembersBesideLongOnesAndMechanisms)
{
    // A 30 m cantilever along X with a 0.1 m stub at its tip, loaded there:
    // the stub is 27,000 times as stiff in bending as a 3 m member and moves
    // with the tip, yet the chain answers as the closed form.
    const double P = 10;
    Model m;
    for (int k = 0; k <= 10; ++k)
        m.AddNode({3.0 * k, 0, 0});
    m.AddNode({30.1, 0, 0});
    m.nodes[0].held = {true, true, true, true, true, true};
    for (int k = 0; k + 1 < int(m.nodes.size()); ++k)
        m.elements.push_back(Member(k, k + 1));
    m.nodalLoads.push_back({11, {0, 0, -P, 0, 0, 0}});
    const Result r = Solve(m);
    ASSERT_TRUE(r.ok);
    const double L = 30.1;
    EXPECT_NEAR(r.u[11][2], -P * L * L * L / (3 * E * Iy), 1e-7 * P * L * L * L / (3 * E * Iy));
    EXPECT_TRUE(IsStable(m));

    // On two supports holding it up only it slides and turns about Z; it
    // stands once one end holds it along and across too.
    Model s = m;
    s.nodes[0].held = {false, false, true, true, false, false};
    s.nodes[11].held = {false, false, true, false, false, false};
    EXPECT_FALSE(IsStable(s));
    s.nodes[0].held = {true, true, true, true, false, false};
    s.nodes[11].held = {false, true, true, false, false, false};
    EXPECT_TRUE(IsStable(s));

    // Members of no stiffness (E read as 0) carry nothing: their weight on
    // freedoms nothing holds is a mechanism, not a reaction at every node.
    Model limp = m;
    for (Element& e : limp.elements) {
        e.E = e.G = 0;
        e.density = 25;
    }
    limp.nodes[0].held = {};
    limp.gravity = {0, 0, -1};
    EXPECT_FALSE(Solve(limp).ok);
}
