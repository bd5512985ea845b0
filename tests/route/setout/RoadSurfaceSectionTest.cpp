// The design road surface of a road profile object at a chainage, the
// design elevation of points beside a route read from it, and the table of
// the roadbed section points at stakes.
#include "setout/ProfileHeight.h"
#include "setout/RoadSurfaceSection.h"
#include "setout/RoadbedPointTable.h"

#include "stakes/RoadProfileP.h"

#include "RouteFixture.h"
#include "kernel/AngleText.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

namespace {

void Row(TStringGridData& g, int row, const QStringList& cells)
{
    if (g.RowCount() < row + 1)
        g.SetRowCount(row + 1);
    for (int c = 1; c <= cells.size(); ++c)
        g.SetCells(c, row, cells[c - 1]);
}

// Grade line K0+000 100 m to K0+200 102 m (1 %), median 1 m; bands 3.5 / 1.5
// / 0.75 each side; the left lane turns from -2 % to +2 %, the right lane
// stays at -2 %, the earth shoulders at -3 %. A left side slope 2 m at 1:1.5
// falling outwards from K0+000 to K0+150.
TOLines Profile()
{
    TRoadProfileModel m;
    Row(m.Grid[1], 1, {"0", "0", "100", "0"});
    Row(m.Grid[1], 2, {"0", "200", "102", "0"});
    m.Grid[1].SetRowCount(3);
    for (int r : {1, 2})
        Row(m.Grid[3], r, {"0", r == 1 ? "0" : "200", "0.75", "1.5", "3.5", "3.5", "1.5", "0.75"});
    Row(m.Grid[4], 1, {"0", "0", "-3", "-2", "-2", "-3"});
    Row(m.Grid[4], 2, {"0", "200", "-3", "2", "-2", "-3"});
    Row(m.Grid[6], 1, {"0", "150", "0", "范围"});
    Row(m.Grid[6], 2, {"-2", "", "-1.5", ""});
    return m.BuildObject();
}

int LinesOfSide(const TOLines& s, const char* key)
{
    int n = 0;
    for (qsizetype i = 1; i < s.size(); ++i)
        n += GetLineValue(s[i], QString::fromLatin1(key)) == 1;
    return n;
}

} // namespace

TEST(RoadSurfaceSection, SlopesWidthsAndHeightsAtAChainage)
{
    const TOLines profile = Profile();
    const TOLines route = NorthStraight(200);
    const TOLines s = GetRoadSurfaceSectionAtChainage(profile, route, {0, 0}, 100);
    ASSERT_GT(s.size(), 2);
    EXPECT_NEAR(GetLineValue(s[1], QStringLiteral("dHeight=")), 101, 1e-9);
    EXPECT_NEAR(GetLineValue(s[1], QStringLiteral("LW=")), 6.25, 1e-9);
    EXPECT_NEAR(GetLineValue(s[1], QStringLiteral("RW=")), 6.25, 1e-9);
    // Heights above the centre: the left lane is level at K0+100, the right
    // one falls 2 %, the shoulders 3 %; the side slope falls 1:1.5.
    const struct
    {
        double offset, height;
    } cases[] = {{0.3, 0},
                 {-3, 0},
                 {3, -0.05},
                 {5, -0.09},
                 {-6, -0.03 * 0.5},
                 {6, -0.1 - 0.03 * 0.5},
                 {-7.25, -0.0225 - 1 / 1.5}};
    for (const auto& c : cases)
        EXPECT_NEAR(GetProfileHeightAtOffset(s, c.offset), c.height, 1e-9) << c.offset;
    EXPECT_EQ(LinesOfSide(s, "left="), 5);

    // Beyond the side-slope range the extra row is left out; outside the
    // grade line there is no section.
    EXPECT_EQ(LinesOfSide(GetRoadSurfaceSectionAtChainage(profile, route, {0, 0}, 180), "left="), 4);
    EXPECT_EQ(GetRoadSurfaceSectionAtChainage(profile, route, {0, 0}, 200.5).size(), 0);

    // The slope diagram read directly: status -1 outside its range.
    double l = 1, r = 1;
    EXPECT_EQ(GetCrossSlopesAtChainage(TOLines{TLine()}, 50, l, r), -1);
}

