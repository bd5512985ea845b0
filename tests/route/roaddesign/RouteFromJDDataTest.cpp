// Route centre lines from a JD table: the curve kind per row, the route's
// continuity and length against the closed form of circular curves, the
// start chainage, JDs without a radius, broken chains and refusals.
#include "roaddesign/RouteFromJDData.h"

#include "roaddesign/OlinesLength.h"
#include "ThrownMessage.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTests.h"
#include "objects/GeoObjects.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

double V(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

// Rows of survey X (north), Y (east), R, Ls1, Ls2 under a header row.
TTextTable JD(std::initializer_list<std::array<double, 5>> rows)
{
    TTextTable t{{"", "交点号", " X", " Y", " R", " Ls1", " Ls2"}};
    int n = 0;
    for (const auto& r : rows) {
        QStringList row{QString::number(++n), QStringLiteral("JD%1").arg(n)};
        for (double v : r)
            row << QString::number(v, 'g', 17);
        t.append(row);
    }
    return t;
}

TTextTable Chains(std::initializer_list<std::pair<double, double>> rows)
{
    TTextTable t{{"", "断链点前里程", "断链长度"}};
    for (const auto& [k, l] : rows)
        t.append({"", QString::number(k, 'g', 17), QString::number(l, 'g', 17)});
    return t;
}

void ExpectContinuous(const TOLines& route)
{
    for (qsizetype i = 2; i < route.size(); ++i)
        EXPECT_TRUE(IsSamePoint(GetLineEndPoint(route[i - 1]), GetLineStartPoint(route[i]))) << i;
}

} // namespace

TEST(RouteFromJDData, CurveKindsContinuityAndLength)
{
    // JD0 (0, 0) → JD1 1000 east → JD2 turning 45° left; drawing = (Y, X).
    const double a = M_PI / 4;
    struct Case
    {
        double R, Ls1, Ls2;
        int type;
    };
    for (const Case& c : {Case{500, 0, 0, 50}, Case{500, 60, 60, 100}, Case{500, 60, 80, 100}}) {
        const TRouteFromJD r = CreateRouteOlinesFromJDData(
            JD({{0, 0, 0, 0, 0}, {0, 1000, c.R, c.Ls1, c.Ls2}, {800 * std::sin(a), 1000 + 800 * std::cos(a), 0, 0, 0}}),
            {}, 10000);
        ASSERT_EQ(r.jdPolyline.size(), 3);
        EXPECT_EQ(V(r.jdPolyline[1], "isRoad="), 1);
        EXPECT_EQ(V(r.jdPolyline[1], "r2="), c.R);
        const TOLines& route = r.route;
        ASSERT_GT(route.size(), 2);
        ExpectContinuous(route);
        EXPECT_EQ(V(route[2], "tcType="), c.type);
        if (c.type == 100) {
            EXPECT_NEAR(V(route[2], "ls1="), c.Ls1, 1e-9);
            EXPECT_NEAR(V(route[2], "ls2="), c.Ls2, 1e-9);
        }
        EXPECT_EQ(V(route[1], "LineEleCount="), 3);
        EXPECT_EQ(route[1].LineGroupUseType, kRouteCentreLineKind);
        EXPECT_TRUE(IsSamePoint(GetOlinesStartPoint(route), {0, 0}));
        EXPECT_TRUE(IsSamePoint(GetOlinesEndPoint(route), GetOlinesEndPoint(r.jdPolyline)));
        // Start chainage: the first curve's start at 10000.
        const double ZH = GetLineLength(route[1]);
        EXPECT_NEAR(V(route[1], "m0="), 10000 - ZH, 1e-6);
        if (c.type == 50) {
            const double T = c.R * std::tan(a / 2);
            EXPECT_NEAR(ZH, 1000 - T, 1e-6);
            EXPECT_NEAR(GetOlinesLength(route), 1800 - 2 * T + c.R * a, 1e-6);
        }
        // Stakes at start, ZH/ZY, QZ, HZ/YZ and end, sorted along the route.
        EXPECT_EQ(r.stakes.size() - 1, 5);
        EXPECT_EQ(r.sections.size(), 2);
        for (qsizetype i = 2; i < r.stakes.size(); ++i)
            EXPECT_LT(V(r.stakes[i - 1][1], "lenDis="), V(r.stakes[i][1], "lenDis="));
    }
}

