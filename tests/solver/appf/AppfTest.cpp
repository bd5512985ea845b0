// Closed-form checks of the plane-frame solver: every case is compared with
// its hand solution and with global equilibrium.
#include "FrameFixture.h"

#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <functional>

using namespace frametest;

namespace {

const Section kSec;
const double EI = kSec.E * kSec.I;

// Relative closeness with a floor for values near zero.
::testing::AssertionResult Close(double actual, double expected, double rel = 1e-9, double floor = 1e-9)
{
    const double tol = std::max(floor, rel * std::abs(expected));
    if (std::abs(actual - expected) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " != " << expected << " (tol " << tol << ")";
}

// Sum of the reactions (H, V) and of their moments about the origin.
struct Totals
{
    double H = 0, V = 0, M = 0;
};
Totals ReactionTotals(const Model& m)
{
    Totals t;
    for (qsizetype n = 1; n < m.s.appfResult.hvm.size(); ++n) {
        const TReactorForce& r = m.s.appfResult.hvm[n];
        const P at = GetSupportJointPoint(m.sup[n]);
        t.H += r.H;
        t.V += r.V;
        t.M += r.M + at.X * r.V - at.Y * r.H;
    }
    return t;
}

} // namespace

TEST(AppfSolver, CantileverUnderEndLoadAndUniformLoad)
{
    const double L = 4, Pz = 10, q = 5;
    Model m;
    m.ele = Obj({Ele(1, 1, {0, 0}, 2, {2, 0}), Ele(2, 2, {2, 0}, 3, {4, 0})});
    m.sup = Obj({Support({0, 0}, 3)});
    m.loads << Force({4, 0}, Pz, -kPi / 2) << Uniform({0, 0}, {2, 0}, q) << Uniform({2, 0}, {4, 0}, q);
    m.solveLoads();
    EXPECT_EQ(m.s.npj, 1);
    EXPECT_EQ(m.s.npf, 2);
    EXPECT_TRUE(Close(m.dis(8), -(Pz * L * L * L / (3 * EI) + q * L * L * L * L / (8 * EI))));
    EXPECT_TRUE(Close(m.dis(9), -(Pz * L * L / (2 * EI) + q * L * L * L / (6 * EI))));
    EXPECT_TRUE(Close(m.f(1, 2), Pz + q * L));
    EXPECT_TRUE(Close(m.f(1, 3), Pz * L + q * L * L / 2));
    EXPECT_TRUE(Close(m.f(2, 6), 0, 0, 1e-9));
    const TReactorForce r = m.s.appfResult.hvm[1];
    EXPECT_EQ(r.jdh, 1);
    EXPECT_TRUE(Close(r.V, Pz + q * L));
    EXPECT_TRUE(Close(r.M, Pz * L + q * L * L / 2));
    EXPECT_TRUE(Close(r.H, 0));
}

TEST(AppfSolver, ProppedCantileverAndTwoSpanBeamUnderTrapezoid)
{
    {
        const double L = 5, q = 12;
        Model m;
        m.ele = Obj({Ele(1, 1, {0, 0}, 2, {L, 0})});
        m.sup = Obj({Support({0, 0}, 3), Support({L, 0}, 1)});
        m.loads << Uniform({0, 0}, {L, 0}, q);
        m.solveLoads();
        EXPECT_TRUE(Close(m.s.appfResult.hvm[2].V, 3 * q * L / 8));
        EXPECT_TRUE(Close(m.s.appfResult.hvm[1].V, 5 * q * L / 8));
        EXPECT_TRUE(Close(m.f(1, 3), q * L * L / 8));
        EXPECT_TRUE(Close(m.dis(6), q * L * L * L / (48 * EI)));
    }
    // q1 at the left support, q2 at the middle one, drawn both ways: the
    // intensities follow the drawn ends.
    const double L = 6, q1 = 10, q2 = 20;
    const double MB = q1 * L * L / 16 + (q2 - q1) * L * L / 30;
    const double RA = (q1 * L * L / 2 + (q2 - q1) * L * L / 6 - MB) / L;
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        Model m;
        m.ele = Obj({Ele(1, 1, {0, 0}, 2, {L, 0}), Ele(2, 2, {L, 0}, 3, {2 * L, 0})});
        m.sup = Obj({Support({0, 0}, 2), Support({L, 0}, 1), Support({2 * L, 0}, 1)});
        m.loads << (reversed ? Trapezoid({L, 0}, {0, 0}, q2, q1) : Trapezoid({0, 0}, {L, 0}, q1, q2));
        m.solveLoads();
        EXPECT_TRUE(Close(m.f(1, 6), -MB));
        EXPECT_TRUE(Close(m.f(2, 3), MB));
        EXPECT_TRUE(Close(m.s.appfResult.hvm[1].V, RA));
        EXPECT_TRUE(Close(m.s.appfResult.hvm[3].V, -MB / L));
        const Totals t = ReactionTotals(m);
        EXPECT_TRUE(Close(t.V, (q1 + q2) / 2 * L));
        // Load resultant at the centroid of the trapezoid.
        const double xc = L * (q1 + 2 * q2) / (3 * (q1 + q2));
        EXPECT_TRUE(Close(t.M, (q1 + q2) / 2 * L * xc));
    }
}

