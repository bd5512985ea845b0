// The girder-profile calculator on a two-segment girder under a one-cell
// box: heights and slabs at cuts, the plan's web thicknesses, the section
// rebuilt along the girder, the load diagram along it, the profile written
// back, and the monitoring-table conversion.
#include "tempsupport/BeamZDM.h"
#include "objects/GeoObjects.h"

#include "kernel/LineConstruct.h"
#include "place/CadImport.h"
#include "kernel/LineMeasure.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/ClosedOutlines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

TLine L(double x0, double y0, double x1, double y1) { return GetLineFromTwoPoint({x0, y0}, {x1, y1}); }
TLine Cut(double x) { return L(x, 0, x, 1); }

void AddChain(TOLines& o, const QList<TUserDefPoint>& pts)
{
    for (qsizetype i = 0; i < pts.size(); ++i)
        o.append(GetLineFromTwoPoint(pts[i], pts[(i + 1) % pts.size()]));
}

// 6 wide, 2 high, webs 1 thick, top slab 0.25, bottom slab 0.3, haunches
// 1.5 × 0.3 at the top and 0.5 × 0.2 at the bottom.
TOLines Section()
{
    TOLines o{TLine()};
    AddChain(o, {{0, 0}, {6, 0}, {6, 2}, {0, 2}});
    AddChain(o, {{1.5, 0.3}, {4.5, 0.3}, {5, 0.5}, {5, 1.45}, {3.5, 1.75}, {2.5, 1.75}, {1, 1.45}, {1, 0.5}});
    return o;
}

// Drawn profile: joints at 0, 10, 20; 2 high with slabs 0.25 / 0.3 over the
// first segment, growing linearly to 3 high with slabs 0.5 / 0.6 at 20.
TOLines DrawnProfile()
{
    return {TLine(),
            L(0, 1, 0, -4),
            L(10, 1, 10, -4),
            L(20, 1, 20, -4),
            L(0, 0, 20, 0),
            L(0, -0.25, 10, -0.25),
            L(0, -1.7, 10, -1.7),
            L(0, -2, 10, -2),
            L(10, -0.25, 20, -0.5),
            L(10, -1.7, 20, -2.4),
            L(10, -2, 20, -3)};
}

TBeamZDM Calculator()
{
    TBeamZDM z;
    z.SetBeamZdmOlines(TBeamZDM::ForceOlinesToBeamZDM(DrawnProfile()));
    z.SetSectionOlines(Section());
    return z;
}

double NetArea(const TOLines& o)
{
    QList<double> a;
    const TOLinesSet loops = GetOlinesClosedLoops(o);
    for (qsizetype i = 1; i < loops.size(); ++i)
        a.append(std::abs(GetClosedOlinesArea(loops[i])));
    std::sort(a.begin(), a.end());
    double s = a.isEmpty() ? 0 : a.last();
    for (qsizetype i = 0; i + 1 < a.size(); ++i)
        s -= a[i];
    return s;
}

QString Message(const std::function<void()>& f)
{
    try {
        f();
    } catch (const TarvolaError& e) {
        return e.message();
    }
    return {};
}

TLine Arg(double rou)
{
    TLine a;
    Parse(a.lineStr, QStringLiteral("Rou="), QString::number(rou));
    Parse(a.lineStr, QStringLiteral("K1="), QStringLiteral("1"));
    return a;
}

} // namespace

TEST(BeamZDM, HeightsSlabsAndWebsAtCuts)
{
    const TBeamZDM z = Calculator();
    ASSERT_EQ(z.SegOlines().size(), 3);
    const struct
    {
        double x, h, top, btm;
    } cuts[] = {{5, 2, 0.25, 0.3}, {15, 2.5, 0.375, 0.45}, {10, 2, 0.25, 0.3}, {25, 0, 0, 0}};
    for (const auto& c : cuts) {
        double top = -1, btm = -1;
        EXPECT_NEAR(TBeamZDM::ExtracTopBtmHFromBeamZDMByVerLine(z.BeamZdmOlines(), Cut(c.x), top, btm), c.h, 1e-9)
            << c.x;
        EXPECT_NEAR(top, c.top, 1e-9) << c.x;
        EXPECT_NEAR(btm, c.btm, 1e-9) << c.x;
    }
    // The plan carries the section's webs along the girder.
    const QList<double> webs = z.ExtractFuBanHFromBeamPMByVerLine(z.BeamPMOlines(), Cut(12));
    ASSERT_EQ(webs.size(), 3);
    EXPECT_NEAR(webs[1], 1, 1e-9);
    EXPECT_NEAR(webs[2], 1, 1e-9);
    TOLines broken = z.BeamPMOlines();
    broken.removeLast();
    EXPECT_EQ(Message([&] { (void)z.ExtractFuBanHFromBeamPMByVerLine(broken, Cut(15)); }),
              QStringLiteral("提取腹板厚错误"));
}

