#include "../GeoTestSupport.h"
#include "ProjectFixture.h"
#include "kinds/ObjectRenderDispatch.h"
#include "pagestore/PageStoreUpdates.h"
#include "pick/PageLineIndex.h"
#include "project/ProjectManagerEx.h"
#include "records/DrawContext.h"
#include "records/PropertyText.h"
#include "snap/CharateristicPoints.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace {
// One drawing unit per pixel, screen y down on a 1000-pixel surface.
TSnapRequest Request(const TPointsSet& picked = {})
{
    TSnapRequest rq;
    rq.Picked = TPointsSet{TUserDefPoint{}} + picked;
    rq.PickedCount = int(picked.size());
    rq.ToScreen = [](const TUserDefPoint& p) { return QPointF(p.X, 1000 - p.Y); };
    rq.ToUser = [](const QPointF& p) { return TUserDefPoint{p.x(), 1000 - p.y()}; };
    return rq;
}

QPointF Screen(double x, double y) { return {x, 1000 - y}; }

TWindowData Switches()
{
    TWindowData w;
    w.CharacteristicPointSnaped = true;
    w.isEndPointSnaped = true;
    return w;
}

class SnapPointsTest : public ::testing::Test
{
protected:
    // The mouse path reads the page index as the one-second snap job last
    // built it: it is brought to the empty page, as the job would.
    void SetUp() override
    {
        ResetPage();
        ClearCharateristicPoints();
        MylinesIndex();
    }
    void TearDown() override
    {
        ResetPage();
        ClearCharateristicPoints();
        MylinesIndex();
    }
};
} // namespace

TEST_F(SnapPointsTest, SetsFollowTheSwitchesAndTheirFilters)
{
    AppendOlinesToMylines(Obj({Seg(0, 0, 100, 0), Seg(100, 0, 100, 50)}));
    AppendOlinesToMylines(Obj({Seg(50, -10, 50, 10)})); // crosses the first line at (50, 0)
    TLine hidden = Seg(300, 300, 310, 300);
    hidden.tag1 = 999;
    TLine route = Seg(400, 0, 410, 0);
    route.LineGroupUseType = 1605;
    TLine routeArc = Arc(500, 0, 520, 0, 510, 0, 10);
    routeArc.LineGroupUseType = 1605;
    AppendOlinesToMylines(Obj({hidden}));
    AppendOlinesToMylines(Obj({route}));
    AppendOlinesToMylines(Obj({routeArc}));
    AppendOlinesToMylines(Obj({Arc(200, 10, 200, 10, 200, 0, 10)})); // a full circle

    TWindowData w = Switches();
    w.isMidPointSnaped = w.isCenterPointSnaped = w.isIntersectionPointSnaped = true;
    CalculateCharateristicPoints(&w);
    const TCharateristicPointsSet& s = CharateristicPointsSet();
    // Ends of the three plain lines only, repeats kept.
    EXPECT_EQ(s.endPoints, (TPointsSet{{}, {0, 0}, {100, 0}, {100, 0}, {100, 50}, {50, -10}, {50, 10}}));
    // Middles: the route arc's, not the straight route line's nor the circle's.
    ASSERT_EQ(s.middlePoints.size(), 5);
    EXPECT_NEAR(s.middlePoints[4].X, 510, 1e-9);
    EXPECT_NEAR(std::abs(s.middlePoints[4].Y), 10, 1e-9);
    EXPECT_EQ(s.centerPoints, (TPointsSet{{}, {510, 0}, {200, 0}}));
    // The crossing inside both lines is found once from each side; the shared
    // end of the first object's two lines is not a crossing.
    EXPECT_EQ(s.intersecionPoints, (TPointsSet{{}, {50, 0}, {50, 0}}));

    // The master switch off empties every set.
    w.CharacteristicPointSnaped = false;
    CalculateCharateristicPoints(&w);
    EXPECT_TRUE(s.endPoints.isEmpty());
    EXPECT_TRUE(s.intersecionPoints.isEmpty());
    CalculateCharateristicPoints(nullptr);
    EXPECT_TRUE(s.centerPoints.isEmpty());
}

