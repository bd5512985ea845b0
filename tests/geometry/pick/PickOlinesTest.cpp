#include "../GeoTestSupport.h"
#include "kernel/LineRelations.h"
#include "pagestore/PageStoreUpdates.h"
#include "pick/PageLineIndex.h"
#include "pick/PickOlines.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {
class PickTest : public ::testing::Test
{
protected:
    void SetUp() override { ResetPage(); }
    void TearDown() override
    {
        ResetPage();
        RouteStakeHooks() = {};
    }
};

TLine Kind(TLine l, int kind)
{
    l.LineGroupUseType = kind;
    return l;
}

TLine Circle(double cx, double cy, double r)
{
    TLine l = Seg(cx + r, cy, cx + r, cy);
    l.po = {cx, cy};
    l.r = r;
    return l;
}

void ExpectPoint(const TUserDefPoint& p, double x, double y)
{
    EXPECT_NEAR(p.X, x, 1e-9);
    EXPECT_NEAR(p.Y, y, 1e-9);
}

// The groups of the page whose lines are all selected.
QList<int> SelectedGroups()
{
    QList<int> groups;
    const TLines& s = Mylines();
    for (int i = 1; i <= GetLinesLastIndex(s); ++i)
        if (s.Lines[i].lsSelected && !groups.contains(s.Lines[i].LineGroupXh))
            groups.append(s.Lines[i].LineGroupXh);
    return groups;
}

void Unselect()
{
    TLines& s = Mylines();
    for (qsizetype i = 0; i < s.Lines.size(); ++i)
        s.Lines[i].lsSelected = false;
}
} // namespace

