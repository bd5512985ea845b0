// Typical trusses and frame grids: their lines, the parameter text that lets
// them be re-opened, and a generated truss solved against statics.
#include "FrameFixture.h"

#include "builders/EleNumbering.h"
#include "analysis/FrameAnalysis.h"
#include "objects/GeoObjects.h"
#include "records/ObjectKinds.h"
#include "standard/StandardTrusses.h"

#include <gtest/gtest.h>

using namespace frametest;

namespace {

TTrussParameters Params(int n, double angle = 0, P base = {20, 120})
{
    TTrussParameters p;
    p.basePt = base;
    p.spanCount = n;
    p.angle = angle;
    return p;
}

int HorizontalAt(const TOLines& o, double y, double x1, double x2)
{
    int n = 0;
    for (qsizetype i = 1; i < o.size(); ++i) {
        const P a = o[i].ExtractPoint(0), b = o[i].ExtractPoint(1);
        n += std::abs(a.Y - y) < 1e-9 && std::abs(b.Y - y) < 1e-9 && std::min(a.X, b.X) >= x1 - 1e-9 &&
             std::max(a.X, b.X) <= x2 + 1e-9;
    }
    return n;
}

bool Same(P a, P b) { return std::abs(a.X - b.X) < 1e-9 && std::abs(a.Y - b.Y) < 1e-9; }

} // namespace

TEST(StandardTrusses, LineCountsOfTheNineTrusses)
{
    struct Case
    {
        int type, n, lines;
    };
    for (const Case c : {Case{1, 3, 13},
                         {2, 3, 13},
                         {3, 4, 30},
                         {4, 4, 30},
                         {5, 4, 17},
                         {6, 6, 25},
                         {7, 2, 5},
                         {7, 4, 13},
                         {8, 4, 13},
                         {9, 3, 19}}) {
        const TOLines o = BuildStandardTruss(c.type, Params(c.n));
        EXPECT_EQ(o.size() - 1, c.lines) << c.type << " " << c.n;
        for (qsizetype i = 1; i < o.size(); ++i)
            EXPECT_EQ(o[i].LineGroupUseType, kOrdinaryTrussKind);
    }
    // Odd segment counts where the truss is made of double segments, and types
    // outside the nine, give nothing.
    for (int type : {3, 4, 5, 6, 7, 8})
        EXPECT_EQ(BuildStandardTruss(type, Params(3)).size(), 1) << type;
    EXPECT_TRUE(TrussNeedsEvenCount(3) && !TrussNeedsEvenCount(9) && !TrussNeedsEvenCount(1));
    EXPECT_EQ(BuildStandardTruss(10, Params(2)).size(), 1);
}

TEST(StandardTrusses, GeometryAndParameterText)
{
    const TOLines t1 = BuildStandardTruss(1, Params(3));
    EXPECT_TRUE(Same(t1[1].ExtractPoint(0), {20, 120}) && Same(t1[1].ExtractPoint(1), {22, 120}));
    EXPECT_TRUE(Same(t1[13].ExtractPoint(0), {26, 118}) && Same(t1[13].ExtractPoint(1), {26, 120}));
    EXPECT_EQ(t1[1].lineStr, QStringLiteral("basePointX=20basePointY=120Width=2Height=2spanCount=3angle=0"));

    // Three chords of four segments.
    const TOLines t3 = BuildStandardTruss(3, Params(4));
    for (double y : {120.0, 118.0, 116.0})
        EXPECT_EQ(HorizontalAt(t3, y, 20, 28), 4) << y;

    // Truss 7 with two segments: a top chord of two, the middle vertical and
    // two diagonals meeting one height below the middle.
    const TOLines t7 = BuildStandardTruss(7, Params(2));
    EXPECT_EQ(HorizontalAt(t7, 120, 20, 24), 2);
    EXPECT_TRUE(Same(t7[4].ExtractPoint(1), {22, 118}));

    // Truss 8: the long chord one height below the base point, the short
    // one from w to 3w at the base point's height.
    const TOLines t8 = BuildStandardTruss(8, Params(4));
    EXPECT_EQ(HorizontalAt(t8, 118, 20, 28), 4);
    EXPECT_EQ(HorizontalAt(t8, 120, 22, 26), 2);
    EXPECT_EQ(HorizontalAt(t8, 120, 20, 28), 2);

    // Truss 9 stacks upwards and is never rotated; the angle is recorded.
    const TOLines t9 = BuildStandardTruss(9, Params(3, 30));
    const TOlinesLimit box = GetOlinesLimit(t9);
    EXPECT_DOUBLE_EQ(box.MinX, 20);
    EXPECT_DOUBLE_EQ(box.MaxX, 24);
    EXPECT_DOUBLE_EQ(box.MaxY, 124);
    EXPECT_DOUBLE_EQ(box.MinY, 118);
    EXPECT_TRUE(t9[1].lineStr.endsWith(QStringLiteral("angle=30")));

    // Other trusses turn about the base point, counter-clockwise.
    const TOLines r = BuildStandardTruss(1, Params(3, 90));
    EXPECT_TRUE(Same(r[1].ExtractPoint(0), {20, 120}));
    EXPECT_NEAR(r[1].ExtractPoint(1).X, 20, 1e-9);
    EXPECT_NEAR(r[1].ExtractPoint(1).Y, 122, 1e-9);
}

