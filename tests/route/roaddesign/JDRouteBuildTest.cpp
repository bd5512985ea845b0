// The centre line from a JD table: two transition curves whose ZH and HZ lie
// at the tangent length T (computed here from the exact clothoid) from each
// JD along the legs, the start chainage at the first ZH, the main-point
// stakes with the two 0.03 m apart merged, a refused table and one without curves.
#include "roaddesign/JDRouteBuild.h"
#include "roaddesign/JDPolylineBuilders.h"

#include "ClothoidFixture.h"
#include "RouteFixture.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

double TangentLength(double R, double Ls, double alpha)
{
    long double p = 0, q = 0;
    ExactShiftAndOffset(Ls, R, p, q);
    return double((R + p) * std::tan(alpha / 2) + q);
}

} // namespace

TEST(JDRouteBuild, TwoTransitionCurvesWithMergedStakes)
{
    const double R = 300, Ls = 60, T = TangentLength(R, Ls, M_PI / 4);
    const double s = std::sqrt(0.5);
    const TUserDefPoint p2{0, 500}, dir{s, s};
    const TUserDefPoint p3{p2.X + (2 * T + 0.03) * dir.X, p2.Y + (2 * T + 0.03) * dir.Y};
    const QList<TJDPoint> rows = {
        {0, 0, 0, 0, 0}, {p2.X, p2.Y, R, Ls, Ls}, {p3.X, p3.Y, R, Ls, Ls}, {p3.X, p3.Y + 500, 0, 0, 0}};
    TJDRouteOptions options;
    options.StartKm = QStringLiteral("1");
    options.StartM = QStringLiteral("200");
    const TJDRouteResult r = BuildRouteFromJDTable(rows, TLine(), TOLines(), options);

    ASSERT_GT(r.Route.size(), 5);
    const TLine& head = r.Route[1];
    EXPECT_EQ(Key(head, "jimu="), 0);
    EXPECT_EQ(Key(head, "VER="), 4);
    EXPECT_EQ(Key(head, "LineEleCount="), 5); // tangent, curve, 0.03 m tangent, curve, tangent
    EXPECT_EQ(Key(head, "DuanLianID="), -1);
    // The chainage at ZH1, T before JD2 on leg 1, is the typed K1+200 (the
    // start chainage is stored to the millimetre).
    EXPECT_NEAR(Key(head, "lich0=") * 1000 + Key(head, "m0="), 1200 - (500 - T), 1e-3);
    EXPECT_EQ(Key(r.Polyline[1], "isRoad="), 1);
    EXPECT_EQ(Key(r.Polyline[1], "LineCount="), 3);
    EXPECT_EQ(Key(r.Polyline[2], "r1="), R);

    auto stakeAt = [&](const TUserDefPoint& p) -> const TLine* {
        for (qsizetype i = 1; i < r.Stakes.size(); ++i)
            if (GetDistanceOfTwoPoint(GetLineEndPoint(r.Stakes[i]), p) < 2e-3)
                return &r.Stakes[i];
        return nullptr;
    };
    const TUserDefPoint zh1{0, 500 - T}, hz2{p3.X, p3.Y + T};
    const TUserDefPoint hz1{p2.X + T * dir.X, p2.Y + T * dir.Y}, zh2{p3.X - T * dir.X, p3.Y - T * dir.Y};
    for (const TUserDefPoint& p : {zh1, hz2}) {
        const TLine* st = stakeAt(p);
        ASSERT_NE(st, nullptr) << p.X << "," << p.Y;
        EXPECT_LT(GetDistanceOfTwoPoint(GetLineEndPoint(*st), p), 1e-4);
        EXPECT_EQ(Key(*st, "PJ="), 0);
    }
    const TLine* zh = stakeAt(zh1);
    ASSERT_NE(zh, nullptr);
    EXPECT_NEAR(Key(*zh, "lich0=") * 1000 + Key(*zh, "m0=") + Key(*zh, "lenDis="), 1200, 1e-3);
    // HZ1 and ZH2 lie 0.03 apart: one stake at their mean, marked "PJ=" 1.
    const TLine* mean = stakeAt({(hz1.X + zh2.X) / 2, (hz1.Y + zh2.Y) / 2});
    ASSERT_NE(mean, nullptr);
    EXPECT_EQ(Key(*mean, "PJ="), 1);
    int merged = 0;
    for (qsizetype i = 1; i < r.Stakes.size(); ++i)
        merged += Key(r.Stakes[i], "PJ=") == 1;
    EXPECT_EQ(merged, 1);
}