TEST(BeamZDM, SectionAlongTheGirder)
{
    TBeamZDM z = Calculator();
    // At 15: 2.5 high, top slab 0.375, bottom slab 0.45; cell 4 × 1.675 less
    // its haunches 2 × 0.225 + 2 × 0.05.
    EXPECT_NEAR(NetArea(z.ExtractBoxSecOlines(Cut(15))), 6 * 2.5 - (4 * 1.675 - 0.55), 1e-6);
    EXPECT_TRUE(z.ExtractBoxSecOlines(Cut(25)).size() < 2);
    // Without readable webs the section is rebuilt solid.
    TOLines broken = z.BeamPMOlines();
    broken.removeLast();
    z.SetBeamPMOlines(broken);
    EXPECT_NEAR(NetArea(z.ExtractBoxSecOlines(Cut(15))), 6 * 2.5, 1e-6);

    // A profile set after the section: the plan follows its segments, so the
    // section at 15 keeps its cell.
    TBeamZDM later;
    later.SetBeamZdmOlines(
        TBeamZDM::ForceOlinesToBeamZDM({TLine(), L(0, 1, 0, -4), L(10, 1, 10, -4), L(0, 0, 10, 0),
                                        L(0, -0.25, 10, -0.25), L(0, -1.7, 10, -1.7), L(0, -2, 10, -2)}));
    later.SetSectionOlines(Section());
    later.SetBeamZdmOlines(TBeamZDM::ForceOlinesToBeamZDM(DrawnProfile()));
    EXPECT_NEAR(NetArea(later.ExtractBoxSecOlines(Cut(15))), 6 * 2.5 - (4 * 1.675 - 0.55), 1e-6);

    // One constant section: the drawn one everywhere.
    TBeamZDM equal;
    equal.SetIsEqualSec(true);
    equal.SetSectionOlines(Section());
    EXPECT_FALSE(equal.IsSpilt());
    EXPECT_EQ(equal.ExtractBoxSecOlines(Cut(15)).size(), Section().size());
}

TEST(BeamZDM, LoadDiagramAlongTheGirder)
{
    TBeamZDM z = Calculator();
    z.SetLoadArgLine(Arg(26));
    const TOLines d = z.CalculatBeamZDMLineHeZai(0, true, 0);
    // Base, first ordinate, two tops meeting without a step, last ordinate.
    ASSERT_EQ(d.size(), 6);
    const double first = 26 * (12 - (4 * 1.45 - 0.45 - 0.1));
    EXPECT_NEAR(GetLineValue(d[2], QStringLiteral("P=")), first, 1e-6);
    EXPECT_NEAR(GetLineLength(d[2]), 0.2, 1e-9);
    EXPECT_NEAR(d[3].Points[1].Y, d[4].Points[0].Y, 1e-12);
    EXPECT_EQ(d[1].LineGroupUseType, 103);

    // A segment whose profile lines are missing but for its top line: its cut
    // misses the girder.
    TOLines cutAway{TLine()};
    const TOLines profile = TBeamZDM::ForceOlinesToBeamZDM(DrawnProfile());
    bool top = true;
    for (qsizetype i = 1; i < profile.size(); ++i) {
        const bool second = GetDouble(profile[i].lineStr, QStringLiteral("SegXH=")) == 2;
        if (!second || top)
            cutAway.append(profile[i]);
        top = top && !second;
    }
    TBeamZDM missing;
    missing.SetBeamZdmOlines(cutAway);
    missing.SetSectionOlines(Section());
    missing.SetLoadArgLine(Arg(26));
    ASSERT_EQ(missing.SegOlines().size(), 3);
    EXPECT_EQ(Message([&] { (void)missing.CalculatBeamZDMLineHeZai(0, true, 0); }),
              QStringLiteral("剖切位置未切到主梁，无法计算荷载"));
    EXPECT_EQ(Message([&] {
                  (void)missing.GetLineLoadOLinesOfZdmOlinesBetweenTwoVerticalLine(L(0, -9, 0, 9), L(1, -9, 1, 9), 0, 0,
                                                                                   true);
              }),
              QStringLiteral("剖切位置未切到主梁，无法计算荷载"));

    TBeamZDM unloaded = Calculator();
    EXPECT_EQ(Message([&] { (void)unloaded.CalculatBeamZDMLineHeZai(0.5, true, 0); }),
              QStringLiteral("截面荷载为0，无法绘制线荷载"));
}

