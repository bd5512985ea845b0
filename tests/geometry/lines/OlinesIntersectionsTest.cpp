#include "../GeoTestSupport.h"
#include "lines/OlinesIntersections.h"
#include "objects/GeoPrimitives.h"
#include "records/CalcWarnings.h"
#include "records/MessageBox.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {
void ExpectSeg(const TLine& l, double x1, double y1, double x2, double y2)
{
    EXPECT_NEAR(l.Points[0].X, x1, 1e-9);
    EXPECT_NEAR(l.Points[0].Y, y1, 1e-9);
    EXPECT_NEAR(l.Points[1].X, x2, 1e-9);
    EXPECT_NEAR(l.Points[1].Y, y2, 1e-9);
}

TOLines Box(double x, double y, double w, double h)
{
    return Obj({Seg(x, y, x + w, y), Seg(x + w, y, x + w, y + h), Seg(x + w, y + h, x, y + h), Seg(x, y + h, x, y)});
}
} // namespace

TEST(OlinesIntersections, CrossingsAndCentreLine)
{
    TPointsSet p;
    GetLineOlinesCrossPoints(Seg(-1, 2, 11, 2), Box(0, 0, 10, 4), p);
    ASSERT_EQ(p.size(), 3);
    TOLinesSet s;
    AppendOlinesToSet(Box(0, 0, 10, 4), s);
    AppendOlinesToSet(Box(20, 0, 10, 4), s);
    GetLineOlinesSetIntersectionPoints(Seg(-1, 2, 31, 2), s, p);
    EXPECT_EQ(p.size(), 5);
    GetTwoOlinesIntersectionPoints(Box(0, 0, 10, 4), Box(5, 2, 10, 4), p);
    EXPECT_EQ(p.size(), 3); // (10,2) and (5,4)

    TLine centre = Seg(9, 9, 9, 9);
    GetVerticalCenterLineOfClosedPolyOLines(Box(0, 0, 10, 4), centre);
    ExpectSeg(centre, 5, 0, 5, 4);
    MessageRecorder rec;
    // An open U does not close at the top: one crossing only.
    EXPECT_FALSE(RunShowingMessages([&] {
        GetVerticalCenterLineOfClosedPolyOLines(Obj({Seg(0, 4, 0, 0), Seg(0, 0, 10, 0), Seg(10, 0, 10, 4)}), centre);
    }));
    ExpectSeg(centre, 5, 0, 5, 4);
    ASSERT_EQ(rec.entries().size(), 1);
    EXPECT_EQ(rec.entries()[0].caption, QStringLiteral("Tarvola 2017"));

    const TOLines top = GetOlinesTopLineAboveCenter(Obj({Seg(0, 0, 10, 0), Seg(10, 0, 5, 6), Seg(5, 6, 0, 0)}));
    ASSERT_EQ(top.size(), 2);
    ExpectSeg(top[1], 10, 0, 5, 6);
}

TEST(OlinesIntersections, BetweenVerticalLinesAndNearestFoot)
{
    TOLines r;
    ExtractOlinesBetweenTwoVerLines(Seg(3, 0, 3, 9), Seg(7, 0, 7, 9),
                                    Obj({Seg(7, 1, 3, 1), Seg(2.9999, 2, 5, 2), Seg(3.000001, 3, 7.000001, 3)}), r);
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[1].Points[0].X, 7);

    TOLinesSet sets;
    TOLinesSet s;
    AppendOlinesToSet(Box(3, 0, 4, 1), s);
    AppendOlinesToSet(Box(2, 0, 4, 1), s);
    ExtractOlinesSetBetweenTwoVerLines(Seg(3, 0, 3, 9), Seg(7, 0, 7, 9), s, sets);
    EXPECT_EQ(sets.size(), 2);

    TPointsSet feet;
    TOLines nearest;
    const TOLines o = Obj({Seg(0, 0, 10, 0), Arc(10, 0, 10, 10, 10, 5, 5), Seg(0, 3, 0, 9)});
    GetNearestFootPointOnOlines(o, {12, 5}, feet, nearest);
    ASSERT_EQ(nearest.size(), 2);
    EXPECT_NEAR(nearest[1].r, 5, 0);
    ASSERT_EQ(feet.size(), 2); // the far point of the circle is not on the half arc
    EXPECT_NEAR(feet[1].X, 15, 1e-9);
    GetNearestFootPointOnOlines(o, {1, 1}, feet, nearest);
    ExpectSeg(nearest[1], 0, 0, 10, 0); // the foot on the vertical line misses it
    GetNearestFootPointOnOlines(Obj({Seg(0, 0, 1, 0)}), {5, 5}, feet, nearest);
    EXPECT_TRUE(nearest.isEmpty());
}

