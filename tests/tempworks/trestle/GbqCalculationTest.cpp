// The steel trestle calculation on a small trestle: the worst positions of
// the moving vehicle and crawler against a beam solved by the test's own
// stiffness method, the main beam's spring stiffness against the simple-beam
// formula, the deck-system load with its deck width and element areas, the
// models of the main and big cross beams in equilibrium with their loads (the
// small cross beam's reactions handed on with their signs), and the messages
// of layouts that do not fit.
#include "falsework/trestle/GbqCalculation.h"

#include "ThrownMessage.h"
#include "TrestleFixture.h"
#include "analysis/FrameAnalysis.h"
#include "kernel/LineConstruct.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

TTrestleFixture Built(const std::function<void(TTrestleFixture&)>& change = {})
{
    TTrestleFixture f;
    if (change)
        change(f);
    f.Build();
    return f;
}

TOLines EleOf(const TOLinesSet& m)
{
    for (qsizetype i = 1; i < m.size(); ++i)
        if (m[i].size() > 1 && m[i][1].LineGroupUseType == kEleObjectKind)
            return m[i];
    return {};
}

double MaxMoment(const TOLines& ele)
{
    double m = 0;
    for (qsizetype i = 1; i < ele.size(); ++i)
        m = std::max({m, std::abs(Key(ele[i], "f3=")), std::abs(Key(ele[i], "f6="))});
    return m;
}

// "p=" of an arrow of kind 60, downward positive.
double DownwardLoad(const TLine& arrow)
{
    return GetLineEndPoint(arrow).Y < GetLineStartPoint(arrow).Y ? Key(arrow, "p=") : -Key(arrow, "p=");
}

// Sum of the kind-60 arrows of the model, downward positive.
double SumOfArrows(const TOLinesSet& m)
{
    double s = 0;
    for (qsizetype i = 1; i < m.size(); ++i)
        for (qsizetype k = 1; k < m[i].size(); ++k)
            if (m[i][k].LineGroupUseType == kJointLoadKind)
                s += DownwardLoad(m[i][k]);
    return s;
}

double SumOfVerticalReactions(const TOLinesSet& solved)
{
    const TOLines r = GetVerticalReactionOlines(solved, 1);
    double s = 0;
    // Arrows point up to the joint; a support holding the beam down points down.
    for (qsizetype i = 1; i < r.size(); ++i)
        s += GetLineEndPoint(r[i]).Y > GetLineStartPoint(r[i]).Y ? Key(r[i], "p=") : -Key(r[i], "p=");
    return s;
}

QList<TOLines> SupportsOf(const TOLinesSet& m)
{
    QList<TOLines> s;
    for (qsizetype i = 1; i < m.size(); ++i)
        if (m[i].size() > 1 && m[i][1].LineGroupUseType == kSupportKind)
            s.append(m[i]);
    return s;
}

// A straight beam of one section solved by the stiffness method (two
// freedoms a joint, exact at the joints for point loads there and uniform
// loads on whole elements): its bending moments (sagging positive) and its
// support reactions (upward positive) at the joints.
struct TBeam
{
    std::vector<double> x; // joints from the left
    double EI = 1;
    std::vector<double> w;                 // downward uniform load of each element
    std::vector<double> P;                 // downward force at each joint
    std::vector<std::pair<int, double>> k; // supported joints: spring stiffness, 0 rigid
    std::vector<double> M, R;

    explicit TBeam(std::vector<double> joints) : x(std::move(joints)), w(x.size() - 1, 0), P(x.size(), 0) {}
    int At(double at) const
    {
        for (size_t j = 0; j < x.size(); ++j)
            if (std::abs(x[j] - at) < 1e-9)
                return int(j);
        ADD_FAILURE() << "no joint at " << at;
        return 0;
    }

