#include "SectionCheckFixtures.h"
#include "ThrownMessage.h"

#include "kernel/KernelTypes.h"
#include "records/NumberText.h"
#include "sections/FlexureCheck.h"
#include "sections/GjData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kFcdC30 = 13.8, kFtdC30 = 1.39, kFsd335 = 280;

double Bars(int n, double d) { return n * kPi * d * d / 4; }

// One layer: side 0 bottom, 1 top; distances centre to centre.
void SetLayer(TSectionData& d, int k, double D, int N, double H, int side)
{
    d.layerD[k - 1] = D;
    d.layerN[k - 1] = N;
    d.layerH[k - 1] = H;
    d.layerT[k - 1] = side;
    d.layerCount = std::max(d.layerCount, k);
}

TSectionData Record(int crClass = 2, int gjClass = 1)
{
    TSectionData d;
    d.cd = 1;
    d.crClass = crClass;
    d.gjClass = gjClass;
    d.layerCount = 1;
    return d;
}

QString N(double v, int n) { return FloatToStr(RoundByFormat(v, n)); }

} // namespace

TEST(FlexureCheck, LayerDistancesCountTheSpacingsOfTheirOwnSide)
{
    TSectionData d = Record();
    d.cd = 0; // clear distances
    SetLayer(d, 1, 20, 3, 0.05, 0);
    SetLayer(d, 2, 20, 3, 0.03, 0);
    SetLayer(d, 3, 16, 2, 0.04, 1);
    double s = 0, x = 0, aS = 0, aX = 0;
    CalculateDistanceOfGangJinToTopFlangeOrBtmFlange(s, x, aS, aX, 1, d);
    EXPECT_DOUBLE_EQ(x, 0.05);
    EXPECT_NEAR(aX, Bars(3, 20), 1e-9);
    CalculateDistanceOfGangJinToTopFlangeOrBtmFlange(s, x, aS, aX, 2, d);
    EXPECT_NEAR(x, 0.05 + GetGjOuterDiameter(0.02) + 0.03, 1e-12);
    // A top layer after bottom ones: only its own spacing (and no H1).
    CalculateDistanceOfGangJinToTopFlangeOrBtmFlange(s, x, aS, aX, 3, d);
    EXPECT_NEAR(s, GetGjOuterDiameter(0.02) / 2 + GetGjOuterDiameter(0.016) / 2 + 0.04, 1e-12);
    EXPECT_NEAR(aS, Bars(2, 16), 1e-9);
    EXPECT_EQ(aX, 0);
    d.cd = 1;
    CalculateDistanceOfGangJinToTopFlangeOrBtmFlange(s, x, aS, aX, 1, d);
    EXPECT_DOUBLE_EQ(x, 0.05);
}

TEST(FlexureCheck, SinglyReinforcedRectangleAndTeeMatchTheCode)
{
    // Rectangle 0.3 x 0.6, C30, HRB335, 3 bars of 25 mm at 0.05: x = fsd·As / (fcd·b).
    {
        TSectionData d = Record();
        SetLayer(d, 1, 25, 3, 0.05, 0);
        const TOLines s = RectSection(0.3, 0.6);
        const TOLines before = s;
        const TFlexureResult r = CheckSinglyReinforcedFlexure(s, d, 2, QStringLiteral("HRB335"), QStringLiteral("C30"));
        const double As = Bars(3, 25), h0 = 0.55, x = kFsd335 * As / (kFcdC30 * 300) / 1000;
        const double Mu = kFcdC30 * 0.3 * x * (h0 - x / 2) * 1000;
        EXPECT_NEAR(r.x, x, 1e-6);
        EXPECT_NEAR(r.Mu, Mu, 1e-3);
        const double rhoMin = std::max(0.45 * kFtdC30 / kFsd335, 0.002);
        const QStringList expected{QString(),
                                   QStringLiteral(" 截面承载能力计算结果"),
                                   QString(),
                                   QStringLiteral("计算类型：下缘受拉的单筋截面"),
                                   QStringLiteral("截面抗弯力矩(kN.m)：") + N(Mu, 1),
                                   QStringLiteral("钢筋总面积(mm2)：") + N(As, 1),
                                   QStringLiteral("钢筋重心(m)：0.05"),
                                   QStringLiteral("配筋率：") + N(As / (300 * 550), 4),
                                   QStringLiteral("最小配筋率：") + N(rhoMin, 4),
                                   QStringLiteral("受压区高度(m)：") + N(x, 3),
                                   QStringLiteral("最大受压区高度(m)：") + N(0.56 * h0, 3),
                                   QStringLiteral("受压高度界限系数：0.56"),
                                   QStringLiteral("截面钢筋：HRB335"),
                                   QStringLiteral("混凝土标号：C30"),
                                   QStringLiteral("混凝土轴心抗压强度设计值(MPa)：13.8"),
                                   QStringLiteral("混凝土轴心抗拉强度设计值(MPa)：1.39"),
                                   QStringLiteral("截面上缘宽度(m)：0.3"),
                                   QStringLiteral("截面下缘宽度(m)：0.3"),
                                   QStringLiteral("截面有效高度(m)：0.55")};
        EXPECT_EQ(r.lines, expected);
        EXPECT_EQ(s.size(), before.size());
    }
    // T 0.6 x 0.1 flange on a 0.3 web, h 0.8, 6 bars of 28 mm HRB400 at
    // 0.06: the neutral axis is in the web and the overhang acts at hf/2.
    {
        TSectionData d = Record(2, 2);
        SetLayer(d, 1, 28, 6, 0.06, 0);
        const TFlexureResult r =
            CheckSinglyReinforcedFlexure(TeeSection(0.6, 0.1, 0.3, 0.8), d, 2, QString(), QString());
        const double F = 330 * Bars(6, 28) / 1e6, fcd = kFcdC30, h0 = 0.74; // MN
        const double over = fcd * 0.3 * 0.1;
        ASSERT_GT(F, fcd * 0.6 * 0.1);
        const double x = (F - over) / (fcd * 0.3);
        const double Mu = (fcd * 0.3 * x * (h0 - x / 2) + over * (h0 - 0.05)) * 1000;
        EXPECT_NEAR(r.x, x, 1e-6);
        EXPECT_NEAR(r.Mu, Mu, 1e-3);
        EXPECT_EQ(r.lines[4], QStringLiteral("截面抗弯力矩(kN.m)：") + N(Mu, 1));
        EXPECT_NEAR(r.bWeb, 0.3, 1e-9); // ρ over the web
    }
}

