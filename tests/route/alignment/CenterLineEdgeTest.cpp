#include "alignment/CenterLineCalculate.h"
#include "RouteFixture.h"

#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "roaddesign/PlaneCurveTool.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Counter-clockwise arc about (0, 0) with radius 100 from angle 0 to `degrees`.
TLine CcwArc(double degrees)
{
    const double a = degrees * M_PI / 180;
    const bool full = degrees >= 360;
    return Arc(100, 0, full ? 100 : 100 * std::cos(a), full ? 0 : 100 * std::sin(a), 0, 0, 100);
}

double Value(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

// A number of an element's property text.
double Key(const TMyLine* e, const char* key) { return GetDouble(e->LineStr, QString::fromLatin1(key), -999); }

// North straight of 100 followed by an arc of radius 100 turning right (r < 0) or left.
TOLines StraightThenArc(bool right)
{
    TLine s = Segment(0, 0, 0, 100);
    SetKeys(s, {{"tcType=", 49}, {"segCount=", 1}});
    TLine a = right ? Arc(0, 100, 100, 200, 100, 100, -100) : Arc(0, 100, -100, 200, -100, 100, 100);
    SetKeys(a, {{"tcType=", 50}, {"segCount=", 1}});
    return Object({s, a});
}

// The unit vector of an azimuth (clockwise from +Y).
TUserDefPoint Dir(double azimuth) { return {std::sin(azimuth), std::cos(azimuth)}; }

TUserDefPoint Along(const TUserDefPoint& p, double azimuth, double length)
{
    return {p.X + length * std::sin(azimuth), p.Y + length * std::cos(azimuth)};
}

// A plain chain (as the conversion of drawn lines leaves it, "jimu=" 2) that
// kinks at every joint by kinks[k] (turning by `turn`: 1 clockwise, -1
// anticlockwise): a line of 100, a line of 80, an arc of radius 150 and
// length 90 turning the same way, a line of 70. The azimuths before and
// after each joint come back in `joints`.
struct Joint
{
    double lenDis, in, out;
};

TOLines KinkedChain(int turn, const double (&kinks)[3], std::vector<Joint>& joints)
{
    const TUserDefPoint a{300, 700};
    double az = 0.6;
    const TUserDefPoint b = Along(a, az, 100);
    TLine l1 = Segment(a.X, a.Y, b.X, b.Y);
    SetKeys(l1, {{"jimu=", 2}});
    joints.push_back({100, az, az + turn * kinks[0]});
    az += turn * kinks[0];
    const TUserDefPoint c = Along(b, az, 80);
    joints.push_back({180, az, az + turn * kinks[1]});
    az += turn * kinks[1];
    const double R = 150, phi = 90 / R;
    const TUserDefPoint centre = Along(c, az + turn * M_PI / 2, R);
    const TUserDefPoint d = Along(centre, az - turn * M_PI / 2 + turn * phi, R);
    joints.push_back({270, az + turn * phi, az + turn * phi + turn * kinks[2]});
    az += turn * (phi + kinks[2]);
    const TUserDefPoint e = Along(d, az, 70);
    return Object({l1, Segment(b.X, b.Y, c.X, c.Y), Arc(c.X, c.Y, d.X, d.Y, centre.X, centre.Y, -turn * R),
                   Segment(d.X, d.Y, e.X, e.Y)});
}

} // namespace

TEST(CenterLine, ArcsSplitIntoElements)
{
    struct Case
    {
        int jimu;
        double degrees;
        int count;
    } cases[] = {{0, 180, 1}, {0, 180.5, 2}, {0, 360, 3}, {3, 71, 1}, {3, 72, 2}, {2, 360, 6}};
    for (const Case& c : cases) {
        TLine arc = CcwArc(c.degrees);
        SetKeys(arc, {{"tcType=", 50}, {"segCount=", 1}});
        if (c.jimu)
            SetKeys(arc, {{"jimu=", double(c.jimu)}});
        TCenterLineCalculate calc;
        ASSERT_TRUE(calc.GetFromCs1605Olines(Object({arc})));
        ASSERT_EQ(calc.GetCount(), c.count) << c.degrees;
        const double total = 100 * c.degrees * M_PI / 180;
        for (int i = 1; i <= c.count; ++i) {
            const TMyLine* e = calc.GetLine(i);
            EXPECT_EQ(e->LineType, 2);
            EXPECT_EQ(Key(e, "IsLeft="), -1);
            EXPECT_NEAR(Key(e, "Ls="), total / c.count, 1e-9) << c.degrees;
            EXPECT_NEAR(Key(e, "LenDis="), total / c.count * (i - 1), 1e-9);
            EXPECT_NEAR(Key(e, "R1="), 100, 1e-12);
        }
        // Every element starts heading along the arc: the first one north.
        EXPECT_NEAR(Key(calc.GetLine(1), "SA="), 0, 1e-12) << c.degrees;
        // Stake positions search the elements by their "%.4f" positions.
        const TLine end = calc.GetStakeLine(total, 0, 0);
        EXPECT_NEAR(end.Points[1].X, arc.Points[1].X, 1e-4) << c.degrees;
        EXPECT_NEAR(end.Points[1].Y, arc.Points[1].Y, 1e-4) << c.degrees;
    }
}

