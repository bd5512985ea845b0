#include "sections/SectionRegions.h"
#include "sections/SteelSections.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "records/PropertyText.h"
#include "sections/ClosedOutlines.h"
#include "sections/SectionData.h"

#include <gtest/gtest.h>

#include <algorithm>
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

QList<double> MarkXs(const TOLines& marks)
{
    QList<double> xs;
    for (qsizetype i = 1; i < marks.size(); ++i)
        xs.append(GetLineStartPoint(marks[i]).X);
    std::sort(xs.begin(), xs.end());
    return xs;
}

double Area(const TOLines& loop)
{
    double a = 0;
    for (qsizetype i = 1; i < loop.size(); ++i) {
        const TUserDefPoint p = GetLineStartPoint(loop[i]), q = GetLineEndPoint(loop[i]);
        a += p.X * q.Y - q.X * p.Y;
    }
    return std::abs(a) / 2;
}

} // namespace

TEST(SectionRegions, RectangleAndTeeMarksAndStrips)
{
    const TOLines rect = CreateSectionOlinesFromOutline(Polygon({{0, 0}, {2, 0}, {2, 1}, {0, 1}}), false);
    ASSERT_GT(rect.size(), 1);
    const TOLines marks = CreateSecRegionBoundLines(rect);
    EXPECT_EQ(MarkXs(marks), (QList<double>{0, 2}));
    for (qsizetype i = 1; i < marks.size(); ++i) {
        EXPECT_EQ(marks[i].LineGroupUseType, 152);
        EXPECT_EQ(GetLineValue(marks[i], QStringLiteral("JX=")), 4);
        EXPECT_LT(GetLineStartPoint(marks[i]).Y, 0); // below the section
    }
    const TOLinesSet one = SplitSecOlinesByRegionBounds(rect);
    ASSERT_EQ(one.size(), 2);
    EXPECT_NEAR(Area(one[1]), 2, 1e-9);

    // Tee: a 2 x 0.2 flange on a 0.4 x 1 web, web centred on x = 0.
    const TOLines tee = CreateSectionOlinesFromOutline(
        Polygon({{-0.2, 0}, {0.2, 0}, {0.2, 1}, {1, 1}, {1, 1.2}, {-1, 1.2}, {-1, 1}, {-0.2, 1}}), false);
    ASSERT_GT(tee.size(), 1);
    const QList<double> xs = MarkXs(CreateSecRegionBoundLines(tee));
    ASSERT_EQ(xs.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(xs[i], (QList<double>{-1, -0.2, 0.2, 1})[i], 1e-9);
    const TOLinesSet strips = SplitSecOlinesByRegionBounds(tee);
    ASSERT_EQ(strips.size(), 4);
    QList<double> areas;
    for (qsizetype i = 1; i < strips.size(); ++i)
        areas.append(Area(strips[i]));
    EXPECT_NEAR(areas[0], 0.16, 1e-9);
    EXPECT_NEAR(areas[1], 0.4 * 1.2, 1e-9);
    EXPECT_NEAR(areas[2], 0.16, 1e-9);

    // The same tee a hundred times larger (120 m deep): the cuts still span it.
    const TOLines big = CreateSectionOlinesFromOutline(
        Polygon({{-20, 0}, {20, 0}, {20, 100}, {100, 100}, {100, 120}, {-100, 120}, {-100, 100}, {-20, 100}}), false);
    const TOLinesSet bigStrips = SplitSecOlinesByRegionBounds(big);
    ASSERT_EQ(bigStrips.size(), 4);
    for (qsizetype i = 1; i < bigStrips.size(); ++i)
        EXPECT_NEAR(Area(bigStrips[i]), areas[i - 1] * 1e4, 1e-5) << i;
}

TEST(SectionRegions, ArcsOfTheMeshAreCutInFive)
{
    // A 2 x 1 rectangle with a semicircular top of radius 1.
    TOLines outline = Polygon({{-1, 1}, {-1, 0}, {1, 0}, {1, 1}});
    outline.removeLast(); // the top edge becomes the arc
    TLine arc = GetLineFromTwoPoint({1, 1}, {-1, 1});
    arc.po = {0, 1};
    arc.r = 1;
    outline.append(arc);
    const TOLinesSet mesh = CreateSecMeshOlines(outline);
    ASSERT_GE(mesh.size(), 2);
    int arcs = 0;
    double arcLength = 0;
    for (qsizetype s = 1; s < mesh.size(); ++s)
        for (qsizetype i = 1; i < mesh[s].size(); ++i)
            if (std::abs(mesh[s][i].r) > 1e-9) {
                ++arcs;
                arcLength += GetLineLength(mesh[s][i]);
                EXPECT_NEAR(GetLineLength(mesh[s][i]), M_PI / 5, 1e-6);
            }
    EXPECT_EQ(arcs, 5);
    EXPECT_NEAR(arcLength, M_PI, 1e-6);
}

TEST(SectionRegions, SameSectionTellsSmallShapesApart)
{
    const TOLines c5 = CreateSteelShapeSecOlines(2, 1, 1, {0, 0}, 0);  // "[5"
    const TOLines c63 = CreateSteelShapeSecOlines(2, 2, 1, {0, 0}, 0); // "[6.3"
    ASSERT_GT(c5.size(), 1);
    ASSERT_GT(c63.size(), 1);
    EXPECT_FALSE(IsSameSection(c5, c63));
    EXPECT_TRUE(IsSameSection(c5, CreateSteelShapeSecOlines(2, 1, 1, {7, 3}, 0)));
    // Areas 0.0006 apart and second moments 0.0005 apart: different.
    EXPECT_FALSE(IsSameSectionValues(1, 1, 1, 1.0006, 1.0003, 1.0002));
}

TEST(SectionRegions, NumberingOfTheModelsSections)
{
    TOLines ele{TLine()};
    for (int i = 0; i < 3; ++i) {
        TLine l = GetLineFromTwoPoint({double(i), 0}, {double(i + 1), 0});
        l.LineGroupUseType = 20;
        SetLineValue(l, QStringLiteral("xgLx="), 2);
        SetLineValue(l, QStringLiteral("xgGg="), 4);
        ele.append(l);
    }
    TOLinesSet secs;
    EXPECT_EQ(NumberEleSections(ele, secs), 1);
    ASSERT_EQ(secs.size(), 2);
    EXPECT_EQ(GetLineValue(secs[1][1], QStringLiteral("SecID=")), 1);
    for (qsizetype i = 1; i < ele.size(); ++i)
        EXPECT_EQ(GetLineValue(ele[i], QStringLiteral("SecID=")), 1);

    // One element without a code and without matching values: nothing numbered.
    TLine bare = GetLineFromTwoPoint({3, 0}, {4, 0});
    bare.LineGroupUseType = 20;
    TOLines more{TLine(), bare};
    EXPECT_EQ(NumberEleSections(more, secs), 0);
    EXPECT_EQ(secs.size(), 1);
    EXPECT_EQ(GetLineValue(more[1], QStringLiteral("SecID=")), 0);

    // Elements known by their values take the section with those values,
    // not the first one within 0.001: "[6.3" here, with "[5" built first.
    const TSectionData d63 = GetSectionDataOfSecOlines(CreateSteelShapeSecOlines(2, 2, 1, {0, 0}, 0));
    TOLines mixed{TLine()};
    for (int i = 0; i < 2; ++i) {
        TLine l = GetLineFromTwoPoint({double(i), 0}, {double(i + 1), 0});
        l.LineGroupUseType = 20;
        if (i == 0) {
            SetLineValue(l, QStringLiteral("xgLx="), 2);
            SetLineValue(l, QStringLiteral("xgGg="), 1);
        } else {
            SetLineValue(l, QStringLiteral("xgLx="), 88);
            SetLineValue(l, QStringLiteral("a="), d63.Area);
            SetLineValue(l, QStringLiteral("iy="), d63.Iyc);
            SetLineValue(l, QStringLiteral("ix="), d63.Ixc);
        }
        mixed.append(l);
    }
    // The value element needs a section object of its own on a page; without
    // one it matches nothing ("[5" differs), so the numbering refuses.
    EXPECT_EQ(NumberEleSections(mixed, secs), 0);
}

// Two ends of a solid of changing shape are cut at the same verticals: a tee
// (2 × 0.2 flange on a 0.4 wide web, 1.2 deep) and a 2 × 1.2 rectangle give
// three strips each over the same X ranges.
TEST(SectionRegions, TwoEndsAreCutAtTheSameBounds)
{
    const TOLines tee = CreateSectionOlinesFromOutline(
        Polygon({{-0.2, 0}, {0.2, 0}, {0.2, 1}, {1, 1}, {1, 1.2}, {-1, 1.2}, {-1, 1}, {-0.2, 1}}), false);
    const TOLines rect = CreateSectionOlinesFromOutline(Polygon({{-1, 0}, {1, 0}, {1, 1.2}, {-1, 1.2}}), false);
    ASSERT_GT(tee.size(), 1);
    ASSERT_GT(rect.size(), 1);
    ASSERT_EQ(SplitSecOlinesByRegionBounds(rect).size(), 2); // one strip on its own bounds
    TOLinesSet a, b;
    ASSERT_TRUE(SplitSecOlinesPairByRegionBounds(tee, rect, a, b));
    ASSERT_EQ(a.size(), 4);
    ASSERT_EQ(b.size(), 4);
    const double teeAreas[] = {0.8 * 0.2, 0.4 * 1.2, 0.8 * 0.2}, rectAreas[] = {0.8 * 1.2, 0.4 * 1.2, 0.8 * 1.2};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_NEAR(Area(a[k]), teeAreas[k - 1], 1e-9) << k;
        EXPECT_NEAR(Area(b[k]), rectAreas[k - 1], 1e-9) << k;
        const TOlinesLimit la = GetOlinesLimit(a[k]), lb = GetOlinesLimit(b[k]);
        EXPECT_NEAR(la.MinX, lb.MinX, 1e-9) << k;
        EXPECT_NEAR(la.MaxX, lb.MaxX, 1e-9) << k;
    }
    // The same pair the other way round.
    ASSERT_TRUE(SplitSecOlinesPairByRegionBounds(rect, tee, a, b));
    EXPECT_NEAR(Area(b[1]), 0.16, 1e-9);

    // A box of the same width: its middle strip holds two loops (the slabs)
    // where the rectangle has one, which is slit through the middle of the
    // cell's height, 0.6 below the top, so that the cell closes up between the ends.
    TOLines box = Polygon({{-1, 0}, {1, 0}, {1, 1.2}, {-1, 1.2}});
    box.append(Polygon({{-0.8, 0.2}, {0.8, 0.2}, {0.8, 1}, {-0.8, 1}}).mid(1));
    const TOLines boxSection = CreateSectionOlinesFromOutline(box, false);
    ASSERT_GT(boxSection.size(), 1);
    ASSERT_TRUE(SplitSecOlinesPairByRegionBounds(rect, boxSection, a, b));
    ASSERT_EQ(a.size(), 5);
    ASSERT_EQ(b.size(), 5);
    const double slitAreas[] = {0.2 * 1.2, 1.6 * 0.6, 1.6 * 0.6, 0.2 * 1.2},
                 boxAreas[] = {0.2 * 1.2, 1.6 * 0.2, 1.6 * 0.2, 0.2 * 1.2};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_NEAR(Area(a[k]), slitAreas[k - 1], 1e-9) << k;
        EXPECT_NEAR(Area(b[k]), boxAreas[k - 1], 1e-9) << k;
    }
    EXPECT_NEAR(GetOlinesLimit(a[2]).MinY, -0.6, 1e-9); // placed with its top at 0
    EXPECT_NEAR(GetOlinesLimit(b[2]).MinY, -0.2, 1e-9);
    // A cell where the other end has material between two cells is no pair.
    TOLines twoCells = Polygon({{-1, 0}, {1, 0}, {1, 1.2}, {-1, 1.2}});
    twoCells.append(Polygon({{-0.8, 0.1}, {0.8, 0.1}, {0.8, 0.3}, {-0.8, 0.3}}).mid(1));
    twoCells.append(Polygon({{-0.8, 0.9}, {0.8, 0.9}, {0.8, 1.1}, {-0.8, 1.1}}).mid(1));
    const TOLines twoCellSection = CreateSectionOlinesFromOutline(twoCells, false);
    ASSERT_GT(twoCellSection.size(), 1);
    EXPECT_FALSE(SplitSecOlinesPairByRegionBounds(boxSection, twoCellSection, a, b));
    EXPECT_EQ(a.size(), 1);
    EXPECT_EQ(b.size(), 1);
    // Ends of different widths have no common cuts.
    const TOLines narrow =
        CreateSectionOlinesFromOutline(Polygon({{-0.5, 0}, {0.5, 0}, {0.5, 1.2}, {-0.5, 1.2}}), false);
    EXPECT_FALSE(SplitSecOlinesPairByRegionBounds(rect, narrow, a, b));
}
