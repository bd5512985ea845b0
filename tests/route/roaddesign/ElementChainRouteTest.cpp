// The element-chain route: the example chain against an independent
// integration of its curvature, the route keys, re-opening as the same
// table (arcs of a half turn and more too), the checks that refuse a table,
// chainage equations, and the clothoid end-radius calculator.
#include "roaddesign/ElementChainRoute.h"

#include "RouteFixture.h"
#include "alignment/RouteGeometry.h"
#include "kernel/LineBasics.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "kernel/LineConstruct.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

// End point of the elements of a chain with curvature changing linearly
// over each element (1/R, positive turning right), integrated numerically
// along the azimuth (clockwise from north): 5-point Gauss-Legendre on 400
// pieces per element.
struct Element
{
    double length, k1, k2;
};

QList<TUserDefPoint> IntegratedEnds(TUserDefPoint p, double azimuth, const QList<Element>& elements)
{
    static const double xg[] = {0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640, 0.9061798459386640};
    static const double wg[] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665, 0.2369268850561891,
                                0.2369268850561891};
    QList<TUserDefPoint> ends;
    for (const Element& e : elements) {
        auto az = [&](double s) { return azimuth + e.k1 * s + (e.k2 - e.k1) * s * s / (2 * e.length); };
        const int n = 400;
        const double h = e.length / n;
        for (int i = 0; i < n; ++i) {
            const double mid = (i + 0.5) * h;
            for (int g = 0; g < 5; ++g) {
                const double s = mid + xg[g] * h / 2;
                p.X += wg[g] * h / 2 * std::sin(az(s));
                p.Y += wg[g] * h / 2 * std::cos(az(s));
            }
        }
        azimuth = az(e.length);
        ends.append(p);
    }
    return ends;
}

// End points of the element groups of a route, by "segCount=".
QList<TUserDefPoint> GroupEnds(const TOLines& route)
{
    QList<TUserDefPoint> ends;
    for (qsizetype i = 1; i < route.size();) {
        const qsizetype count = std::max<qsizetype>(1, qsizetype(Key(route[i], "segCount=")));
        const qsizetype last = std::min<qsizetype>(route.size() - 1, i + count - 1);
        ends.append(GetLineEndPoint(route[last]));
        i = last + 1;
    }
    return ends;
}

} // namespace

TEST(ElementChainRoute, ExampleChainAgainstIntegratedCurvature)
{
    const TElementChainInput in = DefaultElementChain();
    const TOLines route = BuildElementChainRoute(in);
    ASSERT_GT(route.size(), 5);
    const TLine& head = route[1];
    EXPECT_EQ(Key(head, "LineEleCount="), 5);
    EXPECT_EQ(Key(head, "JimufaMode="), 1);
    EXPECT_EQ(Key(head, "VER="), 4);
    EXPECT_EQ(Key(head, "jimu="), 1);
    EXPECT_EQ(Key(head, "DirType="), 0);
    EXPECT_NEAR(Key(head, "dirAlfa="), 200 * M_PI / 180, 1e-8);
    EXPECT_EQ(Key(head, "lich0="), 0);
    EXPECT_EQ(Key(head, "m0="), 116);
    EXPECT_EQ(Key(head, "DuanLianID="), -1);
    for (qsizetype i = 1; i < route.size(); ++i) {
        EXPECT_EQ(route[i].LineGroupUseType, 1605);
        EXPECT_EQ(route[i].LineColor, 255);
    }

    const QList<TUserDefPoint> ends = GroupEnds(route);
    const QList<TUserDefPoint> exact = IntegratedEnds({2822.95, 1378.214}, 200 * M_PI / 180,
                                                      {{34, 0, 0},
                                                       {74, 0, 1.0 / 124},
                                                       {117.84, 1.0 / 124, 1.0 / 124},
                                                       {65.81, 1.0 / 124, 1.0 / 60},
                                                       {88.176, 1.0 / 60, 1.0 / 60}});
    ASSERT_EQ(ends.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(ends[i].X, exact[i].X, 1e-6) << "element " << i + 1;
        EXPECT_NEAR(ends[i].Y, exact[i].Y, 1e-6) << "element " << i + 1;
    }
    // Element kinds and stored radii (positive left, so the right turns are negative).
    qsizetype at = 1;
    const int kinds[] = {49, 51, 50, 52, 50};
    const double stored[][2] = {{0, 0}, {0, -124}, {-124, -124}, {-124, -60}, {-60, -60}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Key(route[at], "tcType="), kinds[i]) << i;
        EXPECT_NEAR(Key(route[at], "R1="), stored[i][0], 1e-9) << i;
        EXPECT_NEAR(Key(route[at], "R2="), stored[i][1], 1e-9) << i;
        at += qsizetype(Key(route[at], "segCount="));
    }

    // Re-opened, the route shows the table that made it.
    const TElementChainInput back = ReadElementChainRoute(route, {});
    ASSERT_EQ(back.Rows.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(back.Rows[i].Km, in.Rows[i].Km) << i;
        EXPECT_EQ(back.Rows[i].M, in.Rows[i].M) << i;
        EXPECT_EQ(back.Rows[i].R1, in.Rows[i].R1) << i;
        EXPECT_EQ(back.Rows[i].R2, in.Rows[i].R2) << i;
    }
    EXPECT_EQ(back.StartKm, QStringLiteral("0"));
    EXPECT_EQ(back.StartM, QStringLiteral("116"));
    EXPECT_EQ(back.StartN, QStringLiteral("1378.214"));
    EXPECT_EQ(back.StartE, QStringLiteral("2822.95"));
    EXPECT_EQ(back.Dir[0] + ":" + back.Dir[1] + ":" + back.Dir[2], QStringLiteral("200:0:0"));
}

