// Forward and inverse stake tables checked against the geometry of a route
// of a straight and a circular arc, computed here independently.
#include "stakes/StakeForwardInverse.h"

#include "RouteFixture.h"
#include "records/NumberText.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

// North 100 from (0, 0), then a right-hand arc of radius 100 to (100, 200).
TOLines StraightAndArc()
{
    TLine s = Segment(0, 0, 0, 100);
    SetKeys(s, {{"tcType=", 49}, {"segCount=", 1}, {"lich0=", 0}, {"m0=", 0}});
    TLine a = Arc(0, 100, 100, 200, 100, 100, -100);
    SetKeys(a, {{"tcType=", 50}, {"segCount=", 1}, {"R=", -100}});
    return Object({s, a});
}

// Independent: the point at position x and offset e (right positive).
void Expected(double x, double e, double& px, double& py)
{
    if (x <= 100) {
        px = e;
        py = x;
        return;
    }
    const double phi = (x - 100) / 100;
    px = 100 - 100 * std::cos(phi) + e * std::cos(phi);
    py = 100 + 100 * std::sin(phi) - e * std::sin(phi);
}

double N(const QString& s) { return StrToFloat(s); }

} // namespace

TEST(StakeForwardInverse, ForwardPointsAgreeWithTheRouteGeometry)
{
    const TOLines route = StraightAndArc();
    const TStakeTable t = ForwardStakeTable(route,
                                            {QStringLiteral("1,150,5,90:0:0"), QStringLiteral("2,150,5,-90:0:0"),
                                             QStringLiteral("3,50,-5"), QStringLiteral("4,120,0,90:0:0"),
                                             QStringLiteral("5,400,5,90:0:0"), QStringLiteral("6,10")},
                                            true);
    ASSERT_EQ(t.size(), 2 + 4); // lines 3 and 6 have too few fields
    EXPECT_EQ(t[1][3], QStringLiteral("坐标X(m)"));
    double px, py;
    // 5 m right at K0+150 (survey X is the drawing's Y).
    Expected(150, 5, px, py);
    EXPECT_NEAR(N(t[2][3]), py, 1e-6);
    EXPECT_NEAR(N(t[2][4]), px, 1e-6);
    EXPECT_EQ(t[2][1], QStringLiteral("K0+150"));
    // A negative angle sets out to the left.
    Expected(150, -5, px, py);
    EXPECT_NEAR(N(t[3][3]), py, 1e-6);
    EXPECT_NEAR(N(t[3][4]), px, 1e-6);
    EXPECT_EQ(t[4][1], QStringLiteral("K0+120"));
    // Off the route: reported, not placed.
    EXPECT_EQ(t[5][3], QStringLiteral("-"));
    EXPECT_EQ(t[5][6], QStringLiteral("桩号超出线路范围"));

    const TStakeTable t2 = ForwardStakeTable(route, {QStringLiteral("1,50,-5"), QStringLiteral("2,50,5")}, false);
    ASSERT_EQ(t2.size(), 4);
    EXPECT_NEAR(N(t2[2][4]), -5, 1e-6);
    EXPECT_NEAR(N(t2[3][4]), 5, 1e-6);
    EXPECT_NEAR(N(t2[3][3]), 50, 1e-6);
    EXPECT_EQ(ErrorOf([&] { ForwardStakeTable(route, {QStringLiteral("1,50")}, false); }), kMsgNoStakeData);
}

TEST(StakeForwardInverse, InversePointsAndPointsWithoutAFoot)
{
    const TOLines route = StraightAndArc();
    double px, py;
    Expected(150, 5, px, py);
    const QString right = QStringLiteral("1,%1,%2,12.5").arg(FormatFixed(py, 12), FormatFixed(px, 12));
    Expected(60, -3, px, py);
    const QString left = QStringLiteral("2,%1,%2").arg(FormatFixed(py, 12), FormatFixed(px, 12));
    const TStakeTable t = InverseStakeTable(route, {right, left, QStringLiteral("3,-50,-5,1")}, 0);
    ASSERT_EQ(t.size(), 5);
    EXPECT_EQ(t[2][3], QStringLiteral("K0+150"));
    EXPECT_NEAR(N(t[2][4]), 5, 1e-6);
    EXPECT_EQ(t[2][5], QStringLiteral("12.5"));
    EXPECT_NEAR(N(t[3][4]), -3, 1e-6);
    EXPECT_EQ(t[3][5], QStringLiteral("0"));
    // No foot on the route: a row of "-" and "反算失败", not a point at the origin.
    EXPECT_EQ(t[4][3], QStringLiteral("-"));
    EXPECT_EQ(t[4][6], QStringLiteral("反算失败"));
    EXPECT_EQ(t[4][1], QStringLiteral("-50"));

    // "X,Y": the line 3000,500 looks up the drawing point (500, 3000).
    const TStakeTable xy = InverseStakeTable(route, {QStringLiteral("60,-3")}, 1);
    EXPECT_EQ(xy[2][3], QStringLiteral("K0+60"));
    EXPECT_NEAR(N(xy[2][4]), -3, 1e-6);
    EXPECT_EQ(ErrorOf([&] { InverseStakeTable(route, {QStringLiteral("3000,500")}, 1); }), kMsgNoStakeData);
}

TEST(StakeForwardInverse, SpreadsheetRows)
{
    EXPECT_EQ(SpreadsheetRowsToDataLines(QStringLiteral("K1+200\t15.5\r\n\t\r\n1\t\t3\t\n")),
              (QStringList{QStringLiteral("1200,15.5"), QStringLiteral("1,,3")}));
}
