// Influence lines of element end forces and the highway lane loading over
// them, checked against closed forms of simply supported and continuous
// beams.
#include "FrameFixture.h"

#include "influence/InfluenceLines.h"
#include "kernel/LineConstruct.h"
#include "records/CalcWarnings.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/ParallelFor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <vector>

using namespace frametest;

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

// A straight deck on y = 0 from 0 to `length` in n equal elements, all deck
// elements ("qm=" 1), with supports at the given abscissae (first a pin).
void Deck(Model& m, double length, int n, std::initializer_list<double> supports)
{
    for (int k = 1; k <= n; ++k) {
        TLine e = Ele(k, k, {length * (k - 1) / n, 0}, k + 1, {length * k / n, 0});
        SetLineValue(e, QStringLiteral("qm="), 1);
        m.ele.append(e);
    }
    bool first = true;
    for (double x : supports) {
        m.sup.append(Support({x, 0}, first ? 2 : 1));
        first = false;
    }
    m.s.eleOlines = m.ele;
    m.s.supOlines = m.sup;
}

// One solution of the frame with the unit load of the influence lines at
// the joint.
void SolveWithTheLoadAt(Model& m, int joint)
{
    m.s.InitiallizeAppfData();
    m.s.GangduProcessing();
    m.s.npj = 1;
    m.s.jpj = {0, joint};
    m.s.df = {TJointLoadRow{}, TJointLoadRow{0, 0, -kInfluenceUnitLoad, 0}};
    m.s.StructureInflunceLineCalculation();
}

// 70 elements over 0, 30 and 70 m (two blocks of positions), the third with
// a rigid arm at its start.
void DeckOf70WithAnArm(Model& m)
{
    Deck(m, 70, 70, {0, 30, 70});
    SetLineValue(m.ele[3], QStringLiteral("GB1="), 1);
    SetLineValue(m.ele[3], QStringLiteral("gP1="), 2);
    SetLineValue(m.ele[3], QStringLiteral("gP2="), 0.4);
}

// The ordinates of the moving load over the model `build` makes (t), each
// compared bit for bit with a solution of the frame with the load at that
// position; the displacements the run leaves with those of the last one.
void CompareWithOneSolutionEach(const std::function<void(Model&)>& build, TInfluenceTables& t)
{
    Model all;
    build(all);
    all.s.isInfluenceLineCalculation = true;
    const QList<int> joints = GetDeckLoadedJoints(all.ele);
    t = all.s.GetInfluenceOrdinates(joints);
    const int ne = int(all.ele.size()) - 1;
    for (int i = 1; i < joints.size(); ++i) {
        Model one;
        build(one);
        one.s.isInfluenceLineCalculation = true;
        SolveWithTheLoadAt(one, joints[i]);
        for (int e = 1; e <= ne; ++e)
            for (int c = 1; c <= 6; ++c) {
                ASSERT_EQ(std::bit_cast<uint64_t>(t.f[e][i][c]), std::bit_cast<uint64_t>(one.s.allFef[e][c]))
                    << i << ' ' << e << ' ' << c;
                ASSERT_EQ(std::bit_cast<uint64_t>(t.d[e][i][c]), std::bit_cast<uint64_t>(one.s.fmDis[e][c]))
                    << i << ' ' << e << ' ' << c;
            }
        if (i + 1 == joints.size()) {
            EXPECT_EQ(all.s.dis(), one.s.dis());
        }
    }
}

} // namespace