TEST(BeamZDM, ProfileWrittenBackReadsTheSame)
{
    TBeamZDM z = Calculator();
    z.SetPM(1);
    z.SetPMH(0.4);
    const TOLines written = z.GetBeamZdmOLines();
    ASSERT_EQ(TBeamZDM::GetSegOlinesSet(written).size(), 3);
    TBeamZDM back;
    back.SetBeamZdmOlines(written);
    EXPECT_EQ(back.PM(), 1);
    EXPECT_NEAR(back.PMH(), 0.4, 1e-12);
    EXPECT_FALSE(back.IsEqualSec());
    double top = 0, btm = 0;
    EXPECT_NEAR(TBeamZDM::ExtracTopBtmHFromBeamZDMByVerLine(written, Cut(15), top, btm), 2.5, 1e-9);
    EXPECT_NEAR(top, 0.375, 1e-9);
    EXPECT_NEAR(btm, 0.45, 1e-9);
    // The plan's web thicknesses stay on the segment lines.
    EXPECT_NEAR(GetDouble(back.SegOlines()[2].lineStr, QStringLiteral("RightFuBanH2=")), 1, 1e-12);
}

TEST(BeamZDM, MonitoringTableGoesToTheRegisteredBuilder)
{
    const TOLines drawn{TLine(), L(0, 5, 0, -5), L(10, 5, 10, -5), L(0, 1, 10, 1.5), L(0, -1, 10, -1)};
    TOLines result;
    EXPECT_EQ(Message([&] { ForceOlinesToShiGongJianKong(drawn, result); }),
              QStringLiteral("本程序未安装桥梁施工监控功能，无法转换为桥梁施工监控对象"));
    QList<QStringList> seen;
    bool spans = true;
    SetMonitoringSegmentBuilder([&](const QList<QStringList>& rows, bool simpleSpans) {
        seen = rows;
        spans = simpleSpans;
        return TOLines{TLine(), L(0, 0, 1, 0)};
    });
    ForceOlinesToShiGongJianKong(drawn, result);
    const QList<QStringList> expected{{"1", "0.000", "1.000", "2.000"}, {"2", "10.000", "1.500", "2.500"}};
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(spans);
    EXPECT_EQ(GetLineValue(result[1], QStringLiteral("LXL=")), 1);
    const TOLines three{TLine(), L(0, 5, 0, -5), L(10, 5, 10, -5), L(0, 1, 10, 1), L(0, 0, 10, 0), L(0, -1, 10, -1)};
    // The refusals say what to draw.
    EXPECT_EQ(
        Message([&] { ForceOlinesToShiGongJianKong(three, result); }),
        QStringLiteral("不符合桥梁施工监控对象规则：节段接缝线（X=0）应只与梁顶线和梁底线各相交一次（现有3个交点），"
                       "转换操作失败"));
    const TOLines flat{TLine(), L(0, 1, 10, 1), L(0, -1, 10, -1)};
    EXPECT_EQ(
        Message([&] { ForceOlinesToShiGongJianKong(flat, result); }),
        QStringLiteral("不符合桥梁施工监控对象规则：至少需要一条铅直的节段接缝线，并绘制梁顶线和梁底线，转换操作失败"));
    SetMonitoringSegmentBuilder({});
}

