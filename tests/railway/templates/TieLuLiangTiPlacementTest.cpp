// Beam bodies placed on the route: the profile at its elevations with the
// 3D keys of every segment (curved along a circular route, straight on the
// chord), the plan with its bearing symbols, and the refusals.
#include "BeamBodyFixture.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace beambody;

namespace {
// The first line of every segment of a placed profile.
QList<TLine> SegmentHeads(const TOLines& o)
{
    QList<TLine> heads;
    for (int k = 1;; ++k) {
        bool found = false;
        for (qsizetype i = 1; i < o.size() && !found; ++i)
            if (K(o[i], "SegXH=") == k) {
                heads << o[i];
                found = true;
            }
        if (!found)
            return heads;
    }
}
} // namespace

TEST(TieLuLiangTiPlacement, CurvedGirderFollowsTheCircle)
{
    const TOLines route = CircleRoute();
    const TOLines grades = Grades({{0, 100}, {500, 105}});
    struct Case
    {
        double exL, exR, offset; // track spacing at both ends, girder axis right of the centre line
    } cases[] = {{0, 0, 0}, {5, 5, 2.5}, {4, 8, -1}};
    for (const Case& c : cases) {
        const TLine l = Axis({0, 0}, {1, 0}, 100, c.exL), r = Axis({0, 0}, {1, 0}, 130, c.exR);
        const TOLines o =
            TTieLuLiangTi::GetLiangTiZongDuanMianOlines(Template({10, 10, 10}, 0), 100, 2, grades, route, l, r);
        const QList<TLine> heads = SegmentHeads(o);
        ASSERT_EQ(heads.size(), 3);
        double p = 100;
        for (qsizetype i = 0; i < heads.size(); ++i) {
            const auto ex = [&](double pos) { return c.exL + (c.exR - c.exL) * (pos - 100) / 30; };
            const TUserDefPoint p1 = CirclePoint(p, ex(p) / 2), p2 = CirclePoint(p + 10, ex(p + 10) / 2);
            EXPECT_NEAR(K(heads[i], "Pt1X="), p1.X, 1e-6) << i;
            EXPECT_NEAR(K(heads[i], "Pt1Y="), p1.Y, 1e-6) << i;
            EXPECT_NEAR(K(heads[i], "Pt2X="), p2.X, 1e-6) << i;
            EXPECT_NEAR(K(heads[i], "Pt2Y="), p2.Y, 1e-6) << i;
            // Girder top 2 below the 1 % grade; the faces square to the route.
            EXPECT_NEAR(K(heads[i], "Pt1Z="), 100 + 0.01 * p - 2, 1e-9);
            EXPECT_NEAR(K(heads[i], "Pt2Z="), 100 + 0.01 * (p + 10) - 2, 1e-9);
            const double face =
                std::remainder(K(heads[i], "Angle1=") - (std::numbers::pi - p / kRadius), 2 * std::numbers::pi);
            EXPECT_NEAR(face, 0, 1e-9);
            EXPECT_NEAR(K(heads[i], "Angle2="), std::numbers::pi / 2, 1e-12);
            // The profile is drawn at (position, elevation).
            EXPECT_NEAR(heads[i].Points[0].X, p, 1e-9);
            EXPECT_NEAR(heads[i].Points[0].Y, 100 + 0.01 * p - 2, 1e-9);
            p += 10;
        }
        // The section comes after the segments, unchanged.
        EXPECT_EQ(K(o.last(), "LineType="), 2);
        EXPECT_TRUE(o.last().lsDeleted);
    }
}

TEST(TieLuLiangTiPlacement, SegmentsStopAtTheFirstMissingNumber)
{
    const TLine l = Axis({0, 0}, {1, 0}, 100, 0), r = Axis({0, 0}, {1, 0}, 130, 0);
    const TOLines o = TTieLuLiangTi::GetLiangTiZongDuanMianOlines(Template({10, 10, 10}, 0, {1, 2, 4}), 100, 0,
                                                                  Grades({{0, 100}, {500, 105}}), CircleRoute(), l, r);
    EXPECT_EQ(SegmentHeads(o).size(), 2);
    // Another beam type gives nothing.
    EXPECT_EQ(TTieLuLiangTi::GetLiangTiZongDuanMianOlines(Template({10}, 3), 100, 0, Grades({{0, 100}, {500, 105}}),
                                                          CircleRoute(), l, r)
                  .size(),
              1);
}