TEST_F(SnapPointsTest, FirstPointOfTheStoreWithinTheRadiusWins)
{
    AppendOlinesToMylines(Obj({Seg(0, 0, 10, 0)}));
    AppendOlinesToMylines(Obj({Seg(14, 0, 30, 0)}));
    const TWindowData w = Switches();
    CalculateCharateristicPoints(&w);
    int cursor = -1;
    // (13, 0) is 1 pixel from (14, 0) but (10, 0) comes first and lies within 5.
    TUserDefPoint u = GetSnapedMsUserPoint(Screen(13, 0), 0, &w, Request(), &cursor);
    EXPECT_EQ(u, (TUserDefPoint{10, 0}));
    EXPECT_EQ(cursor, crSnapEndPoint);
    // Six pixels away only a press (radius 6) snaps.
    u = GetSnapedMsUserPoint(Screen(0, 6), 0, &w, Request(), &cursor);
    EXPECT_EQ(u, (TUserDefPoint{0, 6}));
    EXPECT_EQ(cursor, 0);
    EXPECT_EQ(GetSnapedMsUserPoint(Screen(0, 6), 1, &w, Request(), &cursor), (TUserDefPoint{0, 0}));
    // With every switch off the mouse point stands.
    TWindowData off;
    EXPECT_EQ(GetSnapedMsUserPoint(Screen(13, 0), 1, &off, Request()), (TUserDefPoint{13, 0}));
}

TEST_F(SnapPointsTest, OrthoStepsAndPickedPoints)
{
    TWindowData w;
    w.isOrthoMode = true; // works without the master switch
    w.orthSnapedSpace = 2;
    const TSnapRequest rq = Request({{0, 0}});
    EXPECT_EQ(GetSnapedMsUserPoint(Screen(3, 5.2), 0, &w, rq), (TUserDefPoint{0, 6}));
    EXPECT_EQ(GetSnapedMsUserPoint(Screen(5.2, 5.2), 0, &w, rq), (TUserDefPoint{0, 6})); // a tie goes vertical
    EXPECT_EQ(GetSnapedMsUserPoint(Screen(7, -1), 0, &w, rq), (TUserDefPoint{8, 0}));
    TSnapRequest noOrtho = rq;
    noOrtho.OrthoApplies = false;
    EXPECT_EQ(GetSnapedMsUserPoint(Screen(3, 5.2), 0, &w, noOrtho), (TUserDefPoint{3, 5.2}));

    // The picked points themselves and the middles between them.
    TWindowData p;
    p.isEndPointSnaped = p.isMidPointSnaped = true;
    p.CharacteristicPointSnaped = true;
    const TSnapRequest two = Request({{0, 0}, {100, 0}});
    EXPECT_EQ(GetSnapedMsUserPoint(Screen(98, 2), 0, &p, two), (TUserDefPoint{100, 0}));
    EXPECT_EQ(GetSnapedMsUserPoint(Screen(51, 1), 0, &p, two), (TUserDefPoint{50, 0}));
}

TEST_F(SnapPointsTest, PerpendicularAndTangentPointsFromTheLastPick)
{
    AppendOlinesToMylines(Obj({Seg(0, 0, 100, 0)}));
    AppendOlinesToMylines(Obj({Arc(110, 50, 110, 50, 100, 50, 10)})); // circle about (100, 50)
    TWindowData w = Switches();
    w.isEndPointSnaped = false;
    w.isPerticularPointSnaped = w.isTangentPointSnaped = true;
    CalculateCharateristicPoints(&w); // nothing picked: no feet, no tangents
    EXPECT_TRUE(CharateristicPointsSet().perpendicularPoints.isEmpty());
    EXPECT_TRUE(CharateristicPointsSet().tangentPoints.isEmpty());

    const TPointsSet picked{{}, {30, 40}};
    CalculateCharateristicPoints(&w, picked, 1);
    const TPointsSet& feet = CharateristicPointsSet().perpendicularPoints;
    ASSERT_GE(feet.size(), 2);
    EXPECT_NEAR(feet[1].X, 30, 1e-9);
    EXPECT_NEAR(feet[1].Y, 0, 1e-9);
    // Tangents from (30, 40) to the circle: both at distance sqrt(d² - r²) from the pick.
    const TPointsSet& tangents = CharateristicPointsSet().tangentPoints;
    ASSERT_EQ(tangents.size(), 3);
    const double expected = std::sqrt(70.0 * 70 + 10 * 10 - 100);
    for (int i = 1; i <= 2; ++i)
        EXPECT_NEAR(std::hypot(tangents[i].X - 30, tangents[i].Y - 40), expected, 1e-9);
    // A pick inside the circle has no tangent point.
    EXPECT_TRUE(GetTangentPointsOnArc({101, 50}, Mylines().Lines[2]).isEmpty());
}

