// The prestress case: tendon loads on the elements under a tendon, and the
// effective tendon stress along it.
#include "FrameFixture.h"

#include "appf/AppfSolve.h"
#include "prestress/PrestressTendon.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

using namespace frametest;

namespace {

TLine TendonLine(P a, P b)
{
    TLine l = Line(a, b, 1901);
    return l;
}

// gN 2 strands of class 3 (15.2 mm, 139 mm²) at 1000 MPa without losses: 278 kN.
TOLines Tendon(QList<TLine> lines, double secYs)
{
    TOLines o{TLine()};
    o.append(lines);
    TLine& l = o[1];
    SetLineValue(l, QStringLiteral("gN="), 2);
    SetLineValue(l, QStringLiteral("psbClass="), 3);
    SetLineValue(l, QStringLiteral("kzhiYingLi="), 1000);
    SetLineValue(l, QStringLiteral("secYs="), secYs);
    SetLineValue(l, QStringLiteral("beginElement="), 1);
    SetLineValue(l, QStringLiteral("zlType="), 1);
    l.lineStr += QStringLiteral("<N1>");
    return o;
}

void Girder(Model& m)
{
    Section s;
    s.E = 3.45e7;
    s.A = 0.5;
    s.I = 0.04;
    s.ys = s.yx = 0.5;
    m.ele = Obj({Ele(1, 1, {0, 0}, 2, {5, 0}, s), Ele(2, 2, {5, 0}, 3, {10, 0}, s)});
    m.sup = Obj({Support({0, 0}, 2), Support({10, 0}, 1)});
}

} // namespace

TEST(Prestress, StraightEccentricTendonOnSimpleBeam)
{
    Model m;
    Girder(m);
    // Drawn away from the beam; 0.8 below the top fibre = 0.3 below the axis.
    m.setUp();
    m.s.psbOLinesSet = {TOLines(), Tendon({TendonLine({100, 50}, {110, 50})}, 0.8)};
    m.s.BridgeConstructionStageCalculationByPsb(1);
    EXPECT_EQ(m.s.uPresstressed, 1);
    const double F = 278, e = 0.3;
    for (int k : {1, 2}) {
        EXPECT_NEAR(m.f(k, 1), F, 1e-9) << k;
        EXPECT_NEAR(m.f(k, 4), -F, 1e-9) << k;
        EXPECT_NEAR(m.f(k, 3), F * e, 1e-9) << k;
        EXPECT_NEAR(m.f(k, 6), -F * e, 1e-9) << k;
    }
    // Self-equilibrated: no reactions; no curvature loads; the force enters
    // each element once at its start and once at its end.
    for (int n : {1, 2}) {
        EXPECT_NEAR(m.s.appfResult.hvm[n].H, 0, 1e-9);
        EXPECT_NEAR(m.s.appfResult.hvm[n].V, 0, 1e-9);
    }
    int starts = 0, ends = 0;
    for (int n = 1; n <= m.s.npf; ++n) {
        EXPECT_NE(m.s.Loadxx[n][2], 1);
        if (m.s.Loadxx[n][2] == 3)
            (m.s.dff[n][3] == 0 ? starts : ends)++;
    }
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(m.s.npj, 2);

    // Without tendons the case clears the previous results.
    m.s.psbOLinesSet = {TOLines()};
    m.s.BridgeConstructionStageCalculationByPsb(1);
    EXPECT_EQ(m.s.uPresstressed, 0);
    EXPECT_EQ(m.f(1, 1), 0);
}

