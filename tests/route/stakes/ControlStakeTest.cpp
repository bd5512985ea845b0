// 3D points of a page and tunnel blast holes: lists, replacement, layouts on
// a contour and the coordinates of the holes from the route.
#include "stakes/ControlStakeP.h"

#include "RouteFixture.h"

#include "kernel/CanvasDraw.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreHelpers.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/CalcWarnings.h"
#include "select/OlinesSelect.h"
#include "setout/RoutePickers.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TOLinesSet OfKind(int kind)
{
    TOLinesSet s;
    ExtractOlinesSetByUseTypeFromActivePage(kind, QString(), s);
    return s;
}

QList<double> HoleXs()
{
    QList<double> xs;
    const TOLinesSet h = OfKind(kBlastHoleKind);
    for (qsizetype i = 1; i < h.size(); ++i)
        xs << std::round(BlastHoleCentre(h[i]).X * 1000) / 1000;
    std::sort(xs.begin(), xs.end());
    return xs;
}

QStringList Texts()
{
    QStringList t;
    const TOLinesSet s = OfKind(kTextKind);
    for (qsizetype i = 1; i < s.size(); ++i)
        t << s[i][1].pageName;
    return t;
}

class PageScope : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClearMylinesStore();
        RouteProject::SetPagesProvider([] { return TOlinesSetSet{GetMylinesOlinesSet()}; });
    }
    void TearDown() override
    {
        RouteProject::SetPagesProvider({});
        ClearMylinesStore();
    }
};

using BlastHoles = PageScope;
using ControlPoints = PageScope;

// A tunnel section object whose first line group (1,0)-(0,0) run backwards,
// then its second group (1,0)-(3,0), make a path of length 3 from (0, 0);
// line 3 carries "GaoCheng=".
TOLines TunnelSectionObject(double lich, double mi, double gaoCheng, double cenX = 0, double cenH = 0)
{
    TLine a = Segment(1, 0, 0, 0), b = Segment(1, 0, 2, 0), c = Segment(2, 0, 3, 0);
    SetKeys(a, {{"LineType=", 1}, {"lich=", lich}, {"mi=", mi}, {"CenX=", cenX}, {"CenH=", cenH}});
    SetKeys(b, {{"LineType=", 2}});
    SetKeys(c, {{"LineType=", 2}, {"GaoCheng=", gaoCheng}});
    return Object({a, b, c}, kTunnelSectionObjectKind);
}

} // namespace

TEST(BlastHoleRuns, ForwardClampsAtTheEndBackwardAtTheStart)
{
    auto near = [](QList<double> got, QList<double> want) {
        ASSERT_EQ(got.size(), want.size());
        for (qsizetype i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], want[i], 1e-12);
    };
    near(BlastHoleRunLengths(3, 1.2, 0.5, true), {1.7, 2.2, 2.7, 3.0});
    near(BlastHoleRunLengths(3, 1.2, 0.5, false), {0.7, 0.2, 0});
    for (double s : {0.0, -0.5})
        EXPECT_THROW(BlastHoleRunLengths(3, 1.2, s, true), TarvolaError);
}

TEST_F(BlastHoles, ContourLayoutBySideOnTheSectionObject)
{
    struct Case
    {
        int side;
        QList<double> xs;
    };
    // Path: the first group (1,0)-(0,0) reversed, then (1,0)-(3,0): length 3, seed at 1.2.
    for (const Case& c : {Case{0, {0, 0.2, 0.7, 1.2, 1.7, 2.2, 2.7, 3}}, Case{1, {0, 0.2, 0.7, 1.2}},
                          Case{2, {1.2, 1.7, 2.2, 2.7, 3}}}) {
        SCOPED_TRACE(c.side);
        ClearMylinesStore();
        AppendOlinesToMylines(TunnelSectionObject(1, 200, 50));
        const TOLines seed = CreateBlastHoleOlines({1.2, 0}, 0.1);
        AppendOlinesToMylines(seed);
        LayoutBlastHolesOnContour(seed, 0.5, c.side, 0.1);
        EXPECT_EQ(HoleXs(), c.xs);
    }
    // Off every contour, or a spacing of 0: nothing changes.
    ClearMylinesStore();
    const TOLines away = CreateBlastHoleOlines({5, 5}, 0.1);
    AppendOlinesToMylines(away);
    EXPECT_THROW(LayoutBlastHolesOnContour(away, 0.5, 0, 0.1), TarvolaError);
    AppendOlinesToMylines(TunnelSectionObject(1, 200, 50));
    const TOLines on = CreateBlastHoleOlines({1.2, 0}, 0.1);
    EXPECT_THROW(LayoutBlastHolesOnContour(on, 0, 0, 0.1), TarvolaError);
    EXPECT_EQ(OfKind(kBlastHoleKind).size(), 2);
}

