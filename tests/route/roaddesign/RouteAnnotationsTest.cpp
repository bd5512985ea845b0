// Radius lines of route elements, the start chainage fixed by a point and
// leader-line arcs expanded into transition chords.
#include "roaddesign/RouteAnnotations.h"

#include "roaddesign/PlaneCurve.h"
#include "roaddesign/RouteElements.h"
#include "RouteFixture.h"
#include "ThrownMessage.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

double V(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

// A straight, a transition into a left circle of 300, the arc and the
// transition out, chained by the element builder.
TOLines Route()
{
    TLine tangent = Segment(0, 0, -100, 0), next;
    TOLines route{TLine()};
    const double pieces[][3] = {{100, 1e30, 1e30}, {60, 1e30, 300}, {100, 300, 300}, {60, 300, 1e30}};
    for (const auto& p : pieces) {
        route = ConcatOlines(route, CreateRouteElementByRadiiAndLength(tangent, p[0], p[1], p[2], next));
        tangent = next;
    }
    return route;
}

} // namespace

TEST(RouteAnnotations, RadiusLinesOfTheCurveElements)
{
    const TOLines route = Route();
    const TOLines all = CreateRadiusLinesOfRouteElements(route, {}, true);
    // The transitions' ends on the circle coincide with the arc's ends: two lines.
    ASSERT_EQ(all.size() - 1, 2);
    for (qsizetype i = 1; i < all.size(); ++i) {
        EXPECT_EQ(all[i].LineGroupUseType, 31);
        EXPECT_EQ(V(all[i], "isRoad="), 1);
        EXPECT_NEAR(GetLineLength(all[i]), 300, 1e-6);
    }
    // Only the element under the point; none on the straight.
    EXPECT_EQ(CreateRadiusLinesOfRouteElements(route, {50, 0}, false).size(), 0);
    TLine arc;
    for (qsizetype i = 1; i < route.size(); ++i)
        if (V(route[i], "tcType=") == 50)
            arc = route[i];
    EXPECT_EQ(CreateRadiusLinesOfRouteElements(route, GetLineMiddlePoint(arc), false).size() - 1, 2);
    EXPECT_TRUE(IsSamePoint(GetFirstCurveStartPointOfOlines(route), {100, 0}));
}

TEST(RouteAnnotations, StartChainageFromAPointOnTheRoute)
{
    TOLines straight = Object({Segment(0, 0, 500, 0)});
    SetRouteStartChainageByPoint(straight, {250, 0}, 1250);
    EXPECT_EQ(V(straight[1], "lich0="), 1);
    EXPECT_EQ(V(straight[1], "m0="), 0);
    EXPECT_EQ(V(straight[1], "lich0H="), 0);
    // Off the route: refused, nothing written.
    TOLines off = Object({Segment(0, 0, 500, 0)});
    EXPECT_EQ(ThrownMessage([&] { SetRouteStartChainageByPoint(off, {250, 30}, 1250); }), kMsgPointNotOnRoute);
    EXPECT_EQ(V(off[1], "m0="), 0);
}

TEST(RouteAnnotations, LeaderArcExpandedIntoTransitionChords)
{
    // A symmetric curve with tangents along +X and turned 60° left.
    auto leaderArc = [](double Ls, double R) {
        TLine l1 = Segment(-500, 0, 0, 0), l2 = Segment(0, 0, 500 * std::cos(M_PI / 3), 500 * std::sin(M_PI / 3));
        TLine arc;
        TOLines c = CreateSymmetricPlaneCurveOlines(l1, l2, Ls, R, arc);
        arc.LineGroupUseType = 30;
        SetLineValue(arc, QStringLiteral("ls="), Ls);
        const TUserDefPoint zh = GetOlinesStartPoint(c), hz = GetOlinesEndPoint(c);
        SetLineValue(arc, QStringLiteral("zhhx="), zh.X);
        SetLineValue(arc, QStringLiteral("zhhy="), zh.Y);
        SetLineValue(arc, QStringLiteral("hzhx="), hz.X);
        SetLineValue(arc, QStringLiteral("hzhy="), hz.Y);
        SetLineValue(arc, QStringLiteral("jdx="), 0);
        SetLineValue(arc, QStringLiteral("jdy="), 0);
        return std::pair{arc, c};
    };
    struct Case
    {
        double Ls, R;
        int lines;
    };
    for (const Case& k : {Case{60, 300, 13}, Case{100, 200, 39}}) {
        const auto [arc, curve] = leaderArc(k.Ls, k.R);
        EXPECT_TRUE(IsLeaderLineWithTransition(arc));
        const TOLines o = CreateTransitionCurveOlinesOfLeaderLine(arc, 6);
        ASSERT_EQ(o.size() - 1, k.lines) << k.Ls;
        // Runs ZH → HY → YH → HZ without a gap, meeting the arc at its ends.
        EXPECT_TRUE(IsSamePoint(GetOlinesStartPoint(o), GetOlinesStartPoint(curve)));
        EXPECT_TRUE(IsSamePoint(GetOlinesEndPoint(o), GetOlinesEndPoint(curve)));
        for (qsizetype i = 2; i < o.size(); ++i)
            EXPECT_TRUE(IsSamePoint(GetLineEndPoint(o[i - 1]), GetLineStartPoint(o[i]))) << i;
    }
    TLine plain = Segment(0, 0, 10, 0);
    plain.LineGroupUseType = 30;
    EXPECT_FALSE(IsLeaderLineWithTransition(plain));
    EXPECT_EQ(CreateTransitionCurveOlinesOfLeaderLine(plain, 6).size(), 2);
}