TEST(FlexureCheck, TopTensionTurnsACopyAndNoBarsReportZeros)
{
    // Bars at the top only of a T with its flange on top: the web is the
    // compression zone, the caller's section stays as it is.
    TSectionData d = Record();
    SetLayer(d, 1, 25, 3, 0.05, 1);
    const TOLines t = TeeSection(0.9, 0.15, 0.3, 0.7);
    const TOlinesLimit box = GetOlinesLimit(t);
    const TFlexureResult r = CheckSinglyReinforcedFlexure(t, d, 2, QString(), QString());
    const double x = kFsd335 * Bars(3, 25) / (kFcdC30 * 300) / 1000, h0 = 0.65;
    EXPECT_EQ(r.typeLine, QStringLiteral("计算类型：上缘受拉的单筋截面"));
    EXPECT_NEAR(r.x, x, 1e-6);
    EXPECT_NEAR(r.Mu, kFcdC30 * 0.3 * x * (h0 - x / 2) * 1000, 1e-3);
    EXPECT_EQ(GetOlinesLimit(t).MaxY, box.MaxY);
    EXPECT_NEAR(GetSectionDataOfSecOlines(t).TopWidth, 0.9, 1e-9);

    TSectionData none = Record();
    const TFlexureResult z = CheckSinglyReinforcedFlexure(RectSection(0.3, 0.6), none, 2, QString(), QString());
    EXPECT_EQ(z.typeLine, QString());
    EXPECT_EQ(z.lines[3], QStringLiteral("截面抗弯力矩(kN.m)：0"));
    EXPECT_EQ(z.x, 0);
}

TEST(FlexureCheck, DoublyReinforcedRectangle)
{
    // 3 x 25 at 0.05 from the bottom, 2 bars at 0.04 from the top: fcd·b·x =
    // fsd·As − f'sd·A's, Mu = fcd·b·x·(h0 − x/2) + f'sd·A's·(h0 − a's); and
    // with x below 2a's, Mu = fsd·As·(h0 − a's).
    const double As = Bars(3, 25), h0 = 0.55, aS = 0.04;
    for (const double dTop : {12.0, 16.0}) {
        TSectionData d = Record();
        SetLayer(d, 1, 25, 3, 0.05, 0);
        SetLayer(d, 2, dTop, 2, aS, 1);
        const TFlexureResult r = CheckDoublyReinforcedFlexure(RectSection(0.3, 0.6), d, QStringLiteral("HRB335"));
        const double Asp = Bars(2, dTop);
        const double x = kFsd335 * (As - Asp) / (kFcdC30 * 300) / 1000;
        const double Mu = x >= 2 * aS ? (kFcdC30 * 0.3 * x * (h0 - x / 2) + kFsd335 * Asp / 1e6 * (h0 - aS)) * 1000
                                      : kFsd335 * As / 1e6 * (h0 - aS) * 1000;
        EXPECT_NEAR(r.x, x, 1e-6) << dTop;
        EXPECT_NEAR(r.Mu, Mu, 1e-3) << dTop;
        EXPECT_EQ(r.lines[3], QStringLiteral("计算类型：双筋截面"));
        EXPECT_EQ(r.lines[7], QStringLiteral("配筋率：") + N(As / (300 * 550), 4));
    }
    TSectionData one = Record();
    SetLayer(one, 1, 25, 3, 0.05, 0);
    EXPECT_EQ(ThrownMessage([&] { CheckDoublyReinforcedFlexure(RectSection(0.3, 0.6), one, QString()); }),
              QStringLiteral("不是双筋布置，操作失败！"));
}

