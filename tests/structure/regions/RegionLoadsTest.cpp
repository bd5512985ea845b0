#include "RegionFixture.h"

#include "regions/RegionLoads.h"

#include "loads/LoadRegions.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/SectionData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// qc 2.5, qf 2, qv 2 kN/m², γ 26 kN/m³, L 3 m, K1 1.2, K2 1.4.
TBoundaryLoadValues Values()
{
    TBoundaryLoadValues v;
    v.crowd = 2.5;
    v.formwork = 2;
    v.vibration = 2;
    v.density = 26;
    v.segmentLength = 3;
    v.deadFactor = 1.2;
    v.liveFactor = 1.4;
    return v;
}

// The design load of a region computed by hand: (γLA + qf·L·w)·K1 + (qc + qv)·L·w·K2.
double Design(double area, double width) { return (26 * 3 * area + 2 * 3 * width) * 1.2 + 4.5 * 3 * width * 1.4; }

double P(const TLine& l) { return GetLineValue(l, QStringLiteral("p=")); }

class RegionLoads : public ::testing::Test
{
protected:
    DrawContextScope view{FixedView()};
    const TOLines rect = Section(Poly({{0, 0}, {2, 0}, {2, 1}, {0, 1}}));
};

} // namespace

TEST_F(RegionLoads, OneRegionOnTheEdgesOfARectangle)
{
    const TRegionLoadResult r =
        CalculateSectionRegionLoads(Set({Boundary(0, 1.2), Boundary(2, 1.2)}), Set({rect}), Values(), false);
    ASSERT_EQ(r.designLoads.size(), 1);
    EXPECT_NEAR(r.designLoads[0], 239.4, 1e-9);
    EXPECT_NEAR(r.designLoads[0], Design(2, 2), 1e-9);

    // The section is drawn with its top-left corner 80 pixels below the
    // boundary lines' lowest point; the arrow hangs 60 pixels from its centroid.
    ASSERT_EQ(r.sections.size(), 2);
    EXPECT_NEAR(GetOlinesTopLeftPoint(r.sections[1]).Y, 1.2 - 0.8, 1e-9);
    EXPECT_EQ(GetLineValue(r.sections[1][1], QStringLiteral("DEL=")), 1);
    ASSERT_EQ(r.arrows.size(), 2);
    const TLine arrow = r.arrows[1][1];
    EXPECT_EQ(arrow.LineGroupUseType, kJointLoadKind);
    EXPECT_EQ(arrow.LineColor, 255u);
    EXPECT_NEAR(GetLineStartPoint(arrow).X, 1, 1e-9);
    EXPECT_NEAR(GetLineStartPoint(arrow).Y, 0.4 - 0.5, 1e-9);
    EXPECT_NEAR(GetLineEndPoint(arrow).Y, 0.4 - 0.5 - 0.6, 1e-9);
    EXPECT_NEAR(P(arrow), 239.4, 1e-9);
    EXPECT_TRUE(r.transverseLoad.isEmpty());

    ASSERT_EQ(r.report.size(), 2);
    EXPECT_EQ(GetLineValue(r.report[1], QStringLiteral("OutCal=")), 1);
    EXPECT_EQ(GetLineValue(r.report[1], QStringLiteral("RongZhong=")), 26);
    EXPECT_EQ(GetLineValue(r.report[1], QStringLiteral("ZongXiangL=")), 3);
    EXPECT_NEAR(GetLineValue(r.report[1], QStringLiteral("Area=")), 2, 1e-9);
    EXPECT_NEAR(GetLineValue(r.report[1], QStringLiteral("Width=")), 2, 1e-9);
}

