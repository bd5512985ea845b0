// Full-hall scaffold: poles across a box section, spacings along the
// girder, pole loads from a load region and the small-rib beam model.
#include "analysis/FrameAnalysis.h"
#include "kernel/LineConstruct.h"
#include "loads/LoadRegions.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "model/FrameModel.h"
#include "tables/TableProcess.h"
#include "tempsupport/ManTangCalation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TLine Seg(double x1, double y1, double x2, double y2) { return GetLineFromTwoPoint({x1, y1}, {x2, y2}); }

TOLines Loop(std::initializer_list<TUserDefPoint> pts)
{
    const QList<TUserDefPoint> p(pts);
    TOLines o{TLine()};
    for (qsizetype i = 0; i < p.size(); ++i)
        o.append(GetLineFromTwoPoint(p[i], p[(i + 1) % p.size()]));
    return o;
}

// A one-cell box 1.8 deep: wings of `leftWing` and 1 m, webs 0.5 wide, a
// 3 m cell with 0.2 slabs; the bottom flange from x 0 to 4.
TOLines Box(double leftWing)
{
    const double l = -leftWing;
    TOLines o = Loop({{l, 1.8}, {5, 1.8}, {5, 1.6}, {4, 1.6}, {4, 0}, {0, 0}, {0, 1.6}, {l, 1.6}});
    o.append(Loop({{0.5, 0.2}, {3.5, 0.2}, {3.5, 1.6}, {0.5, 1.6}}).mid(1));
    return o;
}

QList<double> Xs(const TOLines& o)
{
    QList<double> x;
    for (qsizetype i = 1; i < o.size(); ++i)
        x.append(o[i].Points[0].X);
    return x;
}

QList<double> Spacings(const QList<double>& x)
{
    QList<double> s;
    for (qsizetype i = 1; i < x.size(); ++i)
        s.append(std::round((x[i] - x[i - 1]) * 1000) / 1000);
    return s;
}

TOLines Poles(std::initializer_list<double> xs)
{
    TOLines o{TLine()};
    for (double x : xs)
        o.append(Seg(x, 0, x, -4));
    return o;
}

// A rectangular load region over [x0, x1], height 2, whose verticals carry P.
TOLines Region(double x0, double x1, double p)
{
    TOLines r = Loop({{x0, 0}, {x1, 0}, {x1, 2}, {x0, 2}});
    SetLineValue(r[2], QStringLiteral("P="), p);
    SetLineValue(r[4], QStringLiteral("P="), p);
    for (qsizetype i = 1; i < r.size(); ++i)
        r[i].LineGroupUseType = kLineLoadKind;
    return r;
}

QString ErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const TarvolaError& e) {
        return e.message();
    }
    return {};
}

} // namespace

TEST(ManTangLayout, PolesDenseUnderTheWebsOfADeepBoxLeftToRight)
{
    TManTangCalation c;
    c.ActiveSec153Olines = Box(1);
    const TOLines poles = c.GetIntialManTangHorOlines();
    ASSERT_GT(poles.size(), 2);
    EXPECT_EQ(poles[1].LineGroupUseType, kScaffoldPoleKind);
    EXPECT_EQ(poles[1].LineColor, 0xFF0000);
    EXPECT_EQ(GetLineValue(poles[1], QStringLiteral("JX=")), 4);
    // Wing, web (0.3), cell (0.6), web (0.3), wing; hanging from the bottom edge.
    const QList<double> x = Xs(poles);
    EXPECT_EQ(Spacings(x), (QList<double>{0.6, 0.3, 0.3, 0.3, 0.6, 0.6, 0.6, 0.6, 0.3, 0.3, 0.3, 0.6}));
    EXPECT_NEAR((x.first() + x.last()) / 2, 2, 1e-9);
    EXPECT_NEAR(poles[1].Points[0].Y, 0, 1e-9);

    // A wide left wing: its three 0.6 poles stay on the left, and the row still runs towards +X.
    c.ActiveSec153Olines = Box(2);
    const QList<double> wide = Xs(c.GetIntialManTangHorOlines());
    EXPECT_TRUE(std::is_sorted(wide.begin(), wide.end()));
    EXPECT_EQ(Spacings(wide).mid(0, 5), (QList<double>{0.6, 0.6, 0.6, 0.3, 0.3}));
    EXPECT_EQ(Spacings(wide).last(), 0.6);

    // A wing narrower than 0.6 keeps a pole.
    c.ActiveSec153Olines = Box(0.5);
    const QList<double> narrow = Xs(c.GetIntialManTangHorOlines());
    EXPECT_LT(narrow.first(), 0);

    // A shallow box gets 0.6 everywhere.
    TManTangCalation shallow;
    shallow.ActiveSec153Olines = Loop({{0, 0}, {3, 0}, {3, 1}, {0, 1}});
    for (double s : Spacings(Xs(shallow.GetIntialManTangHorOlines())))
        EXPECT_EQ(s, 0.6);
}

