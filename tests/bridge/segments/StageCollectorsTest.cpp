// Supports and loads of construction-stage diagrams traced to their stage
// copies and joints, moved onto the girder model, and written as records;
// the tendons of the girder collected with their element scope and written
// as nodes along the route.
#include "GirderSegmentFixtures.h"
#include "PrintQString.h"
#include "segments/SegmentNumbering.h"
#include "segments/SegmentSupports.h"
#include "segments/StageCollectors.h"
#include "segments/TendonCollectors.h"

#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "prestress/PrestressTendon.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

namespace {

double V(const TOLines& o, const char* key) { return GetLineValue(o[1], QString::fromLatin1(key)); }

TOLines OnPage(TOLines o, int page)
{
    o[0].ControlValue = page;
    return o;
}

// Segment dyh (4 m, 2 high) of the girder at x = 4·(dyh − 1), its top at y;
// stage copies carry the copy tag, "SGB=" and "sgjd=".
TOLines Seg(int dyh, double y, int stage, int page)
{
    TOLines s = SegmentAt(4.0 * (dyh - 1), 4, 2, 2, dyh);
    MoveOlinesInPlace(s, 0, y);
    SetLineValue(s[1], QStringLiteral("SGB="), stage);
    SetLineValue(s[1], QStringLiteral("sgjd="), stage);
    if (stage > 0)
        s[1].tag1 = kStageCopyTag;
    return OnPage(s, page);
}

TOLines Restraint(double x, double y, int page, const QString& keys = QStringLiteral("TYP=0"))
{
    TOLines r = CreateSanWeiJieDianYushuOlines({x, y}, {1, 1, 1, 0, 0, 0});
    r[1].lineStr = keys;
    return OnPage(r, page);
}

TOLines Load(double x, double y, int page, const QString& keys = QStringLiteral("TYP=1p3=-10"))
{
    TOLines l = CreateSegmentLoadMarker({x, y}, {x, y + 5}, -10, 0);
    l[1].lineStr = keys;
    return OnPage(l, page);
}

// The model (page 1, elements 1..6 from x = 0 to 24, top at 0) and two
// stage pages drawn at the same place 30 lower: page 2 holds copies of
// elements 4 and 5 (step 1), page 3 of 4, 5 and 6 (step 2).
TStageCollectorSets Stages()
{
    TStageCollectorSets s;
    s.AllBeamOlinesSet = {TOLines()};
    for (int e = 1; e <= 6; ++e)
        s.AllBeamOlinesSet.append(Seg(e, 0, 0, 1));
    for (int e : {4, 5})
        s.AllBeamOlinesSet.append(Seg(e, -30, 1, 2));
    for (int e : {4, 5, 6})
        s.AllBeamOlinesSet.append(Seg(e, -30, 2, 3));
    return s;
}

} // namespace

TEST(StageCollectors, JointOfARestraintOnAStageCopy)
{
    const TStageCollectorSets s = Stages();
    // The joint between 4 and 5 is found on element 4, the first copy
    // through it, as its right end: joint 5 either way.
    const struct
    {
        double x;
        int dyh, jdh;
    } cases[] = {{20, 5, 6}, {16, 4, 5}, {18, 5, 0}};
    for (const auto& c : cases) {
        int dyh = -1, jdh = -1;
        TOLines copy;
        GetConstructionSegOlinesOfSupportOlinesIsOn(s, Restraint(c.x, -32, 2), dyh, copy, jdh);
        EXPECT_EQ(dyh, c.dyh) << c.x;
        EXPECT_EQ(jdh, c.jdh) << c.x;
        EXPECT_EQ(V(copy, "SGB="), 1);
    }
    // Element 5 alone on its page: its left end is joint 5.
    TStageCollectorSets alone;
    alone.AllBeamOlinesSet = {TOLines(), Seg(5, -30, 1, 4)};
    {
        int dyh = 0, jdh = 0;
        TOLines copy;
        GetConstructionSegOlinesOfSupportOlinesIsOn(alone, Restraint(16, -32, 4), dyh, copy, jdh);
        EXPECT_EQ(jdh, 5);
        GetConstructionSegOlinesOfSupportOlinesIsOn(alone, Restraint(16, -32, 2), dyh, copy, jdh);
        EXPECT_EQ(jdh, 0); // not on the restraint's page
    }
    // Nothing under it: everything stays 0.
    int dyh = -1, jdh = -1;
    TOLines copy;
    GetConstructionSegOlinesOfSupportOlinesIsOn(s, Restraint(50, -32, 2), dyh, copy, jdh);
    EXPECT_EQ(dyh, 0);
    EXPECT_EQ(jdh, 0);
    EXPECT_TRUE(copy.isEmpty());
}

