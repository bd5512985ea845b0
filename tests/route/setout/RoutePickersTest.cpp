// Picking the project's one centre line and profile, and the plan point and
// design height at a chainage and side offset.
#include "setout/ProfileHeight.h"
#include "setout/RoutePickers.h"

#include "RouteFixture.h"
#include "records/CalcWarnings.h"
#include "records/ObjectKinds.h"

#include <gtest/gtest.h>

namespace {

double V(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

TOLines Route(double x = 0)
{
    TLine l = Segment(x, 0, x, 200);
    SetKeys(l, {{"tcType=", 49}, {"segCount=", 1}, {"LineEleCount=", 1}, {"lich0=", 1}, {"m0=", 200}});
    return Object({l});
}

TOLines ConeAxis()
{
    TOLines o = Route(500);
    SetKeys(o[1], {{"ZhuiPo=", 1}});
    return o;
}

// A rectangle object (kind 3) from (x1, y1) to (x2, y2).
TOLines Rectangle(double x1, double y1, double x2, double y2)
{
    return Object({Segment(x1, y1, x2, y1), Segment(x2, y1, x2, y2), Segment(x2, y2, x1, y2), Segment(x1, y2, x1, y1)},
                  kRectangleKind);
}

// A profile drawn at ratio 0.2: grade 1 % from K1+200 (elevation 100) to K1+400.
TOLines Profile(double ratio = 0.2)
{
    TLine g = Segment(10, 0, 10 + 200 * ratio, 2);
    SetKeys(g, {{"LineType=", 1},
                {"lich1=", 1},
                {"mi1=", 200},
                {"lich2=", 1},
                {"mi2=", 400},
                {"CalM=", 1},
                {"IntialH0=", 100},
                {"Ratio=", ratio},
                {"basePt1x=", 10}});
    TLine t = Segment(0, -5, 50, -5);
    SetKeys(t, {{"LineType=", 5}});
    return Object({g, t}, 1607);
}

} // namespace

TEST(RoutePickers, CenterLineAmongSeveral)
{
    {
        // Cone-slope axes are no route.
        PagesScope pages({Page({ConeAxis()})});
        TCalcWarnings w;
        TOLines c, p;
        EXPECT_EQ(GetActiveCenterLineAndProfile(c, p), kPickFailed);
        EXPECT_EQ(w.Texts(), QStringList{kMsgNoCenterLine});
        EXPECT_TRUE(RouteProject::GetActiveCenterLineOlines().isEmpty());
    }
    const TOLines a = Route(0), b = Route(100);
    struct Case
    {
        const char* name;
        TOlinesSetSet pages;
        double pickedX; // -1: none
    };
    const Case cases[] = {
        {"one", {Page({a, ConeAxis()})}, 0},
        {"second marked", {Page({a, b, Rectangle(90, -1, 110, 201)})}, 100},
        {"neither marked", {Page({a, b})}, -1},
        {"both marked", {Page({a, b, Rectangle(-10, -1, 110, 201)})}, -1},
        // A rectangle marks objects of its own page only.
        {"other page", {Page({a}), Page({b, Rectangle(-10, -1, 10, 201)})}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PagesScope pages(c.pages);
        const TOLines picked = RouteProject::GetActiveCenterLineOlines();
        TCalcWarnings w;
        TOLines line, prof;
        const int r = GetActiveCenterLineAndProfile(line, prof);
        if (c.pickedX < 0) {
            EXPECT_TRUE(picked.isEmpty());
            EXPECT_EQ(r, kPickFailed);
            EXPECT_EQ(w.Texts(), QStringList{kMsgSeveralCenterLines});
            EXPECT_TRUE(line.isEmpty());
        } else {
            ASSERT_EQ(picked.size(), 2);
            EXPECT_EQ(picked[1].Points[0].X, c.pickedX);
            EXPECT_EQ(r, 0);
            EXPECT_TRUE(w.IsEmpty());
            EXPECT_EQ(line[1].Points[0].X, c.pickedX);
            EXPECT_TRUE(prof.isEmpty());
        }
    }
}

TEST(RoutePickers, ProfileRequiredOrOptional)
{
    {
        PagesScope pages({Page({Route()})});
        TCalcWarnings w;
        TOLines c, p;
        EXPECT_EQ(GetLinkedCenterLineAndProfile(c, p), kPickFailed);
        EXPECT_EQ(w.Texts(), QStringList{kMsgNoLinkedProfile});
        EXPECT_TRUE(c.isEmpty());
    }
    {
        PagesScope pages({Page({Profile()})});
        TCalcWarnings w;
        TOLines c, p;
        EXPECT_EQ(GetLinkedCenterLineAndProfile(c, p), kPickFailed);
        EXPECT_EQ(w.Texts(), QStringList{kMsgNoLinkedCenterLine});
    }
    {
        PagesScope pages({Page({Route(), Profile(), Profile()})});
        TCalcWarnings w;
        TOLines c, p;
        EXPECT_EQ(GetActiveCenterLineAndProfile(c, p), kPickFailed);
        EXPECT_EQ(w.Texts(), QStringList{kMsgSeveralProfiles});
    }
    {
        // The profile comes back at true scale: X distances from basePt1x= × 5.
        PagesScope pages({Page({Route(), Profile()})});
        TCalcWarnings w;
        TOLines c, p;
        ASSERT_EQ(GetLinkedCenterLineAndProfile(c, p), 0);
        EXPECT_TRUE(w.IsEmpty());
        EXPECT_NEAR(p[1].Points[1].X, 210, 1e-9);
        EXPECT_NEAR(p[2].Points[1].X, 10 + 40 * 5, 1e-9);
        EXPECT_EQ(V(p[1], "Ratio="), 1);
    }
}

TEST(RoutePickers, ProfileRatioNormalised)
{
    const TOLines at1 = Profile(1);
    const TOLines n1 = NormaliseProfileRatio(at1);
    EXPECT_EQ(n1[1].Points[1].X, at1[1].Points[1].X);
    // A missing or zero ratio cannot be undone and leaves the drawing as it is.
    TOLines zero = Profile(0.2);
    SetKeys(zero[1], {{"Ratio=", 0}});
    const TOLines nz = NormaliseProfileRatio(zero);
    EXPECT_EQ(nz[1].Points[1].X, zero[1].Points[1].X);
    EXPECT_EQ(V(nz[1], "Ratio="), 1);
    const TOLinesSet groups = SplitOlinesByLineType(Profile());
    ASSERT_EQ(groups.size(), 11);
    EXPECT_EQ(groups[1].size(), 2);
    EXPECT_EQ(groups[5].size(), 2);
    EXPECT_EQ(groups[2].size(), 1);
}

TEST(RoutePickers, OffsetPointAndDesignHeight)
{
    const TOLines route = Route();
    const TOLines profile = Profile();
    struct Case
    {
        double k, offset;
        TUserDefPoint point;
        double height;
    };
    const Case cases[] = {
        {1250, 0, {0, 50}, 100.5}, {1250, 0.0005, {0, 50}, 100.5}, {1250, -3, {-3, 50}, 100.5},
        {1250, 3, {3, 50}, 100.5}, {1200, 0, {0, 0}, 100},         {1400.0008, -2, {-2, 200}, 102},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k * 10 + c.offset);
        TCalcWarnings w;
        TUserDefPoint p{7, 7};
        double h = -1;
        EXPECT_EQ(GetOffsetPointAndDesignHeightAtChainage(route, profile, c.k, c.offset, p, h), 0);
        EXPECT_TRUE(w.IsEmpty());
        EXPECT_NEAR(p.X, c.point.X, 1e-6);
        EXPECT_NEAR(p.Y, c.point.Y, 1e-6);
        EXPECT_NEAR(h, c.height, 1e-6);
    }
    // Without a profile the height is the caller's.
    TUserDefPoint p{7, 7};
    double h = 55;
    EXPECT_EQ(GetOffsetPointAndDesignHeightAtChainage(route, TOLines(), 1300, 0, p, h), 0);
    EXPECT_EQ(h, 55);
    // Off the route: nothing changes.
    for (double k : {1199.99, 1400.002}) {
        TCalcWarnings w;
        TUserDefPoint q{7, 7};
        double hk = 55;
        EXPECT_EQ(GetOffsetPointAndDesignHeightAtChainage(route, profile, k, 0, q, hk), kPickFailed);
        EXPECT_EQ(w.Texts(), QStringList{kMsgChainageOffRoute});
        EXPECT_EQ(q.X, 7);
        EXPECT_EQ(hk, 55);
    }
    // On the route, off the profile: the point is given, the failure reported.
    TOLines shortProfile = profile;
    SetKeys(shortProfile[1], {{"mi2=", 300}});
    TCalcWarnings w;
    TUserDefPoint q;
    double hq = 0;
    EXPECT_EQ(GetOffsetPointAndDesignHeightAtChainage(route, shortProfile, 1350, 0, q, hq), kPickFailed);
    EXPECT_EQ(w.Texts(), QStringList{kMsgSectionOffProfile});
    EXPECT_NEAR(q.Y, 150, 1e-6);
}

TEST(RoutePickers, ProfileHeightRange)
{
    const TOLines g = SplitOlinesByLineType(NormaliseProfileRatio(Profile()))[1];
    int s = 1;
    EXPECT_NEAR(GetProfileHeightAtChainage(g, s, 1199.9995), 100, 1e-6);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(GetProfileHeightAtChainage(g, s, 1199.998), 0);
    EXPECT_EQ(s, -1);
}
