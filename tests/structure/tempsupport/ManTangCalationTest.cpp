// Full-hall scaffold: poles across a box section, spacings along the
// girder, pole loads from a load region and the small-rib beam model.
#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "model/FrameModel.h"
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