TEST(InfluenceLines, TwoSpanBeamMatchesMuellerBreslau)
{
    // Spans L + L, 8 elements: midspan of span 1 is joint 3, the middle
    // support joint 5.
    const double L = 8;
    Model m;
    Deck(m, 2 * L, 8, {0, L, 2 * L});
    const QList<int> joints = GetDeckLoadedJoints(m.ele);
    ASSERT_EQ(joints, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    const TInfluenceTables t = m.s.GetInfluenceOrdinates(joints);
    for (int i = 1; i <= 9; ++i) {
        const double a = 2 * L * (i - 1) / 8;
        const double c = std::min(a, 2 * L - a); // by symmetry about the middle support
        const double rB = c * (3 * L * L - c * c) / (2 * L * L * L);
        const double rA = ((2 * L - a) - rB * L) / (2 * L);
        const double mMid = rA * L / 2 - std::max(0.0, L / 2 - a);
        // Middle reaction from joint 5's equilibrium: element 4's j-end and
        // element 5's i-end shears plus the load when it stands on the joint.
        const double reaction = (t.f[4][i][5] + t.f[5][i][2]) / 1000 + (i == 5 ? 1 : 0);
        EXPECT_TRUE(std::abs(reaction - rB) < 1e-9) << i << ' ' << reaction << ' ' << rB;
        // Sagging moment at midspan: +Mj of element 2, -Mi of element 3.
        EXPECT_TRUE(std::abs(t.f[2][i][6] / 1000 - mMid) < 1e-9) << i;
        EXPECT_TRUE(std::abs(-t.f[3][i][3] / 1000 - mMid) < 1e-9) << i;
    }

    // The objects: one segment per pair of joints, rounded ordinates, the
    // shear jump only on the element's own segment, extremes unrounded.
    Model again;
    Deck(again, 2 * L, 8, {0, L, 2 * L});
    const TOLinesSet all = again.s.GetInflunceLineOlinesOfAllElements(joints);
    ASSERT_EQ(all.size(), 9);
    const TOLines& e2 = all[2];
    ASSERT_EQ(e2.size(), 9);
    EXPECT_EQ(e2[1].LineGroupUseType, kInfluenceLineKind);
    EXPECT_EQ(Key(e2[2], "j1="), 2);
    EXPECT_EQ(Key(e2[2], "j2="), 3);
    EXPECT_EQ(Key(e2[2], "ie="), 2);
    EXPECT_EQ(Key(e2[2], "f2="), RoundToDigits(t.f[2][2][2] + 1000, 3));
    EXPECT_EQ(Key(e2[2], "g5="), RoundToDigits(t.f[2][3][5] + 1000, 3));
    EXPECT_EQ(Key(e2[3], "f2="), RoundToDigits(t.f[2][3][2], 3));
    EXPECT_EQ(Key(e2[1], "g6="), RoundToDigits(t.f[2][2][6], 3));
    double best = 0;
    int at = 0;
    for (int i = 1; i <= 9; ++i)
        if (t.f[2][i][6] > best) {
            best = t.f[2][i][6];
            at = i;
        }
    EXPECT_EQ(Key(e2[1], "maxMj="), best);
    EXPECT_EQ(Key(e2[1], "x3j="), 2 * (at - 1));
    // The axial force of a beam under vertical loads is never above 0: a zero
    // extreme at a defined position (the first loaded joint).
    EXPECT_EQ(Key(e2[1], "maxNi="), 0);
    EXPECT_EQ(Key(e2[1], "x1i="), 0);
    EXPECT_TRUE(NumericText(e2[1]).contains(QStringLiteral("x1i=")));

    // The one-element object stands 20 above the deck with the extreme by
    // magnitude.
    Model one;
    Deck(one, 2 * L, 8, {0, L, 2 * L});
    const TOLines o = one.s.GetInflunceLineOfPlaneFrame(2, joints);
    ASSERT_EQ(o.size(), 9);
    EXPECT_EQ(FrameGeo::StartPoint(o[1]).Y, 20);
    double largest = 0;
    for (int i = 1; i <= 9; ++i)
        for (int slot : {3, 6})
            if (std::abs(t.f[2][i][slot]) > std::abs(largest))
                largest = t.f[2][i][slot];
    EXPECT_EQ(Key(o[4], "maxM="), largest);
}

TEST(InfluenceLines, SameDisplacementLinksAct)
{
    // Two cantilevers whose tips move together: a load on the upper tip is
    // shared half and half.
    const double L = 3;
    Model m;
    TLine lower = Ele(1, 1, {0, 0}, 2, {L, 0});
    TLine upper = Ele(2, 3, {0, 2}, 4, {L, 2});
    SetLineValue(upper, QStringLiteral("qm="), 1);
    m.ele = Obj({lower, upper});
    m.sup = Obj({Support({0, 0}, 3), Support({0, 2}, 3)});
    TOLinesSet page{TOLines(), m.ele, Obj({Line({L, 0}, {L, 2}, kSameDisplacementLinkKind)})};
    m.s.eleOlines = m.ele;
    m.s.supOlines = m.sup;
    m.s.SDBOlines = SetSameDisplacementDofNumbers(m.ele, page);
    const TInfluenceTables t = m.s.GetInfluenceOrdinates(GetDeckLoadedJoints(m.ele));
    EXPECT_NEAR(t.f[1][2][3], 500 * L, 1e-7);
    EXPECT_NEAR(t.f[2][2][3], 500 * L, 1e-7);
    EXPECT_NEAR(t.f[1][1][3], 0, 1e-7);
}

TEST(InfluenceLines, OneFactorisationGivesTheOrdinatesOfASolutionPerPosition)
{
    // A deck of four elements (the first released at its i end) on an
    // inclined pier with a bar brace: the ordinates of the moving load,
    // solved with one factorisation, are to the bit the end forces and
    // displacements of a solution of the frame with the load at that joint.
    const auto build = [](Model& m) {
        for (int k = 1; k <= 4; ++k) {
            TLine e = Ele(k, k, {3.0 * (k - 1), 0}, k + 1, {3.0 * k, 0}, {}, k == 1 ? 3 : 2);
            SetLineValue(e, QStringLiteral("qm="), 1);
            m.ele.append(e);
        }
        m.ele.append(Ele(5, 3, {6, 0}, 6, {5, -4}));
        m.ele.append(Ele(6, 2, {3, 0}, 6, {5, -4}, {}, 1));
        m.sup.append(Support({0, 0}, 2));
        m.sup.append(Support({12, 0}, 1));
        m.sup.append(Support({5, -4}, 3));
        m.s.eleOlines = m.ele;
        m.s.supOlines = m.sup;
        m.s.isInfluenceLineCalculation = true;
    };
    Model all;
    build(all);
    const QList<int> joints = GetDeckLoadedJoints(all.ele);
    ASSERT_EQ(joints.size(), 6);
    const TInfluenceTables t = all.s.GetInfluenceOrdinates(joints);
    for (int i = 1; i < joints.size(); ++i) {
        Model one;
        build(one);
        SolveWithTheLoadAt(one, joints[i]);
        for (int e = 1; e <= 6; ++e)
            for (int c = 1; c <= 6; ++c) {
                EXPECT_EQ(std::bit_cast<uint64_t>(t.f[e][i][c]), std::bit_cast<uint64_t>(one.s.allFef[e][c]))
                    << i << ' ' << e << ' ' << c;
                EXPECT_EQ(std::bit_cast<uint64_t>(t.d[e][i][c]), std::bit_cast<uint64_t>(one.s.fmDis[e][c]))
                    << i << ' ' << e << ' ' << c;
            }
    }
    EXPECT_NE(t.f[5][3][1], 0);
    EXPECT_NE(t.f[6][2][1], 0);
}

TEST(InfluenceLines, BlocksOfPositionsGiveTheBitsOfOneSolutionEach)
{
    // Positions past the first are taken in blocks of 64, their end forces
    // element by element over the block: a deck of 70 elements (two blocks)
    // with rigid arms on one element and a released end on another, against
    // a solution of the frame per position.
    const auto build = [](Model& m) {
        DeckOf70WithAnArm(m);
        SetLineValue(m.ele[3], QStringLiteral("GB2="), 1);
        SetLineValue(m.ele[3], QStringLiteral("gP3="), 3);
        SetLineValue(m.ele[3], QStringLiteral("gP4="), 0.4);
        SetLineValue(m.ele[50], QStringLiteral("!="), 3);
        m.s.eleOlines = m.ele;
    };
    TInfluenceTables t;
    CompareWithOneSolutionEach(build, t);
}

TEST(InfluenceLines, BlocksReadByRowsGiveTheBitsOfOneSolutionEach)
{
    // Without released ends the block end forces read the displacements
    // from the solver's rows: a deck of 70 elements (two blocks) with rigid
    // arms on one element and two pinned struts to a pier (their joint's
    // rotation held), against a solution of the frame per position.
    const auto build = [](Model& m) {
        DeckOf70WithAnArm(m);
        m.ele.append(Ele(71, 20, {19, 0}, 72, {22, -5}, {}, 1));
        m.ele.append(Ele(72, 40, {39, 0}, 72, {22, -5}, {}, 1));
        m.sup.append(Support({22, -5}, 2));
        m.s.eleOlines = m.ele;
        m.s.supOlines = m.sup;
    };
    TInfluenceTables t;
    CompareWithOneSolutionEach(build, t);
    EXPECT_NE(t.f[71][40][1], 0);
}

TEST(InfluenceLines, BlockEndForcesCheckFinitenessAsEveryStepChecked)
{
    // The end forces of a block checked once at the forces where every
    // column of the element's matrices holds an entry (a value that is not
    // finite spreads to them) and after every step elsewhere: on finite
    // displacements the same bits, on an infinite or NaN displacement of
    // any freedom the same failure.
    Model m;
    DeckOf70WithAnArm(m);
    m.s.eleOlines = m.ele;
    m.s.isInfluenceLineCalculation = true;
    const QList<int> joints = GetDeckLoadedJoints(m.ele);
    m.s.GetInfluenceOrdinates(joints);
    const std::vector<Tappf::TEndForceParts> parts = m.s.EndForceParts();
    ASSERT_TRUE(parts[3].arms && parts[3].spreads);
    std::vector<Tappf::TEndForceParts> checked = parts;
    for (auto& e : checked)
        e.spreads = false;
    const auto run = [&](const std::vector<Tappf::TEndForceParts>& with, const std::vector<std::vector<double>>& in,
                         TInfluenceTables& t) {
        t.f.assign(m.s.ne + 1, TInfluenceSeries(in.size() + 2));
        t.d.assign(m.s.ne + 1, TInfluenceSeries(in.size() + 2));
        std::vector<std::vector<double>> block = in;
        Tappf::TEndForceWork work;
        try {
            m.s.CalculateBlockEleEndForceNumbers(with, block, 2, t, work);
        } catch (const TarvolaError&) {
            return false;
        }
        return true;
    };
    std::mt19937 random(7);
    std::uniform_real_distribution<double> value(-1e-3, 1e-3);
    std::vector<std::vector<double>> in(5, std::vector<double>(m.s.nj3 + 1));
    for (auto& u : in)
        for (int f = 1; f <= m.s.nj3; ++f)
            u[f] = m.s.fixedDisplacement[f] != 0 || f % 7 == 0 ? 0.0 : value(random);
    const double bad[] = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()};
    for (int f = 0; f <= m.s.nj3; ++f)
        for (int b = 0; b < (f == 0 ? 1 : 3); ++b) {
            std::vector<std::vector<double>> u = in;
            if (f > 0)
                u[2][f] = bad[b];
            TInfluenceTables once, every;
            const bool a = run(parts, u, once), c = run(checked, u, every);
            ASSERT_EQ(a, c) << f << ' ' << b;
            ASSERT_EQ(a, f == 0) << f << ' ' << b;
            if (!a)
                continue;
            for (int e = 1; e <= m.s.ne; ++e)
                for (int i = 2; i < 7; ++i)
                    for (int s = 0; s <= 6; ++s) {
                        ASSERT_EQ(std::bit_cast<uint64_t>(once.f[e][i][s]), std::bit_cast<uint64_t>(every.f[e][i][s]));
                        ASSERT_EQ(std::bit_cast<uint64_t>(once.d[e][i][s]), std::bit_cast<uint64_t>(every.d[e][i][s]));
                    }
        }
}

