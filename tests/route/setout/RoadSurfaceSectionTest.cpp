// The design road surface of a road profile object at a chainage, and the
// design elevation of points beside a route read from it.
#include "setout/ProfileHeight.h"
#include "setout/RoadSurfaceSection.h"

#include "stakes/RoadProfileP.h"

#include "RouteFixture.h"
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
    } cases[] = {{0.3, 0},  {-3, 0},        {3, -0.05},     {5, -0.09},        {-6, -0.03 * 0.5},
                 {6, -0.1 - 0.03 * 0.5}, {-7.25, -0.0225 - 1 / 1.5}};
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
