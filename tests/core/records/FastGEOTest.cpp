#include "records/FastGEO.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace FastGEO;

namespace {

void ExpectPoint(const TUserDefPoint& p, double x, double y, const char* what = "")
{
    EXPECT_NEAR(p.X, x, 1e-9) << what;
    EXPECT_NEAR(p.Y, y, 1e-9) << what;
}

} // namespace

TEST(FastGEOCompare, ToleranceBoundsAndSelfCheck)
{
    EXPECT_TRUE(FastGEO::IsEqual(1, 1.000001));
    EXPECT_FALSE(FastGEO::IsEqual(1, 1.0000011));
    EXPECT_TRUE(NotEqual(1, 1.0000011));
    EXPECT_TRUE(GreaterThanOrEqual(0.9999995, 1));
    EXPECT_FALSE(GreaterThanOrEqual(0.999998, 1));
    EXPECT_TRUE(LessThanOrEqual(1.0000005, 1));
    EXPECT_FALSE(LessThanOrEqual(1.000002, 1));
    EXPECT_TRUE(FastGEO::IsEqual(5, 5.05, 0.1));
    EXPECT_TRUE(FastGEO::IsEqualZero(-1e-6));
    EXPECT_FALSE(FastGEO::IsEqualZero(1.1e-6));
    EXPECT_TRUE(IsSameCircle({1, 2, 3}, {1.0000005, 2, 3.0000005}));
    EXPECT_FALSE(IsSameCircle({1, 2, 3}, {1, 2, 3.00001}));

    // The two ways of computing the answer agree on any input, so the check never fires.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double v : {nan, inf, -inf, 1e308, -1e308}) {
        EXPECT_NO_THROW(FastGEO::IsEqual(v, 0));
        EXPECT_NO_THROW(NotEqual(v, inf));
        EXPECT_NE(FastGEO::IsEqual(v, 1), NotEqual(v, 1));
    }
}

