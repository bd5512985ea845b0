// The rebar editor's calculations on a page: angle and diameter rules, the
// bending pages' defaults, and the bars laid along guide lines, each checked
// against the clearances worked out here from the outer diameters.
#include "tendons/GjEditBars.h"

#include "kernel/ArcShapes.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTests.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/GjData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

// Outer diameters of the bars used here (rib diameters of 20, 22 and 25 mm).
constexpr double kOuter20 = 0.0227, kOuter22 = 0.0251, kOuter25 = 0.0284;

TLine L(double x1, double y1, double x2, double y2) { return GetLineFromTwoPoint({x1, y1}, {x2, y2}); }

TOLines Guide(std::initializer_list<TUserDefPoint> pts)
{
    const QList<TUserDefPoint> p(pts);
    TOLines g{TLine()};
    for (qsizetype i = 0; i + 1 < p.size(); ++i)
        g.append(GetLineFromTwoPoint(p[i], p[i + 1]));
    return g;
}

void AddBar(const TLine& line, double d = 0.022)
{
    TOLines bar{TLine(), line};
    TGjData data;
    InitGjData(data);
    data.gjD = d;
    SetGjDataOfOlines(bar, data);
    AppendOlinesToMylines(bar);
}

void ExpectNear(const TUserDefPoint& p, double x, double y)
{
    EXPECT_NEAR(p.X, x, 1e-9);
    EXPECT_NEAR(p.Y, y, 1e-9);
}

QString Message(const std::function<void()>& f)
{
    try {
        f();
    } catch (const TarvolaError& e) {
        return e.message();
    }
    return QString();
}

class GjEditBars : public ::testing::Test
{
protected:
    void SetUp() override { ClearMylinesStore(); }
    void TearDown() override { ClearMylinesStore(); }
};

} // namespace

TEST(GjEditRules, AnglesSnapToQuadrantDiagonalsAndLabelAnglesComeIntoRange)
{
    const std::pair<double, double> snapped[] = {{0, 0},     {90, 90},   {91, 135},  {359, 315},
                                                 {1, 45},    {45, 45},   {180, 180}, {200, 225},
                                                 {270, 270}, {360, 360}, {89.9, 45}, {134, 135}};
    for (const auto& [a, s] : snapped)
        EXPECT_DOUBLE_EQ(GetNormalAngle(a), s) << a;
    // Any stored angle lands in 0..360, however many turns it holds.
    const std::pair<double, double> label[] = {{725, 5},      {-30, 330},  {360, 360},
                                               {12.34, 12.3}, {2000, 200}, {-1000, 80}};
    for (const auto& [a, s] : label)
        EXPECT_NEAR(GetLabelAngleInRange(a), s, 1e-9) << a;
}

TEST(GjEditRules, DiametersShowAsThemselves)
{
    EXPECT_EQ(GjDiameterItems().size(), 15);
    EXPECT_EQ(GetItemIndexOfCellOfDiameter(QStringLiteral("6")), 0);
    EXPECT_EQ(GetItemIndexOfCellOfDiameter(QStringLiteral("22")), 8);
    EXPECT_EQ(GetItemIndexOfCellOfDiameter(QStringLiteral("25.1")), -1);
    EXPECT_EQ(GjDiameterText(0.022), QStringLiteral("22"));
    EXPECT_EQ(GjDiameterText(0.0251), QStringLiteral("25.1"));
    EXPECT_EQ(GjDiameterText(0.018), QStringLiteral("18"));
}