    void Solve()
    {
        const size_t n = 2 * x.size(), b = 3;
        // Band storage: K(i, j) at band[i][j - i + b].
        std::vector<std::array<double, 7>> K(n, std::array<double, 7>{}), K0;
        std::vector<double> F(n, 0);
        const auto add = [&](size_t i, size_t j, double v) { K[i][j + b - i] += v; };
        std::vector<std::array<double, 4>> fixedEnd(x.size() - 1);
        for (size_t e = 0; e + 1 < x.size(); ++e) {
            const double L = x[e + 1] - x[e], c = EI / (L * L * L);
            const double ke[4][4] = {{12 * c, 6 * L * c, -12 * c, 6 * L * c},
                                     {6 * L * c, 4 * L * L * c, -6 * L * c, 2 * L * L * c},
                                     {-12 * c, -6 * L * c, 12 * c, -6 * L * c},
                                     {6 * L * c, 2 * L * L * c, -6 * L * c, 4 * L * L * c}};
            for (size_t r = 0; r < 4; ++r)
                for (size_t q = 0; q < 4; ++q)
                    add(2 * e + r, 2 * e + q, ke[r][q]);
            fixedEnd[e] = {-w[e] * L / 2, -w[e] * L * L / 12, -w[e] * L / 2, w[e] * L * L / 12};
            for (size_t r = 0; r < 4; ++r)
                F[2 * e + r] += fixedEnd[e][r];
        }
        for (size_t j = 0; j < x.size(); ++j)
            F[2 * j] -= P[j];
        K0 = K;
        const std::vector<double> F0 = F;
        for (const auto& [j, spring] : k) {
            const size_t i = 2 * size_t(j);
            if (spring > 0) {
                add(i, i, spring);
                continue;
            }
            for (size_t q = 0; q < 7; ++q)
                K[i][q] = 0;
            for (size_t r = (i >= b ? i - b : 0); r < std::min(n, i + b + 1); ++r)
                if (r != i)
                    K[r][i + b - r] = 0;
            K[i][b] = 1;
            F[i] = 0;
        }
        // Gaussian elimination within the band (the matrix is positive definite).
        std::vector<double> u = F;
        for (size_t i = 0; i < n; ++i)
            for (size_t r = i + 1; r < std::min(n, i + b + 1); ++r) {
                const double f = K[r][i + b - r] / K[i][b];
                for (size_t q = i; q < std::min(n, i + b + 1); ++q)
                    K[r][q + b - r] -= f * K[i][q + b - i];
                u[r] -= f * u[i];
            }
        for (size_t i = n; i-- > 0;) {
            for (size_t q = i + 1; q < std::min(n, i + b + 1); ++q)
                u[i] -= K[i][q + b - i] * u[q];
            u[i] /= K[i][b];
        }
        M.assign(x.size(), 0);
        R.assign(x.size(), 0);
        for (size_t e = 0; e + 1 < x.size(); ++e) {
            const double L = x[e + 1] - x[e], c = EI / (L * L * L);
            const double* d = &u[2 * e];
            const double mi = c * (6 * L * d[0] + 4 * L * L * d[1] - 6 * L * d[2] + 2 * L * L * d[3]) - fixedEnd[e][1];
            const double mj = c * (6 * L * d[0] + 2 * L * L * d[1] - 6 * L * d[2] + 4 * L * L * d[3]) - fixedEnd[e][3];
            M[e] = -mi;
            M[e + 1] = mj;
        }
        for (const auto& [j, spring] : k) {
            const size_t i = 2 * size_t(j);
            double r = -F0[i];
            for (size_t q = (i >= b ? i - b : 0); q < std::min(n, i + b + 1); ++q)
                r += (q >= i ? K0[i][q + b - i] : K0[q][i + b - q]) * u[q];
            R[size_t(j)] = r;
        }
    }
    double MaxMoment() const
    {
        double m = 0;
        for (double v : M)
            m = std::max(m, std::abs(v));
        return m;
    }
};

// Joints of a beam model: the breakpoints, each gap divided into equal
// elements no longer than maxLen.
std::vector<double> JointsOf(std::vector<double> breaks, double maxLen)
{
    std::sort(breaks.begin(), breaks.end());
    std::vector<double> joints{breaks.front()};
    for (size_t i = 1; i < breaks.size(); ++i) {
        const double a = breaks[i - 1], b = breaks[i];
        if (b - a < 1e-9)
            continue;
        const int n = int(std::ceil((b - a) / maxLen - 1e-9));
        for (int e = 1; e <= n; ++e)
            joints.push_back(a + (b - a) * e / n);
    }
    return joints;
}

// The X range of the model's uniform element loads.
std::pair<double, double> LoadedRange(const TOLinesSet& m)
{
    double lo = 1e30, hi = -1e30;
    for (qsizetype i = 1; i < m.size(); ++i)
        if (m[i].size() > 1 && m[i][1].LineGroupUseType == kDistributedLoadKind) {
            const TOlinesLimit l = GetOlinesLimit(m[i]);
            lo = std::min(lo, l.MinX);
            hi = std::max(hi, l.MaxX);
        }
    return {lo, hi};
}

// The model solved without its self weight.
TOLinesSet SolvedWithoutSelfWeight(TOLinesSet m)
{
    for (qsizetype i = 1; i < m.size(); ++i)
        if (m[i].size() > 1 && m[i][1].LineGroupUseType == kEleObjectKind)
            SetLineValue(m[i][1], QStringLiteral("SW="), -1);
    return CalculateFrameModel(m);
}

TEST(TrestleCalculation, OneAxleOnASimpleSpanGivesQuarterPLWithinTheStepAtTheFirstWorstPosition)
{
    const TTrestleFixture f = Built([](TTrestleFixture& t) {
        t.Axles = {0};
        t.AxleLoads = {100};
    });
    TGbqCalculation c = LoadedCalculation(f);
    QList<int> done;
    int total = 0;
    c.Progress = [&](int d, int t) {
        done.append(d);
        total = t;
    };
    const TOLinesSet m = c.GetSmallZongElementOlinessetUnderCarOlinesSet();
    // One step per position, 0.1 to 1.6 over the 1.5 m span, then done.
    EXPECT_EQ(total, 16);
    EXPECT_EQ(done.size(), 17);
    EXPECT_TRUE(std::is_sorted(done.begin(), done.end()));
    EXPECT_EQ(done.last(), total);
    // Four beams share the axle (two under the left wheel, their images
    // under the right); the first two cross beam positions make a 1.5 m span.
    const double P = 25, L = 1.5;
    const double worst = MaxMoment(EleOf(m));
    EXPECT_LE(worst, P * L / 4 + 1e-6);
    // Moments are stored to two decimals.
    EXPECT_NEAR(worst, P * L / 4, P * 0.05 * 0.05 / L + 0.005);
    ASSERT_EQ(m[1][1].LineGroupUseType, kEleObjectKind);
    EXPECT_EQ(Key(m[1][1], "SW="), 1);
    EXPECT_EQ(Key(m[1][1], "fdIndex="), 0);
    // 0.7 and 0.8 from the support bend the span alike: the first is kept.
    double x = -1;
    for (qsizetype i = 1; i < m.size(); ++i)
        if (m[i][1].LineGroupUseType == kJointLoadKind)
            x = GetLineEndPoint(m[i][1]).X;
    EXPECT_NEAR(x, 0.7, 1e-6);
}