TEST(AppfSolver, ThreeHingedPortalUnderSideLoad)
{
    const double h = 4, L = 6, H = 10;
    Model m;
    TLine left = Ele(2, 2, {0, h}, 3, {L / 2, h}, kSec, 5); // hinge at the crown
    m.ele = Obj({Ele(1, 1, {0, 0}, 2, {0, h}), left, Ele(3, 3, {L / 2, h}, 4, {L, h}), Ele(4, 4, {L, h}, 5, {L, 0})});
    m.sup = Obj({Support({0, 0}, 2), Support({L, 0}, 2)});
    m.loads << Force({0, h}, H, 0);
    m.solveLoads();
    const auto& hvm = m.s.appfResult.hvm;
    EXPECT_TRUE(Close(hvm[1].V, -H * h / L));
    EXPECT_TRUE(Close(hvm[2].V, H * h / L));
    EXPECT_TRUE(Close(hvm[1].H, -H / 2));
    EXPECT_TRUE(Close(hvm[2].H, -H / 2));
    EXPECT_TRUE(Close(m.f(2, 6), 0, 0, 1e-9));
    EXPECT_TRUE(Close(m.f(3, 3), 0, 0, 1e-9));
    const Totals t = ReactionTotals(m);
    EXPECT_TRUE(Close(t.H, -H));
    EXPECT_TRUE(Close(t.V, 0, 0, 1e-9 * H));
    EXPECT_TRUE(Close(t.M, H * h)); // balances the load's moment about the origin
    // Knee moment: the column top carries H/2 × h.
    EXPECT_TRUE(Close(std::abs(m.f(1, 6)), H / 2 * h));
}

TEST(AppfSolver, SpringSupportSettlementAndHinge)
{
    {
        const double L = 3, Pz = 10, k = 1000;
        Model m;
        m.ele = Obj({Ele(1, 1, {0, 0}, 2, {L, 0})});
        TLine spring = Support({L, 0}, 1);
        SetLineValue(spring, QStringLiteral("k2="), k);
        m.sup = Obj({Support({0, 0}, 3), spring});
        m.loads << Force({L, 0}, Pz, -kPi / 2);
        m.solveLoads();
        const double d = Pz / (k + 3 * EI / (L * L * L));
        EXPECT_TRUE(Close(m.dis(5), -d));
        // The spring takes k·d of the load; the reaction balances the tip load
        // applied on the spring's own joint.
        EXPECT_TRUE(Close(m.s.appfResult.hvm[2].V, k * d));
        EXPECT_TRUE(Close(ReactionTotals(m).V, Pz));

        // In the settlement stage a spring keeps its stiffness: its base
        // settles by d and the joint follows by k·d/(k + 3EI/L³).
        SetLineValue(m.sup[2], QStringLiteral("d2="), -0.01);
        Model s2;
        s2.ele = m.ele;
        s2.sup = m.sup;
        s2.setUp();
        s2.s.BridgeConstructionStageCalculationByDisplacement(1);
        const double c = 3 * EI / (L * L * L), u = k * -0.01 / (k + c);
        EXPECT_TRUE(Close(s2.dis(5), u));
        EXPECT_TRUE(Close(s2.s.appfResult.hvm[2].V, c * u));
        EXPECT_TRUE(Close(s2.f(1, 3), -c * u * L));
        EXPECT_TRUE(Close(ReactionTotals(s2).V, 0, 0, 1e-9));
    }
    // Two cantilevers joined by a hinge at midspan share the load equally.
    const double L = 4, Pz = 12;
    Model m;
    m.ele = Obj({Ele(1, 1, {0, 0}, 2, {L, 0}), Ele(2, 2, {L, 0}, 3, {2 * L, 0}, kSec, 3)});
    m.sup = Obj({Support({0, 0}, 3), Support({2 * L, 0}, 3)});
    m.loads << Force({L, 0}, Pz, -kPi / 2);
    m.solveLoads();
    EXPECT_TRUE(Close(m.dis(5), -(Pz / 2) * L * L * L / (3 * EI)));
    EXPECT_TRUE(Close(m.f(2, 3), 0, 0, 1e-9));
    // End displacements are stored in mrad with 3 decimals.
    EXPECT_NEAR(m.s.fmDis[1][6], -1000 * (Pz / 2) * L * L / (2 * EI), 5e-4);
    EXPECT_NEAR(m.s.fmDis[2][3], 1000 * (Pz / 2) * L * L / (2 * EI), 5e-4);
}

// Beam on supports at 0, 6 and 13 m: the fixed end settles 10 mm, the middle
// support is a spring of 20000 kN/m, the far end a roller. The spring joint
// moves as the hand stiffness solution of the two-span beam says (unknowns:
// deflection and rotation at 6 m, rotation at 13 m).
TEST(AppfSolver, SpringKeepsItsStiffnessWhenASupportSettles)
{
    const double k = 20000, d = -0.01, L1 = 6, L2 = 7;
    Model m;
    m.ele = Obj({Ele(1, 1, {0, 0}, 2, {L1, 0}), Ele(2, 2, {L1, 0}, 3, {L1 + L2, 0})});
    TLine fixed = Support({0, 0}, 3), spring = Support({L1, 0}, 1);
    SetLineValue(fixed, QStringLiteral("d2="), d);
    SetLineValue(spring, QStringLiteral("k2="), k);
    m.sup = Obj({fixed, spring, Support({L1 + L2, 0}, 1)});
    m.setUp();
    m.s.BridgeConstructionStageCalculationByDisplacement(1);

    // Bending stiffness terms of a span: 12EI/L³, 6EI/L², 4EI/L, 2EI/L.
    auto a = [](double L) { return 12 * EI / (L * L * L); };
    auto b = [](double L) { return 6 * EI / (L * L); };
    auto c = [](double L) { return 4 * EI / L; };
    auto e = [](double L) { return 2 * EI / L; };
    // Rows: vertical force and moment at 6 m, moment at 13 m; the settled
    // end (v1 = d, θ1 = 0) moves to the right-hand side.
    double K[3][4] = {
        {a(L1) + a(L2) + k, -b(L1) + b(L2), b(L2), a(L1) * d},
        {-b(L1) + b(L2), c(L1) + c(L2), e(L2), -b(L1) * d},
        {b(L2), e(L2), c(L2), 0},
    };
    for (int i = 0; i < 3; ++i)
        for (int r = i + 1; r < 3; ++r) {
            const double f = K[r][i] / K[i][i];
            for (int col = i; col < 4; ++col)
                K[r][col] -= f * K[i][col];
        }
    double x[3];
    for (int i = 2; i >= 0; --i) {
        double sum = K[i][3];
        for (int col = i + 1; col < 3; ++col)
            sum -= K[i][col] * x[col];
        x[i] = sum / K[i][i];
    }
    EXPECT_TRUE(Close(m.dis(2), d, 1e-12));
    EXPECT_TRUE(Close(m.dis(5), x[0], 1e-8));
    EXPECT_LT(m.dis(5), -3e-4); // a rigid support would hold it at 0
    EXPECT_TRUE(Close(m.dis(6), x[1], 1e-8));
    EXPECT_TRUE(Close(m.dis(9), x[2], 1e-8));
    EXPECT_TRUE(Close(m.s.appfResult.hvm[2].V, -k * x[0], 1e-8));
    EXPECT_TRUE(Close(ReactionTotals(m).V, 0, 0, 1e-6));
}

