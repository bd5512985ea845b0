// The right line from the left line: the moved tangents, the radius at each
// corner, the corner on the bisector, turns through north, and the route.
#include "piers/TieLuYouxian.h"

#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

TLine Leg(TUserDefPoint a, TUserDefPoint b, double r1, double r2)
{
    TLine l;
    l.ControlValue = 1;
    l.SetPoint(0, a);
    l.SetPoint(1, b);
    SetLineValue(l, QStringLiteral("r1="), r1);
    SetLineValue(l, QStringLiteral("r2="), r2);
    return l;
}

// Two tangents meeting at the JD (0, 100); the first runs at azimuth az1,
// the second at az2 (radians, clockwise from north); radius r at the JD.
TOLines TwoTangents(double az1, double az2, double r)
{
    const TUserDefPoint jd{0, 100};
    const TUserDefPoint a{jd.X - 300 * std::sin(az1), jd.Y - 300 * std::cos(az1)};
    const TUserDefPoint b{jd.X + 300 * std::sin(az2), jd.Y + 300 * std::cos(az2)};
    TOLines o{TLine()};
    SetLineValue(o[0], QStringLiteral("isRoad="), 1);
    o.append(Leg(a, jd, 0, r));
    o.append(Leg(jd, b, r, 0));
    SetLineValue(o[1], QStringLiteral("isRoad="), 1);
    return o;
}

constexpr double kDeg = std::numbers::pi / 180;

} // namespace

TEST(RightLine, CornerRadiusAndPositionOfRightAndLeftTurns)
{
    const double r = 800, d = 5;
    struct Case
    {
        double az1, az2, radius;
    };
    // Right turns, left turns, and both through north.
    const Case cases[] = {{0, 40 * kDeg, r - d},           {0, -40 * kDeg, r + d},
                          {350 * kDeg, 15 * kDeg, r - d},  {15 * kDeg, 340 * kDeg, r + d},
                          {100 * kDeg, 160 * kDeg, r - d}, {200 * kDeg, 120 * kDeg, r + d}};
    for (const Case& c : cases) {
        const TOLines o = OffsetRightLinePolyline(TwoTangents(c.az1, c.az2, r), {d, d});
        EXPECT_NEAR(GetLineValue(o[1], QStringLiteral("r2=")), c.radius, 1e-9) << c.az1 << " " << c.az2;
        EXPECT_NEAR(GetLineValue(o[2], QStringLiteral("r1=")), c.radius, 1e-9);
        // The corner lies on the bisector, d / cos(Δ/2) from the left JD.
        const double delta = RightLineTurnAngle(c.az1, c.az2);
        const TUserDefPoint jd = o[1].ExtractPoint(1);
        EXPECT_NEAR(std::hypot(jd.X, jd.Y - 100), d / std::cos(delta / 2), 1e-9);
        const double across = c.az1 + delta / 2 + std::numbers::pi / 2; // right of the bisector's direction
        EXPECT_NEAR(jd.X, d / std::cos(delta / 2) * std::sin(across), 1e-9);
        EXPECT_NEAR(jd.Y - 100, d / std::cos(delta / 2) * std::cos(across), 1e-9);
        EXPECT_EQ(o[2].ExtractPoint(0).X, jd.X);
    }
    EXPECT_NEAR(RightLineTurnAngle(350 * kDeg, 10 * kDeg), 20 * kDeg, 1e-12);
    EXPECT_NEAR(RightLineTurnAngle(10 * kDeg, 350 * kDeg), -20 * kDeg, 1e-12);
}

TEST(RightLine, RouteIsConcentricWithTheLeftLine)
{
    const double r = 800, d = 5, delta = 40 * kDeg;
    const TJDRouteResult right = BuildRightLineRoute(TwoTangents(0, delta, r), {d, d});
    ASSERT_GT(right.Route.size(), 1);
    EXPECT_EQ(GetLineValue(right.Route[1], QStringLiteral("YX=")), 1);
    // The arc (clockwise, so of negative radius) has the left curve's centre: r / cos(Δ/2) from the left JD
    // on the inside of the turn.
    const double c = r / std::cos(delta / 2), across = delta / 2 + std::numbers::pi / 2;
    const TUserDefPoint centre{c * std::sin(across), 100 + c * std::cos(across)};
    bool arc = false;
    for (qsizetype i = 1; i < right.Route.size(); ++i) {
        const TLine& l = right.Route[i];
        EXPECT_EQ(l.LineColor, 0x008000);
        if (l.IsArc() && std::fabs(std::fabs(l.r) - (r - d)) < 1e-6) {
            arc = true;
            EXPECT_NEAR(l.po.X, centre.X, 1e-6);
            EXPECT_NEAR(l.po.Y, centre.Y, 1e-6);
        }
    }
    EXPECT_TRUE(arc);
}

TEST(RightLine, CountsMustMatchAndParallelLinesNeedOneSpacing)
{
    EXPECT_THROW(OffsetRightLinePolyline(TwoTangents(0, 40 * kDeg, 800), {5}), TarvolaError);
    // Straight on: the corner stays between the lines when the spacing is kept.
    const TOLines o = OffsetRightLinePolyline(TwoTangents(0, 0, 0), {5, 5});
    EXPECT_NEAR(o[1].ExtractPoint(1).X, 5, 1e-9);
    EXPECT_THROW(OffsetRightLinePolyline(TwoTangents(0, 0, 0), {5, 6}), TarvolaError);
}