TEST(TrestleCalculation, SpringStiffnessIsThatOfTheSimpleMainSpanHoweverSmallItsDeflection)
{
    // d = L³/(48EI) under 1 kN, in mm: 0.35, 0.0035 and 0.000035 mm (fewer
    // thousandths than a stiffness needs), and a beam so stiff that the
    // springs are rigid supports.
    struct Case
    {
        double E;
        bool rigid;
    };
    for (const Case& k :
         {Case{2.06e8, false}, Case{7.2e7 / 0.0035, false}, Case{7.2e7 / 0.000035, false}, Case{1e26, true}}) {
        SCOPED_TRACE(k.E);
        TGbqCalculation c = LoadedCalculation(Built([&](TTrestleFixture& t) { t.Main.E = k.E; }));
        c.isElasticModulusShow = true;
        const double L = 12, d = L * L * L / (48 * k.E * 5e-4) * 1000;
        const double stiffness = c.GetElasticModulusOfSmallHorEleOlines();
        EXPECT_NEAR(stiffness, 1000 / d, 1e-9 * (1000 / d));
        EXPECT_GT(c.ElasticModulusModel().size(), 1);
        // The small cross beam stands on springs of that stiffness.
        const QList<TOLines> springs = SupportsOf(c.GetSmallHorElementOlinessetUnderCarOlinesSet());
        ASSERT_EQ(springs.size(), 4);
        for (const TOLines& s : springs)
            if (k.rigid)
                EXPECT_EQ(Key(s[1], "k2="), 0);
            else
                EXPECT_NEAR(Key(s[1], "k2="), stiffness, 1e-9 * stiffness);
    }
}

TEST(TrestleCalculation, DeckSystemLoadCountsTheDeckWidthAndTheElementAreas)
{
    const auto weights = [](TTrestleFixture& t) {
        t.SmallHor = {2.06e8, 0.005, 1e-4, 78.5};
        t.SmallZong = {2.06e8, 0.003, 1e-4, 78.5};
    };
    TGbqCalculation c = LoadedCalculation(Built(weights));
    // 9 small cross beams 7 m long, 3 small longitudinal beams 12 m long, a
    // 10 cm deck of 25 kN/m3, 7 m wide and 12 m long, on 4 main beams.
    const double cross = 9 * 0.005 * 78.5 * 7, zong = 3 * 0.003 * 78.5 * 12, deck = 0.1 * 25 * 7 * 12;
    EXPECT_DOUBLE_EQ(c.GetDeckSystemWeightLoad(), RoundToDigits((cross + zong + deck) / 12 / 4 * 1.05, 3));
    EXPECT_NEAR(c.FAllBigHorEleWeight, cross, 1e-9);
    EXPECT_NEAR(c.FAllSmallHorEleWeight, zong, 1e-9);

    TGbqCalculation bare = LoadedCalculation(Built([&](TTrestleFixture& t) {
        weights(t);
        t.WithDeck = false;
    }));
    EXPECT_DOUBLE_EQ(bare.GetDeckSystemWeightLoad(), RoundToDigits((cross + zong) / 12 / 4 * 1.05, 3));
}

TEST(TrestleCalculation, MainBeamModelsCarryTheDistributedLiveLoadOnTheirJoints)
{
    for (const int load : {0, 1}) {
        const TTrestleFixture f = Built([](TTrestleFixture& t) { t.SmallHor.R = 78.5; });
        TGbqCalculation c = LoadedCalculation(f);
        c.LoadType = load;
        const double ratio = Key(c.GetVerticalReactionForceOfSmallHorEleOlines()[1], "Ratiao=");
        EXPECT_GT(ratio, 0.25);
        EXPECT_LT(ratio, 1);
        const double q = c.GetDeckSystemWeightLoad();
        const TOLinesSet m =
            load == 0 ? c.GetMainElementOlinessetUnderCarOlinesSet() : c.GetMainElementOlinessetUnderTrailerOlinesSet();
        EXPECT_EQ(Key(EleOf(m)[1], "TZX="), 0);
        // The main beam weighs nothing here: its reactions are its loads.
        double live = 0;
        if (load == 0) {
            live = ratio * (60 + 120 + 120);
            EXPECT_NEAR(SumOfArrows(m), live, 1e-6);
        } else {
            // The crawler stands where it is drawn, from 0 to 4.5: its 700 kN
            // spread over its track (155.56 kN/m to the hundredths).
            live = RoundToDigits(155.56 * ratio, 3) * 4.5;
            EXPECT_NEAR(live, 700 * ratio, 0.03);
        }
        EXPECT_NEAR(SumOfVerticalReactions(SolvedWithoutSelfWeight(m)), live + q * 12, 0.05) << load;
    }
}

