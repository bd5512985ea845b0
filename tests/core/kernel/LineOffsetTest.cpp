#include "KernelFixtures.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

TEST(LineOffset, SidesOfParallelAndOffsetLines)
{
    TLine l = Seg(0, 0, 10, 0);
    l.LineColor = 255;
    l.LineGroupUseType = 20;
    struct Case
    {
        double d;
        double parallelY;
        double offsetY;
    };
    const Case cases[] = {{2, 2, -2}, {-2, -2, 2}};
    for (const Case& c : cases) {
        const TLine par = GetParallelLine(l, c.d);
        EXPECT_ENDS(par, 0, c.parallelY, 10, c.parallelY);
        EXPECT_EQ(par.LineColor, 255);
        EXPECT_EQ(par.LineGroupUseType, 20);
        const TLine off = GetOffsetLine(l, c.d);
        EXPECT_ENDS(off, 0, c.offsetY, 10, c.offsetY);
        EXPECT_EQ(off.LineColor, 0);
        EXPECT_EQ(off.ControlValue, 1);
    }
    EXPECT_EQ(GetOffsetLine(l, 0).LineColor, 255);
    EXPECT_DATA(GetParallelLineData({{0, 0}, {0, 10}}, true, 1), 1, 0, 1, 10);
    EXPECT_DATA(GetParallelLineData({{0, 0}, {0, 10}}, false, 1), -1, 0, -1, 10);
}

TEST(LineOffset, ArcOffsetsDependOnTheSense)
{
    struct Case
    {
        double r;
        double d;
        double parallelR;
        double offsetR;
    };
    const Case cases[] = {
        {5, 1, 4, 6},    // counter-clockwise: left is toward the centre
        {-5, 1, -6, -4}, // clockwise: left is away from the centre
        {5, -1, 6, 4},
    };
    for (const Case& c : cases) {
        TLine a = Arc({5, 0}, {0, 5}, {0, 0}, c.r);
        a.LineColor = 7;
        const TLine par = GetParallelLine(a, c.d);
        EXPECT_DOUBLE_EQ(par.r, c.parallelR);
        EXPECT_PT(par.Points[0].GetPoint2D(), std::fabs(c.parallelR), 0);
        EXPECT_PT(par.po, 0, 0);
        EXPECT_EQ(par.LineColor, 7);
        const TLine off = GetOffsetLine(a, c.d);
        EXPECT_DOUBLE_EQ(off.r, c.offsetR);
        EXPECT_EQ(off.LineColor, 7);
    }
    // A full circle gives the concentric circle, left and right as for arcs.
    for (const Case& c : cases) {
        const TLine circle = Arc({5, 0}, {5, 0}, {0, 0}, c.r);
        const TLine par = GetParallelLine(circle, c.d);
        EXPECT_DOUBLE_EQ(par.r, c.parallelR);
        EXPECT_TRUE(IsCircleLine(par));
        EXPECT_PT(par.Points[0].GetPoint2D(), std::fabs(c.parallelR), 0);
        EXPECT_PT(par.po, 0, 0);
        EXPECT_DOUBLE_EQ(GetOffsetLine(circle, c.d).r, c.offsetR);
        EXPECT_NEAR(GetLineLength(par), 2 * kPi * std::fabs(c.parallelR), 1e-12);
    }
}

TEST(LineOffset, ParallelPolylineIsJoinedAtItsCorners)
{
    const TOLines o{TLine(), Seg(0, 0, 10, 0), Seg(10, 0, 10, 10)};
    const TOLines p = GetParallelOlines(o, 1);
    ASSERT_EQ(p.size(), 3);
    EXPECT_ENDS(p[1], 0, 1, 9, 1);
    EXPECT_ENDS(p[2], 9, 1, 9, 10);
    // Collinear neighbours stay as offset; straight then arc joins at the arc's start.
    const TOLines q = GetParallelOlines({TLine(), Seg(0, 0, 5, 0), Seg(5, 0, 10, 0)}, 1);
    EXPECT_ENDS(q[1], 0, 1, 5, 1);
    EXPECT_ENDS(q[2], 5, 1, 10, 1);
    const TOLines r = GetParallelOlines({TLine(), Seg(-5, -5, 0, -5), Arc({0, -5}, {5, 0}, {0, 0}, 5)}, 1);
    EXPECT_ENDS(r[1], -5, -4, 0, -4);
    EXPECT_PT(r[2].Points[0].GetPoint2D(), 0, -4);
}

