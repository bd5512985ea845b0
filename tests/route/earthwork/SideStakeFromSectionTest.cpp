// Side stakes set from points picked on a drawn roadbed cross section: the
// side and offset of the stake, its elevation with and without a profile,
// the move to the section's chainage, a centre pick, and the refusals; the
// profile services they rest on.
#include "earthwork/ContourGroundLine.h"
#include "earthwork/SectionElevationLabel.h"
#include "earthwork/SideStakeFromSection.h"
#include "setout/ProfileHeight.h"
#include "setout/RailwayProfile.h"

#include "ProjectFixture.h"
#include "RouteFixture.h"
#include "kernel/LineConstruct.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/CalcWarnings.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"

#include <gtest/gtest.h>

namespace {

// The tools as the guide-line commands run them: their warnings and their
// refusal are shown when they are done.
bool SideStake(const TOLines& guide)
{
    bool made = false;
    RunShowingMessages([&] { made = CreateSideStakeFromRoadbedSection(guide); });
    return made;
}
TOLines Label(const TLine& clicked)
{
    TOLines l;
    RunShowingMessages([&] { l = CreateSectionElevationLabel(clicked); });
    return l;
}
double DesignElevation(const TOLines& profile, double distance)
{
    double h = 0;
    RunShowingMessages([&] { h = GetDesignElevationFromProfileObject(profile, distance); });
    return h;
}

// A route running north from K1+000, and a section of K1+100 drawn about
// (500, 500): 5 m right 0.1 down, 6 m left 0.12 down.
void AddSection()
{
    TLine right = Segment(500, 500, 505, 499.9);
    SetKeys(right, {{"basePtFlag=", 1}, {"stakeNumber=", 1100}});
    TOLines section = Object({right, Segment(500, 500, 494, 499.88)}, 1608);
    SetKeys(section[1], {{"stakeNumber=", 1100}});
    AppendOlinesToMylines(section);
}

void AddRouteAndSection()
{
    TOLines route = NorthStraight(1000);
    SetKeys(route[1], {{"lich0=", 1}, {"m0=", 0}});
    route[1].tagD = 7;
    AppendOlinesToMylines(route);
    AddSection();
}

// 100 at K1+000 rising 1 % to K1+600, no vertical curve at K1+100.
void AddProfile()
{
    TTextTable grades{{"", "里程", "高程", "半径"},
                      {"1", "1000", "100", "0"},
                      {"2", "1600", "106", "10000"},
                      {"3", "2200", "103", "0"}};
    TOLines profile = CreateRailwayProfileOlines(grades, {{"", "断链前里程", "断链长度"}}).Profile;
    profile[1].tagD = 7;
    AppendOlinesToMylines(profile);
}

// A stake line of length 10 left of the route at y, drawn outward end first.
void AddStake(double y) { AppendOlinesToMylines(Object({Segment(-10, y, 0, y)}, kStakeLineKind)); }

TOLines Guide(double x, double y, double toY) { return TOLines{TLine(), Segment(x, y, -5, toY)}; }

TLine Stake() { return GetMylinesOlinesSetOfUseType(kStakeLineKind)[1][1]; }
TOLines Label() { return GetMylinesOlinesSetOfUseType(kSectionElevationLabelKind).value(1); }
double V(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

} // namespace

TEST(SideStakeFromSection, SideOffsetAndElevation)
{
    ProgramProjectScope project;
    MessageRecorder rec;
    struct Case
    {
        double pickX, pickY, stakeY;
        bool profile;
        double qx, h;
    };
    // Right of the centre on a stake drawn left (turned through the route),
    // left of it, and a stake at K1+050 first moved to K1+100 on its side.
    for (const Case& c : {Case{505, 499.9, 100, false, 5, -0.1}, Case{494, 499.88, 100, true, -6, 100.88},
                          Case{505, 499.9, 50, true, 5, 100.9}}) {
        ClearMylinesStore();
        AddRouteAndSection();
        if (c.profile)
            AddProfile();
        AddStake(c.stakeY);
        rec.clear();
        ASSERT_TRUE(SideStake(Guide(c.pickX, c.pickY, c.stakeY))) << rec.lastText().toStdString();
        if (c.profile)
            EXPECT_TRUE(rec.entries().isEmpty()) << rec.lastText().toStdString();
        else
            EXPECT_EQ(rec.lastText(), QStringLiteral("警告：无纵断面,边桩将无高程信息！"));
        const TLine s = Stake();
        EXPECT_NEAR(GetLineStartPoint(s).X, c.qx, 1e-9) << c.qx;
        EXPECT_NEAR(GetLineStartPoint(s).Y, 100, 1e-9) << c.qx;
        EXPECT_NEAR(GetLineEndPoint(s).X, 0, 1e-9);
        EXPECT_NEAR(GetLineEndPoint(s).Y, 100, 1e-9);
        EXPECT_NEAR(V(s, "BianGao="), c.h, 1e-6);
        EXPECT_NEAR(V(s, "lenDis="), 100, 1e-9);
        EXPECT_EQ(V(s, "lich0="), 1);
        const TOLines label = Label();
        ASSERT_EQ(label.size() - 1, 3);
        EXPECT_NEAR(V(label[1], "GaoCheng="), c.h, 1e-6);
        EXPECT_NEAR(V(label[1], "pt1x="), c.qx, 1e-9);
        EXPECT_NEAR(V(label[1], "pt1y="), 100, 1e-9);
        EXPECT_NEAR(GetLineStartPoint(label[2]).X, c.pickX, 1e-9); // legs meet at the picked point
    }

    // A centre pick labels the centre stake and leaves the stake line alone.
    ClearMylinesStore();
    AddRouteAndSection();
    AddProfile();
    AddStake(100);
    ASSERT_TRUE(SideStake(Guide(500, 500, 100)));
    EXPECT_NEAR(GetLineStartPoint(Stake()).X, -10, 1e-9);
    EXPECT_FALSE(Stake().lineStr.contains(QStringLiteral("BianGao=")));
    EXPECT_NEAR(V(Label()[1], "GaoCheng="), 101, 1e-6);
    EXPECT_NEAR(V(Label()[1], "pt1x="), 0, 1e-9);
    ClearMylinesStore();
}

TEST(SideStakeFromSection, AtAJointOfTwoRouteLines)
{
    // The section's chainage K1+100 falls where the route's two lines meet:
    // both tools still work, across the first line.
    ProgramProjectScope project;
    MessageRecorder rec;
    ClearMylinesStore();
    TLine first = Segment(0, 0, 0, 100), second = Segment(0, 100, 0, 1000);
    SetKeys(first, {{"lich0=", 1}, {"m0=", 0}});
    AppendOlinesToMylines(Object({first, second}));
    AddSection();
    AddStake(100);
    ASSERT_TRUE(SideStake(Guide(505, 499.9, 100))) << rec.lastText().toStdString();
    EXPECT_NEAR(GetLineStartPoint(Stake()).X, 5, 1e-9);
    const TOLines label = Label(Segment(400, 400, 494.2, 499.88));
    ASSERT_EQ(label.size() - 1, 3);
    EXPECT_NEAR(V(label[1], "pt1x="), -6, 1e-9);
    EXPECT_NEAR(V(label[1], "pt1y="), 100, 1e-9);
    ClearMylinesStore();
}

TEST(SideStakeFromSection, RefusalsLeaveThePage)
{
    ProgramProjectScope project;
    MessageRecorder rec;
    ClearMylinesStore();
    AddRouteAndSection();
    AddStake(100);
    const int groups = GetMylinesGroupCount();
    TOLines two = Guide(505, 499.9, 100);
    two.append(Segment(-5, 100, 0, 0));
    struct Case
    {
        TOLines guide;
        const char* message;
    };
    for (const Case& c : {Case{two, "计算路基横断面上点的坐标和高程，操作失败！"},
                          // Guide end on the route itself, not a stake line.
                          Case{Guide(505, 499.9, 300), "第二端点没有捕作到桩号对象,操作失败！"}}) {
        rec.clear();
        EXPECT_FALSE(SideStake(c.guide));
        EXPECT_EQ(rec.lastText(), QString::fromUtf8(c.message));
    }
    EXPECT_EQ(GetMylinesGroupCount(), groups);
    EXPECT_NEAR(GetLineStartPoint(Stake()).X, -10, 1e-9);

    ClearMylinesStore();
    AddStake(100);
    rec.clear();
    EXPECT_FALSE(SideStake(Guide(505, 499.9, 100)));
    EXPECT_EQ(rec.lastText(), QStringLiteral("第一端点没有捕作到路基横断面,操作失败！"));
    ClearMylinesStore();
}

TEST(SideStakeFromSection, ProfileServices)
{
    ProgramProjectScope project;
    MessageRecorder rec;
    ClearMylinesStore();
    AddProfile();
    const TOLines profile = GetMylinesOlinesSetOfUseType(1607)[1];
    EXPECT_NEAR(DesignElevation(profile, 100), 101, 1e-6);
    EXPECT_TRUE(rec.entries().isEmpty());
    // Off the profile: told, and 0.
    EXPECT_EQ(DesignElevation(profile, 1500), 0);
    EXPECT_TRUE(rec.lastText().startsWith(QStringLiteral("计算高程有误，请与")));

    // At a grade change the first line in order decides; off every line the
    // points are left as they were.
    const TOLines grade{TLine(), Segment(0, 0, 10, 1), Segment(10, 1, 20, 5), Segment(10, 7, 30, 7)};
    TPointsSet p;
    GetProfileVerticalCrossPoints(grade, 10, p);
    ASSERT_EQ(p.size(), 2);
    EXPECT_NEAR(p[1].Y, 1, 1e-9);
    GetProfileVerticalCrossPoints(grade, 25, p);
    ASSERT_EQ(p.size(), 2);
    EXPECT_NEAR(p[1].Y, 7, 1e-9);
    GetProfileVerticalCrossPoints(grade, 40, p);
    EXPECT_NEAR(p[1].Y, 7, 1e-9);

    // Base point data of the section's flagged line.
    TLine base = Segment(1, 2, 3, 2);
    SetKeys(base, {{"basePtFlag=", 1}, {"GaoCheng=", 88}, {"lich0=", 2}, {"lenDis=", 40}, {"m0=", 5}});
    double g = -1, k = -1, len = -1, m = -1;
    EXPECT_FALSE(GetSectionBasePointData(Object({Segment(0, 0, 1, 1)}, 1608), g, k, len, m));
    EXPECT_EQ(g, -1);
    ASSERT_TRUE(GetSectionBasePointData(Object({Segment(0, 0, 1, 1), base}, 1608), g, k, len, m));
    EXPECT_EQ(g, 88);
    EXPECT_EQ(k, 2);
    EXPECT_EQ(len, 40);
    EXPECT_EQ(m, 5);
    ClearMylinesStore();
}
