// Sheet-pile models: the equivalent beam against statics, the elastic
// support model against a beam on springs solved here, the zero point, the
// soil springs, the section keys and the waling loads.
#include "SheetPileFixture.h"
#include "ThrownMessage.h"

#include "kernel/LineConstruct.h"
#include "model/FrameModel.h"
#include "objects/GeoObjects.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace sheetpiletest;

namespace {

// Magnitude of the reaction arrow at depth x of the pile model.
double ReactionAt(const TGBZCalculation& c, double x)
{
    for (qsizetype i = 1; i < c.FGbzVerReactionOLines.size(); ++i)
        if (std::abs(GetLineStartPoint(c.FGbzVerReactionOLines[i]).X - x) < 1e-4)
            return GetLineValue(c.FGbzVerReactionOLines[i], QStringLiteral("p="));
    return 0;
}

// The reaction at depth x with the sense of its arrow (WalingLoad's sign).
double SignedReactionAt(const TGBZCalculation& c, double x)
{
    for (qsizetype i = 1; i < c.FGbzVerReactionOLines.size(); ++i)
        if (std::abs(GetLineStartPoint(c.FGbzVerReactionOLines[i]).X - x) < 1e-4)
            return TGBZCalculation::WalingLoad(c.FGbzVerReactionOLines[i]);
    return 0;
}

// A free beam of bending stiffness EI on 0..L under the load q(x), on rigid
// supports and springs (position, k); returns the support reactions. Euler–
// Bernoulli elements between the given nodes, linear load per element,
// solved as a banded system.
std::vector<double> BeamOnSprings(std::vector<double> nodes, double EI, const std::function<double(double)>& q,
                                  const std::vector<double>& rigid, const std::vector<std::array<double, 2>>& springs)
{
    std::sort(nodes.begin(), nodes.end());
    nodes.erase(std::unique(nodes.begin(), nodes.end(), [](double a, double b) { return std::abs(a - b) < 1e-9; }),
                nodes.end());
    const int n = int(nodes.size()) * 2, bw = 3;
    std::vector<std::array<double, 2 * bw + 1>> A(n);
    for (auto& r : A)
        r.fill(0);
    std::vector<double> f(n, 0);
    const auto add = [&](int i, int j, double v) { A[i][j - i + bw] += v; };
    for (size_t e = 0; e + 1 < nodes.size(); ++e) {
        const double L = nodes[e + 1] - nodes[e], k = EI / (L * L * L);
        const double K[4][4] = {{12, 6 * L, -12, 6 * L},
                                {6 * L, 4 * L * L, -6 * L, 2 * L * L},
                                {-12, -6 * L, 12, -6 * L},
                                {6 * L, 2 * L * L, -6 * L, 4 * L * L}};
        const int d0 = int(2 * e);
        for (int a = 0; a < 4; ++a)
            for (int b = 0; b < 4; ++b)
                add(d0 + a, d0 + b, k * K[a][b]);
        const double q1 = q(nodes[e] + 1e-9), q2 = q(nodes[e + 1] - 1e-9);
        f[d0] += L * (7 * q1 + 3 * q2) / 20;
        f[d0 + 1] += L * L * (3 * q1 + 2 * q2) / 60;
        f[d0 + 2] += L * (3 * q1 + 7 * q2) / 20;
        f[d0 + 3] -= L * L * (2 * q1 + 3 * q2) / 60;
    }
    const auto node = [&](double x) {
        return int(std::lower_bound(nodes.begin(), nodes.end(), x - 1e-9) - nodes.begin());
    };
    const double penalty = 1e14;
    for (double x : rigid)
        add(2 * node(x), 2 * node(x), penalty);
    for (const auto& [x, k] : springs)
        add(2 * node(x), 2 * node(x), k);
    // Gaussian elimination within the band (symmetric positive definite).
    std::vector<std::array<double, 2 * bw + 1>> U = A;
    std::vector<double> y = f;
    for (int i = 0; i < n; ++i)
        for (int r = i + 1; r <= std::min(n - 1, i + bw); ++r) {
            const double m = U[r][i - r + bw] / U[i][bw];
            for (int c = i; c <= std::min(n - 1, i + bw); ++c)
                U[r][c - r + bw] -= m * U[i][c - i + bw];
            y[r] -= m * y[i];
        }
    std::vector<double> w(n);
    for (int i = n - 1; i >= 0; --i) {
        double s = y[i];
        for (int c = i + 1; c <= std::min(n - 1, i + bw); ++c)
            s -= U[i][c - i + bw] * w[c];
        w[i] = s / U[i][bw];
    }
    std::vector<double> r;
    for (double x : rigid)
        r.push_back(penalty * w[2 * node(x)]);
    return r;
}

} // namespace