TEST(ElementChainRoute, ArcOfMoreThanAHalfTurnBuildsAndReopens)
{
    TElementChainInput in = DefaultElementChain();
    in.Rows = {{"0", "216", "1E30", "1E30"}, {"0", "416", "-50", "-50"}, {"0", "516", "", "0"}};
    const TOLines route = BuildElementChainRoute(in);
    ASSERT_GT(route.size(), 2);
    EXPECT_EQ(Key(route[1], "LineEleCount="), 3);
    const TElementChainInput back = ReadElementChainRoute(route, {});
    ASSERT_EQ(back.Rows.size(), 3);
    const char* metres[] = {"216", "416", "516"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(back.Rows[i].M, QString::fromLatin1(metres[i])) << i;
    EXPECT_EQ(back.Rows[1].R1, QStringLiteral("-50"));
    EXPECT_EQ(back.Rows[2].R2, QStringLiteral("1E30"));
}

TEST(ElementChainRoute, RefusedTables)
{
    struct Case
    {
        TElementChainRow row;
        const char* message;
    } cases[] = {
        {{"0", "100", "1E30", "1E30"}, "线元长度为负数，操作失败！"},
        {{"0", "300", "-1E30", "1E30"}, "线元半径为大数表示∞,但必须>0,，操作失败！"},
        {{"0", "300", "100", "-100"}, "线元为圆弧段时，r1与r2必须同号，正为逆时针转，负为顺时针转,，操作失败！"},
        {{"0", "300", "abc", "100"}, "线元半径不是有效数字，操作失败！"},
        {{"0", "200", "1E30", "1E30"}, "第2个线元长度为0，操作失败！"},
        {{"0", "300", "100", "-200"}, ""},
        {{"0", "300", "1E30", "1E30"}, ""},
    };
    for (const Case& c : cases) {
        TElementChainInput in = DefaultElementChain();
        in.Rows = {{"0", "200", "1E30", "1E30"}, c.row};
        EXPECT_EQ(ErrorOf([&] { BuildElementChainRoute(in); }), QString::fromUtf8(c.message)) << c.row.R1.toStdString();
    }
    TElementChainInput in = DefaultElementChain();
    in.StartE = QStringLiteral("x");
    EXPECT_EQ(ErrorOf([&] { BuildElementChainRoute(in); }), QStringLiteral("起点坐标不是有效数字，操作失败！"));
}

TEST(ElementChainRoute, LongChainAndSegmentDirection)
{
    const TOLines table = EquationTable(4, QStringLiteral("断链1"), {{1200, 1150}});
    TElementChainInput in = DefaultElementChain();
    in.DuanLianObject = table;
    in.DuanLianID = 4;
    in.StartKm = QStringLiteral("1");
    in.StartM = QStringLiteral("100");
    in.Rows = {{"#1", "180", "1E30", "1E30"}};
    in.SegmentMode = true;
    in.Dir[0] = QStringLiteral("0");
    in.Dir[1] = QStringLiteral("0");
    in.Dir[2] = QStringLiteral("1");
    in.Dir[3] = QStringLiteral("1");
    const TOLines route = BuildElementChainRoute(in);
    ASSERT_EQ(route.size(), 2);
    EXPECT_NEAR(RouteGeo::LineLength(route[1]), 130, 1e-9);
    EXPECT_EQ(Key(route[1], "DuanLianID="), 4);
    EXPECT_NEAR(Key(route[1], "dirAlfa="), M_PI / 4, 1e-8); // stored with 8 decimals
    EXPECT_EQ(Key(route[1], "DirType="), 1);

    const TElementChainInput back = ReadElementChainRoute(route, {TOLines(), table});
    EXPECT_EQ(back.DuanLianID, 4);
    ASSERT_EQ(back.Rows.size(), 1);
    EXPECT_EQ(back.Rows[0].Km, QStringLiteral("#1"));
    EXPECT_EQ(back.Rows[0].M, QStringLiteral("180"));
    EXPECT_TRUE(back.SegmentMode);
    EXPECT_EQ(back.Dir[2], QStringLiteral("1"));
}

TEST(ElementChainRoute, ClothoidEndRadiusCalculator)
{
    // R 200, A 100, L 20: e = 30; nearer end 333.33333, farther end 142.85714.
    const QStringList two = ClothoidEndRadius("200", "0", "100", "20", true, false);
    ASSERT_EQ(two.size(), 6);
    EXPECT_EQ(two[0], QStringLiteral("当前线元为逆向不完全型回旋线，左转"));
    EXPECT_EQ(two[2], QStringLiteral("线元终点半径 R2=-333.33333"));
    EXPECT_EQ(two[3], QStringLiteral("当前线元为正向不完全型回旋线，左转"));
    EXPECT_EQ(two[5], QStringLiteral("线元终点半径 R2=-142.85714"));
    const QStringList right = ClothoidEndRadius("200", "0", "100", "20", false, true);
    EXPECT_EQ(right[1], QStringLiteral("线元起点半径 R1=333.33333"));
    EXPECT_EQ(right[4], QStringLiteral("线元起点半径 R1=142.85714"));

    // Complete clothoid: R 100, A 100, L 100.
    const QStringList complete = ClothoidEndRadius("100", "0", "100", "100", true, false);
    EXPECT_EQ(complete,
              (QStringList{QStringLiteral("         计算结果"), QStringLiteral("当前线元为逆向完全型回旋线"),
                           QStringLiteral("线元起点半径 R1=-100"), QStringLiteral("线元终点半径 R2=1.0E30")}));
    EXPECT_TRUE(ClothoidEndRadius("", "x", "0", "", true, false).isEmpty());
}

TEST(ElementChainRoute, PlacedWithEquationAndEndStakes)
{
    ClearMylinesStore();
    TElementChainInput in = DefaultElementChain();
    in.DuanLianObject = EquationTable(2, QStringLiteral("断链1"), {{300, 280}});
    in.DuanLianID = 2;
    const TOLines route = BuildElementChainRoute(in);
    TElementChainPageOptions options;
    options.StakeLength = 10;
    PlaceElementChainRoute(route, TOLines(), in.DuanLianObject, options);
    QStringList labels;
    int stakes = 0, routes = 0;
    for (const TOLines& o : GetMylinesOlinesSet()) {
        if (o.size() < 2)
            continue;
        routes += o[1].LineGroupUseType == 1605;
        if (o[1].LineGroupUseType == 41) {
            ++stakes;
            if (GetString(o[1].lineStr, QStringLiteral("IsBrokenStake="), QString()) == QStringLiteral("1"))
                labels << GetString(o[1].lineStr, QStringLiteral("String2="), QString());
        }
    }
    EXPECT_EQ(routes, 1);
    EXPECT_GE(stakes, 6); // five element starts and the end, and the equation
    EXPECT_EQ(labels, QStringList{QStringLiteral("K0+300=K0+280")});
    ClearMylinesStore();
}