TEST(InfluenceLines, TheNumberOfThreadsChangesNoBit)
{
    // The blocks of positions, the element lines' keys and the envelope's
    // elements are shared out over the threads: one thread and several give
    // every ordinate, key and field to the bit, with the positions' loads
    // sparse (joint loads alone) and dense (a temperature load on an
    // element), and under another rounding mode.
    struct Run
    {
        TInfluenceTables t;
        TOLines lines;
        std::vector<double> envelope;
    };
    const auto run = [](bool temperature, int threads, int mode) {
        SetParallelThreads(threads);
        Model m;
        DeckOf70WithAnArm(m);
        if (temperature) {
            for (const auto& [key, v] :
                 {std::pair{"t1=", 20.0}, {"t2=", -5.0}, {"ys=", 0.5}, {"yx=", 0.5}, {"@=", 1.2}})
                SetLineValue(m.ele[10], QString::fromLatin1(key), v);
            m.s.eleOlines = m.ele;
            m.s.hasTemperature = true;
        }
        m.s.isInfluenceLineCalculation = true;
        const QList<int> joints = GetDeckLoadedJoints(m.ele);
        Run r;
        std::fesetround(mode);
        r.t = m.s.GetInfluenceOrdinates(joints);
        r.lines = m.s.eleOlines;
        Model e;
        DeckOf70WithAnArm(e);
        TOLinesSet page{TOLines(), e.ele};
        const TComAppfResult c = e.s.BridgeHighWayLiveLoadCalculation(1, page);
        std::fesetround(FE_TONEAREST);
        for (const TEleCompositForceData& f : c.comForce) {
            const auto* v = reinterpret_cast<const double*>(&f);
            r.envelope.insert(r.envelope.end(), v, v + 48);
        }
        SetParallelThreads(0);
        return r;
    };
    const auto bits = [](const TInfluenceSeries& s) {
        std::vector<uint64_t> b;
        for (const auto& row : s)
            for (double v : row)
                b.push_back(std::bit_cast<uint64_t>(v));
        return b;
    };
    for (const bool temperature : {false, true})
        for (const int mode : {FE_TONEAREST, FE_UPWARD}) {
            const Run one = run(temperature, 1, mode);
            ASSERT_EQ(one.t.f.size(), 71u);
            if (temperature) {
                EXPECT_NE(bits(one.t.f[10]), bits(run(false, 1, mode).t.f[10]));
            }
            for (const int threads : {2, 3, 5}) {
                const Run many = run(temperature, threads, mode);
                for (int e = 1; e <= 70; ++e) {
                    ASSERT_EQ(bits(many.t.f[e]), bits(one.t.f[e])) << temperature << mode << threads << ' ' << e;
                    ASSERT_EQ(bits(many.t.d[e]), bits(one.t.d[e])) << temperature << mode << threads << ' ' << e;
                    EXPECT_EQ(many.lines[e].lineStr, one.lines[e].lineStr) << e;
                    EXPECT_EQ(many.lines[e].pageName, one.lines[e].pageName) << e;
                }
                ASSERT_EQ(many.envelope.size(), one.envelope.size());
                for (size_t i = 0; i < one.envelope.size(); ++i)
                    ASSERT_EQ(std::bit_cast<uint64_t>(many.envelope[i]), std::bit_cast<uint64_t>(one.envelope[i]))
                        << threads << ' ' << i;
            }
        }
}

