#include "KernelFixtures.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTransform.h"

namespace {

TLine Red(TLine l)
{
    l.LineColor = 255;
    l.LineGroupUseType = 20;
    l.lineStr = "k=1";
    return l;
}

} // namespace

TEST(LineTransform, StraightExtensionKeepsAttributes)
{
    const TLine l = ExtendLine(Red(Seg(0, 0, 10, 0)), 2, 3);
    EXPECT_ENDS(l, -2, 0, 13, 0);
    EXPECT_EQ(l.LineColor, 255);
    EXPECT_EQ(l.LineGroupUseType, 20);
    EXPECT_EQ(l.lineStr, "k=1");
    EXPECT_ENDS(ExtendLineAtStart(Seg(0, 0, 10, 0), -2), 2, 0, 10, 0);
    EXPECT_ENDS(ExtendLineAtEnd(Red(Seg(0, 0, 10, 0)), 5), 0, 0, 15, 0);
    EXPECT_EQ(ExtendLineAtEnd(Red(Seg(0, 0, 10, 0)), 5).LineColor, 255);
}

TEST(LineTransform, ArcExtensionRunsAlongTheCircle)
{
    const TLine ccw = Arc({10, 0}, {0, 10}, {0, 0}, 10);
    EXPECT_ENDS(ExtendLineAtStart(ccw, kPi * 10 / 2), 0, -10, 0, 10);
    EXPECT_ENDS(ExtendLineAtEnd(ccw, kPi * 10 / 2), 10, 0, -10, 0);
    EXPECT_ENDS(ExtendLine(ccw, -kPi * 10 / 4, -kPi * 10 / 4), 10 * kR2, 10 * kR2, 10 * kR2, 10 * kR2);
    const TLine cw = Arc({0, 10}, {10, 0}, {0, 0}, -10);
    EXPECT_ENDS(ExtendLineAtStart(cw, kPi * 10 / 2), -10, 0, 10, 0);
    EXPECT_ENDS(ExtendLineAtEnd(cw, kPi * 10 / 2), 0, 10, 0, -10);
    // Arcs of more than a half circle and full circles lengthen forward too.
    const TLine big = Arc({10, 0}, {0, -10}, {0, 0}, 10); // 270°
    EXPECT_NEAR(GetLineLength(ExtendLineAtEnd(big, kPi * 10 / 4)), 10 * 7 * kPi / 4, 1e-9);
    EXPECT_ENDS(ExtendLineAtEnd(Arc({10, 0}, {10, 0}, {0, 0}, 10), kPi * 10 / 2), 10, 0, 0, 10);
}

TEST(LineTransform, CutAndMove)
{
    EXPECT_ENDS(CutLineToLength(Seg(0, 0, 10, 0), 4), 0, 0, 4, 0);
    const TLine cut = CutLineToLength(Arc({10, 0}, {-10, 0}, {0, 0}, 10), kPi * 10 / 2);
    EXPECT_ENDS(cut, 10, 0, 0, 10);
    EXPECT_EQ(cut.r, 10);

    TLine straight = Seg(0, 0, 1, 0);
    straight.po = {7, 7};
    EXPECT_PT(MoveLineByOffset(straight, 1, 2).po, 7, 7);
    const TLine moved = MoveLineByOffset(Arc({1, 0}, {0, 1}, {0, 0}, 1), 2, 3);
    EXPECT_ENDS(moved, 3, 3, 2, 4);
    EXPECT_PT(moved.po, 2, 3);
    EXPECT_ENDS(MoveLineFromPointToPoint(Seg(0, 0, 1, 0), {1, 1}, {2, 3}), 1, 2, 2, 2);
    EXPECT_ENDS(MoveLineEndToPoint(Seg(0, 0, 1, 0), false, {5, 5}), 4, 5, 5, 5);
    EXPECT_ENDS(MoveLineEndToPoint(Seg(0, 0, 1, 0), true, {5, 5}), 5, 5, 6, 5);

    TUserDefPoint last{1, 1}, offset{0, 0};
    AccumulateMoveDelta(last, offset, {3, 2});
    AccumulateMoveDelta(last, offset, {4, 4});
    EXPECT_PT(offset, 3, 3);
    EXPECT_PT(last, 4, 4);
}

TEST(LineTransform, RotationAboutAPoint)
{
    const TLine r = RotateLineAroundPoint({0, 0}, Red(Seg(1, 0, 2, 0)), kPi / 2);
    EXPECT_ENDS(r, 0, 1, 0, 2);
    EXPECT_EQ(r.LineColor, 0); // rebuilt from points
    const TLine a = RotateLineAroundPoint({1, 1}, Arc({2, 0}, {1, 1}, {1, 0}, 1), kPi);
    EXPECT_ENDS(a, 0, 2, 1, 1);
    EXPECT_PT(a.po, 1, 2);
    EXPECT_EQ(a.r, 1);
}