TEST_F(PickTest, PerpendicularFeetAndLines)
{
    const TLine x = Seg(0, 0, 2, 0);
    ExpectPoint(GetFootPointOnLine({1, 1}, x), 1, 0);
    ExpectPoint(GetFootPointOnLine({1.5, 0}, x), 1.5, 0);
    ExpectPoint(GetFootPointOnLine({3, 1}, x), 3, 0); // the foot may lie beyond the line

    struct Case
    {
        const char* name;
        TUserDefPoint p;
        TLine line;
        bool deleted;
        TUserDefPoint foot; // (NaN: the line is not checked)
    };
    const TUserDefPoint none{std::nan(""), 0};
    // Quarter arc of radius 2 about (0, 0) from (2, 0) to (0, 2).
    const TLine quarter = Arc(2, 0, 0, 2, 0, 0, 2);
    const QList<Case> cases = {
        {"foot inside", {1, 1}, x, false, {1, 0}},
        {"foot beyond the end", {3, 1}, x, true, {3, 0}},
        {"point on the line", {1, 0}, x, true, none},
        {"point on the line's extension", {5, 0}, x, true, none},
        {"arc from outside", {3, 3}, quarter, false, {std::sqrt(2.0), std::sqrt(2.0)}},
        {"arc from inside", {0.5, 0.5}, quarter, false, {std::sqrt(2.0), std::sqrt(2.0)}},
        {"arc missed", {-3, -3}, quarter, true, none},
        {"arc centre", {0, 0}, quarter, true, none},
        // Far out on a long line: the foot comes from the projection, not
        // from the difference of two large squared distances.
        {"long line", {5e5 + 0.25, 1e3}, Seg(0, 0, 1e6, 0), false, {5e5 + 0.25, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TLine k = GetPerpendicularLineFromPoint(c.p, c.line);
        EXPECT_EQ(k.lsDeleted, c.deleted);
        if (std::isnan(c.foot.X))
            continue;
        ExpectPoint(GetLineStartPoint(k), c.p.X, c.p.Y);
        ExpectPoint(GetLineEndPoint(k), c.foot.X, c.foot.Y);
    }
    // Feet that lie on the line, from index 1: an arc over 180 degrees holds
    // both points of its circle on the line through the centre and the point.
    // Three quarters clockwise from (0, -2) over the left and the top to (2, 0).
    const TPointsSet feet = GetPerpendicularPointsOnLine({-3, 0}, Arc(0, -2, 2, 0, 0, 0, -2));
    ASSERT_EQ(feet.size(), 3);
    ExpectPoint(feet[1], -2, 0); // nearer first
    ExpectPoint(feet[2], 2, 0);
    // The left half: only the far point of its circle lies on it.
    const TPointsSet far = GetPerpendicularPointsOnLine({5, 0}, Arc(0, -2, 0, 2, 0, 0, -2));
    ASSERT_EQ(far.size(), 2);
    ExpectPoint(far[1], -2, 0);
    EXPECT_EQ(GetPerpendicularPointsOnLine({1, 1}, Seg(3, 3, 3, 3)).size(), 1); // no length, no foot

    EXPECT_TRUE(IsParallelStraightLines(Seg(0, 0, 10, 0), Seg(3, 5, -4, 5)));
    EXPECT_FALSE(IsParallelStraightLines(Seg(0, 0, 10, 0), quarter));
    EXPECT_DOUBLE_EQ(GetPerpendicularDistanceToOlines({1, 0}, Obj({x})), 0);
    EXPECT_DOUBLE_EQ(GetPerpendicularDistanceToOlines({5, 5}, Obj({x})), 1e30);
    EXPECT_DOUBLE_EQ(GetPerpendicularDistanceToOlines({1, 4}, Obj({Seg(0, 1, 2, 1), x})), 3);
    EXPECT_TRUE(GetPerpendicularLineToOlines({5, 5}, Obj({x})).lsDeleted);
    EXPECT_FALSE(GetPerpendicularLineToOlines({1, -3}, Obj({Seg(5, 5, 6, 6), x})).lsDeleted);
}

TEST_F(PickTest, LinesAndObjectsAtAPoint)
{
    // An arc through (0, 0) first in the store, then two straight lines
    // through it, then one elsewhere.
    AppendOlinesToMylines(Obj({Arc(-2, 0, 2, 0, 0, 0, -2)}));
    AppendOlinesToMylines(Obj({Kind(Seg(0, 0, 0, 5), 41), Seg(0, 5, 4, 5)}));
    AppendOlinesToMylines(Obj({Kind(Seg(-3, 0, 3, 0), 7)}));
    const TUserDefPoint at{0, 0};
    const TOLines straight = GetMylinesStraightLineAtPoint({2, 0});
    ASSERT_EQ(straight.size(), 2);
    EXPECT_EQ(straight[1].LineGroupUseType, 7); // the arc through (2, 0) is skipped
    const TOLines all = GetMylinesLinesAtPoint({2, 0});
    ASSERT_EQ(all.size(), 3);
    EXPECT_TRUE(IsCurvedLine(all[1]));
    EXPECT_EQ(GetMylinesLinesAtPoint(at).size(), 3); // two straight lines meet there
    EXPECT_EQ(GetMylinesLinesAtPointExcept(at, Seg(3, 0, -3, 0)).size(), 2);
    EXPECT_TRUE(GetMylinesLinesAtPoint({9, 9}).isEmpty());
    EXPECT_TRUE(GetMylinesStraightLineAtPoint({9, 9}).isEmpty());

    const TOLines kind41 = GetMylinesOlinesOfUseTypeAtPoint(at, 41);
    ASSERT_EQ(kind41.size(), 3); // the whole object of the first line of kind 41 there
    EXPECT_TRUE(GetMylinesOlinesOfUseTypeAtPoint(at, 99).isEmpty());

    EXPECT_TRUE(IsPointAtLineStart({0, 5}, Seg(0, 5, 4, 5)));
    EXPECT_FALSE(IsPointAtLineStart({4, 5}, Seg(0, 5, 4, 5)));
    // A line whose ends are both the point is listed twice.
    const TOLines ends = GetOlinesLinesWithEndPoint({1, 1}, Obj({Seg(1, 1, 1, 1), Seg(1, 1, 3, 3), Seg(0, 0, 1, 1)}));
    EXPECT_EQ(ends.size(), 5);

    const TOLinesSet set{{},
                         Obj({Seg(10, 10, 11, 11)}),
                         Obj({Seg(0, 0, 1, 0), Seg(5, 5, 6, 6), Seg(0, 0, 0, 1)}),
                         Obj({Seg(0, 0, 2, 2)})};
    EXPECT_EQ(GetOlinesOfSetAtPoint({0, 0}, set, true).size(), 4);
    const TOLines only = GetOlinesOfSetAtPoint({0, 0}, set, false);
    ASSERT_EQ(only.size(), 3);
    EXPECT_TRUE(GetOlinesOfSetAtPoint({50, 50}, set, true).isEmpty());

    TOLines nearest;
    GetNearestOlinesOfPoint({0.5, 5}, TOLinesSet{{}, Obj({Seg(0, 4, 1, 4)}), Obj({Seg(0, 6, 1, 6)})}, nearest);
    EXPECT_EQ(nearest[1].Points[0].Y, 4); // a tie keeps the first
    GetNearestOlinesOfPoint({0.5, 5}, TOLinesSet{{}}, nearest);
    EXPECT_TRUE(nearest.isEmpty());
}

TEST_F(PickTest, NearestLinesAndObjects)
{
    // Empty page: a two-element answer with an empty line.
    const TOLines none = GetMylinesNearestPerpendicularLine({0, 0}, TLine());
    ASSERT_EQ(none.size(), 2);
    EXPECT_EQ(none[1].Points[1].X, 0);
    EXPECT_EQ(GetMylinesNearestLine({0, 0}).size(), 2);
    EXPECT_TRUE(GetMylinesNearestStraightLine({0, 0}).isEmpty());

    AppendOlinesToMylines(Obj({Circle(0, 0, 1)}));
    AppendOlinesToMylines(Obj({Arc(10, 0, 10, 2, 10, 1, 1)}));
    AppendOlinesToMylines(Obj({Kind(Seg(20, 0, 20, 10), 1602)}));
    AppendOlinesToMylines(Obj({Kind(Seg(30, 0, 30, 10), 41), Seg(30, 10, 40, 10)}));
    // Full circle: no curve answer; a half arc: the arc; kind 1602: the line.
    EXPECT_TRUE(GetMylinesNearestPerpendicularCurve({0, 3}, TLine()).isEmpty());
    const TOLines arc = GetMylinesNearestPerpendicularCurve({12, 1}, TLine());
    ASSERT_EQ(arc.size(), 2);
    EXPECT_EQ(arc[1].r, 1);
    EXPECT_EQ(arc[1].ControlValue, 2);
    EXPECT_EQ(GetMylinesNearestPerpendicularCurve({21, 5}, TLine())[1].LineGroupUseType, 1602);
    // The line to leave out is passed over.
    EXPECT_EQ(GetMylinesNearestPerpendicularLine({21, 5}, Seg(20, 10, 20, 0))[1].ControlValue, 4);
    EXPECT_EQ(GetMylinesNearestPerpendicularLineOfUseType({29, 5}, TLine(), 41)[1].ControlValue, 4);
    EXPECT_TRUE(GetMylinesNearestPerpendicularLineOfUseType({29, 5}, TLine(), 7).isEmpty());
    const TOLines straight = GetMylinesNearestStraightLine({29, 5});
    EXPECT_EQ(straight[1].ControlValue, 4);
    EXPECT_EQ(GetMylinesNearestOlines({35, 11}).size(), 3);
    EXPECT_EQ(GetMylinesNearestOlinesOfUseType({21, 5}, 41).size(), 3);
    EXPECT_EQ(GetMylinesNearestOlinesExceptUseType({29, 5}, 41)[1].LineGroupUseType, 1602);
    EXPECT_EQ(GetActivePageNearestOlinesOfUseType({0, 0}, 41).size(), 3);
    EXPECT_EQ(GetMylinesOlinesSetExceptUseType(41).size(), 4);
    EXPECT_EQ(GetMylinesOlinesSetAtPolylinePoints(Obj({Seg(31, 4, 19, 4)})).size(), 3);
    EXPECT_EQ(GetMylinesStraightLinesAtOlinesVertices(Obj({Seg(31, 4, 19, 4)})).size(), 3);
}

// The look-up through the page index gives what a pass over every line in
// store order gives, on a page of random lines and arcs, for points inside,
// at the edge and far outside the page.
TEST_F(PickTest, IndexedSearchesMatchAFullPass)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> pos(0, 1000), len(0.5, 30), ang(0, 2 * std::acos(-1.0));
    for (int g = 0; g < 600; ++g) {
        const double x = pos(rng), y = pos(rng), a = ang(rng), l = len(rng);
        TLine line = g % 5 == 0 ? Arc(x + l, y, x, y + l, x, y, g % 2 ? l : -l)
                                : Seg(x, y, x + l * std::cos(a), y + l * std::sin(a));
        line.LineGroupUseType = g % 3;
        AppendOlinesToMylines(Obj({line}));
    }
    const TLines& s = Mylines();
    auto fullPass = [&](const TUserDefPoint& p, auto metric) {
        int best = 0;
        double d = std::numeric_limits<double>::infinity();
        for (int i = 1; i <= GetLinesLastIndex(s); ++i)
            if (const double m = metric(s.Lines[i]); m < d) {
                d = m;
                best = i;
            }
        return best;
    };
    auto footDistance = [](const TUserDefPoint& p, const TLine& l) {
        const TPointsSet f = GetPerpendicularPointsOnLine(p, l);
        double d = std::numeric_limits<double>::infinity();
        for (qsizetype k = 1; k < f.size(); ++k)
            d = std::min(d, std::hypot(f[k].X - p.X, f[k].Y - p.Y));
        return d;
    };
    std::uniform_real_distribution<double> probe(-300, 1300);
    for (int k = 0; k < 200; ++k) {
        const TUserDefPoint p{probe(rng), probe(rng)};
        SCOPED_TRACE(testing::Message() << p.X << ", " << p.Y);
        const int expected = fullPass(p, [&](const TLine& l) { return footDistance(p, l); });
        const TOLines got = GetMylinesNearestPerpendicularLine(p, TLine());
        EXPECT_EQ(got[1].ControlValue, expected);
        const int kind1 = fullPass(p, [&](const TLine& l) {
            return l.LineGroupUseType == 1 ? footDistance(p, l) : std::numeric_limits<double>::infinity();
        });
        const TOLines o = GetMylinesNearestOlinesOfUseType(p, 1);
        EXPECT_EQ(o.isEmpty() ? 0 : o[1].ControlValue, kind1);
    }
    // Lines through a point: every line of the page that holds it.
    for (int i = 1; i <= GetLinesLastIndex(s); i += 37) {
        const TUserDefPoint m = GetLineMiddlePoint(s.Lines[i]);
        int expected = 0;
        for (int j = 1; j <= GetLinesLastIndex(s); ++j)
            expected += IsPointOnLineOrArc(m, s.Lines[j]);
        EXPECT_EQ(GetMylinesLinesAtPoint(m).size(), expected + 1);
    }
}

TEST_F(PickTest, WindowAndCrossingSelection)
{
    AppendOlinesToMylines(Obj({Seg(2, 2, 4, 2), Seg(4, 2, 4, 4)})); // 1: inside
    AppendOlinesToMylines(Obj({Seg(8, 5, 12, 5)}));                 // 2: crosses the right edge
    AppendOlinesToMylines(Obj({Seg(20, 20, 30, 30)}));              // 3: outside
    // 4: ends inside, bulging out through the top (half circle over y = 9).
    AppendOlinesToMylines(Obj({Arc(3, 9, 7, 9, 5, 9, -2)}));
    AppendOlinesToMylines(Obj({Seg(-5, -5, 15, 15)})); // 5: crosses the box, no end inside
    // 6: an arc over 180 degrees wholly inside: ends at the top, body below.
    AppendOlinesToMylines(Obj({Arc(4, 8, 6, 8, 5, 7, 1.4142135623730951)}));

    SelectMylinesGroupsInWindow({0, 0}, {10, 10}); // left to right: window
    EXPECT_EQ(SelectedGroups(), (QList<int>{1, 6}));
    Unselect();
    SelectMylinesGroupsInWindow({10, 10}, {0, 0}); // right to left: crossing
    EXPECT_EQ(SelectedGroups(), (QList<int>{1, 2, 4, 5, 6}));
    Unselect();
    SelectMylinesGroupsInWindow({5, 0}, {5, 10}); // no width: nothing
    EXPECT_TRUE(SelectedGroups().isEmpty());
    EXPECT_FALSE(IsMylinesGroupInWindow(3, {10, 10}, {0, 0}));
    EXPECT_FALSE(IsMylinesGroupInWindow(99, {0, 0}, {10, 10})); // no such group

    // The crossing list always makes the crossing test, whichever corner is first.
    const TOLines crossing = GetMylinesLinesCrossingWindow({0, 0}, {10, 10});
    EXPECT_EQ(crossing.size(), 1 + 2 + 1 + 1 + 1 + 1);
    EXPECT_TRUE(GetMylinesLinesCrossingWindow({0, 0}, {0.0005, 10}).isEmpty());
}

TEST_F(PickTest, MouseOnSegmentInScreenTerms)
{
    struct Case
    {
        TUserDefPoint a, b, q;
        double scale;
        bool hit;
    };
    const QList<Case> cases = {
        {{0, 0}, {10, 0}, {5, 3}, 1, true},   // horizontal, product 3
        {{0, 0}, {10, 0}, {5, 1.5}, 2, true}, // product 3 again
        {{0, 0}, {10, 0}, {5, 3.01}, 1, false},
        {{0, 0}, {10, 0}, {10, 0}, 1, true}, // the end counts
        {{0, 0}, {10, 0}, {10.5, 0}, 1, false},
        {{0, 0}, {10, 10}, {5 - 2.8, 5 + 2.8}, 1, true}, // sloped: up to 4
        {{0, 0}, {10, 10}, {5 - 2.9, 5 + 2.9}, 1, false},
        {{0, 0}, {10, 10}, {-1, -0.5}, 1, false}, // beyond the perpendicular through A
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsViewerPointOnSegment(c.a, c.b, c.q, c.scale), c.hit) << c.q.X << ", " << c.q.Y;
}

// A transition element is searched for the foot of the point directly: the
// route library is asked for a handful of stake lines, not one per 0.0001
// drawing units of the element.
TEST_F(PickTest, StakeLineOfARouteAtAPoint)
{
    int built = 0;
    RouteStakeHooks().CreateStakeLineAtPoint = [&](const TUserDefPoint& q, const TOLines&, double length,
                                                   TLine& stake) {
        ++built;
        // Stand-in route along the X axis: the stake stands square on it.
        stake = GetLineFromTwoPoint(q, {q.X, q.Y + length});
        stake.LineGroupUseType = 41;
    };
    RouteStakeHooks().FlipLineToOtherSide = [](const TLine& line, TLine& mirrored) {
        mirrored = line;
        const TUserDefPoint s = GetLineStartPoint(line), e = GetLineEndPoint(line);
        mirrored = GetLineFromTwoPoint(s, {s.X - (e.X - s.X), s.Y - (e.Y - s.Y)});
    };
    TLine head = Seg(0, 0, 100, 0);
    SetLineValue(head, QStringLiteral("lich0="), 5);
    SetLineValue(head, QStringLiteral("m0="), 1000);
    SetLineValue(head, QStringLiteral("HHQX="), 1);
    TLine stake;
    GetStakeLineOfRouteAtPoint({37.25, 4}, Obj({head}), stake);
    EXPECT_FALSE(stake.lsDeleted);
    ExpectPoint(GetLineStartPoint(stake), 37.25, 0);
    ExpectPoint(GetLineEndPoint(stake), 37.25, 4);
    EXPECT_LE(built, 2);

    // Below the route the mirror holds the point and is marked as such.
    built = 0;
    GetStakeLineOfRouteAtPoint({60, -3}, Obj({head}), stake);
    EXPECT_FALSE(stake.lsDeleted);
    ExpectPoint(GetLineEndPoint(stake), 60, -3);
    EXPECT_EQ(GetLineValue(stake, QStringLiteral("Left=")), 0);
    EXPECT_LE(built, 2);

    // A straight element: the perpendicular from the point, with the
    // route's start chainage.
    SetLineValue(head, QStringLiteral("HHQX="), 0);
    GetStakeLineOfRouteAtPoint({40, 7}, Obj({head}), stake);
    EXPECT_FALSE(stake.lsDeleted);
    EXPECT_EQ(stake.LineGroupUseType, 41);
    EXPECT_EQ(GetLineValue(stake, QStringLiteral("m0=")), 1000);
    ExpectPoint(GetLineEndPoint(stake), 40, 0);

    GetStakeLineOfRouteAtPoint({40, 7}, TOLines(), stake);
    EXPECT_TRUE(stake.lsDeleted);
}
