#include "bars/AppfCalc.h"

#include "analysis/FrameAnalysis.h"
#include "drawings/FrameDisplayState.h"
#include "FrameFixture.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include "BarsTestSupport.h"

#include <gtest/gtest.h>

using namespace frametest;
using namespace barstest;

namespace {

TOLinesSet Page(std::initializer_list<TOLines> objects)
{
    TOLinesSet p{TOLines()};
    for (const TOLines& o : objects)
        p.append(o);
    return p;
}

// Two-element beam 0..2..4 on a pin and a roller.
struct Beam
{
    TOLines ele = Obj({Ele(1, 1, {0, 0}, 2, {2, 0}), Ele(2, 2, {2, 0}, 3, {4, 0})});
    TOLines pin = Obj({Support({0, 0}, 2)});
    TOLines roller = Obj({Support({4, 0}, 1)});
};

} // namespace

TEST(AppfDataCheck, EveryProblemListedOncePerLine)
{
    struct Case
    {
        const char* name;
        int code;
        double iy;
        TOLines load;
        QStringList problems;
        double iyAfter;
    };
    const QString beamZero = QStringLiteral("！梁单元的抗弯刚度为0，请修改后再操作，操作失败！");
    const Case cases[] = {
        {"rigid bar without bending stiffness", 2, 0, {}, {beamZero}, 0},
        // Code 9 keeps its bending stiffness in the solver, so it is a beam here too.
        {"code 9 is not a truss", 9, 0, {}, {beamZero}, 0},
        {"pinned bar loses its inertia", 1, 0.002, {}, {}, 0},
        {"node load at a joint", 2, 1e-4, Force({2, 0}, 10, -kPi / 2), {}, 1e-4},
        {"node load at mid-element",
         2,
         1e-4,
         Force({1, 0}, 10, -kPi / 2),
         {QStringLiteral("！荷载大小P=10，位置在X=1;Y=1,该集中荷载没有作用在单元节点上")},
         1e-4},
        {"load away from the structure", 2, 1e-4, Force({1, 5}, 10, -kPi / 2), {}, 1e-4},
        {"element load inside an element", 2, 1e-4, Force({1, 0}, 10, -kPi / 2, kEleLoadKind), {}, 1e-4},
        {"uniform load over two elements",
         2,
         1e-4,
         Uniform({1, 0}, {3, 0}, 5),
         {QStringLiteral("！均布荷载q=5作用在杆件有限元上,但不是作用在单元的两个端节点上，因此该均布荷载无效需删除，"
                         "其位置在X=1;Y=0;X=3;Y=0;")},
         1e-4},
        {"uniform load on one element", 2, 1e-4, Uniform({0, 0}, {2, 0}, 5), {}, 1e-4},
    };
    for (const Case& c : cases) {
        TOLines ele = Obj({Ele(1, 1, {0, 0}, 2, {2, 0}), Ele(2, 2, {2, 0}, 3, {4, 0})});
        for (qsizetype k = 1; k <= 2; ++k) {
            SetLineValue(ele[k], QStringLiteral("!="), c.code);
            SetLineValue(ele[k], QStringLiteral("iy="), c.iy);
        }
        QStringList report;
        const bool ok = AppfDataCheck(ele, c.load.isEmpty() ? Page({}) : Page({c.load}), report);
        QStringList expected{kAppfCheckHeader};
        // Element problems come once per element.
        for (const QString& p : c.problems)
            expected << p << (p == beamZero ? QStringList{p} : QStringList{});
        EXPECT_EQ(report, expected) << c.name;
        EXPECT_EQ(ok, c.problems.isEmpty()) << c.name;
        EXPECT_EQ(Key(ele[1], "iy="), c.iyAfter) << c.name;
    }
}

TEST(AppfDataCheck, ReportsAllProblemsTogether)
{
    TOLines ele = Obj({Ele(1, 1, {0, 0}, 2, {2, 0})});
    SetLineValue(ele[1], QStringLiteral("iy="), 0);
    QStringList report;
    EXPECT_FALSE(AppfDataCheck(ele, Page({Force({1, 0}, 3, -kPi / 2), Force({1.5, 0}, 4, -kPi / 2)}), report));
    EXPECT_EQ(report.size(), 4);
    EXPECT_TRUE(report[3].startsWith(QStringLiteral("！荷载大小P=4，位置在X=1.5;Y=1,")));
}