// A bar with release code 1 is pinned at both ends in every model. A pinned
// portal (0,0)–(0,4)–(6,4)–(6,0) with the brace 1→3 under 30 kN lateral and
// 12 kN/m on the beam matches the same portal whose brace is two halves
// hinged at their outer ends, and the brace holds no moment.
TEST(AppfSolver, CodeOneBarIsPinEnded)
{
    const Section s{2.06e8, 0.003, 2e-5, 0.15, 0.15};
    const double h = 4, L = 6, H = 30, q = 12;
    auto portal = [&](Model& m, std::initializer_list<TLine> brace) {
        m.ele =
            Obj({Ele(1, 1, {0, 0}, 2, {0, h}, s), Ele(2, 2, {0, h}, 3, {L, h}, s), Ele(3, 3, {L, h}, 4, {L, 0}, s)});
        for (const TLine& l : brace)
            m.ele.append(l);
        m.sup = Obj({Support({0, 0}, 2), Support({L, 0}, 2)});
        m.loads << Force({0, h}, H, 0) << Uniform({0, h}, {L, h}, q);
        m.solveLoads();
    };
    Model pinned, hinged;
    portal(pinned, {Ele(4, 1, {0, 0}, 3, {L, h}, s, 1)});
    portal(hinged, {Ele(4, 1, {0, 0}, 5, {L / 2, h / 2}, s, 3), Ele(5, 3, {L, h}, 5, {L / 2, h / 2}, s, 3)});
    for (int f = 1; f <= 12; ++f)
        EXPECT_TRUE(Close(pinned.dis(f), hinged.dis(f), 1e-9, 1e-12)) << f;
    EXPECT_TRUE(Close(pinned.f(4, 3), 0, 0, 1e-9));
    EXPECT_TRUE(Close(pinned.f(4, 6), 0, 0, 1e-9));
    EXPECT_TRUE(Close(pinned.f(4, 1), hinged.f(4, 1), 1e-9));
    for (int k = 1; k <= 3; ++k)
        for (int i = 1; i <= 6; ++i)
            EXPECT_TRUE(Close(pinned.f(k, i), hinged.f(k, i), 1e-9, 1e-9)) << k << " " << i;

    // A load on a pin-ended bar reaches its ends as on a simple beam: P at a
    // quarter of the span gives 3P/4 and P/4.
    const double P = 8, S = 4;
    Model beam;
    beam.ele = Obj({Ele(1, 1, {0, 0}, 2, {S, 0}, s, 1)});
    beam.sup = Obj({Support({0, 0}, 2), Support({S, 0}, 1)});
    beam.loads << Force({S / 4, 0}, P, -kPi / 2, kEleLoadKind);
    beam.solveLoads();
    EXPECT_TRUE(Close(beam.s.appfResult.hvm[1].V, 3 * P / 4));
    EXPECT_TRUE(Close(beam.s.appfResult.hvm[2].V, P / 4));
    EXPECT_TRUE(Close(beam.f(1, 3), 0, 0, 1e-9));
}

TEST(AppfSolver, TemperatureCases)
{
    const double L = 4, alpha = 1.2e-5;
    auto run = [&](Model& m, double t1, double t2, int farSupport) {
        TLine e = Ele(1, 1, {0, 0}, 2, {L, 0});
        SetLineValue(e, QStringLiteral("@="), 1.2);
        SetLineValue(e, QStringLiteral("t1="), t1);
        SetLineValue(e, QStringLiteral("t2="), t2);
        m.ele = Obj({e});
        m.sup = Obj({Support({0, 0}, farSupport == 3 ? 3 : 2), Support({L, 0}, farSupport)});
        m.setUp();
        m.s.BridgeConstructionStageCalculationByTemperature(1);
    };
    {
        Model m;
        run(m, 20, 20, 3);
        const double N = kSec.E * kSec.A * alpha * 20;
        EXPECT_TRUE(Close(m.f(1, 1), N));
        EXPECT_TRUE(Close(m.f(1, 4), -N));
        EXPECT_TRUE(Close(m.s.appfResult.hvm[1].H, N));
        EXPECT_TRUE(Close(ReactionTotals(m).H, 0, 0, 1e-9 * N));
        EXPECT_TRUE(Close(m.dis(4), 0, 0, 1e-15));
    }
    {
        Model m;
        run(m, 0, 20, 3);
        const double h = kSec.ys + kSec.yx;
        EXPECT_TRUE(Close(m.f(1, 3), EI * alpha * 20 / h));
        EXPECT_TRUE(Close(m.f(1, 6), -EI * alpha * 20 / h));
        EXPECT_TRUE(Close(m.f(1, 1), kSec.E * kSec.A * alpha * kSec.ys * 20 / h));
    }
    {
        // Free to expand on a roller: no force, elongation αΔT·L.
        Model m;
        run(m, 20, 20, 1);
        EXPECT_NEAR(m.s.fmDis[1][4], 1000 * alpha * 20 * L, 5e-4);
        for (int i = 1; i <= 6; ++i)
            EXPECT_TRUE(Close(m.f(1, i), 0, 0, 1e-9)) << i;
    }
    // Without temperatures the case clears and does not solve.
    Model none;
    run(none, 0, 0, 3);
    EXPECT_FALSE(none.s.hasTemperature);
    EXPECT_EQ(none.f(1, 1), 0);
}