TEST(TrestleCalculation, BigCrossBeamCarriesTheMainBeamReactionInTheSmallCrossBeamPattern)
{
    const TTrestleFixture f = Built();
    TGbqCalculation c = LoadedCalculation(f);
    const TOLinesSet m = c.GetBigHorElementOlinesSetUnderCarOlinesSet();
    const double rs = [&] {
        const TOLines r =
            GetVerticalReactionOlines(CalculateFrameModel(c.GetSmallHorElementOlinessetUnderCarOlinesSet()), 1);
        double s = 0;
        for (qsizetype i = 1; i < r.size(); ++i)
            s += Key(r[i], "p=");
        return s;
    }();
    EXPECT_GT(rs, 0);
    const QList<TOLines> supports = SupportsOf(m);
    ASSERT_EQ(supports.size(), 2);
    EXPECT_NEAR(GetLineStartPoint(supports[0][1]).X, 100, 1e-9);
    EXPECT_NEAR(GetLineStartPoint(supports[1][1]).X, 106, 1e-9);
    // Every load stands on the beam: the columns take all of them.
    EXPECT_NEAR(SumOfVerticalReactions(SolvedWithoutSelfWeight(m)), SumOfArrows(m), 0.05);
    EXPECT_GT(SumOfArrows(m), 0);
}

// The crawler's 700 kN over its 4.5 m track shared by the four beams under
// it, moved as the vehicle is: its front from the first support in steps of
// 0.1 until its rear has left the beam. Every position is solved here by the
// test's own beam, its moments read at the joints every 0.1.
TEST(TrestleCalculation, CrawlerMovedOverTheSmallLongitudinalBeamKeepsItsFirstWorstPosition)
{
    struct Case
    {
        const char* name;
        QList<double> smallHor;
        std::vector<double> supports;
        double expected, rear;
    };
    const QList<Case> cases{
        // Supports until the spans exceed the track and 0.2: four spans.
        {"1.5 m spans", {0, 1.5, 3, 4.5, 6, 7.5, 9}, {0, 1.5, 3, 4.5, 6}, 10.16, -1.5},
        // One span far longer than the track: the worst about w c (2L - c) / 8
        // of the track centred, the first of the two steps beside the middle.
        {"20 m span", {0, 20}, {0, 20}, 155.56 / 4 * 4.5 * (40 - 4.5) / 8, 7.7},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TGbqCalculation c = LoadedCalculation(Built([&](TTrestleFixture& t) { t.SmallHorXs = k.smallHor; }));
        const TOLinesSet m = c.GetSmallZongElementOlinesSetUnderTrailerOlinesSet();

        const double w = 155.56 / 4, track = 4.5, end = k.supports.back();
        TBeam beam(JointsOf(k.supports, 0.1));
        beam.EI = 2.06e8 * 5e-4;
        for (double x : k.supports)
            beam.k.push_back({beam.At(x), 0});
        double worst = -1, worstRear = 0;
        for (int step = 1;; ++step) {
            const double front = step * 0.1, rear = front - track;
            for (size_t e = 0; e + 1 < beam.x.size(); ++e) {
                const double mid = (beam.x[e] + beam.x[e + 1]) / 2;
                beam.w[e] = mid > rear && mid < front ? w : 0;
            }
            beam.Solve();
            const double moment = RoundToDigits(beam.MaxMoment(), 2);
            if (moment > worst) {
                worst = moment;
                worstRear = rear;
            }
            if (rear > end)
                break;
        }
        EXPECT_NEAR(worst, k.expected, 0.05);
        EXPECT_NEAR(worstRear, k.rear, 1e-9);
        EXPECT_NEAR(MaxMoment(EleOf(m)), worst, 0.0051);
        // The kept position is the first of the worst.
        const auto [lo, hi] = LoadedRange(m);
        EXPECT_NEAR(lo, std::max(0.0, worstRear), 1e-6);
        EXPECT_NEAR(hi, std::min(end, worstRear + track), 1e-6);
        EXPECT_NEAR(SumOfVerticalReactions(SolvedWithoutSelfWeight(m)), RoundToDigits(w, 3) * (hi - lo), 0.05);
    }
}

// Two axles drawn at one X (30 and 70 kN) both act: a pair and an axle of
// 90 kN, over spans of 1.5 m, the pair ahead or behind, the distance on the
// steps of the move or between them; every position solved by the test's
// own beam.
TEST(TrestleCalculation, TwoAxlesAtOneXBothBendTheSmallLongitudinalBeam)
{
    struct Case
    {
        QList<double> axles, loads;
    };
    for (const Case& k : {Case{{0, 1.8, 1.8}, {90, 30, 70}}, Case{{0, 0, 1.37}, {30, 70, 90}}}) {
        SCOPED_TRACE(k.axles[1]);
        TGbqCalculation c = LoadedCalculation(Built([&](TTrestleFixture& t) {
            t.Axles = k.axles;
            t.AxleLoads = k.loads;
        }));
        const double got = MaxMoment(EleOf(c.GetSmallZongElementOlinessetUnderCarOlinesSet()));

        // Supports until the spans exceed the vehicle and 0.2.
        const double length = k.axles.last(), end = 3;
        const std::vector<double> supports{0, 1.5, end};
        double worst = -1;
        for (int step = 1;; ++step) {
            const double front = step * 0.1, rear = front - length;
            const auto on = [&](double x) { return x > 1e-9 && x < end - 1e-9; };
            std::vector<double> breaks = supports;
            for (double x : {rear, front})
                if (on(x))
                    breaks.push_back(x);
            TBeam beam(JointsOf(breaks, 0.1));
            beam.EI = 2.06e8 * 5e-4;
            for (double x : supports)
                beam.k.push_back({beam.At(x), 0});
            for (qsizetype i = 0; i < k.axles.size(); ++i) {
                const double x = rear + k.axles[i];
                if (on(x))
                    beam.P[size_t(beam.At(x))] += k.loads[i] / 4;
            }
            beam.Solve();
            worst = std::max(worst, RoundToDigits(beam.MaxMoment(), 2));
            if (rear > end)
                break;
        }
        EXPECT_NEAR(got, worst, 0.0051);
        EXPECT_GT(worst, 5);
    }
}