// A solid section 1.2 wide and 1 deep is one zone of spacing 0.6: two poles
// 0.6 apart, centred, wherever it is drawn (from x 1.1 to 2.3 its width is
// 1.1999999999999997 in binary, which must not lose the second pole).
TEST(ManTangLayout, ZoneOfWholeSpacingsKeepsItsPolesWhereverItLies)
{
    for (double x0 : {0.0, 1.1, 7.3, -2.9}) {
        TManTangCalation c;
        c.ActiveSec153Olines = Loop({{x0, 0}, {x0 + 1.2, 0}, {x0 + 1.2, 1}, {x0, 1}});
        const QList<double> x = Xs(c.GetIntialManTangHorOlines());
        ASSERT_EQ(x.size(), 2) << x0;
        EXPECT_NEAR(x[0], x0 + 0.3, 1e-9) << x0;
        EXPECT_NEAR(x[1], x0 + 0.9, 1e-9) << x0;
    }
}

TEST(ManTangLayout, LongitudinalSpacingsAtTheActivePole)
{
    TManTangCalation c;
    c.ManTangLiGanZongOlines = Poles({1.8, 0, 3.0, 0.9});
    struct Case
    {
        double active, l1, l2;
    };
    for (const Case& k : {Case{0.9, 0.9, 0.9}, Case{3.0, 0.9, 1.2}, Case{0, 0.9, 0.9}}) {
        c.ActiveLiganLine = Seg(k.active, 0, k.active, -4);
        double l1 = 0, l2 = 0;
        c.CalculateZongXiangLength(l1, l2);
        EXPECT_DOUBLE_EQ(l1, k.l1) << k.active;
        EXPECT_DOUBLE_EQ(l2, k.l2) << k.active;
    }
    // The caller's elevation keeps its order.
    EXPECT_EQ(Xs(c.ManTangLiGanZongOlines), (QList<double>{1.8, 0, 3.0, 0.9}));

    c.ActiveLiganLine = Seg(5, 0, 5, -4);
    double l1 = 0, l2 = 0;
    EXPECT_FALSE(ErrorOf([&] { c.CalculateZongXiangLength(l1, l2); }).isEmpty());
    c.ManTangLiGanZongOlines = Poles({0, 0.9});
    c.ActiveLiganLine = Seg(0, 0, 0, -4);
    EXPECT_TRUE(ErrorOf([&] { c.CalculateZongXiangLength(l1, l2); }).contains("少于3根"));
}

TEST(ManTangLayout, PoleGroupsAndRunsOfEqualSpacing)
{
    TManTangCalation c;
    c.ManTangLiGanZongOlines = Poles({0, 0.9, 1.8, 4.0, 4.9});
    c.ActiveLiganLine = Seg(4.9, 0, 4.9, -4);
    TOLinesSet g = c.GetManTangLiGanGroupOlinesSet();
    ASSERT_EQ(g.size(), 2);
    EXPECT_EQ(Xs(g[1]), (QList<double>{4.0, 4.9}));
    c.ManTangLiGanZongOlines = Poles({0, 0.9, 1.8, 3.0, 4.2});
    c.ActiveLiganLine = Seg(0.9, 0, 0.9, -4);
    g = c.GetManTangLiGanGroupOlinesSet();
    ASSERT_EQ(g.size(), 3);
    EXPECT_EQ(Xs(g[1]), (QList<double>{0, 0.9, 1.8}));
    EXPECT_EQ(Xs(g[2]), (QList<double>{1.8, 3.0, 4.2}));
}