TEST(BeamZDM, ImportOntoAProfileObjectConvertsIt)
{
    const TOLines target = TBeamZDM::ForceOlinesToBeamZDM(DrawnProfile());
    const TCadImportChooser previous = SetCadImportChooser([](const QStringList&) { return 0; });
    const TGirderProfileImportPlacer none;
    SetGirderProfileImportPlacer(none);
    bool replaced = true;
    const TOLinesSet imported{TOLines(), DrawnProfile()};
    EXPECT_EQ(Message([&] { (void)PlaceImportedOlinesSet(imported, target, replaced, {}); }),
              QStringLiteral("本程序未安装主梁纵断面计算功能，无法转换为主梁纵断面！"));
    SetGirderProfileImportPlacer(&PlaceImportOnGirderProfile);
    const TOLinesSet placed = PlaceImportedOlinesSet(imported, target, replaced, {});
    EXPECT_TRUE(replaced);
    ASSERT_EQ(placed.size(), 2);
    EXPECT_EQ(placed[1][1].LineGroupUseType, 156);
    EXPECT_EQ(TBeamZDM::GetSegOlinesSet(placed[1]).size(), 3);
    SetCadImportChooser(previous);
}

namespace {

// A girder of one constant solid section 2 wide and 1 high along the drawn
// profile (0 to 20, top at 0): 25 kN/m³ give 50 kN per metre.
TBeamZDM SolidGirder()
{
    TBeamZDM z;
    z.SetBeamZdmOlines(TBeamZDM::ForceOlinesToBeamZDM(DrawnProfile()));
    z.SetIsEqualSec(true);
    TOLines rect{TLine()};
    AddChain(rect, {{0, 0}, {2, 0}, {2, 1}, {0, 1}});
    z.SetSectionOlines(rect);
    z.SetLoadArgLine(Arg(25));
    return z;
}

TLine Ver(double x) { return L(x, -10, x, 10); }

// Area under the diagram's tops over its base, divided by the drawing ratio
// of its first ordinate.
double DiagramLoad(const TOLines& d)
{
    const double base = d[1].Points[0].Y;
    double area = 0, ratio = 0;
    for (qsizetype i = 2; i < d.size(); ++i) {
        const TLine& l = d[i];
        if (std::abs(l.Points[0].X - l.Points[1].X) > 1e-9)
            area += (l.Points[1].X - l.Points[0].X) * ((l.Points[0].Y + l.Points[1].Y) / 2 - base);
        else if (ratio == 0)
            ratio = GetLineLength(l) / GetLineValue(l, QStringLiteral("P="));
    }
    return area / ratio;
}

} // namespace

TEST(BeamZDM, ZoneDiagramsAlongTheGirder)
{
    TBeamZDM z = SolidGirder();
    // The part 0.5 wide of the section: 25 · 0.5 = 12.5 kN/m along 20 m.
    const TOLines d = z.GetLineLoadOLinesOfZdmOlinesBetweenTwoVerticalLine(Ver(0), Ver(0.5), 0.5, 0, true);
    EXPECT_NEAR(GetLineValue(d[2], QStringLiteral("P=")), 12.5, 1e-9);
    EXPECT_NEAR(GetLineLength(d[2]), 0.5, 1e-9);
    EXPECT_NEAR(DiagramLoad(d), 12.5 * 20, 1e-6);
    // Bound lines keep the part of the girder between them.
    z.SetLeftBoundLine(Ver(5));
    const TOLines bound = z.GetLineLoadOLinesOfZdmOlinesBetweenTwoVerticalLine(Ver(0), Ver(0.5), 0.5, 0, true);
    EXPECT_NEAR(bound[1].Points[0].X, 5, 1e-12);
    EXPECT_NEAR(DiagramLoad(bound), 12.5 * 15, 1e-6);
    EXPECT_EQ(z.SegOlines().size(), 3);

    // A varying girder: the left web (1 wide) is the girder's height deep;
    // over the cell's flat part the strip is top slab (0.25) and bottom slab
    // (0.3) at x 5, of which CellCalculationType 1 keeps the top slab.
    TBeamZDM v = Calculator();
    v.SetLoadArgLine(Arg(26));
    const TOLines web = v.GetLineLoadOLinesOfZdmOlinesBetweenTwoVerticalLine(Ver(0), Ver(1), 0, 0, true);
    EXPECT_NEAR(GetLineValue(web[2], QStringLiteral("P=")), 26 * 2, 1e-6);
    EXPECT_NEAR(GetLineValue(web[web.size() - 1], QStringLiteral("P=")), 26 * 3, 0.01);
    const struct
    {
        int type;
        double load;
    } cases[] = {{0, 26 * 0.55}, {1, 26 * 0.25}};
    for (const auto& c : cases) {
        v.SetCellCalculationType(c.type);
        const TOLines cell = v.GetLineLoadOLinesOfZdmOlinesBetweenTwoVerticalLine(Ver(2.5), Ver(3.5), 0, 0, true);
        EXPECT_NEAR(GetLineValue(cell[2], QStringLiteral("P=")), c.load, 1e-6) << c.type;
    }
}