TEST_F(GjEditBars, TransverseBarFaceOrCentreAtTheDistanceOnTheGuidesSide)
{
    AppendOlinesToMylines({TLine(), L(0, 0, 2, 0)});
    struct Case
    {
        double endY;
        bool centre;
        double barY; // centre of the straight part
    };
    // Clear distance: the outer face at 0.02; centre distance: the centre.
    const Case cases[] = {{0.5, false, 0.02 + kOuter22 / 2}, {-0.5, false, -(0.02 + kOuter22 / 2)}, {0.5, true, 0.02}};
    for (const Case& c : cases) {
        TTransverseGjInput in;
        in.centreDistance = c.centre;
        const TOLines bar = CreateTransverseGjOlines(L(1, 0, 1, c.endY), in);
        ASSERT_EQ(bar.size(), 4);
        const TLine& main = bar[2];
        // Dots at 0.05 from the ends; the straight part reaches their far side.
        const double r = kOuter22;
        ExpectNear(GetLineStartPoint(main), 0.05 - r, c.barY);
        ExpectNear(GetLineEndPoint(main), 1.95 + r, c.barY);
        // Hooks of 0.08 turn towards the dots, away from the outline.
        const double hookEnd = c.barY + (c.endY > 0 ? 0.08 : -0.08);
        EXPECT_NEAR(GetLineStartPoint(bar[1]).Y, hookEnd, 1e-9);
        EXPECT_NEAR(GetLineEndPoint(bar[3]).Y, hookEnd, 1e-9);
        for (qsizetype i = 1; i < bar.size(); ++i) {
            EXPECT_EQ(bar[i].LineGroupUseType, kTendonKind);
            EXPECT_EQ(GetLineValue(bar[i], QStringLiteral("gjType=")), 1);
        }
        const TGjData data = GetGjDataOfOlines(bar);
        EXPECT_DOUBLE_EQ(data.gjD, 0.022);
        EXPECT_EQ(data.gjClass, 1);
        EXPECT_EQ(data.numbering, QStringLiteral("N1"));
        EXPECT_EQ(data.guJin, 0);
    }
}

TEST_F(GjEditBars, TransverseBarRefusesArcsEmptyPlacesAndShorteningsThatEatTheLine)
{
    EXPECT_EQ(Message([] { CreateTransverseGjOlines(L(1, 0, 1, 1), {}); }),
              QStringLiteral("起点没有捕捉到直线段，计算失败！"));
    TLine arc = CreateCircleLine({0, 0}, 5);
    AppendOlinesToMylines({TLine(), arc});
    EXPECT_EQ(Message([] { CreateTransverseGjOlines(L(5, 0, 6, 0), {}); }),
              QStringLiteral("起点没有捕捉到直线段，计算失败！"));
    ClearMylinesStore();
    AppendOlinesToMylines({TLine(), L(0, 0, 0.1, 0)});
    EXPECT_EQ(Message([] { CreateTransverseGjOlines(L(0.05, 0, 0.05, 1), {}); }), QStringLiteral("原始数据不合理"));
}

TEST_F(GjEditBars, StraightBarBesideLinesAndArcs)
{
    AppendOlinesToMylines({TLine(), L(0, 0, 4, 0)});
    TStraightGjInput in;
    TOLines bar = CreateStraightGjOlines(L(2, 0, 2, 1), in);
    ASSERT_EQ(bar.size(), 2);
    const double y = 0.02 + kOuter20 / 2;
    ExpectNear(GetLineStartPoint(bar[1]), -0.2, y);
    ExpectNear(GetLineEndPoint(bar[1]), 4.2, y);
    EXPECT_EQ(GetGjDataOfOlines(bar).numbering, QStringLiteral("N2"));
    EXPECT_DOUBLE_EQ(GetLineValue(bar[1], QStringLiteral("gjD=")), 0.02);

    // An arc outline gives the arc's parallel, inside when the guide ends inside.
    ClearMylinesStore();
    const double a = std::sqrt(12.5);
    AppendOlinesToMylines({TLine(), CreateArcByThreePoints({5, 0}, {a, a}, {0, 5})});
    bar = CreateStraightGjOlines(L(a, a, 3, 3), in);
    ASSERT_EQ(bar.size(), 2);
    ASSERT_TRUE(IsCurvedLine(bar[1]));
    EXPECT_NEAR(GetDistanceOfTwoPoint(GetLineStartPoint(bar[1]), {0, 0}), 5 - y, 1e-9);
    EXPECT_NEAR(GetLineLength(bar[1]), (5 - y) * std::numbers::pi / 2 + 0.4, 1e-9);
}

TEST_F(GjEditBars, PolylineBarFollowsTheCaughtChainOrRefusesLooseLines)
{
    AppendOlinesToMylines({TLine(), L(0, 0, 2, 0)});
    AppendOlinesToMylines({TLine(), L(2, 0, 2, 1)});
    TPolylineGjInput in;
    const TOLines bar = CreatePolylineGjOlines(Guide({{1, 0.2}, {1.8, 0.5}}), in);
    ASSERT_EQ(bar.size(), 3);
    // Clear distance 0.02 from plain lines to the outer face of the 22 mm bar.
    const double o = 0.02 + kOuter22 / 2;
    QList<TUserDefPoint> ends{GetLineStartPoint(bar[1]), GetLineEndPoint(bar[2])};
    if (ends[0].Y > 0.5)
        ends = {ends[1], ends[0]};
    ExpectNear(ends[0], -0.1, o);
    ExpectNear(ends[1], 2 - o, 1.1);
    ExpectNear(GetLineEndPoint(bar[1]), GetLineStartPoint(bar[2]).X, GetLineStartPoint(bar[2]).Y);
    const TUserDefPoint corner = GetLineEndPoint(bar[1]);
    ExpectNear(corner, 2 - o, o);
    EXPECT_EQ(GetGjDataOfOlines(bar).gjClass, 1);

    ClearMylinesStore();
    AppendOlinesToMylines({TLine(), L(0, 0, 2, 0)});
    AppendOlinesToMylines({TLine(), L(3, 0, 3, 1)});
    EXPECT_EQ(Message([&] {
                  CreatePolylineGjOlines(Guide({{1, 0.2}, {2.8, 0.5}}), in);
              }),
              QStringLiteral("捕捉到的线段不是转折线，操作失败"));
}

