// The girder model from a construction-stage planning object: the raw data
// lines of a girder of three segments on one pier column with a restraint,
// its four tables of stages, the free cantilever ends and the route points.
#include "GirderSegmentFixtures.h"
#include "MctStreamChecks.h"
#include "PrintQString.h"
#include "segments/SegmentMidasStream.h"
#include "segments/SegmentPlanSource.h"
#include "segments/SegmentSupports.h"

#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "prestress/PrestressTendon.h"
#include "records/CalcWarnings.h"
#include "records/TarvolaError.h"
#include "segments/StagePlan.h"

#include <gtest/gtest.h>

namespace {

QStringList Starting(const QStringList& lines, const QString& tag)
{
    QStringList out;
    for (const QString& l : lines)
        if (l.startsWith(tag))
            out << l;
    return out;
}

TOLines Numbered(TOLines s, int dyh)
{
    SetLineValue(s[1], QStringLiteral("jdh1="), dyh);
    SetLineValue(s[1], QStringLiteral("jdh2="), dyh + 1);
    return s;
}

// The plan's tables, one list of cells a stage.
TOLines Plan(const QList<QList<QStringList>>& tables)
{
    TStagePlan plan = TStagePlan::Fresh();
    for (int t = 1; t <= 4; ++t) {
        const QList<QStringList>& rows = tables[t - 1];
        plan.Grid[t].SetRowCount(int(rows.size()) + 1);
        plan.Grid[t].SetColCount(4);
        for (int r = 1; r <= rows.size(); ++r)
            for (int c = 1; c <= 3; ++c)
                plan.Grid[t].SetCells(c, r, rows[r - 1].value(c - 1, QStringLiteral("0")));
    }
    return StoreStagePlan(CreateStagePlanningOlines({0, 20}), plan);
}

TPlanObjectExtractionInput Girder()
{
    TPlanObjectExtractionInput in;
    // Segment 1 deeper at its left end, 2 at its right, 3 equal.
    in.boxedSegments = {TOLines(), Numbered(SegmentAt(0, 3, 2, 1.5, 1), 1), Numbered(SegmentAt(3, 3, 1.5, 2, 2), 2),
                        Numbered(SegmentAt(6, 3, 2, 2, 3), 3)};
    for (qsizetype i = 1; i <= 3; ++i)
        in.boxedSegments[i][3].lineStr = TEndSectionTextService::Text(RectOutline(0, 0, 6, 1), RectOutline(0, 0, 6, 1));
    TLine pier = GetLineFromTwoPoint({3, 0}, {3, -10});
    pier.LineGroupUseType = kPierSegmentKind;
    pier.lineStr = QStringLiteral("dyh=4jdh1=5jdh2=6CB=0TYP=2DW1=2DH1=3DW2=2DH2=3");
    in.boxedPiers = {TOLines(), {TLine(), pier}};
    TOLines restraint = CreateSanWeiJieDianYushuOlines({3, -10}, {1, 1, 1, 0, 0, 0});
    SetLineValue(restraint[1], QStringLiteral("TYP="), 0);
    // A load left of the girder: "约束=1" of the plan, but no support.
    in.boxedNodes = {TOLines(), restraint, CreateSegmentLoadMarker({-30, 6}, {-30, 0}, -100, 0)};
    TOLines t{TLine(), GetLineFromTwoPoint({0.5, -0.3}, {8.5, -0.3})};
    TPsbData d;
    d.kDia = 90;
    d.gN = 2;
    d.gshuN = 19;
    d.gshD = 9;
    d.psbClass = 3;
    d.kzhiYingLi = 1395;
    SetPsbDataOfOlines(t, d);
    SetLineAngleBracketText(t[1], QStringLiteral("T1"));
    in.tendons = {TOLines(), t};
    in.boxedPlans = {TOLines(), Plan({{{u"1"_qs}, {u"2"_qs, u"3"_qs}},
                                      {{}, {u"T1"_qs, u"T9"_qs}},
                                      {{u"约束=2Ux=1Uy=1Uz=1XZ=1"_qs}, {u"约束=1"_qs}},
                                      {{u"1"_qs}, {u"2"_qs}}})};
    in.secondStageLoad = QStringLiteral("160");
    return in;
}

} // namespace