// Supports of both stages moved onto the model; the same support drawn in
// both stages is one support; ordered along the girder.
TEST(StageCollectors, SupportsOnTheModel)
{
    TStageCollectorSets s = Stages();
    s.allPageSupOlinesSet = {TOLines(), Restraint(20, -32, 2), Restraint(12, -32, 3), Restraint(20, -32, 3),
                             Load(13, -30, 2)};
    const TOLinesSet sup = GetTotalSupOlinesSet(s);
    ASSERT_EQ(sup.size(), 3);
    EXPECT_NEAR(GetSupportPointOfOlines(sup[1]).X, 12, 1e-9);
    EXPECT_NEAR(GetSupportPointOfOlines(sup[1]).Y, -2, 1e-9);
    EXPECT_EQ(V(sup[1], "jdh="), 4);
    EXPECT_NEAR(GetSupportPointOfOlines(sup[2]).X, 20, 1e-9);
    EXPECT_EQ(V(sup[2], "jdh="), 6);

    s.savedAllSupOlinesSet = sup;
    s.bridgeJointCount = 7;
    EXPECT_EQ(GetSupportJointItemIndex(s, sup[1]), 8);
    EXPECT_EQ(GetSupportJointItemIndex(s, sup[2]), 9);
    EXPECT_EQ(GetSupportJointItemIndex(s, Restraint(0, 0, 1)), 0);
}

// The drawn model carrying construction steps ("SGB=" 12) is still the
// model: a restraint drawn on it stands on no copy, and the supports of the
// diagrams are moved onto it as before.
TEST(StageCollectors, DrawnSegmentsWithAStepAreNoCopies)
{
    TStageCollectorSets s = Stages();
    for (qsizetype i = 1; i <= 6; ++i)
        SetLineValue(s.AllBeamOlinesSet[i][1], QStringLiteral("SGB="), 12);
    int dyh = -1, jdh = -1;
    TOLines copy;
    GetConstructionSegOlinesOfSupportOlinesIsOn(s, Restraint(20, -2, 1), dyh, copy, jdh);
    EXPECT_TRUE(copy.isEmpty());
    s.allPageSupOlinesSet = {TOLines(), Restraint(20, -2, 1), Restraint(12, -32, 3)};
    const TOLinesSet sup = GetTotalSupOlinesSet(s);
    ASSERT_EQ(sup.size(), 2);
    EXPECT_NEAR(GetSupportPointOfOlines(sup[1]).Y, -2, 1e-9);
    EXPECT_EQ(V(sup[1], "jdh="), 4);
    TOLines model;
    GetOriginalBeamOrPierSegOlines(s, model, 4);
    ASSERT_EQ(model.size(), s.AllBeamOlinesSet[4].size());
    EXPECT_EQ(model[0].ControlValue, 1);
}

// A load belongs to the copy on its own page; equal loads of two stages are
// two loads, the same load drawn twice on one page is one.
TEST(StageCollectors, LoadsStayWithTheirStage)
{
    TStageCollectorSets s = Stages();
    s.allPageSupOlinesSet = {TOLines(),        Load(16, -30, 2), Load(16, -30, 3),
                             Load(16, -30, 3), Load(22, -30, 2), Load(22, -30, 3)};
    const TOLinesSet loads = GetTotalLoadOlinesSet(s);
    ASSERT_EQ(loads.size(), 4);
    EXPECT_EQ(loads[1][0].ControlValue, 2);
    EXPECT_EQ(loads[2][0].ControlValue, 3);
    for (int i : {1, 2}) {
        EXPECT_NEAR(GetLoadPointOfOlines(loads[i]).Y, 0, 1e-9);
        EXPECT_EQ(V(loads[i], "jdh="), 5);
    }
    // Element 6 has no copy on page 2: only page 3's load at x = 22 is kept.
    EXPECT_EQ(loads[3][0].ControlValue, 3);
    EXPECT_NEAR(GetLoadPointOfOlines(loads[3]).X, 22, 1e-9);
}

