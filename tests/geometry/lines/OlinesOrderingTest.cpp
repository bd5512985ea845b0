#include "../GeoTestSupport.h"
#include "lines/OlinesOrdering.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

namespace {
QList<double> StartXs(const TOLines& o)
{
    QList<double> xs;
    for (int i = 1; i < o.size(); ++i)
        xs.append(o[i].Points[0].X);
    return xs;
}
} // namespace

TEST(OlinesOrdering, FromLeftOrdersAndTurnsEveryLine)
{
    TOLines o = Obj({Seg(4, 5, 4, 0), Seg(0, 0, 0, 5), Seg(2, 5, 2, 0)});
    const TOLines up = GetArrangedOlinesFromLeft(o);
    EXPECT_EQ(StartXs(up), (QList<double>{0, 2, 4}));
    for (int i = 1; i < up.size(); ++i)
        EXPECT_LT(up[i].Points[0].Y, up[i].Points[1].Y);
    EXPECT_LT(o[1].Points[0].Y, o[1].Points[1].Y); // turned in the caller's object too

    TOLines d = Obj({Seg(4, 0, 4, 5), Seg(0, 0, 0, 5), Seg(2, 0, 2, 5)});
    SetLineValue(d[1], QStringLiteral("NoInverse="), 1);
    const TOLines down = GetArrangedOlinesFromLeft(d);
    ASSERT_EQ(down.size(), 4);
    for (int i = 1; i < down.size(); ++i)
        EXPECT_GT(down[i].Points[0].Y, down[i].Points[1].Y);
}

// Lines with equal or nearly equal keys are all kept, once each, in object order.
TEST(OlinesOrdering, EqualAndNearlyEqualKeysLoseAndRepeatNothing)
{
    struct Case
    {
        const char* name;
        TOLines o;
        QList<double> xs;
        QList<double> ys; // start Y of each result line, identifies the line
    };
    const QList<Case> cases = {
        {"equal keys", Obj({Seg(0, 0, 0, 1), Seg(5, 0, 5, 1), Seg(0, 2, 0, 3)}), {0, 0, 5}, {0, 2, 0}},
        {"keys 1e-7 apart", Obj({Seg(1e-7, 0, 1e-7, 1), Seg(0, 2, 0, 3), Seg(3, 0, 3, 1)}), {0, 1e-7, 3}, {2, 0, 0}},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        const TOLines r = GetArrangedOlinesFromLeft(c.o);
        ASSERT_EQ(r.size(), c.xs.size() + 1);
        for (int i = 1; i < r.size(); ++i) {
            EXPECT_NEAR(r[i].Points[0].X, c.xs[i - 1], 1e-12);
            EXPECT_NEAR(r[i].Points[0].Y, c.ys[i - 1], 1e-12);
        }
    }

    // Side by side at one height, one above: all three, left to right each.
    const TOLines b = GetArrangedOlinesFromBottom(Obj({Seg(0, 5, 3, 5), Seg(4, 0, 1, 0), Seg(5, 0, 9, 0)}));
    ASSERT_EQ(b.size(), 4);
    EXPECT_EQ(StartXs(b), (QList<double>{1, 5, 0}));
    const TOLines t = GetArrangedOlinesFromTop(Obj({Seg(0, 5, 3, 5), Seg(4, 0, 1, 0), Seg(5, 0, 9, 0)}));
    EXPECT_EQ(StartXs(t), (QList<double>{0, 5, 1}));

    // Repeated lines are dropped before ordering from the bottom.
    EXPECT_EQ(GetArrangedOlinesFromBottom(Obj({Seg(0, 0, 1, 0), Seg(1, 0, 0, 0), Seg(0, 1, 1, 1)})).size(), 3);

    // Two objects with middle lines at the same X both give their middle line.
    TOLinesSet s;
    AppendOlinesToSet(Obj({Seg(0, 0, 2, 0), Seg(2, 0, 2, 2), Seg(2, 2, 0, 2), Seg(0, 2, 0, 0)}), s);
    AppendOlinesToSet(Obj({Seg(-1, 5, 3, 5), Seg(3, 5, 3, 6), Seg(3, 6, -1, 6), Seg(-1, 6, -1, 5)}), s);
    const TOLines mids = GetOlinesSetVerMiddleLines(s);
    ASSERT_EQ(mids.size(), 3);
    EXPECT_NEAR(mids[1].Points[0].X, 1, 1e-9);
    EXPECT_NEAR(mids[2].Points[0].X, 1, 1e-9);
}