// A main beam this stiff holds the small cross beam nearly rigidly: the
// wheels outside the outer main beams lift it off the inner ones, and the
// small cross beam pulls the big cross beam up there.
TEST(TrestleCalculation, BigCrossBeamTakesTheSmallCrossBeamReactionsWithTheirSigns)
{
    const TTrestleFixture f = Built([](TTrestleFixture& t) { t.Main.E = 2.06e12; });
    TGbqCalculation c = LoadedCalculation(f);
    const TOLinesSet m = c.GetBigHorElementOlinesSetUnderCarOlinesSet();

    // The small cross beam: a quarter of the 120 kN axle under each of the
    // four beams under the wheels (100.8, 101.2 and their images about the
    // axle's middle, 102.8), on springs as stiff as the main beam's middle.
    const std::vector<double> mains{101, 102.5, 103.5, 105}, wheels{100.8, 101.2, 104.4, 104.8};
    std::vector<double> breaks{99.5, 106.5};
    breaks.insert(breaks.end(), mains.begin(), mains.end());
    breaks.insert(breaks.end(), wheels.begin(), wheels.end());
    TBeam hor(JointsOf(breaks, 0.2));
    hor.EI = 2.06e8 * 5e-4;
    for (double x : wheels)
        hor.P[size_t(hor.At(x))] = 30;
    for (double x : mains)
        hor.k.push_back({hor.At(x), 48 * f.Main.E * f.Main.I / (12 * 12 * 12)});
    hor.Solve();
    double rs = -1e30, largest = 0, sum = 0;
    for (double x : mains) {
        const double r = hor.R[size_t(hor.At(x))];
        rs = std::max(rs, r);
        largest = std::max(largest, std::abs(r));
        sum += r;
    }
    EXPECT_NEAR(sum, 120, 1e-6);
    // The main beam, simply supported over 12 m: the axles times the
    // distribution ratio and the deck's 0.1 × 25 × 7 × 12 / 12 / 4 × 1.05.
    const double ratio = largest / sum, q = RoundToDigits(0.1 * 25 * 7 / 4 * 1.05, 3);
    const double left = ratio * (60 + 120 * 10.6 / 12 + 120 * 7.6 / 12) + 6 * q;
    const double right = ratio * (120 * 1.4 / 12 + 120 * 4.4 / 12) + 6 * q;
    const double factor = std::max(left, right) / rs;

    int upwards = 0;
    double total = 0;
    for (qsizetype i = 1; i < m.size(); ++i)
        if (m[i][1].LineGroupUseType == kJointLoadKind) {
            const double x = GetLineEndPoint(m[i][1]).X, p = DownwardLoad(m[i][1]);
            EXPECT_NEAR(p, hor.R[size_t(hor.At(x))] * factor, 0.1) << x;
            upwards += p < 0;
            total += p;
        }
    EXPECT_GT(upwards, 0);
    EXPECT_NEAR(total, sum * factor, 0.2);
    // The columns carry what the loads put on the beam.
    EXPECT_NEAR(SumOfVerticalReactions(SolvedWithoutSelfWeight(m)), total, 0.05);
}

TEST(TrestleCalculation, NoSmallLongitudinalBeamUnderTheWheelsIsRefused)
{
    TGbqCalculation c = LoadedCalculation(Built([](TTrestleFixture& t) { t.WheelX = 110; }));
    const QString message = ThrownMessage([&] { c.GetSmallZongElementOlinessetUnderCarOlinesSet(); });
    EXPECT_TRUE(message.startsWith(QStringLiteral("车轮或履带下没有小纵梁"))) << message.toStdString();
    EXPECT_EQ(ThrownMessage([&] { c.GetSmallHorElementOlinessetUnderTrailerOlinesSet(); }), message);
    EXPECT_EQ(ThrownMessage([&] { c.GetMainElementOlinessetUnderCarOlinesSet(); }), message);

    // Without a small longitudinal beam its position lines are not read, and
    // its model is refused with a message.
    TGbqCalculation none = LoadedCalculation(Built([](TTrestleFixture& t) {
        t.WithSmallZong = false;
        t.SmallZongXs = {};
    }));
    EXPECT_TRUE(none.SmallZongEleOlines().isEmpty());
    EXPECT_EQ(ThrownMessage([&] { none.GetSmallZongElementOlinessetUnderCarOlinesSet(); }),
              QStringLiteral("没有小纵梁杆件有限元模型，操作失败！"));
}