TEST(AppfSolver, PrattTruss)
{
    // Bottom joints B0..B4 (odd numbers), top joints T0..T4 (even), panels 3 m, height 4 m.
    auto B = [](int k) { return P{3.0 * k, 0}; };
    auto T = [](int k) { return P{3.0 * k, 4}; };
    auto nb = [](int k) { return 2 * k + 1; };
    auto nt = [](int k) { return 2 * k + 2; };
    Model m;
    int e = 0;
    Section truss;
    truss.A = 0.005;
    auto bar = [&](int i, P a, int j, P b) { m.ele.append(Ele(++e, i, a, j, b, truss, 1)); };
    for (int k = 0; k < 4; ++k)
        bar(nb(k), B(k), nb(k + 1), B(k + 1));
    for (int k = 0; k < 4; ++k)
        bar(nt(k), T(k), nt(k + 1), T(k + 1));
    for (int k = 0; k <= 4; ++k)
        bar(nb(k), B(k), nt(k), T(k));
    bar(nt(0), T(0), nb(1), B(1)); // 15
    bar(nt(1), T(1), nb(2), B(2)); // 16
    bar(nb(2), B(2), nt(3), T(3)); // 17
    bar(nb(3), B(3), nt(4), T(4)); // 18
    m.sup = Obj({Support(B(0), 2), Support(B(4), 1)});
    const double Pz = 10;
    for (int k = 1; k <= 3; ++k)
        m.loads << Force(B(k), Pz, -kPi / 2);
    m.solveLoads();
    EXPECT_EQ(m.s.GetStructureType(), QStringLiteral("平面桁架结构"));
    // Forces on the bar at its i end: + compression, - tension.
    EXPECT_TRUE(Close(m.f(6, 1), 1.5 * Pz));     // top chord T1-T2
    EXPECT_TRUE(Close(m.f(2, 1), -1.125 * Pz));  // bottom chord B1-B2
    EXPECT_TRUE(Close(m.f(16, 1), -0.625 * Pz)); // diagonal T1-B2
    EXPECT_TRUE(Close(m.f(1, 1), 0, 0, 1e-9));   // end panel bottom chord
    EXPECT_TRUE(Close(m.s.appfResult.hvm[1].V, 1.5 * Pz));
    const Totals t = ReactionTotals(m);
    EXPECT_TRUE(Close(t.V, 3 * Pz));
    EXPECT_TRUE(Close(t.M, Pz * (3 + 6 + 9)));
    // Bars carry no shear or moment keys, and the lines lost their inertia.
    EXPECT_EQ(m.key(16, "f2="), 0);
    EXPECT_EQ(m.key(16, "f3="), 0);
    EXPECT_EQ(m.key(16, "iy="), 0);
}

TEST(AppfSolver, RigidArmsCarryTheirMoment)
{
    // Element axis 0.5 below the joints, joined to them by vertical arms.
    const double L = 6, e = 0.5;
    TLine beam = Ele(1, 1, {0, -e}, 2, {L, -e});
    SetLineValue(beam, QStringLiteral("GB1="), 1);
    SetLineValue(beam, QStringLiteral("gP1="), 0);
    SetLineValue(beam, QStringLiteral("gP2="), 0);
    SetLineValue(beam, QStringLiteral("GB2="), 1);
    SetLineValue(beam, QStringLiteral("gP3="), L);
    SetLineValue(beam, QStringLiteral("gP4="), 0);
    const TOLines ele = Obj({beam});
    const TOLines sup = Obj({Support({0, -e}, 2), Support({L, -e}, 1)});
    {
        // A pull at the level of the joints bends the eccentric axis uniformly.
        Model m;
        m.ele = ele;
        m.sup = sup;
        m.loads << Force({L, -e}, 10, 0);
        m.solveLoads();
        EXPECT_TRUE(Close(m.f(1, 4), 10));
        EXPECT_TRUE(Close(m.f(1, 3), 10 * e));
        EXPECT_TRUE(Close(m.f(1, 6), -10 * e));
        EXPECT_NEAR(m.s.fmDis[1][3], 1000 * 10 * e * L / (2 * EI), 5e-4);
    }
    {
        // An axial load on the axis reaches the pinned joint through the arm:
        // the supports take the couple q·L·e.
        const double q = 2;
        Model m;
        m.ele = ele;
        m.sup = sup;
        m.loads << WholeElement(beam, q, 0);
        m.solveLoads();
        ASSERT_EQ(m.s.npf, 1);
        EXPECT_EQ(m.s.Loadxx[1][2], 4);
        EXPECT_TRUE(Close(m.s.appfResult.hvm[1].V, q * e));
        EXPECT_TRUE(Close(m.s.appfResult.hvm[2].V, -q * e));
        EXPECT_TRUE(Close(m.s.appfResult.hvm[1].H, -q * L));
    }
    // Arm matrix and its transpose agree for short arms too.
    Tappf s;
    TLine shortArm = beam;
    SetLineValue(shortArm, QStringLiteral("gP2="), -e + 0.005);
    const TMat6 g = s.GetGangBiTransformatinMatrix(shortArm);
    const TMat6 gt = s.GetInverseGangBiTransformatinMatrix(shortArm);
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 6; ++c)
            EXPECT_EQ(g(r, c), gt(c, r));
    EXPECT_NEAR(g(1, 3), 0.005, 1e-12);
}