TEST(SheetPileModels, EquivalentBeamReactionsAgreeWithStatics)
{
    TOLinesSet s = Profile();
    s.removeAt(kW2); // one waling at 2.5: waling and zero point carry the beam
    // y = αh below the pit bottom, h = 7.5. At α = 0.5 the beam ends past the
    // zero of the net pressure (near 13.3), so its end carries a pull back.
    for (const double alpha : {0.2, 0.5}) {
        SCOPED_TRACE(alpha);
        TGBZCalculation c;
        c.SetO159OlinesSet(s);
        c.SetModifiedKp(100);
        c.FMomentZeroPtU = alpha;
        c.CalculateAllPresuureOlines();
        const TOLinesSet model = c.GetGangBanZhuangElementOlines(0.3);
        ASSERT_GT(model.size(), 2);
        const double p = 10 + alpha * 7.5, xw = 2.5;
        double M = 0, Q = 0;
        const double dx = 1e-4;
        for (double x = dx / 2; x < p; x += dx) {
            const double q = Total(x) - (x > 10 ? Pp(x) : 0);
            Q += q * dx;
            M += q * (p - x) * dx;
        }
        const double Rw = M / (p - xw), Rp = Q - Rw;
        // The waling's reaction holds the wall back: it gives the sense.
        const double sense = SignedReactionAt(c, xw) > 0 ? 1 : -1;
        EXPECT_NEAR(sense * SignedReactionAt(c, xw), Rw, 0.01 * std::abs(Rw));
        EXPECT_NEAR(sense * SignedReactionAt(c, p), Rp, 0.01 * std::abs(Rp) + 0.05);
        // The model is the wall per metre: I = W·h of type 1.
        EXPECT_NEAR(GetLineValue(model[1][1], QStringLiteral("iy=")), 1600e-6 * 0.145, 1e-12);
        EXPECT_EQ(GetLineValue(model[1][1], QStringLiteral("SW=")), -1);
    }
}

TEST(SheetPileModels, ZeroPointAtAJumpAcrossZeroEndsTheBeamThere)
{
    // A stiff clay below 13 (φ 20°, c 30, enlarged 1.6): the passive pressure
    // jumps there by 2c·√Kp and the net pressure from positive to negative.
    TOLinesSet s = Profile();
    s[kP2] = Layer(2, -18, 20, 30, 10, 6000);
    TGBZCalculation c = Calculated(s);
    const auto passive = [](double x) {
        if (x <= 13)
            return Pp(x);
        const double k = 1.6 * Kp(20);
        return (9.5 * 3 + 10 * (x - 13)) * k + 2 * 30 * std::sqrt(k);
    };
    const auto net = [&](double x) { return Total(x) - (x > 10 ? passive(x) : 0); };
    ASSERT_GT(net(13 - 1e-6), 0);
    ASSERT_LT(net(13 + 1e-6), 0);
    const TLine z = c.GetGangBanZhuangZeroPointVerLine();
    ASSERT_FALSE(z.lsDeleted);
    EXPECT_NEAR(GetLineStartPoint(z).X, 13, 1e-6);

    // The equivalent beam 0..13 on the walings at 2.5 and 6 and the zero
    // point, against a beam solved here under the same net pressure.
    c.GetGangBanZhuangElementOlines(0.3);
    std::vector<double> nodes{0, 1, 2, 2.5, 3, 5, 6, 8, 10, 13};
    for (double x = 0; x < 13; x += 0.02)
        nodes.push_back(x);
    const double EI = 2e8 * 1600e-6 * 0.145;
    const std::vector<double> r = BeamOnSprings(nodes, EI, net, {2.5, 6, 13}, {});
    for (int i = 0; i < 3; ++i) {
        const double x = std::array{2.5, 6.0, 13.0}[i];
        SCOPED_TRACE(x);
        EXPECT_NEAR(ReactionAt(c, x), std::abs(r[i]), 0.01 * std::abs(r[i]));
    }
}