TEST_F(BlastHoles, RowsMergeAndEveryHoleTakesTheNewSize)
{
    const TOLines seed = CreateBlastHoleOlines({0, 0}, 0.3);
    AppendOlinesToMylines(seed);
    LayoutBlastHoleRow(seed, 0.5, 3, false, 0.1);
    LayoutBlastHoleRow(seed, 0.5, 3, false, 0.1);
    EXPECT_EQ(HoleXs(), (QList<double>{0, 0.5, 1, 1.5}));
    LayoutBlastHoleCopy(seed, -1, 0, 0.2);
    const TOLinesSet holes = OfKind(kBlastHoleKind);
    ASSERT_EQ(holes.size(), 6);
    for (qsizetype i = 1; i < holes.size(); ++i) {
        ASSERT_EQ(holes[i].size(), 6);
        EXPECT_NEAR(std::fabs(holes[i][5].r), 0.2, 1e-12);
        EXPECT_EQ(holes[i][1].LineColor, 255u);
        EXPECT_EQ(GetLineValue(holes[i][1], QStringLiteral("Tunel=")), 1);
    }
}

TEST_F(BlastHoles, CoordinatesFromTheRouteAndAProfileMissKeepsTheSectionElevation)
{
    // Route north from (0, 0) at K1+000; profile from K1+100 to K1+300 at 100 + 1 %.
    TLine r = Segment(0, 0, 0, 1000);
    SetKeys(r, {{"tcType=", 49}, {"segCount=", 1}, {"LineEleCount=", 1}, {"lich0=", 1}, {"m0=", 0}});
    AppendOlinesToMylines(Object({r}));
    TLine g = Segment(0, 0, 200, 2);
    SetKeys(g, {{"LineType=", 1},
                {"lich1=", 1},
                {"mi1=", 100},
                {"lich2=", 1},
                {"mi2=", 300},
                {"CalM=", 1},
                {"IntialH0=", 100},
                {"Ratio=", 1}});
    AppendOlinesToMylines(Object({g}, 1607));

    struct Case
    {
        double mi, hd;
        bool fromProfile;
    };
    for (const Case& c : {Case{200, 101, true}, Case{500, 50, false}}) {
        SCOPED_TRACE(c.mi);
        DeleteMylinesOlinesOfUseType(kTunnelSectionObjectKind);
        DeleteMylinesOlinesOfUseType(kTextKind);
        // Section centre 1 right of the object's start (1, 0): the centre is (0, 0).
        AppendOlinesToMylines(TunnelSectionObject(1, c.mi, 50, 1, 0));
        const TOLines hole = CreateBlastHoleOlines({2.5, 3}, 0.1);
        TCalcWarnings w;
        ASSERT_TRUE(ComputeBlastHoleCoordinates(hole, false, {}));
        if (c.mi == 200) {
            EXPECT_EQ(Texts(), (QStringList{"X=200", "Y=2.5", "H=104"}));
        } else {
            // Chainage 1500 lies on the route but past the profile: warned, the stored elevation used.
            EXPECT_TRUE(w.Texts().contains(kMsgSectionOffProfile));
            EXPECT_EQ(Texts().last(), QStringLiteral("H=53"));
        }
        const TOLinesSet t = OfKind(kTunnelSectionObjectKind);
        ASSERT_EQ(t.size(), 2);
        EXPECT_EQ(GetLineValue(t[1][3], QStringLiteral("GaoCheng=")), c.hd);
    }
    // Two sections on the page stop before any label.
    DeleteMylinesOlinesOfUseType(kTextKind);
    AppendOlinesToMylines(TunnelSectionObject(1, 210, 50));
    EXPECT_THROW(ComputeBlastHoleCoordinates(CreateBlastHoleOlines({0, 0}, 0.1), false, {}), TarvolaError);
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(BlastHoles, WithoutACentreLineNoFalsePlanCoordinatesAreWritten)
{
    // Without a section, only the stop is said, not also what the route lacks.
    {
        TCalcWarnings w;
        EXPECT_THROW(ComputeBlastHoleCoordinates(CreateBlastHoleOlines({1, 2}, 0.1), false, {}), TarvolaError);
        EXPECT_TRUE(w.Texts().isEmpty()) << w.Texts().join(u'|').toStdString();
    }
    AppendOlinesToMylines(TunnelSectionObject(1, 200, 50));
    TCalcWarnings w;
    ASSERT_TRUE(ComputeBlastHoleCoordinates(CreateBlastHoleOlines({1, 2}, 0.1), false, {}));
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("H=52")});
    // The missing centre line is said once; the missing profile not again.
    EXPECT_EQ(w.Texts(), QStringList{kMsgNoCenterLine});
}

