// Sheet-pile earth, water and surcharge pressures: the ordinates against
// Rankine's formulas computed here, the combined diagrams, the refusals of
// the feature lines and the boundary adjustment on the page.
#include "SheetPileFixture.h"
#include "ThrownMessage.h"

#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

using namespace sheetpiletest;

namespace {

// "P=" of the ordinates of a drawing-frame diagram, in order.
QList<double> Ordinates(const TOLines& d)
{
    QList<double> v;
    for (qsizetype i = 1; i < d.size(); ++i)
        if (GetLineValue(d[i], QStringLiteral("BaseLine=")) != 1 && GetLineValue(d[i], QStringLiteral("skew=")) != 1)
            v.append(GetLineValue(d[i], QStringLiteral("P=")));
    return v;
}

} // namespace

TEST(SheetPilePressures, OrdinatesAtEveryBoundaryFollowRankineWithWaterAndSurcharges)
{
    const TGBZCalculation c = Calculated(Profile());
    // Active: pa = σKa − 2c√Ka at the top and the bottom of every layer.
    const QList<double> pa = Ordinates(c.FActivePresureOlines);
    ASSERT_EQ(pa.size(), 6);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(pa[2 * i], Pa(kActive[i].top + (i ? 1e-9 : 0)), 0.005 + 1e-6);
        EXPECT_NEAR(pa[2 * i + 1], Pa(kActive[i].bottom), 0.005 + 1e-6);
    }
    EXPECT_LT(pa[0], 0); // cohesion: the top ordinate points the other way
    // Passive: pp = σKp + 2c√Kp with the enlargement coefficient in Kp.
    const QList<double> pp = Ordinates(c.FPassivePresureOlines);
    ASSERT_EQ(pp.size(), 4);
    for (int i = 0; i < 2; ++i) {
        const double k = kEnlarge[i] * Kp(kPassive[i].fi);
        const double top = (i ? 28.5 : 0) * k + 2 * kPassive[i].c * std::sqrt(k);
        EXPECT_NEAR(pp[2 * i], top, 0.005 + 1e-6);
        EXPECT_NEAR(pp[2 * i + 1], Pp(kPassive[i].bottom), 0.005 + 1e-6);
    }
    // Water 10 kN/m³ below the level, not in the 18 kN/m³ layer.
    EXPECT_EQ(Ordinates(c.FWatterPresureOlines), (QList<double>{10, 60, 60, 160}));
    // The total active side and the net diagram between the boundaries.
    for (double x : {0.5, 1.5, 1.8, 2.5, 3.5, 6.0, 7.5, 9.0, 11.0, 12.5, 14.0, 17.5}) {
        SCOPED_TRACE(x);
        EXPECT_NEAR(ValueAt(c, c.F103AllPresureOlines, x), Total(x), 0.03);
        EXPECT_NEAR(ValueAt(c, c.F103allActiveAndPassivePresureOlines, x), Total(x) - (x > 10 ? Pp(x) : 0), 0.03);
    }
    // Thickness-weighted unit weights.
    EXPECT_NEAR(c.AverrageOutRong, (18 * 3 + 9 * 5 + 11.9 * 10) / 18.0, 1e-12);
    EXPECT_NEAR(c.AverrageInRong, (9.5 * 3 + 10 * 5) / 8.0, 1e-12);
}

TEST(SheetPilePressures, ARepeatedRunGivesTheSameDiagrams)
{
    TGBZCalculation c = Calculated(Profile());
    const TOLinesSet all = c.FAll103PresureOlinesSet;
    const TOLines net = c.F103allActiveAndPassivePresureOlines;
    c.CalculateAllPresuureOlines();
    EXPECT_EQ(c.FAll103PresureOlinesSet.size(), all.size());
    EXPECT_EQ(all.size(), 7); // placeholder, active, passive, water and three surcharges
    EXPECT_EQ(c.F103allActiveAndPassivePresureOlines.size(), net.size());
    // The side-by-side copies step 6 apart across the pile.
    EXPECT_NEAR(GetOlinesLimit(all[6]).MinY, 24, 1e-9);
}

TEST(SheetPilePressures, WaterStopsAtUnitWeight12AndWithoutALevel)
{
    TOLinesSet s = Profile();
    SetLineValue(s[kA3][1], QStringLiteral("rong="), 12);
    EXPECT_EQ(Ordinates(Calculated(s).FWatterPresureOlines), (QList<double>{10, 60}));
    s = Profile();
    s.removeAt(kWater);
    const TGBZCalculation dry = Calculated(s);
    EXPECT_TRUE(dry.FWatterPresureOlines.isEmpty());
    EXPECT_NEAR(ValueAt(dry, dry.F103AllPresureOlines, 12), std::max(0.0, Pa(12)) + Surcharges(12), 0.03);
}

