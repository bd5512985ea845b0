// The tool window's model commands: hinge codes at a joint, the section
// stress report text and its text block.
#include "bars/BarToolCommands.h"

#include "FrameFixture.h"

#include "BarsTestSupport.h"

#include <gtest/gtest.h>

using namespace frametest;
using namespace barstest;

TEST(BarToolHinges, EleEndAndJointTables)
{
    // Two elements meeting at (2,0): element 1 ends there, element 2 starts.
    struct Case
    {
        bool joint;
        int code1, code2;
        P at;
        int after1, after2;
    } cases[] = {
        {false, 2, 2, {2, 0.1}, 6, 2}, // foot on element 1 near its j end
        {false, 2, 2, {2.1, 0}, 2, 4}, // element 2, its i end
        {false, 3, 2, {1.9, 0}, 1, 2}, // a code-3 bar hinged at j: both ends
        {false, 5, 2, {0.1, 0}, 1, 2}, // code 5 hinged at its i end (nearest joint 0,0)
        {true, 2, 2, {2, 0.3}, 5, 3},  {true, 4, 6, {2, 0.3}, 0, 0}, {true, 7, 2, {2, 0.3}, 7, 3}, // other codes stay
    };
    for (const Case& c : cases) {
        TOLines ele =
            Obj({Ele(1, 1, {0, 0}, 2, {2, 0}, Section{}, c.code1), Ele(2, 2, {2, 0}, 3, {4, 0}, Section{}, c.code2)});
        ASSERT_TRUE(HingeEleOlinesAt(ele, c.at, c.joint));
        EXPECT_EQ(Key(ele[1], "!="), c.after1) << c.joint << c.code1 << c.at.X;
        EXPECT_EQ(Key(ele[2], "!="), c.after2) << c.joint << c.code2 << c.at.X;
        for (int k : {1, 2}) {
            const int code = int(Key(ele[k], "!="));
            EXPECT_EQ(Key(ele[k], "iy=") == 0, code == 0 || code == 1) << k;
        }
    }
    // A foot that falls on no element: nothing is a target.
    TOLines ele = Obj({Ele(1, 1, {0, 0}, 2, {2, 0})});
    EXPECT_FALSE(HingeEleOlinesAt(ele, {5, 1}, false));
    EXPECT_EQ(Key(ele[1], "!="), 2);
}

TEST(BarToolStress, ReportTextIsExact)
{
    // A = 0.01, I = 1e-4, ys = yx = 0.15; Ni = 100 (f1: compression at i),
    // Mi = 20, Nj = -100, Mj = -20 (the j end of the same bar).
    TLine e = Ele(7, 1, {0, 0}, 2, {2, 0});
    SetLineValue(e, QStringLiteral("f1="), 100);
    SetLineValue(e, QStringLiteral("f3="), 20);
    SetLineValue(e, QStringLiteral("f4="), -100);
    SetLineValue(e, QStringLiteral("f6="), -20);
    // σ1 = −10000 − 30000 = −40 MPa, σ2 = −10000 + 30000 = 20, σ3 = −10000 − 30000 = −40, σ4 = −10000 + 30000 = 20.
    EXPECT_EQ(GetSectionStressText(e),
              (QStringList{QStringLiteral("单元号：7"),
                           QStringLiteral("左截面下缘正应力=Nx/A+(Mz*Yx)/Iz=-100/0.01-20×0.15/0.0001=-40MPa"),
                           QStringLiteral("左截面上缘正应力=Nx/A+(Mz*Ys)/Iz=-100/0.01+20×0.15/0.0001=20MPa"),
                           QStringLiteral("右截面下缘正应力=Nx/A+(Mz*Yx)/Iz=-100/0.01-20×0.15/0.0001=-40MPa"),
                           QStringLiteral("右截面上缘正应力=Nx/A+(Mz*Ys)/Iz=-100/0.01+20×0.15/0.0001=20MPa")}));
    // |N| ≤ 0.01: the moment terms alone; a j-end section of its own.
    SetLineValue(e, QStringLiteral("f1="), 0.01);
    SetLineValue(e, QStringLiteral("f4="), 0.011);
    SetLineValue(e, QStringLiteral("iy1="), 2e-4);
    const QStringList t = GetSectionStressText(e);
    EXPECT_EQ(t[1], QStringLiteral("左截面下缘正应力=(Mz*Yx)/Iz=-20×0.15/0.0001=-30MPa"));
    EXPECT_EQ(t[3], QStringLiteral("右截面下缘正应力=Nx/A+(Mz*Yx)/Iz=0.011/0.01-20×0.15/0.0002=-15MPa"));
    // A truss bar and an unloaded bar: the one-value form; 12.345 MPa shows as 12.3.
    TLine truss = Ele(3, 1, {0, 0}, 2, {2, 0}, Section{}, 1);
    SetLineValue(truss, QStringLiteral("f1="), -123.45);
    SetLineValue(truss, QStringLiteral("f3="), 5);
    EXPECT_EQ(GetSectionStressText(truss),
              (QStringList{QStringLiteral("单元号：3"), QStringLiteral("截面正应力=N/A=123.45/0.01=12.3MPa")}));
    EXPECT_EQ(GetSectionStressText(Ele(4, 1, {0, 0}, 2, {2, 0}))[1], QStringLiteral("截面正应力=N/A=0/0.01=0MPa"));
    // No area: said, not divided.
    TLine empty = Ele(5, 1, {0, 0}, 2, {2, 0}, Section{2.06e8, 0, 0});
    EXPECT_EQ(ErrorOf([&] { GetSectionStressText(empty); }), QStringLiteral("单元5的截面面积为0，无法计算截面应力！"));
}

TEST(BarToolStress, TextBlockHasOneTextPerLineAFrameAndALeader)
{
    TCanvas canvas;
    const QStringList text{QStringLiteral("单元号：7"), QStringLiteral("a"), QStringLiteral("b  "), QString(),
                           QStringLiteral("c"),         QStringLiteral("d")};
    const TLine guide = Line({0, 0}, {3, 5}, 0);
    const TOLinesSet o = CreateSectionStressOlines(canvas, text, guide, 0.4, 1.4, 0.3);
    ASSERT_EQ(o.size() - 1, 5 + 2);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(o[i][1].LineGroupUseType, kTextKind);
        EXPECT_EQ(o[i][1].tag1, 400);
    }
    EXPECT_EQ(o[6].size() - 1, 4); // the frame
    const TLine& arrow = o[7][1];
    EXPECT_EQ(arrow.LineGroupUseType, 59);
    EXPECT_TRUE(IsSamePoint(FrameGeo::StartPoint(arrow), {0, 0}));
    // The guide line's start lies below the block: the leader ends at its bottom-left corner.
    EXPECT_NEAR(FrameGeo::EndPoint(arrow).X, 3 - 0.3, 0.05);
    EXPECT_LT(FrameGeo::EndPoint(arrow).Y, 5 - 4 * 1.8);
}