TEST(FlexureCheck, OverReinforcedSectionsAreCreditedAtTheLimitDepth)
{
    // Rectangle 0.3 x 0.6, C30, HRB335 (ξb 0.56), 7 bars of 32 mm at 0.05:
    // the balancing zone x = fsd·As/(fcd·b) lies below ξb·h0, so the code
    // allows fcd·b·xb·(h0 − xb/2) (+ f'sd·A's·(h0 − a's) with the 2 x 16 mm
    // top bars at 0.04), not the moment at x.
    const double b = 0.3, h0 = 0.55, xb = 0.56 * h0, As = Bars(7, 32) / 1e6, Asp = Bars(2, 16) / 1e6, aS = 0.04;
    const double concrete = kFcdC30 * b * xb * (h0 - xb / 2) * 1000;
    const double compression = kFsd335 * Asp * (h0 - aS) * 1000;
    TSectionData d = Record();
    SetLayer(d, 1, 32, 7, 0.05, 0);
    SetLayer(d, 2, 16, 2, aS, 1);
    const TOLines s = RectSection(b, 0.6);
    const TFlexureResult one = CheckSinglyReinforcedFlexure(s, d, 2, QStringLiteral("HRB335"), QStringLiteral("C30"));
    const TFlexureResult two = CheckDoublyReinforcedFlexure(s, d, QStringLiteral("HRB335"));
    const struct
    {
        const TFlexureResult& r;
        double x, Mu;
    } cases[] = {
        // Button7 leaves the top bars out.
        {one, kFsd335 * As / (kFcdC30 * b), concrete},
        {two, kFsd335 * (As - Asp) / (kFcdC30 * b), concrete + compression},
    };
    for (const auto& c : cases) {
        ASSERT_GT(c.x, xb);
        EXPECT_NEAR(c.r.x, c.x, 1e-6);
        EXPECT_TRUE(c.r.overReinforced);
        EXPECT_NEAR(c.r.Mu, c.Mu, 1e-3);
        EXPECT_EQ(c.r.lines[4], QStringLiteral("截面抗弯力矩(kN.m)：") + N(c.Mu, 1));
        const QString warning = QStringLiteral("受压区高度x=%1>最大受压区高度xb=%2,超筋截面，截面抗弯力矩按x=xb计算")
                                    .arg(N(c.x, 3), N(xb, 3));
        EXPECT_EQ(c.r.lines[12], warning);
        EXPECT_EQ(c.r.lines[13], QStringLiteral("截面钢筋：HRB335"));
    }
    // Just under the limit the section is credited at its own x, without a warning.
    TSectionData under = Record();
    SetLayer(under, 1, 32, 5, 0.05, 0);
    const TFlexureResult r = CheckSinglyReinforcedFlexure(s, under, 2, QString(), QString());
    const double x = kFsd335 * Bars(5, 32) / 1e6 / (kFcdC30 * b);
    ASSERT_LT(x, xb);
    EXPECT_FALSE(r.overReinforced);
    EXPECT_NEAR(r.Mu, kFcdC30 * b * x * (h0 - x / 2) * 1000, 1e-3);
    EXPECT_FALSE(r.lines.join(QString()).contains(QStringLiteral("超筋")));
}

TEST(FlexureCheck, MinimumRatioAndZeroDivisors)
{
    // 0.45·ftd/fsd, at least 0.2 %.
    EXPECT_NEAR(FlexureMinimumReinforcementRatio(GetConcreteData(2), GetGjDesignData(1)), 0.45 * 1.39 / 280, 1e-15);
    EXPECT_EQ(FlexureMinimumReinforcementRatio(GetConcreteData(0), GetGjDesignData(2)), 0.002);
    TSectionData d = Record();
    SetLayer(d, 1, 25, 3, 0.7, 0); // bars outside the section
    EXPECT_FALSE(ThrownMessage([&] { CheckSinglyReinforcedFlexure(RectSection(0.3, 0.6), d, 2, {}, {}); }).isEmpty());
    EXPECT_FALSE(
        ThrownMessage([&] { CheckSinglyReinforcedFlexure(RectSection(0.3, 0.6), Record(), 99, {}, {}); }).isEmpty());
    // More steel than the whole section can balance.
    TSectionData heavy = Record();
    SetLayer(heavy, 1, 50, 40, 0.05, 0);
    EXPECT_EQ(ThrownMessage([&] { CheckSinglyReinforcedFlexure(RectSection(0.3, 0.6), heavy, 2, {}, {}); }),
              QStringLiteral("受拉钢筋面积过大，受压区高度超出截面，操作失败！"));
}