TEST(OlinesIntersections, SplittingAtCrossings)
{
    TOLines r;
    SplitOlinesAtIntersections(Obj({Seg(-1, 0, 1, 0), Seg(0, -1, 0, 1)}), r);
    ASSERT_EQ(r.size(), 5);
    ExpectSeg(r[1], -1, 0, 0, 0);
    ExpectSeg(r[4], 0, 0, 0, 1);

    TOLines route = Obj({Seg(-1, 0, 1, 0), Seg(0, -1, 0, 1)});
    route[1].LineGroupUseType = 1605;
    TOLines kept = Obj({Seg(5, 5, 6, 6)});
    SplitOlinesAtIntersections(route, kept);
    EXPECT_EQ(kept.size(), 2);

    // A line crossing a circle at two points: three straight, two curved pieces.
    TOLines cut;
    SplitOlinesAtIntersections(Obj({CreateCircleLine({0, 0}, 5), Seg(-10, 3, 10, 3)}), cut);
    ASSERT_EQ(cut.size(), 6);
    EXPECT_EQ(cut[4].r, 5);
    EXPECT_NEAR(GetLineLength(cut[4]) + GetLineLength(cut[5]), 10 * M_PI, 1e-9);
    // Touching at one point only: the circle stays whole.
    SplitOlinesAtIntersections(Obj({CreateCircleLine({0, 0}, 5), Seg(-10, 5, 10, 5)}), cut);
    ASSERT_EQ(cut.size(), 4);
    EXPECT_TRUE(IsCircleLine(cut[3]));
    // Three lines through one point: every crossing once, pieces in order along each line.
    SplitOlinesAtIntersections(Obj({Seg(-2, 0, 2, 0), Seg(0, -2, 0, 2), Seg(-2, -2, 2, 2)}), cut);
    EXPECT_EQ(cut.size(), 7);

    TOLines pieces;
    TPointsSet at{TUserDefPoint{}, {5, 0}, {0, 5}, {-5, 0}};
    SplitLineAtPoints(CreateCircleLine({0, 0}, 5), at, pieces);
    ASSERT_EQ(pieces.size(), 4);
    ExpectSeg(pieces[1], 5, 0, 0, 5);
    ExpectSeg(pieces[3], -5, 0, 5, 0);
    // An arc over 180 degrees cut at two points, given out of order.
    SplitLineAtPoints(Arc(5, 0, 0, -5, 0, 0, 5), TPointsSet{TUserDefPoint{}, {-5, 0}, {0, 5}}, pieces);
    ASSERT_EQ(pieces.size(), 4);
    ExpectSeg(pieces[1], 5, 0, 0, 5);
    ExpectSeg(pieces[3], -5, 0, 0, -5);

    TPointsSet sorted;
    SortPointsByDistance({0, 0}, TPointsSet{TUserDefPoint{}, {3, 0}, {0, 1}, {-3, 0}}, sorted);
    ASSERT_EQ(sorted.size(), 4); // equal distances: both kept, in given order
    EXPECT_EQ(sorted[2].X, 3);
    EXPECT_EQ(sorted[3].X, -3);

    TOLines o = Obj({Seg(0, 0, 2, 0), Seg(1, -1, 1, 1), Seg(5, 5, 6, 6)});
    DeleteOlinesLinesAtPoint(o, {1, 0});
    ASSERT_EQ(o.size(), 2);
}