TEST(Prestress, DrapedTendonGetsFilletsAndCurvatureLoads)
{
    Model m;
    Girder(m);
    m.setUp();
    TOLines t = Tendon({TendonLine({0, 0}, {5, -0.3}), TendonLine({5, -0.3}, {10, 0})}, 0.5);
    SetLineValue(t[1], QStringLiteral("LineCount="), 2);
    SetLineValue(t[1], QStringLiteral("r2="), 20);
    m.s.psbOLinesSet = {TOLines(), t};
    m.s.BridgeConstructionStageCalculationByPsb(1);
    ASSERT_EQ(m.s.psbOLinesSet[1].size(), 4); // line, fillet arc, line
    EXPECT_TRUE(IsCurvedLine(m.s.psbOLinesSet[1][2]));
    int curvature = 0;
    double up = 0;
    for (int n = 1; n <= m.s.npf; ++n)
        if (m.s.Loadxx[n][2] == 1) {
            ++curvature;
            up += m.s.dff[n][1];
        }
    EXPECT_GT(curvature, 0);
    EXPECT_GT(up, 0); // a sagging tendon lifts the girder

    // A tendon that does not reach over an element end stops the case.
    Model short_;
    Girder(short_);
    short_.setUp();
    TOLines bent =
        Tendon({TendonLine({0, 0}, {6, -0.3}), TendonLine({6, -0.3}, {4, -0.2}), TendonLine({4, -0.2}, {10, 0})}, 0.5);
    short_.s.psbOLinesSet = {TOLines(), bent};
    EXPECT_THROW(short_.s.BridgeConstructionStageCalculationByPsb(1), TarvolaError);
}

TEST(Prestress, EffectiveStressAndStageStore)
{
    TOLines t = Tendon({TendonLine({0, 0}, {10, 0})}, 0.5);
    SetLineValue(t[1], QStringLiteral("pianCha="), 0.002);
    const QList<double> s = GetPsbEffectiveStressArray(t, 0.4);
    ASSERT_EQ(s.size(), 27);
    EXPECT_NEAR(s[1], 1000, 1e-9);
    EXPECT_NEAR(s[26], 1000 * std::exp(-0.02), 1e-9);
    // Served from both ends: symmetric.
    SetLineValue(t[1], QStringLiteral("zlType="), 0);
    const QList<double> b = GetPsbEffectiveStressArray(t, 0.4);
    EXPECT_NEAR(b[26], 1000, 1e-9);
    EXPECT_NEAR(b[6], b[21], 1e-9);
    // Anchorage draw-in: the influence length reaches its limit L/2 here, so
    // the anchor loses 2·(σ(0) − σ(5)) and the draw-in left over (ΔL·Ep less
    // the area 2·∫₀^5 (σ − σ(5)) dx) spread evenly over the half.
    SetLineValue(t[1], QStringLiteral("HuiSuo="), 0.006);
    const QList<double> h = GetPsbEffectiveStressArray(t, 0.4);
    const double area = 2 * (1000 / 0.002 * (1 - std::exp(-0.01)) - 5 * 1000 * std::exp(-0.01));
    const double uniform = (0.006 * 195000 - area) / 5;
    EXPECT_NEAR(h[1], 1000 - 2000 * (1 - std::exp(-0.01)) - uniform, 1e-6);
    EXPECT_NEAR(h[26], h[1], 1e-6);

    // The stage stresses are kept by the staged calculation.
    TOLines stress{TLine(), TLine()};
    stress[1].lineStr = QStringLiteral("<N1>{施工阶段=2}");
    TAppfSolve stages;
    stages.StagePsbStressOlinesSets = {TOLinesSet{TOLines(), stress}};
    TStagePsbStressSets& sets = stages.StagePsbStressOlinesSets;
    EXPECT_EQ(
        GetPsbStressOlinesFromStagePsbStressOlinesSet(sets, QStringLiteral("施工阶段=2"), QStringLiteral("N1")).size(),
        2);
    EXPECT_TRUE(GetPsbStressOlinesFromStagePsbStressOlinesSet(sets, QStringLiteral("施工阶段=3"), QStringLiteral("N1"))
                    .isEmpty());
    stress[1].tag1 = 7;
    SetPsbStressOlinesToStagePsbStressOlinesSet(sets, stress);
    EXPECT_EQ(stages.StagePsbStressOlinesSets[0][1][1].tag1, 7);
    EXPECT_TRUE(TAppfSolve().StagePsbStressOlinesSets.isEmpty());
}
