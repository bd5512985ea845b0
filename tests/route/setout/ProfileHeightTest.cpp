// Design heights of a profile object at a chainage and at an offset, and
// ground lines from measured points.
#include "setout/ProfileHeight.h"
#include "setout/RailwayProfile.h"

#include "RouteFixture.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Grade points K1+000 100 m, K1+600 106 m (vertical curve R 10000), K2+200 103 m.
TOLines RailwayProfile()
{
    TTextTable g{{"", "里程", "高程", "半径"},
                 {"1", "1000", "100", "0"},
                 {"2", "1600", "106", "10000"},
                 {"3", "2200", "103", "0"}};
    return CreateRailwayProfileOlines(g, {{"", "断链前里程", "断链长度"}}).Profile;
}

} // namespace

TEST(ProfileHeight, DesignHeightAtChainage)
{
    const TOLines profile = RailwayProfile();
    ASSERT_EQ(GetLineValue(profile[1], QStringLiteral("Ratio=")), 0.2);
    for (double k : {1000.0, 1200.0, 1524.0, 1550.0, 1600.0, 1640.0, 1675.0, 2000.0, 2200.0}) {
        // On the crest the tangent height less x²/2R measured from the curve start.
        double expected = k <= 1600 ? 100 + 0.01 * (k - 1000) : 106 - 0.005 * (k - 1600);
        if (k > 1525 && k < 1675) {
            const double x1 = k - 1525, x2 = 1675 - k;
            expected = k <= 1600 ? expected - x1 * x1 / 20000 : expected - x2 * x2 / 20000;
        }
        EXPECT_NEAR(GetDesignHeightAtChainage(profile, k), expected, 1e-4) << k;
    }
    EXPECT_NEAR(GetDesignHeightAtChainage(profile, 1600), 106 - 75.0 * 75 / 20000, 1e-4);
    // Outside the profile (beyond the 0.001 tolerance) and of an absent object: -100.
    EXPECT_NEAR(GetDesignHeightAtChainage(profile, 999.9995), 100, 1e-6);
    EXPECT_EQ(GetDesignHeightAtChainage(profile, 999.998), kNoDesignHeight);
    EXPECT_EQ(GetDesignHeightAtChainage(profile, 2200.01), kNoDesignHeight);
    EXPECT_EQ(GetDesignHeightAtChainage(TOLines(), 1200), kNoDesignHeight);
    // A ratio of 0 cannot be undone: the lines are read as drawn.
    TOLines unscaled = profile;
    SetLineValue(unscaled[1], QStringLiteral("Ratio="), 0);
    EXPECT_NE(GetDesignHeightAtChainage(unscaled, 1100), kNoDesignHeight);
    EXPECT_TRUE(std::isfinite(GetDesignHeightAtChainage(unscaled, 1100)));
}

TEST(ProfileHeight, HeightAtOffset)
{
    // A section line from the base point (10, 20): 2 % up to 5 m left, a
    // crest to the right, and a line above it that the vertical at +3 meets too.
    TLine a = Segment(10, 20, 5, 20.1);
    SetKeys(a, {{"basePt1x=", 10}, {"basePt1y=", 20}});
    const TLine b = Segment(10, 20, 12, 22);
    const TLine c = Segment(12, 22, 14, 20);
    const TLine e = Segment(12.5, 24, 14, 24);
    const TOLines o{TLine(), a, b, c, e};
    EXPECT_NEAR(GetProfileHeightAtOffset(o, -2.5), 0.05, 1e-12);
    EXPECT_NEAR(GetProfileHeightAtOffset(o, 1), 1, 1e-12);
    EXPECT_NEAR(GetProfileHeightAtOffset(o, 2.25), 1.75, 1e-12);
    EXPECT_EQ(GetProfileHeightAtOffset(o, 20), 0); // not crossed
    EXPECT_EQ(GetProfileHeightAtOffset(o, 3), 0);  // crossed twice
    EXPECT_EQ(GetProfileHeightAtOffset(TOLines(), 1), 0);
}

TEST(ProfileHeight, GroundLineFromPoints)
{
    auto point = [](double offset, double h) {
        TLine l = Segment(0, 0, 1, 0);
        l.tagD = offset;
        SetKeys(l, {{"Height=", h}});
        return l;
    };
    TOLines circles, ground;
    // Given out of order, two at the same offset: every point once, in offset order.
    CreateEarthLineOlinesFromPoints({100, 50}, {TLine(), point(5, 11), point(-5, 9), point(0, 10), point(5, 12)},
                                    circles, ground, 10);
    ASSERT_EQ(circles.size() - 1, 4);
    ASSERT_EQ(ground.size() - 1, 3);
    EXPECT_EQ(GetLineValue(ground[1], QStringLiteral("ptCount=")), 4);
    EXPECT_EQ(ground[1].ExtractPoint(0), (TUserDefPoint{95, 49}));
    EXPECT_EQ(GetLineValue(ground[1], QStringLiteral("a1=")), -5);
    EXPECT_EQ(GetLineValue(ground[2], QStringLiteral("h2=")), 10);
    EXPECT_EQ(GetLineValue(ground[3], QStringLiteral("h3=")), 11);
    EXPECT_EQ(GetLineValue(ground[3], QStringLiteral("h4=")), 12);
    for (qsizetype i = 1; i < ground.size(); ++i)
        EXPECT_EQ(GetLineValue(ground[i], QStringLiteral("earthLine=")), 1);

    // One point: a segment of length 4 centred on it.
    CreateEarthLineOlinesFromPoints({0, 0}, {TLine(), point(2, 3)}, circles, ground, 0);
    ASSERT_EQ(ground.size(), 2);
    EXPECT_EQ(ground[1].ExtractPoint(0), (TUserDefPoint{0, 3}));
    EXPECT_EQ(ground[1].ExtractPoint(1), (TUserDefPoint{4, 3}));
    EXPECT_EQ(circles.size(), 2);
}