TEST(RoadSurfaceSection, DesignHeightOfPointsBesideTheRoute)
{
    const TOLines profile = Profile();
    const TOLines route = NorthStraight(200);
    int status = -1;
    double k = 0;
    // On the route: the grade line.
    EXPECT_NEAR(GetDesignHeightOfPoint({0, 50}, status, k, route, profile), 100.5, 1e-9);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(k, 50, 1e-9);
    // 3 m right (east) and 5 m left at K0+100.
    EXPECT_NEAR(GetDesignHeightOfPoint({3, 100}, status, k, route, profile), 100.95, 1e-9);
    EXPECT_EQ(status, 0);
    TOLines section;
    EXPECT_NEAR(GetDesignHeightAndSectionOfPoint({-5, 100}, status, k, route, profile, section), 101, 1e-9);
    EXPECT_GT(section.size(), 2);
    // No profile: 0; no foot on the route: -1000 with status 100.
    EXPECT_EQ(GetDesignHeightOfPoint({3, 100}, status, k, route, TOLines()), 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(GetDesignHeightOfPoint({3, 260}, status, k, route, profile), -1000);
    EXPECT_EQ(status, 100);
}

namespace {

TOLines EastStraight(double length, double m0 = 0)
{
    TLine l = Segment(0, 0, length, 0);
    SetKeys(l, {{"tcType=", 49}, {"segCount=", 1}, {"m0=", m0}});
    return Object({l});
}

TProfileStakeOptions StakeAt(double s)
{
    TProfileStakeOptions o;
    o.Start = o.End = s;
    return o;
}

} // namespace

TEST(RoadbedPointTable, NineSectionPointsWithCoordinatesAndElevations)
{
    int rows = 0;
    const TStrTable t =
        CalculateRoadbedSectionPointTable(Profile(), EastStraight(200), TBrokenLink(), StakeAt(100), wtLinear, rows);
    ASSERT_EQ(rows, 11);
    EXPECT_EQ(t[1][4], QStringLiteral(" 设计高程(m)"));
    // A route running east: left is north, so survey X (drawing Y) is the
    // signed offset and survey Y the distance along; azimuth 90°. At K0+100
    // the left lane is level, the right one falls 2 %, the earth shoulders
    // 3 %; the median (1 m) slopes with its lane.
    const struct
    {
        const char16_t *first, *x, *h, *name;
    } want[] = {
        {u"K0+100", u"0", u"101", u"中桩"},
        {u"   左0.5", u"0.5", u"101", u"分隔带左边线"},
        {u"   左4", u"4", u"101", u"左车道边线"},
        {u"   左5.5", u"5.5", u"101", u"左硬路肩边线"},
        {u"   左6.25", u"6.25", u"100.9775", u"左路基边线"},
        {u"   右0.5", u"-0.5", u"100.99", u"分隔带右边线"},
        {u"   右4", u"-4", u"100.92", u"右车道边线"},
        {u"   右5.5", u"-5.5", u"100.89", u"右硬路肩边线"},
        {u"   右6.25", u"-6.25", u"100.8675", u"右路基边线"},
    };
    for (int i = 0; i < 9; ++i) {
        const QStringList& r = t[i + 2];
        SCOPED_TRACE(i);
        EXPECT_EQ(r[1], QString::fromUtf16(want[i].first));
        EXPECT_EQ(r[2], QString::fromUtf16(want[i].x));
        EXPECT_EQ(r[3], QStringLiteral("100"));
        EXPECT_EQ(r[4], QString::fromUtf16(want[i].h));
        EXPECT_EQ(r[5], i == 0 ? RadianToDmsStr(M_PI / 2) : QString());
        EXPECT_EQ(r[6], QString::fromUtf16(want[i].name));
    }
    EXPECT_EQ(RadianToDmsStr(M_PI / 2), QStringLiteral("90°0′0″"));
}

TEST(RoadbedPointTable, MedianTransitionRouteStartAndMissingData)
{
    auto profile = [](double midW, const char* leftLaneAt200, int slopeRows) {
        TRoadProfileModel m;
        Row(m.Grid[1], 1, {"0", "0", "100", "0"});
        Row(m.Grid[1], 2, {"0", "200", "102", "0"});
        m.Grid[1].SetRowCount(3);
        for (int r : {1, 2})
            Row(m.Grid[3], r,
                {"0", r == 1 ? "0" : "200", "0.75", "1.5", r == 1 ? "3.5" : leftLaneAt200, "3.5", "1.5", "0.75"});
        for (int r = 1; r <= slopeRows; ++r)
            Row(m.Grid[4], r, {"0", r == 1 ? "0" : "200", "-3", "-2", "-2", "-3"});
        m.MidW = midW;
        return m.BuildObject();
    };
    int rows = 0;
    // No median: seven rows, the lane edge at the lane width. A lane widening
    // from 3.5 to 4.5 is 4 half-way linearly and 3.8125 along 4k³ − 3k⁴
    // (widths kept to 3 decimals, halves to even); the edge falls 2 % of its
    // offset.
    const struct
    {
        int transition;
        const char16_t *edge, *height;
    } cases[] = {{wtLinear, u"   左4", u"100.92"}, {wtQuartic, u"   左3.812", u"100.9238"}};
    for (const auto& c : cases) {
        const TStrTable t = CalculateRoadbedSectionPointTable(profile(0, "4.5", 2), EastStraight(200), TBrokenLink(),
                                                              StakeAt(100), c.transition, rows);
        ASSERT_EQ(rows, 9);
        EXPECT_EQ(t[3][1], QString::fromUtf16(c.edge));
        EXPECT_EQ(t[3][6], QStringLiteral("左车道边线"));
        EXPECT_EQ(t[3][4], QString::fromUtf16(c.height));
    }

    // Before the route start (K0+050) the coordinates and the azimuth stay
    // empty; beyond the grade line the elevations do.
    TStrTable t = CalculateRoadbedSectionPointTable(profile(1, "3.5", 2), EastStraight(150, 50), TBrokenLink(),
                                                    StakeAt(20), wtLinear, rows);
    ASSERT_EQ(rows, 11);
    for (int r = 2; r < rows; ++r) {
        EXPECT_TRUE(t[r][2].isEmpty() && t[r][3].isEmpty() && t[r][5].isEmpty()) << r;
        EXPECT_FALSE(t[r][4].isEmpty()) << r;
    }
    EXPECT_EQ(t[2][4], QStringLiteral("100.2"));
    t = CalculateRoadbedSectionPointTable(profile(1, "3.5", 2), EastStraight(300), TBrokenLink(), StakeAt(250),
                                          wtLinear, rows);
    EXPECT_EQ(t[2][2], QStringLiteral("0"));
    EXPECT_EQ(t[2][3], QStringLiteral("250"));
    EXPECT_TRUE(t[2][4].isEmpty());

    // Too little data: the callers' messages.
    auto message = [&](const TOLines& p) {
        try {
            CalculateRoadbedSectionPointTable(p, EastStraight(200), TBrokenLink(), StakeAt(100), wtLinear, rows);
        } catch (const TarvolaError& e) {
            return e.message();
        }
        return QString();
    };
    EXPECT_EQ(message(profile(1, "3.5", 1)), TooFewCrossSlopesMessage());
    TRoadProfileModel bare;
    Row(bare.Grid[1], 1, {"0", "0", "100", "0"});
    Row(bare.Grid[1], 2, {"0", "200", "102", "0"});
    EXPECT_EQ(message(bare.BuildObject()), NoRoadWidthDataMessage());
}

TEST(RoadbedPointTable, LaneAndShoulderSlopesReadFromTheirGraphs)
{
    const TOLines profile = Profile();
    double l = 1, r = 1;
    // The left lane turns from −2 % to +2 % over 200 m.
    EXPECT_EQ(GetLaneSlopesAtChainage(GetCheDaoPoduOlines(profile), 50, l, r), 0);
    EXPECT_NEAR(l, -0.01, 1e-12);
    EXPECT_NEAR(r, -0.02, 1e-12);
    EXPECT_EQ(GetShoulderSlopesAtChainage(GetLuJianPoDuOlines(profile, 1), 150, l, r), 0);
    EXPECT_NEAR(l, -0.03, 1e-12);
    EXPECT_NEAR(r, -0.03, 1e-12);
    EXPECT_EQ(GetLaneSlopesAtChainage(GetCheDaoPoduOlines(profile), 250, l, r), -1);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(r, 0);
}