TEST(TieLuLiangTiPlacement, StraightGirderKeepsOneGradeOnTheChord)
{
    // Supports 32 m apart on a north straight; the girder starts 0.5 past the first.
    const TOLines route = NorthRoute(500);
    const TOLines grades = Grades({{0, 100}, {110, 101.1}, {300, 97.3}});
    for (int tag2 : {0, 2}) {
        TLine l = Axis({0, 100}, {0, 99}, 100, 0, 0.5);
        if (tag2 == 2)
            l = Axis({5, 100}, {0, 100}, 100, 0, 0.5); // the chord starts at its end point
        l.tag2 = tag2;
        const TLine r = Axis({0, 132}, {0, 133}, 132, 0);
        const TOLines o = TTieLuLiangTi::GetLiangTiZongDuanMianOlines(Template({0.8, 15, 15, 0.7}, 1), 100.5, 1.5,
                                                                      grades, route, l, r);
        const QList<TLine> heads = SegmentHeads(o);
        ASSERT_EQ(heads.size(), 4);
        // One grade from the start to the end of the girder, across the grade change at 110.
        const double z1 = 100 + 0.01 * 100.5, z2 = 101.1 - 0.02 * (132 - 110);
        EXPECT_NEAR(K(heads[0], "Pt1Z="), z1 - 1.5, 1e-9);
        EXPECT_NEAR(K(heads[3], "Pt2Z="), z2 - 1.5, 1e-9);
        for (qsizetype i = 0; i + 1 < heads.size(); ++i)
            EXPECT_NEAR(K(heads[i], "Pt2Z="), K(heads[i + 1], "Pt1Z="), 1e-9) << i;
        EXPECT_NEAR(K(heads[0], "Pt1X="), 0, 1e-9);
        EXPECT_NEAR(K(heads[0], "Pt1Y="), 100.5, 1e-9);
        EXPECT_NEAR(K(heads[1], "Pt1Y="), 101.3, 1e-9);
        EXPECT_NEAR(K(heads[3], "Pt2Y="), 132, 1e-9);
        EXPECT_NEAR(K(heads[0], "Angle1="), 0, 1e-9); // chord north, faces east-west
    }
}

TEST(TieLuLiangTiPlacement, PlacementOutsideTheSectionOrWithoutLengthStops)
{
    const TOLines route = CircleRoute();
    const TLine l = Axis({0, 0}, {1, 0}, 100, 0), r = Axis({0, 0}, {1, 0}, 130, 0);
    // The vertical section ends at 125: the third segment's end has no elevation.
    const QString msg = ErrorOf([&] {
        TTieLuLiangTi::GetLiangTiZongDuanMianOlines(Template({10, 10, 10}, 0), 100, 0, Grades({{0, 100}, {125, 101}}),
                                                    route, l, r);
    });
    EXPECT_EQ(msg, QStringLiteral("第3节段终点（桩号130）超出纵断面范围，梁体布置失败！"));
    EXPECT_FALSE(ErrorOf([&] {
                     TTieLuLiangTi::GetLiangTiZongDuanMianOlines(Template({10, 10, 10}, 1), 100, 0,
                                                                 Grades({{0, 100}, {125, 101}}), NorthRoute(500), l, r);
                 }).isEmpty());
    // Both supports at one chainage, and a girder of no length.
    const TLine same = Axis({0, 0}, {1, 0}, 100, 0);
    EXPECT_EQ(ErrorOf([&] {
                  TTieLuLiangTi::GetLiangTiZongDuanMianOlines(Template({10}, 0), 100, 0, Grades({{0, 100}, {500, 105}}),
                                                              route, l, same);
              }),
              QStringLiteral("梁体两端支点里程相同，跨度为0，梁体布置失败！"));
    EXPECT_EQ(ErrorOf([&] { TTieLuLiangTi::GetLiangTiPMOlinesOlines(Template({10}, 0), 100, route, l, same); }),
              QStringLiteral("梁体两端支点里程相同，跨度为0，梁体布置失败！"));
    EXPECT_EQ(ErrorOf([&] {
                  TTieLuLiangTi::GetLiangTiZongDuanMianOlines(Template({0, 0}, 1), 100, 0,
                                                              Grades({{0, 100}, {500, 105}}), NorthRoute(500), l, r);
              }),
              QStringLiteral("梁体节段总长为0，梁体布置失败！"));
}

