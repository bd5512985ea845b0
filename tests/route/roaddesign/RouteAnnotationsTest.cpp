// Radius lines of route elements, the start chainage fixed by a point and
// leader-line arcs expanded into transition chords.
#include "roaddesign/RouteAnnotations.h"

#include "roaddesign/PlaneCurve.h"
#include "roaddesign/RouteElements.h"
#include "RouteFixture.h"
#include "ThrownMessage.h"

#include "canvas/Canvas.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/DrawContext.h"
#include "records/PropertyText.h"

#include <QImage>
#include <QPainter>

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

TEST(RouteAnnotations, ParameterLabelsOfTransitionsAndArcs)
{
    const TOLines route = Route();
    const TOLinesSet labels = CreateElementParameterLabels(route);
    ASSERT_EQ(labels.size() - 1, 3);
    // A = √(Ls·R) = √18000 to 4 decimals; the radius without sign or zeros.
    EXPECT_EQ(labels[1][1].pageName, QStringLiteral("A=134.1641"));
    EXPECT_EQ(labels[2][1].pageName, QStringLiteral("R=300"));
    EXPECT_EQ(labels[3][1].pageName, QStringLiteral("A=134.1641"));
    // The arc turns left: its label stands 15 pixels inside, towards the centre.
    TLine arc;
    for (qsizetype i = 1; i < route.size(); ++i)
        if (V(route[i], "tcType=") == 50)
            arc = route[i];
    const double offset = ViewerLengthToUser(15);
    ASSERT_GT(offset, 0);
    EXPECT_NEAR(GetDistanceOfTwoPoint(GetLineStartPoint(labels[2][1]), arc.po), 300 - offset, 1e-6);

    TOLines broken = route;
    SetLineValue(broken[1], QStringLiteral("segCount="), 0);
    EXPECT_EQ(CreateElementParameterLabels(broken).size(), 0);
}

TEST(RouteAnnotations, StakeMarkOfAPointOffTheRoute)
{
    TOLines route = Object({Segment(0, 0, 500, 0)});
    SetKeys(route[1], {{"lich0=", 2}, {"m0=", 150}});
    const TOLines left = CreateStakeMarkOfPoint({200, 30}, route);
    ASSERT_EQ(left.size() - 1, 2);
    EXPECT_TRUE(IsSamePoint(GetLineStartPoint(left[1]), {200, 30}));
    EXPECT_TRUE(IsSamePoint(GetLineEndPoint(left[1]), {200, 0}));
    EXPECT_EQ(left[1].LineColor, TColor(0xFF0000));
    EXPECT_EQ(V(left[1], "isShowStake="), 1);
    EXPECT_EQ(V(left[1], "lich0="), 2);
    EXPECT_EQ(V(left[1], "m0="), 150);
    EXPECT_NEAR(V(left[1], "lenDis="), 200, 1e-9);
    EXPECT_EQ(V(left[1], "left="), 1);
    // The tick: from the foot 10 units to the left of the mark (which runs south).
    EXPECT_TRUE(IsSamePoint(GetLineStartPoint(left[2]), {200, 0}));
    EXPECT_TRUE(IsSamePoint(GetLineEndPoint(left[2]), {210, 0}));

    EXPECT_EQ(V(CreateStakeMarkOfPoint({200, -30}, route)[1], "left="), -1);
    EXPECT_EQ(CreateStakeMarkOfPoint({600, 30}, route).size(), 0); // no foot
}

TEST(RouteAnnotations, StakeLinesDrawnAgainstARouteOfThePage)
{
    ClearMylinesStore();
    TOLines route = Object({Segment(0, 0, 500, 0)});
    SetKeys(route[1], {{"lich0=", 1}, {"m0=", 100}});
    AppendOlinesToMylines(route);
    const double minimum = std::nearbyint(ViewerLengthToUser(20));

    struct Case
    {
        const char* what;
        TLine drawn;
        TUserDefPoint start, end;
    };
    const double l = std::max(5.0, minimum);
    const Case cases[] = {
        // Started on the route: a stake line there, on the side drawn to, also
        // when the drawn line is shorter than the stake line.
        {"from the route, left", Segment(100, 0, 100, 5), {100, l}, {100, 0}},
        {"from the route, right", Segment(100, 0, 100, -5), {100, -l}, {100, 0}},
        // Ended on the route: the line itself.
        {"onto the route", Segment(150, 40, 160, 0), {150, 40}, {160, 0}},
        // Beside the route: the perpendicular from its start.
        {"beside the route", Segment(300, 40, 350, 80), {300, 40}, {300, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppendOlinesToMylines(Object({c.drawn}, 41));
        TOLines stake = CreateStakeLineOfDrawnLine(c.drawn);
        ASSERT_EQ(stake.size(), 2);
        EXPECT_TRUE(IsSamePoint(GetLineStartPoint(stake[1]), c.start));
        EXPECT_TRUE(IsSamePoint(GetLineEndPoint(stake[1]), c.end));
        // The route's keys, and the length along it to the stake's end.
        AttachStakeLineToRoute(stake[1]);
        EXPECT_NEAR(V(stake[1], "lenDis="), c.end.X, 1e-9);
        EXPECT_EQ(V(stake[1], "lich0="), 1);
        EXPECT_EQ(V(stake[1], "m0="), 100);
        DeleteLastOlinesFromMylines();
    }
    // A stake line ending off every route keeps its keys.
    TLine loose = Segment(100, 50, 100, 20);
    AttachStakeLineToRoute(loose);
    EXPECT_EQ(loose.lineStr, Segment(100, 50, 100, 20).lineStr);

    // Without a route the drawn object goes again.
    ClearMylinesStore();
    AppendOlinesToMylines(Object({Segment(0, 0, 10, 0)}, 41));
    EXPECT_EQ(CreateStakeLineOfDrawnLine(Segment(0, 0, 10, 0)).size(), 0);
    EXPECT_EQ(GetMylinesGroupCount(), 0);
}

TEST(RouteAnnotations, MainPointMarksOfALeaderArcWithTransitions)
{
    QImage image(200, 200, QImage::Format_RGB32);
    TDrawContext ctx;
    ctx.Width = 200;
    ctx.Height = 200;
    const DrawContextScope scope(ctx);
    TLine arc = Segment(20, 100, 180, 100);
    arc.LineGroupUseType = 30;
    SetKeys(arc,
            {{"ls=", 30}, {"zhhx=", 50}, {"zhhy=", 150}, {"qzx=", 100}, {"qzy=", 160}, {"hzhx=", 150}, {"hzhy=", 150}});
    const auto redAround = [&](const TUserDefPoint& p) {
        int n = 0;
        const int cx = int(p.X), cy = int(200 - p.Y);
        for (int y = cy - 5; y <= cy + 5; ++y)
            for (int x = cx - 5; x <= cx + 5; ++x)
                n += qRed(image.pixel(x, y)) > 200 && qGreen(image.pixel(x, y)) < 100 ? 1 : 0;
        return n;
    };
    for (int tag : {100, 0}) {
        image.fill(Qt::white);
        arc.tag1 = tag;
        {
            QPainter painter(&image);
            TCanvas canvas(&painter);
            DrawTransitionMainPointMarks(canvas, arc);
        }
        const TUserDefPoint marks[] = {{50, 150}, {100, 160}, {150, 150}, {20, 100}, {180, 100}};
        for (const TUserDefPoint& p : marks) {
            if (tag == 100)
                EXPECT_GT(redAround(p), 4) << p.X;
            else
                EXPECT_EQ(redAround(p), 0) << p.X;
        }
    }
}