TEST_F(RegionLoads, CutsFallAtTheBoundaryLinesWhereverTheSectionIsDrawn)
{
    // Boundary lines inside the section: the copy is drawn from x = 0.5, yet
    // the regions are 0.5, 1 and 0.5 wide, cut where the lines stand.
    const TRegionLoadResult r =
        CalculateSectionRegionLoads(Set({Boundary(0.5, 1.2), Boundary(1.5, 1.2)}), Set({rect}), Values(), false);
    ASSERT_EQ(r.designLoads.size(), 3);
    const double widths[3] = {0.5, 1, 0.5};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(GetLineValue(r.report[i + 1], QStringLiteral("Width=")), widths[i], 1e-9) << i;
        EXPECT_NEAR(r.designLoads[i], RoundToDigits(Design(widths[i], widths[i]), 2), 1e-9) << i;
    }
    // Region 2 is drawn 1.5 lower; its arrow hangs from the unlowered centroid.
    ASSERT_EQ(r.sections.size(), 4);
    EXPECT_NEAR(GetOlinesLimit(r.sections[1]).MaxY - GetOlinesLimit(r.sections[2]).MaxY, 1.5, 1e-9);
    EXPECT_NEAR(GetOlinesLimit(r.sections[3]).MaxY, GetOlinesLimit(r.sections[1]).MaxY, 1e-9);
    EXPECT_NEAR(GetLineStartPoint(r.arrows[2][1]).Y, GetLineStartPoint(r.arrows[1][1]).Y, 1e-9);
    EXPECT_NEAR(GetLineStartPoint(r.arrows[2][1]).X - GetLineStartPoint(r.arrows[1][1]).X, 0.75, 1e-9);
}

TEST_F(RegionLoads, ARegionWithAFourLineVertexIsWeighedPartByPart)
{
    // Two triangles of area 1 meeting in (1, 1); γ·L = 12.36 per unit area.
    TOLines hourglass = Join(Poly({{0, 2}, {2, 2}, {1, 1}}), Poly({{1, 1}, {2, 0}, {0, 0}}));
    for (qsizetype i = 1; i < hourglass.size(); ++i)
        hourglass[i].LineGroupUseType = kSectionKind;
    TBoundaryLoadValues v;
    v.formwork = v.crowd = v.vibration = 0;
    v.density = 12.36;
    v.segmentLength = 1;
    v.deadFactor = 1;
    v.liveFactor = 1;
    const TRegionLoadResult parts =
        CalculateSectionRegionLoads(Set({Boundary(0, 2.2), Boundary(2, 2.2)}), Set({hourglass}), v, false);
    ASSERT_EQ(parts.designLoads.size(), 1);
    EXPECT_NEAR(parts.designLoads[0], 24.72, 1e-9); // 12.36 + 12.36, two decimals
    ASSERT_EQ(parts.sections.size(), 3);            // the two parts, no whole-region section
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(parts.sections[k][1].LineColor, kSectionColor);
        EXPECT_EQ(parts.sections[k][1].LineGroupUseType, kSectionKind);
    }
    // The arrow stands at the lower part's centroid X and at the mean height
    // of both centroids (5/3 and 1/3 above the bottom: 1).
    const TUserDefPoint top = GetOlinesTopLeftPoint(MergeOlinesSetToOlines(parts.sections));
    EXPECT_NEAR(GetLineStartPoint(parts.arrows[1][1]).X, 1, 1e-9);
    EXPECT_NEAR(GetLineStartPoint(parts.arrows[1][1]).Y, top.Y - 1, 1e-9);

    // A rectangle of the same area is weighed as one section, to 1 decimal.
    const TOLines two = Section(Poly({{0, 0}, {2, 0}, {2, 1}, {0, 1}}));
    const TRegionLoadResult whole =
        CalculateSectionRegionLoads(Set({Boundary(0, 1.2), Boundary(2, 1.2)}), Set({two}), v, false);
    EXPECT_NEAR(whole.designLoads[0], 24.7, 1e-9);
}