TEST(InfluenceLines, ElementKeysAreThoseOfTheLastTwoSolutions)
{
    // The element lines keep the end-force keys of the last two positions
    // as two solutions in turn write them: on lines without the keys, with
    // them in front from an earlier run, with one in the middle, and on a bar
    // pinned at both ends.
    const auto build = [](Model& m) {
        Deck(m, 40, 8, {0, 20, 35});
        m.ele.append(Ele(9, 3, {10, 0}, 10, {12, -4}, {}, 1));
        m.sup.append(Support({12, -4}, 2));
        m.ele[5].lineStr += QStringLiteral("d4=0.5x=1");
        m.s.eleOlines = m.ele;
        m.s.supOlines = m.sup;
        m.s.isInfluenceLineCalculation = true;
    };
    Model all, seq;
    build(all);
    build(seq);
    const QList<int> joints = GetDeckLoadedJoints(all.ele);
    const int n = int(joints.size()) - 1;
    for (int run = 0; run < 2; ++run) {
        all.s.GetInfluenceOrdinates(joints);
        SolveWithTheLoadAt(seq, joints[n - 1]);
        SolveWithTheLoadAt(seq, joints[n]);
        for (int e = 1; e < all.ele.size(); ++e) {
            EXPECT_EQ(all.s.eleOlines[e].lineStr, seq.s.eleOlines[e].lineStr) << run << ' ' << e;
            EXPECT_EQ(all.s.eleOlines[e].pageName, seq.s.eleOlines[e].pageName) << run << ' ' << e;
        }
    }
    EXPECT_NE(Key(all.s.eleOlines[9], "f1="), 0);
    EXPECT_NE(Key(all.s.eleOlines[3], "f3="), 0);
    EXPECT_EQ(Key(all.s.eleOlines[9], "f3="), 0);
}

