// Friction and anchorage draw-in losses of a tendon against closed forms.
#include "FrameFixture.h"

#include "prestress/PrestressTendon.h"
#include "prestress/PsbDesignData.h"
#include "records/CalcWarnings.h"
#include "records/MessageBox.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace frametest;

namespace {

constexpr double kS0 = 1350, kMu = 0.235, kK = 0.0015, kEp = 195000; // class 3 strand

TOLines Tendon(const QList<P>& points, int type, double drawIn, double r2 = 0)
{
    TOLines o{TLine()};
    for (qsizetype i = 1; i < points.size(); ++i)
        o.append(Line(points[i - 1], points[i], 1901));
    TLine& l = o[1];
    for (const auto& [k, v] : {std::pair{"psbClass=", 3.0}, std::pair{"gN=", 2.0}, std::pair{"kDia=", 80.0},
                               std::pair{"kzhiYingLi=", kS0}, std::pair{"mozu=", kMu}, std::pair{"pianCha=", kK},
                               std::pair{"HuiSuo=", drawIn}, std::pair{"zlType=", double(type)}})
        SetLineValue(l, QString::fromLatin1(k), v);
    if (r2 > 0)
        for (qsizetype i = 1; i < o.size(); ++i)
            SetLineValue(o[i], QStringLiteral("r2="), r2);
    return r2 > 0 ? RebuildPsbOlines(o) : o;
}

TPsbData Terms(const TOLines& t)
{
    TPsbData d = GetPsbDataOfOlines(t);
    SetPsbLossTerms(t, d);
    return d;
}

// Straight tendon, σ(x) = σ0·e^−kx: the draw-in area 2·∫₀^l (σ − σ(l)) dx.
double StraightArea(double l) { return 2 * (kS0 / kK * (1 - std::exp(-kK * l)) - l * kS0 * std::exp(-kK * l)); }

} // namespace

TEST(TendonLoss, StraightTendonFrictionAndInfluenceLength)
{
    const TOLines t = Tendon({{0, 0}, {20, 0}}, 1, 0);
    const TPsbData d = Terms(t);
    EXPECT_NEAR(GetPsbFrictionLossAt(t, d, 20), 1350 * (1 - std::exp(-0.03)), 1e-9);
    EXPECT_NEAR(GetPsbFrictionLossAt(t, d, 20), 39.9, 0.05);
    EXPECT_EQ(GetPsbFrictionLossAt(t, d, 0), 0);

    // 60 m tendon, 6 mm draw-in: lf solves the area equation (bisection on
    // the closed form here) and is √(ΔL·Ep/Δσd) within the 0.3 m step.
    const TOLines longer = Tendon({{0, 0}, {60, 0}}, 1, 0.006);
    double lo = 0, hi = 60;
    for (int i = 0; i < 200; ++i)
        (StraightArea((lo + hi) / 2) < 0.006 * kEp ? lo : hi) = (lo + hi) / 2;
    const double lf = GetPsbAnchorageInfluenceLength(longer, true, 60, kK, kMu, kEp, 0.006, kS0);
    EXPECT_NEAR(lf, lo, 1e-6);
    EXPECT_NEAR(lf, std::sqrt(0.006 * kEp / (kS0 * kK)), 0.3);
    // The draw-in loss at the anchor and none beyond lf.
    const TPsbData dl = Terms(longer);
    EXPECT_NEAR(dl.leftLoss2MaGuLength, lo, 1e-6);
    EXPECT_NEAR(GetPsbAnchorageLossAt(longer, dl, 0), 2 * kS0 * (1 - std::exp(-kK * lo)), 1e-5);
    EXPECT_EQ(GetPsbAnchorageLossAt(longer, dl, lo + 0.5), 0);
    EXPECT_EQ(dl.leftLoss2Uniform, 0);
}