TEST(AppfSolver, SameDisplacementLinkAndSelfWeightStages)
{
    const double L = 3, Pz = 6;
    Model m;
    m.ele = Obj({Ele(1, 1, {0, 0}, 2, {L, 0}), Ele(2, 3, {0, 2}, 4, {L, 2})});
    m.sup = Obj({Support({0, 0}, 3), Support({0, 2}, 3)});
    TOLinesSet page{TOLines(), m.ele, Obj({Line({L, 0}, {L, 2}, kSameDisplacementLinkKind)})};
    m.links = SetSameDisplacementDofNumbers(m.ele, page);
    ASSERT_EQ(m.links.size(), 2);
    EXPECT_EQ(GetLineValue(page[2][1], QStringLiteral("Jdh1=")), 5);
    EXPECT_EQ(GetSameDisplacementDofNumbers(m.links)[1], (TSameDisplacementRow{0, 11, 5}));
    m.loads << Force({L, 2}, Pz, -kPi / 2);
    m.solveLoads();
    EXPECT_EQ(m.s.bandWidth, 7);
    const double d = -Pz / 2 * L * L * L / (3 * EI);
    EXPECT_TRUE(Close(m.dis(5), d));
    EXPECT_TRUE(Close(m.dis(11), d));
    EXPECT_TRUE(Close(ReactionTotals(m).V, Pz));

    // Self weight of stage 2 loads only the elements erected in stage 2.
    Model sw;
    TLine first = Ele(1, 1, {0, 0}, 2, {2, 0});
    TLine second = Ele(2, 2, {2, 0}, 3, {5, 0});
    SetLineValue(first, QStringLiteral("r="), 25);
    SetLineValue(second, QStringLiteral("r="), 25);
    SetLineValue(second, QStringLiteral("asmNum="), 2);
    sw.ele = Obj({first, second});
    sw.sup = Obj({Support({0, 0}, 3)});
    sw.setUp();
    for (int stage : {1, 2}) {
        sw.s.BridgeConstructionStageCalculationBySelfWeight(stage);
        const double len = stage == 1 ? 2 : 3, x = stage == 1 ? 1 : 3.5;
        const double w = 25 * kSec.A * len;
        EXPECT_TRUE(Close(sw.s.appfResult.hvm[1].V, w)) << stage;
        EXPECT_TRUE(Close(sw.s.appfResult.hvm[1].M, w * x)) << stage;
    }
}

TEST(AppfSolver, ConcentratedMomentsBalance)
{
    // Fixed-end forces of a moment at any position balance it.
    Tappf s;
    const double L = 4, M0 = 7;
    for (int type : {5, 6, 7})
        for (double a : {0.0, 1.0, 2.5, 4.0}) {
            const TVec6 f = s.EleLocalFixedEndForce(type, M0, 0, a, 0, L);
            EXPECT_NEAR(f[2] + f[5], 0, 1e-12) << type << " " << a;
            EXPECT_NEAR(f[5] * L + f[3] + f[6] + M0, 0, 1e-12) << type << " " << a;
        }
    // A moment arc inside a simply supported span: reactions are a couple.
    Model m;
    m.ele = Obj({Ele(1, 1, {0, 0}, 2, {6, 0})});
    m.sup = Obj({Support({0, 0}, 2), Support({6, 0}, 1)});
    TOLines arc = Moment({2, 0}, 9, kEleLoadKind);
    m.loads << arc;
    m.solveLoads();
    ASSERT_EQ(m.s.npf, 1);
    EXPECT_EQ(m.s.Loadxx[1][2], 7);
    EXPECT_TRUE(Close(m.s.appfResult.hvm[1].V, 9.0 / 6));
    EXPECT_TRUE(Close(m.s.appfResult.hvm[2].V, -9.0 / 6));
    EXPECT_TRUE(Close(ReactionTotals(m).M, -9));
}

TEST(AppfSolver, SingularSystemsStopWithMessage)
{
    const QString keys[] = {"f1=", "f2=", "f3=", "f4=", "f5=", "f6=", "d1=", "d2=", "d3=", "d4=", "d5=", "d6="};
    struct Case
    {
        const char* name;
        TOLines sup;
    };
    const Case cases[] = {{"no support", Obj({})}, {"rollers only", Obj({Support({0, 0}, 1), Support({4, 0}, 1)})}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m;
        m.ele = Obj({Ele(1, 1, {0, 0}, 2, {4, 0})});
        m.sup = c.sup;
        m.loads << Force({4, 0}, 5, -kPi / 2);
        try {
            m.solveLoads(false);
            ADD_FAILURE() << "no error";
        } catch (const TarvolaError& e) {
            // The message names a joint of the beam that nothing holds.
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("结构计算失败：节点1的")) ||
                        e.message().startsWith(QStringLiteral("结构计算失败：节点2的")))
                << e.message().toStdString();
        }
        for (const QString& k : keys)
            EXPECT_TRUE(std::isfinite(GetLineValue(m.s.eleOlines[1], k)));
    }
    // A square truss panel without a diagonal is a mechanism.
    Model sq;
    Section bar;
    sq.ele = Obj({Ele(1, 1, {0, 0}, 2, {0, 3}, bar, 1), Ele(2, 1, {0, 0}, 3, {3, 0}, bar, 1),
                  Ele(3, 2, {0, 3}, 4, {3, 3}, bar, 1), Ele(4, 3, {3, 0}, 4, {3, 3}, bar, 1)});
    sq.sup = Obj({Support({0, 0}, 2), Support({3, 0}, 1)});
    sq.loads << Force({0, 3}, 5, 0);
    EXPECT_THROW(sq.solveLoads(), TarvolaError);
}