TEST(StandardTrusses, ReopeningKeepsTheRecordedBasePoint)
{
    // Truss 8 starts one height below its base point: reading the base point
    // from its first line would drop the truss by h at every edit.
    TTrussParameters p = Params(4, 30);
    p.width = 1.5;
    p.height = 2.5;
    const TOLines t8 = BuildStandardTruss(8, p);
    ASSERT_FALSE(Same(t8[1].ExtractPoint(0), p.basePt));
    const TTrussParameters back = ReadTrussParameters(t8);
    EXPECT_TRUE(Same(back.basePt, p.basePt));
    EXPECT_EQ(back.spanCount, 4);
    EXPECT_EQ(back.width, 1.5);
    EXPECT_EQ(back.height, 2.5);
    EXPECT_EQ(back.angle, 30);
    const TOLines again = BuildStandardTruss(8, back);
    for (qsizetype i = 1; i < t8.size(); ++i)
        EXPECT_TRUE(Same(again[i].ExtractPoint(0), t8[i].ExtractPoint(0))) << i;

    // An object without the record falls back to its first line's start.
    TOLines bare = t8;
    bare[1].lineStr = QStringLiteral("Width=2Height=2spanCount=4angle=0");
    EXPECT_TRUE(Same(ReadTrussParameters(bare).basePt, t8[1].ExtractPoint(0)));
}

TEST(StandardTrusses, FrameGridAndItsMeasuredSpans)
{
    TFrameGridParameters p;
    p.widths = {4, 4, 4, 4};
    p.heights = {4, 4, 4};
    const TOLines g = BuildFrameGrid(p);
    ASSERT_EQ(g.size() - 1, 31);
    const TOlinesLimit box = GetOlinesLimit(g);
    EXPECT_DOUBLE_EQ(box.MaxX, 16);
    EXPECT_DOUBLE_EQ(box.MaxY, 12);
    EXPECT_EQ(g[1].lineStr, QStringLiteral("basePointX=0basePointY=0segCountX=4segCountY=3angle=0"));
    EXPECT_EQ(g[31].LineGroupUseType, kFrameGridKind);

    // Uneven spans and storeys of a rotated grid are measured back from its
    // lines, so that redrawing it does not turn them into 4 m.
    p.basePt = {10, 5};
    p.widths = {3, 5.5};
    p.heights = {2.5, 4, 3};
    p.angle = 30;
    const TFrameGridParameters back = ReadFrameGridParameters(BuildFrameGrid(p));
    EXPECT_TRUE(Same(back.basePt, p.basePt));
    EXPECT_EQ(back.angle, 30);
    EXPECT_EQ(back.widths, p.widths);
    EXPECT_EQ(back.heights, p.heights);

    // Lines that do not give the recorded counts: every span 4.
    TOLines odd = BuildFrameGrid(p);
    odd[1].lineStr = QStringLiteral("basePointX=10basePointY=5segCountX=3segCountY=1angle=30");
    const TFrameGridParameters fallback = ReadFrameGridParameters(odd);
    EXPECT_EQ(fallback.widths, (QList<double>{4, 4, 4}));
    EXPECT_EQ(fallback.heights, (QList<double>{4}));
    EXPECT_EQ(BuildFrameGrid(TFrameGridParameters{}).size(), 1);
    // A count no table can hold is no count.
    odd[1].lineStr = QStringLiteral("basePointX=0basePointY=0segCountX=99999999999segCountY=-2angle=0");
    EXPECT_TRUE(ReadFrameGridParameters(odd).widths.isEmpty());
    EXPECT_TRUE(ReadFrameGridParameters(odd).heights.isEmpty());
}