TEST(TendonLoss, DrawInOverAnArcIsIntegratedExactly)
{
    // 40 m from the left end, down 1 m over the first 10 m, then level; the
    // kink gets a fillet of radius 20 whose centre lies above its second
    // tangent point B. On the arc θ(x) = asin((x − Bx)/r) + α, α = atan(0.1),
    // so σ(x) = σ0·e^−(μθ(x) + kx) in closed form on every piece.
    const double r = 20, alpha = std::atan(0.1), d = r * std::tan(alpha / 2);
    const double ax = 10 - d * std::cos(alpha), bx = 10 + d;
    const auto theta = [&](double x) { return x <= ax ? 0.0 : x >= bx ? alpha : std::asin((x - bx) / r) + alpha; };
    const auto sigma = [&](double x) { return kS0 * std::exp(-(kMu * theta(x) + kK * x)); };
    // ∫₀^l σ: the straights in closed form, the arc by Simpson's rule.
    const auto straight = [&](double a, double b) { return sigma(a) * (1 - std::exp(-kK * (b - a))) / kK; };
    const auto arc = [&](double a, double b) {
        const int n = 20000;
        const double h = (b - a) / n;
        double sum = sigma(a) + sigma(b);
        for (int i = 1; i < n; ++i)
            sum += (i % 2 ? 4 : 2) * sigma(a + i * h);
        return sum * h / 3;
    };
    const auto integral = [&](double l) {
        if (l <= ax)
            return straight(0, l);
        if (l <= bx)
            return straight(0, ax) + arc(ax, l);
        return straight(0, ax) + arc(ax, bx) + straight(bx, l);
    };
    double lo = 0, hi = 40;
    for (int i = 0; i < 100; ++i)
        (2 * (integral((lo + hi) / 2) - (lo + hi) / 2 * sigma((lo + hi) / 2)) < 0.006 * kEp ? lo : hi) = (lo + hi) / 2;
    const double lf = lo;
    ASSERT_GT(lf, bx + 1); // the arc and both tangent points lie within lf

    const TOLines t = Tendon({{0, 0}, {10, -1}, {40, -1}}, 1, 0.006, r);
    ASSERT_EQ(t.size(), 4);
    EXPECT_NEAR(GetPsbAnchorageInfluenceLength(t, true, 40, kK, kMu, kEp, 0.006, kS0), lf, 1e-9 * lf);
    EXPECT_NEAR(Terms(t).leftLoss2MaGuLength, lf, 1e-9 * lf);
    // Effective stress: 2σ(lf) − σ(x) within lf, σ(x) beyond.
    const QList<double> s = GetPsbEffectiveStressArray(t, 0.5);
    ASSERT_EQ(s.size(), 82);
    for (int i = 0; i <= 80; ++i) {
        const double x = i * 0.5;
        EXPECT_NEAR(s[i + 1], x <= lf ? 2 * sigma(lf) - sigma(x) : sigma(x), 1e-9 * kS0) << x;
    }
}

TEST(TendonLoss, DrawInNotUsedUpIsSpreadOverTheTendon)
{
    // 20 m from the left end: lf would be about 24 m; the 1170 MPa·m of
    // draw-in less the area over 20 m remain as 18.8 MPa over the length.
    const TOLines t = Tendon({{0, 0}, {20, 0}}, 1, 0.006);
    const TPsbData d = Terms(t);
    const double uniform = (0.006 * kEp - StraightArea(20)) / 20;
    EXPECT_NEAR(uniform, 18.8, 0.05);
    EXPECT_EQ(d.leftLoss2MaGuLength, 20);
    EXPECT_NEAR(GetPsbAnchorageLossAt(t, d, 20), uniform, 1e-6);
    EXPECT_NEAR(GetPsbAnchorageLossAt(t, d, 0), 2 * kS0 * (1 - std::exp(-0.03)) + uniform, 1e-6);
    // The losses integrate to the draw-in: ∫ loss dx = ΔL·Ep (trapezoids).
    QList<double> x, loss;
    GetPsbAnchorageLossArray(t, 0.01, x, loss);
    double integral = 0;
    for (qsizetype i = 2; i < x.size(); ++i)
        integral += (x[i] - x[i - 1]) * (loss[i] + loss[i - 1]) / 2;
    EXPECT_NEAR(integral, 0.006 * kEp, 0.01);
}

