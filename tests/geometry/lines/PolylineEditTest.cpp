#include "../GeoTestSupport.h"
#include "LongLineText.h"
#include "lines/PolylineEdit.h"
#include "records/CalcWarnings.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
void ExpectSeg(const TLine& l, double x1, double y1, double x2, double y2)
{
    EXPECT_NEAR(l.Points[0].X, x1, 1e-9);
    EXPECT_NEAR(l.Points[0].Y, y1, 1e-9);
    EXPECT_NEAR(l.Points[1].X, x2, 1e-9);
    EXPECT_NEAR(l.Points[1].Y, y2, 1e-9);
}

// (0,0)-(10,0), a half circle of radius 5 over the top to (20,0), (20,0)-(30,0).
TOLines LineArcLine() { return Obj({Seg(0, 0, 10, 0), Arc(10, 0, 20, 0, 15, 0, -5), Seg(20, 0, 30, 0)}); }
} // namespace

TEST(PolylineEdit, PartBetweenTwoPoints)
{
    const TOLines o = LineArcLine();
    EXPECT_NEAR(GetPositionOfPointOnPolyline({15, 5}, o), 10 + 2.5 * M_PI, 1e-9);
    EXPECT_EQ(GetPositionOfPointOnPolyline({15, -5}, o), -100);

    EXPECT_EQ(GetOlinesPartBetweenTwoPoints(o, {0, 0}, {30, 0}).size(), 4);
    const TOLines swapped = GetOlinesPartBetweenTwoPoints(o, {30, 0}, {0, 0});
    ASSERT_EQ(swapped.size(), 4);
    ExpectSeg(swapped[1], 0, 0, 10, 0);
    EXPECT_TRUE(GetOlinesPartBetweenTwoPoints(o, {5, 0}, {5, 0}).isEmpty());

    // From inside the first line to the top of the arc: the arc half stays an arc.
    const TOLines part = GetOlinesPartBetweenTwoPoints(o, {15, 5}, {4, 0});
    ASSERT_EQ(part.size(), 3);
    ExpectSeg(part[1], 4, 0, 10, 0);
    ExpectSeg(part[2], 10, 0, 15, 5);
    EXPECT_EQ(part[2].r, -5);

    // Pieces: 0.003 long becomes straight, 5e-8 long vanishes.
    const TOLines arcs = Obj({Arc(10, 0, 20, 0, 15, 0, -5), Seg(20, 0, 30, 0)});
    const double a = 0.003 / 5;
    const TOLines shortPiece = GetOlinesPartBetweenTwoPoints(arcs, {10, 0}, {15 - 5 * std::cos(a), 5 * std::sin(a)});
    ASSERT_EQ(shortPiece.size(), 2);
    EXPECT_EQ(shortPiece[1].r, 0);
    EXPECT_EQ(GetOlinesPartBetweenTwoPoints(arcs, {10, 0}, {5e-8 + 10, 0}).size(), 0);

    TOLines first, second;
    SplitOlinesAtPoint({0, 0}, o, first, second);
    EXPECT_TRUE(first.isEmpty());
    EXPECT_EQ(second.size(), 4);
    SplitOlinesAtPoint({25, 0}, o, first, second);
    ASSERT_EQ(first.size(), 4);
    ASSERT_EQ(second.size(), 2);
    ExpectSeg(first[3], 20, 0, 25, 0);
    ExpectSeg(second[1], 25, 0, 30, 0);
}

