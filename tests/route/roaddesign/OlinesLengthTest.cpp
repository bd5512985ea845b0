// Lengths and points along a chain of lines: a straight of 100 followed by
// a quarter circle of radius 50.
#include "roaddesign/OlinesLength.h"

#include "RouteFixture.h"
#include "kernel/LineMeasure.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {
TOLines StraightAndArc() { return Object({Segment(0, 0, 100, 0), Arc(100, 0, 150, 50, 100, 50, 50)}, 31); }

void ExpectPoint(const TUserDefPoint& p, double x, double y)
{
    EXPECT_NEAR(p.X, x, 1e-9);
    EXPECT_NEAR(p.Y, y, 1e-9);
}
} // namespace

TEST(OlinesLength, LengthsAndPointsAlongTheChain)
{
    const TOLines o = StraightAndArc();
    const double total = 100 + 25 * M_PI;
    EXPECT_NEAR(GetOlinesLength(o), total, 1e-9);
    EXPECT_EQ(GetOlinesTotalLength(o), GetOlinesLength(o));
    EXPECT_EQ(GetOlinesLength(TOLines()), 0);

    const TUserDefPoint arcMiddle{100 + 50 * std::sin(M_PI / 4), 50 - 50 * std::cos(M_PI / 4)};
    EXPECT_NEAR(GetLengthOfPointOnOlines(arcMiddle, o), 139.2699, 5e-5);
    EXPECT_NEAR(GetLengthOfPointOnOlines({100, 0}, o), 100, 1e-9);
    EXPECT_EQ(GetLengthOfPointOnOlines({50, 0.5}, o), kLengthNotOnOlines);

    ExpectPoint(GetPointOfOlinesAtLength(o, 100), 100, 0);
    ExpectPoint(GetPointOfOlinesAtLength(o, 178.54), 150, 50);
    ExpectPoint(GetPointOfOlinesAtLength(o, 500), 150, 50);
    ExpectPoint(GetPointOfOlinesAtLength(o, -0.05), -0.05, 0);
    ExpectPoint(GetPointOfOlinesAtLength(o, -0.2), kPointBeforeStart, kPointBeforeStart);
    ExpectPoint(GetMiddlePointOfOlines(o), GetPointOfOlinesAtLength(o, total / 2).X,
                GetPointOfOlinesAtLength(o, total / 2).Y);
}

TEST(OlinesLength, PartBetweenLengths)
{
    const TOLines o = StraightAndArc();
    const TOLines part = GetOlinesPartBetweenLengths(o, 50, 120);
    ASSERT_EQ(part.size(), 3);
    EXPECT_DOUBLE_EQ(part[0].tagD, 70);
    ExpectPoint(part[1].ExtractPoint(0), 50, 0);
    ExpectPoint(part[1].ExtractPoint(1), 100, 0);
    EXPECT_NEAR(GetLineLength(part[2]), 20, 1e-9);
    EXPECT_NEAR(GetOlinesLength(part), 70, 1e-9);

    const TOLines oneLine = GetOlinesPartBetweenLengths(o, 110, 120);
    ASSERT_EQ(oneLine.size(), 2);
    EXPECT_NEAR(GetLineLength(oneLine[1]), 10, 1e-9);
    EXPECT_NEAR(GetLengthOfPointOnOlines(oneLine[1].ExtractPoint(0), o), 110, 1e-9);

    const TOLines whole = GetOlinesPartBetweenLengths(o, 0, GetOlinesLength(o));
    ASSERT_EQ(whole.size(), 3);
    ExpectPoint(whole[2].ExtractPoint(1), 150, 50);
    EXPECT_TRUE(GetOlinesPartBetweenLengths(o, 120, 50).isEmpty());
}

TEST(OlinesLength, FootOnArc)
{
    const TLine arc = Arc(50, 0, 0, 50, 0, 0, 50);
    TUserDefPoint foot;
    ASSERT_TRUE(GetFootPointOnArc({10, 10}, arc, foot)); // inside: found after the extension
    ExpectPoint(foot, 50 / std::sqrt(2.0), 50 / std::sqrt(2.0));
    ASSERT_TRUE(GetFootPointOnArc({60, 60}, arc, foot));
    ExpectPoint(foot, 50 / std::sqrt(2.0), 50 / std::sqrt(2.0));

    EXPECT_FALSE(GetFootPointOnArc({-10, -10}, arc, foot));
    TLine out = Segment(0, 0, 1, 1);
    GetPerpendicularLineToArc({-10, -10}, arc, out);
    EXPECT_TRUE(out.lsDeleted);
    GetPerpendicularLineToArc({60, 60}, arc, out);
    EXPECT_FALSE(out.lsDeleted);
    EXPECT_NEAR(GetLineLength(out), std::hypot(60, 60) - 50, 1e-9);
}
