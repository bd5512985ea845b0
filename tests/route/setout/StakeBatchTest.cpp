// Elements, intersection-point polyline, element-end stakes, stake lines of
// a route on the page, control-stake symbols and the X/Y swaps.
#include "RouteInstall.h"
#include "setout/StakeBatch.h"

#include "stakes/StakeLine.h"

#include "RouteFixture.h"
#include "alignment/SurveyServices.h"
#include "canvas/Canvas.h"
#include "kernel/AngleText.h"
#include "kernel/CanvasDraw.h"
#include "kinds/ObjectRenderDispatch.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/CalcWarnings.h"
#include "records/DrawContext.h"
#include "records/ObjectKinds.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <cmath>

namespace {

double V(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

TLine Element(TLine l, int type, int segCount)
{
    SetKeys(l, {{"tcType=", double(type)}, {"segCount=", double(segCount)}});
    return l;
}

// North 100, a right-hand circular curve of radius 100 (a quarter circle,
// its intersection point at (0, 200)), east 100.
TOLines StraightCurveStraight(bool zeroLengthElement = false)
{
    QList<TLine> lines{Element(Segment(0, 0, 0, 100), 49, 1)};
    if (zeroLengthElement)
        lines.append(Element(Segment(0, 100, 0, 100), 49, 1));
    lines.append(Element(Arc(0, 100, 100, 200, 100, 100, -100), 50, 1));
    lines.append(Element(Segment(100, 200, 200, 200), 49, 1));
    TOLines o{TLine()};
    for (TLine l : lines) {
        l.LineGroupUseType = kRouteCentreLineKind;
        o.append(l);
    }
    SetKeys(o[1], {{"LineEleCount=", double(lines.size())}, {"lich0=", 0}, {"m0=", 0}});
    return o;
}

void ExpectSegment(const TLine& l, double x1, double y1, double x2, double y2)
{
    EXPECT_NEAR(l.Points[0].X, x1, 1e-6);
    EXPECT_NEAR(l.Points[0].Y, y1, 1e-6);
    EXPECT_NEAR(l.Points[1].X, x2, 1e-6);
    EXPECT_NEAR(l.Points[1].Y, y2, 1e-6);
}

TLine StakeAt(double lenDis, int left, int tag)
{
    TLine l = Segment(-10, lenDis, 0, lenDis);
    l.LineGroupUseType = kStakeLineKind;
    l.tag2 = tag;
    SetKeys(l, {{"lenDis=", lenDis}, {"Left=", double(left)}});
    return l;
}

} // namespace

TEST(StakeBatch, ElementsOfARoute)
{
    const TOLines route = StraightCurveStraight();
    const TOLinesSet e = GetRouteElementOlinesSet(route);
    ASSERT_EQ(e.size(), 4);
    EXPECT_EQ(V(e[2][1], "tcType="), 50);
    // Counts that overrun the route stop at its last line.
    TOLines bad = route;
    SetKeys(bad[1], {{"LineEleCount=", 9}, {"segCount=", 0}});
    SetKeys(bad[3], {{"segCount=", 7}});
    const TOLinesSet b = GetRouteElementOlinesSet(bad);
    ASSERT_EQ(b.size(), 4);
    EXPECT_EQ(b[1].size(), 2);
    EXPECT_EQ(b[3].size(), 2);
    TOLines whole = route;
    SetKeys(whole[1], {{"jimu=", 2}});
    ASSERT_EQ(GetRouteElementOlinesSet(whole).size(), 2);
    EXPECT_EQ(GetRouteElementOlinesSet(whole)[1].size(), route.size());
}

TEST(StakeBatch, JDPolyline)
{
    const TOLines jd = CreateJDPolylineOfRouteElements(StraightCurveStraight());
    ASSERT_EQ(jd.size(), 5);
    ExpectSegment(jd[1], 0, 0, 0, 100);
    ExpectSegment(jd[2], 0, 100, 0, 200);
    ExpectSegment(jd[3], 0, 200, 100, 200);
    ExpectSegment(jd[4], 100, 200, 200, 200);
    for (qsizetype i = 1; i < jd.size(); ++i) {
        EXPECT_EQ(jd[i].LineGroupUseType, kPolyLineKind);
        EXPECT_EQ(jd[i].LineColor, 0xFF0000);
        EXPECT_EQ(V(jd[i], "dir="), 1);
    }
    EXPECT_EQ(V(jd[1], "isRoad="), 1);
    // A whole route as one curve element: the two lines through its
    // intersection point, whatever jdx=/jdy= say.
    TOLines curve{TLine(), Element(Arc(0, 100, 100, 200, 100, 100, -100), 50, 1)};
    curve[1].LineGroupUseType = kRouteCentreLineKind;
    SetKeys(curve[1], {{"jimu=", 2}, {"jdx=", 55}, {"jdy=", 55}});
    const TOLines one = CreateJDPolylineOfRouteElements(curve);
    ASSERT_EQ(one.size(), 3);
    ExpectSegment(one[1], 0, 100, 0, 200);
    EXPECT_EQ(CreateJDPolylineOfRouteElements(TOLines()).size(), 1);
    // An element of no known type adds nothing, not the previous element's lines again.
    TOLines unknown = StraightCurveStraight();
    SetKeys(unknown[3], {{"tcType=", 7}});
    const TOLines two = CreateJDPolylineOfRouteElements(unknown);
    ASSERT_EQ(two.size(), 4);
    ExpectSegment(two[3], 0, 200, 100, 200);
}

TEST(StakeBatch, ElementEndStakes)
{
    for (bool zeroLength : {false, true}) {
        SCOPED_TRACE(zeroLength);
        TCalcWarnings w;
        const TOLines stakes = CreateElementEndStakeLines(StraightCurveStraight(zeroLength), 10);
        ASSERT_EQ(stakes.size(), 5);
        const double len[] = {0, 100, 100 + 50 * M_PI, 200 + 50 * M_PI};
        // The direction is the route's tangent: north up to the curve's start,
        // east from its end on (not the chord of half the curve).
        const double dir[] = {0, 0, M_PI / 2, M_PI / 2};
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(V(stakes[i + 1], "lenDis="), len[i], 1e-6) << i;
            EXPECT_NEAR(V(stakes[i + 1], "DirAngle="), dir[i], 1e-6) << i;
            EXPECT_EQ(stakes[i + 1].LineGroupUseType, kStakeLineKind);
        }
        EXPECT_TRUE(w.IsEmpty());
    }
}