TEST(HighwayLiveLoad, LaneLoadValues)
{
    struct Case
    {
        double span, p;
    };
    for (const Case c : {Case{3, 180}, Case{5, 180}, Case{20, 240}, Case{50, 360}, Case{80, 360}}) {
        EXPECT_DOUBLE_EQ(LaneConcentratedLoad(1, c.span), c.p) << c.span;
        EXPECT_DOUBLE_EQ(LaneConcentratedLoad(2, c.span), 0.75 * c.p) << c.span;
        EXPECT_DOUBLE_EQ(LaneConcentratedLoad(5, c.span), c.p) << c.span;
    }
    EXPECT_EQ(LaneUniformLoad(1, 1), 10.5);
    EXPECT_EQ(LaneUniformLoad(1, 2), 7.875);
    EXPECT_EQ(LaneUniformLoad(1, 6), 10.5);
    EXPECT_EQ(LaneUniformLoad(3, 2), 10.5);
}

TEST(HighwayLiveLoad, SegmentLoading)
{
    TLine seg = GetLineFromTwoPoint(TUserDefPoint{0, 0}, TUserDefPoint{10, 0});
    TLine cut;
    EXPECT_DOUBLE_EQ(GetSegmentLineLoadingValue(seg, 2, -2, 10.5, cut, true), 52.5);
    EXPECT_EQ(cut.ControlValue, 1);
    EXPECT_DOUBLE_EQ(FrameGeo::EndPoint(cut).X, 5);
    EXPECT_DOUBLE_EQ(GetCorrespoingdingSegmentLineLoadingValue(seg, cut, 4, 0, 10.5), 157.5);
    EXPECT_DOUBLE_EQ(GetSegmentLineLoadingValue(seg, 2, -2, 10.5, cut, false), -52.5);
    EXPECT_EQ(cut.ControlValue, 2);
    EXPECT_DOUBLE_EQ(GetCorrespoingdingSegmentLineLoadingValue(seg, cut, 4, 0, 10.5), 52.5);
    EXPECT_EQ(GetSegmentLineLoadingValue(seg, 0.00005, -0.00005, 10.5, cut, true), 0);
    EXPECT_EQ(cut.ControlValue, -1);
    EXPECT_EQ(GetSegmentLineLoadingValue(seg, 0.00005, -0.00005, 10.5, cut, false), 0);
    EXPECT_DOUBLE_EQ(GetSegmentLineLoadingValue(seg, 0, 3, 2, cut, true), 30);
    EXPECT_EQ(cut.ControlValue, 0);
}

TEST(HighwayLiveLoad, SimplySupportedSpanEnvelope)
{
    // Span 20 m in 10 elements: class I takes P = 240 kN; midspan is joint 6.
    const double L = 20;
    for (int level : {1, 2}) {
        Model m;
        Deck(m, L, 10, {0, L});
        TOLinesSet page{TOLines(), m.ele};
        const TComAppfResult r = m.s.BridgeHighWayLiveLoadCalculation(level, page);
        ASSERT_EQ(r.comForce.size(), 11);
        EXPECT_TRUE(r.hvm.isEmpty());
        const double k = level == 2 ? 0.75 : 1;
        const double q = 10.5 * k, P = 240 * k;
        // Largest sagging moment at midspan: qL²/8 + PL/4.
        EXPECT_NEAR(r.comForce[5].MMj, q * L * L / 8 + P * L / 4, 0.051) << level;
        // Largest shear at the left support: qL/2 + 1.2P, nothing negative.
        EXPECT_NEAR(r.comForce[1].QQi, q * L / 2 + 1.2 * P, 0.051) << level;
        EXPECT_EQ(r.comForce[1].fQQi, 0) << level;
        // Its companion moment at the support is 0.
        EXPECT_NEAR(r.comForce[1].QMi, 0, 0.051) << level;
        // Deflection of the midspan joint (mm) from the lane load only:
        // 5qL⁴/384EI, within the chord error of ten segments.
        const double EI = Section().E * Section().I;
        const double w = 1000 * 5 * q * std::pow(L, 4) / (384 * EI);
        EXPECT_NEAR(r.comForce[5].fVVj, -w, 0.02 * w) << level;
        EXPECT_EQ(r.comForce[5].VVj, 0) << level;
    }
}