TEST(JDRouteBuild, RefusedTableAndNoCurves)
{
    const QList<TJDPoint> missing = {{0, 0, 0, 0, 0}, {0, 500, 300, 0, 0}, {400, 900, 0, 0, 0}, {400, 1400, 0, 0, 0}};
    EXPECT_EQ(ErrorOf([&] { BuildRouteFromJDTable(missing, TLine(), TOLines(), TJDRouteOptions()); }),
              QStringLiteral("请输入完平曲线要素后再计算!"));
    // Transitions of 150 at R 100 turn 86° at a 45° deflection.
    const double d = 500 * std::sqrt(0.5);
    const QList<TJDPoint> tooLong = {{0, 0, 0, 0, 0}, {0, 500, 100, 150, 150}, {d, 500 + d, 0, 0, 0}};
    EXPECT_EQ(ErrorOf([&] { BuildRouteFromJDTable(tooLong, TLine(), TOLines(), TJDRouteOptions()); }),
              QStringLiteral("路线数据不合理，但可以修改转折线!"));
    // A repeated point gives no leg; no radius gives the polyline alone.
    const QList<TJDPoint> straight = {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 100, 0, 0, 0}, {50, 200, 0, 0, 0}};
    const TJDRouteResult r = BuildRouteFromJDTable(straight, TLine(), TOLines(), TJDRouteOptions());
    EXPECT_EQ(r.Route.size(), 0);
    EXPECT_EQ(r.Polyline.size() - 1, 2);
    EXPECT_EQ(Key(r.Polyline[1], "LineCount="), 2);
}

TEST(JDPolylineBuilders, StepsAnglesAndLabels)
{
    // A zero step gives no leg; the next leg starts from the same point.
    const TOLines steps = BuildPolylineFromSteps({10, 20}, {{5, 0}, {0, 0}, {0, 7}}, TLine(), true, true);
    ASSERT_EQ(steps.size() - 1, 2);
    EXPECT_EQ(GetLineStartPoint(steps[2]).X, 15);
    EXPECT_EQ(GetLineEndPoint(steps[2]).Y, 27);
    EXPECT_EQ(Key(steps[1], "LineCount="), 2);
    EXPECT_EQ(Key(steps[1], "isRoad="), 1);
    EXPECT_EQ(Key(steps[2], "endFlag="), 1);
    EXPECT_TRUE(BuildPolylineFromSteps({0, 0}, {{0, 0}}, TLine(), false, false).isEmpty());

    struct Case
    {
        const char* text;
        double degrees;
    } angles[] = {{"-0:30:0", -0.5}, {"-0,30", -0.5}, {"12", 12}, {"1;30;36", 1.51}};
    for (const Case& c : angles)
        EXPECT_NEAR(ParseTurningAngle(QString::fromLatin1(c.text)), c.degrees * M_PI / 180, 1e-12) << c.text;
    EXPECT_EQ(ErrorOf([] { ParseTurningAngle(QStringLiteral("1:x")); }), QStringLiteral("数据有问题,操作失败！"));

    // Azimuth 90 degrees runs along +X; a right turn of 90 then runs along -Y.
    const QList<TUserDefPoint> s = StepsFromLengthsAndAngles({10, 5}, {0, M_PI / 2}, M_PI / 2);
    EXPECT_NEAR(s[0].X, 10, 1e-12);
    EXPECT_NEAR(s[0].Y, 0, 1e-12);
    EXPECT_NEAR(s[1].X, 0, 1e-12);
    EXPECT_NEAR(s[1].Y, -5, 1e-12);

    // Labels JD2 to JD5 on three legs; only prefix-plus-number texts are the command's own.
    const TOLines poly = BuildPolylineFromSteps({0, 0}, {{10, 0}, {0, 10}, {10, 0}}, TLine(), true, false);
    const TOLinesSet labels = CreateJDLabels(poly, QStringLiteral("JD"), 2, 2);
    ASSERT_EQ(labels.size() - 1, 4);
    EXPECT_EQ(labels[1][1].pageName, QStringLiteral("JD2"));
    EXPECT_EQ(labels[4][1].pageName, QStringLiteral("JD5"));
    EXPECT_TRUE(IsJDLabelText(QStringLiteral("JD12"), QStringLiteral("JD")));
    for (const char* other : {"JD", "JD桥", "K1+200 JD3", "主线JD2"})
        EXPECT_FALSE(IsJDLabelText(QString::fromUtf8(other), QStringLiteral("JD"))) << other;
    EXPECT_FALSE(IsJDLabelText(QStringLiteral("3"), QString()));
}