TEST(OlinesOrdering, OrientingAndGrouping)
{
    TOLines o = Obj({Seg(1e-7, 5, 0, 0), Seg(3, 1, 1, 1), Seg(0, 4, 0, 1), Seg(1, 1, 3, 1)});
    OrientOlinesLinesLeftToRight(o);
    EXPECT_EQ(o[1].Points[0].Y, 5); // meets both tests: turned twice, kept
    EXPECT_EQ(o[2].Points[0].X, 1);
    EXPECT_EQ(o[3].Points[0].Y, 1);
    EXPECT_EQ(o[4].Points[0].X, 1);

    TOLines u = Obj({Seg(0, 5, 0, 0), Seg(3, 1, 1, 1)});
    OrientOlinesLinesUpward(u);
    EXPECT_EQ(u[1].Points[0].Y, 0);
    EXPECT_EQ(u[2].Points[0].X, 1);

    const TOLines g =
        GroupOlinesLinesByStartX(Obj({Seg(3, 0, 3, 1), Seg(1, 0, 1, 1), Seg(3, 2, 3, 3), Seg(1, 2, 1, 3)}));
    ASSERT_EQ(g.size(), 5);
    EXPECT_EQ(g[1].Points[0].Y, 0);
    EXPECT_EQ(g[1].Points[0].X, 3);
    EXPECT_EQ(g[2].Points[0].X, 3);
    EXPECT_EQ(g[2].Points[0].Y, 2);
    EXPECT_EQ(g[3].Points[0].X, 1);
    EXPECT_EQ(g[4].Points[0].Y, 2);
    // X positions 6e-5 apart chain within the tolerance: each line still once.
    EXPECT_EQ(GroupOlinesLinesByStartX(Obj({Seg(0, 0, 0, 1), Seg(6e-5, 2, 0, 3), Seg(1.2e-4, 4, 0, 5)})).size(), 4);

    const TOLines between = GetOlinesLinesBetweenTwoVerLines(Seg(1, 0, 1, 9), Seg(5, 0, 5, 9),
                                                             Obj({Seg(3, 1, 1, 1), Seg(0, 2, 4, 2), Seg(2, 3, 5, 3)}));
    ASSERT_EQ(between.size(), 3);
    EXPECT_EQ(between[1].Points[0].X, 1);
}

TEST(OlinesOrdering, LinesTouchingAnEnd)
{
    const TLine l = Seg(0, 0, 5, 0);
    const TOLines o = Obj({l, Seg(5, 0, 5, 5), Seg(9, 9, 5, 0), Seg(0, 0, 0, 5), Seg(5, 0, 0, 0)});
    const TOLines atEnd = GetOlinesLinesFromLineEnd(l, o);
    ASSERT_EQ(atEnd.size(), 3); // the reversed copy of l itself is skipped
    EXPECT_EQ(GetLineEndPoint(atEnd[2]).X, 9);
    EXPECT_EQ(GetOlinesLinesFromLineStart(l, o).size(), 2);
}

TEST(OlinesOrdering, InnerVerticalLinesOfAGridAreDropped)
{
    // Two cells side by side: the middle vertical has three lines at each end.
    const TOLines o = Obj({Seg(0, 0, 1, 0), Seg(1, 0, 2, 0), Seg(0, 1, 1, 1), Seg(1, 1, 2, 1), Seg(0, 0, 0, 1),
                           Seg(1, 0, 1, 1), Seg(2, 0, 2, 1)});
    const TOLines r = DeleteOlinesInnerVerLines(o);
    ASSERT_EQ(r.size(), 7);
    for (int i = 1; i < r.size(); ++i)
        EXPECT_FALSE(r[i].Points[0].X == 1 && r[i].Points[1].X == 1);
}

TEST(OlinesOrdering, ConcurrencyAndTangency)
{
    struct Case
    {
        const char* name;
        TOLines o;
        bool concurrent;
    };
    const QList<Case> concurrency = {
        {"empty", TOLines{}, false},
        {"one line", Obj({Seg(0, 0, 1, 1)}), false},
        {"two parallel", Obj({Seg(0, 0, 1, 0), Seg(0, 1, 1, 1)}), false},
        {"two crossing", Obj({Seg(0, 0, 1, 0), Seg(0, 1, 1, 2)}), true},
        {"three through origin", Obj({Seg(1, 0, 2, 0), Seg(0, 1, 0, 2), Seg(1, 1, 2, 2)}), true},
        {"third misses", Obj({Seg(1, 0, 2, 0), Seg(0, 1, 0, 2), Seg(1, 2, 2, 3)}), false},
        {"third parallel to first", Obj({Seg(1, 0, 2, 0), Seg(0, 1, 0, 2), Seg(1, 1, 2, 1)}), false},
    };
    for (const Case& c : concurrency) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsOlinesLinesConcurrent(c.o), c.concurrent);
    }

    // Quarter arcs of radius 5; r > 0 runs counter-clockwise.
    const TLine lineThenArc = Arc(10, 0, 15, 5, 10, 5, 5);
    const TLine sameWay = Arc(15, 5, 20, 10, 20, 5, -5);
    const QList<Case> tangency = {
        {"one line", Obj({Seg(0, 0, 1, 0)}), true},
        {"line then tangent arc", Obj({Seg(0, 0, 10, 0), lineThenArc}), true},
        {"arc then tangent line", Obj({lineThenArc, Seg(15, 5, 15, 9)}), true},
        {"arc then kinked line", Obj({lineThenArc, Seg(15, 5, 19, 9)}), false},
        {"reverse curve", Obj({Seg(0, 0, 10, 0), lineThenArc, sameWay}), false},
        {"compound curve", Obj({lineThenArc, Arc(15, 5, 13, 9, 10, 5, 5)}), true},
        {"right angle", Obj({Seg(0, 0, 1, 0), Seg(1, 0, 1, 1)}), false},
        {"collinear", Obj({Seg(0, 0, 1, 0), Seg(1, 0, 3, 0)}), true},
        {"gap", Obj({Seg(0, 0, 1, 0), Seg(2, 0, 3, 0)}), false},
    };
    for (const Case& c : tangency) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsTangentContinuousOlines(c.o), c.concurrent);
    }
}