// A property the solver cannot compute with is refused naming the element
// and the property, before anything is solved.
TEST(AppfSolver, ElementPropertiesItCannotComputeWithAreRefusedByName)
{
    struct Case
    {
        const char* key;
        double value;
        int code;
        const char16_t* message;
    };
    const Case cases[] = {
        {"em=", 0, 2, u"单元2的弹性模量“0”无效，须为大于0且不超过1E30的数值，无法计算！"},
        {"em=", -5, 2, u"单元2的弹性模量“-5”无效，须为大于0且不超过1E30的数值，无法计算！"},
        {"em=", 1e308, 2, u"单元2的弹性模量“1E308”无效，须为大于0且不超过1E30的数值，无法计算！"},
        {"a=", 0, 2, u"单元2的截面面积“0”无效，须为大于0且不超过1E30的数值，无法计算！"},
        {"a1=", -0.01, 2, u"单元2的截面面积“-0.01”无效，须为大于0且不超过1E30的数值，无法计算！"},
        {"iy=", -1e-4, 2, u"单元2的惯性矩“-0.0001”无效，须为不小于0且不超过1E30的数值，无法计算！"},
        // A bar that bends needs an inertia; a pinned one has none.
        {"iy=", 0, 2, u"单元2的惯性矩“0”无效，须为大于0且不超过1E30的数值，无法计算！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + std::to_string(c.value));
        Model m;
        TLine bad = Ele(2, 2, {4, 0}, 3, {8, 0}, {}, c.code);
        SetLineValue(bad, QString::fromLatin1(c.key), c.value);
        m.ele = Obj({Ele(1, 1, {0, 0}, 2, {4, 0}), bad});
        m.sup = Obj({Support({0, 0}, 2), Support({8, 0}, 1)});
        m.loads << Force({4, 0}, 5, -kPi / 2);
        try {
            m.solveLoads();
            ADD_FAILURE() << "solved";
        } catch (const TarvolaError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf16(c.message));
        }
    }
    // A pinned bar without inertia in a frame is solved.
    Model pinned;
    Section noBending;
    noBending.I = 0;
    pinned.ele = Obj({Ele(1, 1, {0, 0}, 2, {0, 4}), Ele(2, 2, {0, 4}, 3, {4, 0}, noBending, 1)});
    pinned.sup = Obj({Support({0, 0}, 3), Support({4, 0}, 2)});
    pinned.loads << Force({0, 4}, 5, 0);
    EXPECT_NO_THROW(pinned.solveLoads());
    // The self weight takes the unit weight as it is: none below 0.
    Model weight;
    TLine heavy = Ele(1, 1, {0, 0}, 2, {4, 0});
    SetLineValue(heavy, QStringLiteral("r="), -25);
    weight.ele = Obj({heavy});
    weight.sup = Obj({Support({0, 0}, 2), Support({4, 0}, 1)});
    weight.setUp();
    try {
        weight.s.BridgeConstructionStageCalculationBySelfWeight(1);
        ADD_FAILURE() << "solved";
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("单元1的单元容重“-25”无效，须为不小于0且不超过1E30的数值，无法计算！"));
    }
}

// A heated element whose temperatures the solver cannot compute with, and
// loads whose fixed-end forces are no finite number, are refused naming the
// element (and the temperature), not as a singular system.
TEST(AppfSolver, TemperaturesAndLoadsItCannotComputeWithAreRefusedByElement)
{
    struct Case
    {
        const char* key;
        double value;
        const char16_t* message;
    };
    const Case cases[] = {
        {"t1=", 1e308, u"单元2的顶缘温度t1“1E308”无效，须为绝对值不超过1E30的数值，无法计算！"},
        {"t2=", -1e31, u"单元2的底缘温度t2“-1E31”无效，须为绝对值不超过1E30的数值，无法计算！"},
        {"@=", 1e300, u"单元2的线膨胀系数@“1E300”无效，须为绝对值不超过1E30的数值，无法计算！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Model m;
        TLine heated = Ele(2, 2, {4, 0}, 3, {8, 0});
        SetLineValue(heated, QStringLiteral("@="), 1.2);
        SetLineValue(heated, QStringLiteral("t1="), 20);
        SetLineValue(heated, QStringLiteral("t2="), 10);
        SetLineValue(heated, QString::fromLatin1(c.key), c.value);
        m.ele = Obj({Ele(1, 1, {0, 0}, 2, {4, 0}), heated});
        m.sup = Obj({Support({0, 0}, 3), Support({8, 0}, 3)});
        m.setUp();
        try {
            m.s.BridgeConstructionStageCalculationByTemperature(1);
            ADD_FAILURE() << "solved";
        } catch (const TarvolaError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf16(c.message));
        }
    }
    // A uniform load of 1E308 over 4 m makes end forces beyond any number.
    Model loaded;
    loaded.ele = Obj({Ele(1, 1, {0, 0}, 2, {4, 0})});
    loaded.sup = Obj({Support({0, 0}, 2), Support({4, 0}, 1)});
    loaded.loads << Uniform({0, 0}, {4, 0}, 1e308);
    try {
        loaded.solveLoads();
        ADD_FAILURE() << "solved";
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("单元1的荷载或温度产生的固端力超出可计算的范围，无法计算！"));
    }
}

// A joint that a bar holds but that moves across it without resistance is a
// mechanism, not a joint at rest: two pinned bars in line under a load
// across them.
TEST(AppfSolver, AJointFreeToMoveAcrossItsBarsIsAMechanism)
{
    Model m;
    Section bar;
    bar.I = 0;
    m.ele = Obj({Ele(1, 1, {0, 0}, 2, {4, 0}, bar, 1), Ele(2, 2, {4, 0}, 3, {8, 0}, bar, 1)});
    m.sup = Obj({Support({0, 0}, 2), Support({8, 0}, 2)});
    m.loads << Force({4, 0}, 5, -kPi / 2);
    try {
        m.solveLoads();
        ADD_FAILURE() << "solved";
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("节点2在竖直方向没有刚度（相连单元不能约束该方向的位移或刚度与结构相差过大），"
                                 "不能承受作用在该节点上的荷载，无法计算！"));
    }
}

TEST(AppfSolver, LoadSortingConflictAndEmptyCases)
{
    // A ribbon whose two candidate lines lie on two elements stops the stage.
    Model m;
    m.ele = Obj({Ele(1, 1, {0, 0}, 2, {4, 0}), Ele(2, 3, {0, 3}, 4, {4, 3})});
    m.sup = Obj({Support({0, 0}, 3), Support({0, 3}, 3)});
    TLine top = Line({0, 5}, {4, 5}, kDistributedLoadKind);
    SetLineValue(top, QStringLiteral("q="), 4);
    m.loads << Obj({top, Line({0, 3}, {0, 0}, kDistributedLoadKind), Line({4, 3}, {4, 0}, kDistributedLoadKind)});
    try {
        m.solveLoads();
        ADD_FAILURE() << "no error";
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), kTwoElementUniformLoadText);
    }

    // A case without loads clears the results of the previous case.
    Model c;
    c.ele = Obj({Ele(1, 1, {0, 0}, 2, {4, 0})});
    c.sup = Obj({Support({0, 0}, 3)});
    c.loads << Force({4, 0}, 5, -kPi / 2);
    c.solveLoads(false);
    EXPECT_EQ(c.key(1, "f2="), 5);
    EXPECT_EQ(c.s.appfResult.hvm[1].V, 5);
    c.s.LoadOlinesSet = {TOLines()};
    c.s.BridgeConstructionStageCalculationByLoad(1);
    EXPECT_EQ(c.key(1, "f2="), 0);
    EXPECT_EQ(c.key(1, "d5="), 0);
    EXPECT_EQ(c.s.appfResult.hvm[1].V, 0);
    EXPECT_EQ(c.s.allFef[1][2], 0);
    c.solveLoads(false);
    c.s.BridgeConstructionStageCalculationByDisplacement(1);
    EXPECT_EQ(c.key(1, "f2="), 0);
}