TEST(CenterLine, HalfCircleHeadingAndPoints)
{
    // From (0, 0) about (100, 0) counter-clockwise: it leaves southwards.
    TLine arc = Arc(0, 0, 200, 0, 100, 0, 100);
    SetKeys(arc, {{"tcType=", 50}, {"segCount=", 1}});
    TCenterLineCalculate calc;
    ASSERT_TRUE(calc.GetFromCs1605Olines(Object({arc})));
    ASSERT_EQ(calc.GetCount(), 1);
    EXPECT_NEAR(Key(calc.GetLine(1), "SA="), M_PI, 1e-12);
    const TLine mid = calc.GetStakeLine(50 * M_PI, 0, 0);
    EXPECT_NEAR(mid.Points[1].X, 100, 1e-9);
    EXPECT_NEAR(mid.Points[1].Y, -100, 1e-9);
    EXPECT_NEAR(calc.GetTangentLineAngle(100 * M_PI), 0, 1e-9);
}

TEST(CenterLine, ZeroSegCountIsAFailure)
{
    TCenterLineCalculate calc;
    ASSERT_TRUE(calc.GetFromCs1605Olines(NorthStraight(100)));
    TOLines broken = NorthStraight(50);
    SetKeys(broken[1], {{"segCount=", 0}});
    EXPECT_FALSE(calc.GetFromCs1605Olines(broken));
    EXPECT_FALSE(calc.GetFromCs1605Olines(TOLines{TLine()}));
    // The route read before stays.
    ASSERT_EQ(calc.GetCount(), 1);
    EXPECT_DOUBLE_EQ(calc.GetEndLenDis(), 100);
}

TEST(CenterLine, CompleteCurveWithoutEntryTransition)
{
    // Arc of R 100 turning left from (0, 0) north, then an exit line.
    TLine arc = Arc(0, 0, -100 + 100 * std::cos(0.5), 100 * std::sin(0.5), -100, 0, 100);
    SetKeys(arc, {{"tcType=", 100},
                  {"segCount=", 2},
                  {"R=", 100},
                  {"ls1=", 0},
                  {"ls2=", 20},
                  {"L=", 70},
                  {"ALFA=", 0.6},
                  {"%Z=", 1}});
    TLine exit = Segment(arc.Points[1].X, arc.Points[1].Y, arc.Points[1].X - 10, arc.Points[1].Y + 17);
    TCenterLineCalculate calc;
    ASSERT_TRUE(calc.GetFromCs1605Olines(Object({arc, exit})));
    ASSERT_EQ(calc.GetCount(), 2);
    EXPECT_EQ(calc.GetLine(1)->LineType, 2);
    EXPECT_NEAR(Key(calc.GetLine(1), "Ls="), 50, 1e-9);
    EXPECT_NEAR(calc.GetLine(1)->R, 100, 1e-9);
    EXPECT_EQ(calc.GetLine(2)->LineType, 3);
    EXPECT_EQ(Key(calc.GetLine(2), "IsLeft="), -1);
    EXPECT_NEAR(Key(calc.GetLine(2), "SA="), 2 * M_PI - 0.5, 1e-9);
    EXPECT_NEAR(Key(calc.GetLine(2), "LenDis="), 50, 1e-9);
    EXPECT_NEAR(Key(calc.GetLine(2), "R2="), 1e30, 1e15);
}