TEST(ManTangLoads, RegionValuesAndPoleLoads)
{
    // Intensity 5 per unit height over height 2: 10 at any inner point.
    const TOLines r = Region(0, 2, 10);
    EXPECT_DOUBLE_EQ(TLineLoadProcess::GetLoadValueAtPoint(r, {1, 0}), 10);
    EXPECT_EQ(TLineLoadProcess::GetLoadValueAtPoint(r, {3, 0}), 0);
    // "P=" written to 0.1 beside the unrounded load: the scale is the load's.
    TOLines exact = r;
    SetLineValue(exact[2], kLoadRegionExactKey, 10.04);
    EXPECT_DOUBLE_EQ(TLineLoadProcess::GetLoadValueAtPoint(exact, {1, 0}), 10.04);
    // A vertical cutting the region four times gives 0.
    TOLines notched = Loop({{0, 0}, {2, 0}, {2, 2}, {1.5, 2}, {1.5, 1}, {0.5, 1}, {0.5, 2}, {0, 2}});
    SetLineValue(notched[2], QStringLiteral("P="), 10);
    TOLines two = notched;
    two.append(Seg(0.8, 1.5, 1.2, 1.5));
    EXPECT_DOUBLE_EQ(TLineLoadProcess::GetLoadValueAtPoint(notched, {1, 0}), 5);
    EXPECT_EQ(TLineLoadProcess::GetLoadValueAtPoint(two, {1, 0}), 0);
    const TLine a = TLineLoadProcess::GetLoadValueAtHorBaseLine(r, Seg(0.5, 0, 1.7, 0));
    EXPECT_DOUBLE_EQ(GetLineValue(a, QStringLiteral("p=")), 12);
    EXPECT_EQ(a.LineGroupUseType, kJointLoadKind);
    EXPECT_NEAR(a.Points[0].X, 1.1, 1e-12);

    // Three poles 0.6 apart under a section 2 wide, rows 1 apart, intensity 10:
    // each pole carries 0.6 × 10 × 1, the outer ones half a spacing outside.
    TManTangCalation c;
    c.ActiveSec153Olines = Loop({{0, 0}, {2, 0}, {2, 1}, {0, 1}});
    c.ManTangHorOlines = Poles({5, 5.6, 6.2});
    c.ManTangLiGanZongOlines = Poles({0, 1, 2});
    c.ActiveLiganLine = Seg(1, 0, 1, -4);
    const TOLines before = c.ManTangHorOlines;
    const TOLines arrows = c.GetLiGanAxisForceArrows(r);
    ASSERT_EQ(arrows.size(), 4);
    const double at[] = {0.4, 1.0, 1.6};
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(GetLineValue(arrows[i + 1], QStringLiteral("p=")), 6.0);
        EXPECT_NEAR(arrows[i + 1].Points[0].X, at[i], 1e-9);
    }
    EXPECT_EQ(Xs(c.ManTangHorOlines), Xs(before));
    EXPECT_GT(c.GetLiGanAxisForce(r).size(), 4);
}

