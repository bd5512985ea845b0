// The road vertical profile from railway grade points, with and without
// broken chains, and the route distance of a chainage.
#include "setout/RailwayProfile.h"

#include "setout/ProfileHeight.h"
#include "stakes/RoadProfileP.h"

#include "RouteFixture.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

namespace {

double V(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

TTextTable Grades(std::initializer_list<QStringList> rows)
{
    TTextTable t{{"", "里程", "高程", "半径"}};
    for (const QStringList& r : rows)
        t.append(r);
    return t;
}

const TTextTable kNoChains{{"", "断链前里程", "断链长度"}};

// The grade line's elevation at a route distance, straight between points.
double GradeHeight(double d) { return d <= 580 ? 100 + 6 * d / 580 : 106 - 3 * (d - 580) / 600; }

} // namespace

TEST(RailwayProfile, ProfileFromGradePoints)
{
    TTextTable g = Grades({{"1", "1000", "100", "0"}, {"2", " 1600 ", "106", "10000"}, {"3", "2200", "103", ""}});
    const TRailwayProfile r = CreateRailwayProfileOlines(g, kNoChains);
    EXPECT_EQ(g[3][3], QStringLiteral("0"));
    EXPECT_EQ(g[2][1], QStringLiteral("1600"));
    const TOLines& o = r.Profile;
    ASSERT_GT(o.size(), 3);
    EXPECT_EQ(V(o[1], "Ratio="), 0.2);
    // The profile's range as the profile editor keeps it.
    EXPECT_EQ(V(o[2], "LDis1="), 1000);
    EXPECT_EQ(V(o[2], "LDis2="), 2200);
    EXPECT_EQ(V(o[2], "Ct2="), 3);
    const TOLinesSet types = SplitOlinesByLineType(o);
    int grade = 0;
    for (qsizetype i = 1; i < types[1].size(); ++i)
        grade += types[1][i].LineColor == 0xFF0000 ? 1 : 0;
    EXPECT_EQ(grade, 2);
    EXPECT_GT(types[3].size(), 1); // the vertical curve at the middle point
    EXPECT_EQ(r.CalculationProfiles.size(), 1);
    for (qsizetype i = 1; i < o.size(); ++i)
        EXPECT_EQ(o[i].LineGroupUseType, 1607);
    // Drawn at 0.2: 1200 m of route are 240 drawing units.
    EXPECT_NEAR(types[1].last().Points[1].X - types[1][1].Points[0].X, 240, 1e-9);
    // At true scale the grade line gives the grade points' heights.
    const TOLines line = SplitOlinesByLineType(NormaliseProfileRatio(o))[1];
    int s = 0;
    TOLines straight = line;
    SetKeys(straight[1], {{"CalM=", 1}});
    EXPECT_NEAR(GetProfileHeightAtChainage(straight, s, 1600), 106, 1e-9);
    EXPECT_NEAR(GetProfileHeightAtChainage(straight, s, 2200), 103, 1e-9);
}

TEST(RailwayProfile, DataChecks)
{
    struct Case
    {
        TTextTable g;
        QString message;
    };
    const Case cases[] = {
        {Grades({{"1", "1", "100", "0"}, {"2", "2", "100", "0"}}), kMsgNoProfileData},
        {Grades({{"1", "1000", "1", "0"}, {"2", "1600", "2", "0"}}), kMsgBadProfileData},
        {Grades({{"1", "1000", "100", "0"}, {"2", "1600", "106", "0"}, {"3", "2200", "103", "0"}}), kMsgBadProfileData},
        {Grades({{"1", "1600", "100", "0"}, {"2", "1000", "106", "0"}}), kMsgGradePointsOrder},
    };
    for (const Case& c : cases) {
        TTextTable g = c.g;
        EXPECT_EQ(ErrorOf([&] { CreateRailwayProfileOlines(g, kNoChains); }), c.message);
    }
    TTextTable two = Grades({{"1", "1000", "100", "0"}, {"2", "1600", "106", "0"}});
    EXPECT_EQ(SplitOlinesByLineType(CreateRailwayProfileOlines(two, kNoChains).Profile)[1].size(), 2);
}

TEST(RailwayProfile, BrokenChainSections)
{
    const TTextTable chains{{"", "断链前里程", "断链长度"}, {"1", "1500", "20"}};
    TTextTable g = Grades({{"1", "1000", "100", "0"}, {"2", "1600", "106", "0"}, {"3", "2200", "103", "0"}});
    // Two grade points with radii 0 and one more: refused; so give the middle one a curve.
    g[2][3] = QStringLiteral("5000");
    TTextTable g2 = Grades({{"1", "1000", "100", "0"}, {"2", "1800", "106", "0"}});
    const TRailwayProfile p2 = CreateRailwayProfileOlines(g2, chains);
    EXPECT_EQ(V(p2.Profile[2], "LDis2="), 1780);

    const TRailwayProfile r = CreateRailwayProfileOlines(g, chains);
    ASSERT_EQ(r.CalculationProfiles.size(), 3);
    const TOLines& a = r.CalculationProfiles[1];
    const TOLines& b = r.CalculationProfiles[2];
    EXPECT_EQ(V(a[1], "mi1="), 1000);
    EXPECT_EQ(V(a.last(), "mi2="), 1500);
    EXPECT_EQ(V(b[1], "mi1="), 1520);
    EXPECT_EQ(V(b.last(), "mi2="), 2200);
    // Heights read off each section at true chainages match the grade line
    // (away from the curve at route distance 580).
    struct Probe
    {
        const TOLines* section;
        double chainage, distance;
    };
    const Probe probes[] = {{&a, 1000, 0},   {&a, 1200, 200}, {&a, 1500, 500},
                            {&b, 1520, 500}, {&b, 2000, 980}, {&b, 2200, 1180}};
    for (const Probe& p : probes) {
        int s = 1;
        EXPECT_NEAR(GetProfileHeightAtChainage(*p.section, s, p.chainage), GradeHeight(p.distance), 1e-6) << p.chainage;
        EXPECT_EQ(s, 0);
    }
    // A grade point inside the break cannot be placed.
    TTextTable gap = Grades({{"1", "1000", "100", "0"}, {"2", "1510", "106", "0"}});
    EXPECT_EQ(ErrorOf([&] { CreateRailwayProfileOlines(gap, chains); }), kMsgGradePointInBreak.arg("1510"));
}

TEST(RailwayProfile, RouteDistanceOfChainage)
{
    const TTextTable t{{"", "a", "b"}, {"1", "1500", "20"}};
    const TOLines chains = CreateBrokenChainListOlines(t);
    bool found = false;
    EXPECT_EQ(GetRouteDistanceOfChainage(chains, 1800, 0, 1e20, &found), 1780);
    EXPECT_TRUE(found);
    EXPECT_EQ(GetRouteDistanceOfChainage(chains, 1200, 0, 1e20), 1200);
    EXPECT_EQ(GetRouteDistanceOfChainage(chains, 1510, 7, 1e20, &found), 7);
    EXPECT_FALSE(found);
    EXPECT_EQ(GetRouteDistanceOfChainage(chains, 5000, 0, 2000), 2000);
    EXPECT_EQ(GetRouteDistanceOfChainage(TOLines(), 42, 0, 1e20), 42);
}

// The profile made from the railway model opens in the road profile editor
// and is rebuilt there unchanged: the same grade line over the same route
// distances (the 20 m of the break not added again), no ground points.
TEST(RailwayProfile, TheProfileEditorRebuildsTheSameGradeLine)
{
    const TTextTable chains{{"", "断链前里程", "断链长度"}, {"1", "1500", "20"}};
    TTextTable g = Grades({{"1", "1000", "100", "0"}, {"2", "1600", "106", "10000"}, {"3", "2200", "103", "0"}});
    const TRailwayProfile r = CreateRailwayProfileOlines(g, chains);
    TRoadProfileModel m;
    m.LoadFromOlines(r.Profile);
    ASSERT_EQ(m.Grid[2].RowCount(), 2);
    for (int c = 1; c < m.Grid[2].ColCount(); ++c) // the empty row was stored as "0"s
        EXPECT_EQ(m.Grid[2].Cells(c, 1), QStringLiteral("0")) << c;
    const TOLines rebuilt = m.BuildObject();
    const TOLines before = SplitOlinesByLineType(r.Profile)[1], after = SplitOlinesByLineType(rebuilt)[1];
    ASSERT_EQ(after.size(), before.size());
    ASSERT_EQ(before.size(), 3);
    // Route distances 1000, 1580 and 2180.
    EXPECT_NEAR(V(before[1], "mi1=") + 1000 * V(before[1], "lich1="), 1000, 1e-9);
    EXPECT_NEAR(V(before.last(), "mi2=") + 1000 * V(before.last(), "lich2="), 2180, 1e-9);
    for (qsizetype i = 1; i < before.size(); ++i) {
        for (const char* k : {"lich1=", "mi1=", "lich2=", "mi2="})
            EXPECT_NEAR(V(after[i], k), V(before[i], k), 1e-9) << i << k;
        for (int p = 0; p < 2; ++p) {
            EXPECT_NEAR(after[i].Points[p].X - after[1].Points[0].X, before[i].Points[p].X - before[1].Points[0].X,
                        1e-9)
                << i;
            EXPECT_NEAR(after[i].Points[p].Y - after[1].Points[0].Y, before[i].Points[p].Y - before[1].Points[0].Y,
                        1e-9)
                << i;
        }
    }
}