TEST(CenterLine, ChainageWithStartAndReuse)
{
    const TOLines table = EquationTable(5, QStringLiteral("断链1"), {{1200, 1150}});
    PagesScope pages({Page({table})});
    TOLines withTable = NorthStraight(400);
    SetKeys(withTable[1], {{"lich0=", 1}, {"m0=", 0}, {"DuanLianID=", 5}});
    TOLines plain = NorthStraight(400);
    SetKeys(plain[1], {{"lich0=", 1}, {"m0=", 0}});

    TCenterLineCalculate calc;
    ASSERT_TRUE(calc.GetFromCs1605Olines(withTable));
    EXPECT_EQ(calc.BrokenLinkID(), 5);
    EXPECT_EQ(calc.ChainageOf(TRoutePos(230)).Text(), QStringLiteral("#1180"));
    EXPECT_DOUBLE_EQ(calc.RoutePosOf(TChainage(QStringLiteral("#1180"))).Metres(), 230);
    EXPECT_DOUBLE_EQ(calc.RoutePosOf(TChainage(QStringLiteral("1180"))).Metres(), 180);
    const TLine stake = calc.GetStakeLine(230, 5, M_PI / 2);
    EXPECT_EQ(Value(stake, "DuanLianH="), 1);
    EXPECT_EQ(Value(stake, "DuanLianM="), 180);

    // The same calculator reading a route without a table has no equations left.
    ASSERT_TRUE(calc.GetFromCs1605Olines(plain));
    EXPECT_EQ(calc.BrokenLinkID(), 0);
    EXPECT_DOUBLE_EQ(calc.ChainageNumberOf(TRoutePos(250.5)), 1250.5);
    EXPECT_EQ(calc.ChainageOf(TRoutePos(250.5)).Text(), QStringLiteral("1250.5"));
    EXPECT_DOUBLE_EQ(calc.RoutePosOf(TChainage(QStringLiteral("1250.5"))).Metres(), 250.5);
    EXPECT_EQ(calc.ChainageLabel(TRoutePos(250.5), QStringLiteral("#"), QStringLiteral("K%d+%.3f")),
              QStringLiteral("K1+250.500"));

    TOLines data{TLine(), Segment(0, 0, 1, 0)};
    SetKeys(data[1], {{"lenDis=", 12.345}});
    calc.GetKFromLenDisofOlines(data, QStringLiteral("lenDis="), QStringLiteral("K="));
    EXPECT_DOUBLE_EQ(Value(data[1], "K="), 1012.345);
    calc.GetLenDisFromKofOlines(data, QStringLiteral("K="), QStringLiteral("back="));
    EXPECT_NEAR(Value(data[1], "back="), 12.345, 1e-8);
}

TEST(CenterLine, HeadingAndSenseAlongTheRoute)
{
    TLine north = Segment(0, 0, 0, 100), east = Segment(0, 100, 100, 100);
    SetKeys(north, {{"tcType=", 49}, {"segCount=", 1}});
    SetKeys(east, {{"tcType=", 49}, {"segCount=", 1}});
    TCenterLineCalculate kinked;
    ASSERT_TRUE(kinked.GetFromCs1605Olines(Object({north, east})));
    // The shared end belongs to the first straight (north; its heading may read 2 pi).
    EXPECT_NEAR(std::remainder(kinked.GetTangentLineAngle(100), 2 * M_PI), 0, 1e-12);
    EXPECT_NEAR(kinked.GetTangentLineAngle(100.5), M_PI / 2, 1e-12);
    EXPECT_EQ(kinked.GetTangentLineAngle(200.5), -1);
    EXPECT_EQ(kinked.GetTangentLineAngle(-0.5), -1);

    TCenterLineCalculate right, left;
    ASSERT_TRUE(right.GetFromCs1605Olines(StraightThenArc(true)));
    ASSERT_TRUE(left.GetFromCs1605Olines(StraightThenArc(false)));
    EXPECT_EQ(right.GetIsLeftRightOfLenDis(50), 0);
    EXPECT_EQ(right.GetIsLeftRightOfLenDis(120), 1);
    EXPECT_EQ(left.GetIsLeftRightOfLenDis(120), -1);
    EXPECT_EQ(left.GetIsLeftRightOfLenDis(1000), 0);
    TMyLine e;
    right.GetLineEleOfLenDis(100, e);
    EXPECT_FALSE(e.lsDeleted);
    EXPECT_EQ(e.LineType, 1);
    right.GetLineEleOfLenDis(-1, e);
    EXPECT_TRUE(e.lsDeleted);
}