TEST_F(RegionLoads, TransverseLoadsUniformAndTrapezoidal)
{
    // Uniform: q = P / w = 119.7 drawn 0.5 high, 1.2 below the region section.
    const TRegionLoadResult u =
        CalculateSectionRegionLoads(Set({Boundary(0, 1.2), Boundary(2, 1.2)}), Set({rect}), Values(), true);
    ASSERT_GT(u.transverseLoad.size(), 4);
    EXPECT_EQ(u.transverseLoad[1].LineGroupUseType, kLineLoadKind);
    EXPECT_NEAR(GetLineValue(u.transverseLoad[1], QStringLiteral("P=")), 119.7, 1e-9);
    int verticals = 0;
    for (qsizetype i = 1; i < u.transverseLoad.size(); ++i) {
        const TLine& l = u.transverseLoad[i];
        EXPECT_EQ(l.LineColor, 255u);
        if (!IsVerticalLine(l))
            continue;
        ++verticals;
        EXPECT_NEAR(GetLineLength(l), 0.5, 1e-9);
        EXPECT_NEAR(GetLineValue(l, QStringLiteral("P=")), 119.7, 1e-9);
        EXPECT_EQ(GetLineValue(l, QStringLiteral("Tag=")), 1);
    }
    EXPECT_GE(verticals, 3);
    EXPECT_NEAR(GetOlinesLimit(u.transverseLoad).MinY, GetOlinesLimit(u.sections[1]).MinY - 1.2, 1e-9);
    EXPECT_NEAR(GetOlinesLimit(u.transverseLoad).MinX, 0, 1e-9);
    EXPECT_NEAR(GetOlinesLimit(u.transverseLoad).MaxX, 2, 1e-9);

    // Trapezoid 2 high at the left, 1 at the right: the end ordinates are
    // ((γ·L·h + qf·L)·K1 + (qc + qv)·L·K2) at each edge.
    const TOLines trap = Section(Poly({{0, 0}, {2, 0}, {2, 1}, {0, 2}}));
    const TRegionLoadResult t =
        CalculateSectionRegionLoads(Set({Boundary(0, 2.2), Boundary(2, 2.2)}), Set({trap}), Values(), true);
    const double qL = (3 * 2 * 26 + 2 * 3) * 1.2 + 4.5 * 3 * 1.4; // 213.3
    const double qR = (3 * 1 * 26 + 2 * 3) * 1.2 + 4.5 * 3 * 1.4; // 119.7
    EXPECT_NEAR(t.designLoads[0], Design(3, 2), 1e-9);
    ASSERT_GT(t.transverseLoad.size(), 4);
    EXPECT_NEAR(GetLineValue(t.transverseLoad[1], QStringLiteral("P=")), qL, 1e-9);
    double leftP = 0, rightP = 0, leftX = 1e30, rightX = -1e30;
    for (qsizetype i = 1; i < t.transverseLoad.size(); ++i) {
        const TLine& l = t.transverseLoad[i];
        if (!IsVerticalLine(l))
            continue;
        const double x = GetLineStartPoint(l).X;
        if (x < leftX) {
            leftX = x;
            leftP = GetLineValue(l, QStringLiteral("P="));
        }
        if (x > rightX) {
            rightX = x;
            rightP = GetLineValue(l, QStringLiteral("P="));
        }
    }
    EXPECT_NEAR(leftP, qL, 1e-9);
    EXPECT_NEAR(rightP, qR, 1e-9);
}

TEST_F(RegionLoads, ZeroLoadsStillDrawTheTransverseLoad)
{
    // The first region's load is the scale of the drawn heights; at zero
    // the pieces are drawn at the reference height instead of dividing by it.
    TBoundaryLoadValues zero;
    zero.formwork = zero.crowd = zero.vibration = zero.density = 0;
    const TRegionLoadResult r =
        CalculateSectionRegionLoads(Set({Boundary(0, 1.2), Boundary(2, 1.2)}), Set({rect}), zero, true);
    ASSERT_GT(r.transverseLoad.size(), 4);
    for (qsizetype i = 1; i < r.transverseLoad.size(); ++i) {
        EXPECT_TRUE(std::isfinite(GetLineStartPoint(r.transverseLoad[i]).Y));
        EXPECT_EQ(GetLineValue(r.transverseLoad[i], QStringLiteral("P=")), 0);
    }
}

TEST_F(RegionLoads, RefusalsNameTheCounts)
{
    const struct
    {
        TOLinesSet boundaries, sections;
        const char* message;
    } cases[] = {
        {Set({Boundary(0, 1.2)}), Set({rect}), "绘制边界线不能够少于两条"},
        {Set({Boundary(0, 1.2), Boundary(2, 1.2)}), Set({}),
         "矩形框中无截面对象,或有0个截面对象,有多个截面对象时,请删除多余的截面对象，操作失败"},
        {Set({Boundary(0, 1.2), Boundary(2, 1.2)}), Set({rect, rect}),
         "矩形框中无截面对象,或有2个截面对象,有多个截面对象时,请删除多余的截面对象，操作失败"},
    };
    for (const auto& c : cases) {
        ExpectRefusal([&] { CalculateSectionRegionLoads(c.boundaries, c.sections, Values(), false); }, c.message);
    }
}
