#include "KernelFixtures.h"
#include "records/MessageBox.h"
#include "kernel/ArcObject.h"
#include "kernel/LineObject.h"
#include "records/PropertyText.h"

TEST(StraightLineHelper, ConstructionsOnASegment)
{
    TLineObject h;
    h.LineInitial({{0, 0}, {10, 0}});
    EXPECT_ENDS(h.GetParalellLine(false, 2), 0, 2, 10, 2);
    EXPECT_ENDS(h.GetParalellLine(true, 2), 0, -2, 10, -2);
    EXPECT_ENDS(h.GetRadiusLineAtLeftEnd(4), 0, 2, 0, -2);
    EXPECT_ENDS(h.GetRadiusLineAtRightEnd(4), 10, 2, 10, -2);
    EXPECT_ENDS(h.GetHalfRadiusLineAtLeftEnd(false, 3), 0, 0, 0, 3);
    EXPECT_ENDS(h.GetHalfRadiusLineAtRightEnd(false, 3), 10, 0, 10, -3);
    TLine l, r, p;
    h.GetRectangleLeftLine(l, r, p, 3);
    EXPECT_ENDS(l, 0, 0, 0, 3);
    EXPECT_ENDS(r, 10, 0, 10, 3);
    EXPECT_ENDS(p, 0, 3, 10, 3);
    EXPECT_ENDS(h.GetExtendedLineAtLeftEnd(-2), 2, 0, 10, 0);
    EXPECT_ENDS(h.ChangeLineAccordingLength(4), 3, 0, 7, 0);
    const TLine one = h.CreateOneStraightLine(5, 20);
    EXPECT_EQ(one.LineGroupXh, 5);
    EXPECT_EQ(one.LineGroupUseType, 20);
    EXPECT_EQ(one.LineWidth, 1);
    EXPECT_TRUE(one.lsSelected);
    EXPECT_EQ(h.GetParalellLine(false, 2).ControlValue, 1);

    EXPECT_ENDS(h.GetExtendedLine(1, 1), -1, 0, 11, 0);
    EXPECT_DATA(h.lineData, -1, 0, 10, 0);
    h.LineInitial({{0, 0}, {10, 0}});
    EXPECT_ENDS(h.GetShringeLineData(0.5), 2.5, 0, 7.5, 0);

    h.LineInitial({{0, 0}, {8, 0}});
    EXPECT_ENDS(h.GetSegmentLine(2, 4), 2, 0, 4, 0);
    h.LineInitial({{0, 0}, {3, 4}});
    EXPECT_ENDS(h.GetVerticalLine(), 3, 4, 3, 0);
    EXPECT_ENDS(h.GetHorizontalLine(), 0, 0, 3, 0);
    EXPECT_ENDS(h.GetStraightenLine(), 0, 0, 5, 0);
    h.LineInitial({{1, 1}, {1, 1}});
    EXPECT_ENDS(h.GetParalellLine(false, 2), 1, 1, 1, 1); // no direction: its own points
}

TEST(StraightLineHelper, PointKeysRoundTrip)
{
    TLine holder = Seg(0, 0, 1, 0);
    SetPtKeysOfLine(holder, Seg(1.5, -2, 3, 4.25));
    EXPECT_DOUBLE_EQ(GetLineValue(holder, "pt2y="), 4.25);
    const TLine back = GetLineFromPtKeys(holder);
    EXPECT_ENDS(back, 1.5, -2, 3, 4.25);
    EXPECT_EQ(back.ControlValue, 1);
    EXPECT_TRUE(back.lineStr.isEmpty());
}

TEST(ArcHelper, QuarterCircle)
{
    THlArc h;
    h.ArcInitial({{1, 0}, {0, 1}, {0, 0}, 1});
    const TarcData in = h.GetParalellArc(false, 0.5);
    EXPECT_DATA(in, 0.5, 0, 0, 0.5);
    EXPECT_DOUBLE_EQ(in.r, 0.5);
    EXPECT_DOUBLE_EQ(h.GetParalellArc(true, 0.5).r, 1.5);
    EXPECT_DATA(h.GetRadiusLineAtLeftEnd(1), 0.5, 0, 1.5, 0);
    EXPECT_DATA(h.GetRadiusLineAtRightEnd(1), 0, 0.5, 0, 1.5);
    EXPECT_DATA(h.GetArcLeftTangentLine(), 1, 0, 1, 1);
    EXPECT_PT(h.GetArcChordPt(), 0.5, 0.5);
    EXPECT_PT(h.GetArcMiddlePt(), kR2, kR2);
    EXPECT_NEAR(h.GetArcLineLength(), kPi / 2, 1e-12);
    EXPECT_NEAR(h.GetArcLineAlfa(), kPi / 2, 1e-12);
    EXPECT_DATA(h.GetExtendedLineAtLeftEnd(kPi / 4), kR2, -kR2, 0, 1);
    EXPECT_DATA(h.GetExtendedLineAtRightEnd(-kPi / 4), 1, 0, kR2, kR2);
    EXPECT_DATA(h.GetSegmentLine(2, 2), kR2, kR2, 0, 1);
    EXPECT_DATA(h.GetParalellCutedLineAtLeftEnd(kPi / 4), kR2, kR2, 0, 1);
    EXPECT_DATA(h.GetParalellCutedLineAtTwoEnd(kPi / 8, kPi / 8), std::cos(kPi / 8), std::sin(kPi / 8),
                std::cos(3 * kPi / 8), std::sin(3 * kPi / 8));

    THlArc cw;
    cw.ArcInitial({{0, 1}, {1, 0}, {0, 0}, -1});
    EXPECT_DATA(cw.GetExtendedLineAtLeftEnd(kPi / 4), -kR2, kR2, 1, 0);

    TArcObject obj;
    obj.ArcInitial({{1, 0}, {0, 1}, {0, 0}, 1});
    const TLine moved = obj.GetMoveArc(2, 3);
    EXPECT_ENDS(moved, 3, 3, 2, 4);
    EXPECT_PT(moved.po, 2, 3);
    EXPECT_TRUE(moved.lsSelected);
    EXPECT_EQ(obj.GetArcChordLine().ControlValue, 1);
}

TEST(ArcHelper, HalfAndLongArcsKeepTheirSides)
{
    // Half circle: no tangent crossing, yet the ticks stay radial and the
    // offset stays concentric, without any message.
    MessageRecorder::current()->clear();
    THlArc half;
    half.ArcInitial({{1, 0}, {-1, 0}, {0, 0}, 1});
    EXPECT_DATA(half.GetRadiusLineAtLeftEnd(1), 0.5, 0, 1.5, 0);
    EXPECT_DOUBLE_EQ(half.GetParalellArc(false, 0.5).r, 0.5);
    EXPECT_PT(half.GetArcMiddlePt(), 0, 1);
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());

    // Three quarters: left is still toward the centre of a counter-clockwise arc.
    THlArc big;
    big.ArcInitial({{1, 0}, {0, -1}, {0, 0}, 1});
    const TarcData in = big.GetParalellArc(false, 0.5);
    EXPECT_DATA(in, 0.5, 0, 0, -0.5);
    EXPECT_PT(big.GetArcMiddlePt(), -kR2, kR2);
}