TEST(CenterLine, StakeLinesAtPositions)
{
    TCenterLineCalculate calc;
    ASSERT_TRUE(calc.GetFromCs1605Olines(NorthStraight(200)));
    struct Case
    {
        double alfa, x, y;
        int left;
    } cases[] = {{M_PI / 2, 10, 100, 0}, {-M_PI / 2, -10, 100, 1}, {0, 0, 110, 1}};
    for (const Case& c : cases) {
        const TLine s = calc.GetStakeLine(100, 10, c.alfa);
        EXPECT_NEAR(s.Points[0].X, c.x, 1e-9);
        EXPECT_NEAR(s.Points[0].Y, c.y, 1e-9);
        EXPECT_EQ(s.Points[1].Y, 100);
        EXPECT_EQ(Value(s, "Left="), c.left);
        EXPECT_NEAR(Value(s, "ALFA="), c.alfa, 1e-8);
        EXPECT_EQ(s.LineGroupUseType, 41);
        EXPECT_EQ(s.LineColor, 0xFF0000);
    }
    // Up to 0.001 past the end the stake stands at the end, facing along the route.
    const TLine past = calc.GetStakeLine(200.0008, 10, M_PI / 2);
    ASSERT_FALSE(past.lsDeleted);
    EXPECT_NEAR(past.Points[1].Y, 200, 1e-9);
    EXPECT_NEAR(past.Points[0].X, 10, 1e-9);
    EXPECT_TRUE(calc.GetStakeLine(200.002, 10, M_PI / 2).lsDeleted);
    EXPECT_TRUE(calc.GetStakeLine(-0.0001, 10, M_PI / 2).lsDeleted);
    EXPECT_TRUE(calc.GetOutSideStakeLine(-0.0001, 10, M_PI / 2).lsDeleted);
    EXPECT_TRUE(calc.GetInSideStakeLine(-0.0001, 10).lsDeleted);

    const TLine inside = calc.GetInSideStakeLine(50, 10);
    EXPECT_NEAR(inside.Points[0].X, 10, 1e-9);
    const TLine zero = calc.GetStakeLine(50, 0, M_PI / 2);
    EXPECT_EQ(Value(zero, "IsCenterPt="), 1);

    const TLine ex = calc.GetStakeLineExFormOneStakeLine(calc.GetOutSideStakeLine(50, 10, M_PI / 2));
    EXPECT_EQ(ex.LineGroupUseType, 7648);
    EXPECT_EQ(ex.LineColor, 0xFF00FF);
    EXPECT_EQ(GetString(ex.lineStr, QStringLiteral("ALFA=")), QStringLiteral("0.000000000000000"));
    EXPECT_EQ(GetString(ex.lineStr, QStringLiteral("IsStakeLineEx=")), QStringLiteral("-1"));
    EXPECT_EQ(GetString(ex.lineStr, QStringLiteral("lenDis=")), QStringLiteral("50.000000000000000"));
}

TEST(CenterLine, OutsideStakeFollowsTheTurn)
{
    TCenterLineCalculate right, left;
    ASSERT_TRUE(right.GetFromCs1605Olines(StraightThenArc(true)));
    ASSERT_TRUE(left.GetFromCs1605Olines(StraightThenArc(false)));
    // Outside of a right turn is the left: west of the north straight.
    EXPECT_LT(right.GetOutSideStakeLine(50, 10, M_PI / 2).Points[0].X, 0);
    EXPECT_EQ(Value(right.GetOutSideStakeLine(50, 10, M_PI / 2), "Left="), 1);
    EXPECT_GT(left.GetOutSideStakeLine(50, 10, M_PI / 2).Points[0].X, 0);
    const TLine onArc = right.GetOutSideStakeLine(100 + 50 * M_PI / 2, 10, M_PI / 2);
    EXPECT_GT(std::hypot(onArc.Points[0].X - 100, onArc.Points[0].Y - 100), 100);
}

