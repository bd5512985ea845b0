#include "../GeoTestSupport.h"
#include "lines/OlinesChains.h"
#include "lines/OlinesOrdering.h"
#include "lines/OlinesSorting.h"
#include "lines/PolylineEdit.h"
#include "objects/GeoPrimitives.h"
#include "records/ObjectKinds.h"
#include "records/CalcWarnings.h"
#include "records/MessageBox.h"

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

TPointsSet Pts(std::initializer_list<TUserDefPoint> ps)
{
    TPointsSet a{TUserDefPoint{}};
    for (const TUserDefPoint& p : ps)
        a.append(p);
    return a;
}

TOLines Box(double x, double y, double w, double h)
{
    return Obj({Seg(x, y, x + w, y), Seg(x + w, y, x + w, y + h), Seg(x + w, y + h, x, y + h), Seg(x, y + h, x, y)});
}

QList<double> Xs(const TPointsSet& a)
{
    QList<double> xs;
    for (int i = 1; i < a.size(); ++i)
        xs.append(a[i].X);
    return xs;
}
} // namespace

TEST(OlinesChains, ArrangingIntoOneChain)
{
    TOLines chain;
    GetArrangedConnectedOlines(Obj({Seg(5, 0, 10, 0), Seg(5, 0, 0, 0), Seg(10, 0, 10, 5)}), chain);
    ASSERT_EQ(chain.size(), 4);
    ExpectSeg(chain[1], 0, 0, 5, 0);
    ExpectSeg(chain[2], 5, 0, 10, 0);
    ExpectSeg(chain[3], 10, 0, 10, 5);
    for (int i = 1; i < chain.size(); ++i)
        EXPECT_EQ(chain[i].LineGroupUseType, kPolyLineKind);

    chain = Obj({Seg(0, 0, 1, 1)});
    GetArrangedConnectedOlines(Obj({Seg(0, 0, 1, 0), Seg(1, 0, 2, 0), Seg(1, 0, 1, 1)}), chain);
    EXPECT_TRUE(chain.isEmpty()); // T-junction
    GetArrangedConnectedOlines(Obj({Seg(0, 0, 1, 0), Seg(5, 0, 6, 0)}), chain);
    EXPECT_TRUE(chain.isEmpty()); // apart

    GetArrangedRouteOlines(Obj({Seg(0, 0, 1, 0), Seg(1, 0, 2, 1)}), chain);
    ASSERT_EQ(chain.size(), 3);
    EXPECT_EQ(chain[2].LineGroupUseType, kRouteCentreLineKind);

    TOLines straight = Obj({Seg(1, 0, 3, 0), Seg(1, 0, 0, 0)});
    EXPECT_TRUE(IsOlinesStraightChain(straight));
    TOLines ell = Obj({Seg(0, 0, 1, 0), Seg(1, 0, 1, 1)});
    EXPECT_FALSE(IsOlinesStraightChain(ell));
    TOLines apart = Obj({Seg(0, 0, 1, 0), Seg(5, 0, 6, 0)});
    EXPECT_FALSE(IsOlinesStraightChain(apart));
    TOLines withArc = Obj({Seg(0, 0, 10, 0), Arc(10, 0, 15, 5, 10, 5, 5)});
    EXPECT_FALSE(IsArrangedOlinesWithoutArcs(withArc));
    EXPECT_TRUE(IsArrangedOlinesWithoutArcs(ell));
}

