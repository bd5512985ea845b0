// Space connection lines: the indicator rebuilt from length and angle, the
// spacing table kept through resizing and storing, and the restraint and
// load records of the plane model in the indicator's frame, down to the
// ANSYS stream that reads them back.
#include "bars/AnsysCmd3D.h"
#include "space/SpaceLinks.h"

#include "kernel/LineConstruct.h"
#include "pagestore/PageLineStore.h"
#include "project/ProjectManagerEx.h"
#include "records/CalcWarnings.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "tables/OlinesTables.h"

#include <gtest/gtest.h>

namespace {

TLine Seg(double x1, double y1, double x2, double y2, int kind)
{
    TLine l = GetLineFromTwoPoint({x1, y1}, {x2, y2});
    l.LineGroupUseType = kind;
    return l;
}

TLine Support(double x1, double y1, double x2, double y2, int type)
{
    TLine l = Seg(x1, y1, x2, y2, kSupportKind);
    SetLineValue(l, QStringLiteral("supportType="), type);
    return l;
}

TLine Load(TLine l, double p)
{
    l.LineGroupUseType = kJointLoadKind;
    SetLineValue(l, QStringLiteral("p="), p);
    return l;
}

TOLines Rect(double x1, double y1, double x2, double y2)
{
    TOLines o{TLine()};
    const TUserDefPoint p[4] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    for (int i = 0; i < 4; ++i)
        o.append(Seg(p[i].X, p[i].Y, p[(i + 1) % 4].X, p[(i + 1) % 4].Y, kRectangleKind));
    return o;
}

} // namespace

TEST(SpaceLinksTest, IndicatorKeepsItsEndAndTakesLengthAndAngle)
{
    TLine l = Seg(0, 0, 5, 0, kSpaceLinkKind);
    SetIndicatorLengthAndAngle(l, 10, 90);
    EXPECT_NEAR(l.Points[0].X, 5, 1e-12);
    EXPECT_NEAR(l.Points[0].Y, -10, 1e-12);
    EXPECT_NEAR(l.Points[1].X, 5, 1e-12);
    EXPECT_NEAR(l.Points[1].Y, 0, 1e-12);
    EXPECT_EQ(IndicatorLength(l), 10);
    EXPECT_EQ(IndicatorAngleDegrees(l), 90);
}

TEST(SpaceLinksTest, SpacingTableKeepsItsRowsAndStoresEmptyCellsAsZero)
{
    TStringGridData g = NewSpacingGrid(3);
    EXPECT_EQ(g.Row(0), (QStringList{"序号", "Z向", "X向", "Y向"}));
    for (int r = 1; r <= 3; ++r)
        g.SetCells(1, r, QString::number(r * 2));
    // Fewer rows keep the rows that stay; more rows come empty.
    ResizeSpacingGrid(g, 2);
    EXPECT_EQ(g.Cells(1, 2), QStringLiteral("4"));
    ResizeSpacingGrid(g, 3);
    EXPECT_EQ(g.Cells(1, 3), QString());
    EXPECT_EQ(g.Cells(0, 3), QStringLiteral("3"));

    const TOLines o = SpaceLinkWithTable(Seg(0, 0, 1, 1, kSpaceLinkKind), g);
    TStringGridData back(4, 1);
    LoadStringGridFromOlines(o, back, 1);
    ASSERT_EQ(back.RowCount(), 4);
    EXPECT_EQ(back.Row(2), (QStringList{"2", "4", "0", "0"}));
    EXPECT_EQ(back.Row(3), (QStringList{"3", "0", "0", "0"}));
}