TEST(SheetPileModels, EquivalentBeamOfEverySandAgreesWithRankine)
{
    // Rankine without enlargement: the net pressure γKa·x − γKp·(x − 10)
    // below the pit bottom vanishes at x0 = 10·Kp/(Kp − Ka), where the beam
    // on the walings at 2.5 and 6 ends.
    for (const Sand& sand : Sands()) {
        SCOPED_TRACE(QStringLiteral("φ %1 γ %2").arg(sand.fi).arg(sand.g).toStdString());
        TGBZCalculation c = Calculated(UniformSand(sand.fi, sand.g), -100);
        const double ka = Ka(sand.fi), kp = Kp(sand.fi), x0 = 10 * kp / (kp - ka);
        EXPECT_NEAR(GetLineStartPoint(c.GetGangBanZhuangZeroPointVerLine()).X, x0, 1e-3);
        ASSERT_NO_THROW(c.GetGangBanZhuangElementOlines(0.3));
        const auto net = [&](double x) { return sand.g * ka * x - (x > 10 ? sand.g * kp * (x - 10) : 0); };
        std::vector<double> nodes{0, 2.5, 6, 10, x0};
        for (double x = 0; x < x0; x += 0.02)
            nodes.push_back(x);
        const std::vector<double> r = BeamOnSprings(nodes, 2e8 * 1600e-6 * 0.145, net, {2.5, 6, x0}, {});
        EXPECT_NEAR(ReactionAt(c, 2.5), std::abs(r[0]), 0.01 * std::abs(r[0]));
        EXPECT_NEAR(ReactionAt(c, 6), std::abs(r[1]), 0.01 * std::abs(r[1]));
    }
}

TEST(SheetPileModels, ElasticSupportModelAgreesWithABeamOnSprings)
{
    TGBZCalculation c = Calculated(Profile());
    c.GetGangBanZhuangElementOlinesForElasticMethod(0.3);
    // 8 m of embedment in Trunc(8/0.3) = 26 springs at the middle of equal parts.
    const int n = 26;
    const double delta = 8.0 / n;
    ASSERT_EQ(c.FSprings.size(), n);
    std::vector<std::array<double, 2>> springs;
    std::vector<double> nodes{0, 1, 2, 2.5, 3, 5, 6, 8, 18};
    for (int i = 0; i < n; ++i) {
        const double d = (i + 0.5) * delta;
        EXPECT_NEAR(c.FSprings[i][0], d, 1e-9);
        EXPECT_NEAR(c.FSprings[i][1], delta * 6000 * d, 1e-6 * delta * 6000 * d);
        springs.push_back({10 + d, delta * 6000 * d});
        nodes.push_back(10 + d);
    }
    for (double x = 0; x < 18; x += 0.02)
        nodes.push_back(x);
    const double EI = 2e8 * 1600e-6 * 0.145;
    const std::vector<double> r = BeamOnSprings(nodes, EI, Total, {2.5, 6}, springs);
    EXPECT_NEAR(ReactionAt(c, 2.5), std::abs(r[0]), 0.01 * std::abs(r[0]));
    EXPECT_NEAR(ReactionAt(c, 6), std::abs(r[1]), 0.01 * std::abs(r[1]));
}

