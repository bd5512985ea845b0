// Main points of a profile's grade line and its design point under a
// drawing point, against the circle tangent to both grades.
#include "roaddesign/RouteElements.h"

#include "RouteFixture.h"
#include "ThrownMessage.h"

#include "records/PropertyText.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

double V(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

// Grades +2 % and −2 % meeting at X 500, start chainage K1+000, start
// elevation 100, a vertical curve of 2000 at the grade point.
TOLines Profile()
{
    TLine a = Segment(0, 0, 500, 10), b = Segment(500, 10, 1000, 0);
    SetKeys(a, {{"lich1=", 1}, {"mi1=", 0}, {"IntialH0=", 100}, {"r2=", 2000}});
    return Object({a, b});
}

} // namespace

TEST(ProfileMainPoints, MarkersAtStartTangentPointsAndEnd)
{
    const TOLines m = CreateVerticalCurveMainPointMarkers(Profile(), 10);
    ASSERT_EQ(m.size() - 1, 4);
    const double half = std::atan(0.02), T = 2000 * std::tan(half); // deflection 2·atan(0.02)
    // The grade point at 1500 is no main point; the end at 2000 is.
    const double expected[] = {1000, 1500 - T * std::cos(half), 1500 + T * std::cos(half), 2000};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(V(m[i + 1], "StakeDis="), expected[i], 1e-6) << i;
        // Vertical, hanging down by the given length.
        EXPECT_NEAR(m[i + 1].Points[0].X, m[i + 1].Points[1].X, 1e-12);
        EXPECT_NEAR(m[i + 1].Points[0].Y - m[i + 1].Points[1].Y, 10, 1e-12);
    }
    // One grade line: its two ends.
    TOLines one = Profile();
    one.removeLast();
    const TOLines ends = CreateVerticalCurveMainPointMarkers(one, 10);
    ASSERT_EQ(ends.size() - 1, 2);
    EXPECT_NEAR(V(ends[1], "StakeDis="), 1000, 1e-9);
    EXPECT_NEAR(V(ends[2], "StakeDis="), 1500, 1e-9);
}

TEST(ProfileMainPoints, DesignPointOnGradeAndOnTheVerticalCurve)
{
    const TLine a = GetProfileDesignPointAtPoint(Profile(), {250, -50});
    EXPECT_NEAR(V(a, "StakeDis="), 1250, 1e-9);
    EXPECT_NEAR(V(a, "DesignH="), 105, 1e-9);
    // At the grade point: the top of the circle tangent to both grades.
    const double yc = 10 - 2000 * std::sqrt(1 + 0.02 * 0.02);
    const TLine top = GetProfileDesignPointAtPoint(Profile(), {500, 80});
    EXPECT_NEAR(V(top, "DesignH="), std::round((100 + yc + 2000) * 1000) / 1000, 1e-9);
    EXPECT_EQ(ThrownMessage([] { GetProfileDesignPointAtPoint(Profile(), {-10, 0}); }), kMsgProfileDesignData);
}