// The cut by the grid of line boxes against the cut testing every pair, on
// ground lines of many short pieces crossed by a long slope template, with
// repeated pieces, arcs and lines ending on others.
TEST(OlinesIntersections, SplitMatchesTheAllPairsCut)
{
    unsigned s = 7;
    const auto next = [&s](int n) {
        s = s * 1103515245u + 12345u;
        return int((s >> 8) % unsigned(n));
    };
    for (int round = 0; round < 40; ++round) {
        TOLines o{TLine()};
        const int n = 5 + next(200);
        const double step = 60.0 / n;
        auto y = [&](int i) { return -1 + 0.05 * (next(41) - 20) + 0.02 * i * (round % 3 - 1); };
        double prev = y(0);
        for (int i = 0; i < n; ++i) {
            const double next_y = y(i + 1);
            o.append(Seg(-30 + step * i, prev, -30 + step * (i + 1), next_y));
            prev = next_y;
            if (next(20) == 0)
                o.append(o.last());
        }
        for (const auto& [x1, y1, x2, y2] :
             {std::array{-300.0, -150.0, -13.0, 0.0}, {-13.0, 0.0, 13.0, 0.0}, {13.0, 0.0, 300.0, -150.0}})
            o.append(Seg(x1, y1, x2, y2));
        for (int a = 0; a < 3; ++a) {
            TLine arc = Seg(-5.0 + next(10), 0, -5.0 + next(10) + 3, 0);
            arc.r = 1.5 + 0.1 * next(10);
            const double h = std::sqrt(arc.r * arc.r - 2.25);
            arc.po = {(arc.Points[0].X + arc.Points[1].X) / 2, -h};
            o.append(arc);
        }
        TOLines fast, slow;
        SplitOlinesAtIntersections(o, fast);
        SplitOlinesAtIntersectionsAllPairs(o, slow);
        ASSERT_EQ(fast.size(), slow.size()) << round;
        ASSERT_GT(slow.size(), o.size()) << round;
        for (qsizetype i = 1; i < slow.size(); ++i)
            for (int k = 0; k < 2; ++k) {
                ASSERT_EQ(fast[i].Points[k].X, slow[i].Points[k].X) << round << " line " << i;
                ASSERT_EQ(fast[i].Points[k].Y, slow[i].Points[k].Y) << round << " line " << i;
            }
    }
}

namespace {
// The cut step by step through the point-array functions: each line's
// crossings over the whole object without its ends and repeats, sorted by
// distance from its start, and the pieces appended one by one.
TOLines CutStepByStep(const TOLines& o)
{
    TOLines straight, curved;
    for (qsizetype i = 1; i < o.size(); ++i) {
        const TLine& l = o[i];
        TPointsSet p;
        GetLineOlinesCrossPoints(l, o, p);
        if (!IsCircleLine(l)) {
            p = RemovePointFromPoints(p, GetLineStartPoint(l));
            p = RemovePointFromPoints(p, GetLineEndPoint(l));
        }
        p = RemoveSamePoints(p);
        if (!IsCurvedLine(l)) {
            TPointsSet sorted;
            SortPointsByDistance(GetLineStartPoint(l), p, sorted);
            TUserDefPoint from = GetLineStartPoint(l);
            for (qsizetype k = 1; k < sorted.size(); ++k) {
                TLine piece = l;
                piece.SetPoint(0, from);
                piece.SetPoint(1, sorted[k]);
                AppendLineToOlines(straight, piece);
                from = sorted[k];
            }
            TLine last = l;
            last.SetPoint(0, from);
            AppendLineToOlines(straight, last);
        } else if (IsCircleLine(l) && p.size() == 2) {
            AppendLineToOlines(curved, l);
        } else {
            TOLines pieces;
            SplitLineAtPoints(l, p, pieces);
            AppendOlinesToOlines(curved, pieces);
        }
    }
    for (qsizetype i = 1; i < curved.size(); ++i)
        AppendLineToOlines(straight, curved[i]);
    return InitializeOlinesProperty(straight);
}

void ExpectSameLines(const TOLines& got, const TOLines& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (qsizetype i = 1; i < got.size(); ++i)
        ASSERT_TRUE(IsSameLineRecord(got[i], want[i])) << i;
}

void ExpectSamePoints(const TPointsSet& got, const TPointsSet& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (qsizetype i = 1; i < got.size(); ++i) {
        ASSERT_TRUE(SameBits(got[i].X, want[i].X) && SameBits(got[i].Y, want[i].Y)) << "point " << i;
    }
}
} // namespace