TEST(SpaceLinksTest, RestraintRecordsByTypeAndPlane)
{
    // Held as the support restrains the drawing's x, y and rotation, turned
    // into the placed plane; out of the plane always held.
    struct Case
    {
        TLine support;
        TUserDefPoint3D at;
        int coord;
        QString record;
    } cases[] = {
        {Support(0, 0, 2, 0, 3),
         {1, 0, 0},
         0,
         "LDRS=1,jdX=1,jdY=0,jdZ=0,UX=100,UY=100,UZ=100,ROTX=100,ROTY=100,ROTZ=100"},
        {Support(1, 1, 1, 3, 1), {1, 1, 0}, 0, "LDRS=1,jdX=1,jdY=1,jdZ=0,UX=0,UY=100,UZ=100,ROTX=100,ROTY=100,ROTZ=0"},
        {Support(1, 1, 3, 1, 1), {1, 1, 0}, 0, "LDRS=1,jdX=1,jdY=1,jdZ=0,UX=100,UY=0,UZ=100,ROTX=100,ROTY=100,ROTZ=0"},
        {Support(1, 1, 2, 2, 8), {1, 1, 0}, 0, "LDRS=1,jdX=1,jdY=1,jdZ=0,UX=0,UY=0,UZ=100,ROTX=100,ROTY=100,ROTZ=0"},
        {Support(0.123456, 0, 0.123456, 1, 9),
         {0.123456, 0, 0},
         0,
         "LDRS=1,jdX=0.12346,jdY=0,jdZ=0,UX=0,UY=100,UZ=100,ROTX=100,ROTY=100,ROTZ=100"},
        {Support(0, 0, 0, 1, 2),
         {0, 0, 0},
         0,
         "LDRS=1,jdX=0,jdY=0,jdZ=0,UX=100,UY=100,UZ=100,ROTX=100,ROTY=100,ROTZ=0"},
        {Support(0, 0, 0, 1, 10), {0, 0, 0}, 0, "LDRS=1,jdX=0,jdY=0,jdZ=0,UX=0,UY=0,UZ=100,ROTX=100,ROTY=100,ROTZ=100"},
        {Support(0, 0, 0, 1, 5), {0, 0, 0}, 0, "LDRS=1,jdX=0,jdY=0,jdZ=0,UX=0,UY=0,UZ=100,ROTX=100,ROTY=100,ROTZ=0"},
        // ZY: the drawing's x is Z, y is Y, the normal X.
        {Support(1, 1, 1, 3, 1),
         {10, 2, 3},
         1,
         "LDRS=1,jdX=10,jdY=2,jdZ=3,UX=100,UY=100,UZ=0,ROTX=0,ROTY=100,ROTZ=100"},
        // ZX: the drawing's x is X, y is Z, the normal Y.
        {Support(1, 1, 3, 1, 1),
         {10, 2, 3},
         2,
         "LDRS=1,jdX=10,jdY=2,jdZ=3,UX=100,UY=100,UZ=0,ROTX=100,ROTY=0,ROTZ=100"},
        {Support(0, 0, 0, 1, 2),
         {-1, 0, 0.5},
         2,
         "LDRS=1,jdX=-1,jdY=0,jdZ=0.5,UX=100,UY=100,UZ=100,ROTX=100,ROTY=0,ROTZ=100"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SupportRestraintRecord(c.support, c.at, c.coord), c.record);
}

TEST(SpaceLinksTest, LoadRecordsActWhereTheyTouchAnElement)
{
    const TOLinesSet elements{TOLines(), {TLine(), Seg(-5, 0, 5, 0, kEleObjectKind)}};
    const TOLinesSet none{TOLines()};
    QStringList r;
    ASSERT_TRUE(NodeLoadRecord(Load(Seg(0, 1, 0, 0, 0), 10), elements, none, r));
    // The start counts first.
    ASSERT_TRUE(NodeLoadRecord(Load(Seg(2, 0, 3, 1, 0), 1.414), elements, none, r));
    // An arc is a moment about the normal, its sign the arc's turning sense.
    TLine arc = Load(Seg(1, 0, 1, 1, 0), 5);
    arc.po = {1, 0.5};
    arc.r = -0.5;
    ASSERT_TRUE(NodeLoadRecord(arc, elements, none, r));
    EXPECT_EQ(r, (QStringList{"LDRS=2,jdX=0,jdY=0,jdZ=0,PX=0,PY=-10", "LDRS=2,jdX=2,jdY=0,jdZ=0,PX=1,PY=1",
                              "LDRS=2,jdX=1,jdY=0,jdZ=0,MZ=-5"}));
    // A load on no element has no point of action.
    EXPECT_FALSE(NodeLoadRecord(Load(Seg(0, 2, 0, 1, 0), 10), elements, none, r));
    EXPECT_EQ(r.size(), 3);

    // Placed in ZY at (10, 2, 3) by an indicator ending on (-5, 0), with a copy
    // 4 along X: at both copies, the drawing's y along Y, x along Z, the
    // counter-clockwise turn about -X.
    TLine first = Seg(-6, -1, -5, 0, kSpaceLinkKind);
    for (const auto& [k, v] :
         {std::pair<const char*, double>{"GT=", 7}, {"coord=", 1}, {"X=", 10}, {"Y=", 2}, {"Z=", 3}})
        SetLineValue(first, QString::fromLatin1(k), v);
    TStringGridData g = NewSpacingGrid(1);
    g.SetCells(2, 1, QStringLiteral("4"));
    const TOLinesSet links{TOLines(), SpaceLinkWithTable(first, g)};
    r.clear();
    ASSERT_TRUE(NodeLoadRecord(Load(Seg(0, 1, 0, 0, 0), 10), elements, links, r));
    ASSERT_TRUE(NodeLoadRecord(Load(Seg(0, 1, 1, 0, 0), 1.414), elements, links, r));
    ASSERT_TRUE(NodeLoadRecord(arc, elements, links, r));
    EXPECT_EQ(r, (QStringList{"LDRS=2,jdX=10,jdY=2,jdZ=8,PY=-10,PZ=0", "LDRS=2,jdX=14,jdY=2,jdZ=8,PY=-10,PZ=0",
                              "LDRS=2,jdX=10,jdY=2,jdZ=9,PY=-1,PZ=1", "LDRS=2,jdX=14,jdY=2,jdZ=9,PY=-1,PZ=1",
                              "LDRS=2,jdX=10,jdY=2,jdZ=9,MX=5", "LDRS=2,jdX=14,jdY=2,jdZ=9,MX=5"}));
}

class SpaceRecordsOnPage : public ::testing::Test
{
protected:
    void SetUp() override { ProjectManager().CreateNewProject(QStringLiteral("工程1.zeri")); }
    void TearDown() override { ClearMylinesStore(); }
};

TEST_F(SpaceRecordsOnPage, FrameGivesRestraintsFirstAndTheStreamReadsThem)
{
    AppendOlinesToMylines(Rect(-10, -10, 10, 10));
    AppendOlinesToMylines({TLine(), Seg(0, 0, 4, 0, kEleObjectKind), Seg(4, 0, 8, 0, kEleObjectKind)});
    AppendOlinesToMylines({TLine(), Load(Seg(4, 1, 4, 0, 0), 10)});
    AppendOlinesToMylines({TLine(), Support(0, 0, 0, -1, 3)});
    AppendOlinesToMylines({TLine(), Load(Seg(8, 1, 8, 0, 0), 20)});
    AppendOlinesToMylines({TLine(), Load(Seg(0, 5, 0, 4, 0), 30)}); // touches no element
    AppendOlinesToMylines({TLine(), Support(8, 0, 8, -1, 1)});
    AppendOlinesToMylines({TLine(), Support(30, 0, 30, -1, 1)}); // outside the frame
    const TOLines indicator{TLine(), Seg(-3, -3, -2, -2, kSpaceLinkKind)};

    TCalcWarnings warnings;
    const QStringList records = ExtractSpaceRestraintAndLoadRecords(indicator);
    // Without a reference-plane indicator the plane model lies in XY as drawn.
    const QStringList want{"LDRS=1,jdX=0,jdY=-0.5,jdZ=0,UX=100,UY=100,UZ=100,ROTX=100,ROTY=100,ROTZ=100",
                           "LDRS=1,jdX=8,jdY=0,jdZ=0,UX=0,UY=100,UZ=100,ROTX=100,ROTY=100,ROTZ=0",
                           "LDRS=2,jdX=4,jdY=0,jdZ=0,PX=0,PY=-10", "LDRS=2,jdX=8,jdY=0,jdZ=0,PX=0,PY=-20"};
    EXPECT_EQ(records, want);
    ASSERT_EQ(warnings.Texts().size(), 1);
    EXPECT_TRUE(warnings.Texts()[0].contains(QStringLiteral("1个节点荷载")));

    // Stored as the indicator's note lines, they are what the 3D stream
    // turns into restraints and loads.
    TAnsys3DModel m;
    TLine ele = Seg(0, 0, 8, 0, kEleObjectKind);
    ele.LineGroupTag = 1, ele.tag1 = 1, ele.tag2 = 2;
    m.eleOlines3D = {TLine(), ele};
    m.PtsSet3D = {TUserDefPoint3D(), {0, 0, 0}, {8, 0, 0}};
    m.LineOlinesSet = {TOLines(), SpaceLinkWithRecords(indicator[1], records)};
    const QStringList t = GetAnsysAPDL3DText(m);
    const qsizetype at = t.indexOf(QStringLiteral("!定义约束"));
    ASSERT_GT(at, 0);
    EXPECT_EQ(t.mid(at + 1, 5),
              (QStringList{"k,3,0,-0.5,0", "DK,3,UX      !定义X向约束位移", "DK,3,UY      !定义Y向约束位移",
                           "DK,3,UZ      !定义Z向约束位移", "DK,3,ROTX      !定义绕X轴约束转角"}));
    EXPECT_TRUE(t.contains(QStringLiteral("fk,6,fy,-20")));

    // Without a frame there is nothing to extract.
    ClearMylinesStore();
    EXPECT_TRUE(ExtractSpaceRestraintAndLoadRecords(indicator).isEmpty());
}

// A frame that only inclined-plane indicators place: the drawing turned so
// that its x and y go along u = (0.6, 0, 0.8) and v = (0, 1, 0), its origin
// at (10, 2, 3), the normal u × v = (-0.8, 0, 0.6). Each record stands at
// its placed joint, forces and moments turned with the frame; the pin's free
// turn about the normal lies along no global axis, so only ROTY (square to
// it) is held and a warning says so.
TEST_F(SpaceRecordsOnPage, InclinedPlaneRecordsTurnWithThePlane)
{
    AppendOlinesToMylines(Rect(-10, -10, 20, 20));
    TOLines frame{TLine(), Seg(0, 0, 0, 4, kEleObjectKind), Seg(0, 4, 6, 4, kEleObjectKind),
                  Seg(6, 0, 6, 4, kEleObjectKind)};
    for (qsizetype k = 1; k < frame.size(); ++k)
        SetLineValue(frame[k], QStringLiteral("!="), 2);
    AppendOlinesToMylines(frame);
    AppendOlinesToMylines({TLine(), Support(-0.5, 0, 0.5, 0, 3)}); // fixed at (0, 0)
    AppendOlinesToMylines({TLine(), Support(6, 0, 6, -1, 2)});     // pinned at (6, 0)
    AppendOlinesToMylines({TLine(), Load(Seg(-1, 4, 0, 4, 0), 10)});
    AppendOlinesToMylines({TLine(), Load(Seg(6, 5, 6, 4, 0), 20)});
    TLine arc = Load(Seg(0, 4, 0, 5, 0), 5);
    arc.po = {0, 4.5};
    arc.r = 0.5;
    AppendOlinesToMylines({TLine(), arc});
    // Origin, X direction (towards (6, 4)) and plane point (0, 4), each with
    // the point of space the drawing puts there.
    const auto Indicator = [](TUserDefPoint end, int kwp, double x, double y, double z) {
        TLine l = Seg(end.X - 1, end.Y - 1, end.X, end.Y, kSpaceLinkKind);
        for (const auto& [k, v] :
             {std::pair<const char*, double>{"GT=", 8}, {"KWP=", kwp}, {"ZBOK=", 1}, {"X=", x}, {"Y=", y}, {"Z=", z}})
            SetLineValue(l, QString::fromLatin1(k), v);
        return TOLines{TLine(), l};
    };
    const TOLinesSet indicators{TOLines(), Indicator({0, 0}, 0, 10, 2, 3), Indicator({6, 4}, 1, 13.6, 6, 7.8),
                                Indicator({0, 4}, 2, 10, 6, 3)};
    for (qsizetype i = 1; i < indicators.size(); ++i)
        AppendOlinesToMylines(indicators[i]);

    TCalcWarnings warnings;
    const QStringList records = ExtractSpaceRestraintAndLoadRecords({TLine(), Seg(-3, -3, -2, -2, kSpaceLinkKind)});
    const QStringList want{
        "LDRS=1,jdX=10,jdY=2,jdZ=3,UX=100,UY=100,UZ=100,ROTX=100,ROTY=100,ROTZ=100",
        "LDRS=1,jdX=13.6,jdY=2,jdZ=7.8,UX=100,UY=100,UZ=100,ROTX=0,ROTY=100,ROTZ=0",
        "LDRS=2,jdX=10,jdY=6,jdZ=3,PX=6,PY=0,PZ=8",       // 10 u
        "LDRS=2,jdX=13.6,jdY=6,jdZ=7.8,PX=0,PY=-20,PZ=0", // -20 v
        "LDRS=2,jdX=10,jdY=6,jdZ=3,MX=-4,MZ=3",           // 5 (u × v)
    };
    EXPECT_EQ(records, want);
    ASSERT_EQ(warnings.Texts().size(), 1);
    EXPECT_TRUE(warnings.Texts()[0].contains(QStringLiteral("1个斜面上的支座"))) << warnings.Texts()[0].toStdString();
}