TEST(SheetPileModels, SpringsOfA31MetreEmbedment)
{
    TOLinesSet s = Profile();
    s[kBottom] = Feature(4, {-8, -14.9}, {0, -14.9});
    s.removeAt(kP1);
    for (const auto& [m, vb, expectedM] :
         {std::tuple{6000.0, 10.0, 6000.0}, {0.0, 5.0, (0.2 * 900 - 30) / 10 * 1000}}) {
        SCOPED_TRACE(m);
        SetLineValue(s[kP1][1], QStringLiteral("m="), m);
        TGBZCalculation c = Calculated(s);
        c.Fvb = vb;
        c.GetGangBanZhuangElementOlinesForElasticMethod(0.3);
        ASSERT_EQ(c.FSprings.size(), 10);
        for (int i = 0; i < 10; ++i) {
            const double d = 0.155 + 0.31 * i;
            EXPECT_NEAR(c.FSprings[i][0], d, 1e-9);
            EXPECT_NEAR(c.FSprings[i][1], 0.31 * expectedM * d, 1e-6 * expectedM);
        }
        EXPECT_EQ(c.Fvb, 10); // a displacement under 10 mm is taken as 10
    }
    // An embedment shorter than one element leaves no room for a spring.
    TGBZCalculation c = Calculated(s);
    EXPECT_EQ(ThrownMessage([&] { c.GetGangBanZhuangElementOlinesForElasticMethod(3.5); }),
              QStringLiteral("钢板桩入土深度小于单元长度，无法布置土弹簧，操作失败"));
}

TEST(SheetPileModels, ZeroPointFromAlphaAndFromTheFirstCrossing)
{
    TOLinesSet s = Profile();
    s[kW2] = Feature(6, {-1, -5}, {1, -5});
    TGBZCalculation c = Calculated(s);
    c.FMomentZeroPtU = 0.2;
    // Lowest waling 5 m above the pit bottom: y = 1.0 below it.
    EXPECT_NEAR(GetLineStartPoint(c.GetGangBanZhuangZeroPointVerLine()).X, 11, 1e-9);

    // A net diagram crossing its base twice below the pit bottom (at 12 and
    // 15): the first crossing is the zero point.
    c.FMomentZeroPtU = -100;
    TOLines net{TLine(), GetLineFromTwoPoint({0, 0}, {18, 0})};
    SetLineValue(net[1], QStringLiteral("BaseLine="), 1);
    for (const auto& [a, b] : {std::pair{TUserDefPoint{0, 2}, TUserDefPoint{11, 1}},
                               {TUserDefPoint{11, 1}, TUserDefPoint{13, -1}},
                               {TUserDefPoint{13, -1}, TUserDefPoint{14, -1}},
                               {TUserDefPoint{14, -1}, TUserDefPoint{16, 1}}}) {
        TLine l = GetLineFromTwoPoint(a, b);
        SetLineValue(l, QStringLiteral("skew="), 1);
        net.append(l);
    }
    c.F103allActiveAndPassivePresureOlines = net;
    const TLine z = c.GetGangBanZhuangZeroPointVerLine();
    EXPECT_FALSE(z.lsDeleted);
    EXPECT_NEAR(GetLineStartPoint(z).X, 12, 1e-9);
    // Without a crossing below the pit bottom there is no zero point.
    net.resize(2);
    net.append(GetLineFromTwoPoint({0, 2}, {18, 1}));
    SetLineValue(net.last(), QStringLiteral("skew="), 1);
    c.F103allActiveAndPassivePresureOlines = net;
    EXPECT_TRUE(c.GetGangBanZhuangZeroPointVerLine().lsDeleted);
}