TEST(HighwayLiveLoad, NothingToComputeClearsTheResult)
{
    MessageRecorder rec;
    Model m;
    Deck(m, 10, 2, {0, 10});
    TOLinesSet page{TOLines(), m.ele};
    EXPECT_TRUE(m.s.BridgeHighWayLiveLoadCalculation(0, page).comForce.isEmpty());
    EXPECT_TRUE(rec.entries().isEmpty());
    Model noDeck;
    noDeck.ele = Obj({Ele(1, 1, {0, 0}, 2, {10, 0})});
    noDeck.s.eleOlines = noDeck.ele;
    noDeck.s.supOlines = Obj({Support({0, 0}, 2), Support({10, 0}, 1)});
    // Refused with its message, in a box of its own (OK and Cancel, no caption).
    EXPECT_FALSE(RunShowingMessages([&] { noDeck.s.BridgeHighWayLiveLoadCalculation(1, page); }));
    ASSERT_EQ(rec.entries().size(), 1);
    EXPECT_EQ(rec.entries()[0].flags, MB_OKCANCEL | MB_ICONWARNING);
    EXPECT_EQ(rec.lastText(), QStringLiteral(" 没有桥面单元定义，计算失败！"));
    EXPECT_TRUE(rec.entries()[0].caption.isEmpty());
}

TEST(HighwayLiveLoad, PinnedAndRollerEndsCarryNoMoment)
{
    // Continuous beams of equal spans. By Mueller-Breslau the moment line of
    // a free-to-rotate end is 0 everywhere (releasing it moves no point of
    // the deck), so its loading and its companions are 0; the solver's
    // ordinates there are round-off only.
    struct Case
    {
        int spans;
        double L;
        int perSpan;
    };
    for (const Case c : {Case{2, 20, 4}, Case{5, 50, 5}}) {
        const int n = c.spans * c.perSpan;
        Model m;
        std::vector<double> supports;
        for (int k = 0; k <= c.spans; ++k)
            supports.push_back(c.L * k);
        for (int k = 1; k <= n; ++k) {
            TLine e = Ele(k, k, {c.spans * c.L * (k - 1) / n, 0}, k + 1, {c.spans * c.L * k / n, 0});
            SetLineValue(e, QStringLiteral("qm="), 1);
            m.ele.append(e);
        }
        bool first = true;
        for (double x : supports) {
            m.sup.append(Support({x, 0}, first ? 2 : 1));
            first = false;
        }
        m.s.eleOlines = m.ele;
        m.s.supOlines = m.sup;
        TOLinesSet page{TOLines(), m.ele};
        const TComAppfResult r = m.s.BridgeHighWayLiveLoadCalculation(1, page);
        ASSERT_EQ(r.comForce.size(), n + 1);
        const TEleCompositForceData& a = r.comForce[1];
        const TEleCompositForceData& b = r.comForce[n];
        for (double v : {a.MMi, a.MQi, a.MNi, a.fMMi, a.fMQi, a.fMNi, b.MMj, b.MQj, b.MNj, b.fMMj, b.fMQj, b.fMNj})
            EXPECT_EQ(v, 0) << c.spans << " x " << c.L;
        // The end shear is genuine and keeps its concentrated load (1.2 P at
        // the support, where the reaction line is 1).
        EXPECT_GT(a.QQi, 1.2 * LaneConcentratedLoad(1, c.L)) << c.spans;
        if (c.spans != 2)
            continue;
        // Two spans: hand lines of the middle-support moment
        // M_B = x (L^2 - x^2) / 4L^2 (x from the nearer end support) and of
        // the end reaction R_A = (L - a)/L - M_B/L in span 1.
        const double L = c.L, q = 10.5, P = LaneConcentratedLoad(1, L);
        const auto mB = [&](double a) {
            const double x = std::min(a, 2 * L - a);
            return x * (L * L - x * x) / (4 * L * L);
        };
        double areaM = 0, peakM = 0, areaR = 0;
        const double h = L / c.perSpan;
        for (int k = 0; k < n; ++k) {
            const double a0 = k * h, a1 = a0 + h;
            areaM += (mB(a0) + mB(a1)) * h / 2;
            peakM = std::max(peakM, mB(a1));
            if (a1 <= L + 1e-9)
                areaR += ((L - a0) / L - mB(a0) / L + (L - a1) / L - mB(a1) / L) * h / 2;
        }
        // Hogging at the middle support: the whole deck and P at the peak.
        EXPECT_NEAR(r.comForce[c.perSpan].fMMj, -(q * areaM + P * peakM), 0.051);
        EXPECT_NEAR(a.QQi, q * areaR + 1.2 * P, 0.051);
    }
}

TEST(HighwayLiveLoad, RoundOffInAStoredExtremePlacesNoLoad)
{
    // One segment 0..10 m whose i-end moment extreme holds round-off at the
    // far joint, where the shear ordinate is 500: the moment takes neither
    // P nor a companion shear. A genuine moment ordinate there keeps both.
    struct Case
    {
        double maxMi, mQi, mMi;
    };
    for (const Case c : {Case{2.3e-10, 0, 0}, Case{-2.3e-10, 0, 0}, Case{4000, 90, 720}}) {
        TLine seg = GetLineFromTwoPoint(TUserDefPoint{0, 0}, TUserDefPoint{10, 0});
        SetLineValue(seg, QStringLiteral("f2="), 1000);
        SetLineValue(seg, QStringLiteral("g2="), 500);
        SetLineValue(seg, QStringLiteral("maxMi="), c.maxMi);
        SetLineValue(seg, QStringLiteral("x3i="), 10);
        seg.LineGroupUseType = kInfluenceLineKind;
        Tappf s;
        const TEleCompositForceData r = s.GetElementLiveLoadCalculationData(1, 1, TOLines{TLine(), seg}, 5);
        EXPECT_EQ(r.MQi, c.mQi) << c.maxMi;
        EXPECT_EQ(r.MMi, c.mMi) << c.maxMi;
    }
}