TEST_F(GjEditBars, ParallelGroupIsCentredOnTheLayoutLineBetweenTheTwoBars)
{
    AddBar(L(0, 1, 4, 1));
    AddBar(L(0, 0, 4, 0));
    struct Case
    {
        double layoutEnd, spacing;
        int n;
        double firstX;
    };
    // Layout from 0.2 to layoutEnd, shortened by 0.05 at both ends.
    const Case cases[] = {
        {3.2, 0.29, 10, 0.25 + 0.145}, // exactly 10 spacings: s/2 at both ends
        {3.2, 0.5, 6, 0.25 + 0.2},     // 2.9 / 0.5 rounds to 6
        {0.4, 0.5, 1, 0.3},            // shorter than half a spacing: one bar in the middle
    };
    for (const Case& c : cases) {
        double djLen = 0;
        TParallelGjInput in;
        in.spacing = c.spacing;
        const TOLines group =
            CreateParallelGjGroupOlines(Guide({{1, 1}, {1, 0}, {0.2, 0.5}, {c.layoutEnd, 0.5}}), in, djLen);
        ASSERT_EQ(group.size(), c.n + 2) << c.spacing;
        for (int i = 0; i < c.n; ++i) {
            const TLine& bar = group[i + 2];
            const double x = c.firstX + i * c.spacing;
            ExpectNear(GetLineStartPoint(bar), x, 1);
            ExpectNear(GetLineEndPoint(bar), x, 0);
            EXPECT_EQ(bar.LineColor, 255);
        }
        // The distribution line runs from the first bar to 1 past the last
        // (no mark length remembered: 1, handed back).
        EXPECT_DOUBLE_EQ(djLen, 1);
        ExpectNear(GetLineStartPoint(group[1]), c.firstX, 0.5);
        ExpectNear(GetLineEndPoint(group[1]), c.firstX + (c.n - 1) * c.spacing + 1, 0.5);
        EXPECT_EQ(group[1].LineColor, 16711680);
        for (qsizetype i = 1; i < group.size(); ++i)
            EXPECT_EQ(group[i].LineGroupUseType, kParallelGjGroupKind);
        EXPECT_DOUBLE_EQ(GetGjDataOfOlines(group).gjD, 0.025);
    }
}

TEST_F(GjEditBars, ParallelGroupRefusals)
{
    const TOLines guide = Guide({{1, 1}, {1, 0}, {0.2, 0.5}, {3.2, 0.5}});
    double djLen = 0.7;
    EXPECT_EQ(Message([&] { CreateParallelGjGroupOlines(guide, {}, djLen); }),
              QStringLiteral("指引线第一点没有捕捉到钢筋对象，计算失败！"));
    AddBar(L(0, 1, 4, 1));
    AddBar(L(0, 0, 1.5, 0)); // bar B ends under the layout line
    EXPECT_EQ(Message([&] { CreateParallelGjGroupOlines(guide.mid(0, 3), {}, djLen); }),
              QStringLiteral("指引线不是三指引线，操作失败！"));
    TParallelGjInput in;
    in.spacing = 0;
    EXPECT_EQ(Message([&] { CreateParallelGjGroupOlines(guide, in, djLen); }),
              QStringLiteral("钢筋间距必须大于0，操作失败！"));
    in.spacing = 0.15;
    in.startShortening = 2;
    in.endShortening = 1;
    EXPECT_EQ(Message([&] { CreateParallelGjGroupOlines(guide, in, djLen); }), QStringLiteral("原始数据不合理"));
    in.startShortening = in.endShortening = 0.05;
    EXPECT_TRUE(Message([&] { CreateParallelGjGroupOlines(guide, in, djLen); }).startsWith(QStringLiteral("第")));
    // A spacing that would lay 29000 bars on the 2.9 long layout line.
    in.spacing = 1e-4;
    EXPECT_EQ(Message([&] { CreateParallelGjGroupOlines(guide, in, djLen); }),
              QStringLiteral("间距过小，平行钢筋超过10000个，操作失败!"));
    EXPECT_DOUBLE_EQ(djLen, 0.7);
}