TEST(SheetPilePressures, ATopLayerWithoutCohesionStartsAtZero)
{
    // The first ordinate is 0 long: the diagram's scale comes from the next.
    TOLinesSet s = Profile();
    SetLineValue(s[kA1][1], QStringLiteral("cc="), 0);
    const TGBZCalculation c = Calculated(s);
    EXPECT_EQ(Ordinates(c.FActivePresureOlines).value(0), 0);
    const double x = 1.5, k = Ka(20);
    EXPECT_NEAR(ValueAt(c, c.F103AllPresureOlines, x), 18 * x * k + Surcharges(x), 0.03);
}

TEST(SheetPilePressures, EnlargementCoefficientOfThePassiveSide)
{
    TGBZCalculation c;
    c.SetModifiedKp(100);
    for (const auto& [fi, k] : {std::pair{12.5, 1.3}, {40.0, 2.3}, {5.0, 1.0}, {45.0, 1.0}, {22.5, 1.65}})
        EXPECT_NEAR(c.GetPassiveEnlargeFactor(fi), k, 1e-12) << fi;
    c.SetModifiedKp(-100);
    EXPECT_EQ(c.GetPassiveEnlargeFactor(25), 1);
}

TEST(SheetPilePressures, FeatureLinesAndLoadsThatAreRefused)
{
    struct Case
    {
        const char* what;
        std::function<void(TOLinesSet&)> change;
        QString message;
    };
    const Case cases[] = {
        {"second pile",
         [](TOLinesSet& s) {
             s.append(Feature(0, {1, 0}, {1, -18}));
         },
         QStringLiteral("有多根钢板桩特征线，操作失败")},
        {"a feature line without a code is a pile",
         [](TOLinesSet& s) {
             TOLines o = Feature(3, {0, -1}, {1, -1});
             o[1].lineStr.clear();
             s.append(o);
         },
         QStringLiteral("有多根钢板桩特征线，操作失败")},
        {"strip load left of the pile",
         [](TOLinesSet& s) {
             s[kP0] = Feature(8, {-1, 0}, {3, 0}, {{"q=", 20}});
         },
         QStringLiteral("条形基础荷载应该布置在钢板桩特征线的右侧")},
        {"two full-width loads",
         [](TOLinesSet& s) {
             s.append(Feature(7, {0, 1}, {8, 1}, {{"q=", 5}}));
         },
         QStringLiteral("有多于一个的满布附加均布荷载，操作失败")},
        {"boundary above the pile top", [](TOLinesSet& s) { s[kA1] = Layer(1, 0.5, 20, 10, 18); },
         QStringLiteral("土层分解线在钢板桩之外，请删除或调整后再作计算")},
        {"no passive layer", [](TOLinesSet& s) { s.remove(kP1, 2); },
         QStringLiteral("没有被动土压力土层分界线，操作失败")},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TOLinesSet s = Profile();
        k.change(s);
        EXPECT_EQ(ThrownMessage([&] { Calculated(s); }), k.message);
    }
}

TEST(SheetPilePressures, StripLoadAtThePileActsFromItsLevelDownToItsWidth)
{
    TOLinesSet s = Profile();
    s.remove(kQ0, 3);
    s.append(Feature(8, {0, 0}, {2, 0}, {{"q=", 20}}));
    const TGBZCalculation c = Calculated(s);
    // a = 0: σ = q·Ka from the load level down to b.
    EXPECT_EQ(Ordinates(c.Fp0PressureOlines),
              (QList<double>{std::round(20 * Ka(20) * 1000) / 1000, std::round(20 * Ka(20) * 1000) / 1000}));
    EXPECT_NEAR(GetOlinesLimit(c.Fp0PressureOlines).MinY, -2, 1e-9);
}

class SheetPileBoundaryOnPage : public ::testing::Test
{
protected:
    void SetUp() override { ClearMylinesStore(); }
    void TearDown() override { ClearMylinesStore(); }
};

TEST_F(SheetPileBoundaryOnPage, NoiseAtTheToeIsAcceptedAndAGapMovesTheLineKeepingItsObject)
{
    TOLinesSet s = Profile();
    s[kA3][1].Points[0].Y = s[kA3][1].Points[1].Y = -18 + 1e-9;
    EXPECT_NO_THROW(Calculated(s));

    // The lowest boundary drawn 0.4 above the toe, in an object with a second line.
    s = Profile();
    TOLines two = Layer(1, -17.6, 28, 5, 11.9);
    TLine extra = two[1];
    extra.Points[0].Y = extra.Points[1].Y = -12;
    two.append(extra);
    s[kA3] = two;
    AppendOlinesToMylines(two);
    EXPECT_EQ(ThrownMessage([&] { Calculated(s); }),
              QStringLiteral("最下层主动土压力分解线没有与钢板桩底部平齐，现已作调整，操作失败"));
    const TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), 2);
    ASSERT_EQ(page[1].size(), 3); // both lines kept
    EXPECT_EQ(page[1][1].Points[0].Y, -18);
    EXPECT_EQ(page[1][1].Points[1].Y, -18);
    EXPECT_EQ(page[1][2].Points[0].Y, -12);
    EXPECT_EQ(GetLineValue(page[1][1], QStringLiteral("fi=")), 28);
}