TEST(StageCollectors, LoadOnAPierTopTakesThePierJoint)
{
    TStageCollectorSets s = Stages();
    TOLines pier = PierSegment(20, QStringLiteral("jdh1=30jdh2=31SGB=1"));
    pier[1] = GetLineFromTwoPoint({16, -42}, {16, -32});
    pier[1].LineGroupUseType = kPierSegmentKind;
    pier[1].lineStr = QStringLiteral("dyh=20jdh1=30jdh2=31SGB=1");
    pier[1].tag1 = kStageCopyTag;
    s.AllPierOlinesSet = {TOLines(), OnPage(pier, 2)};
    int dyh = 0, jdh = 0;
    TOLines on;
    GetConstructionSegOlinesOfLoadOlinesIsOn(s, Load(16, -32, 2), dyh, on, jdh);
    EXPECT_EQ(dyh, 20);
    EXPECT_EQ(jdh, 31);

    const TOLinesSet segs{TOLines(), Seg(5, 0, 0, 1)};
    TOLines numbered = segs[1];
    SetLineValue(numbered[1], QStringLiteral("jdh1="), 5);
    SetLineValue(numbered[1], QStringLiteral("jdh2="), 6);
    EXPECT_EQ(GetBeamOlinesJointPointItemIndex({20, -1}, {TOLines(), numbered}), 6);
    EXPECT_EQ(GetBeamOlinesJointPointItemIndex({18, -2}, {TOLines(), numbered}), -100);
}

// Tendons drawn from a joint take the element to the right of it.
TEST(TendonCollectors, ElementScopeFromJointToJoint)
{
    TOLinesSet row{TOLines()};
    for (int e = 1; e <= 4; ++e)
        row.append(Seg(e, 0, 0, 1));
    TOLines t{TLine(), GetLineFromTwoPoint({4, -0.5}, {12, -0.5})};
    int b = 0, e = 0;
    GetPsbElementScope(b, e, t, row);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(e, 3);
    t[1] = GetLineFromTwoPoint({30, -0.5}, {40, -0.5});
    GetPsbElementScope(b, e, t, row);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(e, 0);
}

TEST(TendonCollectors, StageOfATendonFromItsDiagram)
{
    TOLines a{TLine(), GetLineFromTwoPoint({0, 0}, {1, 0})};
    a[1].lineStr = QStringLiteral("BJ=7SGB=0");
    TOLines b = a;
    b[1].lineStr = QStringLiteral("BJ=8SGB=5");
    TOLines staged = a;
    staged[1].lineStr = QStringLiteral("BJ=7SGB=3");
    staged[1].tag1 = kStageCopyTag;
    // A drawn tendon with a construction step is no diagram copy.
    TOLines stepped = a;
    stepped[1].lineStr = QStringLiteral("BJ=7SGB=12");
    const TOLinesSet out = GetPsbOlinesSetOfRealSGB({TOLines(), a, b}, {TOLines(), stepped, a, staged});
    ASSERT_EQ(out.size(), 3);
    EXPECT_EQ(V(out[1], "SGB="), 3);
    EXPECT_EQ(V(out[2], "SGB="), 5); // no diagram tendon with its "BJ=": kept
    EXPECT_TRUE(GetPsbOlinesSetOfRealSGB({TOLines(), a}, {TOLines(), a, stepped}).isEmpty());
}

namespace {

TOLines Tendon(const TUserDefPoint& a, const TUserDefPoint& b, const QString& keys = QString())
{
    TOLines t{TLine(), GetLineFromTwoPoint(a, b)};
    t[1].LineGroupUseType = kTendonKind;
    SetPsbDataOfOlines(t, TPsbData());
    t[1].lineStr += keys;
    return t;
}

TOLines Box(double x1, double y1, double x2, double y2, int kind)
{
    TOLines o = RectOutline(x1, y2, x2 - x1, y2 - y1);
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineGroupUseType = kind;
    return o;
}

// Elements 1..4 of the main row (x 0..16), a parallel row 3.6 off drawn 20
// lower, an internal tendon, an external tendon in a rectangle above the
// girder with two locating lines, and a tendon over the parallel row.
TOLinesSet TendonPage()
{
    TOLinesSet page{TOLines()};
    for (int e = 1; e <= 4; ++e)
        page.append(SegmentAt(4.0 * (e - 1), 4, 2, 2, e));
    for (int e = 11; e <= 12; ++e) {
        TOLines s = SegmentAt(4.0 * (e - 11), 4, 2, 2, e);
        MoveOlinesInPlace(s, 0, -20);
        for (qsizetype i = 1; i < s.size(); ++i)
            SetLineValue(s[i], QStringLiteral("PX="), -3.6);
        page.append(s);
    }
    page.append(Tendon({4, -0.5}, {12, -0.5}));
    page.append(Box(0, 10, 16, 14, kRectangleKind));
    page.append(Tendon({2, 12}, {10, 12}, QStringLiteral("DingW=1DisH=0.3")));
    for (double x : {2.0, 10.0}) {
        TOLines loc{TLine(), GetLineFromTwoPoint({x, 9}, {x, 15})};
        loc[1].LineGroupUseType = kPolyLineKind;
        page.append(loc);
    }
    page.append(Tendon({1, -20.5}, {7, -20.5}));
    return page;
}

} // namespace

