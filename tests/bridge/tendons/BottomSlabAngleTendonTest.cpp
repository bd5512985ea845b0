// Bottom-slab tendons given by their bend angles over a flat girder 2 deep:
// the heights one metre beyond the anchors, the angles measured back with
// and without the automatic adjustment, and the tendon whose bends are 8
// chords of the given radius.
#include "tendons/BottomSlabAngleTendon.h"

#include "GirderSegmentFixtures.h"

#include "kernel/LineConstruct.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

TOLinesSet Girder()
{
    TOLinesSet s{TOLines()};
    for (int i = 0; i < 3; ++i)
        s.append(SegmentAt(10.0 * i, 10, 2, 2, i + 1));
    return s;
}

double Deg(double a) { return a * std::numbers::pi / 180; }

} // namespace

TEST(BottomSlabAngleTendon, HeightsBeyondTheAnchorsAndAnglesMeasuredBack)
{
    const TOLinesSet g = Girder();
    double LH2 = 0, RH2 = 0;
    CalculateLH2RH2OfBottomPsbOlines(LH2, RH2, 12, 30, 0.5, 0.8, 0.2, 1.5, 1, 1, g[1], g[3], g);
    EXPECT_NEAR(LH2, 0.8 - std::tan(Deg(12)), 1e-12);
    EXPECT_NEAR(RH2, 1.5 - std::tan(Deg(30)), 1e-12);

    double a1 = 0, a2 = 0, ld1 = 0.5, lh1 = 0.75, rd1 = 0.2, rh1 = 1.5;
    CalculateAngleOfBottomPsbOlines(a1, a2, ld1, lh1, 1.361, 0.373, rd1, rh1, 1.139, 0.241, 1, 3, g, false);
    EXPECT_NEAR(a1, std::round(std::atan((0.75 - 0.373) / 1.361) * 180 / std::numbers::pi * 1000) / 1000, 1e-12);
    EXPECT_NEAR(a2, std::round(std::atan((1.5 - 0.241) / 1.139) * 180 / std::numbers::pi * 1000) / 1000, 1e-12);
    EXPECT_EQ(ld1, 0.5);

    // Adjusted: a cantilever-cast anchor segment and a side straight one.
    TOLinesSet typed = g;
    SetLineValue(typed[1][1], QStringLiteral("HLD="), 0);
    SetLineValue(typed[3][1], QStringLiteral("HLD="), 3);
    CalculateAngleOfBottomPsbOlines(a1, a2, ld1, lh1, 1.361, 0.373, rd1, rh1, 1.139, 0.241, 1, 3, typed, true);
    EXPECT_EQ(a1, 12);
    EXPECT_EQ(ld1, 0.6);
    EXPECT_GT(lh1, 0.28);
    EXPECT_EQ(a2, 30);
    EXPECT_EQ(rd1, 0);
    EXPECT_EQ(rh1, 1.6);
    // A second point at the anchor divides by nothing: refused.
    EXPECT_THROW(CalculateAngleOfBottomPsbOlines(a1, a2, ld1, lh1, 0, 0.373, rd1, rh1, 1.139, 0.241, 1, 3, g, false),
                 TarvolaError);
}

TEST(BottomSlabAngleTendon, EachBendIsEightChordsOfTheRadius)
{
    const TOLinesSet g = Girder();
    const TOLines t = CreateBottomPsbOlinesByAngle(0.5, 0.8, 12, 0.5, 0.8, 12, 0.15, 1, 3, 6, g);
    ASSERT_GT(t.size(), 19);
    for (qsizetype i = 1; i < t.size(); ++i)
        EXPECT_EQ(t[i].r, 0) << i;
    EXPECT_NEAR(GetLineStartPoint(t[1]).X, 0.5, 1e-9);
    EXPECT_NEAR(GetLineStartPoint(t[1]).Y, -1.2, 1e-9);
    EXPECT_NEAR(GetLineEndPoint(t.last()).X, 29.5, 1e-9);
    EXPECT_NEAR(GetLineEndPoint(t.last()).Y, -1.2, 1e-9);
    const TUserDefPoint a = GetLineStartPoint(t[1]), b = GetLineEndPoint(t[1]);
    EXPECT_NEAR((b.Y - a.Y) / (b.X - a.X), -std::tan(Deg(12)), 1e-9);
    // Lines 2..9 are the left bend: equal chords of a circle of radius 6
    // turning 12° in all, the run 0.15 above the bottom after them.
    const double c = std::hypot(GetLineEndPoint(t[2]).X - GetLineStartPoint(t[2]).X,
                                GetLineEndPoint(t[2]).Y - GetLineStartPoint(t[2]).Y);
    for (int i = 2; i <= 9; ++i)
        EXPECT_NEAR(std::hypot(GetLineEndPoint(t[i]).X - GetLineStartPoint(t[i]).X,
                               GetLineEndPoint(t[i]).Y - GetLineStartPoint(t[i]).Y),
                    c, 1e-9);
    EXPECT_NEAR(c, 2 * 6 * std::sin(Deg(12) / 16), 1e-9);
    EXPECT_NEAR(GetLineEndPoint(t[9]).Y, -2 + 0.15, 1e-9);
    EXPECT_EQ(GetLineValue(t[1], QStringLiteral("TYP=")), 3);
    EXPECT_EQ(GetLineValue(t[1], QStringLiteral("LD2=")), 1);
    EXPECT_THROW(CreateBottomPsbOlinesByAngle(0.5, 0.8, 12, 0.5, 0.8, 12, 0.15, 2, 2, 6, g), TarvolaError);
}
