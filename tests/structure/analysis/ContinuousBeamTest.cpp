// Moments of continuous beams against the textbook values: two equal spans
// under a uniform load and under a point load in one span, three spans under
// a uniform load, a simple span; loads at a support or off the beam bend
// nothing; uniform loads over part of the beam; supports out of order are
// refused.
#include "analysis/ContinuousBeam.h"

#include "records/TarvolaError.h"

#include <gtest/gtest.h>

namespace {

double MomentAt(const TContinuousBeam& beam, const std::vector<TContinuousBeam::TPointLoad>& loads, double q, double x)
{
    std::vector<double> out;
    beam.Moments(loads, q, {x}, out);
    return out.at(0);
}

} // namespace

TEST(ContinuousBeam, MomentsAreTheTextbookValues)
{
    struct Case
    {
        const char* name;
        std::vector<double> supports;
        std::vector<TContinuousBeam::TPointLoad> loads;
        double q, x, expected;
    };
    const double L = 6, P = 10, q = 2;
    const std::vector<Case> cases{
        {"two spans, uniform: middle support -qL²/8", {0, L, 2 * L}, {}, q, L, -q * L * L / 8},
        {"two spans, uniform: 9qL²/128 at 3L/8", {0, L, 2 * L}, {}, q, 3 * L / 8, 9 * q * L * L / 128},
        {"two spans, point at mid first span: -3PL/32 at the support",
         {0, L, 2 * L},
         {{L / 2, P}},
         0,
         L,
         -3 * P * L / 32},
        {"two spans, point at mid first span: 13PL/64 under it",
         {0, L, 2 * L},
         {{L / 2, P}},
         0,
         L / 2,
         13 * P * L / 64},
        {"three spans, uniform: -qL²/10 at the inner supports", {0, L, 2 * L, 3 * L}, {}, q, 2 * L, -q * L * L / 10},
        {"three spans, uniform: qL²/40 at mid middle span", {0, L, 2 * L, 3 * L}, {}, q, 1.5 * L, q * L * L / 40},
        {"simple span: PL/4 under a middle load", {0, L}, {{L / 2, P}}, 0, L / 2, P * L / 4},
        {"uneven spans 4 and 8, uniform: -q(4³+8³)/(8·12) at the support",
         {0, 4, 12},
         {},
         q,
         4,
         -q * (64 + 512) / (8 * 12)},
        {"loads at a support and off the beam bend nothing", {0, L, 2 * L}, {{L, P}, {-1, P}, {3 * L, P}}, 0, L / 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TContinuousBeam beam(c.supports);
        EXPECT_NEAR(MomentAt(beam, c.loads, c.q, c.x), c.expected, 1e-9 * (1 + std::abs(c.expected)));
    }
}

TEST(ContinuousBeam, OneFactoredBeamServesLoadCasesInTurn)
{
    const TContinuousBeam beam({0, 5, 10});
    // A case after another gives what it gives alone.
    const double alone = MomentAt(TContinuousBeam({0, 5, 10}), {{2, 7}}, 0, 2);
    MomentAt(beam, {{8, 100}, {1, 3}}, 4, 6);
    EXPECT_DOUBLE_EQ(MomentAt(beam, {{2, 7}}, 0, 2), alone);
    EXPECT_THROW(TContinuousBeam({0}), TarvolaError);
    EXPECT_THROW(TContinuousBeam({0, 5, 5}), TarvolaError);
}

TEST(ContinuousBeam, StripLoadsGiveTheTextbookValues)
{
    struct Case
    {
        const char* name;
        std::vector<double> supports;
        std::vector<TContinuousBeam::TStripLoad> strips;
        double x, expected;
    };
    const double L = 6, w = 3;
    const std::vector<Case> cases{
        {"simple span, left half loaded: wL²/16 at mid", {0, L}, {{0, L / 2, w}}, L / 2, w * L * L / 16},
        {"simple span, left half loaded: 9wL²/128 at 3L/8", {0, L}, {{0, L / 2, w}}, 3 * L / 8, 9 * w * L * L / 128},
        {"two spans, first loaded: -wL²/16 at the support", {0, L, 2 * L}, {{0, L, w}}, L, -w * L * L / 16},
        {"two spans, a strip over both and beyond: -wL²/8", {0, L, 2 * L}, {{-1, 2 * L + 1, w}}, L, -w * L * L / 8},
        // Two strips of one span each make the uniform load.
        {"three spans, strips meeting: qL²/40 at mid middle span",
         {0, L, 2 * L, 3 * L},
         {{0, 1.5 * L, w}, {1.5 * L, 3 * L, w}},
         1.5 * L,
         w * L * L / 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TContinuousBeam beam(c.supports);
        std::vector<double> out;
        beam.Moments({}, c.strips, 0, {c.x}, out);
        EXPECT_NEAR(out.at(0), c.expected, 1e-9 * (1 + std::abs(c.expected)));
    }
}