TEST(ManTangRibs, LongitudinalFirstSmallRibIsAThreeEqualSpanBeam)
{
    // Rows 0.9 apart; DL 0.3 × region value 10 gives q = 3 kN/m on three spans of 0.9.
    TManTangCalation c;
    c.ManTangLiGanZongOlines = Poles({0, 0.9, 1.8, 2.7});
    c.ActiveLiganLine = Seg(0.9, 0, 0.9, -4);
    SetLineValue(c.orgDataLoadLine, QStringLiteral("DL="), 0.3);
    SetLineValue(c.orgDataLoadLine, QStringLiteral("xlW="), 10);
    SetLineValue(c.orgDataLoadLine, QStringLiteral("xlH="), 10);
    const TOLinesSet solved = c.GetSmallRibCalculationResultForLongitudinalFirst(Region(0, 2, 10));
    const TOLines* ele = nullptr;
    for (qsizetype i = 1; i < solved.size(); ++i)
        if (solved[i].size() > 1 && solved[i][1].LineGroupUseType == kEleObjectKind)
            ele = &solved[i];
    ASSERT_NE(ele, nullptr);
    const TLine& first = (*ele)[1];
    const double q = 3 + GetLineValue(first, QStringLiteral("r=")) * GetLineValue(first, QStringLiteral("a="));
    const double L = 0.9, x0 = FrameGeo::StartPoint(first).X;
    const auto reaction = [&](double x) {
        double r = 0;
        for (qsizetype k = 1; k < ele->size(); ++k) {
            if (std::abs(FrameGeo::EndPoint((*ele)[k]).X - x) < 1e-6)
                r += GetLineValue((*ele)[k], QStringLiteral("f5="));
            if (std::abs(FrameGeo::StartPoint((*ele)[k]).X - x) < 1e-6)
                r += GetLineValue((*ele)[k], QStringLiteral("f2="));
        }
        return r;
    };
    // End forces are stored to 0.01 kN: a reaction sums two of them.
    EXPECT_NEAR(reaction(x0), 0.4 * q * L, 0.01);
    EXPECT_NEAR(reaction(x0 + L), 1.1 * q * L, 0.01);
    EXPECT_NEAR(reaction(x0 + 2 * L), 1.1 * q * L, 0.01);
    EXPECT_NEAR(reaction(x0 + 3 * L), 0.4 * q * L, 0.01);
    // Support moment -0.1 qL² at the first inner support (hogging).
    for (qsizetype k = 1; k < ele->size(); ++k)
        if (std::abs(FrameGeo::EndPoint((*ele)[k]).X - (x0 + L)) < 1e-6) {
            EXPECT_NEAR(std::abs(GetLineValue((*ele)[k], QStringLiteral("f6="))), 0.1 * q * L * L, 0.01);
        }
    // The caller's argument line is not rewritten with model keys.
    EXPECT_EQ(GetLineValue(c.orgDataLoadLine, QStringLiteral("MaxEleL=")), 0);
}

namespace {

double Sum(const TOLines& arrows, const char* key)
{
    double s = 0;
    for (qsizetype i = 1; i < arrows.size(); ++i)
        s += GetLineValue(arrows[i], QString::fromLatin1(key));
    return s;
}

// Loads of the solved model (kind 60) and its self weight.
double AppliedLoad(const TOLinesSet& solved)
{
    double s = 0;
    for (qsizetype i = 1; i < solved.size(); ++i)
        if (solved[i].size() > 1 && solved[i][1].LineGroupUseType == kJointLoadKind)
            s += std::abs(Sum(solved[i], "p="));
        else if (solved[i].size() > 1 && solved[i][1].LineGroupUseType == kEleObjectKind)
            for (qsizetype k = 1; k < solved[i].size(); ++k) {
                const TLine& e = solved[i][k];
                s += GetLineValue(e, QStringLiteral("r=")) * GetLineValue(e, QStringLiteral("a=")) *
                     std::hypot(e.Points[1].X - e.Points[0].X, e.Points[1].Y - e.Points[0].Y);
            }
    return s;
}

TOLines Reactions(std::initializer_list<std::pair<double, double>> xp)
{
    TOLines o{TLine()};
    for (const auto& [x, p] : xp) {
        TLine a = Seg(x, -1, x, 0);
        SetLineValue(a, QStringLiteral("p="), p);
        a.LineGroupUseType = kJointLoadKind;
        o.append(a);
    }
    return o;
}

} // namespace

