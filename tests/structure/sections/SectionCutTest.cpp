#include "SectionCheckFixtures.h"

#include "records/CalcWarnings.h"
#include "sections/SectionCut.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TSecCutParameters At(const TOLines& s, double depth) { return GetSecParameterOfPoint(s, SecCenterPt(s), depth); }

// A 2 x 1.6 box with a 1.2 x 0.8 cell 0.4 above the bottom.
TOLines Box()
{
    return SectionOf({{{0, 0}, {2, 0}, {2, 1.6}, {0, 1.6}}, {{0.4, 0.4}, {1.6, 0.4}, {1.6, 1.2}, {0.4, 1.2}}});
}

} // namespace

TEST(SectionCut, RectangleWidthAndFirstMomentAboutTheCentroid)
{
    const double b = 0.5, h = 1.2;
    const TOLines s = RectSection(b, h);
    const TUserDefPoint c = SecCenterPt(s);
    EXPECT_NEAR(c.X, b / 2, 1e-12);
    EXPECT_NEAR(c.Y, h / 2, 1e-12);
    for (const double y : {0.0, 0.1, 0.3, 0.6, 0.95, 1.2}) {
        const TSecCutParameters p = At(s, y);
        EXPECT_NEAR(p.b, b, 1e-9) << y;
        EXPECT_NEAR(p.S, b * y * (h / 2 - y / 2), 1e-9) << y;
    }
    // The same level given by a horizontal line: its depth comes back.
    const TSecCutParameters l = GetSecParameterOfPointByHorizontalLine(s, GetLineFromTwoPoint({-1, 0.9}, {2, 0.9}));
    EXPECT_NEAR(l.y, 0.3, 1e-12);
    EXPECT_NEAR(l.S, b * 0.3 * (h / 2 - 0.15), 1e-9);
    // A line that does not reach the vertical centre line.
    const TSecCutParameters miss =
        GetSecParameterOfPointByHorizontalLine(s, GetLineFromTwoPoint({0.3, 0.9}, {0.5, 0.9}));
    EXPECT_EQ(miss.b, 0);
    EXPECT_EQ(miss.S, 0);
}

TEST(SectionCut, BoxHolesAndTheirEdges)
{
    const TOLines s = Box();
    int index = -1;
    const TOLines outer = GetOuterClosedPolyOlines(s, index);
    EXPECT_EQ(index, 1);
    EXPECT_NEAR(std::fabs(GetClosedOlinesArea(outer)), 3.2, 1e-12);
    // Through the cell: the outer width minus the hole's; S by hand about
    // the centroid at 0.8: top slab 2 x 0.4 at 0.6 above it, webs 0.8 x
    // 0.2 deep at 0.3.
    const TSecCutParameters p = At(s, 0.6);
    EXPECT_NEAR(p.b, 0.8, 1e-9);
    EXPECT_NEAR(p.S, 2 * 0.4 * 0.6 + 0.8 * 0.2 * 0.3, 1e-9);
    // Along the top edge of the cell the width is the smaller neighbour's.
    EXPECT_NEAR(At(s, 0.4).b, 0.8, 1e-9);
    EXPECT_NEAR(At(s, 0.4).S, 2 * 0.4 * 0.6, 1e-9);
    // Below the section: nothing.
    EXPECT_EQ(At(s, 1.7).b, 0);
}

TEST(SectionCut, ANonConvexHoleIsRefusedWithAWarning)
{
    // A U-shaped cell: a level through its two prongs crosses it four times.
    const TOLines s = SectionOf({{{0, 0}, {3, 0}, {3, 2}, {0, 2}},
                                 {{0.5, 0.5}, {2.5, 0.5}, {2.5, 1.5}, {2, 1.5}, {2, 1}, {1, 1}, {1, 1.5}, {0.5, 1.5}}});
    TCalcWarnings w;
    const TSecCutParameters p = GetSecParameterOfPoint(s, {1.5, 1}, 0.75);
    EXPECT_EQ(p.b, 0);
    EXPECT_EQ(p.S, 0);
    EXPECT_EQ(w.Texts(), QStringList{QStringLiteral(
                             "本截面的空洞为非规则截面，程序未作处理（GetSecParameterOfPoint），计算失败！")});
    // Below the prongs the hole is crossed twice.
    TCalcWarnings none;
    EXPECT_NEAR(GetSecParameterOfPoint(s, {1.5, 1}, 1.25).b, 1, 1e-9);
    EXPECT_TRUE(none.IsEmpty());
}

TEST(SectionCut, CircleMeasuredAlongItsArcs)
{
    // First moment of a circle's half above the centre: 2r³/3.
    const double r = 0.5;
    const TOLines s = CircleSection(2 * r);
    const TSecCutParameters p = At(s, r);
    EXPECT_NEAR(p.b, 2 * r, 1e-4);
    EXPECT_NEAR(p.S, 2 * r * r * r / 3, 1e-9);
}