TEST(HighwayLiveLoad, SameDisplacementLinksOfThePageAct)
{
    // The deck is the upper of two cantilevers whose tips are linked: the
    // lower one takes half of every position's load, M = 500 L at its root
    // for a load at the tip, 0 at the root. Lane: q (0 + 500 L) L / 2 and
    // P = 180 kN (deck 3 m) at the tip.
    const double L = 3;
    Model m;
    TLine lower = Ele(1, 1, {0, 0}, 2, {L, 0});
    TLine upper = Ele(2, 3, {0, 2}, 4, {L, 2});
    SetLineValue(upper, QStringLiteral("qm="), 1);
    m.ele = Obj({lower, upper});
    m.s.eleOlines = m.ele;
    m.s.supOlines = Obj({Support({0, 0}, 3), Support({0, 2}, 3)});
    TOLinesSet page{TOLines(), m.ele, Obj({Line({L, 0}, {L, 2}, kSameDisplacementLinkKind)})};
    const TComAppfResult r = m.s.BridgeHighWayLiveLoadCalculation(1, page);
    const double expected = (10.5 * 500 * L * L / 2 + 180 * 500 * L) / 1000;
    EXPECT_NEAR(r.comForce[1].MMi, expected, 0.051);
    EXPECT_NEAR(r.comForce[2].MMi, expected, 0.051);
    EXPECT_EQ(Key(page[2][1], "Jdh1="), 5);
    EXPECT_EQ(Key(page[2][1], "Jdh2="), 11);
}

TEST(HighwayLiveLoad, EnvelopeFromNumbersEqualsTheOneFromTheStoredKeys)
{
    // Three unequal spans in 27 elements: the
    // envelope kept in numbers equals, field for field to the last bit, the
    // one read back from the keys of the influence objects; and the element
    // lines hold the keys a run storing every position in turn writes.
    const auto build = [](Model& m) { Deck(m, 30, 27, {0, 7.5, 21, 30}); };
    Model fast;
    build(fast);
    TOLinesSet page{TOLines(), fast.ele};
    const TComAppfResult r = fast.s.BridgeHighWayLiveLoadCalculation(1, page);

    Model slow;
    build(slow);
    const QList<int> joints = GetDeckLoadedJoints(slow.ele);
    slow.s.isInfluenceLineCalculation = true;
    const TOLinesSet infl = slow.s.GetInflunceLineOlinesOfAllElements(joints);
    const double span = DeckCalculationSpan(slow.ele, slow.sup, joints);
    ASSERT_EQ(r.comForce.size(), 28);
    for (int e = 1; e <= 27; ++e) {
        const TEleCompositForceData a = r.comForce[e];
        const TEleCompositForceData b = slow.s.GetElementLiveLoadCalculationData(1, 1, infl[e], span);
        static_assert(sizeof(TEleCompositForceData) == 48 * sizeof(double));
        const auto* pa = reinterpret_cast<const double*>(&a);
        const auto* pb = reinterpret_cast<const double*>(&b);
        for (int i = 0; i < 48; ++i)
            EXPECT_EQ(std::bit_cast<uint64_t>(pa[i]), std::bit_cast<uint64_t>(pb[i])) << e << ' ' << i;
    }
    EXPECT_NE(r.comForce[5].MMj, 0);

    // The keys of every position written in turn, as a plain run does.
    Model keys;
    build(keys);
    const TInfluenceTables t = keys.s.GetInfluenceOrdinates(joints);
    TOLines expected = keys.ele;
    for (int i = 1; i < joints.size(); ++i)
        for (int e = 1; e <= 27; ++e) {
            const bool truss = e == 14;
            for (int s = 1; s <= 6; ++s) {
                SetLineValue(expected[e], QStringLiteral("f%1=").arg(s),
                             truss && s != 1 && s != 4 ? 0.0 : t.f[e][i][s]);
                SetLineValue(expected[e], QStringLiteral("d%1=").arg(s), t.d[e][i][s]);
            }
        }
    for (int e = 1; e <= 27; ++e) {
        EXPECT_EQ(keys.s.eleOlines[e].lineStr, expected[e].lineStr) << e;
        EXPECT_EQ(keys.s.eleOlines[e].pageName, expected[e].pageName) << e;
    }
}

