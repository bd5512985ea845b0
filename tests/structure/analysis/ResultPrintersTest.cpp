#include "FrameFixture.h"
#include "analysis/ResultPrinters.h"
#include "objects/GeoPrimitives.h"

#include <gtest/gtest.h>

using namespace frametest;

namespace {
// Three elements along X, joints 1 .. 4, each 4 m; results written on the lines.
TOLines ThreeElements()
{
    TOLines ele{TLine()};
    for (int k = 1; k <= 3; ++k) {
        TLine l = Ele(k, k, {4.0 * (k - 1), 0}, k + 1, {4.0 * k, 0}, Section{2e8, 0.5, 0.04, 0.3, 0.2});
        for (int i = 1; i <= 6; ++i) {
            SetLineValue(l, QStringLiteral("f%1=").arg(i), 10 * k + i);
            SetLineValue(l, QStringLiteral("d%1=").arg(i), 0.5 * i);
        }
        SetLineValue(l, QStringLiteral("delNum="), 3);
        SetLineAngleBracketText(l, QStringLiteral("C50"));
        ele.append(l);
    }
    return ele;
}
} // namespace

TEST(ResultPrinters, ElementTablesOfAThreeElementModel)
{
    const TOLines ele = ThreeElements();
    QStringList out;
    ShowStrucrureMechanicsElementCalculationresult(out, ele);
    // Three tables, each banner, blank, header and three rows numbered by position.
    ASSERT_EQ(out.size(), 3 * (3 + 1 + 3));
    EXPECT_EQ(out[1], QStringLiteral("  "
                                     "-----------------------------------结构位移(线位移：mm；角位移：mrad)------------"
                                     "-----------------------"));
    EXPECT_EQ(
        out[3],
        QStringLiteral(
            "   单元号             Ui             Vi          Cetai             Uj             Vj          Cetaj"));
    EXPECT_EQ(out[4],
              QStringLiteral(
                  "    1            0.5              1            1.5              2            2.5              3"));
    EXPECT_EQ(out[13],
              QStringLiteral(
                  "    3             31             32             33             34             35             36"));
    // Stresses of element 2: N 21, M 23 at i; N 24, M 26 at j; A 0.5, I 0.04, ys 0.3, yx 0.2.
    const std::array<double, 4> s = ElementFibreStresses(ele[2]);
    EXPECT_NEAR(s[0], (23 * 0.3 / 0.04 + 21 / 0.5) / 1000, 1e-12);
    EXPECT_NEAR(s[1], (21 / 0.5 - 23 * 0.2 / 0.04) / 1000, 1e-12);
    EXPECT_NEAR(s[2], (24 / 0.5 - 26 * 0.3 / 0.04) / 1000, 1e-12);
    EXPECT_NEAR(s[3], (24 / 0.5 + 26 * 0.2 / 0.04) / 1000, 1e-12);
    EXPECT_TRUE(out.last().startsWith(QStringLiteral("    3")));
    // Element 3: (33·0.3/0.04 + 31/0.5)/1000 = 0.3095 … shown to 3 decimals.
    EXPECT_EQ(out.last(), QStringLiteral("    3          0.309         -0.103         -0.202          0.248"));

    out.clear();
    ShowElementAssembleAndDeleteInformation(out, ele);
    ASSERT_EQ(out.size(), 3 + 1 + 3);
    EXPECT_EQ(out[4], QStringLiteral("   1       1       3       0       0"));

    out.clear();
    showElementCoordinateInformation(out, ele);
    EXPECT_EQ(out[3], QStringLiteral("单元总数NE:3"));
    EXPECT_EQ(out[4], QStringLiteral("节点总数NJ:4"));
    EXPECT_EQ(
        out.last(),
        QStringLiteral("   3      3         4          8           0         12          0          4          0"));

    out.clear();
    showElementInformation(out, ele);
    EXPECT_TRUE(out.last().endsWith(QStringLiteral("C50") + QString(11, ' ') + QStringLiteral("C50")));
    EXPECT_TRUE(out.last().contains(QStringLiteral("0.5")));

    TAppfResult r;
    r.mnqForce = {TEleSingleForceData{}, TEleSingleForceData{1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0}};
    out.clear();
    ShowElementCalculationresult(out, r);
    ASSERT_EQ(out.size(), 2);
    EXPECT_TRUE(out[1].startsWith(QStringLiteral("    1         1         2")));
}