TEST(TendonCollectors, AllTendonsOnTheMainRow)
{
    const TTendonCollection c = GetNeededPsbOlinesSetForConstructionCalculation(TendonPage());
    ASSERT_EQ(c.BeamSegOlinesSetSet.size(), 3); // rows at −3.6 and 0, in that order
    EXPECT_EQ(c.BeamSegOlinesSetSet[1].size(), 3);
    EXPECT_EQ(c.BeamSegOlinesSetSet[2].size(), 5);
    ASSERT_EQ(c.CopyInPsbOlineesSet.size(), 2);
    EXPECT_EQ(c.CopyInPsbOlineesSet[1][1].tag1, 0);
    ASSERT_EQ(c.result.size(), 4);
    // Internal: elements 2 to 3.
    EXPECT_EQ(c.result[1][1].tag1, 2);
    EXPECT_EQ(c.result[1][1].tag2, 3);
    // External: 0.3 above the soffit under the first locating line.
    EXPECT_NEAR(c.result[2][1].ExtractPoint(0).X, 2, 1e-9);
    EXPECT_NEAR(c.result[2][1].ExtractPoint(0).Y, -2 + 0.3, 1e-9);
    EXPECT_EQ(c.result[2][1].tag1, 1);
    EXPECT_EQ(c.result[2][1].tag2, 3);
    EXPECT_EQ(c.outPsbOlinesSet.size(), 2);
    // The parallel row's tendon, moved from that row's corner onto C0.
    const TOLines& p = c.result[3];
    EXPECT_NEAR(p[1].ExtractPoint(0).X, 1, 1e-9);
    EXPECT_NEAR(p[1].ExtractPoint(0).Y, -0.5, 1e-9);
    EXPECT_EQ(V(p, "PX="), -3.6);
    EXPECT_EQ(V(p, "PID="), 3);
    EXPECT_EQ(p[1].tag1, 11);
    EXPECT_EQ(p[1].tag2, 12);

    // A page of the main row alone has one row and adds nothing more.
    TOLinesSet single = TendonPage().mid(0, 5);
    single.append(Tendon({4, -0.5}, {12, -0.5}));
    const TTendonCollection one = GetNeededPsbOlinesSetForConstructionCalculation(single);
    EXPECT_EQ(one.BeamSegOlinesSetSet.size(), 2);
    EXPECT_EQ(one.result.size(), 2);
}

namespace {

// A straight route running east from (0, 0), starting at K0+100.
TOLines EastRoute()
{
    TLine l = GetLineFromTwoPoint({0, 0}, {500, 0});
    l.LineGroupUseType = kRouteCentreLineKind;
    l.ControlValue = 1;
    for (auto [k, v] : {std::pair{"tcType=", 49.0}, {"segCount=", 1.0}, {"lich0=", 0.0}, {"m0=", 100.0}})
        SetLineValue(l, QString::fromLatin1(k), v);
    return {TLine(), l};
}

} // namespace