TEST(BeamZDM, PointLoadsAtCrossBeamsCarryTheirTributaryLength)
{
    TBeamZDM z = SolidGirder();
    const auto beam = [](double x) {
        TOLines o{TLine()};
        AddChain(o, {{x - 0.1, -3}, {x + 0.1, -3}, {x + 0.1, -2.6}, {x - 0.1, -2.6}});
        return o;
    };
    const TOLinesSet beams{TOLines(), beam(15), beam(5), beam(10), beam(25)};
    const struct
    {
        int model;
        QList<double> loads;
    } cases[] = {
        // Profile ends 0 and 20: tributary 7.5, 5, 7.5 m of 50 kN/m.
        {0, {375, 250, 375}},
        // Wedge bound lines at 4 and 16: 3.5, 5, 3.5 m.
        {3, {175, 250, 175}},
    };
    z.SetWedgeLeftBoundLine(Ver(4));
    z.SetWedgeRightBoundline(Ver(16));
    for (const auto& c : cases) {
        z.SetCalculationModel(c.model);
        const TOLines p = z.GetConcentratedVerLoadOlinesAccordingXgSecOLinesSet({}, beams);
        ASSERT_EQ(p.size(), 4) << c.model;
        const int numbers[] = {2, 3, 1};
        for (qsizetype i = 1; i < 4; ++i) {
            EXPECT_NEAR(GetLineValue(p[i], QStringLiteral("p=")), c.loads[i - 1], 1e-6) << c.model << " " << i;
            EXPECT_EQ(p[i].LineGroupUseType, 60);
            EXPECT_EQ(p[i].tag1, numbers[i - 1]);
            EXPECT_GT(p[i].Points[0].Y, p[i].Points[1].Y);
        }
    }
}

TEST(BeamZDM, LoadsOfTheLargestZoneOnTheElements)
{
    TBeamZDM z = SolidGirder();
    const TLine leftBefore = z.LeftBoundLine();
    TLine ele = L(2, -3, 18, -3);
    ele.LineGroupUseType = 20;
    SetLineValue(ele, QStringLiteral("!="), 2);
    const TOLines elements{TLine(), ele};
    // Pairs 0..0.5 and 0.5..2 of the section: the second holds more, 25 · 1.5 kN/m.
    const TOLines ver{TLine(), Ver(2), Ver(0), Ver(0.5)};
    TOLines numbered;
    const TOLinesSet loads = z.GetMaxElementLoadOLinesSetUnderZdmOlines(elements, numbered, ver, 1.2, 0);
    // The beam is split under the segment joint at 10.
    ASSERT_EQ(numbered.size(), 3);
    ASSERT_EQ(loads.size(), 3);
    double total = 0;
    for (qsizetype k = 1; k < loads.size(); ++k) {
        EXPECT_NEAR(GetLineValue(loads[k][1], QStringLiteral("q=")), 37.5, 1e-9);
        total += GetLineValue(loads[k][1], QStringLiteral("q=")) * GetLineLength(loads[k][1]);
    }
    EXPECT_NEAR(total, 37.5 * 16, 1e-6);
    EXPECT_EQ(z.LeftBoundLine().Points[0].X, leftBefore.Points[0].X);

    // The same zone named by its two verticals.
    TOLines again;
    const TOLinesSet named = z.GetElementLoadOLinesSetUnderZdmOlines(elements, again, Ver(0.5), Ver(2), 1.2, 0);
    ASSERT_EQ(named.size(), 3);
    EXPECT_NEAR(GetLineValue(named[1][1], QStringLiteral("q=")), 37.5, 1e-9);

    EXPECT_EQ(
        Message([&] {
            (void)z.GetMaxElementLoadOLinesSetUnderZdmOlines(elements, numbered, {TLine(), Ver(5), Ver(6)}, 1.2, 0);
        }),
        QStringLiteral("所选竖线之间没有主梁截面，无法计算荷载"));

    // The largest zone's diagram returns its pair; without the outline flag the given pair stays.
    TLine a = Ver(0), b = Ver(0.5);
    const TOLines d = z.CalculateBeamMaxZDMLineLoadOlinesBetweenTwoVerticalLine(a, b, ver, true, 0.2, 0);
    EXPECT_NEAR(a.Points[0].X, 0.5, 1e-12);
    EXPECT_NEAR(b.Points[0].X, 2, 1e-12);
    EXPECT_NEAR(DiagramLoad(d), 37.5 * 20, 1e-6);
    TLine c = Ver(0), e = Ver(0.5);
    (void)z.CalculateBeamMaxZDMLineLoadOlinesBetweenTwoVerticalLine(c, e, ver, false, 0.2, 0);
    EXPECT_NEAR(e.Points[0].X, 0.5, 1e-12);
}