TEST(ResultPrinters, SupportsAndLoads)
{
    const TOLines ele = ThreeElements();
    TLine pin = Support({0, 0}, 2), roller = Support({12, 0}, 1);
    SetLineValue(pin, QStringLiteral("r1="), 1);
    SetLineValue(pin, QStringLiteral("r2="), 1);
    SetLineValue(roller, QStringLiteral("r2="), 1);
    SetLineValue(roller, QStringLiteral("r3="), 0.5); // only exactly 1 counts as restrained
    SetLineValue(roller, QStringLiteral("fx2="), 2);
    const TOLines sup{TLine(), pin, roller, Support({50, 0}, 3)}; // the last is off the model
    QStringList out;
    ShowElementRestrainInformation(out, ele, sup);
    EXPECT_EQ(out[3], QStringLiteral("约束节点总数NJ:2"));
    ASSERT_EQ(out.size(), 5 + 2 + 2);
    EXPECT_EQ(out[7], QStringLiteral("    1     约束     约束     自由      0      0      0      0      0      0       "
                                     "   双向          双向            双向"));
    EXPECT_EQ(out[8], QStringLiteral("    4     自由     约束     自由      0      0      0      0      0      0       "
                                     "   双向          负向            双向"));

    out.clear();
    TOLinesSet loads{TOLines{}, Force({4, 0}, 50, -std::numbers::pi / 2), Uniform({4, 0}, {8, 0}, 10)};
    ShowloadInformation(out, ele, loads);
    EXPECT_TRUE(out.contains(QStringLiteral("节点荷载总数：1")));
    EXPECT_TRUE(out.contains(QStringLiteral("节间荷载总数：1")));
    const qsizetype joint = out.indexOf(QStringLiteral("节点荷载总数：1")) + 3;
    EXPECT_EQ(out[joint], QStringLiteral("       2         0       -50         0"));
    EXPECT_EQ(
        out.last(),
        QStringLiteral("       2       -10       -10         0         4         4              垂直于杆件的分布荷载"));
}

TEST(ResultPrinters, StageAndServiceResults)
{
    TStructureInternalForceData stage;
    stage.pageName = QStringLiteral("施工阶段：1");
    stage.selfwResult.mnqForce = {TEleSingleForceData{}, TEleSingleForceData{1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0}};
    stage.shringeResult.mnqForce = {TEleSingleForceData{}, TEleSingleForceData{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
    stage.creepResulte.mnqForce = {TEleSingleForceData{}, TEleSingleForceData{2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
    TStructureInternalForceData service;
    service.pageName = QStringLiteral("使用阶段:公路-I级");
    service.loadResult.mnqForce = {TEleSingleForceData{}, TEleSingleForceData{}, TEleSingleForceData{}};
    QStringList out;
    ShowElementInternalForceAndStress(out, {TStructureInternalForceData{}, stage, service});
    // Eight sections for the stage, each with its table; empty results show the header only.
    int headers = 0;
    for (const QString& l : out)
        headers += l.startsWith(QStringLiteral("   单元号"));
    EXPECT_EQ(headers, 8 + 1);
    const qsizetype creep = out.indexOf(QStringLiteral("  -------------------收缩徐变效应--------------"));
    ASSERT_GT(creep, 0);
    EXPECT_TRUE(out[creep + 3].startsWith(QStringLiteral("    1         3         0"))) << out[creep + 3].toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("  -------------------使用阶段:公路-I级--------------")));
    EXPECT_EQ(out.last(), QStringLiteral("    2         0         0         0         0         0         0         0  "
                                         "       0         0         0         0         0"));
}