TEST(ManTangRibs, BigRibsCarryTheLargestSmallRibReaction)
{
    TManTangCalation c;
    c.ManTangLiGanZongOlines = Poles({0, 0.9, 1.8, 2.7});
    c.ActiveLiganLine = Seg(0.9, 0, 0.9, -4);
    SetLineValue(c.orgDataLoadLine, QStringLiteral("DL="), 0.3);
    SetLineValue(c.orgDataLoadLine, QStringLiteral("dlW="), 15);
    SetLineValue(c.orgDataLoadLine, QStringLiteral("dlH="), 15);
    const TOLines r = Reactions({{0, 5}, {0.6, 7}, {1.2, 6}});

    // Horizontal first: loads of 7 every 0.3 over three spans of 0.9; the
    // model solved is in equilibrium with the loads it keeps.
    const TOLinesSet h = c.GetBigRibCalculationResultForHorizongtalFirst(r);
    ASSERT_GT(h.size(), 1);
    double loads = 0;
    int count = 0;
    for (qsizetype i = 1; i < h.size(); ++i)
        if (h[i].size() > 1 && h[i][1].LineGroupUseType == kJointLoadKind)
            for (qsizetype k = 1; k < h[i].size(); ++k) {
                EXPECT_DOUBLE_EQ(std::abs(GetLineValue(h[i][k], QStringLiteral("p="))), 7);
                loads += 7;
                ++count;
            }
    EXPECT_GE(count, 8); // those past the end supports are left out
    EXPECT_NEAR(Sum(GetVerticalReactionOlines(h, 0.3), "p="), AppliedLoad(h), 0.05);

    // Longitudinal first: poles 0.6 apart, a region whose right half is half
    // as high carries half the load there; nothing goes onto the page.
    c.ManTangHorOlines = Poles({0, 0.6, 1.2, 1.8});
    TOLines region = Loop({{0, 0}, {1.8, 0}, {1.8, 1}, {0.9, 1}, {0.9, 2}, {0, 2}});
    SetLineValue(region[2], QStringLiteral("P="), 10);
    SetLineValue(region[6], QStringLiteral("P="), 20);
    const TOLinesSet l = c.GetBigRibCalculationResultForLongitudinalFirst(r, region);
    QList<double> px;
    for (qsizetype i = 1; i < l.size(); ++i)
        if (l[i].size() > 1 && l[i][1].LineGroupUseType == kJointLoadKind)
            for (qsizetype k = 1; k < l[i].size(); ++k)
                px.append(std::abs(GetLineValue(l[i][k], QStringLiteral("p="))));
    std::sort(px.begin(), px.end());
    ASSERT_FALSE(px.isEmpty());
    EXPECT_DOUBLE_EQ(px.last(), 7);
    EXPECT_DOUBLE_EQ(px.first(), 3.5);
}

TEST(ManTangArguments, ReadFromTheLoadAndScaffoldTablesOfTheFrame)
{
    ClearMylinesStore();
    TOLines frame = Loop({{0, -200}, {400, -200}, {400, 100}, {0, 100}});
    for (qsizetype i = 1; i < frame.size(); ++i)
        frame[i].LineGroupUseType = 3;
    AppendOlinesToMylines(frame);
    TLine probe = Seg(1, 1, 2, 1);
    probe.LineGroupUseType = kScaffoldPoleKind;
    const TOLines object{TLine(), probe};
    // The scaffold table missing: a message naming it.
    AppendOlinesToMylines(TTableProcess::CreateLoadBasicParameterTableOlines({10, 90}, TLine()));
    EXPECT_TRUE(ErrorOf([&] { TManTangCalation::GetMantangOrgDataLine(object); }).contains("满堂支架设计参数"));
    // Default table: small ribs across ("是"), so they take the transverse timber 10 × 10.
    AppendOlinesToMylines(TTableProcess::CreateManTangBasicParameterTableOlines({100, 90}, TLine()));
    const TLine a = TManTangCalation::GetMantangOrgDataLine(object);
    const std::pair<const char*, double> expected[] = {{"xlW=", 10}, {"xlH=", 10},       {"dlW=", 15}, {"dlH=", 15},
                                                       {"DL=", 0.3}, {"RongZhong=", 26}, {"U2=", 1.4}};
    for (const auto& [key, value] : expected)
        EXPECT_DOUBLE_EQ(GetLineValue(a, QString::fromLatin1(key)), value) << key;
    ClearMylinesStore();
}