TEST(TrestleCalculation, LayoutsThatDoNotFitAreRefusedWithTheirMessage)
{
    struct Case
    {
        std::function<void(TTrestleFixture&)> change;
        const char16_t* message;
    };
    const auto dropCode = [](TOLinesSet& s, int code, int keep) {
        TOLinesSet out{TOLines()};
        int kept = 0;
        for (qsizetype i = 1; i < s.size(); ++i)
            if (Key(s[i][1], "TZX=") != code || kept++ < keep)
                out.append(s[i]);
        s = out;
    };
    const QList<Case> cases = {
        {[&](TTrestleFixture& t) { dropCode(t.Elements, 21, 0); },
         u"没有或有多个主承重杆件有限元模型，操作失败！计算模式框内有0个。请选中该构件的杆件有限元对象，用“对象强制转化"
         u"”›“钢便桥”›"
         u"“1、主承重杆件有限元模型”转化，框内只留一个。"},
        {[](TTrestleFixture& t) { t.Elements.append(t.Elements[1]); },
         u"没有或有多个主承重杆件有限元模型，操作失败！计算模式框内有2个。请选中该构件的杆件有限元对象，用“对象强制转化"
         u"”›“钢便桥”›"
         u"“1、主承重杆件有限元模型”转化，框内只留一个。"},
        {[](TTrestleFixture& t) { t.Elements[2].append(t.Elements[2][1]); },
         u"小横梁杆件有限元只能有一个单元，操作失败！"},
        {[](TTrestleFixture& t) { t.Elements[3].append(t.Elements[3][1]); },
         u"大横梁杆件有限元只能有一个单元，操作失败！"},
        {[](TTrestleFixture& t) { t.Elements.append(t.Elements[4]); },
         u"有多个小纵梁杆件有限元模型，操作失败！计算模式框内有2个。请选中该构件的杆件有限元对象，用“对象强制转化”›“钢"
         u"便桥”›"
         u"“4、小纵梁杆件有限元模型”转化，框内只留一个。"},
        {[](TTrestleFixture& t) { t.Elements[5].resize(2); }, u"基准钢管立柱模型不符合模式规则，操作失败"},
        {[&](TTrestleFixture& t) { dropCode(t.Features, 28, 1); }, u"少于一根主承重梁横向位置特征线，操作失败！"},
        {[&](TTrestleFixture& t) { dropCode(t.Features, 29, 1); }, u"少于一根小纵梁横向位置线(ZH)，操作失败！"},
        {[](TTrestleFixture& t) {
             t.Features.append(TOLines{TLine(), TTrestleFixture::Line({7, -1}, {7.5, 1}, kTrestleFeatureKind, 30)});
         },
         u"小横梁纵向位置线(ZH)不铅直，操作失败！"},
        {[](TTrestleFixture& t) { t.Features.append(t.Features.last()); },
         u"多于一根水平的桥面板特征线对象，操作失败！"},
        {[](TTrestleFixture& t) { t.Crawler.removeLast(); }, u"应该有两个履带荷载对象数量，操作失败！"},
        {[](TTrestleFixture& t) { t.Vehicle[2] = t.Vehicle[1]; },
         u"汽车荷载的纵向布置简图或横向布置简图有问题，操作失败"},
    };
    for (const Case& k : cases) {
        TTrestleFixture f;
        f.Build();
        k.change(f);
        const QString got = ThrownMessage([&] {
            TGbqCalculation c;
            c.SetEleOlinesSet(f.Elements);
            c.SetO161VerOlinesSet(f.Features);
            TOLinesSet crawler{TOLines()}, vehicle{TOLines()};
            for (qsizetype i = 1; i < f.Crawler.size(); ++i)
                crawler.append(f.Crawler[i]);
            for (qsizetype i = 1; i < f.Vehicle.size(); ++i)
                vehicle.append(f.Vehicle[i]);
            c.SetO7751OLinesSet(crawler);
            c.SetO7752OLinesSet(vehicle);
            c.GetBigHorElementOlinesSet();
        });
        EXPECT_EQ(got, QString::fromUtf16(k.message));
    }
}

TEST(TrestleCalculation, WheelLoadsOfAVehicleDiagramComeFromTheLeftPointingDown)
{
    const TTrestleFixture f = Built();
    const TOLines wheels = TGbqCalculation::GetCarVerLoadOlinesEx(f.Vehicle[1]);
    ASSERT_EQ(wheels.size(), 4);
    for (qsizetype i = 1; i < wheels.size(); ++i) {
        EXPECT_NEAR(GetLineStartPoint(wheels[i]).X, f.Axles[i - 1], 1e-9);
        EXPECT_EQ(Key(wheels[i], "p="), f.AxleLoads[i - 1]);
        EXPECT_LT(GetLineEndPoint(wheels[i]).Y, GetLineStartPoint(wheels[i]).Y);
    }
}

} // namespace

namespace {

// Every line of the two models alike: kind, position and stored text (the
// part beyond lineStr included).
void ExpectSameModel(const TOLinesSet& a, const TOLinesSet& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (qsizetype i = 1; i < a.size(); ++i) {
        ASSERT_EQ(a[i].size(), b[i].size()) << i;
        for (qsizetype k = 1; k < a[i].size(); ++k) {
            const TLine &x = a[i][k], &y = b[i][k];
            EXPECT_EQ(x.LineGroupUseType, y.LineGroupUseType);
            EXPECT_EQ(x.LineGroupTag, y.LineGroupTag);
            EXPECT_EQ(GetLineStartPoint(x).X, GetLineStartPoint(y).X);
            EXPECT_EQ(GetLineEndPoint(x).X, GetLineEndPoint(y).X);
            EXPECT_EQ(GetLineStartPoint(x).Y, GetLineStartPoint(y).Y);
            EXPECT_EQ(GetLineEndPoint(x).Y, GetLineEndPoint(y).Y);
            EXPECT_EQ(x.lineStr, y.lineStr) << i << ' ' << k;
            EXPECT_EQ(x.pageName, y.pageName) << i << ' ' << k;
        }
    }
}

} // namespace