// Two stage pages: restraints, loads and area loads (one without an outline,
// which still counts) of each page in page order, then the nodes of a
// straight top-slab tendon along the route, as the stream writers read them.
TEST(StageCollectors, RecordLinesOfTwoStagePages)
{
    TOLines outline = Box(10, -1, 12, 0, kPolyLineKind);
    const TOLinesSet page2{TOLines(),
                           Restraint(20, -32, 2, QStringLiteral("TYP=0Z=1.5")),
                           Load(16.00004, -30, 2, QStringLiteral("TYP=1p3=-20Z=2")),
                           Load(30, 30, 2, QStringLiteral("TYP=1Mian=1p3=-3")),
                           outline,
                           Load(10, -0.5, 2, QStringLiteral("TYP=1Mian=1p3=-4"))};
    const TOLinesSet page3{TOLines(), Load(4, -30, 3, QStringLiteral("TYP=1WC=2p3=-600p5=-1200")),
                           Restraint(0, -32, 3, QStringLiteral("TYP=0")),
                           Restraint(24, -32, 3, QStringLiteral("Z=0.5"))};
    QStringList lines = LoadAndRestrainProcessing(page2);
    lines += LoadAndRestrainProcessing(page3);

    TOLinesSet girder{TOLines()};
    for (int e = 1; e <= 3; ++e)
        girder.append(SegmentAt(4.0 * (e - 1), 4, 2, 2, e));
    TOLinesSet tendonPage = girder;
    TOLines top = Tendon({2, -0.25}, {10, -0.25}, QStringLiteral("DBPSB=1"));
    top.append(GetLineFromTwoPoint({2, -0.25}, {2, 0.75}));
    top.append(GetLineFromTwoPoint({10, -0.25}, {10, 0.75}));
    tendonPage.append(top);
    TLine stake;
    stake.lineStr = QStringLiteral("lenDis=3lich0=0m0=100");
    const TTendonCollection c = GetNeededPsbOlinesSetForConstructionCalculation(tendonPage);
    // Its end ticks rise above the deck, yet it is a tendon of the girder.
    ASSERT_EQ(c.result.size(), 2);
    lines += BridgePsbOlinesSetProcessing(c, {TLine(), stake}, girder, EastRoute());

    const QString stage = QStringLiteral("yylSgbLineStr:=") + c.result[1][1].lineStr + c.result[1][1].pageName;
    const QStringList want = {
        QStringLiteral("ansysYueShu.LineStr:=TYP=0Z=1.5jdSupXh=1lptx=20lpty=-32lptz=1.5"),
        QStringLiteral("ansysLoad.LineStr:=TYP=1p3=-20Z=2jdLoadXh=1lptx=16lpty=-30lptz=2"),
        QStringLiteral("ansysMLoad.LineStr:=TYP=1Mian=1p3=-4mLoadXh=2area=2jdXh=1lptx=10lpty=0lptz=0"),
        QStringLiteral("ansysMLoad.LineStr:=TYP=1Mian=1p3=-4mLoadXh=2area=2jdXh=2lptx=12lpty=0lptz=0"),
        QStringLiteral("ansysMLoad.LineStr:=TYP=1Mian=1p3=-4mLoadXh=2area=2jdXh=3lptx=12lpty=-1lptz=0"),
        QStringLiteral("ansysMLoad.LineStr:=TYP=1Mian=1p3=-4mLoadXh=2area=2jdXh=4lptx=10lpty=-1lptz=0"),
        QStringLiteral("ansysLoad.LineStr:=TYP=1WC=2p3=-600p5=-1200jdLoadXh=1lptx=4lpty=-30lptz=0"),
        QStringLiteral("ansysYueShu.LineStr:=TYP=0jdSupXh=1lptx=0lpty=-32lptz=0"),
        QStringLiteral("ansysYueShu.LineStr:=Z=0.5jdSupXh=2lptx=24lpty=-32lptz=0.5"),
        // Chainage 100 + 3 + x along the route; the steel area of 2 ducts of
        // 19 strands of 140 mm² (strand type 9, 15.2mm(1X7)) in m²; the node
        // at the start, the end with its mark, then the stage data once.
        QStringLiteral("NAME=1,area=0.00532psbJdXh=1ptx=5,pty=0ptz=-0.25"),
        QStringLiteral("NAME=1,area=0.00532psbJdXh=2ptx=13,pty=0ptz=-0.25END=1"),
        stage,
    };
    EXPECT_EQ(lines.join(QLatin1Char('\n')).toStdString(), want.join(QLatin1Char('\n')).toStdString());

    // A girder placed before the start of the route has no plan position.
    stake.lineStr = QStringLiteral("lenDis=3");
    EXPECT_THROW(BridgePsbOlinesSetProcessing(c, {TLine(), stake}, girder, EastRoute()), TarvolaError);
}
