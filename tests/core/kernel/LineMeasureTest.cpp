#include "KernelFixtures.h"
#include "kernel/LineMeasure.h"

TEST(LineMeasure, StraightLengthAndPointsBeyondTheEnds)
{
    const TLine l = Seg(0, 0, 3, 4);
    EXPECT_DOUBLE_EQ(GetLineLength(l), 5);
    EXPECT_PT(GetPointOfLineAtLength(l, 10), 6, 8);
    EXPECT_PT(GetPointOfLineAtLength(l, -5), -3, -4);
    EXPECT_PT(GetPointOfLineAtLength(l, 0), 0, 0);
    EXPECT_PT(GetPointAtHalfLength(l), 1.5, 2);
}

TEST(LineMeasure, ArcAnglesLengthsAndPointsFollowTheSignOfR)
{
    struct Case
    {
        double r;
        double sweep;
        double length;
    };
    const Case cases[] = {{2, kPi / 2, kPi}, {-2, -3 * kPi / 2, 3 * kPi}};
    for (const Case& c : cases) {
        const TLine a = Arc({2, 0}, {0, 2}, {0, 0}, c.r);
        EXPECT_NEAR(GetLineArcAngle(a), c.sweep, 1e-9) << c.r;
        EXPECT_NEAR(GetLineLength(a), c.length, 1e-9) << c.r;
        EXPECT_PT(GetPointOfLineAtLength(a, c.length), 0, 2);
    }
    // Beyond the end the point keeps running on the circle.
    EXPECT_PT(GetPointOfLineAtLength(Arc({2, 0}, {0, 2}, {0, 0}, 2), 2 * kPi), -2, 0);
    EXPECT_PT(GetPointOfLineAtLength(Arc({2, 0}, {0, 2}, {0, 0}, 2), -kPi), 0, -2);
}

TEST(LineMeasure, FullCircle)
{
    const TLine c = Arc({2, 0}, {2, 0}, {0, 0}, 2);
    EXPECT_TRUE(IsCircleLine(c));
    EXPECT_DOUBLE_EQ(GetLineLength(c), 4 * kPi);
    EXPECT_PT(GetPointOfLineAtLength(c, kPi), 0, 2);
    EXPECT_PT(GetPointOfLineAtLength(Arc({2, 0}, {2, 0}, {0, 0}, -2), kPi), 0, -2);
}

TEST(LineMeasure, OnlyAnExactlyZeroRadiusMeasuresAsStraight)
{
    TLine l = Seg(0, 0, 10, 0);
    EXPECT_DOUBLE_EQ(GetLineLength(l), 10);
    // Below the curved threshold yet not 0: measured by the arc rule, |r| × sweep.
    l.r = 5e-8;
    EXPECT_FALSE(IsCurvedLine(l));
    EXPECT_LT(GetLineLength(l), 1e-6);
}

TEST(LineMeasure, AnglesOfPointPairs)
{
    EXPECT_NEAR(GetAngleOfTwoPoint({0, 0}, {0, -1}), 3 * kPi / 2, 1e-9);
    EXPECT_NEAR(GetAngleOfTwoPoint({0, 0}, {-1, 0}), kPi, 1e-9);
    EXPECT_NEAR(GetAngleOfTwoPoint({1, 1}, {2, 2}), kPi / 4, 1e-9);
    EXPECT_DOUBLE_EQ(GetAngleOfTwoPoint({1, 1}, {1, 1}), 0);
    EXPECT_DOUBLE_EQ(GetSlopeAngleOfTwoPoints({0, 0}, {1e-6, 5}), kPi / 2);
    EXPECT_DOUBLE_EQ(GetNormalAngleOfTwoPoints({0, 3}, {5, 3 + 1e-6}), kPi / 2);
    EXPECT_NEAR(GetSlopeAngleOfTwoPoints({0, 0}, {1, 1}), kPi / 4, 1e-12);
}

TEST(LineMeasure, AnglesAtACentre)
{
    // Legs of lengths 1 and 3 at a right angle.
    EXPECT_NEAR(GetIncludedAngleAtCenter({1, 0}, {0, 3}, {0, 0}), kPi / 2, 1e-9);
    EXPECT_NEAR(GetIncludedAngleAtCenter({3, 0}, {0, 1}, {0, 0}), kPi / 2, 1e-9);
    EXPECT_DOUBLE_EQ(GetIncludedAngleAtCenter({0, 0}, {0, 1}, {0, 0}), 0);
    EXPECT_NEAR(GetCcwAngleAtCenter({1, 0}, {0, 1}, {0, 0}), kPi / 2, 1e-9);
    EXPECT_NEAR(GetCcwAngleAtCenter({0, 1}, {1, 0}, {0, 0}), 3 * kPi / 2, 1e-9);
    EXPECT_DOUBLE_EQ(GetCcwAngleAtCenter({1, 0}, {2, 0}, {0, 0}), 0);
    EXPECT_NEAR(GetArcAngleOfPoints({1, 0}, {1, 0}, {0, 0}, -1), -2 * kPi, 1e-12);
}

TEST(LineMeasure, PointsTowardsAndRotations)
{
    EXPECT_PT(GetPointAtDistanceTowards({1, 1}, {1, 1}, 7), 1, 1);
    EXPECT_PT(GetPointAtDistanceTowards({0, 0}, {0, 2}, -3), 0, -3);
    EXPECT_PT(RotatePointAroundPoint({1, 0}, {0, 0}, kPi / 2), 0, 1);
    EXPECT_PT(RotatePointAroundCenter({1, 1}, {2, 1}, kPi), 0, 1);
    EXPECT_PT(GetPointByAngleAndDistance({0, 0}, {10, 0}, 2, kPi / 2), 0, 2);
    EXPECT_PT(GetHalfwayPoint({1, 3}, {2, 5}), 1.5, 4);
}

TEST(LineMeasure, LengthFromStartToPointAndTangentVertex)
{
    EXPECT_DOUBLE_EQ(GetLengthFromStartToPoint(Seg(0, 0, 10, 0), {3, 4}), 5);
    EXPECT_NEAR(GetLengthFromStartToPoint(Arc({1, 0}, {-1, 0}, {0, 0}, 1), {0, 1}), kPi / 2, 1e-9);
    EXPECT_PT(GetArcDataVertexPoint({{1, 0}, {0, 1}, {0, 0}, 1}), 1, 1);
}