TEST(FlexureCheck, ReinforcementDesignForAMoment)
{
    // M = fcd·b·x·(h0 − x/2): x = h0 − √(h0² − 2M/(fcd·b)); As = fcd·b·x/fsd.
    TFlexureDesignInput in;
    in.gjClass = 1;
    in.crClass = 2;
    in.as = 0.05;
    in.M = 200;
    in.gamma0 = 1.1;
    in.momentText = QStringLiteral("200");
    const TFlexureDesignResult r = DesignFlexureReinforcement(RectSection(0.3, 0.6), in);
    const double h0 = 0.55, M = 0.22, fb = kFcdC30 * 0.3;
    const double x = h0 - std::sqrt(h0 * h0 - 2 * M / fb), As = fb * x / kFsd335 * 1e6;
    EXPECT_NEAR(r.x, x, 1e-6);
    EXPECT_NEAR(r.As, As, 0.01);
    const int n = int(std::floor(As / Bars(1, 20))) + 1;
    EXPECT_EQ(r.n, n);
    EXPECT_NEAR(r.AsSel, Bars(n, 20), 1e-9);
    EXPECT_NEAR(r.xSel, RoundByFormat(kFsd335 * r.AsSel / (fb * 1e6), 3), 1e-12);
    EXPECT_EQ(r.lines[4], QStringLiteral("截面弯矩设计值(kN.m)：200"));
    EXPECT_EQ(r.lines[12], QStringLiteral("受拉区配筋率p=%1>最小配筋率pmin=%2,满足最小配筋率要求")
                               .arg(N(Bars(n, 20) / (300 * 550), 4), N(0.45 * 1.39 / 280, 4)));

    in.M = 1000; // beyond the section's limit moment at ξb·h0
    try {
        DesignFlexureReinforcement(RectSection(0.3, 0.6), in);
        FAIL();
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("超出混凝土受压区，请重新拟订截面尺寸!"));
        EXPECT_TRUE(e.hasBoxCaption());
        EXPECT_EQ(e.boxCaption(), QString());
    }
}

TEST(FlexureCheck, HighGradeConcreteHasALimitDepth)
{
    // C80 with HRB335: ξb = β/(1 + fsd/(Es·εcu)) = 0.74/(1 + 280/600) ≈ 0.50
    // (table value 0.50); a design must find its depth, not stop at ξb = 0.
    TFlexureDesignInput in;
    in.gjClass = 1;
    in.crClass = 12;
    in.as = 0.05;
    in.M = 200;
    const TFlexureDesignResult r = DesignFlexureReinforcement(RectSection(0.3, 0.6), in);
    const double h0 = 0.55, fb = 34.6 * 0.3, x = h0 - std::sqrt(h0 * h0 - 2 * 0.2 / fb);
    EXPECT_DOUBLE_EQ(r.xib, 0.5);
    EXPECT_NEAR(r.xb, 0.5 * h0, 1e-12);
    EXPECT_NEAR(r.x, x, 1e-6);
    EXPECT_NEAR(r.As, fb * x / kFsd335 * 1e6, 0.01);
}

TEST(FlexureCheck, DotRowsLieOnTheirOwnSide)
{
    TSectionData d = Record();
    SetLayer(d, 1, 25, 3, 0.05, 0);
    SetLayer(d, 2, 16, 2, 0.04, 1);
    SetLayer(d, 3, 25, 1, 0.05, 0); // a bottom layer after a top one
    SetLayer(d, 4, 25, 0, 0.05, 0);
    d.layerS[0] = 0.1;
    const TOLines s = RectSection(0.4, 0.6);
    const QList<TUserDefPoint> row1 = GetLayerBarCentres(s, d, 1), row3 = GetLayerBarCentres(s, d, 3);
    ASSERT_EQ(row1.size(), 3);
    EXPECT_NEAR(row1[0].X, 0.1, 1e-12);
    EXPECT_NEAR(row1[2].X, 0.3, 1e-12);
    EXPECT_NEAR(row1[1].Y, 0.05, 1e-12);
    ASSERT_EQ(GetLayerBarCentres(s, d, 2).size(), 2);
    EXPECT_NEAR(GetLayerBarCentres(s, d, 2)[0].Y, 0.56, 1e-12);
    ASSERT_EQ(row3.size(), 1);
    EXPECT_NEAR(row3[0].Y, 0.1, 1e-12);
    EXPECT_NEAR(row3[0].X, 0.2, 1e-12);
    EXPECT_TRUE(GetLayerBarCentres(s, d, 4).isEmpty());
}
