#include "KernelFixtures.h"
#include "kernel/LineBasics.h"
#include "kernel/LineMeasure.h"

#include <cstring>
#include <iterator>
#include <vector>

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

TEST(LineMeasure, ALineThatIsNotCurvedMeasuresAsStraight)
{
    TLine l = Seg(0, 0, 10, 0);
    EXPECT_DOUBLE_EQ(GetLineLength(l), 10);
    // A radius below the curved threshold (float noise): the line is as long
    // as its ends are apart, and its middle lies half way.
    for (const double r : {5e-8, -5e-8, 1e-12}) {
        l.r = r;
        l.po = {5, -3};
        EXPECT_FALSE(IsCurvedLine(l));
        EXPECT_DOUBLE_EQ(GetLineLength(l), 10) << r;
        EXPECT_PT(GetPointOfLineAtLength(l, GetLineLength(l) / 2), 5, 0);
    }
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

// Point pairs whose gaps lie a few steps of rounding either side of 1e-4,
// 1e-5 and 1e-6 in one or both coordinates, far from the origin and near it,
// with infinities and NaN: the same-point test and the centre test of one
// straight line and the length test of a line kept in an object decide as
// the root of the sum of squares does, and the line type as its hypot does.
TEST(LineMeasure, ThresholdShortcutsDecideAsTheRootDoes)
{
    std::vector<double> gaps = {0,      5e-324, 1e-300,   0.5e-4,    0.70710678118654752e-4, 0.7071068e-6,
                                0.5e-6, 1,      HUGE_VAL, -HUGE_VAL, std::nan(""),           1e200};
    for (double t : {1e-4, 1e-5, 1e-6, 0.70710678118654752e-4, 0.70710678118654752e-5, 0.70710678118654752e-6}) {
        double up = t, down = t;
        for (int k = 0; k < 4; ++k) {
            gaps.push_back(up);
            gaps.push_back(down);
            up = std::nextafter(up, HUGE_VAL);
            down = std::nextafter(down, 0.0);
        }
    }
    // The same-point test compares the sum of squares with 1e-8 in place of
    // the root with 1e-4: the root of 1e-8 is at least 1e-4, that of the
    // double below it less.
    EXPECT_GE(std::sqrt(1e-8), 1e-4);
    EXPECT_LT(std::sqrt(std::nextafter(1e-8, 0.0)), 1e-4);
    const double bases[] = {0, 1e-9, 123.456, -9876543.21};
    for (double base : bases)
        for (double gx : gaps)
            for (double gy : gaps)
                for (double sign : {1.0, -1.0}) {
                    const TUserDefPoint p{base, -base}, q{base + sign * gx, -base + gy};
                    ASSERT_EQ(IsSamePoint(p, q), GetDistanceOfTwoPoint(p, q) < 1e-4) << base << " " << gx << " " << gy;
                    TLine l = Seg(p.X, p.Y, q.X, q.Y);
                    TOLines kept;
                    AppendLineToOlines(kept, l);
                    const double dx = q.X - p.X, dy = q.Y - p.Y;
                    ASSERT_EQ(kept.size() == 2, !(std::sqrt(dx * dx + dy * dy) < 1e-6))
                        << base << " " << gx << " " << gy;
                    l.r = 1;
                    const TLineType hypotType =
                        std::hypot(l.Points[1].X - l.Points[0].X, l.Points[1].Y - l.Points[0].Y) < 1e-6 ? ltCircle
                                                                                                        : ltArc;
                    ASSERT_EQ(l.GetLineType(), hypotType) << base << " " << gx << " " << gy;
                    TLine a = Seg(0, 0, 1, 1), b = Seg(1, 1, 0, 0);
                    a.po = p;
                    b.po = q;
                    ASSERT_EQ(IsGeometricSameLine(a, b), GetDistanceOfTwoPoint(p, q) < 1e-5) << base << " " << gx;
                }
}

namespace {

// The crossing of two extended lines with the parallel test on hypot, as it
// was: the reference the shortcut on squares is compared with.
TPointsSet HypotLinesIntersection(const TLine& line1, const TLine& line2)
{
    const TUserDefPoint p = GetLineStartPoint(line1), q = GetLineStartPoint(line2);
    const TUserDefPoint d1 = GetLineEndPoint(line1) - p, d2 = GetLineEndPoint(line2) - q;
    const double l1 = std::hypot(d1.X, d1.Y), l2 = std::hypot(d2.X, d2.Y);
    if (l1 == 0 || l2 == 0)
        return {};
    const double cross = d1.X * d2.Y - d1.Y * d2.X;
    if (std::fabs(cross / (l1 * l2)) < 1e-7)
        return {};
    const double t = ((q.X - p.X) * d2.Y - (q.Y - p.Y) * d2.X) / cross;
    return {TUserDefPoint(), TUserDefPoint(p.X + d1.X * t, p.Y + d1.Y * t)};
}

} // namespace

// Line pairs at angles whose sine lies on and around 1e-7, parallel, at right
// angles, of zero length, with NaN, on scales from 1e-80 to 1e80: the
// crossing (or none) is the hypot test's, to the bit.
TEST(LineMeasure, ExtendedCrossingDecidesParallelAsHypotDoes)
{
    unsigned seed = 5;
    const auto uniform = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return double((seed >> 8) & 0xFFFFFF) / double(0x1000000);
    };
    const double sines[] = {0, 1e-7, 0.9e-7, 1.1e-7, 0.8e-7, 1.25e-7, 0.5, 1, 1e-3, 1e-12};
    const double scales[] = {1, 1e-3, 1e3, 1e-69, 1e69, 1e-80, 1e80};
    int crossings = 0;
    for (int i = 0; i < 40000; ++i) {
        const double scale = scales[i % std::size(scales)];
        const double angle = 6.283185307179586 * uniform();
        const double sine = sines[(i / 7) % std::size(sines)] * (1 + 1e-6 * (uniform() - 0.5));
        const TUserDefPoint p{scale * (uniform() - 0.5), scale * (uniform() - 0.5)};
        const TUserDefPoint q{scale * (uniform() - 0.5), scale * (uniform() - 0.5)};
        const double l1 = scale * (0.1 + uniform()), l2 = scale * (i % 101 == 0 ? 0 : 0.1 + uniform());
        const double turn = std::asin(std::min(1.0, sine)) * (uniform() < 0.5 ? 1 : -1) + (i % 3 == 0 ? M_PI : 0);
        TLine a = Seg(p.X, p.Y, p.X + l1 * std::cos(angle), p.Y + l1 * std::sin(angle));
        TLine b = Seg(q.X, q.Y, q.X + l2 * std::cos(angle + turn), q.Y + l2 * std::sin(angle + turn));
        if (i % 997 == 0)
            b.Points[1].X = std::nan("");
        const TPointsSet got = GetExtendedLinesIntersection(a, b), want = HypotLinesIntersection(a, b);
        ASSERT_EQ(got.size(), want.size()) << i;
        crossings += !want.isEmpty();
        for (qsizetype k = 0; k < want.size(); ++k)
            ASSERT_TRUE(std::memcmp(&got[k], &want[k], sizeof(TUserDefPoint)) == 0) << i;
    }
    EXPECT_GT(crossings, 1000);
}
