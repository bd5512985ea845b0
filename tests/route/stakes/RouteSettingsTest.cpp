#include "RouteFixture.h"
#include "stakes/RouteEditModel.h"
#include "stakes/RouteSettingsPackage.h"
#include "stakes/StakeLine.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoPrimitives.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

namespace {

TOLines NamedRoute(const QString& name, double length, double x0 = 0)
{
    TLine l = Segment(x0, 0, x0, length);
    SetKeys(l, {{"tcType=", 49}, {"segCount=", 1}, {"LineEleCount=", 1}, {"lich0=", 0}, {"m0=", 0}});
    SetLineAngleBracketText(l, name);
    return Object({l});
}

TOLinesSet PageOf(std::initializer_list<TOLines> objects)
{
    TOLinesSet s{TOLines()};
    for (const TOLines& o : objects)
        s.append(o);
    return s;
}

// The same settings object: same size, marker and route name.
bool Same(const TOLines& a, const TOLines& b)
{
    return a.size() == b.size() && a.size() > 2 && a[1].po == b[1].po && a[2].lineStr == b[2].lineStr;
}

TOLines StakeAt(const TOLines& route, double k, double length)
{
    double dir = 0;
    TLine stake;
    GetStakeLineOfOlinesAtChainage(route, dir, stake, k, length);
    TOLines o{TLine(), stake};
    o[1].LineGroupUseType = kStakeLineKind;
    return o;
}

} // namespace

TEST(RouteSettings, WrittenAndReadBackPerRoute)
{
    const TOLines route = NamedRoute(QStringLiteral("主线"), 300);
    TRouteSettings s;
    s.lSideW1 = 12.5;
    s.rSideW2 = 7;
    s.segL = 20;
    s.rd7 = 2;
    s.PointData = {QStringLiteral("1,100,200,3"), QStringLiteral("2,110,210,4")};
    s.PointFormat = 1;
    s.D9[12] = 3;
    s.CarriedText = {QStringLiteral("K0+050"), QStringLiteral("K0+120")};
    s.OffsetGrid.SetRowCount(3);
    s.OffsetGrid.SetCells(3, 2, QStringLiteral("0.25"));
    const TOLines o = BuildRouteSettingsObject(route, s, 2);
    ASSERT_GT(o.size(), 5);
    EXPECT_EQ(o[1].LineGroupUseType, kDataPackageKind);
    EXPECT_TRUE(o[1].IsCircle());
    EXPECT_DOUBLE_EQ(o[1].r, 2);
    EXPECT_NEAR(o[2].r, 1.6, 1e-12);
    EXPECT_EQ(o[1].LineColor, 255);
    EXPECT_EQ(o[3].LineColor, 0xFF0000);
    for (qsizetype i = 1; i < o.size(); ++i)
        EXPECT_TRUE(o[i].lsDeleted) << i;
    EXPECT_TRUE(NumericText(o[1]).startsWith(QStringLiteral("page=1lSideW1=12.5lSideW2=10")));

    const TRouteSettings r = ReadRouteSettings(o);
    EXPECT_EQ(r.lSideW1, 12.5);
    EXPECT_EQ(r.rSideW2, 7);
    EXPECT_EQ(r.segL, 20);
    EXPECT_EQ(r.rd7, 2);
    EXPECT_EQ(r.PointData, s.PointData);
    EXPECT_EQ(r.PointFormat, 1);
    EXPECT_EQ(r.D9[12], 3);
    EXPECT_EQ(r.D9[17], 25);
    EXPECT_EQ(r.D8[4], 9);
    EXPECT_EQ(r.Angle8, QStringLiteral("65:34:45.6"));
    EXPECT_EQ(r.CarriedText, s.CarriedText);
    EXPECT_EQ(r.OffsetGrid.RowCount(), 3);
    EXPECT_EQ(r.OffsetGrid.Cells(3, 2), QStringLiteral("0.25"));
    EXPECT_EQ(r.ChainageBreakGrid.Cells(1, 1), QStringLiteral("0"));

    // Found by the route's start point and name; a second route starting at
    // the same point has settings of its own, and an object written without
    // a name belongs to any route starting there.
    const TOLines branch = NamedRoute(QStringLiteral("匝道"), 100);
    const TOLines moved = NamedRoute(QStringLiteral("主线"), 300, 50);
    TOLines legacy = BuildRouteSettingsObject(route, TRouteSettings(), 2);
    legacy[2].lineStr.clear();
    EXPECT_TRUE(Same(FindRouteSettingsObject(PageOf({o}), route), o));
    EXPECT_TRUE(FindRouteSettingsObject(PageOf({o}), branch).isEmpty());
    EXPECT_TRUE(FindRouteSettingsObject(PageOf({o}), moved).isEmpty());
    EXPECT_TRUE(Same(FindRouteSettingsObject(PageOf({legacy, o}), route), o));
    EXPECT_TRUE(Same(FindRouteSettingsObject(PageOf({o, legacy}), branch), legacy));
    EXPECT_EQ(ReadRouteSettings(TOLines()).segL, 25);
}