TEST(LineOffset, CrossLinesAndTicks)
{
    EXPECT_ENDS(GetPerpendicularLineAtStart(Seg(0, 0, 10, 0), -1, 1), 0, -1, 0, 1);
    EXPECT_ENDS(GetPerpendicularLineAtEnd(Seg(0, 0, 10, 0), -1, 1), 10, -1, 10, 1);
    EXPECT_ENDS(GetPerpendicularOffsetLine({4, 0}, Seg(0, 0, 10, 0), 2), 4, 0, 4, 2);
    EXPECT_ENDS(GetPerpendicularOffsetLine({0, 0}, Seg(0, 0, 10, 0), 2), 0, 0, 0, 2);
    EXPECT_ENDS(GetPerpendicularOffsetLine({0, 5}, Arc({5, 0}, {-5, 0}, {0, 0}, -5), 1), 0, 5, 0, 6);
    EXPECT_ENDS(GetEndTickLine(Seg(0, 0, 10, 0), 4), 10, 2, 10, -2);
}

TEST(LineOffset, MirrorImages)
{
    const TLine axis = Seg(0, 0, 10, 0);
    EXPECT_PT(GetMirrorPoint({3, 4}, axis), 3, -4);
    EXPECT_PT(GetMirrorPoint({3, 0}, axis), 3, 0);
    EXPECT_PT(GetMirrorPoint({-2, 3}, axis), -2, -3); // beyond the axis's start
    EXPECT_PT(GetMirrorPoint({2, 0}, Seg(0, 0, 1, 1)), 0, 2);

    TLine a = Arc({5, 0}, {0, 5}, {0, 0}, 5);
    a.LineColor = 9;
    const TLine m = GetMirrorLine(a, axis);
    EXPECT_ENDS(m, 5, 0, 0, -5);
    EXPECT_EQ(m.r, -5);
    EXPECT_PT(m.po, 0, 0);
    EXPECT_EQ(m.LineColor, 9);
    const TOLines mo = GetMirrorOlines({TLine(), Seg(0, 1, 1, 2)}, axis);
    ASSERT_EQ(mo.size(), 2);
    EXPECT_ENDS(mo[1], 0, -1, 1, -2);
}

TEST(LineOffset, ScalingAnObjectScalesItsTextHeights)
{
    TLine t = Seg(1, 1, 2, 1);
    SetLineValue(t, "textH=", 3.5);
    Parse(t.lineStr, "TextH=", "2");
    const TOLines twice = ScaleTextLine({TLine(), t}, {0, 0}, 2);
    EXPECT_DOUBLE_EQ(GetLineValue(twice[1], "textH="), 7);
    EXPECT_EQ(GetString(twice[1].lineStr, "TextH="), "4.000000000000000");
    EXPECT_ENDS(twice[1], 2, 2, 4, 2);

    const TOLines mirrored = ScaleTextLine({TLine(), t}, {0, 0}, -1);
    EXPECT_DOUBLE_EQ(GetLineValue(mirrored[1], "textH="), 3.5);
    EXPECT_EQ(GetString(mirrored[1].lineStr, "TextH="), "2");
    EXPECT_ENDS(mirrored[1], -1, -1, -2, -1);

    const TOLines arc = ScaleTextLine({TLine(), Arc({2, 1}, {1, 2}, {1, 1}, 1)}, {1, 1}, 3);
    EXPECT_ENDS(arc[1], 4, 1, 1, 4);
    EXPECT_PT(arc[1].po, 1, 1);
    EXPECT_EQ(arc[1].r, 3);
}