TEST(FastGEOSides, OrientationAndCollinearity)
{
    EXPECT_EQ(Orientation(0, 0, 1, 0, 0, 1), 1);
    EXPECT_EQ(Orientation(0, 0, 1, 0, 0, -1), -1);
    EXPECT_EQ(Orientation(0, 0, 1, 0, 2, 0), 0);
    EXPECT_EQ(Orientation(0, 0, 1, 0, 5, 1e-12), 1); // exact
    EXPECT_EQ(OrientationByEpsilon(0, 0, 1, 0, 5, 1e-7), 0);
    EXPECT_EQ(OrientationByEpsilon(0, 0, 1, 0, 5, -1e-5), -1);
    EXPECT_TRUE(IsPointOnLeftSide(0, 1, 0, 0, 1, 0));
    EXPECT_FALSE(IsPointOnLeftSide(2, 0, 0, 0, 1, 0));
    EXPECT_TRUE(IsPointOnRightSide(0, -1, 0, 0, 1, 0));
    EXPECT_FALSE(IsPointOnRightSide(2, 0, 0, 0, 1, 0));

    EXPECT_TRUE(Collinear(0, 0, 1, 1, 5, 5));
    EXPECT_FALSE(Collinear(0, 0, 1, 1, 5, 5.00001));
    EXPECT_TRUE(RobustCollinear(0, 0, 2, 0, 1, 0, 1e-16));
    EXPECT_TRUE(RobustCollinear(1, 0, 0, 0, 2, 0, 1e-16)); // the middle point passed first
    EXPECT_FALSE(RobustCollinear(0, 0, 2, 0, 1, 1e-9, 1e-16));
    EXPECT_TRUE(RobustCollinear(3, 3, 3, 3, 3, 3, 1e-16));

    struct Case
    {
        double x1, y1, x2, y2, px, py;
        bool robust, expected;
    };
    const Case cases[] = {
        {0, 0, 2, 0, 3, 0, false, false}, // outside the box
        {0, 0, 2, 0, 1, 0, false, true},         {0, 0, 2, 2, 1, 1.0000001, false, true},
        {0, 0, 2, 2, 1, 1.0000001, true, false}, // the robust test has no slack
        {0, 0, 2, 0, 1, 0.0000001, false, true}, // rounding noise off a horizontal segment
        {0, 0, 0, 2, -1e-9, 1, false, true},     // ... and off a vertical one
        {0, 0, 2, 0, 1, 0.001, false, false},    {0, 0, 2, 0, 2.0000005, 0, false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsPointCollinear(c.x1, c.y1, c.x2, c.y2, c.px, c.py, c.robust), c.expected)
            << c.px << "," << c.py << " robust " << c.robust;
}

TEST(FastGEODistances, ClosestPointsAndProjection)
{
    EXPECT_DOUBLE_EQ(Distance(0, 0, 3, 4), 5);
    EXPECT_DOUBLE_EQ(LayDistance(0, 0, 3, 4), 25);
    ExpectPoint(ClosestPointOnLineFromPoint(0, 0, 10, 0, 15, 3), 15, 0);
    ExpectPoint(ClosestPointOnSegment(0, 0, 10, 0, 15, 3), 10, 0);
    ExpectPoint(ClosestPointOnSegment(0, 0, 10, 0, -2, 3), 0, 0);
    ExpectPoint(ClosestPointOnSegment(0, 0, 10, 0, 4, 3), 4, 0);
    EXPECT_DOUBLE_EQ(MinimumDistanceFromPointToLine(15, 3, 0, 0, 10, 0), 3);
    EXPECT_DOUBLE_EQ(DistanceFromPointToSegment(13, 4, 0, 0, 10, 0), 5);
    ExpectPoint(ProjectPointTowards(1, 1, 4, 5, 10), 7, 9);

    // Degenerate input gives points, never NaN.
    ExpectPoint(ClosestPointOnLineFromPoint(2, 2, 2, 2, 5, 5), 2, 2);
    ExpectPoint(ClosestPointOnSegment(2, 2, 2, 2, 5, 5), 2, 2);
    ExpectPoint(ProjectPointTowards(1, 1, 1, 1, 3), 1, 1);
    EXPECT_DOUBLE_EQ(MinimumDistanceFromPointToLine(5, 6, 2, 2, 2, 2), 5);
}

TEST(FastGEOCircles, CircumcentreAndCircleTests)
{
    double cx = 9, cy = 9;
    ASSERT_TRUE(Circumcenter(1, 0, 0, 1, -1, 0, cx, cy));
    ExpectPoint({cx, cy}, 0, 0);
    ASSERT_TRUE(Circumcenter(3e6, 5e5, 3e6 + 10, 5e5 + 10, 3e6 + 20, 5e5, cx, cy));
    ExpectPoint({cx, cy}, 3e6 + 10, 5e5);
    cx = cy = 9;
    EXPECT_FALSE(Circumcenter(0, 0, 1, 1, 2, 2, cx, cy));
    EXPECT_FALSE(Circumcenter(0, 0, 0, 0, 0, 0, cx, cy));
    EXPECT_EQ(cx, 9); // untouched
    EXPECT_EQ(cy, 9);

    EXPECT_TRUE(IsPointInCircle(1, 0, {0, 0, 1}));
    EXPECT_FALSE(IsPointInCircle(1.001, 0, {0, 0, 1}));
    EXPECT_TRUE(CirclesIntersect({0, 0, 1}, {2, 0, 1}));
    EXPECT_FALSE(CirclesIntersect({0, 0, 1}, {2.01, 0, 1}));
    EXPECT_TRUE(CirclesIntersect({0, 0, 1}, {0, 0, 5})); // one holds the other
    EXPECT_TRUE(IsCircleInsideCircle({1, 0, 1}, {0, 0, 2}));
    EXPECT_TRUE(IsCircleInsideCircle({0, 0, 2}, {0, 0, 2}));
    EXPECT_FALSE(IsCircleInsideCircle({0, 0, 2}, {1, 0, 1}));
}

TEST(FastGEOCircles, CircleCircleCrossings)
{
    TUserDefPoint p1{7, 7}, p2{7, 7};
    ASSERT_TRUE(CircleIntersectionPoints({0, 0, 1}, {2, 0, 1}, p1, p2));
    ExpectPoint(p1, 1, 0);
    ExpectPoint(p2, 1, 0);
    ASSERT_TRUE(CircleIntersectionPoints({0, 0, 5}, {8, 0, 5}, p1, p2));
    ExpectPoint(p1, 4, -3);
    ExpectPoint(p2, 4, 3);
    p1 = p2 = {7, 7};
    EXPECT_FALSE(CircleIntersectionPoints({0, 0, 1}, {3, 0, 1}, p1, p2));
    EXPECT_FALSE(CircleIntersectionPoints({0, 0, 1}, {0, 0, 1}, p1, p2)); // concentric
    EXPECT_FALSE(CircleIntersectionPoints({0, 0, 1}, {0, 0, 2}, p1, p2));
    ExpectPoint(p1, 7, 7);
    ExpectPoint(p2, 7, 7);
}

TEST(FastGEOCircles, SegmentCircleCrossings)
{
    struct Case
    {
        double x1, y1, x2, y2;
        TCircle c;
        int count;
        TUserDefPoint p1, p2;
        const char* what;
    };
    const Case cases[] = {
        {-2, 0, 2, 0, {0, 0, 1}, 2, {-1, 0}, {1, 0}, "through the centre"},
        {0, 0, 2, 0, {0, 0, 1}, 1, {1, 0}, {}, "one end inside"},
        {2, 0, 0, 0, {0, 0, 1}, 1, {1, 0}, {}, "one end inside, reversed"},
        {-0.5, 0, 0.5, 0, {0, 0, 1}, 2, {-0.5, 0}, {0.5, 0}, "both ends inside"},
        {-2, 1, 2, 1, {0, 0, 1}, 1, {0, 1}, {}, "tangent"},
        {-2, 0.6, 2, 0.6, {0, 0, 1}, 2, {-0.8, 0.6}, {0.8, 0.6}, "chord"},
        {-2, 2, 2, 2, {0, 0, 1}, 0, {}, {}, "passes by"},
        {2, 0, 3, 0, {0, 0, 1}, 0, {}, {}, "ends beyond"},
        {3, 3, 3, 3, {0, 0, 1}, 0, {}, {}, "zero-length segment outside"},
        {-1, 0, 1, 0, {0, 0, 0}, 1, {0, 0}, {}, "zero radius on the segment"},
    };
    for (const Case& c : cases) {
        int count = -1;
        TUserDefPoint p1{99, 99}, p2{99, 99};
        SegmentCircleIntersectionPoints(c.x1, c.y1, c.x2, c.y2, c.c, count, p1, p2);
        EXPECT_EQ(count, c.count) << c.what;
        if (count >= 1)
            ExpectPoint(p1, c.p1.X, c.p1.Y, c.what);
        if (count == 2)
            ExpectPoint(p2, c.p2.X, c.p2.Y, c.what);
    }
}

TEST(FastGEOSegments, IntersectSegments)
{
    struct Case
    {
        double x1, y1, x2, y2, x3, y3, x4, y4;
        bool meets;
        double ix, iy;
        const char* what;
    };
    const Case cases[] = {
        {0, 0, 2, 0, 1, -1, 1, 1, true, 1, 0, "crossing"},
        {0, 0, 1, 0, 1, 0, 2, 5, true, 1, 0, "touching ends"},
        {0, 0, 2, 0, 1, 0, 3, 0, true, 1, 0, "collinear overlap, start of the second"},
        {0, 0, 2, 0, 3, 0, 1, 0, true, 1, 0, "collinear overlap, end of the second"},
        {0, 0, 1, 0, -1, 0, 2, 0, true, 0, 0, "the second holds the first"},
        {0, 0, 1, 0, 0, 1, 1, 1, false, 0, 0, "parallel"},
        {0, 0, 1, 0, 2, 0, 3, 0, false, 0, 0, "collinear apart"},
        {0, 0, 4, 4, 0, 4, 1, 3, false, 0, 0, "would cross beyond the second's end"},
        {0, 0, 4, 4, 0, 4, 4, 0, true, 2, 2, "diagonals"},
    };
    for (const Case& c : cases) {
        double ix = 99, iy = 99;
        EXPECT_EQ(IntersectSegments(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, ix, iy), c.meets) << c.what;
        if (c.meets)
            ExpectPoint({ix, iy}, c.ix, c.iy, c.what);
    }
}