TEST(CenterLine, BatchStakeLines)
{
    TCenterLineCalculate calc;
    ASSERT_TRUE(calc.GetFromCs1605Olines(NorthStraight(100)));
    TOLines data{TLine()};
    for (auto [lenDis, len] : {std::pair{10.0, 5.0}, {20.0, -5.0}, {30.0, 0.0}, {500.0, 5.0}}) {
        TLine l = Segment(0, 0, 1, 0);
        SetKeys(l, {{"lenDis=", lenDis}, {"Len=", len}});
        data.append(l);
    }
    const TOLines out = calc.GetStakeOlines1(data);
    ASSERT_EQ(out.size(), 4); // the position beyond the route is left out
    EXPECT_NEAR(out[1].Points[0].X, 5, 1e-9);
    EXPECT_NEAR(out[2].Points[0].X, -5, 1e-9);
    EXPECT_NEAR(out[3].Points[1].X, 10, 1e-9);
    EXPECT_NEAR(out[3].Points[1].Y, 40, 1e-9);
    EXPECT_EQ(Value(out[3], "IsCenterPt="), 1);
    try {
        calc.GetOutSideStakeOlines1(data);
        ADD_FAILURE() << "no error";
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("里程超出线路范围，不能计算！"));
    }
    SetKeys(data[1], {{"ALFA=", M_PI / 4}});
    const TOLines two = calc.GetStakeOlines2(data);
    EXPECT_NEAR(two[1].Points[0].X, 5 * std::sqrt(0.5), 1e-7);
}

TEST(CenterLine, PointInversionCases)
{
    TCenterLineCalculate calc;
    ASSERT_TRUE(calc.GetFromCs1605Olines(NorthStraight(100)));
    const TLine left = calc.GetStakeLineOfPoint({-5, 30});
    EXPECT_EQ(Value(left, "Left="), 1);
    EXPECT_NEAR(Value(left, "lenDis="), 30, 1e-9);
    EXPECT_NEAR(left.Points[1].X, 0, 1e-12);
    EXPECT_EQ(Value(calc.GetStakeLineOfPoint({5, 30}), "Left="), -1);
    const TLine at = calc.GetStakeLineOfPoint({0, 0});
    EXPECT_EQ(Value(at, "IsCenterPt="), 1);
    EXPECT_EQ(Value(at, "Left="), 0);
    // Beside the start: 0.5 mm behind its normal is still found, 2 mm is not.
    const TLine near = calc.GetStakeLineOfPoint({3, -0.0005});
    ASSERT_FALSE(near.lsDeleted);
    EXPECT_EQ(near.Points[1].Y, 0);
    EXPECT_EQ(Value(near, "Left="), -1);
    EXPECT_TRUE(calc.GetStakeLineOfPoint({3, -0.002}).lsDeleted);

    const TOLines many = calc.GetStakeOLinesOfPoints({{0, 0}, {-5, 30}, {500, 900}, {0, 50}});
    ASSERT_EQ(many.size(), 4);
    EXPECT_TRUE(many[2].lsDeleted);
    EXPECT_EQ(Value(many[3], "IsCenterPt="), 1);
    EXPECT_NEAR(many[3].Points[1].X, 10, 1e-12);
    EXPECT_EQ(calc.GetStakeLineOfPointOnAngle({1, 1}, 1).lineStr, QString());

    TCenterLineCalculate right, ccw;
    ASSERT_TRUE(right.GetFromCs1605Olines(StraightThenArc(true)));
    ASSERT_TRUE(ccw.GetFromCs1605Olines(StraightThenArc(false)));
    EXPECT_EQ(Value(right.GetStakeLineOfPoint({-20, 220}), "Left="), 1);
    EXPECT_EQ(Value(right.GetStakeLineOfPoint({40, 160}), "Left="), -1);
    EXPECT_EQ(Value(ccw.GetStakeLineOfPoint({20, 220}), "Left="), -1);
    const TLine end = right.GetStakeLineOfPointToEleEndPoint({1, 99});
    EXPECT_EQ(end.Points[1].Y, 100);
    EXPECT_NEAR(Value(end, "lenDis="), 100, 1e-9);
}

TEST(CenterLine, ActiveCentreLineOfTheProject)
{
    TCenterLineCalculate calc;
    {
        PagesScope pages({Page({NorthStraight(10)}), Page({NorthStraight(20)})});
        try {
            calc.GetFromActiveCs1605Olines();
            ADD_FAILURE() << "no error";
        } catch (const TarvolaError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("没有线路中线对象,或者有多个线路中线对象而没有用矩形对象框选"));
        }
    }
    TOLines cone = NorthStraight(20);
    SetKeys(cone[1], {{"ZhuiPo=", 1}});
    PagesScope pages({Page({NorthStraight(10)}), Page({cone})});
    EXPECT_TRUE(calc.GetFromActiveCs1605Olines());
    EXPECT_DOUBLE_EQ(calc.GetEndLenDis(), 10);
}