TEST(RouteFromJDData, RepeatedRowsAndJDsWithoutRadius)
{
    // A repeated row adds no polyline line; the middle JD without a radius
    // keeps the route on it, and the route still reaches the last JD.
    const TRouteFromJD r = CreateRouteOlinesFromJDData(JD({{0, 0, 0, 0, 0},
                                                           {0, 1000, 300, 0, 0},
                                                           {0, 1000, 300, 0, 0},
                                                           {600, 1600, 0, 0, 0},
                                                           {600, 2600, 300, 40, 40},
                                                           {1200, 3000, 0, 0, 0}}),
                                                       {}, 500);
    ASSERT_EQ(r.jdPolyline.size(), 5);
    ExpectContinuous(r.route);
    bool throughJD2 = false;
    for (qsizetype i = 1; i < r.route.size(); ++i)
        throughJD2 = throughJD2 || IsSamePoint(GetLineEndPoint(r.route[i]), {1600, 600});
    EXPECT_TRUE(throughJD2);
    EXPECT_TRUE(IsSamePoint(GetOlinesEndPoint(r.route), {3000, 1200}));
    // Two curves, four straights.
    EXPECT_EQ(V(r.route[1], "LineEleCount="), 6);
    // No radius anywhere: the route is the polyline itself.
    const TRouteFromJD plain =
        CreateRouteOlinesFromJDData(JD({{0, 0, 0, 0, 0}, {0, 100, 0, 0, 0}, {50, 150, 0, 0, 0}}), {}, 0);
    ASSERT_EQ(plain.route.size(), 3);
    EXPECT_NEAR(GetOlinesLength(plain.route), 100 + 50 * std::sqrt(2.0), 1e-9);
}

TEST(RouteFromJDData, BrokenChainsSplitTheRouteIntoSections)
{
    // Start 10000 at the polyline's start (no curve), a break 10500 / 20.
    const TRouteFromJD r =
        CreateRouteOlinesFromJDData(JD({{0, 0, 0, 0, 0}, {0, 1000, 0, 0, 0}}), Chains({{10500, 20}}), 10000);
    ASSERT_TRUE(r.warning.isEmpty());
    ASSERT_EQ(r.sections.size(), 3);
    const TOLines& s1 = r.sections[1];
    const TOLines& s2 = r.sections[2];
    EXPECT_NEAR(GetOlinesLength(s1), 500, 1e-4);
    EXPECT_NEAR(V(s1[1], "lich0=") * 1000 + V(s1[1], "m0="), 10000, 1e-9);
    EXPECT_NEAR(V(s2[1], "lich0=") * 1000 + V(s2[1], "m0="), 10520, 1e-9);
    EXPECT_NEAR(GetOlinesStartPoint(s2).X, 500, 1e-4);
    EXPECT_TRUE(IsSamePoint(GetOlinesEndPoint(s2), {1000, 0}));
    // Main stakes (start and end) on their sections, then start and end
    // stakes of each section; the second section's start names its break.
    ASSERT_EQ(r.stakes.size() - 1, 2 + 4);
    EXPECT_NEAR(V(r.stakes[2][1], "lich0=") * 1000 + V(r.stakes[2][1], "m0="), 10520, 1e-9);
    EXPECT_TRUE(r.stakes[3][1].lineStr.contains(QStringLiteral("起始")));
    EXPECT_TRUE(r.stakes[6][1].lineStr.contains(QStringLiteral("终止")));
    EXPECT_EQ(V(r.stakes[5][1], "DuanLian="), 20);

    // The chain list itself.
    const TOLines list = CreateBrokenChainListOlines(Chains({{10500, 20}, {10800, -5}}));
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(V(list[1], "StakeDis1="), -1000);
    EXPECT_EQ(V(list[2], "StakeDis1="), 10520);
    EXPECT_EQ(V(list[2], "StakeDis2="), 10800);
    EXPECT_EQ(list[3].tagD, 15);
    EXPECT_EQ(CreateBrokenChainListOlines(Chains({{0, 0}})).size(), 0);
}

TEST(RouteFromJDData, Refusals)
{
    // A break behind the previous one: no sections, the polyline still there.
    const TRouteFromJD r = CreateRouteOlinesFromJDData(JD({{0, 0, 0, 0, 0}, {0, 1000, 0, 0, 0}}),
                                                       Chains({{10500, 20}, {10400, 0}}), 10000);
    EXPECT_EQ(r.warning, kMsgBrokenChainData);
    EXPECT_TRUE(r.stakes.isEmpty());
    EXPECT_TRUE(r.sections.isEmpty());
    EXPECT_EQ(r.jdPolyline.size(), 2);
    // Curves whose tangents overlap on a leg are refused, not joined backwards.
    EXPECT_EQ(ThrownMessage([] {
                  CreateRouteOlinesFromJDData(
                      JD({{0, 0, 0, 0, 0}, {0, 100, 500, 0, 0}, {100, 100, 500, 0, 0}, {100, 0, 0, 0, 0}}), {}, 0);
              }),
              kMsgOverlappingCurves);
    // A cell that is not a number stops the command.
    TTextTable bad = JD({{0, 0, 0, 0, 0}, {0, 100, 0, 0, 0}});
    bad[2][4] = QStringLiteral("R?");
    EXPECT_FALSE(ThrownMessage([&] { CreateRouteOlinesFromJDData(bad, {}, 0); }).isEmpty());
}
