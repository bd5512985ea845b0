// Elevation labels picked on a drawn roadbed cross section: the elevation
// from the section, the route profile or neither (told), the plan point on
// the right side of the route, and the refusals.
#include "earthwork/SectionElevationLabel.h"

#include "setout/RailwayProfile.h"

#include "ProjectFixture.h"
#include "RouteFixture.h"
#include "kernel/LineConstruct.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/CalcWarnings.h"
#include "records/MessageBox.h"

#include <gtest/gtest.h>

namespace {

TOLines Route()
{
    TOLines route = NorthStraight(1000);
    SetKeys(route[1], {{"lich0=", 1}, {"m0=", 0}});
    route[1].tagD = 7;
    return route;
}

// A section at K1+100 drawn about (500, 500): 2 % down to 5 m right, down to 6 m left.
TOLines Section(double stakeNumber, double gaoCheng)
{
    TLine right = Segment(500, 500, 505, 499.9);
    SetKeys(right, {{"basePtFlag=", 1}, {"stakeNumber=", stakeNumber}, {"GaoCheng=", gaoCheng}});
    TLine left = Segment(500, 500, 494, 499.88);
    TOLines o = Object({right, left}, 1608);
    SetKeys(o[1], {{"stakeNumber=", stakeNumber}, {"GaoCheng=", gaoCheng}});
    return o;
}

TLine Pick(double x, double y) { return Segment(400, 400, x, y); }

double V(const TOLines& o, const char* key) { return GetLineValue(o[1], QString::fromLatin1(key)); }

// The tool as the guide-line command runs it: its warnings and its refusal
// are shown when it is done.
TOLines Label(const TLine& clicked)
{
    TOLines l;
    RunShowingMessages([&] { l = CreateSectionElevationLabel(clicked); });
    return l;
}
} // namespace

TEST(SectionElevationLabel, ElevationAndPlanPoint)
{
    ProgramProjectScope project;
    ClearMylinesStore();
    MessageRecorder rec;
    AppendOlinesToMylines(Route());
    AppendOlinesToMylines(Section(1100, 0));

    // No profile and no elevation of its own: the height above the centre, and the user is told.
    TOLines l = Label(Pick(504, 499.95));
    ASSERT_EQ(l.size() - 1, 3) << rec.lastText().toStdString();
    EXPECT_EQ(rec.lastText(), QStringLiteral("警告：无纵断面,标注高程为相对于中桩的高差！"));
    EXPECT_NEAR(V(l, "GaoCheng="), -0.1, 1e-9);
    EXPECT_NEAR(V(l, "pt1x="), 5, 1e-9); // right of a route running north
    EXPECT_NEAR(V(l, "pt1y="), 100, 1e-9);
    EXPECT_EQ(V(l, "flag="), 1) << l[1].lineStr.toStdString();
    EXPECT_EQ(l[2].LineGroupUseType, kSectionElevationLabelKind);
    EXPECT_NEAR(GetLineStartPoint(l[2]).X, 505, 1e-9); // legs meet at the labelled point
    const TOLines left = Label(Pick(494.5, 499.9));
    ASSERT_EQ(left.size() - 1, 3);
    EXPECT_NEAR(V(left, "pt1x="), -6, 1e-9);
    EXPECT_NEAR(V(left, "GaoCheng="), -0.12, 1e-9);

    // The route's profile: 101 at K1+100 on a 1 % grade from 100 at K1+000.
    TTextTable grades{{"", "里程", "高程", "半径"},
                      {"1", "1000", "100", "0"},
                      {"2", "1600", "106", "10000"},
                      {"3", "2200", "103", "0"}};
    TOLines profile = CreateRailwayProfileOlines(grades, {{"", "断链前里程", "断链长度"}}).Profile;
    profile[1].tagD = 7;
    AppendOlinesToMylines(profile);
    rec.clear();
    l = Label(Pick(504, 499.95));
    EXPECT_TRUE(rec.entries().isEmpty());
    EXPECT_NEAR(V(l, "GaoCheng="), 100.9, 1e-6);

    // A section with its own elevation uses it.
    ClearMylinesStore();
    AppendOlinesToMylines(Route());
    AppendOlinesToMylines(Section(1100, 120));
    rec.clear();
    l = Label(Pick(504, 499.95));
    EXPECT_TRUE(rec.entries().isEmpty());
    EXPECT_NEAR(V(l, "GaoCheng="), 119.9, 1e-9);
    ClearMylinesStore();
}

TEST(SectionElevationLabel, Refusals)
{
    ProgramProjectScope project;
    ClearMylinesStore();
    MessageRecorder rec;
    EXPECT_TRUE(Label(Pick(505, 500)).isEmpty());
    EXPECT_EQ(rec.lastText(), QStringLiteral("图形窗口中没有路线中线对象,操作失败！"));
    AppendOlinesToMylines(Route());
    EXPECT_TRUE(Label(Pick(505, 500)).isEmpty());
    EXPECT_EQ(rec.lastText(), QStringLiteral("没有捕捉到路线横断面对象,操作失败！"));
    // Before the route's start, and past its end (not labelled at the end point).
    for (double k : {900.0, 2500.0}) {
        ClearMylinesStore();
        AppendOlinesToMylines(Route());
        AppendOlinesToMylines(Section(k, 100));
        rec.clear();
        EXPECT_TRUE(Label(Pick(505, 500)).isEmpty()) << k;
        EXPECT_EQ(rec.lastText(), QStringLiteral("捕捉到路线横断面对象超出路线中线范围,操作失败！")) << k;
    }
    AppendOlinesToMylines(Route());
    EXPECT_TRUE(Label(Pick(505, 500)).isEmpty());
    EXPECT_EQ(rec.lastText(), QStringLiteral("图形窗口中有多个路线中线对象,操作失败！"));
    ClearMylinesStore();
}