// A profile segment whose text runs past 255 characters into pageName: the
// segment outline made from it carries the whole text.
TEST(BeamZDM, SegmentOutlineCarriesTheWholeText)
{
    TLine s;
    for (const char* key : {"SegL=", "LeftH=", "RightH=", "LeftTopH=", "RightTopH=", "LeftBtmH=", "RightBtmH="})
        Parse(s.lineStr, QString::fromLatin1(key), QStringLiteral("1.00000000000000"));
    Parse(s.lineStr, QStringLiteral("SegL="), QStringLiteral("3"));
    Parse(s.lineStr, QStringLiteral("LeftH="), QStringLiteral("2"));
    Parse(s.lineStr, QStringLiteral("RightH="), QStringLiteral("2"));
    for (int i = 1; i <= 8; ++i)
        Parse(s.lineStr, QStringLiteral("LeftFuBanH%1=").arg(i), QStringLiteral("0.50000000000000"));
    SetLineValue(s, QStringLiteral("dyh="), 12);
    ASSERT_FALSE(s.pageName.isEmpty());
    const TOLines c = GetContourOlinesOfEleSegOlines({0, 0}, s, 0);
    ASSERT_GT(c.size(), 1);
    EXPECT_EQ(GetLineValue(c[1], QStringLiteral("dyh=")), 12);
    EXPECT_EQ(GetString(c[1].lineStr, QStringLiteral("LeftFuBanH8=")), QStringLiteral("0.50000000000000"));
}

// Webs 3 thick on a 6 wide section leave no room for the cell: the refusal
// names the segment and the place along the girder where the cut lies.
TEST(BeamZDM, SelfCrossingSectionNamesSegmentAndStation)
{
    TBeamZDM z = Calculator();
    z.SetBeamPMOlines({TLine(), L(10, 0, 20, 0), L(10, -3, 20, -3), L(10, -4, 20, -4), L(10, -7, 20, -7)});
    EXPECT_EQ(
        Message([&] { (void)z.ExtractBoxSecOlines(Cut(15)); }),
        QStringLiteral("主梁截面（第2节段，距梁左端15.000 m，梁高2.500，顶板厚0.375，底板厚0.450）的轮廓线自相交，"
                       "无法生成截面"));
    // The same girder drawn 100 to the right: the distance is the girder's own.
    TOLines shifted = TBeamZDM::ForceOlinesToBeamZDM(MoveOlinesByOffset(DrawnProfile(), 100, 0));
    TBeamZDM far;
    far.SetBeamZdmOlines(shifted);
    far.SetSectionOlines(Section());
    far.SetBeamPMOlines({TLine(), L(110, 0, 120, 0), L(110, -3, 120, -3), L(110, -4, 120, -4), L(110, -7, 120, -7)});
    EXPECT_EQ(
        Message([&] { (void)far.ExtractBoxSecOlines(Cut(114)); }),
        QStringLiteral("主梁截面（第2节段，距梁左端14.000 m，梁高2.400，顶板厚0.350，底板厚0.420）的轮廓线自相交，"
                       "无法生成截面"));
}