// No line is both kept whole and cut; arcs are cut as arcs.
TEST(PolylineEdit, CutBetweenTwoPoints)
{
    struct Case
    {
        const char* name;
        TOLines o;
        TUserDefPoint p1, p2;
        QList<TlineData> expected;
    };
    const TOLines corner = Obj({Seg(0, 0, 10, 0), Seg(10, 0, 10, 10)});
    const QList<Case> cases = {
        {"across a corner", corner, {5, 0}, {10, 5}, {{{0, 0}, {5, 0}}, {{10, 5}, {10, 10}}}},
        {"points exchanged", corner, {10, 5}, {5, 0}, {{{0, 0}, {5, 0}}, {{10, 5}, {10, 10}}}},
        {"at a joint",
         Obj({Seg(0, 0, 10, 0), Seg(10, 0, 20, 0), Seg(20, 0, 30, 0)}),
         {10, 0},
         {20, 0},
         {{{0, 0}, {10, 0}}, {{20, 0}, {30, 0}}}},
        {"within one line", Obj({Seg(0, 0, 10, 0)}), {2, 0}, {7, 0}, {{{0, 0}, {2, 0}}, {{7, 0}, {10, 0}}}},
        {"runs right to left", Obj({Seg(10, 0, 0, 0)}), {2, 0}, {7, 0}, {{{0, 0}, {2, 0}}, {{7, 0}, {10, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TOLines r = CutOlinesBetweenTwoPoints(c.o, c.p1, c.p2);
        ASSERT_EQ(r.size(), c.expected.size() + 1);
        for (int i = 1; i < r.size(); ++i)
            ExpectSeg(r[i], c.expected[i - 1].pt1.X, c.expected[i - 1].pt1.Y, c.expected[i - 1].pt2.X,
                      c.expected[i - 1].pt2.Y);
    }
    const TOLines r = CutOlinesBetweenTwoPoints(LineArcLine(), {5, 0}, {15, 5});
    ASSERT_EQ(r.size(), 4);
    ExpectSeg(r[2], 15, 5, 20, 0);
    EXPECT_EQ(r[2].r, -5);
}

TEST(PolylineEdit, TrimToTwoPoints)
{
    const TOLines o = LineArcLine();
    const TOLines t = TrimOlinesToTwoPoints({25, 0}, {5, 0}, o);
    ASSERT_EQ(t.size(), 4);
    ExpectSeg(t[1], 5, 0, 10, 0);
    ExpectSeg(t[3], 20, 0, 25, 0);
    EXPECT_EQ(t[2].r, -5);

    MessageRecorder rec;
    EXPECT_FALSE(RunShowingMessages([&] { TrimOlinesToTwoPoints({5, 3}, {25, 0}, o); }));
    ASSERT_EQ(rec.entries().size(), 1);
    EXPECT_TRUE(rec.lastText().startsWith(QStringLiteral("转折线修剪点不在转折线上，请与")));
    EXPECT_TRUE(rec.lastText().endsWith(QStringLiteral("联系！")));
    EXPECT_EQ(rec.entries()[0].caption, QStringLiteral("Tarvola 2017"));
}

TEST(PolylineEdit, ExtendReverseAndSide)
{
    TOLines o = Obj({Seg(0, 0, 10, 0), Seg(10, 0, 10, 10)});
    ExtendOlinesEnds(o, 2);
    ExpectSeg(o[1], -2, 0, 10, 0);
    ExpectSeg(o[2], 10, 0, 10, 12);
    TOLines one = Obj({Seg(0, 0, 10, 0)});
    ExtendOlinesEnds(one, 1);
    ExpectSeg(one[1], -1, 0, 11, 0);

    TOLines side = Obj({Seg(0, 0, 10, 0)});
    EXPECT_TRUE(IsPointBesideExtendedOlines({30, 1}, side));
    EXPECT_FALSE(IsPointBesideExtendedOlines({-30, -1}, side));
    ExpectSeg(side[1], 0, 0, 10, 0);

    TOLines tc = Obj({Seg(0, 0, 1, 0), Arc(1, 0, 2, 1, 1, 1, 1)});
    SetLineValue(tc[1], QStringLiteral("ls1="), 40);
    SetLineValue(tc[2], QStringLiteral("HHQX="), 1);
    const TOLines rev = GetReversedOlines(tc);
    ExpectSeg(rev[1], 2, 1, 1, 0);
    EXPECT_EQ(rev[1].r, -1);
    EXPECT_EQ(GetLineValueStr(rev[2], QStringLiteral("tcType=")), QStringLiteral("0"));
    const TOLines trev = GetReversedTransitionOlines(tc);
    EXPECT_EQ(GetLineValue(trev[1], QStringLiteral("ls1=")), 40);
    EXPECT_EQ(GetLineValue(trev[1], QStringLiteral("MREV=")), 1);
    EXPECT_EQ(GetLineValue(trev[2], QStringLiteral("ls1=")), 0);
}

TEST(PolylineEdit, FilletsMergesAndOffsets)
{
    // Line, quarter arc of radius 2, line: the corner comes back where the
    // tangents at the arc's ends cross.
    const TOLines fillet = Obj({Seg(0, 0, 8, 0), Arc(8, 0, 10, 2, 8, 2, 2), Seg(10, 2, 10, 10)});
    const TOLines corner = RemoveOlinesFilletArcs(fillet);
    ASSERT_EQ(corner.size(), 3);
    ExpectSeg(corner[1], 0, 0, 10, 0);
    ExpectSeg(corner[2], 10, 0, 10, 10);
    EXPECT_EQ(GetLineValue(corner[1], QStringLiteral("r2=")), 2);
    EXPECT_EQ(GetLineValue(corner[2], QStringLiteral("r1=")), 2);
    // Two quarter arcs in a row (a half circle cut in two): each gives the
    // corner of its own tangents, the square's.
    const TOLines twoArcs = RemoveOlinesFilletArcs(
        Obj({Seg(0, 0, 8, 0), Arc(8, 0, 10, 2, 8, 2, 2), Arc(10, 2, 8, 4, 8, 2, 2), Seg(8, 4, 0, 4)}));
    ASSERT_EQ(twoArcs.size(), 4);
    ExpectSeg(twoArcs[1], 0, 0, 10, 0);
    ExpectSeg(twoArcs[2], 10, 0, 10, 4);
    ExpectSeg(twoArcs[3], 10, 4, 0, 4);
    MessageRecorder rec;
    const TOLines half = RemoveOlinesFilletArcs(LineArcLine());
    ASSERT_EQ(half.size(), 3);
    ExpectSeg(half[1], 0, 0, 15, 5);
    EXPECT_TRUE(rec.entries().isEmpty());

    const TOLines merged = MergeOlinesCollinearLines(Obj({Seg(0, 0, 1, 0), Seg(1, 0, 2, 0), Seg(2, 0, 2, 1)}));
    ASSERT_EQ(merged.size(), 3);
    ExpectSeg(merged[1], 0, 0, 2, 0);
    ExpectSeg(merged[2], 2, 0, 2, 1);
    // Arcs are kept as arcs, also between collinear runs.
    const TOLines withArc = MergeOlinesCollinearLines(
        Obj({Seg(0, 0, 5, 0), Seg(5, 0, 10, 0), Arc(10, 0, 20, 0, 15, 0, -5), Seg(20, 0, 25, 0), Seg(25, 0, 30, 0)}));
    ASSERT_EQ(withArc.size(), 4);
    EXPECT_EQ(withArc[2].r, -5);
    ExpectSeg(withArc[3], 20, 0, 30, 0);

    TOLines l = Obj({Seg(0, 0, 10, 0), Seg(10, 0, 10, 10)});
    const TOLines off = OffsetOlines(l, 1);
    ASSERT_EQ(off.size(), 3);
    ExpectSeg(off[1], 0, 1, 9, 1);
    ExpectSeg(off[2], 9, 1, 9, 10);
    TOLines three = Obj({Seg(0, 0, 10, 0), Seg(10, 0, 10, 10), Seg(10, 10, 0, 10)});
    const TOLines off3 = OffsetOlines(three, 1);
    ExpectSeg(off3[2], 9, 1, 9, 9);
    ExpectSeg(off3[3], 9, 9, 0, 9);
}

// The chord of a run takes the whole text of the run's first line, 254 to
// 2,000 characters (delimited keys past the 255th character of lineStr,
// numbers continued in pageName).
TEST(PolylineEdit, ChordCarriesTheWholeTextOfTheRun)
{
    for (const int length : kLongTextLengths) {
        SCOPED_TRACE(length);
        TOLines run{TLine(), GetLineFromTwoPoint({0, 0}, {1, 0}), GetLineFromTwoPoint({1, 0}, {2, 1})};
        const TLongText text = WriteLongText(run[1], length);
        const TLine chord = GetOlinesChordLine(run);
        EXPECT_NEAR(chord.Points[1].X, 2, 1e-12);
        EXPECT_NEAR(chord.Points[1].Y, 1, 1e-12);
        EXPECT_TRUE(ReadsLongText(chord, text));
    }
}