TEST(RouteEditModel, AttachingATableRechainagesTheStakes)
{
    TOLines route = NamedRoute(QStringLiteral("主线"), 300);
    const TOLines table = EquationTable(7, QStringLiteral("断链1"), {{150, 140}});
    PagesScope pages({Page({route, table})});
    const TOLines s1 = StakeAt(route, 100, 6), s2 = StakeAt(route, 200, 6);
    const TOLines elsewhere = StakeAt(NamedRoute(QStringLiteral("x"), 300, 80), 100, 6);
    const TOLinesSet page = PageOf({route, s2, elsewhere, s1, table});

    const TRouteBreakTableChange c = AttachChainageBreakTable(route, TBrokenLink(), table, page);
    EXPECT_EQ(GetLineValue(c.Route[1], QStringLiteral("DuanLianID=")), 7);
    EXPECT_EQ(c.RemovedStakes.size() - 1, 2);
    // Two ordinary stakes in chainage order, then the break stake twice as long.
    ASSERT_EQ(c.NewStakes.size() - 1, 3);
    EXPECT_NEAR(GetLineValue(c.NewStakes[1], QStringLiteral("lenDis=")), 100, 1e-9);
    EXPECT_EQ(GetLineValue(c.NewStakes[1], QStringLiteral("DuanLianID=")), 7);
    EXPECT_NEAR(GetLineValue(c.NewStakes[2], QStringLiteral("DuanLianM=")), 190, 1e-9);
    EXPECT_EQ(GetString(c.NewStakes[3].lineStr, QStringLiteral("IsBrokenStake=")), QStringLiteral("1"));
    EXPECT_NEAR(GetLineLength(c.NewStakes[3]), 12, 1e-9);
    EXPECT_NEAR(GetLineEndPoint(c.NewStakes[3]).Y, 150, 1e-9);

    // "无断链" afterwards: -1, the start recomputed, the break stake gone.
    TOLinesSet after = PageOf({c.Route, table});
    for (qsizetype i = 1; i < c.NewStakes.size(); ++i)
        after.append(TOLines{TLine(), c.NewStakes[i]});
    const TRouteBreakTableChange none =
        AttachChainageBreakTable(c.Route, TBrokenLink::CreateFromDuanLianObject(table), TOLines(), after);
    EXPECT_EQ(GetLineValue(none.Route[1], QStringLiteral("DuanLianID=")), -1);
    EXPECT_EQ(GetLineValue(none.Route[1], QStringLiteral("m0=")), 0);
    EXPECT_EQ(none.RemovedStakes.size() - 1, 3);
    ASSERT_EQ(none.NewStakes.size() - 1, 2);
    EXPECT_NEAR(GetLineValue(none.NewStakes[2], QStringLiteral("DuanLianM=")), 200, 1e-9);

    // Without an ordinary stake the break stakes are 20 long.
    const TRouteBreakTableChange bare = AttachChainageBreakTable(route, TBrokenLink(), table, PageOf({route, table}));
    ASSERT_EQ(bare.NewStakes.size() - 1, 1);
    EXPECT_NEAR(GetLineLength(bare.NewStakes[1]), 20, 1e-9);

    const TOLines frame = BuildRouteLinkRectangle(route);
    ASSERT_EQ(frame.size() - 1, 4);
    EXPECT_EQ(frame[1].LineGroupUseType, 3);
    EXPECT_EQ(GetLineValue(frame[1], QStringLiteral("GLX1=")), 1);
}