TEST(StandardTrusses, GeneratedTrussSolvesAsAStaticallyDeterminateTruss)
{
    // Truss 1, four panels of 2 × 2, bottom chord on y = 0; pin at the left,
    // roller at the right, 100 kN down at the bottom joint 4 m from the left.
    TTrussParameters p = Params(4, 0, {0, 2});
    TOLines ele = SortAndNumberEleOlines(BuildStandardTruss(1, p), true);
    for (qsizetype i = 1; i < ele.size(); ++i) {
        SetLineValue(ele[i], QStringLiteral("r="), 0);
        SetLineValue(ele[i], QStringLiteral("!="), 0); // pin-jointed
    }
    const double L = 8, a = 4, P0 = 100, h = 2;
    const TOLinesSet out = CalculateFrameModel(
        {TOLines(), Force({a, 0}, P0, -kPi / 2), ele, Obj({Support({0, 0}, 2)}), Obj({Support({L, 0}, 1)})});

    // Reactions: vertical arrows of the solved model balance the load.
    const double ra = P0 * (L - a) / L, rb = P0 * a / L;
    double sumY = 0, atA = 0;
    const TOLines arrows = GetReactionForceOlines(out, 1);
    for (qsizetype i = 1; i < arrows.size(); ++i) {
        const P s = arrows[i].ExtractPoint(0), e = arrows[i].ExtractPoint(1);
        const double len = std::hypot(e.X - s.X, e.Y - s.Y);
        const double fy = GetLineValue(arrows[i], QStringLiteral("p=")) * (e.Y - s.Y) / len;
        sumY += fy;
        if (std::abs(e.X) < 1e-9 && std::abs(e.Y) < 1e-9)
            atA += fy;
    }
    EXPECT_NEAR(sumY, P0, 1e-6 * P0);
    EXPECT_NEAR(atA, ra, 1e-6 * P0);

    // Method of sections through the second panel (x 2..4): the top chord
    // carries the moment about the bottom joint at x = 2, compression.
    const double top = -ra * 2 / h;
    // Through the third panel (x 4..6): the bottom chord, moment about the top
    // joint at x = 6 from the right, tension.
    const double bottom = rb * (L - 6) / h;
    const TOLines* solved = nullptr;
    for (const TOLines& o : out)
        if (o.size() > 1 && o[1].LineGroupUseType == kEleObjectKind)
            solved = &o;
    ASSERT_NE(solved, nullptr);
    int found = 0;
    for (qsizetype i = 1; i < solved->size(); ++i) {
        const TLine& l = (*solved)[i];
        const P s = l.ExtractPoint(0), e = l.ExtractPoint(1);
        const double n = GetLineValue(l, QStringLiteral("f4=")); // axial force at the j end, tension positive
        if (std::abs(s.Y - 2) < 1e-9 && std::abs(e.Y - 2) < 1e-9 && std::min(s.X, e.X) == 2) {
            EXPECT_NEAR(n, top, 1e-6 * P0);
            ++found;
        }
        if (std::abs(s.Y) < 1e-9 && std::abs(e.Y) < 1e-9 && std::min(s.X, e.X) == 4) {
            EXPECT_NEAR(n, bottom, 1e-6 * P0);
            ++found;
        }
    }
    EXPECT_EQ(found, 2);
}
