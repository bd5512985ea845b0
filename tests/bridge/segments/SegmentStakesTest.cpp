// Four-sided blocks of section regions, stake lines at the segment joints
// and sections turned onto a stake line.
#include "GirderSegmentFixtures.h"
#include "segments/SegmentStakes.h"

#include "objects/GeoEquality.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "sections/ClosedOutlines.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

TOLines Polygon(std::initializer_list<TUserDefPoint> pts)
{
    const QList<TUserDefPoint> p(pts);
    TOLines o{TLine()};
    for (qsizetype i = 0; i < p.size(); ++i)
        o.append(GetLineFromTwoPoint(p[i], p[(i + 1) % p.size()]));
    return o;
}

double Area(const TOLines& o) { return std::abs(GetArrangedClosedOlinesArea(o)); }

} // namespace

TEST(SegmentStakes, BlocksAreFourSided)
{
    // A web with a haunch on each side at the top and bottom: 4 points left
    // and right; the three blocks cover it.
    const TOLines web = Polygon({{0, 0}, {3, 0}, {2, -1}, {2, -4}, {3, -5}, {0, -5}, {1, -4}, {1, -1}});
    const TOLines rect = Polygon({{0, 0}, {1, 0}, {1, -1}, {0, -1}});
    // Five lines, two points left of the middle and three right: the top block only.
    const TOLines five = Polygon({{0, 0}, {3, 0}, {3, -1}, {2, -2}, {0, -2}});
    const TOLinesSet out = GetModifiedBlockSecOlinesSet({TOLines(), rect, web, five});
    ASSERT_EQ(out.size(), 6);
    EXPECT_TRUE(IsGeometricSameOlines(out[1], rect));
    double sum = 0;
    for (int i = 2; i <= 4; ++i) {
        EXPECT_EQ(out[i].size(), 5);
        sum += Area(out[i]);
    }
    EXPECT_NEAR(sum, Area(web), 1e-9);
    EXPECT_NEAR(Area(out[2]), (3 + 1) / 2.0, 1e-9); // the top haunch, a trapezium
    EXPECT_EQ(out[5].size(), 5);
    EXPECT_NEAR(Area(out[5]), (2 + 1) / 2.0 * 3, 1e-9); // (0, 0), (3, 0), (3, −1), (0, −2)
}

// A girder drawn with its top at Y 7: the stakes stand at the joints and end
// on the centre line Y 0, whatever the drawing's elevation.
TEST(SegmentStakes, StakesAlongTheGirderWithoutARoute)
{
    TOLinesSet segs{TOLines(), SegmentAt(0, 4, 2, 2, 1), SegmentAt(4, 4, 2, 2, 2), SegmentAt(8, 4, 2, 2, 3)};
    for (qsizetype i = 1; i < segs.size(); ++i)
        MoveOlinesInPlace(segs[i], 0, 7);
    const TOLines s = GetNeededStakeOlinesOfCs1605Olines(segs, {});
    ASSERT_EQ(s.size(), 5);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(GetLineValue(s[i], QStringLiteral("lenDis=")), 4.0 * (i - 1));
        EXPECT_EQ(s[i].LineGroupUseType, kStakeLineKind);
        EXPECT_NEAR(s[i].ExtractPoint(0).X, 4.0 * (i - 1), 1e-12);
        EXPECT_NEAR(s[i].ExtractPoint(1).X, 4.0 * (i - 1), 1e-12);
        EXPECT_NEAR(s[i].ExtractPoint(1).Y - s[i].ExtractPoint(0).Y, 10, 1e-12);
        EXPECT_NEAR(s[i].ExtractPoint(1).Y, 0, 1e-12);
    }
}

// A vertical stake line ending at (50, 20) with "Left=" 1: the deck of the
// section comes onto it, every point below the deck is projected with its
// height in "Z1="/"Z2="; a line lying on the stake line keeps its ends.
TEST(SegmentStakes, SectionOnAStakeLine)
{
    TLine stake = GetLineFromTwoPoint({50, 10}, {50, 20});
    SetLineValue(stake, QStringLiteral("Left="), 1);
    const TOLines sec = Polygon({{0, 0}, {6, 0}, {6, -2}, {0, -2}});
    const TOLinesSet out = GetCurveBrigeSecOLinesSet({TOLines(), sec}, stake);
    ASSERT_EQ(out.size(), 2);
    int onLine = 0, withHeights = 0;
    for (qsizetype i = 1; i < out[1].size(); ++i) {
        const TLine& l = out[1][i];
        for (int e : {0, 1})
            EXPECT_NEAR(l.ExtractPoint(e).X, 50, 1e-9);
        const QString text = NumericText(l);
        if (!text.contains(QStringLiteral("Z1=")) && !text.contains(QStringLiteral("Z2="))) {
            ++onLine;
            EXPECT_NEAR(std::abs(l.ExtractPoint(0).Y - l.ExtractPoint(1).Y), 6, 1e-9);
        } else {
            ++withHeights;
        }
    }
    EXPECT_EQ(onLine, 1);
    EXPECT_EQ(withHeights, 3);
    // The bottom line has both ends 2 from the stake line, on one side.
    double z[2] = {0, 0};
    for (qsizetype i = 1; i < out[1].size(); ++i) {
        const TLine& l = out[1][i];
        if (NumericText(l).contains(QStringLiteral("Z1=")) && NumericText(l).contains(QStringLiteral("Z2="))) {
            z[0] = GetLineValue(l, QStringLiteral("Z1="));
            z[1] = GetLineValue(l, QStringLiteral("Z2="));
        }
    }
    EXPECT_NEAR(std::abs(z[0]), 2, 1e-9);
    EXPECT_EQ(z[0], z[1]);
}