// After the self weight, the load stage solved with the kept factorisation
// equals the whole solution to the last bit where the factor holds for any
// load; it does not hold where a freedom is held for want of stiffness (the
// joint of an element taken out) or freedoms are linked.
TEST(AppfSolver, LoadStageOnTheSelfWeightFactorEqualsItsWholeSolution)
{
    const auto weighed = [](TLine l) {
        SetLineValue(l, QStringLiteral("r="), 25);
        return l;
    };
    const auto stages = [](Model& m, bool again) {
        m.setUp();
        m.s.BridgeConstructionStageCalculationBySelfWeight(1);
        const bool holds = m.s.FactorHoldsForAnyLoad();
        m.s.LoadOlinesSet = m.loads;
        if (again)
            m.s.BridgeConstructionStageCalculationByLoadAgain();
        else
            m.s.BridgeConstructionStageCalculationByLoad(1);
        return holds;
    };
    const auto beam = [&](Model& m) {
        m.ele = Obj({weighed(Ele(1, 1, {0, 0}, 2, {2.5, 0})), weighed(Ele(2, 2, {2.5, 0}, 3, {6, 0})),
                     weighed(Ele(3, 3, {6, 0}, 4, {7.3, 0}))});
        m.sup = Obj({Support({0, 0}, 2), Support({6, 0}, 1), Support({7.3, 0}, 1)});
        m.loads << Uniform({0.7, 0}, {2.5, 0}, 13.7) << Force({4.1, 0}, 9.3, -kPi / 2);
    };
    Model again, whole;
    beam(again);
    beam(whole);
    EXPECT_TRUE(stages(again, true));
    stages(whole, false);
    ASSERT_EQ(again.s.allFef.size(), whole.s.allFef.size());
    for (size_t k = 1; k < whole.s.allFef.size(); ++k)
        for (int i = 1; i <= 6; ++i)
            EXPECT_EQ(again.f(int(k), i), whole.f(int(k), i)) << k << " " << i;
    ASSERT_EQ(again.s.dis().size(), whole.s.dis().size());
    for (size_t f = 1; f < whole.s.dis().size(); ++f)
        EXPECT_EQ(again.dis(int(f)), whole.dis(int(f))) << f;

    // An element taken out leaves its far joint without stiffness.
    Model removed;
    TLine out = weighed(Ele(2, 2, {2, 0}, 3, {5, 0}));
    SetLineValue(out, QStringLiteral("delNum="), 1);
    removed.ele = Obj({weighed(Ele(1, 1, {0, 0}, 2, {2, 0})), out});
    removed.sup = Obj({Support({0, 0}, 3)});
    removed.loads << Force({2, 0}, 10, -kPi / 2);
    EXPECT_FALSE(stages(removed, false));

    Model linked;
    linked.ele = Obj({weighed(Ele(1, 1, {0, 0}, 2, {3, 0})), weighed(Ele(2, 3, {0, 2}, 4, {3, 2}))});
    linked.sup = Obj({Support({0, 0}, 3), Support({0, 2}, 3)});
    TOLinesSet page{TOLines(), linked.ele, Obj({Line({3, 0}, {3, 2}, kSameDisplacementLinkKind)})};
    linked.links = SetSameDisplacementDofNumbers(linked.ele, page);
    linked.loads << Force({3, 2}, 6, -kPi / 2);
    EXPECT_FALSE(stages(linked, false));
}