TEST(AppfSupports, RestraintsReadFromTheSolversTable)
{
    const QString none = QStringLiteral("结构处于无任何约束状态，不能计算");
    const QString x = QStringLiteral("沿X方向的约束信息不足，结构可以在X方向自由移动，不能计算");
    const QString y = QStringLiteral("沿Y方向的约束信息不足，结构可以在Y方向自由移动，不能计算");
    TLine horizontalRoller = Line({0, 0}, {0.2, 0}, kSupportKind);
    SetLineValue(horizontalRoller, QStringLiteral("supportType="), 1);
    TLine rotationOnly = Support({4, 0}, 10);
    struct Case
    {
        const char* name;
        TOLines supports;
        QString error;
    };
    const Case cases[] = {
        {"none", TOLines{TLine()}, none},
        {"vertical roller holds only Y", Obj({Support({0, 0}, 1)}), x},
        {"horizontal roller holds only X", Obj({horizontalRoller}), y},
        // A rotational restraint does not stop a translation.
        {"roller and a rotation restraint", Obj({Support({0, 0}, 1), rotationOnly}), x},
        {"sliding support with rotation held", Obj({Support({0, 0}, 9)}), x},
        {"pin", Obj({Support({0, 0}, 2)}), {}},
        {"fixed", Obj({Support({0, 0}, 3)}), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf([&] { CheckAppfSupports(c.supports); }), c.error) << c.name;
}

TEST(AppfCalculation, CasesSumToOneSolveAndBalanceTheLoads)
{
    Beam b;
    for (qsizetype k = 1; k <= 2; ++k) {
        SetLineValue(b.ele[k], QStringLiteral("r="), 78.5);
        SetLineValue(b.ele[k], QStringLiteral("t1="), 20);
        SetLineValue(b.ele[k], QStringLiteral("@="), 1.2e-5);
    }
    b.roller[1].lineStr.clear();
    SetLineValue(b.roller[1], QStringLiteral("supportType="), 1);
    SetLineValue(b.roller[1], QStringLiteral("r2="), 1);
    SetLineValue(b.roller[1], QStringLiteral("d2="), -0.01);
    const TOLines supports = Obj({b.pin[1], b.roller[1]});
    const TOLinesSet page = Page({b.ele, b.pin, b.roller, Force({2, 0}, 10, -kPi / 2)});

    TAppfCases all;
    all.selfWeight = all.load = all.temperature = all.deflection = true;
    all.momentCopy = false;
    const TAppfCalcResult sum = CalculateAppfModel(b.ele, supports, {}, page, all, {});
    TOLines parts = b.ele;
    for (int c = 0; c < 4; ++c) {
        TAppfCases one;
        one.selfWeight = c == 0;
        one.load = c == 1;
        one.temperature = c == 2;
        one.deflection = c == 3;
        one.momentCopy = false;
        parts = AddTwoResult(parts, CalculateAppfModel(b.ele, supports, {}, page, one, {}).eleOlines);
    }
    for (qsizetype k = 1; k <= 2; ++k)
        for (const char* key : {"f1=", "f2=", "f3=", "f4=", "f5=", "f6=", "d1=", "d2=", "d3=", "d4=", "d5=", "d6="})
            EXPECT_NEAR(Key(sum.eleOlines[k], key), Key(parts[k], key), 1e-6) << key;

    // Statically determinate: temperature and settlement add no forces.
    // Reactions = 10 kN + 78.5·0.01·4 = 13.14 kN; midspan moment PL/4 + wL²/8.
    const double w = 78.5 * 0.01;
    EXPECT_NEAR(Key(sum.eleOlines[1], "f2=") + Key(sum.eleOlines[2], "f5="), 10 + w * 4, 1e-3);
    EXPECT_NEAR(std::abs(Key(sum.eleOlines[1], "f6=")), 10 + w * 16 / 8, 1e-3);
    EXPECT_EQ(Key(sum.eleOlines[1], "uL="), 1);
    EXPECT_EQ(Key(sum.eleOlines[1], "TZX="), 0);
}

TEST(AppfCalculation, NoLoadObjectsLeaveZerosAndNoLoadFlag)
{
    Beam b;
    SetLineValue(b.ele[1], QStringLiteral("f3="), 99); // stale result of an earlier run
    const TAppfCalcResult r =
        CalculateAppfModel(b.ele, Obj({b.pin[1], b.roller[1]}), {}, Page({b.ele}), TAppfCases{}, {});
    EXPECT_EQ(Key(r.eleOlines[1], "f3="), 0);
    EXPECT_FALSE(r.eleOlines[1].lineStr.contains(QStringLiteral("uL=")));
    // A display height of 0 is stored as 10.
    EXPECT_EQ(Key(r.eleOlines[2], "maxH="), 10);
}

TEST(AppfCalculation, DiagramCopiesAndJointLoadMarks)
{
    Beam b;
    TAppfCases cases;
    cases.shearCopy = cases.axialCopy = true;
    // One arrow ends on the pin, a second one too: the mark is their resultant.
    const TOLinesSet page = Page({b.ele, Force({0, 0}, 3, -kPi / 2), Force({0, 0}, 4, 0), Force({2, 0}, 5, -kPi / 2)});
    TAppfDisplay display;
    display.content = 5;
    display.height = 2;
    const TAppfCalcResult r = CalculateAppfModel(b.ele, Obj({b.pin[1], b.roller[1]}), {}, page, cases, display);
    EXPECT_NEAR(Key(r.supportOlines[1], "jdP="), 5, 1e-8);
    EXPECT_NEAR(Key(r.supportOlines[1], "ang="), std::atan2(-3, 4) + 2 * kPi, 1e-7);
    EXPECT_EQ(Key(r.supportOlines[2], "jdP="), 0);
    EXPECT_EQ(Key(r.eleOlines[1], "fdIndex="), 3);
    EXPECT_EQ(Key(r.eleOlines[1], "maxH="), 2);

    // Per copy: two supports, then the elements, 1, 2 and 3 times (height + 4) below.
    ASSERT_EQ(r.appended.size(), 1 + 3 * 3);
    const int marks[3][2] = {{3, 5}, {2, 4}, {1, 3}};
    for (int c = 0; c < 3; ++c) {
        const TOLines& ele = r.appended[1 + 3 * c + 2];
        EXPECT_EQ(ele[1].LineGroupUseType, kEleObjectKind);
        EXPECT_EQ(ele[1].Points[0].Y, -4.0 * (c + 1));
        EXPECT_EQ(r.appended[1 + 3 * c][1].Points[0].Y, -4.0 * (c + 1));
        EXPECT_EQ(Key(ele[2], "fdIndex="), marks[c][0]);
        EXPECT_EQ(Key(ele[2], "elementMark="), marks[c][1]);
        EXPECT_EQ(Key(r.appended[1 + 3 * c][1], "jdP="), Key(r.supportOlines[1], "jdP="));
    }
}

TEST(AppfCalculation, EdgeStressesAreTensionPositiveAtBothEnds)
{
    // A bar pulled along its axis: 20 kN over 0.01 m² = 2 MPa at every fibre.
    TOLines ele = Obj({Ele(1, 1, {0, 0}, 2, {2, 0})});
    const TOLinesSet page = Page({ele, Force({2, 0}, 20, 0)});
    const TAppfCalcResult r = CalculateAppfModel(ele, Obj({Support({0, 0}, 3)}), {}, page, TAppfCases{}, {});
    for (const char* key : {"ciX=", "ciS=", "cjX=", "cjS="})
        EXPECT_EQ(Key(r.eleOlines[1], key), 2) << key;
    // No j-end section keys: the i-end values serve; zero moments need no inertia.
    TOLines bare = r.eleOlines;
    SetLineValue(bare[1], QStringLiteral("iy="), 0);
    EXPECT_EQ(Key(ApplyAppfDisplay(bare, {})[1], "cjS="), 2);
}

TEST(AppfCalculation, MomentsInsideLoadedElementsFollowTheLoads)
{
    // A 4 m simple beam: 5 kN/m over the first element, 2 rising to 6 kN/m
    // over the second and 10 kN at x = 3.5, all downward.
    Beam b;
    const TOLinesSet page = Page({b.ele, Uniform({0, 0}, {2, 0}, 5), Trapezoid({2, 0}, {4, 0}, 2, 6),
                                  Force({3.5, 0}, 10, -kPi / 2, kEleLoadKind)});
    TAppfDisplay display;
    display.content = 5;
    display.height = 1;
    const TAppfCalcResult r = CalculateAppfModel(b.ele, Obj({b.pin[1], b.roller[1]}), {}, page, TAppfCases{}, display);
    // Reference by brute force: the sagging moment of the loads on the simple
    // beam, integrated in small steps.
    const auto w = [](double s) { return s < 2 ? 5.0 : 2 + 2 * (s - 2); };
    const auto integral = [&](double to, auto f) {
        const int n = 20000;
        double sum = 0;
        for (int i = 0; i < n; ++i) {
            const double s = (i + 0.5) * to / n;
            sum += f(s) * to / n;
        }
        return sum;
    };
    const double reaction = (integral(4, [&](double s) { return w(s) * (4 - s); }) + 10 * 0.5) / 4;
    const auto moment = [&](double x) {
        return reaction * x - integral(x, [&](double s) { return w(s) * (x - s); }) - (x > 3.5 ? 10 * (x - 3.5) : 0);
    };
    PrepareInternalForceDiagramData(r.eleOlines);
    const TFrameDisplayState& s = FrameDisplayState();
    ASSERT_EQ(s.SpanTable.size(), 3u);
    // The end forces are stored to 2 decimals: the tenths lie within half a
    // unit of the last one.
    for (int e = 1; e <= 2; ++e) {
        EXPECT_TRUE(s.HasSpan[size_t(e)]);
        for (int i = 1; i <= 9; ++i)
            EXPECT_NEAR(s.SpanTable[size_t(e)][size_t(i)], moment(2 * (e - 1) + 0.2 * i), 5.1e-3) << e << " " << i;
    }
    EXPECT_NEAR(Key(r.eleOlines[1], "f6="), moment(2), 5.1e-3);
    // The extremes of the diagram take in the moments inside the elements.
    double largest = 0;
    for (int i = 1; i < 400; ++i)
        largest = std::max(largest, moment(i / 100.0));
    EXPECT_GE(s.DiagramMax, largest - 0.2);
    EXPECT_NEAR(s.DiagramExtreme, s.DiagramMax, 1e-12);
    // A stress display (edge stresses) keeps its straight end-to-end diagram.
    TOLines stress = r.eleOlines;
    for (qsizetype k = 1; k < stress.size(); ++k)
        SetLineValue(stress[k], QStringLiteral("elementMark="), 8);
    PrepareInternalForceDiagramData(stress);
    EXPECT_FALSE(FrameDisplayState().HasSpan[1]);
}