TEST(TendonLoss, RightEndIsTheMirrorOfTheLeftEnd)
{
    // A draped tendon stressed from the right equals its mirror image
    // stressed from the left, both friction and draw-in.
    const TOLines right = Tendon({{0, 0}, {30, -1.5}, {50, 0}}, 2, 0.006, 20);
    const TOLines left = Tendon({{0, 0}, {20, -1.5}, {50, 0}}, 1, 0.006, 20);
    const TPsbData dr = Terms(right), dl = Terms(left);
    EXPECT_NEAR(dr.RightLoss2MaGuLength, dl.leftLoss2MaGuLength, 1e-6);
    EXPECT_GT(dl.leftLoss2MaGuLength, 0);
    EXPECT_LT(dl.leftLoss2MaGuLength, 50);
    for (double x : {0.0, 5.0, 19.0, 20.0, 31.0, 49.0, 50.0}) {
        EXPECT_NEAR(GetPsbFrictionLossAt(right, dr, 50 - x), GetPsbFrictionLossAt(left, dl, x), 1e-9) << x;
        EXPECT_NEAR(GetPsbAnchorageLossAt(right, dr, 50 - x), GetPsbAnchorageLossAt(left, dl, x), 1e-6) << x;
    }
}

TEST(TendonLoss, BothEndsMeetWhereTheProfilesCross)
{
    // 120 m, one kink at x 20 (fillet r 10 m, tangents 0.3 m): θ jumps by
    // the deflection there; the left end serves up to μθ + kx = half its total.
    const TOLines t = Tendon({{0, 0}, {20, -1}, {120, 0}}, 0, 0, 10);
    const TPsbData d = Terms(t);
    const double theta = std::atan(1.0 / 20) + std::atan(1.0 / 100);
    const double meet = ((kMu * theta + kK * 120) / 2 - kMu * theta) / kK;
    EXPECT_NEAR(d.meetX, meet, 1e-6);
    EXPECT_LT(meet, 56); // not mid-length
    const auto fromLeft = [&](double x) { return kS0 * (1 - std::exp(-(kMu * (x > 20 ? theta : 0) + kK * x))); };
    const auto fromRight = [&](double x) {
        return kS0 * (1 - std::exp(-(kMu * (x < 20 ? theta : 0) + kK * (120 - x))));
    };
    for (double x : {0.0, 10.0, 30.0, 55.0, 57.0, 58.0, 60.0, 90.0, 120.0})
        EXPECT_NEAR(GetPsbFrictionLossAt(t, d, x), std::min(fromLeft(x), fromRight(x)), 1e-9) << x;

    // Straight and symmetric: the profiles meet at mid-length.
    const TOLines s = Tendon({{0, 0}, {40, 0}}, 0, 0.006);
    const TPsbData ds = Terms(s);
    EXPECT_NEAR(ds.meetX, 20, 1e-6);
    EXPECT_NEAR(ds.RightLoss2MaGuLength, ds.leftLoss2MaGuLength, 1e-6);
    EXPECT_NEAR(GetPsbAnchorageLossAt(s, ds, 40), GetPsbAnchorageLossAt(s, ds, 0), 1e-6);
}

TEST(TendonLoss, ArraysOfAShortTendonAndADrawnBackwardsOne)
{
    // Step longer than the tendon: its two ends.
    const TOLines t = Tendon({{0, 0}, {5, 0}}, 1, 0);
    QList<double> x, loss;
    GetPsbFrictionLossArray(t, 10, x, loss);
    ASSERT_EQ(x.size(), 3);
    EXPECT_EQ(x[1], 0);
    EXPECT_EQ(x[2], 5);
    EXPECT_NEAR(loss[2], kS0 * (1 - std::exp(-kK * 5)), 1e-9);
    EXPECT_EQ(GetPsbFrictionLossValues(t, 0).size(), 1); // no step: nothing

    // Drawn right to left: the same losses from its left end.
    const TOLines back = Tendon({{20, 0}, {0, 0}}, 1, 0.006);
    const TOLines ahead = Tendon({{0, 0}, {20, 0}}, 1, 0.006);
    const QList<double> a = GetPsbEffectiveStressArray(back, 1), b = GetPsbEffectiveStressArray(ahead, 1);
    ASSERT_EQ(a.size(), 22);
    for (qsizetype i = 1; i < a.size(); ++i)
        EXPECT_NEAR(a[i], b[i], 1e-9) << i;
    const QList<double> f = GetPsbFrictionLossValues(ahead, 1), g = GetPsbAnchorageLossValues(ahead, 1);
    EXPECT_NEAR(b[5], kS0 - f[5] - g[5], 1e-9);
}