TEST(OlinesChains, LoopsDanglingLinesAndFigureEight)
{
    // A square drawn in mixed directions with a line sticking out of a corner.
    const TOLines square = Obj({Seg(0, 0, 2, 0), Seg(2, 2, 2, 0), Seg(2, 2, 0, 2), Seg(0, 2, 0, 0)});
    TOLines withTail = square;
    AppendLineToOlines(withTail, Seg(2, 2, 4, 4));
    EXPECT_EQ(RemoveOlinesDanglingLines(withTail).size(), 5);
    // A line crossing the square is cut there; its outer pieces dangle.
    TOLines crossed = square;
    AppendLineToOlines(crossed, Seg(1, -1, 1, 3));
    EXPECT_EQ(RemoveOlinesDanglingLines(crossed).size(), 8); // top and bottom halved, the inner piece kept

    TOLines pool = square;
    AppendLineToOlines(pool, Seg(5, 5, 6, 6));
    TOLines loop;
    ExtractClosedLoopOfLine(pool[1], pool, loop);
    ASSERT_EQ(loop.size(), 5);
    ExpectSeg(loop[2], 2, 0, 2, 2);
    ASSERT_EQ(pool.size(), 2);
    ExpectSeg(pool[1], 5, 5, 6, 6);

    // Figure eight: two squares sharing a corner branch there; the search
    // fails and leaves the pool exactly as it was.
    TOLines eight = square;
    for (const TLine& l : {Seg(2, 2, 4, 2), Seg(4, 2, 4, 4), Seg(4, 4, 2, 4), Seg(2, 4, 2, 2)})
        AppendLineToOlines(eight, l);
    TOLines eightPool = eight;
    ExtractClosedLoopOfLine(eightPool[1], eightPool, loop);
    EXPECT_TRUE(loop.isEmpty());
    ASSERT_EQ(eightPool.size(), eight.size());
    for (int i = 1; i < eightPool.size(); ++i)
        EXPECT_FALSE(eightPool[i].lsDeleted);
    // No line of the figure eight dangles.
    EXPECT_EQ(RemoveOlinesDanglingLines(eight).size(), 9);

    // A full circle is a loop by itself.
    TOLines circles = Obj({CreateCircleLine({0, 0}, 3), Seg(0, 0, 1, 0)});
    ExtractClosedLoopOfLine(circles[1], circles, loop);
    EXPECT_EQ(loop.size(), 2);
    EXPECT_EQ(circles.size(), 2);

    // Two half circles close a loop.
    TOLines halves = Obj({Arc(1, 0, -1, 0, 0, 0, 1), Arc(-1, 0, 1, 0, 0, 0, 1)});
    GetClosedLoopOfOlines(halves, loop);
    EXPECT_EQ(loop.size(), 3);
}

TEST(OlinesChains, ChainFromTheLeftEndsWhenALineWouldRepeat)
{
    TOLines chain;
    GetChainedOlinesFromLeft(Obj({Seg(5, 0, 10, 2), Seg(0, 0, 5, 0), Seg(10, 2, 12, 0)}), chain);
    ASSERT_EQ(chain.size(), 4);
    ExpectSeg(chain[1], 0, 0, 5, 0);
    ExpectSeg(chain[3], 10, 2, 12, 0);

    // The chain turns back in X: turned left to right, the last line's "end"
    // is the joint already walked; the walk stops instead of cycling.
    GetChainedOlinesFromLeft(Obj({Seg(0, 0, 5, 0), Seg(5, 0, 3, 2)}), chain);
    ASSERT_EQ(chain.size(), 3);
    ExpectSeg(chain[2], 3, 2, 5, 0);
    // A closed triangle: the walk comes round to the first line and stops.
    GetChainedOlinesFromLeft(Obj({Seg(0, 0, 4, 1), Seg(4, 1, 4, -1), Seg(4, -1, 0, 0)}), chain);
    EXPECT_TRUE(chain.isEmpty()); // two lines meet at the leftmost point
}

TEST(OlinesChains, UnfoldDivideAndPoints)
{
    TOLines unfolded;
    TOLines src = Obj({Seg(1, 1, 4, 5), Arc(4, 5, 6, 7, 4, 7, 2)});
    src[1].LineColor = 7;
    UnfoldOlinesToStraight(src, unfolded);
    ASSERT_EQ(unfolded.size(), 3);
    ExpectSeg(unfolded[1], 1, 1, 6, 1);
    EXPECT_NEAR(unfolded[2].Points[1].X, 6 + M_PI, 1e-9);
    EXPECT_EQ(unfolded[1].LineColor, 7);

    TOLines pieces;
    DivideLineEqually(Seg(0, 0, 10, 0), 4, pieces);
    ASSERT_EQ(pieces.size(), 5);
    ExpectSeg(pieces[4], 7.5, 0, 10, 0);
    DivideLineEqually(Arc(5, 0, -5, 0, 0, 0, 5), 2, pieces);
    ASSERT_EQ(pieces.size(), 3);
    ExpectSeg(pieces[1], 5, 0, 0, 5);
    EXPECT_NEAR(std::fabs(pieces[1].r), 5, 1e-9);

    TPointsSet sorted;
    GetArrangedNoSamePointsSet(Pts({{3, 1}, {1, 2}, {3, 1}}), sorted);
    EXPECT_EQ(Xs(sorted), (QList<double>{1, 3}));
    // Equal X: all kept, in given order.
    GetArrangedNoSamePointsSet(Pts({{3, 1}, {0, 9}, {3, 4}, {3.00001, 1}}), sorted);
    ASSERT_EQ(sorted.size(), 4);
    EXPECT_EQ(sorted[3].Y, 4);
    TPointsSet untouched = Pts({{1, 1}});
    GetArrangedNoSamePointsSet(TPointsSet{}, untouched);
    EXPECT_EQ(untouched.size(), 2);
    GetReversedPointsSet(Pts({{1, 0}, {2, 0}, {3, 0}}), sorted);
    EXPECT_EQ(Xs(sorted), (QList<double>{3, 2, 1}));
}

