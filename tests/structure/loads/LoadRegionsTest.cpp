// Load regions, strip values, pressure diagrams and element uniform loads.
#include "FrameFixture.h"

#include "loads/LoadRegions.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"

#include <gtest/gtest.h>

using namespace frametest;

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }
TLine Seg(P a, P b) { return Line(a, b, 0); }
TLine Strip(P a, P b, double p)
{
    TLine l = Seg(a, b);
    SetLineValue(l, QStringLiteral("P="), p);
    return l;
}

// Closed diagram over the base y = 0 from x0 to x1 with end heights h0, h1.
TOLines Trapezoid(double x0, double x1, double h0, double h1, double p0)
{
    return Obj({Seg({x0, 0}, {x1, 0}), Strip({x1, 0}, {x1, h1}, p0 * h1 / h0), Seg({x1, h1}, {x0, h0}),
                Strip({x0, h0}, {x0, 0}, p0)});
}

} // namespace

TEST(LoadRegions, RegionValues)
{
    // 2 high, first ordinate 2 long with P=10: scale 5.
    const TOLines rect =
        Obj({Seg({0, 0}, {4, 0}), Strip({0, 0}, {0, 2}, 10), Seg({0, 2}, {4, 2}), Seg({4, 2}, {4, 0})});
    EXPECT_EQ(GetLoadPerUnitOfRegion(rect), 5);
    EXPECT_EQ(GetLoadValueOfRegion(rect), 10);
    for (double x : {0.5, 2.0, 3.9})
        EXPECT_EQ(GetLineLoadAtDistance(rect, x), 10);
    // Without ordinates the scale is 1 (0 for the per-unit value itself).
    const TOLines bare = Obj({Seg({0, 0}, {4, 0}), Seg({4, 0}, {2, 3}), Seg({2, 3}, {0, 0})});
    EXPECT_EQ(GetLoadPerUnitOfRegion(bare), 0);
    EXPECT_EQ(GetLoadValueOfRegion(bare), 3);
    EXPECT_EQ(GetLineLoadAtDistance(bare, 2), 3);
    EXPECT_EQ(GetLineLoadAtDistance(bare, 7), 0); // not crossed twice

    // A dividing line inside the region: the value is its full height, not
    // the distance between the first two lines the cut happens to meet.
    const TOLines layered = Obj({Seg({0, 0}, {4, 0}), Seg({0, 1}, {4, 1}), Strip({0, 0}, {0, 2}, 10),
                                 Seg({0, 2}, {4, 2}), Seg({4, 2}, {4, 0})});
    EXPECT_EQ(GetLineLoadAtDistance(layered, 2), 10);
}

TEST(LoadRegions, ResultantBetweenVerticals)
{
    // 10 to 20 kN/m over 4 m: 40 (rectangle) + 20 (triangle) = 60.
    const TOLines trap = Trapezoid(0, 4, 1, 2, 10);
    EXPECT_NEAR(GetRegionLoadBetweenVerLines(trap, Seg({0, -5}, {0, 5}), Seg({4, -5}, {4, 5})), 60, 1e-8);
    // Limits inside: from 1 m to 3 m the load runs 12.5 .. 17.5: 30.
    EXPECT_NEAR(GetRegionLoadBetweenVerLines(trap, Seg({1, -5}, {1, 5}), Seg({3, -5}, {3, 5})), 30, 1e-8);
    // Nothing between the limits: 0.
    EXPECT_EQ(GetRegionLoadBetweenVerLines(trap, Seg({6, -5}, {6, 5}), Seg({8, -5}, {8, 5})), 0);

    const TLine m = GetMaxLineLoadOfLoadOlines(trap, Seg({0, 0}, {4, 0}));
    EXPECT_EQ(Key(m, "P="), 20);
    EXPECT_NEAR(GetLineStartPoint(m).X, 4, 1e-9);
}