TEST(SegmentPlanSource, ModelLinesAndItsStream)
{
    TEndSectionTextService service;
    TCalcWarnings warnings;
    const TPlanObjectExtraction r = ExtractPlanObjectModel(Girder());
    EXPECT_EQ(warnings.Texts(), (QStringList{u"节点约束规划的第2施工阶段中没有约束1，已略过!"_qs,
                                             u"预应力钢束规划的第2施工阶段中没有钢束T9，已略过!"_qs}));
    ASSERT_FALSE(r.nodeCountMismatch);
    EXPECT_EQ(r.maxTimeCount, 2);
    EXPECT_FALSE(r.isOldVersion);
    const QStringList ele = Starting(r.lines, kGirderElementTag);
    ASSERT_EQ(ele.size(), 3);
    EXPECT_EQ(r.lines.first(), ele.first());
    EXPECT_TRUE(ele[0].endsWith(u"pt1x=0pt1y=0pt1z=0pt2z=0pt2x=3pt2y=0jdh1=1jdh2=2HengZai=-160"_qs))
        << ele[0].toStdString();
    EXPECT_TRUE(ele[2].endsWith(u"pt1x=6pt1y=0pt1z=0pt2z=0pt2x=9pt2y=0jdh1=3jdh2=4"_qs)) << ele[2].toStdString();
    EXPECT_EQ(Starting(r.lines, kPierElementTag),
              QStringList{u"pier.LineStr:=dyh=4jdh1=5jdh2=6CB=0TYP=2DW1=2DH1=3DW2=2DH2=3pt1x=3pt1y=0pt1z=0pt2z=-10Dir=0"
                          u"pt2x=3pt2y=0jdh1=5jdh2=6"_qs});
    // Only the restraint is a support node; it stands on the pier, whose top
    // is linked to girder node 2.
    EXPECT_EQ(Starting(r.lines, kSupportNodeTag), QStringList{u"supLine.LineStr:=pox=3poy=0jdh=7poz=-10"_qs});
    EXPECT_EQ(Starting(r.lines, kRigidLinkTag), QStringList{u"link.LineStr:=LJD1=5LJD2=2"_qs});
    EXPECT_EQ(Starting(r.lines, kStageTag),
              (QStringList{u"阶段:1,,1 4 "_qs, u"阶段:2,,2 3 "_qs, u"阶段:3,,"_qs, u"阶段:4,,"_qs}));
    const QStringList steps = Starting(r.lines, kSupportStepTag);
    ASSERT_EQ(steps.size(), 1);
    EXPECT_TRUE(steps[0].startsWith(u"SupSgjd.lineStr:=JDH=7"_qs));
    EXPECT_TRUE(steps[0].contains(u"SGB=1"_qs));
    // Travellers of both stages: the free right end of segment 1 (node 2,
    // moment +), the free left end of segment 2 (node 2, moment −).
    const QStringList loads = Starting(r.lines, kTravellerLoadTag);
    ASSERT_EQ(loads.size(), 2);
    EXPECT_EQ(loads[0], u"LoadSgjd.lineStr:=JDH=2jdh=2p5=600SGB=1TYP=1p3=-600WC=2"_qs);
    EXPECT_EQ(loads[1], u"LoadSgjd.lineStr:=JDH=2jdh=2p5=-600SGB=2TYP=1p3=-600WC=2"_qs);
    EXPECT_EQ(Starting(r.lines, u"NAME="_qs), QStringList{u"NAME=T1,2×19,1to3, 0, 0, ROUND, 2D"_qs});
    EXPECT_TRUE(r.lines.contains(u"STRAIGHT, 0, 0, 0, X, 0, 0"_qs));
    const QStringList cal = Starting(r.lines, kTendonStressTag);
    ASSERT_EQ(cal.size(), 1);
    EXPECT_TRUE(cal[0].startsWith(u"yylCal.lineStr:=<T1>SGB=2"_qs));
    EXPECT_EQ(r.AllBeamOlinesSet.size(), 4);
    EXPECT_EQ(r.AllPierOlinesSet.size(), 3);

    const TSegmentMidasStream s = CreateSegmentMidasStream(r.lines, r.SecOlines, r.maxTimeCount, r.isOldVersion);
    ASSERT_TRUE(s.failure.isEmpty()) << s.failure.toStdString();
    EXPECT_EQ(MctUndefinedNames(s.lines), QStringList());
    EXPECT_EQ(MctBlock(s.lines, u"*CONLOAD    ; Nodal Loads "_qs).size(), 2);
}