TEST(TendonLoss, NetSectionOfARectangleWithADuct)
{
    // 1 × 2 m rectangle, centroid 1 m above the base, duct 0.01 m² at 0.5 m
    // below the centroid: moments about the base and the net centroid.
    const TNetSectionTerms n = CalcInitialStagePsbTerms(2, 2.0 / 3, 1, 1, 0.01, -0.5);
    const double yn = (2 * 1 - 0.01 * 0.5) / 1.99;
    const double in = 1.0 / 12 * 8 + 2 * (1 - yn) * (1 - yn) - 0.01 * (yn - 0.5) * (yn - 0.5);
    EXPECT_NEAR(n.An, 1.99, 1e-12);
    EXPECT_NEAR(n.yn, yn, 1e-12);
    EXPECT_NEAR(n.In, in, 1e-12);
    EXPECT_NEAR(n.cn, 1 + 1 - yn, 1e-12);
    EXPECT_THROW(CalcInitialStagePsbTerms(1, 1, 1, 1, 1, 0), TarvolaError);
}

TEST(TendonRecordStage, StageReadFromSgbWhereWritten)
{
    TOLines o{TLine(), Line({0, 0}, {10, 0}, 0)};
    SetPsbDataOfOlines(o, TPsbData());
    // The default control stress stays within 0.75·fpk of the default class.
    const TPsbData d = GetPsbDataOfOlines(o);
    EXPECT_LE(d.kzhiYingLi, 0.75 * d.Fpk);
    TPsbData w = d;
    w.zlStage = 4;
    SetPsbDataOfOlines(o, w);
    EXPECT_EQ(GetLineValue(o[1], QStringLiteral("sgb=")), 4);
    EXPECT_EQ(GetPsbDataOfOlines(o).zlStage, 4);
    // "sgb=", the key written, decides: a "zlStage=" beside it is not read.
    SetLineValue(o[1], QStringLiteral("zlStage="), 2);
    EXPECT_EQ(GetPsbDataOfOlines(o).zlStage, 4);
}

TEST(TendonTurnAngle, NoSingleCrossingWarnsOnceAndCountsNoAngle)
{
    // Out along x, back up to the left and out again: the verticals between
    // x 15 and 20 meet it three times. Fillets of radius 1 at both bends,
    // each turning by acos(−1/√5).
    const TOLines t = Tendon({{0, 0}, {20, 0}, {15, 10}, {40, 10}}, 1, 0, 1);
    const double bend = std::acos(-1 / std::sqrt(5.0));
    {
        TCalcWarnings w;
        EXPECT_NEAR(GetPsbTurnAngleToDistance(t, 35), 2 * bend, 1e-9);
        EXPECT_EQ(GetPsbTurnAngleToDistance(t, 5), 0);
        EXPECT_TRUE(w.IsEmpty());
    }
    const struct
    {
        double x;
        const char* what;
    } bad[] = {{17, "three crossings"}, {45, "beyond the end"}, {-1, "before the start"}};
    for (const auto& c : bad) {
        TCalcWarnings w;
        EXPECT_EQ(GetPsbTurnAngleToDistance(t, c.x), 0) << c.what;
        ASSERT_EQ(w.Entries().size(), 1) << c.what;
        EXPECT_EQ(w.Entries()[0].text, QStringLiteral("预应力钢束数据有误，操作失败!"));
        EXPECT_EQ(w.Entries()[0].flags, MB_OKCANCEL | MB_ICONWARNING);
    }
    // A loss array over the tendon warns once, not at every station, and
    // its stations of three crossings count no angle.
    TCalcWarnings w;
    QList<double> x, loss;
    GetPsbFrictionLossArray(t, 1, x, loss);
    ASSERT_EQ(x.size(), 42);
    EXPECT_EQ(w.Entries().size(), 1);
    EXPECT_NEAR(loss[18], kS0 * (1 - std::exp(-kK * 17)), 1e-9); // x 17
}