TEST(LoadRegions, LargestCutOverASpanTakesTheHigherSideOfAStep)
{
    // 10 kN/m over 0..2, stepping up to 30 kN/m over 2..4 (scale 10 per
    // unit of height), with an ordinate on each side of the step.
    const QList<TLine> lines{Seg({0, 0}, {4, 0}),       Strip({0, 0}, {0, 1}, 10), Seg({0, 1}, {2, 1}),
                             Strip({2, 0}, {2, 1}, 10), Strip({2, 0}, {2, 3}, 30), Seg({2, 3}, {4, 3}),
                             Strip({4, 0}, {4, 3}, 30)};
    const QList<TLine> reversed(lines.rbegin(), lines.rend());
    struct Case
    {
        double x1, x2, p;
    };
    for (const QList<TLine>& drawn : {lines, reversed}) {
        TOLines region{TLine()};
        region.append(drawn);
        ASSERT_EQ(GetLoadPerUnitOfRegion(region), 10);
        for (const Case& c : {Case{0.5, 1.5, 10}, Case{1.5, 2.5, 30}, Case{2.5, 1.5, 30}, Case{1, 2, 30},
                              Case{3, 3.5, 30}, Case{-1, 0.5, 10}}) {
            const TLine m = GetMaxLineLoadOfLoadOlines(region, Seg({c.x1, 7}, {c.x2, 7}));
            ASSERT_FALSE(m.lsDeleted) << c.x1 << " " << c.x2;
            EXPECT_EQ(Key(m, "P="), c.p) << c.x1 << " " << c.x2;
            EXPECT_NEAR(GetLineLength(m), c.p / 10, 1e-9) << c.x1 << " " << c.x2;
        }
        EXPECT_TRUE(GetMaxLineLoadOfLoadOlines(region, Seg({5, 0}, {6, 0})).lsDeleted);
    }
}

TEST(LoadRegions, UnroundedOrdinateLoadGivesTheScale)
{
    // The first ordinate written as 14.3 but 14.34 in fact, the region's
    // highest ordinate 70.5: the scale is the unrounded one.
    TLine first = Strip({0, 0}, {0, 0.2}, 14.3);
    SetLineValue(first, QStringLiteral("PExact="), 14.34);
    TOLines region = Obj({Seg({0, 0}, {2, 0}), first, Seg({0, 0.2}, {1, 0.2}), Seg({1, 0.2}, {1, 0.2 * 70.5 / 14.34}),
                          Seg({1, 0.2 * 70.5 / 14.34}, {2, 0.2 * 70.5 / 14.34}), Seg({2, 0.2 * 70.5 / 14.34}, {2, 0})});
    EXPECT_NEAR(GetLoadPerUnitOfRegion(region), 14.34 / 0.2, 1e-9);
    const TLine m = GetMaxLineLoadOfLoadOlines(region, Seg({0, 0}, {2, 0}));
    EXPECT_EQ(Key(m, "P="), 70.5);
    EXPECT_NEAR(Key(m, "PExact="), 70.5, 1e-7);
    EXPECT_EQ(GetLineLoadAtDistance(region, 1.5), 70.5);
    // Scaling and adding change the unrounded load with the written one.
    TOLines out;
    ScaleStripLoadOfOlines(region, out, 2);
    EXPECT_EQ(Key(out[2], "P="), 28.6);
    EXPECT_NEAR(Key(out[2], "PExact="), 28.68, 1e-9);
    AddToStripLoadOfOlines(region, out, 1);
    EXPECT_NEAR(Key(out[2], "PExact="), 29.68, 1e-9);
}

TEST(LoadRegions, StripValueChanges)
{
    TOLines r = Obj({Seg({0, 0}, {1, 0}), Strip({0, 0}, {0, 1}, 12.3456), Strip({1, 0}, {1, 1}, -0.004)});
    RoundStripLoadOfOlines(r);
    EXPECT_EQ(Key(r[2], "P="), 12.35);
    EXPECT_EQ(Key(r[3], "P="), 0);
    TOLines out;
    TOLines a = Obj({Strip({0, 0}, {0, 1}, 2)});
    AddToStripLoadOfOlines(a, out, 1.006);
    EXPECT_EQ(Key(out[1], "P="), 3.01);
    TOLines b = Obj({Strip({0, 0}, {0, 1}, 0.3333)});
    ScaleStripLoadOfOlines(b, out, 1.5);
    EXPECT_EQ(Key(out[1], "P="), 0.5);
}