TEST(ManTangLoads, PoleLoadsFromTheSectionItself)
{
    // A solid section 2 wide, 1.5 deep: (26 · 1.5 + 3) · 1.2 + (2.5 + 2) · 1.4 = 56.7 kN/m²;
    // rows 1 apart, poles 0.6 apart: 0.6 · 56.7 on each.
    TManTangCalation c;
    c.ActiveSec153Olines = Loop({{0, 0}, {2, 0}, {2, 1.5}, {0, 1.5}});
    c.ManTangHorOlines = Poles({5, 5.6, 6.2});
    c.ManTangLiGanZongOlines = Poles({0, 1, 2});
    c.ActiveLiganLine = Seg(1, 0, 1, -4);
    const std::pair<const char*, double> keys[] = {{"MuBan=", 3},      {"RenQun=", 2.5}, {"ZhengDao=", 2},
                                                   {"RongZhong=", 26}, {"U1=", 1.2},     {"U2=", 1.4}};
    for (const auto& [k, v] : keys)
        SetLineValue(c.orgDataLoadLine, QString::fromLatin1(k), v);
    const TOLines arrows = c.GetLiGanAxisForceArrows();
    ASSERT_EQ(arrows.size(), 4);
    for (qsizetype i = 1; i < arrows.size(); ++i)
        EXPECT_NEAR(GetLineValue(arrows[i], QStringLiteral("p=")), 0.6 * 56.7, 0.05);
}

// Pole loads by strips of the section itself: a strip through the cell
// weighs its two slabs apiece, each added to 1 decimal.
TEST(ManTangLoads, PoleLoadsByStripsOfTheSection)
{
    TManTangCalation c;
    // A 3 × 1 box with a 1 × 0.6 cell in the middle strip: slabs 0.2 thick.
    c.ActiveSec153Olines = Loop({{0, 0}, {3, 0}, {3, 1}, {0, 1}});
    c.ActiveSec153Olines.append(Loop({{1, 0.2}, {2, 0.2}, {2, 0.8}, {1, 0.8}}).mid(1));
    c.ManTangHorOlines = Poles({5, 6, 7}); // centred under the section: 0.5, 1.5, 2.5
    const std::pair<const char*, double> keys[] = {{"MuBan=", 2},       {"RenQun=", 2.5}, {"ZhengDao=", 2},
                                                   {"RongZhong=", 26},  {"U1=", 1.2},     {"U2=", 1.4},
                                                   {"ZongXiangL=", 0.9}};
    for (const auto& [k, v] : keys)
        SetLineValue(c.ActiveLiganLine, QString::fromLatin1(k), v);
    const TOLines arrows = c.GetManTangLiGanLoadOlines(0.2);
    ASSERT_EQ(arrows.size(), 4);
    // Outer strips solid 1 × 1: G = 26 · 0.9 = 23.4, 1.2 · (23.4 + 1.8) + 1.4 · 4.5 · 0.9 = 35.91.
    // The middle: 4.68 for each slab, 4.7 then 9.4; 1.2 · (9.4 + 1.8) + 5.67 = 19.11.
    const double p[] = {35.9, 19.1, 35.9};
    const double area[] = {1, 0.4, 1};
    const TUserDefPoint at[] = {{0.5, 0.5}, {1.5, 0.5}, {2.5, 0.5}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TLine& a = arrows[i + 1];
        EXPECT_DOUBLE_EQ(GetLineValue(a, QStringLiteral("p=")), p[i]);
        EXPECT_NEAR(GetLineValue(a, QStringLiteral("Area=")), area[i], 1e-9);
        EXPECT_NEAR(GetLineValue(a, QStringLiteral("Width=")), 1, 1e-9);
        EXPECT_NEAR(a.Points[0].X, at[i].X, 1e-9);
        EXPECT_NEAR(a.Points[0].Y, at[i].Y, 1e-9);
        EXPECT_NEAR(a.Points[0].Y - a.Points[1].Y, 3, 1e-12);
        EXPECT_EQ(a.LineGroupUseType, kJointLoadKind);
        EXPECT_EQ(GetLineValue(a, QStringLiteral("arrowSize=")), 0.2);
    }
}