// The summed element lengths of a route may end a hair short of its typed
// length; the heading there is the end's, within the stake lines' 0.001
// allowance, and beyond it there is none.
TEST(CenterLine, HeadingAtTheRouteEndWithinTheAllowance)
{
    const double L = 120.123456789, R = 100, phi = L / R;
    TLine s = Segment(0, 0, 0, 100);
    SetKeys(s, {{"tcType=", 49}, {"segCount=", 1}});
    // Left (counter-clockwise) arc about (−R, 100) from (0, 100) through phi.
    TLine a = Arc(0, 100, -R + R * std::cos(phi), 100 + R * std::sin(phi), -R, 100, R);
    SetKeys(a, {{"tcType=", 50}, {"segCount=", 1}});
    TCenterLineCalculate calc;
    ASSERT_TRUE(calc.GetFromCs1605Olines(Object({s, a})));
    const double heading = 2 * M_PI - phi; // azimuth: north turned left by phi
    for (double d : {100 + L, calc.GetEndLenDis(), calc.GetEndLenDis() + 1.4e-10, calc.GetEndLenDis() + 0.0009})
        EXPECT_NEAR(calc.GetTangentLineAngle(d), heading, 1e-9) << d - calc.GetEndLenDis();
    EXPECT_EQ(calc.GetTangentLineAngle(calc.GetEndLenDis() + 0.0011), -1);
}

// A straight route converted from a drawn line at any angle: a point 2 m
// either side of it comes back at its projection onto the line.
TEST(CenterLine, PointBesideAConvertedStraight)
{
    const TUserDefPoint S{512.3, 1844.7};
    const double length = 173.21;
    for (double degrees : {37.3, 123.0, 217.0, 301.0, 45.0}) {
        const double az = degrees * M_PI / 180;
        const TUserDefPoint E = Along(S, az, length);
        TLine l = Segment(S.X, S.Y, E.X, E.Y);
        SetKeys(l, {{"jimu=", 2}});
        TCenterLineCalculate calc;
        ASSERT_TRUE(calc.GetFromCs1605Olines(Object({l})));
        for (double f : {0.0, 0.1, 0.3, 0.5, 0.77, 1.0}) {
            for (double d : {-2.0, 0.0, 2.0}) {
                // Right of the direction of travel is the azimuth + 90 degrees.
                const TUserDefPoint q = Along(Along(S, az, f * length), az + M_PI / 2, d);
                const TUserDefPoint u = Dir(az);
                const double along = (q.X - S.X) * u.X + (q.Y - S.Y) * u.Y;
                const double across = (q.X - S.X) * u.Y - (q.Y - S.Y) * u.X;
                TRouteStation st;
                ASSERT_TRUE(calc.GetStationOfPoint(q, st)) << degrees << " at " << f << " offset " << d;
                EXPECT_NEAR(st.LenDis, along, 1e-7) << degrees << " at " << f;
                EXPECT_NEAR(st.Offset, across, 1e-7) << degrees << " at " << f;
                EXPECT_EQ(st.Side, d < 0 ? 1 : (d > 0 ? -1 : 0)) << degrees << " at " << f;
            }
        }
    }
}