TEST(LoadRegions, ArrowLoadHelpers)
{
    TOLines o{TLine()};
    for (double p : {3.0, 7.0, 7.0}) {
        TLine l = Line({0, 1}, {0, 0}, kJointLoadKind);
        SetLineValue(l, QStringLiteral("p="), p);
        o.append(l);
    }
    const TLine m = GetMaxLoadLine(o);
    EXPECT_EQ(m.tag1, 2);
    EXPECT_EQ(GetMaxLoadValue(o), 7);
    EXPECT_EQ(GetMaxLoadLine(TOLines()).tag1, 0);
    TOLines copy;
    CopyScaledArrowLoadOlines(o, copy, 2);
    EXPECT_EQ(Key(copy[1], "p="), 6);
    EXPECT_EQ(Key(o[1], "p="), 3);
    // Three collinear arrows: resultant 17, ratio 7/17.
    EXPECT_NEAR(GetMaxToResultantLoadRatio(o), 7.0 / 17, 1e-9);
    // Arrows that cancel have no ratio.
    TOLines zero = o;
    SetLineValue(zero[1], QStringLiteral("p="), -14);
    EXPECT_EQ(GetMaxToResultantLoadRatio(zero), 0);
}

TEST(LoadRegions, ElementUniformLoads)
{
    TOLines o;
    const TLine ele = Line({0, 0}, {3, 0}, kEleObjectKind);
    CreateEleEvenLoadOlines(2, ele, o, 7, 0.5);
    ASSERT_EQ(o.size(), 4);
    EXPECT_EQ(o[1].tag2, 2);
    EXPECT_EQ(Key(o[1], "q="), 7);
    EXPECT_EQ(Key(o[1], "qSh="), 1);
    EXPECT_EQ(Key(o[1], "useType="), kEleObjectKind);
    EXPECT_NEAR(GetLineStartPoint(o[2]).X, 0, 1e-9);
    EXPECT_NEAR(GetLineStartPoint(o[3]).X, 3, 1e-9);
    EXPECT_NEAR(GetLineEndPoint(o[3]).Y, -0.5, 1e-9); // on the right side
    CreateEleEvenLoadOlines(1, ele, o, 7, 0.5);       // one arrow cannot space: two
    EXPECT_EQ(o.size(), 4);

    for (const auto& [n, shown] : {std::pair{4, 3}, std::pair{3, 2}}) {
        TOLines eles{TLine()};
        for (int i = 0; i < n; ++i)
            eles.append(Line({double(i + 1), 0}, {double(i), 0}, kEleObjectKind)); // drawn right to left
        TOLinesSet loads;
        CreateEvenLoadsOnEleLines(eles, loads, 0.4, 9);
        ASSERT_EQ(loads.size(), n + 1);
        for (int i = 1; i <= n; ++i) {
            EXPECT_EQ(Key(loads[i][1], "qSh="), i == shown ? 1 : 0);
            EXPECT_NEAR(GetLineStartPoint(loads[i][1]).Y, 0.4, 1e-9); // above the beam
            EXPECT_EQ(loads[i].size(), 5);
        }
    }
}