TEST(LineTransform, ReorientingAndBuilding)
{
    EXPECT_ENDS(OrientLineBottomToTop(Seg(0, 5, 0, 0)), 0, 0, 0, 5);
    EXPECT_EQ(OrientLineLeftToRight(Arc({5, 0}, {-5, 0}, {0, 0}, 5)).r, -5);
    const TLine full = ToFullCircleLine(Arc({0, 5}, {5, 0}, {0, 0}, -5));
    EXPECT_ENDS(full, 0, 5, 0, 5);
    EXPECT_EQ(full.r, 5);
    const TLine c = CreateCircleLineAtPoint({1, 1}, 2);
    EXPECT_ENDS(c, 3, 1, 3, 1);
    EXPECT_EQ(c.ControlValue, 1);
    EXPECT_ENDS(GetLineBetweenEndPoints(Seg(0, 0, 1, 0), Seg(5, 5, 6, 6)), 1, 0, 6, 6);
    const TLine straight = CopyAsStraightLine(Red(Arc({1, 0}, {0, 1}, {0, 0}, 1)));
    EXPECT_EQ(straight.r, 0);
    EXPECT_EQ(straight.LineColor, 255);

    TLine target = Seg(0, 0, 1, 0);
    TLine source = Red(Seg(5, 5, 6, 6));
    source.LineStyle = psDot;
    source.LineGroupXh = 4;
    source.lsSelected = true;
    CopyLineAttributes(target, source);
    EXPECT_EQ(target.LineColor, 255);
    EXPECT_EQ(target.lineStr, "k=1");
    EXPECT_EQ(target.LineStyle, psSolid);
    EXPECT_EQ(target.LineGroupXh, 0);
    EXPECT_FALSE(target.lsSelected);
    EXPECT_ENDS(target, 0, 0, 1, 0);
}

TEST(LineTransform, DividingLinesAndArcs)
{
    const TOLines even = GetEvenDividedOlinesOfLine(Arc({1, 0}, {-1, 0}, {0, 0}, 1), 2);
    ASSERT_EQ(even.size(), 3);
    EXPECT_ENDS(even[1], 1, 0, 0, 1);
    EXPECT_ENDS(even[2], 0, 1, -1, 0);
    EXPECT_EQ(even[1].r, 0); // chords
    EXPECT_TRUE(GetEvenDividedOlinesOfLine(Seg(0, 0, 1, 0), 0).isEmpty());

    const QList<double> lengths{0, 2, 3, 5};
    const TOLines pieces = SplitLineByLengths(Red(Seg(0, 0, 10, 0)), lengths);
    ASSERT_EQ(pieces.size(), 4);
    EXPECT_ENDS(pieces[1], 0, 0, 2, 0);
    EXPECT_ENDS(pieces[2], 2, 0, 5, 0);
    EXPECT_ENDS(pieces[3], 5, 0, 10, 0);
    EXPECT_EQ(pieces[3].LineColor, 255);
    EXPECT_ENDS(GetLinePieceByLengths(Seg(0, 0, 10, 0), 2, {0, 6, 7}), 6, 0, 13, 0); // past the end
    const TLine sub = GetLinePieceByLengths(Arc({1, 0}, {-1, 0}, {0, 0}, 1), 2, {0, kPi / 2, kPi / 2});
    EXPECT_ENDS(sub, 0, 1, -1, 0);
    EXPECT_EQ(sub.r, 1);

    const TOLines joins = GetDivisionLinesBetweenTwoLines(Seg(0, 0, 10, 0), Seg(0, 0, 0, 10), 2);
    ASSERT_EQ(joins.size(), 3); // the shared start gives no line
    EXPECT_ENDS(joins[1], 5, 0, 0, 5);
    EXPECT_ENDS(joins[2], 10, 0, 0, 10);

    EXPECT_DATA(GetLineDivisionSegment({{0, 0}, {8, 0}}, 4, 2), 2, 0, 4, 0);
    TUserDefPoint a, b;
    GetArcDivisionSegment({1, 0}, {0, 1}, {0, 0}, 1, 2, 2, a, b);
    EXPECT_PT(a, kR2, kR2);
    EXPECT_PT(b, 0, 1);
    GetArcDivisionSegment({0, 1}, {1, 0}, {0, 0}, -1, 2, 1, a, b);
    EXPECT_PT(a, 0, 1);
    EXPECT_PT(b, kR2, kR2);
}

TEST(LineTransform, WholeObjects)
{
    const TOLines o{TLine(), Seg(0, 0, 1, 0), Seg(1, 0, 1, 1), Seg(1, 1, 0, 1)};
    const TPointsSet v = GetOlinesVertexPoints(o);
    ASSERT_EQ(v.size(), 5);
    EXPECT_PT(v[1], 0, 0);
    EXPECT_PT(v[4], 0, 1);

    QList<TLine> lines{TLine(), Seg(0, 0, 1, 0), Seg(0, 0, 1e-9, 0), Seg(2, 0, 3, 0)};
    lines[1].LineGroupXh = 2;
    lines[2].LineGroupXh = 2;
    lines[3].LineGroupXh = 3;
    const TOLines g = ExtractLinesOfGroup(lines, 2);
    ASSERT_EQ(g.size(), 2);
    EXPECT_ENDS(g[1], 0, 0, 1, 0);

    const TOLinesSet set{TOLines(), TOLines{TLine(), Seg(0, 0, 1, 0)},
                         TOLines{TLine(), Seg(1, 0, 2, 0), Seg(2, 0, 3, 0)}};
    const TOLines flat = FlattenOlinesSet(set);
    ASSERT_EQ(flat.size(), 4);
    EXPECT_EQ(flat[1].LineGroupXh, 1);
    EXPECT_EQ(flat[3].LineGroupXh, 2);
}