TEST_F(GjEditBars, BendPagesTakeTheirDefaultsFromTheGuide)
{
    AddBar(L(0, 0, 4, 0), 0.022);
    // Line 2 starts 0.1 above bar A at x 2 and rises at 45°; line 4 ends at x 1.5.
    const TOLines guide = Guide({{2, -0.5}, {2, 0.1}, {3, 1.1}, {1.8, 1.5}, {1.5, 1.8}});
    struct Case
    {
        TBendPage page;
        bool hasLength;
    };
    // Five diameters rounded up to 5 cm: 0.11 gives 0.15.
    for (const Case c :
         {Case{TBendPage::Bend, true}, Case{TBendPage::WeldedDiagonal, true}, Case{TBendPage::BendJoint, false}}) {
        const TBendPageDefaults d = GetBendPageDefaults(guide, c.page);
        EXPECT_EQ(d.hasLength, c.hasLength);
        EXPECT_DOUBLE_EQ(d.length, c.hasLength ? 0.15 : 0);
        ASSERT_TRUE(d.hasBend);
        EXPECT_DOUBLE_EQ(d.dx, 0.5);
        EXPECT_DOUBLE_EQ(d.angle, 45);
        EXPECT_TRUE(d.message.isEmpty());
    }
    // Drawn straight up, the bend stays at 90 (no snapping on rounding noise).
    for (double x : {0.7, 2.0, 3.3})
        EXPECT_DOUBLE_EQ(
            GetBendPageDefaults(Guide({{x, -0.5}, {x, 0.1}, {x, 1.7}, {1.8, 1.5}, {1.5, 1.8}}), TBendPage::Bend).angle,
            90)
            << x;
    // A guide of three lines sets nothing.
    EXPECT_FALSE(GetBendPageDefaults(guide.mid(0, 4), TBendPage::Bend).hasBend);

    double dx = 0;
    EXPECT_TRUE(GetHorizontalLengthDefault(L(1, 0, 1.6, 0.3), dx));
    EXPECT_DOUBLE_EQ(dx, -0.6);
    EXPECT_FALSE(GetHorizontalLengthDefault(L(1, 0.5, 1.6, 0.3), dx));
}

TEST_F(GjEditBars, PickedBarLineLengthChangesCarryTheRestOfTheBar)
{
    EXPECT_EQ(Message([] {
                  TOLines b;
                  TLine l;
                  PickGjAtPoint({1, 1}, b, l);
              }),
              QStringLiteral("没有捕捉到钢筋对象，操作失败"));
    TOLines bar{TLine(), L(0, 0, 0, 1), L(0, 1, 2, 1), L(2, 1, 2, 0)};
    TGjData data;
    InitGjData(data);
    SetGjDataOfOlines(bar, data);
    AppendOlinesToMylines(bar);
    TOLines picked;
    TLine line;
    PickGjAtPoint({1.8, 1.05}, picked, line);
    ASSERT_EQ(picked.size(), 4);
    EXPECT_TRUE(IsGeometricSameLine(line, bar[2]));
    // Symmetric: half at each end, the legs moved apart.
    TOLines changed = ChangeGjOlinesLength(picked, line, {1.8, 1}, 0.4, true);
    ExpectNear(GetLineStartPoint(changed[2]), -0.2, 1);
    ExpectNear(GetLineEndPoint(changed[2]), 2.2, 1);
    ExpectNear(GetLineStartPoint(changed[1]), -0.2, 0);
    ExpectNear(GetLineEndPoint(changed[3]), 2.2, 0);
    // One-sided: at the end nearer to the guide, only the leg beyond it moves.
    changed = ChangeGjOlinesLength(picked, line, {1.8, 1}, 0.4, false);
    ExpectNear(GetLineStartPoint(changed[1]), 0, 0);
    ExpectNear(GetLineEndPoint(changed[2]), 2.4, 1);
    ExpectNear(GetLineEndPoint(changed[3]), 2.4, 0);
    EXPECT_DOUBLE_EQ(GetLineValue(changed[3], QStringLiteral("gjD=")), 0.028);
}