TEST(TieLuLiangTiPlacement, CurvedPlanEdgesJointsAndBearings)
{
    const TOLines route = CircleRoute();
    const TLine l = Axis({0, 0}, {1, 0}, 100, 0), r = Axis({0, 0}, {1, 0}, 130, 0);
    for (int m : {1, 3}) {
        QList<double> lengths;
        for (int i = 0; i < m; ++i)
            lengths << 30.0 / m;
        TOLines t = Template(lengths, 0);
        Put(t[1], "LTPM_A=", 4);
        Put(t[1], "LTPM_B=", 0.6);
        const TOLines plan = TTieLuLiangTi::GetLiangTiPMOlinesOlines(t, 100, route, l, r);
        // Start edge, two edges and a joint per segment, four symbols of nine lines
        // (a girder of one segment has its end bearings too).
        EXPECT_EQ(plan.size() - 1, 1 + 3 * m + 4 * 9) << m;
        for (int k = 1; k <= 4; ++k)
            EXPECT_FALSE(Named(plan, QStringLiteral("ZP%1").arg(k)).lineStr.isEmpty()) << k;
        // Centres A/2 left (1, 3) and right (2, 4) of the axis, B from the girder ends.
        const struct
        {
            const char* name;
            double p, d;
        } bearings[] = {{"ZP1", 100.6, -2}, {"ZP2", 100.6, 2}, {"ZP3", 129.4, -2}, {"ZP4", 129.4, 2}};
        for (const auto& b : bearings) {
            const TLine c = Named(plan, QString::fromLatin1(b.name));
            const TUserDefPoint expected = CirclePoint(b.p, b.d);
            EXPECT_NEAR(c.po.X, expected.X, 1e-6) << b.name << " " << m;
            EXPECT_NEAR(c.po.Y, expected.Y, 1e-6) << b.name << " " << m;
            EXPECT_TRUE(c.lsDeleted);
            EXPECT_EQ(c.tag1, 100);
        }
        EXPECT_FALSE(Named(plan, QStringLiteral("ZP3-4")).lineStr.isEmpty());
        // The start edge runs across the 7 m section, left to right.
        EXPECT_NEAR(plan[1].Points[0].X, CirclePoint(100, -3.5).X, 1e-6);
        EXPECT_NEAR(plan[1].Points[1].Y, CirclePoint(100, 3.5).Y, 1e-6);
        EXPECT_EQ(plan[1].LineGroupUseType, kBeamPlanKind);
        EXPECT_EQ(GetString(plan[1].lineStr, QStringLiteral("TYP=")), QStringLiteral("100"));
        EXPECT_EQ(GetString(plan[1].lineStr, QStringLiteral("TextH=")), FormatFixed(0.2, 15));
        EXPECT_EQ(K(plan.last(), "LineType="), 1);
    }
    // Without segments the plan is empty.
    EXPECT_EQ(TTieLuLiangTi::GetLiangTiPMOlinesOlines(Template({}, 0), 100, route, l, r).size(), 1);
}

TEST(TieLuLiangTiPlacement, StraightPlanOnTheChord)
{
    const TLine l = Axis({0, 100}, {0, 99}, 100, 0, 0.5), r = Axis({0, 132}, {0, 133}, 132, 0);
    const TOLines plan = TTieLuLiangTi::GetLiangTiPMOlinesOlines(Template({15, 16}, 1), 100.5, NorthRoute(500), l, r);
    EXPECT_EQ(plan.size() - 1, 4 + 4 * 9);
    // North along the chord: left is west.
    const struct
    {
        const char* name;
        double x, y;
    } bearings[] = {{"ZP1", -2.25, 101}, {"ZP2", 2.25, 101}, {"ZP3", -2.25, 131}, {"ZP4", 2.25, 131}};
    for (const auto& b : bearings) {
        const TLine c = Named(plan, QString::fromLatin1(b.name));
        EXPECT_NEAR(c.po.X, b.x, 1e-9) << b.name;
        EXPECT_NEAR(c.po.Y, b.y, 1e-9) << b.name;
    }
}

TEST(TieLuLiangTiPlacement, ProfileInItsOwnPlane)
{
    TOLines t = Template({10, 12}, 0);
    const TOLines o = TTieLuLiangTi::GetLiangTiZongDuanMIanOLinesEx(t);
    const QList<TLine> heads = SegmentHeads(o);
    ASSERT_EQ(heads.size(), 2);
    EXPECT_EQ(GetString(heads[1].lineStr, QStringLiteral("Pt1Y=")), QStringLiteral("0"));
    EXPECT_EQ(K(heads[1], "Pt1X="), 10);
    EXPECT_EQ(K(heads[1], "Pt2X="), 22);
    for (const char* key : {"Angle1=", "Angle2=", "Angle3=", "Angle4="})
        EXPECT_NEAR(K(heads[0], key), std::numbers::pi / 2, 1e-12);
    EXPECT_EQ(o.size(), t.size());
}