TEST(SheetPileModels, SectionKeysPerMetreOfWall)
{
    TGBZCalculation c;
    struct Case
    {
        int typ;
        double iy, a, ys;
    };
    // I = W·h with the fibre h from the interlock axis; type 0's area per pile
    // over its 0.4 m width.
    for (const Case k : {Case{7, 2270e-6 * 0.17, 0.02425, 0.17}, Case{0, 874e-6 * 0.1, 61.18 / 0.4 / 1e4, 0.1}}) {
        SCOPED_TRACE(k.typ);
        SetLineValue(c.FgbzLine, QStringLiteral("TYP="), k.typ + 0.7);
        TOLines ele{TLine(), GetLineFromTwoPoint({0, 0}, {1, 0}), GetLineFromTwoPoint({1, 0}, {2, 0})};
        c.SetSheetPileElementSection(ele);
        for (qsizetype i = 1; i < ele.size(); ++i) {
            EXPECT_NEAR(GetLineValue(ele[i], QStringLiteral("iy=")), k.iy, 1e-12);
            EXPECT_NEAR(GetLineValue(ele[i], QStringLiteral("a1=")), k.a, 1e-12);
            EXPECT_NEAR(GetLineValue(ele[i], QStringLiteral("yx=")), k.ys, 1e-12);
            EXPECT_EQ(GetLineValue(ele[i], QStringLiteral("em=")), 2e8);
        }
    }
    SetLineValue(c.FgbzLine, QStringLiteral("TYP="), 10);
    TOLines ele{TLine(), GetLineFromTwoPoint({0, 0}, {1, 0})};
    EXPECT_EQ(ThrownMessage([&] { c.SetSheetPileElementSection(ele); }),
              QStringLiteral("钢板桩类型TYP=10没有截面数据，操作失败"));
}

TEST(SheetPileModels, WalingLoadsFromTheReactionsAndTheirRefusals)
{
    TLine up = GetLineFromTwoPoint({3, 1}, {3, 0});
    SetLineValue(up, QStringLiteral("p="), 85.456);
    EXPECT_EQ(TGBZCalculation::WalingLoad(up), -85.46);
    EXPECT_EQ(TGBZCalculation::WalingLoad(GetReverseLine(up)), 85.46);

    const auto ring = [](double y) {
        TOLines o{TLine()};
        for (const auto& [a, b] : {std::pair{TUserDefPoint{0, y}, TUserDefPoint{4, y}},
                                   {TUserDefPoint{4, y}, TUserDefPoint{4, y - 3}},
                                   {TUserDefPoint{4, y - 3}, TUserDefPoint{0, y - 3}},
                                   {TUserDefPoint{0, y - 3}, TUserDefPoint{0, y}}}) {
            TLine l = GetLineFromTwoPoint(a, b);
            l.LineGroupUseType = kEleObjectKind;
            o.append(l);
        }
        return o;
    };
    TGBZCalculation c = Calculated(Profile());
    c.FeleOlinesSet = {TOLines(), ring(30)};
    EXPECT_EQ(ThrownMessage([&] { c.CalculateWeiLine(); }),
              QStringLiteral("水平的围囹特征线数与围囹杆件杆件有限元数不等，操作失败"));
    c.FeleOlinesSet = {TOLines(), ring(30), ring(30)};
    EXPECT_EQ(ThrownMessage([&] { c.CalculateWeiLine(); }),
              QStringLiteral("围囹没有上下错开布置，所创建围囹不能判别属于哪一层围囹,操作失败"));

    // Two rings: each is loaded with the reaction at its own level.
    c.FeleOlinesSet = {TOLines(), ring(20), ring(30)};
    const TOLinesSet rings = c.CalculateWeiLine();
    ASSERT_GT(rings.size(), 2);
    EXPECT_EQ(GetOlinesLimit(rings[1]).MaxY, 30); // the upper ring first
    const double upper = ReactionAt(c, 2.5);
    EXPECT_GT(upper, 0);
    bool found = false;
    for (qsizetype i = 2; i < rings.size() && !found; ++i)
        for (qsizetype j = 1; j < rings[i].size(); ++j)
            if (std::abs(std::abs(GetLineValue(rings[i][j], QStringLiteral("q="))) - upper) < 0.006)
                found = true;
    EXPECT_TRUE(found);
}
