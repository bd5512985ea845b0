// Formwork loads: the vertical load per unit length, the lateral pressure of
// fresh concrete with its head formulas and refusals, large formwork, the
// documents and the element loads under a pressure diagram.
#include "formwork/MubanCalculate.h"
#include "ThrownMessage.h"

#include "kernel/LineConstruct.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

TEST(FormworkLoads, VerticalLoadAndItsDocument)
{
    const TMubanVerticalInput in;
    // 26·1.2·1·0.6 + 3·1.2·0.6 + 2.5·1.4·0.6 + 2·1.4·0.6 + 2·1.4·0.6 + 0
    EXPECT_NEAR(MubanVerticalLoad(in), 26.34, 1e-12);
    const QStringList d = MubanVerticalDocument(in);
    EXPECT_EQ(d[0], QStringLiteral("=====单位长组合均布荷载计算======"));
    EXPECT_EQ(d[2], QStringLiteral("   P1=26*1.2*1*0.6=18.72kN/m"));
    EXPECT_TRUE(d.last().endsWith(QStringLiteral("=26.34kN/m")));
}

TEST(FormworkLoads, EffectiveHeadAndSettingTime)
{
    TMubanLateralInput in; // γ 25, T 20, V 2.5, by temperature
    TMubanLateralResult r = MubanLateralPressure(in, 3, -1);
    EXPECT_NEAR(r.h, 1.53 + 3.8 * 0.125, 1e-12); // V/T = 0.125 takes the second formula
    EXPECT_NEAR(r.t0, 200.0 / 35, 1e-12);
    EXPECT_EQ(RoundToDigits(r.t0, 3), 5.714);
    EXPECT_EQ(r.Pmax1, RoundToDigits(0.22 * 25 * 5.714 * 1.2 * 1.15 * std::sqrt(2.5), 2));
    EXPECT_EQ(r.Pm, std::min(r.Pmax1, r.Pmax2));
    EXPECT_EQ(r.q, RoundToDigits(1.2 * r.Pm + 1.4 * 4, 2));
    const QStringList d = MubanLateralDocument(in);
    EXPECT_TRUE(d.contains(QStringLiteral("新浇混凝土的初凝时间T0=5.71  (h)")));
    EXPECT_TRUE(d.contains(QStringLiteral("因，V/T2.5/20>0.035")));
    // V/T exactly 0.035 takes the second formula, below it the first.
    in.T = 100;
    in.V = 3.5;
    EXPECT_NEAR(MubanLateralPressure(in, 3, -1).h, 1.53 + 3.8 * 0.035, 1e-12);
    in.V = 3.4;
    EXPECT_NEAR(MubanLateralPressure(in, 3, -1).h, 0.22 + 24.9 * 0.034, 1e-12);
}

TEST(FormworkLoads, TemperaturesAndRatesWithoutAValueAreRefused)
{
    for (const auto& [T, V, message] :
         {std::tuple{-15.0, 2.5, QStringLiteral("混凝土入模温度应大于0℃，数据有误，操作失败")},
          {-20.0, 2.5, QStringLiteral("混凝土入模温度应大于0℃，数据有误，操作失败")},
          {0.0, 2.5, QStringLiteral("混凝土入模温度应大于0℃，数据有误，操作失败")},
          {20.0, -0.1, QStringLiteral("混凝土的浇筑速度不能小于0，数据有误，操作失败")}}) {
        TMubanLateralInput in;
        in.T = T;
        in.V = V;
        EXPECT_EQ(ThrownMessage([&] { MubanLateralPressure(in, 3, -1); }), message) << T << " " << V;
        EXPECT_EQ(ThrownMessage([&] { MubanLateralDocument(in); }), message);
    }
}

TEST(FormworkLoads, LargeFormwork)
{
    EXPECT_NEAR(MubanLargeFormworkLoad(50, 1.2, 4, 1.4, 1), 65.6, 1e-12);
    EXPECT_NEAR(MubanLargeFormworkLoad(50, 1, 4, 0, 0.5), 25, 1e-12);
    const QStringList d = MubanLargeFormworkDocument(50, 1, 4, 0, 1, false);
    EXPECT_EQ(d[0], QStringLiteral("=====大钢模板刚度计算时侧压力计算结果======"));
    EXPECT_EQ(d.last(), QStringLiteral("混凝土侧压力F=(u1*F1+u2*F2)*DL=50  (kN/m)"));
}

TEST(FormworkLoads, ElementLoadsUnderADiagramAtItsOwnScale)
{
    // A trapezoid 10 kPa per unit of height: 1 high at x = 0, 3 high at x = 4.
    TOLines d{TLine(), GetLineFromTwoPoint({0, 0}, {4, 0}), GetLineFromTwoPoint({0, 0}, {0, 1}),
              GetLineFromTwoPoint({4, 0}, {4, 3}), GetLineFromTwoPoint({0, 1}, {4, 3})};
    SetLineValue(d[2], QStringLiteral("P="), 10);
    SetLineValue(d[3], QStringLiteral("P="), 30);
    const TOLines ele{TLine(), GetLineFromTwoPoint({0.5, 0}, {2, 0}), GetLineFromTwoPoint({2, 0}, {3.5, 0})};
    const TOLinesSet loads = MubanElementLoads(d, ele, 8, 0.1);
    ASSERT_EQ(loads.size(), 3);
    // Widths 1.25 and 2 give 16.25; 2 and 2.75 give 23.75; drawn at the diagram's scale.
    EXPECT_NEAR(GetLineValue(loads[1][1], QStringLiteral("q=")), 16.25, 1e-9);
    EXPECT_NEAR(GetLineValue(loads[2][1], QStringLiteral("q=")), 23.75, 1e-9);
    EXPECT_NEAR(GetLineValue(loads[2][1], QStringLiteral("height=")), 2.375, 1e-9);
    EXPECT_EQ(loads[1][1].tag2, 3); // short lines still get 3 intervals
    EXPECT_EQ(loads[1].size(), 1 + 1 + 4);
    EXPECT_EQ(loads[1][1].LineGroupUseType, kDistributedLoadKind);
}