// Outside a kink of a plain chain (line to line, line to arc, arc to line;
// either turn; a kink as slight as a drawn polyline's) a point has its foot
// at the joint; beside the elements it has its foot square to them.
TEST(CenterLine, PointBesideTheJointsOfAKinkedChain)
{
    const double slight = 0.01 * M_PI / 180;
    const double kinkSets[][3] = {{0.35, 0.26, 0.17}, {slight, slight, slight}};
    for (const auto& kinks : kinkSets) {
        for (int turn : {1, -1}) {
            std::vector<Joint> joints;
            TCenterLineCalculate calc;
            ASSERT_TRUE(calc.GetFromCs1605Olines(KinkedChain(turn, kinks, joints)));
            ASSERT_EQ(calc.GetCount(), 4);
            for (const Joint& j : joints) {
                TUserDefPoint v;
                double heading;
                ASSERT_TRUE(calc.GetPointAtLenDis(j.lenDis, v, heading));
                // The outside of a clockwise kink is on the left, along the
                // bisector of the two normals there.
                const TUserDefPoint q = Along(v, (j.in + j.out) / 2 - turn * M_PI / 2, 2);
                TRouteStation st;
                ASSERT_TRUE(calc.GetStationOfPoint(q, st)) << turn << " joint " << j.lenDis << " kink " << kinks[0];
                EXPECT_NEAR(st.LenDis, j.lenDis, 1e-9) << turn << " joint " << j.lenDis;
                EXPECT_NEAR(st.Offset, -2 * turn, 1e-9) << turn << " joint " << j.lenDis;
                EXPECT_EQ(st.Side, turn) << turn << " joint " << j.lenDis;
                EXPECT_NEAR(st.Foot.X, v.X, 1e-9);
                EXPECT_NEAR(st.Foot.Y, v.Y, 1e-9);
                EXPECT_FALSE(calc.GetStakeLineOfPoint(q).lsDeleted);
            }
            for (double s : {30.0, 140.0, 200.0, 225.0, 260.0, 310.0}) {
                TUserDefPoint p;
                double heading;
                ASSERT_TRUE(calc.GetPointAtLenDis(s, p, heading));
                for (double d : {-2.0, 0.0, 2.0}) {
                    TRouteStation st;
                    ASSERT_TRUE(calc.GetStationOfPoint(Along(p, heading + M_PI / 2, d), st)) << turn << " at " << s;
                    EXPECT_NEAR(st.LenDis, s, 1e-8) << turn << " at " << s << " offset " << d;
                    EXPECT_NEAR(st.Offset, d, 1e-8) << turn << " at " << s;
                }
            }
        }
    }
}

// The convex curve of the plane-curve tool, turning either way, as placed
// (a chain of its chords) and read as its element group (two transitions):
// a point made at position s and offset d comes back at s and d.
TEST(CenterLine, PointBesideAConvexCurve)
{
    for (double ja : {30.0, -30.0}) {
        TPlaneCurveInput in = ParsePlaneCurveTexts(3, DefaultPlaneCurveTexts(3));
        in.Set(QStringLiteral("JA="), ja * M_PI / 180);
        in.Set(QStringLiteral("JAX="), 3000);
        in.Set(QStringLiteral("JAY="), 5000);
        in.Set(QStringLiteral("DirAng="), 0.7);
        const TOLines placed = PlacePlaneCurve(in, ComputePlaneCurve(in), 1, 2).curve;
        ASSERT_EQ(Value(placed[1], "jimu="), 3);
        TOLines grouped = placed;
        SetKeys(grouped[1], {{"jimu=", 0}});
        // On the inside of the turn the next chord may be nearer than the
        // one the point was made from: the chords turn by under 0.002, so a
        // point 2 m off finds its foot up to 4 mm along. A transition's
        // search ends within 1e-4 of the point.
        for (const auto& [route, along] : {std::pair{placed, 4e-3}, {grouped, 1e-4}}) {
            TCenterLineCalculate calc;
            ASSERT_TRUE(calc.GetFromCs1605Olines(route));
            ASSERT_EQ(calc.GetCount(), along > 1e-3 ? 600 : 2);
            const double L = calc.GetEndLenDis();
            for (double f : {0.05, 0.1, 0.3, 0.31, 0.5, 0.52, 0.7, 0.9}) {
                TUserDefPoint p;
                double heading;
                ASSERT_TRUE(calc.GetPointAtLenDis(f * L, p, heading));
                for (double d : {-2.0, 0.0, 2.0}) {
                    TRouteStation st;
                    ASSERT_TRUE(calc.GetStationOfPoint(Along(p, heading + M_PI / 2, d), st))
                        << ja << " chords " << calc.GetCount() << " at " << f << " offset " << d;
                    EXPECT_NEAR(st.LenDis, f * L, along) << ja << " at " << f << " offset " << d;
                    EXPECT_NEAR(st.Offset, d, 1e-4) << ja << " at " << f << " offset " << d;
                    if (d != 0) {
                        EXPECT_EQ(st.Side, d < 0 ? 1 : -1) << ja << " at " << f;
                    }
                }
            }
        }
    }
}
