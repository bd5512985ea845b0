// The ground line of a cross section from the contours crossing the two
// stake lines of a chainage, with and without the route's profile.
#include "earthwork/ContourGroundLine.h"

#include "setout/RailwayProfile.h"

#include "ProjectFixture.h"
#include "RouteFixture.h"
#include "kernel/LineConstruct.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/CalcWarnings.h"
#include "records/MessageBox.h"

#include <gtest/gtest.h>

namespace {

TOLines Contour(double x, double y1, double y2, double z1, double z2)
{
    TLine l = Segment(x, y1, x, y2);
    SetKeys(l, {{"DengGaoXian=", 1}, {"Z1=", z1}, {"Z2=", z2}});
    return Object({l}, 31);
}

// A route north from (0, 0) starting at K1+000, its stake lines at (0, 100)
// 10 long on both sides, and contours: left at offsets 5 (z 105, half-way
// along its line), 25 (15 beyond the stake's end: used, z 103) and 35 (25
// beyond: not used); right at offset 4 (a quarter along 100 -> 110: z 102.5).
void Page()
{
    TOLines route = NorthStraight(1000);
    SetKeys(route[1], {{"lich0=", 1}, {"m0=", 0}});
    route[1].tagD = 7;
    AppendOlinesToMylines(route);
    AppendOlinesToMylines(Object({Segment(-10, 100, 0, 100)}, 41));
    AppendOlinesToMylines(Object({Segment(10, 100, 0, 100)}, 41));
    AppendOlinesToMylines(Contour(-5, 90, 110, 100, 110));
    AppendOlinesToMylines(Contour(-25, 90, 110, 103, 103));
    AppendOlinesToMylines(Contour(-35, 90, 110, 99, 99));
    AppendOlinesToMylines(Contour(4, 98, 106, 100, 110));
}

TOLines Guide(const TUserDefPoint& a, const TUserDefPoint& b)
{
    return Object({GetLineFromTwoPoint(a, b), GetLineFromTwoPoint(b, {50, 0})}, 0);
}

void ExpectEnd(const TLine& l, double x, double y)
{
    EXPECT_NEAR(GetLineEndPoint(l).X, x, 1e-9);
    EXPECT_NEAR(GetLineEndPoint(l).Y, y, 1e-9);
}

} // namespace

namespace {
// The tool as the guide-line command runs it: its warnings and its refusal
// are shown when it is done.
TOLines GroundLine(const TOLines& guide)
{
    TOLines g;
    RunShowingMessages([&] { g = CreateGroundLineFromContours(guide); });
    return g;
}
} // namespace

TEST(ContourGroundLine, CrossingsOfBothStakeLinesFromEitherSide)
{
    ProgramProjectScope project;
    ClearMylinesStore();
    Page();
    MessageRecorder rec;
    for (const bool leftFirst : {true, false}) {
        rec.clear();
        const TOLines g =
            leftFirst ? GroundLine(Guide({-8, 100.5}, {8, 99.5})) : GroundLine(Guide({8, 99.5}, {-8, 100.5}));
        // Without a profile the heights are ground elevations, and the user is told.
        ASSERT_EQ(rec.entries().size(), 1);
        EXPECT_EQ(rec.lastText(), QStringLiteral("警告：无纵断面,地面线高程将为原地面高程！"));
        ASSERT_EQ(g.size() - 1, 3) << leftFirst;
        // Left chain from O (50, 0): offset 5 at 105, then offset 25 at 103.
        EXPECT_NEAR(GetLineStartPoint(g[1]).X, 50, 1e-9);
        ExpectEnd(g[1], 45, 105);
        ExpectEnd(g[2], 25, 103);
        EXPECT_EQ(g[2].LineColor, TColor(0));
        // Right chain, blue: offset 4 at a quarter of 100 -> 110.
        EXPECT_NEAR(GetLineStartPoint(g[3]).X, 50, 1e-9);
        ExpectEnd(g[3], 54, 102.5);
        EXPECT_EQ(g[3].LineColor, TColor(0xFF0000));
    }

    // With the route's profile the heights are above the design elevation
    // there: K1+100 on a 1 % grade from 100 m at K1+000 is 101.
    TTextTable grades{{"", "里程", "高程", "半径"},
                      {"1", "1000", "100", "0"},
                      {"2", "1600", "106", "10000"},
                      {"3", "2200", "103", "0"}};
    TOLines profile = CreateRailwayProfileOlines(grades, {{"", "断链前里程", "断链长度"}}).Profile;
    ASSERT_GT(profile.size(), 1);
    profile[1].tagD = 7;
    AppendOlinesToMylines(profile);
    rec.clear();
    const TOLines g = GroundLine(Guide({-8, 100.5}, {8, 99.5}));
    EXPECT_TRUE(rec.entries().isEmpty());
    ASSERT_EQ(g.size() - 1, 3);
    ExpectEnd(g[1], 45, 4);
    ExpectEnd(g[3], 54, 1.5);
    ClearMylinesStore();
}

TEST(ContourGroundLine, RefusedGuideLines)
{
    ProgramProjectScope project;
    ClearMylinesStore();
    MessageRecorder rec;
    const struct
    {
        const char* name;
        TOLines guide;
        const char* message;
    } cases[] = {
        {"one line", Object({Segment(-8, 100, 8, 100)}, 0), "利用等高线创建地面线需要绘制双指引线，操作失败！"},
        {"no stake lines", Guide({-8, 100}, {8, 100}), "起点没有捕作线段捕捉到桩线对象，操作失败！"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(GroundLine(c.guide).isEmpty()) << c.name;
        EXPECT_EQ(rec.lastText(), QString::fromUtf8(c.message)) << c.name;
    }
    Page();
    // Stake lines of two chainages.
    AppendOlinesToMylines(Object({Segment(10, 300, 0, 300)}, 41));
    EXPECT_TRUE(GroundLine(Guide({-8, 100}, {8, 300})).isEmpty());
    EXPECT_EQ(rec.lastText(), QStringLiteral("捕作到的桩线对象桩号不相同，操作失败！"));
    ClearMylinesStore();
}
