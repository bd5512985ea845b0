#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "sections/BarRounding.h"
#include "sections/ClosedOutlines.h"
#include "sections/SectionMeasures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TOLines Poly(std::initializer_list<TUserDefPoint> pts)
{
    const QList<TUserDefPoint> p(pts);
    TOLines o;
    for (qsizetype i = 0; i < p.size(); ++i)
        AppendLineToOlinesKeepZero(o, GetLineFromTwoPoint(p[i], p[(i + 1) % p.size()]));
    return o;
}

TOLines Rect(double x0, double y0, double x1, double y1) { return Poly({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}); }

TOLines Join(const TOLines& a, const TOLines& b)
{
    TOLines o = a;
    for (qsizetype i = 1; i < b.size(); ++i)
        o.append(b[i]);
    return o;
}

TLine Cut(double x1, double y1, double x2, double y2) { return GetLineFromTwoPoint({x1, y1}, {x2, y2}); }

// A box 3 x 2 with a 2 x 1.2 cell: top slab 0.4, bottom slab 0.4, webs 0.5.
TOLines Box() { return Join(Rect(0, 0, 3, 2), Rect(0.5, 0.4, 2.5, 1.6)); }

// A TT section: a 3 x 0.3 flange on two webs 0.4 x 1.2, one loop.
TOLines DoubleTee()
{
    return Poly({{0.5, 0},
                 {0.9, 0},
                 {0.9, 1.2},
                 {2.1, 1.2},
                 {2.1, 0},
                 {2.5, 0},
                 {2.5, 1.2},
                 {3, 1.2},
                 {3, 1.5},
                 {0, 1.5},
                 {0, 1.2},
                 {0.5, 1.2}});
}

TEST(SectionMeasures, AreasAboveAndBelowACut)
{
    struct Case
    {
        const char* what;
        TOLines section;
        TLine cut;
        double top, bottom;
    };
    const Case cases[] = {
        {"box through the cell", Box(), Cut(-1, 1, 5, 1), 3 - 1.2, 3 - 1.2},
        {"box, cut given right to left", Box(), Cut(5, 1.8, -1, 1.8), 0.6, 6 - 2.4 - 0.6},
        {"box through the top slab", Box(), Cut(0, 1.8, 1, 1.8), 0.6, 6 - 2.4 - 0.6},
        {"box along the cell's top", Box(), Cut(0, 1.6, 1, 1.6), 1.2, 6 - 2.4 - 1.2},
        {"cut above the section", Box(), Cut(0, 3, 1, 3), 0, 6 - 2.4},
        {"cut below the section", Box(), Cut(0, -1, 1, -1), 6 - 2.4, 0},
        // Four crossings of one loop: the two webs below, flange and web tops above.
        {"TT through its webs", DoubleTee(), Cut(-1, 0.6, 4, 0.6), 0.9 + 2 * 0.4 * 0.6, 2 * 0.4 * 0.6},
        // A diagonal of a 2 x 2 square halves it, the upper-left triangle above.
        {"square on its diagonal", Rect(0, 0, 2, 2), Cut(0, 0, 2, 2), 2, 2},
        {"square, inclined cut", Rect(0, 0, 2, 2), Cut(0, 1, 2, 1.5), 1.5, 2.5},
    };
    for (const Case& c : cases) {
        double top = -1, bottom = -1;
        EXPECT_TRUE(CalculateTopAndBottomAreaOfSectionOlines(c.section, c.cut, top, bottom)) << c.what;
        EXPECT_NEAR(top, c.top, 1e-12) << c.what;
        EXPECT_NEAR(bottom, c.bottom, 1e-12) << c.what;
    }
    double top = -1, bottom = -1;
    EXPECT_FALSE(CalculateTopAndBottomAreaOfSectionOlines(TOLines(), Cut(0, 0, 1, 0), top, bottom));
    EXPECT_EQ(top + bottom, 0);
}