// Random section figures from a few lines (scanned box by box) to a few
// hundred (boxes sorted): the cut, the crossings of single lines and of a
// second object through the line-box index, each the same to the last bit as
// over the whole object.
TEST(OlinesIntersections, IndexedCutAndCrossingsKeepEveryBit)
{
    std::mt19937 rng(5);
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        TOLines o = RandomSectionFigure(rng, 1 + round * round / 12);
        o[1].lineStr = QStringLiteral("Z1=3;");
        o[1].Points[0].Z = 3;
        o[2].LineColor = 255;
        const TOLines want = CutStepByStep(o);
        TOLines fast, slow;
        SplitOlinesAtIntersections(o, fast);
        SplitOlinesAtIntersectionsAllPairs(o, slow);
        ExpectSameLines(fast, want);
        ExpectSameLines(slow, want);

        const TLineBoxGrid grid(o);
        TOLines probes = RandomSectionFigure(rng, 7);
        for (double x = -31; x < 31; x += 1.3)
            probes.append(Seg(x, -1e5, x, 1e5));
        for (qsizetype i = 1; i < probes.size(); ++i) {
            TPointsSet near, whole;
            grid.CrossPoints(probes[i], near);
            GetLineOlinesCrossPoints(probes[i], o, whole);
            ExpectSamePoints(near, whole);
        }
        TPointsSet viaGrid, direct;
        GetTwoOlinesIntersectionPoints(probes, grid, viaGrid);
        GetTwoOlinesIntersectionPoints(probes, o, direct);
        ExpectSamePoints(viaGrid, direct);
    }
}

// Figures whose last lines run as a chain from left to right (a ground line
// after a design's lines): neighbours meeting exactly, turning by nothing,
// by a hair or by more, some a hair apart or a gap apart, some shorter than
// the chain needs; vertices on the other lines, within or beyond the point
// distance of them, chain lines repeated among the others, arcs and a
// circle. The cut must be the all-pairs cut to the last bit.
TEST(OlinesIntersections, CutOfAFigureEndingInAChainKeepsEveryBit)
{
    std::mt19937 rng(23);
    std::uniform_real_distribution<double> u(0, 1);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        const double top = round % 2 ? 0.5 * std::floor(u(rng) * 5 - 2) : 3 * u(rng) - 1.5;
        TOLines o{TLine()};
        const int others = round % 5;
        if (others > 0)
            for (const TLine& l :
                 {Seg(-300, top - 150, -13, top), Seg(-13, top, 13, top), Seg(13, top, 300, top - 150)})
                o.append(l);
        if (others > 1) {
            const double cx = 20 * u(rng) - 10, r = 1.5 + u(rng);
            o.append(Arc(cx - r, top, cx + r, top, cx, top, r));
            o.append(CreateCircleLine({20 * u(rng) - 10, top}, 0.5 + u(rng)));
        }
        if (others > 2) {
            const double vx = 40 * u(rng) - 20;
            o.append(Seg(vx, -100, vx, 100));
        }
        std::vector<TUserDefPoint> pts;
        double x = -30, y = top + 2 * u(rng) - 1, slope = u(rng) - 0.5;
        while (x < 30) {
            pts.push_back({x, y});
            const double pick = u(rng);
            const double step = pick < 0.05 ? 1e-3 + 1e-4 * u(rng) : pick < 0.08 ? 5e-4 : 0.2 + 3 * u(rng);
            const double turn = u(rng);
            if (turn < 0.25)
                ; // straight on
            else if (turn < 0.5)
                slope += (u(rng) - 0.5) * 2e-3;
            else if (turn < 0.6)
                slope += (u(rng) - 0.5) * 1e-7;
            else
                slope = u(rng) - 0.5;
            x += step;
            y += slope * step;
            if (u(rng) < 0.1)
                y = top + (u(rng) < 0.5 ? 0 : (u(rng) - 0.5) * 3e-4);
        }
        const qsizetype chainFrom = o.size();
        for (std::size_t k = 0; k + 1 < pts.size(); ++k) {
            TUserDefPoint a = pts[k];
            const double pick = u(rng);
            if (pick < 0.03)
                a.X += 2e-3; // a gap
            else if (pick < 0.06)
                a.Y += 1e-12; // a hair apart
            o.append(Seg(a.X, a.Y, pts[k + 1].X, pts[k + 1].Y));
        }
        if (others > 3 && o.size() > chainFrom + 3) {
            o.insert(1, o[chainFrom + 2]);
            o.insert(1, BuildReverseLine(o[chainFrom + 4]));
        }
        TOLines fast, slow;
        SplitOlinesAtIntersections(o, fast);
        SplitOlinesAtIntersectionsAllPairs(o, slow);
        ExpectSameLines(fast, slow);
    }
}