// Every point and object given comes back, once.
TEST(OlinesSorting, SortsReturnEverything)
{
    EXPECT_EQ(Xs(GetArrangedPointsFromBottom(Pts({{0, 5}, {1, 2}, {0, 5}}))), (QList<double>{1, 0}));
    const TPointsSet same = GetArrangedPointsFromBottom(Pts({{3, 1}, {0, 1}, {0, 4}}));
    EXPECT_EQ(Xs(same), (QList<double>{3, 0, 0}));
    EXPECT_TRUE(GetArrangedPointsFromBottom(TPointsSet{}).isEmpty());

    TOLinesSet stacked;
    for (double y : {20.0, 10.0, 0.0})
        AppendOlinesToSet(Box(0, y, 5, 5), stacked);
    TOLinesSet up = GetArrangedOlinesSetFromBottom(stacked);
    ASSERT_EQ(up.size(), 4);
    EXPECT_EQ(GetOlinesBottomLeftPoint(up[1]).Y, 0);
    EXPECT_EQ(GetOlinesBottomLeftPoint(up[3]).Y, 20);

    // Two boxes side by side at one height and a third sharing a corner.
    TOLinesSet row;
    AppendOlinesToSet(Box(10, 0, 5, 5), row);
    AppendOlinesToSet(Box(0, 0, 5, 5), row);
    AppendOlinesToSet(Box(10, 0, 2, 8), row);
    up = GetArrangedOlinesSetFromBottom(row);
    ASSERT_EQ(up.size(), 4);
    EXPECT_EQ(GetOlinesBottomLeftPoint(up[1]).X, 10);
    EXPECT_EQ(GetOlinesBottomLeftPoint(up[2]).X, 10); // same key: kept together, set order
    EXPECT_EQ(GetOlinesBottomLeftPoint(up[3]).X, 0);

    // Stacked with the same left X: both come back, left to right then set order.
    const TOLinesSet left = GetArrangedOlinesSetFromLeft(stacked);
    ASSERT_EQ(left.size(), 4);
    EXPECT_EQ(GetOlinesBottomLeftPoint(left[1]).Y, 20);

    const TOLinesSet down = GetChainArrangedOlinesSet(GetArrangedOlinesSetFromBottom(stacked));
    ASSERT_EQ(down.size(), 4);
    EXPECT_EQ(GetOlinesBottomLeftPoint(down[1]).Y, 20);
    EXPECT_TRUE(GetArrangedOlinesSetFromLeft(TOLinesSet{}).isEmpty());
}

TEST(OlinesChains, FilletsWithCircularCurves)
{
    const TOLines polyline = Obj({Seg(0, 0, 10, 0), Seg(10, 0, 10, 10), Seg(10, 10, 20, 10)});
    TOLines route;
    GetArrangedRouteOlines(Obj({Seg(0, 0, 1, 0)}), route); // a route left over from before
    FilletOlinesWithCircularCurves(polyline, {0, 0, 2, 3}, route);
    ASSERT_EQ(route.size(), 6); // line, arc, line, arc, line
    ExpectSeg(route[1], 0, 0, 8, 0);
    EXPECT_NEAR(std::fabs(route[2].r), 2, 1e-9);
    ExpectSeg(route[3], 10, 2, 10, 7);
    EXPECT_NEAR(std::fabs(route[4].r), 3, 1e-9);
    ExpectSeg(route[5], 13, 10, 20, 10);
    for (int i = 1; i < route.size(); ++i) {
        EXPECT_EQ(route[i].LineGroupUseType, kRouteCentreLineKind);
        if (i > 1) {
            EXPECT_TRUE(IsSamePoint(GetLineEndPoint(route[i - 1]), GetLineStartPoint(route[i])));
        }
    }

    // A vertex without a radius: no route, and the message raised (shown by
    // the step that ran it).
    MessageRecorder messages;
    EXPECT_FALSE(RunShowingMessages([&] { FilletOlinesWithCircularCurves(polyline, {0, 0, 0, 50}, route); }));
    EXPECT_TRUE(route.isEmpty());
    ASSERT_EQ(messages.entries().size(), 1);
    EXPECT_EQ(messages.entries()[0].flags, MB_OKCANCEL | MB_ICONWARNING);
    EXPECT_EQ(messages.entries()[0].text, QStringLiteral(" 在转折点处的半径为0，计算失败！"));
}