TEST(SectionMeasures, FirstMomentAboveACut)
{
    // Box cut at mid-height: above it the top slab (3 x 0.4, centroid 0.2 down)
    // and two web parts 0.5 x 0.6 (centroid 0.7 down).
    double s = 0, a = 0;
    ASSERT_TRUE(CalculateStaticMomentOfSectionOlines(Box(), 0, Cut(-1, 1, 5, 1), s, a));
    EXPECT_NEAR(a, 1.2 + 0.6, 1e-12);
    EXPECT_NEAR(s, 1.2 * 0.2 + 0.6 * 0.7, 1e-12);
    // The offset adds A × offset.
    ASSERT_TRUE(CalculateStaticMomentOfSectionOlines(Box(), 0.5, Cut(-1, 1, 5, 1), s, a));
    EXPECT_NEAR(s, 1.2 * 0.2 + 0.6 * 0.7 + 1.8 * 0.5, 1e-12);
    // About the centroidal axis the part above and the whole agree: the moment
    // about the top of the whole section is A·(depth of the centroid).
    ASSERT_TRUE(CalculateStaticMomentOfSectionOlines(Box(), 0, Cut(-1, -1, 5, -1), s, a));
    EXPECT_NEAR(a, 3.6, 1e-12);
    EXPECT_NEAR(s, 3.6 * 1.0, 1e-12);
    // TT cut through its webs: flange 0.9 at 0.15 down, web tops 0.48 at 0.6 down.
    ASSERT_TRUE(CalculateStaticMomentOfSectionOlines(DoubleTee(), 0, Cut(-1, 0.6, 4, 0.6), s, a));
    EXPECT_NEAR(a, 0.9 + 0.48, 1e-12);
    EXPECT_NEAR(s, 0.9 * 0.15 + 0.48 * 0.6, 1e-12);
    // A circle of radius 1 cut at its centre: half disc, centroid 4/(3π) above the centre.
    TOLines circle;
    AppendLineToOlinesKeepZero(circle, CreateCircleLine({0, 0}, 1));
    ASSERT_TRUE(CalculateStaticMomentOfSectionOlines(circle, 0, Cut(-2, 0, 2, 0), s, a));
    EXPECT_NEAR(a, kPi / 2, 1e-12);
    EXPECT_NEAR(s, kPi / 2 * (1 - 4 / (3 * kPi)), 1e-12);
}

TEST(SectionMeasures, WidthsAndSlabs)
{
    // Box: least width at the cell, the two webs 0.5 + 0.5.
    EXPECT_NEAR(GetSectionMinWidthOfOlines(Box()), 1.0, 1e-12);
    // TT: the two webs of one loop add up (not 0).
    EXPECT_NEAR(GetSectionMinWidthOfOlines(DoubleTee()), 0.8, 1e-12);
    EXPECT_NEAR(GetSectionNetWidthAtLevel(DoubleTee(), 1.3), 3, 1e-12);
    EXPECT_EQ(GetSectionMinWidthOfOlines(TOLines()), 0);

    double top = -1, bottom = -1;
    GetSectionTopAndBottomWidthOfOlines(Box(), top, bottom);
    EXPECT_NEAR(top, 3, 1e-12);
    EXPECT_NEAR(bottom, 3, 1e-12);
    GetSectionTopAndBottomWidthOfOlines(DoubleTee(), top, bottom);
    EXPECT_NEAR(top, 3, 1e-12);
    EXPECT_NEAR(bottom, 0.8, 1e-12);

    // A box with a 0.25 top slab and a 0.3 bottom slab.
    const TOLines box = Join(Rect(0, 0, 4, 2), Rect(0.6, 0.3, 3.4, 1.75));
    double t = -1, b = -1;
    GetSectionPlateThicknessOfOlines(box, t, b);
    EXPECT_NEAR(t, 0.25, 1e-12);
    EXPECT_NEAR(b, 0.3, 1e-12);
    // A solid rectangle: no ray crosses it twice.
    GetSectionPlateThicknessOfOlines(Rect(0, 0, 1, 1), t, b);
    EXPECT_EQ(t, 0);
    EXPECT_EQ(b, 0);
}

TEST(BarRounding, CeilToFiveCm)
{
    struct Case
    {
        double n, value, want;
    };
    const Case cases[] = {
        {10, 0.016, 0.2}, {10, 0.02, 0.2},   {2, 0.25, 0.5}, {5, 0.006, 0.1}, {40, 0.032, 1.28},         {3, 0.1, 0.3},
        {1, 0.1, 0.1},    {1, 0.1001, 0.15}, {7, 0.1, 0.7},  {1, 1.05, 1.05}, {1, 1.0500001, 1.0500001}, {1, 1.0, 1.0},
        {1, 0.96, 1.0},   {0, 0.02, 0.1},    {-2, 0.1, 0.1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CeilToFiveCm(c.n, c.value), c.want, 1e-15) << c.n << " x " << c.value;
    // Every step of the ladder as a product with binary noise stays on its step;
    // just above a step goes to the next.
    for (int k = 2; k <= 20; ++k) {
        const double step = k * 5 / 100.0;
        for (int n : {1, 2, 5, 10})
            EXPECT_NEAR(CeilToFiveCm(n, (k * 0.05) / n), step, 1e-15) << k << " " << n;
        EXPECT_NEAR(CeilToFiveCm(1, step + 1e-6), (k + 1) * 5 / 100.0, 1e-15) << k;
    }
}

} // namespace