TEST(SegmentPlanSource, Refusals)
{
    TPlanObjectExtractionInput in = Girder();
    in.boxedPlans.append(in.boxedPlans[1]);
    try {
        ExtractPlanObjectModel(in);
        ADD_FAILURE() << "no error";
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), u"框选了或者没有多个荷载规划对象，操作失败！"_qs);
    }
    in.boxedPlans = {TOLines()};
    EXPECT_THROW(ExtractPlanObjectModel(in), TarvolaError);
    in = Girder();
    in.boxedSegments = {TOLines()};
    EXPECT_THROW(ExtractPlanObjectModel(in), TarvolaError);

    // Segments not numbered 1 .. n + 1: the girder lines only.
    in = Girder();
    SetLineValue(in.boxedSegments[3][1], QStringLiteral("jdh2="), 9);
    const TPlanObjectExtraction r = ExtractPlanObjectModel(in);
    EXPECT_TRUE(r.nodeCountMismatch);
    EXPECT_EQ(r.lines.size(), 3);
}

// The free end of a segment of equal ends faces the nearer closure of its
// span; outside two closures it keeps its value.
TEST(SegmentPlanSource, FreeCantileverEnds)
{
    auto closure = [](double x) {
        TOLines s = SegmentAt(x - 1, 2, 1, 1, 0);
        SetLineValue(s[1], QStringLiteral("HLD="), 2);
        return s;
    };
    const struct
    {
        double x, hl, hr, before, gl;
    } cases[] = {{12.5, 2, 1, 0, 1}, {12.5, 1, 2, 1, 0}, {12.5, 1, 1, 1, 0},
                 {25.5, 1, 1, 0, 1}, {40, 1, 1, 1, 1},   {40, 1, 1, 0, 0}};
    for (const auto& c : cases) {
        TOLines s = SegmentAt(c.x, 3, c.hl, c.hr, 1);
        SetLineValue(s[1], QStringLiteral("GL="), c.before);
        const TOLinesSet out = GetModifiedEleSegOlinesSetForGualan({TOLines(), closure(30), s, closure(10)});
        EXPECT_EQ(GetLineValue(out[2][1], QStringLiteral("GL=")), c.gl) << c.x << " " << c.hl << " " << c.hr;
    }
}

TEST(SegmentPlanSource, RoutePoints)
{
    double dir = 33;
    const TUserDefPoint p = GetPointOfCs1605OlinesIsConsideried({10, 7}, {13, 2}, 150, dir, {});
    EXPECT_EQ(p.X, 13);
    EXPECT_EQ(p.Y, 0);
    EXPECT_EQ(dir, 33);
    // A route running east from chainage 100: 150 + 3 − 100 along it.
    TLine l = GetLineFromTwoPoint({0, 0}, {500, 0});
    l.LineGroupUseType = kRouteCentreLineKind;
    l.ControlValue = 1;
    for (auto [k, v] : {std::pair{"tcType=", 49.0}, {"segCount=", 1.0}, {"lich0=", 0.0}, {"m0=", 100.0}})
        SetLineValue(l, QString::fromLatin1(k), v);
    const TUserDefPoint q = GetPointOfCs1605OlinesIsConsideried({10, 7}, {13, 2}, 150, dir, {TLine(), l});
    EXPECT_NEAR(q.X, 53, 1e-9);
    EXPECT_NEAR(q.Y, 0, 1e-9);
    EXPECT_NEAR(dir, 0, 1e-5);
}