namespace {
// The chaining walk over the lines meeting each line's end or start found by
// a scan of every line in order (GetOlinesLinesFromLineEnd and ...Start).
TOLines ChainByScan(const TOLines& o, TOLines chain)
{
    const qsizetype n = o.size() - 1;
    if (n < 1)
        return chain;
    TOLines f = Obj({o[1]});
    TLine current = o[1];
    while (f.size() - 1 < n) {
        const TOLines next = GetOlinesLinesFromLineEnd(current, o);
        if (next.size() - 1 > 1)
            return {};
        if (next.size() - 1 < 1)
            break;
        current = next[1];
        f.append(current);
    }
    if (f.size() - 1 == n)
        return f;
    TOLines b;
    current = o[1];
    while (b.size() - 1 < n) {
        const TOLines prev = GetOlinesLinesFromLineStart(current, o);
        if (prev.size() - 1 > 1)
            return {};
        if (prev.size() - 1 < 1)
            break;
        AppendLineToOlinesKeepZero(b, prev[1]);
        current = BuildReverseLine(prev[1]);
    }
    if (b.size() - 1 == n) {
        SetOlinesUseTypeExceptTextAndArrow(kPolyLineKind, b);
        return b;
    }
    if ((f.size() - 1) + (b.size() - 1) == n) {
        TOLines c = b.size() > 1 ? GetReversedOlines(b) : TOLines{};
        AppendOlinesLinesToOlines(f, c);
        if (c[1].LineGroupUseType != 20)
            SetOlinesUseTypeExceptTextAndArrow(kPolyLineKind, c);
        return c;
    }
    return {};
}
} // namespace

// Chains of lines given in random order and direction, along x or along y,
// some closed, some forked, some with a repeated line or a joint a little
// off (within and beyond the point tolerance): the chain found through the
// index of line ends is the one a scan of every line finds, to the last bit.
TEST(OlinesChains, ChainByEndIndexMatchesAScan)
{
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> u(0, 1);
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        const int m = 1 + int(u(rng) * (round % 4 == 0 ? 300 : 12));
        const bool alongY = round % 3 == 1;
        QList<TLine> lines;
        TUserDefPoint at{0, 0};
        for (int i = 0; i < m; ++i) {
            TUserDefPoint to =
                at + (alongY ? TUserDefPoint{u(rng) - 0.5, 0.1 + u(rng)} : TUserDefPoint{0.1 + u(rng), u(rng) - 0.5});
            if (round % 5 == 2 && i == m - 1)
                to = {0, 0};
            lines.append(Seg(at.X, at.Y, to.X, to.Y));
            lines.last().LineGroupUseType = round % 7 == 3 ? 20 : 0;
            at = to;
        }
        const double pick = u(rng);
        if (pick < 0.15)
            lines.append(lines[int(u(rng) * m)]);
        else if (pick < 0.3 && m > 2)
            lines.append(Seg(lines[1].Points[0].X, lines[1].Points[0].Y, 5, 5));
        else if (pick < 0.45) {
            TLine& l = lines[int(u(rng) * m)];
            l.SetPoint(0, GetLineStartPoint(l) + TUserDefPoint{1.6e-4 * (2 * u(rng) - 1), 1.6e-4 * (2 * u(rng) - 1)});
        }
        TOLines o{TLine()};
        while (!lines.isEmpty()) {
            TLine l = lines.takeAt(int(u(rng) * lines.size()));
            o.append(u(rng) < 0.3 ? BuildReverseLine(l) : l);
        }
        const TOLines before = Obj({Seg(7, 7, 8, 8)});
        TOLines chain = before;
        GetArrangedConnectedOlines(o, chain);
        const TOLines want = ChainByScan(o, before);
        ASSERT_EQ(chain.size(), want.size());
        for (qsizetype i = 1; i < chain.size(); ++i)
            ASSERT_TRUE(IsSameLineRecord(chain[i], want[i])) << i;
    }
}