// Every solution the solver gives is in equilibrium: the reactions balance
// the loads (forces and moments) and every free joint balances its load.
// A model that cannot carry its load is refused naming the joint or element,
// with no end forces written. Each case is checked against statics alone.
TEST(AppfSolver, EverySolutionIsInEquilibriumOrRefusedByName)
{
    Section pinBar;
    pinBar.I = 0;
    Section soft;
    soft.E = 1e-30;
    Section vanishing;
    vanishing.E = 1e-300;
    Section huge;
    huge.E = 1e30;
    huge.A = 1e30;
    struct Case
    {
        const char* name;
        std::function<void(Model&)> build;
        // Applied load totals (H, V and moment about the origin), and the
        // root moment statics give where the model is statically
        // determinate (NaN where it is not checked).
        Totals load;
        double rootMoment;
        // Where the model must be refused: what the message names.
        const char16_t* refusal;
    };
    std::vector<Case> cases;
    {
        // A joint moment on a joint whose rotation nothing resists.
        Case c{"two pinned bars in line, moment at their joint", nullptr, {0, 0, 10}, NAN, u"节点2"};
        c.build = [=](Model& m) {
            m.ele = Obj({Ele(1, 1, {0, 0}, 2, {4, 0}, pinBar, 1), Ele(2, 2, {4, 0}, 3, {8, 0}, pinBar, 1)});
            m.sup = Obj({Support({0, 0}, 2), Support({8, 0}, 2)});
            m.loads << Moment({4, 0}, 10);
        };
        cases.push_back(c);
    }
    {
        Case c{"cantilever released at its loaded free end", nullptr, {0, 0, 5}, NAN, u"节点2"};
        c.build = [=](Model& m) {
            m.ele = Obj({Ele(1, 1, {0, 0}, 2, {2, 0}, {}, 5)});
            m.sup = Obj({Support({0, 0}, 3)});
            m.loads << Moment({2, 0}, 5);
        };
        cases.push_back(c);
    }
    {
        // A soft but real stiffness carries its load: statics give V 10, M 20.
        Case c{"2 m cantilever of E 1E-30, 10 at the tip", nullptr, {0, -10, -20}, 20, nullptr};
        c.build = [=](Model& m) {
            m.ele = Obj({Ele(1, 1, {0, 0}, 2, {2, 0}, soft)});
            m.sup = Obj({Support({0, 0}, 3)});
            m.loads << Force({2, 0}, 10, -kPi / 2);
        };
        cases.push_back(c);
    }
    {
        Case c{"outer element of E 1E-300 on a steel one", nullptr, {0, -10, -40}, 40, nullptr};
        c.build = [=](Model& m) {
            m.ele = Obj({Ele(1, 1, {0, 0}, 2, {2, 0}), Ele(2, 2, {2, 0}, 3, {4, 0}, vanishing)});
            m.sup = Obj({Support({0, 0}, 3)});
            m.loads << Force({4, 0}, 10, -kPi / 2);
        };
        cases.push_back(c);
    }
    {
        Case c{"vertical 2 m cantilever of E and A 1E30, tip moment 5", nullptr, {0, 0, 5}, -5, nullptr};
        c.build = [=](Model& m) {
            m.ele = Obj({Ele(1, 1, {0, 0}, 2, {0, 2}, huge)});
            m.sup = Obj({Support({0, 0}, 3)});
            m.loads << Moment({0, 2}, 5);
        };
        cases.push_back(c);
    }
    {
        // Stiff along the bar, soft across it: the bending terms are 1E34
        // times the axial ones, on a bar at 60 degrees.
        Case c{"inclined 2 m cantilever of E and A 1E30, tip moment 5", nullptr, {0, 0, 5}, -5, nullptr};
        c.build = [=](Model& m) {
            m.ele = Obj({Ele(1, 1, {0, 0}, 2, {1, std::sqrt(3.0)}, huge)});
            m.sup = Obj({Support({0, 0}, 3)});
            m.loads << Moment({1, std::sqrt(3.0)}, 5);
        };
        cases.push_back(c);
    }
    {
        // Pinned bars on one inclined line: across it the middle joint has
        // only what rounding leaves of the bars' axial stiffness.
        const P a{0, 0}, b{3.3, 1.1}, e{6.6, 2.2};
        const double t = std::atan2(1.1, 3.3) - kPi / 2;
        const Totals load{1e6 * std::cos(t), 1e6 * std::sin(t), b.X * 1e6 * std::sin(t) - b.Y * 1e6 * std::cos(t)};
        Case c{"pinned bars in one inclined line, 1E6 across at their joint", nullptr, load, NAN, u"节点2"};
        c.build = [=](Model& m) {
            m.ele = Obj({Ele(1, 1, a, 2, b, pinBar, 1), Ele(2, 2, b, 3, e, pinBar, 1)});
            m.sup = Obj({Support(a, 2), Support(e, 2)});
            m.loads << Force(b, 1e6, t);
        };
        cases.push_back(c);
    }
    {
        // Frame bars in one line between two pins, both released at their
        // joint: the joint's stiffness across them is a remainder of their
        // releases' condensation.
        Case c{"released frame bars in line between pins, 1E6 at their joint", nullptr, {0, -1e6, -4e6}, NAN, u"节点"};
        c.build = [=](Model& m) {
            m.ele = Obj({Ele(1, 1, {0, 0}, 2, {4, 0}, {}, 5), Ele(2, 2, {4, 0}, 3, {8, 0}, {}, 3)});
            m.sup = Obj({Support({0, 0}, 2), Support({8, 0}, 2)});
            m.loads << Force({4, 0}, 1e6, -kPi / 2);
        };
        cases.push_back(c);
    }
    {
        // A stiffness ratio of 5E21 between the two spans of one beam.
        Section stiff;
        stiff.E = 1e30;
        Case c{"two-span beam, one span 5E21 times stiffer", nullptr, {0, -20, -80}, NAN, nullptr};
        c.build = [=](Model& m) {
            m.ele = Obj({Ele(1, 1, {0, 0}, 2, {4, 0}, stiff), Ele(2, 2, {4, 0}, 3, {8, 0})});
            m.sup = Obj({Support({0, 0}, 2), Support({4, 0}, 1), Support({8, 0}, 1)});
            m.loads << Force({2, 0}, 10, -kPi / 2) << Force({6, 0}, 10, -kPi / 2);
        };
        cases.push_back(c);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m;
        c.build(m);
        try {
            m.solveLoads();
        } catch (const TarvolaError& e) {
            if (c.refusal == nullptr) {
                // Refusing a model statics can solve is allowed only by name.
                EXPECT_TRUE(e.message().contains(QStringLiteral("单元")) ||
                            e.message().contains(QStringLiteral("节点")))
                    << e.message().toStdString();
            } else {
                EXPECT_TRUE(e.message().contains(QString::fromUtf16(c.refusal))) << e.message().toStdString();
            }
            EXPECT_NE(e.message(), kSingularSystemText);
            for (qsizetype k = 1; k < m.s.eleOlines.size(); ++k)
                EXPECT_EQ(GetLineValue(m.s.eleOlines[k], QStringLiteral("f1=")), 0) << "end forces written";
            continue;
        }
        if (c.refusal != nullptr) {
            ADD_FAILURE() << "solved a model that cannot carry its load";
            continue;
        }
        const Totals r = ReactionTotals(m);
        const double scale = 1e-6 * (std::abs(c.load.H) + std::abs(c.load.V) + std::abs(c.load.M) + 1);
        EXPECT_NEAR(r.H + c.load.H, 0, scale);
        EXPECT_NEAR(r.V + c.load.V, 0, scale);
        EXPECT_NEAR(r.M + c.load.M, 0, scale * 10);
        if (!std::isnan(c.rootMoment)) {
            EXPECT_NEAR(m.s.appfResult.hvm[1].M, c.rootMoment, 1e-6 * std::abs(c.rootMoment));
        }
    }
}