TEST(LoadRegions, CombinedPressureDiagrams)
{
    // A above the base (+10), B below it (-4): the combined ordinates are 6.
    TOLines A = Obj({Seg({0, 0}, {2, 0}), Strip({0, 0}, {0, 1}, 10), Seg({0, 1}, {2, 1}), Strip({2, 1}, {2, 0}, 10)});
    TOLines B = Obj({Seg({0, 0}, {2, 0}), Strip({0, 0}, {0, -2}, 4), Seg({0, -2}, {2, -2}), Strip({2, -2}, {2, 0}, 4)});
    SetLineValue(A[1], QStringLiteral("BaseLine="), 1);
    SetLineValue(B[1], QStringLiteral("BaseLine="), 1);
    TOLines out;
    CombinePressureOlines({5, 5}, A, B, out);
    ASSERT_EQ(out.size(), 5);
    EXPECT_EQ(Key(out[1], "BaseLine="), 1);
    EXPECT_EQ(Key(out[2], "P="), 6);
    EXPECT_EQ(Key(out[3], "P="), 6);
    EXPECT_EQ(Key(out[4], "skew="), 1);
    EXPECT_NEAR(GetLineStartPoint(out[1]).X, 5, 1e-9);
    EXPECT_NEAR(GetLineLength(out[2]), 0.6, 1e-9); // drawn at A's scale
    EXPECT_EQ(out[2].LineGroupUseType, kLineLoadKind);

    // A without ordinates still draws: B's scale takes over.
    TOLines bare = Obj({Seg({0, 0}, {2, 0})});
    SetLineValue(bare[1], QStringLiteral("BaseLine="), 1);
    CombinePressureOlines({0, 0}, bare, B, out);
    ASSERT_EQ(out.size(), 5);
    EXPECT_EQ(Key(out[2], "P="), -4);
    EXPECT_NEAR(GetLineLength(out[2]), 2, 1e-9);
}

TEST(LoadRegions, ElementLoadsFromARegionOverABeam)
{
    // A stepped diagram over y = 2: 10 kN/m up to x = 1.1, then 5 kN/m.
    const TOLines region = Obj({Strip({0, 2}, {0, 3}, 10), Seg({0, 3}, {1.1, 3}), Seg({1.1, 3}, {1.1, 2.5}),
                                Seg({1.1, 2.5}, {1.4, 2.5}), Seg({1.4, 2.5}, {1.4, 2}), Seg({1.4, 2}, {0, 2})});
    TOLines beam = Obj({Line({0, 0}, {1.4, 0}, kEleObjectKind)});
    TOLinesSet loads;
    CreateEleEvenLoadsOfLoadRegion(region, beam, loads);
    // The beam is split at the step and renumbered.
    ASSERT_EQ(beam.size(), 3);
    EXPECT_NEAR(GetLineEndPoint(beam[1]).X, 1.1, 1e-9);
    EXPECT_EQ(beam[2].LineGroupTag, 2);
    ASSERT_EQ(loads.size(), 3);
    // 1.1 m: arrows at most 0.2 apart, 6 of them; 0.3 m: at least 3.
    EXPECT_EQ(loads[1].size() - 2, 6);
    EXPECT_EQ(loads[2].size() - 2, 3);
    EXPECT_EQ(Key(loads[1][1], "q="), 10);
    EXPECT_EQ(Key(loads[2][1], "q="), 5);
    // Heights in proportion to the largest value (0.6 for it).
    EXPECT_NEAR(GetLineLength(loads[1][2]), 0.6, 1e-9);
    EXPECT_NEAR(GetLineLength(loads[2][2]), 0.3, 1e-9);
    // The arrows stand on the beam, pointing at it.
    EXPECT_NEAR(GetLineEndPoint(loads[1][2]).Y, 0, 1e-9);
    EXPECT_NEAR(GetLineStartPoint(loads[1][2]).Y, 0.6, 1e-9);
    // The smallest and the largest load show their values.
    EXPECT_EQ(Key(loads[1][1], "qSh="), 1);
    EXPECT_EQ(Key(loads[2][1], "qSh="), 1);
    EXPECT_EQ(Key(loads[2][1], "D3="), 1);

    // A beam of 0.6 m gets 4 arrows (0.6 / 0.2 is 3 within rounding).
    TOLines shortBeam = Obj({Line({0, 0}, {0.6, 0}, kEleObjectKind)});
    CreateEleEvenLoadsOfLoadRegion(Trapezoid(0, 0.6, 1, 1, 10), shortBeam, loads);
    ASSERT_EQ(loads.size(), 2);
    EXPECT_EQ(loads[1].size() - 2, 4);
}