TEST_F(ControlPoints, ListParsedBeforeThePageChanges)
{
    AppendOlinesToMylines(CreateControlPointOlines({10, 20}, QStringLiteral("A"), 5, 0, false));
    AppendOlinesToMylines(CreateControlPointOlines({30, 40}, QString(), 6, 0, false));
    EXPECT_EQ(ControlPointListLines(OfKind(kControlStakeKind)), (QStringList{"A,20,10,5", "P2,40,30,6"}));

    // A bad second line: nothing changes on the page.
    EXPECT_THROW(ParseControlPointList({"B,1,2,3", "C,x,2"}, 0, true), EConvertError);
    EXPECT_EQ(OfKind(kControlStakeKind).size(), 3);

    const TOLinesSet pts = ParseControlPointList({" B, 100, 200 ", "", "C,1,2,3"}, 1, true);
    ASSERT_EQ(pts.size(), 3);
    EXPECT_TRUE(pts[1][1].po.EqualsTo({200, 100}, 1e-12));
    EXPECT_EQ(GetLineAngleBracketText(pts[2][1]), QStringLiteral("C"));
    EXPECT_NEAR(std::fabs(pts[2][1].r), 0.2, 1e-12);
    int asked = 0;
    EXPECT_TRUE(ReplaceControlPointsOnPage(pts, [&](const QString&) { return ++asked, true; }));
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(ControlPointListLines(OfKind(kControlStakeKind)), (QStringList{"B,100,200,0", "C,1,2,3"}));
}

TEST_F(ControlPoints, FewerPointsAskFirstAndSectionPointsStay)
{
    TOLines fromSection = CreateControlPointOlines({0, 0}, QStringLiteral("S"), 1, 0, false);
    SetLineValue(fromSection[1], QStringLiteral("HDM="), 1);
    AppendOlinesToMylines(fromSection);
    AppendOlinesToMylines(CreateControlPointOlines({10, 20}, QStringLiteral("A"), 5, 0, false));
    AppendOlinesToMylines(CreateControlPointOlines({30, 40}, QStringLiteral("B"), 6, 0, false));
    QStringList asked;
    EXPECT_FALSE(ReplaceControlPointsOnPage({TOLines()}, [&](const QString& q) { return asked << q, false; }));
    EXPECT_EQ(asked, QStringList{ControlPointDeleteQuestion(2, 0)});
    EXPECT_EQ(OfKind(kControlStakeKind).size(), 4);
    EXPECT_TRUE(ReplaceControlPointsOnPage({TOLines()}, [](const QString&) { return true; }));
    const TOLinesSet left = OfKind(kControlStakeKind);
    ASSERT_EQ(left.size(), 2);
    EXPECT_EQ(GetLineAngleBracketText(left[1][1]), QStringLiteral("S"));
}

TEST_F(ControlPoints, OnePointReplacedInPlaceOrAddedWhenGone)
{
    AppendOlinesToMylines(CreateControlPointOlines({10, 20}, QStringLiteral("A"), 5, 0, true));
    AppendOlinesToMylines(CreateControlPointOlines({30, 40}, QStringLiteral("B"), 6, 0, true));
    const TOLines clicked = OfKind(kControlStakeKind)[1];
    ReplaceControlPointOnPage(clicked, CreateControlPointOlines({11, 21}, QStringLiteral("A1"), 7, 0, false), false);
    EXPECT_EQ(ControlPointListLines(OfKind(kControlStakeKind)), (QStringList{"A1,21,11,7", "B,40,30,6"}));
    EXPECT_EQ(GetLineValue(OfKind(kControlStakeKind)[2][1], QStringLiteral("ShowName=")), 0);
    // The clicked point no longer exists: the edit is added, not dropped.
    ReplaceControlPointOnPage(clicked, CreateControlPointOlines({1, 2}, QStringLiteral("N"), 0, 0, false), false);
    EXPECT_EQ(OfKind(kControlStakeKind).size(), 4);
}