TEST(StakeBatch, CheckedStakeLine)
{
    const TOLines route = StraightCurveStraight();
    TLine s = Segment(1, 2, 3, 4);
    TCalcWarnings w;
    EXPECT_FALSE(CreateStakeLineAtPointChecked({50, 50}, route, 10, s));
    EXPECT_EQ(w.Texts(), QStringList{kMsgStakePointNotOnRoute});
    EXPECT_EQ(s.Points[0].X, 1);
    EXPECT_TRUE(CreateStakeLineAtPointChecked({0, 40}, route, 7, s));
    ExpectSegment(s, -7, 40, 0, 40);
}

TEST(StakeBatch, StakeLinesOnRouteOfThePage)
{
    ClearMylinesStore();
    const TOLines route = NorthStraight(200);
    TOLines onRoute{TLine(), StakeAt(20, 1, 1)};
    // Its first line ends off the route; only its second touches it.
    TOLines offRoute{TLine(), Segment(-10, 30, -5, 30), Segment(-5, 30, 0, 30)};
    offRoute[1].LineGroupUseType = offRoute[2].LineGroupUseType = kStakeLineKind;
    TOLines other{TLine(), StakeAt(60, 0, 2)};
    AppendOlinesToMylines(onRoute);
    AppendOlinesToMylines(offRoute);
    AppendOlinesToMylines(other);
    const TOLines found = ExtractStakeLinesOnRoute(route);
    ASSERT_EQ(found.size(), 3);
    EXPECT_EQ(found[1].tag2, 1);
    EXPECT_EQ(found[2].tag2, 2);
    DeleteStakeLinesOnRoute(route);
    EXPECT_EQ(GetMylinesGroupCount(), 1);
    EXPECT_EQ(ExtractStakeLinesOnRoute(route).size(), 1);
    ClearMylinesStore();
}

TEST(StakeBatch, SortByLenDisKeepsInputOrderOfEquals)
{
    const TOLines in{TLine(), StakeAt(30, 1, 1), StakeAt(10, 1, 2), StakeAt(30, 0, 3), StakeAt(20, 1, 4)};
    const TOLines out = SortStakeLinesByLenDis(in);
    ASSERT_EQ(out.size(), 5);
    const int order[] = {2, 4, 1, 3};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(out[i + 1].tag2, order[i]);
    EXPECT_EQ(SortStakeLinesByLenDis(TOLines()).size(), 1);
}

TEST(StakeBatch, ControlStakeSymbolAndRenderer)
{
    const TOLines s = CreateControlStakeSymbol({10, 20}, 2);
    ASSERT_GE(s.size(), 4);
    EXPECT_TRUE(s[1].IsCircle());
    EXPECT_EQ(s[1].po.X, 10);
    EXPECT_EQ(s[1].r, 2);
    for (qsizetype i = 1; i < s.size(); ++i) {
        EXPECT_EQ(s[i].LineGroupUseType, kControlStakeKind);
        EXPECT_EQ(s[i].LineColor, 0x0000FF);
    }
    // A stored circle far below 5 pixels is drawn 5 pixels in radius, by the
    // page drawing as the program wires it.
    TDrawContext ctx;
    ctx.Scale = 1;
    ctx.Width = ctx.Height = 100;
    DrawContextScope scope(ctx);
    QImage img(100, 100, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter painter(&img);
        TCanvas canvas(&painter);
        TOLines tiny = CreateControlStakeSymbol(ctx.ToDrawing({50, 50}), 0.01);
        InstallRoute();
        DrawOlinesSet(canvas, {TOLines(), tiny}, false);
        UninstallRoute();
        // The survey services this test program keeps for every test.
        InitializeSurveyServices();
    }
    auto red = [&](int x, int y) { return img.pixelColor(x, y) == QColor(Qt::red); };
    bool ring = false;
    for (int dx = 4; dx <= 6; ++dx)
        ring = ring || red(50 + dx, 50) || red(50 - dx, 50);
    EXPECT_TRUE(ring);
}

TEST(StakeBatch, SwapsAndSide)
{
    EXPECT_EQ(SwapPointXY({1, 2}).X, 2);
    TLine a = Arc(1, 2, 3, 4, 5, 6, 7);
    const TLine s = SwapLineXY(a);
    ExpectSegment(s, 2, 1, 4, 3);
    EXPECT_EQ(s.po.X, 5);
    EXPECT_EQ(s.r, 7);
    const TOLines o = SwapOlinesXY({TLine(), a});
    ExpectSegment(o[1], 2, 1, 4, 3);
    EXPECT_TRUE(IsLeftStakeLine(StakeAt(0, 1, 0)));
    EXPECT_FALSE(IsLeftStakeLine(StakeAt(0, 0, 0)));
}