// The whole rib calculation at the active pole, keys on the pole's line:
// both big ribs go onto the page three times, 2.8 apart, with the three
// diagram views; the middle view has no load arrows.
TEST(ManTangRibs, InitialisationPutsBothBigRibsOnThePageInThreeViews)
{
    ClearMylinesStore();
    TManTangCalation c;
    c.ActiveSec153Olines = Loop({{0, 0}, {2, 0}, {2, 1.5}, {0, 1.5}});
    c.ManTangHorOlines = Poles({5, 5.6, 6.2});
    c.ManTangLiGanZongOlines = Poles({0, 0.9, 1.8, 2.7});
    c.ActiveLiganLine = Seg(0.9, 0, 0.9, -4);
    const std::pair<const char*, double> keys[] = {
        {"MuBan=", 3}, {"RenQun=", 2.5}, {"ZhengDao=", 2}, {"RongZhong=", 26}, {"U1=", 1.2}, {"U2=", 1.4},
        {"DL=", 0.3},  {"xlW=", 10},     {"xlH=", 10},     {"dlW=", 15},       {"dlH=", 15}};
    for (const auto& [k, v] : keys)
        SetLineValue(c.ActiveLiganLine, QString::fromLatin1(k), v);
    const TOLinesSet placed = c.ManTangInnitialLize();
    const TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), placed.size());
    QList<TOLines> elements;
    for (qsizetype i = 1; i < page.size(); ++i)
        if (page[i].size() > 1 && page[i][1].LineGroupUseType == kEleObjectKind)
            elements << page[i];
    ASSERT_EQ(elements.size(), 6);
    const int views[3][2] = {{0, 0}, {3, 5}, {0, 6}};
    for (int m = 0; m < 2; ++m)
        for (int v = 0; v < 3; ++v) {
            SCOPED_TRACE(m * 3 + v);
            const TOLines& e = elements[m * 3 + v];
            EXPECT_EQ(GetLineValue(e[1], QStringLiteral("fdIndex=")), views[v][0]);
            EXPECT_EQ(GetLineValue(e[1], QStringLiteral("elementMark=")), views[v][1]);
            EXPECT_NEAR(GetOlinesLimit(e).MinX - GetOlinesLimit(elements[m * 3]).MinX, 2.8 * v, 1e-9);
        }
    // The load arrows of the first view come again 5.6 further right in the
    // third, and never 2.8 further right: the middle view has none.
    QList<TLine> arrows;
    for (qsizetype i = 1; i < page.size(); ++i)
        if (page[i].size() > 1 && page[i][1].LineGroupUseType == kJointLoadKind)
            arrows << page[i][1];
    ASSERT_FALSE(arrows.isEmpty());
    const auto shifted = [&](const TLine& a, double dx) {
        for (const TLine& b : arrows)
            if (std::abs(b.Points[0].X - a.Points[0].X - dx) < 1e-9 && std::abs(b.Points[0].Y - a.Points[0].Y) < 1e-9 &&
                GetLineValue(b, QStringLiteral("p=")) == GetLineValue(a, QStringLiteral("p=")))
                return true;
        return false;
    };
    int pairs = 0;
    for (const TLine& a : arrows) {
        pairs += shifted(a, 5.6);
        EXPECT_FALSE(shifted(a, 2.8));
    }
    EXPECT_EQ(2 * pairs, arrows.size());
    ClearMylinesStore();
}