TEST(TrestleCalculation, WorstVehiclePositionFoundFromTheBeamMomentsIsThatOfSolvingEveryPosition)
{
    struct Case
    {
        const char* name;
        QList<double> axles, loads, smallHor;
        double density;
    };
    const QList<Case> cases{
        // Axles on the 0.1 steps, three spans, self weight.
        {"aligned", {0, 1.4, 4.4}, {60, 120, 120}, {0, 1.5, 3, 4.5, 6, 7.5, 9}, 78.5},
        // Axles between the steps: joints at the loads between the element lengths.
        {"between steps", {0, 1.37, 4.43}, {60, 120, 120}, {0, 1.5, 3, 4.5, 6, 7.5, 9}, 78.5},
        // Spans of different lengths, without self weight, a light and a heavy axle.
        {"uneven spans", {0, 2.25}, {10, 140}, {0, 1.2, 3.1, 4.5, 6}, 0},
        // Two axles at one point.
        {"twin axles", {0, 0, 1.8}, {50, 50, 90}, {0, 1.5, 3, 4.5}, 78.5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const TTrestleFixture f = Built([&](TTrestleFixture& t) {
            t.Axles = k.axles;
            t.AxleLoads = k.loads;
            t.SmallHorXs = k.smallHor;
            t.SmallZong.R = k.density;
        });
        TGbqCalculation screened = LoadedCalculation(f), solved = LoadedCalculation(f);
        solved.ScreenVehiclePositions = false;
        QList<int> screenedSteps, solvedSteps;
        screened.Progress = [&](int d, int) { screenedSteps.append(d); };
        solved.Progress = [&](int d, int) { solvedSteps.append(d); };
        const TOLinesSet a = screened.GetSmallZongElementOlinessetUnderCarOlinesSet();
        const TOLinesSet b = solved.GetSmallZongElementOlinessetUnderCarOlinesSet();
        ExpectSameModel(a, b);
        EXPECT_EQ(screenedSteps, solvedSteps);
    }
}

// The crawler's worst position from the beam's moments under the strip is
// the model that solving the model of every position keeps, line for line:
// strip ends on the joints and (spans not a multiple of the element length)
// between them, one span or several, with and without self weight. The
// steps are told once: the moments settle it without solving every position.
TEST(TrestleCalculation, WorstCrawlerPositionFoundFromTheBeamMomentsIsThatOfSolvingEveryPosition)
{
    struct Case
    {
        const char* name;
        QList<double> smallHor;
        double density;
    };
    const QList<Case> cases{
        {"1.5 m spans", {0, 1.5, 3, 4.5, 6, 7.5, 9}, 78.5},
        {"5 m span", {0, 5, 10}, 78.5},
        {"uneven spans, ends inside the elements", {0, 1.25, 3.1, 4.45, 6.2, 7.5}, 78.5},
        {"1.25 m spans without self weight", {0, 1.25, 2.5, 3.75, 5, 6.25}, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const TTrestleFixture f = Built([&](TTrestleFixture& t) {
            t.SmallHorXs = k.smallHor;
            t.SmallZong.R = k.density;
        });
        TGbqCalculation screened = LoadedCalculation(f), solved = LoadedCalculation(f);
        solved.ScreenCrawlerPositions = false;
        QList<int> screenedSteps, solvedSteps;
        screened.Progress = [&](int d, int) { screenedSteps.append(d); };
        solved.Progress = [&](int d, int) { solvedSteps.append(d); };
        const TOLinesSet a = screened.GetSmallZongElementOlinesSetUnderTrailerOlinesSet();
        const TOLinesSet b = solved.GetSmallZongElementOlinesSetUnderTrailerOlinesSet();
        ExpectSameModel(a, b);
        EXPECT_GT(MaxMoment(EleOf(a)), 1.0);
        EXPECT_EQ(screenedSteps, solvedSteps);
    }
}

// Decks whose worst crawler moment lies on a rounding boundary of the stored
// hundredths or within a millionth of one, found by trying crawler weights
// ("q=" of the diagram): there the beam's moments cannot tell how the model
// rounds, and the model of every position decides. On the symmetric decks
// two mirrored positions have the same moment, so the rounding alone picks
// the first worst. Each model is that of solving every position, line for
// line, and no position is solved twice over.
TEST(TrestleCalculation, WorstCrawlerPositionNearARoundingBoundaryIsThatOfSolvingEveryPosition)
{
    struct Case
    {
        const char* name;
        double spacing, density, q, boundary;
    };
    const QList<Case> cases{
        {"1.5 m spans with self weight, on the boundary", 1.5, 78.5, 150.82, 10.035},
        {"3 m spans, just below it", 3, 0, 114.14, 28.205},
        {"3 m spans, just above it", 3, 0, 117.57, 29.045},
        {"one 5 m span, on the boundary", 5, 0, 103.99, 80.405},
        {"one 5 m span, just above it", 5, 0, 108.75, 84.085},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TTrestleFixture f = Built([&](TTrestleFixture& t) {
            t.SmallHorXs.clear();
            for (int i = 0; i <= std::max(2, int(std::ceil(12 / k.spacing))); ++i)
                t.SmallHorXs.append(i * k.spacing);
            t.SmallZong.R = k.density;
        });
        SetLineValue(f.Crawler[1][1], QStringLiteral("q="), k.q);
        TGbqCalculation screened = LoadedCalculation(f), solved = LoadedCalculation(f);
        solved.ScreenCrawlerPositions = false;
        QList<int> screenedSteps, solvedSteps;
        screened.Progress = [&](int d, int) { screenedSteps.append(d); };
        solved.Progress = [&](int d, int) { solvedSteps.append(d); };
        const TOLinesSet a = screened.GetSmallZongElementOlinesSetUnderTrailerOlinesSet();
        const TOLinesSet b = solved.GetSmallZongElementOlinesSetUnderTrailerOlinesSet();
        ExpectSameModel(a, b);
        EXPECT_NEAR(MaxMoment(EleOf(a)), k.boundary, 0.0051);
        EXPECT_EQ(screenedSteps, solvedSteps);
    }
}

// The crawler's model as the form shows it, on the usual deck and with small
// cross beams every 3 and 5 m (and the usual deck with self weight): every
// line's kind, numbers, geometry and stored text hashed, against the hashes of
// the model as the calculation stored it when every key was written and read
// back one by one. A change of one character of one key of one line shows.
TEST(TrestleCalculation, StoredTextOfTheShownCrawlerModelIsUnchanged)
{
    struct Case
    {
        double spacing, density;
        const char* sha256;
    };
    const QList<Case> cases{
        {1.5, 0, "788a39054f5a2c189d455189daf228c4aff4ff9e73766d004c17aa8413dddb00"},
        {3, 0, "babe2ab8faa4ce404af6a09a4dda3ff144d858722c53ad10663bdf6af5aad345"},
        {5, 0, "c29860f6f133b293fa3526f03e9c51ead4cf304eb80b1fe3eb10777ebf8637e8"},
        {1.5, 78.5, "50c50bb0969e3cd9744ecca0a7c9dabc30c44a3b0af08f9fc0edc90544bab081"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.spacing);
        const TTrestleFixture f = Built([&](TTrestleFixture& t) {
            t.SmallHorXs.clear();
            for (int i = 0; i <= std::max(2, int(std::ceil(12 / k.spacing))); ++i)
                t.SmallHorXs.append(i * k.spacing);
            t.SmallZong.R = k.density;
        });
        TGbqCalculation c = LoadedCalculation(f);
        const TOLinesSet m = c.GetSmallZongElementOlinesSetUnderTrailerOlinesSet();
        QCryptographicHash h(QCryptographicHash::Sha256);
        const auto add = [&](const auto& v) { h.addData(QByteArrayView(reinterpret_cast<const char*>(&v), sizeof v)); };
        for (qsizetype i = 1; i < m.size(); ++i) {
            add(m[i].size());
            for (qsizetype n = 1; n < m[i].size(); ++n) {
                const TLine& l = m[i][n];
                for (const auto v : {l.LineGroupUseType, l.LineGroupTag, l.tag1, l.tag2, l.LineColor})
                    add(v);
                for (const double v : {l.Points[0].X, l.Points[0].Y, l.Points[1].X, l.Points[1].Y, l.r, l.po.X, l.po.Y})
                    add(v);
                h.addData(QString(l.lineStr).toUtf8() + '\x1f' + QString(l.pageName).toUtf8() + '\x1e');
            }
        }
        EXPECT_EQ(h.result().toHex().toStdString(), k.sha256);
    }
}

// Two spans of 1.5 under axles of 15 and 30 (a quarter of 60 and 120) 1.4
// apart moved in steps of 0.1: the moments of the two-span beam in closed
// form, at the joints every 0.1, the largest over the positions.
TEST(TrestleCalculation, WorstMomentOfTwoAxlesOnTwoSpansIsTheClosedFormLargest)
{
    const TTrestleFixture f = Built([](TTrestleFixture& t) {
        t.Axles = {0, 1.4};
        t.AxleLoads = {60, 120};
    });
    TGbqCalculation c = LoadedCalculation(f);
    const double worst = MaxMoment(EleOf(c.GetSmallZongElementOlinessetUnderCarOlinesSet()));

    const long double L = 1.5;
    long double expected = 0;
    for (int step = 1; step * 0.1 - 1.4 <= 3; ++step) {
        const long double front = step * 0.1L, rear = front - 1.4L;
        struct Load
        {
            long double x, p;
        };
        QList<Load> on;
        for (const Load& l : {Load{rear, 15}, Load{front, 30}})
            if (l.x > 1e-9L && l.x < 2 * L - 1e-9L && std::abs(l.x - L) > 1e-9L)
                on.append(l);
        // Middle support moment: -P a (L² - a²) / (4 L²), a from the far end.
        long double mb = 0;
        for (const Load& l : on) {
            const long double a = l.x < L ? l.x : 2 * L - l.x;
            mb -= l.p * a * (L * L - a * a) / (4 * L * L);
        }
        for (int j = 0; j <= 30; ++j) {
            const long double x = j * 0.1L;
            const long double x0 = x <= L ? 0 : L, t = (x - x0) / L;
            long double m = x <= L ? mb * t : mb * (1 - t);
            for (const Load& l : on)
                if ((l.x < L) == (x <= L) || std::abs(x - L) < 1e-12L) {
                    const long double a = l.x - x0, u = x - x0;
                    if (a > 0 && a < L)
                        m += l.p * (u <= a ? u * (L - a) : a * (L - u)) / L;
                }
            expected = std::max(expected, std::abs(m));
        }
    }
    EXPECT_NEAR(worst, double(expected), 0.0051);
    EXPECT_GT(expected, 5.0L);
}