// The page marks its centre snap points with red plus signs while the centre
// snap is on.
TEST_F(SnapPointsTest, CentreSnapPointsAreMarkedWhenThePageShowsThem)
{
    ProgramProjectScope project(QStringLiteral("snap.zeri"));
    TWindowData* w = &project.Page();
    TDrawContext view;
    view.Width = view.Height = 60;
    DrawContextScope scope(view);
    CharateristicPointsSet().centerPoints = {{}, {20, 20}};
    const TOLinesSet page{{}, Obj({Seg(50, 50, 55, 50)})};
    auto render = [&] {
        QImage image(60, 60, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        TCanvas canvas(&p);
        DrawOlinesSet(canvas, page, false);
        p.end();
        return image.pixelColor(20, 40);
    };
    w->isCenterPointSnaped = false;
    EXPECT_EQ(render(), QColor(Qt::white));
    w->isCenterPointSnaped = true;
    EXPECT_EQ(render(), QColor(Qt::red));
}

TEST_F(SnapPointsTest, ParallelAndSkewSnapsFromTheLastPick)
{
    AppendOlinesToMylines(Obj({Seg(-100, 10, 100, 10)}));
    TWindowData w;
    w.isParallelLineSnaped = true;
    w.CharacteristicPointSnaped = true;
    const TSnapRequest rq = Request({{0, 0}});
    int cursor = 0;
    // Nearly parallel to the page line: along it, at the mouse's distance.
    TUserDefPoint u = GetSnapedMsUserPoint(Screen(-50, -0.3), 0, &w, rq, &cursor);
    EXPECT_NEAR(u.X, -std::hypot(50, 0.3), 1e-9);
    EXPECT_NEAR(u.Y, 0, 1e-12);
    EXPECT_EQ(cursor, crSnapParallel);
    EXPECT_EQ(GetSnapedMsUserPoint(Screen(50, 0.3), 0, &w, Request(), &cursor), (TUserDefPoint{50, 0.3}));

    // A ray from the pick meeting the line at 30 degrees.
    w.isParallelLineSnaped = false;
    w.isSkewIntersectionPointSnaped = true;
    w.du = 30;
    u = GetSnapedMsUserPoint(Screen(15, 12), 0, &w, rq, &cursor);
    EXPECT_NEAR(u.X, 10 / std::tan(std::numbers::pi / 6), 1e-9);
    EXPECT_NEAR(u.Y, 10, 1e-9);
    EXPECT_EQ(cursor, crSnapSkew);
    w.du = 0; // no angle: no skew snap
    EXPECT_EQ(GetSnapedMsUserPoint(Screen(15, 12), 0, &w, rq), (TUserDefPoint{15, 12}));
}

// A way from the pick at 0.1° is parallel to a line drawn at 359.95°: the
// directions are compared round the circle.
TEST_F(SnapPointsTest, ParallelSnapComparesDirectionsRoundTheCircle)
{
    const double a = -0.05 * std::numbers::pi / 180;
    AppendOlinesToMylines(Obj({Seg(0, 50, 100 * std::cos(a), 50 + 100 * std::sin(a))}));
    TWindowData w;
    w.isParallelLineSnaped = true;
    w.CharacteristicPointSnaped = true;
    int cursor = 0;
    const double b = 0.1 * std::numbers::pi / 180;
    const TUserDefPoint u =
        GetSnapedMsUserPoint(Screen(400 * std::cos(b), 400 * std::sin(b)), 0, &w, Request({{0, 0}}), &cursor);
    EXPECT_EQ(cursor, crSnapParallel);
    EXPECT_NEAR(u.X, 400 * std::cos(a), 1e-9);
    EXPECT_NEAR(u.Y, 400 * std::sin(a), 1e-9);
}

// On a page of many lines the sets and the snapping look only near the
// mouse and at lines whose boxes meet; they give what a pass over every pair
// and every point gives.
TEST_F(SnapPointsTest, LargePageSetsAndSnapsMatchAFullPass)
{
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> pos(0, 500), len(1, 60), ang(0, 2 * std::numbers::pi);
    QList<TLine> lines;
    for (int i = 0; i < 400; ++i) {
        const double x = pos(rng), y = pos(rng), t = ang(rng), l = len(rng);
        lines.append(Seg(x, y, x + l * std::cos(t), y + l * std::sin(t)));
        AppendOlinesToMylines(Obj({lines.last()}));
    }
    TWindowData w = Switches();
    w.isIntersectionPointSnaped = true;
    CalculateCharateristicPoints(&w);
    const TPointsSet crossings = CharateristicPointsSet().intersecionPoints;
    // Proper crossings of every pair, by orientation tests: each is in the
    // set twice (once from either line).
    auto side = [](const TLine& l, const TUserDefPoint& p) {
        const TUserDefPoint a = GetLineStartPoint(l), b = GetLineEndPoint(l);
        return (b.X - a.X) * (p.Y - a.Y) - (b.Y - a.Y) * (p.X - a.X);
    };
    int expected = 0;
    for (int i = 0; i < lines.size(); ++i)
        for (int j = i + 1; j < lines.size(); ++j) {
            const TLine &a = lines[i], &b = lines[j];
            if (side(a, GetLineStartPoint(b)) * side(a, GetLineEndPoint(b)) >= 0 ||
                side(b, GetLineStartPoint(a)) * side(b, GetLineEndPoint(a)) >= 0)
                continue;
            ++expected;
            const double s1 = side(b, GetLineStartPoint(a)), s2 = side(b, GetLineEndPoint(a));
            const TUserDefPoint p =
                GetLineStartPoint(a) + (GetLineEndPoint(a) - GetLineStartPoint(a)) * (s1 / (s1 - s2));
            int found = 0;
            for (qsizetype k = 1; k < crossings.size(); ++k)
                found += std::hypot(crossings[k].X - p.X, crossings[k].Y - p.Y) < 1e-6;
            EXPECT_EQ(found, 2) << p.X << ", " << p.Y;
        }
    EXPECT_GT(expected, 50);
    EXPECT_EQ(crossings.size(), 1 + 2 * expected);

    // The first end point in store order within the radius wins, through the
    // grid as through a pass over the array (crossings, tried before end
    // points, switched off).
    w.isIntersectionPointSnaped = false;
    const TPointsSet& ends = CharateristicPointsSet().endPoints;
    ASSERT_GT(ends.size(), 64);
    for (int k = 1; k < ends.size(); k += 41) {
        const QPointF m = Screen(ends[k].X + 2, ends[k].Y - 1);
        qsizetype first = 0;
        for (qsizetype i = 1; i < ends.size() && first == 0; ++i)
            if (std::hypot(ends[i].X - (ends[k].X + 2), ends[i].Y - (ends[k].Y - 1)) <= 5)
                first = i;
        int cursor = 0;
        EXPECT_EQ(GetSnapedMsUserPoint(m, 0, &w, Request(), &cursor), ends[first]);
        EXPECT_EQ(cursor, crSnapEndPoint);
    }

    // A line moved in place: the next run of the job sees it.
    w.isIntersectionPointSnaped = true;
    Mylines().Lines[1] = Seg(1000, 1000, 1010, 1000);
    Mylines().Lines[1].LineGroupXh = 1;
    CalculateCharateristicPoints(&w);
    EXPECT_EQ(CharateristicPointsSet().endPoints[1], (TUserDefPoint{1000, 1000}));
}

TEST_F(SnapPointsTest, ALargeSetRebuiltWithTheSameCountSnapsToItsNewPoints)
{
    // Forty lines give eighty end points, enough for the searched grid; the
    // page is then drawn anew with as many lines elsewhere.
    TWindowData w = Switches();
    for (int shift : {0, 500, 0, 1000, 500, 1500, 2000}) {
        ResetPage();
        for (int i = 0; i < 40; ++i)
            AppendOlinesToMylines(Obj({Seg(shift + 10 * i, 0, shift + 10 * i + 5, 0)}));
        CalculateCharateristicPoints(&w);
        int cursor = -1;
        const TUserDefPoint u = GetSnapedMsUserPoint(Screen(shift + 101, 1), 0, &w, Request(), &cursor);
        EXPECT_EQ(u, (TUserDefPoint{shift + 100.0, 0})) << shift;
        EXPECT_EQ(cursor, crSnapEndPoint) << shift;
    }
}