TEST(HighwayLiveLoad, StoredValuesWithoutTextEqualTheKeys)
{
    // The numbers a key holds after writing and reading its text, for
    // rounded ordinates and for plain values: ties of the thousandths and
    // their neighbours, tiny, huge and non-finite values, and values drawn
    // over many magnitudes.
    const auto throughText = [](double v) {
        TLine l;
        SetLineValue(l, QStringLiteral("v="), v);
        return GetLineValue(l, QStringLiteral("v="));
    };
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1e-4,
                                  5e-4,
                                  -5e-4,
                                  0.0015,
                                  0.0025,
                                  -0.0025,
                                  1234.5675,
                                  0.4995,
                                  99999999.9995,
                                  1e8,
                                  -1e8,
                                  1e9,
                                  1e-12,
                                  1e-310,
                                  5e-324,
                                  1e300,
                                  1.7e308,
                                  -1.7e308,
                                  std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()};
    std::mt19937_64 random(60);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int i = 0; i < 20000; ++i) {
        // A half of the thousandths and the doubles around it.
        const double k = std::floor(std::pow(10, 11 * unit(random))) * (unit(random) < 0.5 ? -1 : 1);
        double tie = (k + 0.5) / 1000;
        for (int u = 0; u < 3; ++u)
            tie = std::nextafter(tie, 0.0);
        for (int u = 0; u < 7; ++u, tie = std::nextafter(tie, 2 * tie))
            values.push_back(tie);
        values.push_back(std::pow(10, -12 + 22 * unit(random)) * (unit(random) < 0.5 ? -1 : 1));
    }
    // Rows of six mix values of the fast path with ones that leave it.
    for (size_t i = 0; i + 6 <= values.size(); i += 5) {
        std::array<double, 6> row;
        std::copy_n(values.begin() + i, 6, row.begin());
        const std::array<double, 6> stored = StoredInfluenceOrdinates(row);
        for (int s = 0; s < 6; ++s)
            ASSERT_EQ(std::bit_cast<uint64_t>(stored[s]), std::bit_cast<uint64_t>(StoredInfluenceOrdinate(row[s])))
                << std::hexfloat << row[s];
    }
    for (const double v : values) {
        ASSERT_EQ(std::bit_cast<uint64_t>(StoredInfluenceOrdinate(v)),
                  std::bit_cast<uint64_t>(throughText(RoundToDigits(v, 3))))
            << std::hexfloat << v;
        ASSERT_EQ(std::bit_cast<uint64_t>(StoredLineValue(v)), std::bit_cast<uint64_t>(throughText(v)))
            << std::hexfloat << v;
    }
}

TEST(HighwayLiveLoad, EnvelopeOfRandomDecksEqualsTheOneFromTheStoredKeys)
{
    // Decks of random elements and supports, one of equal spans (extremes of
    // the two halves tie to round-off), some with a pier below the deck: the
    // envelope equals, field for field to the bit, the one read back from
    // the keys of the influence objects.
    std::mt19937_64 random(2026);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int deck = 0; deck < 8; ++deck) {
        const int n = 6 + int(25 * unit(random));
        const bool equal = deck == 0;
        std::vector<double> x{0};
        for (int k = 1; k <= n; ++k)
            x.push_back(x.back() + (equal ? 2.5 : 0.5 + 3.5 * unit(random)));
        const bool pier = deck % 3 == 2;
        const auto build = [&](Model& m) {
            for (int k = 1; k <= n; ++k) {
                Section s;
                s.I = equal ? 1e-4 : 1e-4 * (0.5 + unit(random));
                TLine e = Ele(k, k, {x[k - 1], 0}, k + 1, {x[k], 0}, s);
                SetLineValue(e, QStringLiteral("qm="), 1);
                m.ele.append(e);
            }
            if (pier)
                m.ele.append(Ele(n + 1, n / 2 + 1, {x[n / 2], 0}, n + 2, {x[n / 2], -6}));
            const int spans = equal ? 2 : 1 + int(3 * unit(random));
            for (int s = 0; s <= spans; ++s) {
                const int joint = s == 0       ? 0
                                  : s == spans ? n
                                               : std::clamp(int(n * (s + 0.3 * unit(random)) / spans), 1, n - 1);
                m.sup.append(Support({x[joint], 0}, s == 0 ? 2 : 1));
            }
            if (pier)
                m.sup.append(Support({x[n / 2], -6}, 3));
            m.s.eleOlines = m.ele;
            m.s.supOlines = m.sup;
        };
        const std::mt19937_64 state = random;
        Model fast;
        build(fast);
        random = state;
        Model slow;
        build(slow);
        TOLinesSet page{TOLines(), fast.ele};
        const TComAppfResult r = fast.s.BridgeHighWayLiveLoadCalculation(1 + deck % 2, page);
        const QList<int> joints = GetDeckLoadedJoints(slow.ele);
        slow.s.isInfluenceLineCalculation = true;
        const TOLinesSet infl = slow.s.GetInflunceLineOlinesOfAllElements(joints);
        const double span = DeckCalculationSpan(slow.ele, slow.sup, joints);
        const int elements = n + (pier ? 1 : 0);
        ASSERT_EQ(r.comForce.size(), elements + 1);
        for (int e = 1; e <= elements; ++e) {
            const TEleCompositForceData a = r.comForce[e];
            const TEleCompositForceData b = slow.s.GetElementLiveLoadCalculationData(1, 1 + deck % 2, infl[e], span);
            const auto* pa = reinterpret_cast<const double*>(&a);
            const auto* pb = reinterpret_cast<const double*>(&b);
            for (int i = 0; i < 48; ++i)
                ASSERT_EQ(std::bit_cast<uint64_t>(pa[i]), std::bit_cast<uint64_t>(pb[i]))
                    << "deck " << deck << " element " << e << " field " << i;
        }
    }
}
