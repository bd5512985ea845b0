#include "EditingFixture.h"

#include "GalleryPick.h"
#include "canvas/Canvas.h"
#include "mainwindow/EngineeringModes.h"
#include "commands/RibbonRegisterCommand.h"
#include "commands/UIRibbonCommandManger.h"
#include "mainwindow/DrawingModeCommands.h"
#include "objects/GeoPrimitives.h"
#include "stakes/StakeLine.h"
#include "tables/TableProcess.h"

#include <QImage>

namespace {
class EngineeringModesTest : public EditingFixture
{
protected:
    void Draw(std::initializer_list<TUserDefPoint> points)
    {
        for (const TUserDefPoint& p : points)
            modes.MPaintBoxMouseDown(TMouseButton::mbLeft, ssLeft, window.UserToScreen(p));
    }
};

TEST_F(EngineeringModesTest, IndicatorOnAPierElevationGetsItsHeightText)
{
    AddLine(0, 0, 0, 50, 7661);
    modes.StartPolyLineMode(123456789);
    Draw({{0, 12.34567}, {20, 30}});
    FinishPolyLineByDoubleClick(modes, pm);
    ASSERT_EQ(GetMylinesGroupCount(), 2);
    const TLine first = GetMylinesOlinesSet()[2][1];
    EXPECT_EQ(first.LineGroupUseType, 1919);
    EXPECT_EQ(GetLineValue(first, QStringLiteral("NAM=")), 1);
    EXPECT_EQ(GetLineAngleBracketText(first), QStringLiteral("H:12.3457"));
    EXPECT_EQ(first.LineColor, 0xFF0000);
    EXPECT_TRUE(modes.Modes.isIndicatorLineMode); // ready for the next one

    Draw({{100, 100}, {120, 130}});
    FinishPolyLineByDoubleClick(modes, pm);
    const TLine free = GetMylinesOlinesSet()[3][1];
    EXPECT_EQ(GetLineValue(free, QStringLiteral("NAM=")), 0);
    EXPECT_TRUE(GetLineAngleBracketText(free).isEmpty());
}

TEST_F(EngineeringModesTest, BoundaryLineGetsKindAndColour)
{
    modes.Modes.isBoundaryLineMode = true;
    for (const TUserDefPoint& p : {TUserDefPoint{0, 0}, TUserDefPoint{10, 0}, TUserDefPoint{10, 10}}) {
        modes.MouseDownPoints.resize(std::max<qsizetype>(modes.MouseDownPoints.size(), modes.MouseDownCount + 2));
        modes.MouseDownPoints[++modes.MouseDownCount] = p;
    }
    FinishBoundaryLineByDoubleClick(modes);
    ASSERT_EQ(GetMylinesLineCount(), 2);
    EXPECT_EQ(GetMylinesLine(2).LineGroupUseType, 152);
    EXPECT_EQ(GetLineValue(GetMylinesLine(1), QStringLiteral("JX=")), 4);
    EXPECT_FALSE(modes.Modes.isBoundaryLineMode);
}

TEST_F(EngineeringModesTest, StressTableSkipsUncheckedElements)
{
    TOLines elements{TLine{}};
    for (double flag : {0.0, 2.0, 1.0}) {
        TLine l = GetLineFromTwoPoint({0, 0}, {1, 0});
        l.LineGroupTag = int(elements.size());
        SetLineValue(l, QStringLiteral("!="), flag);
        SetLineValue(l, QStringLiteral("f4="), 300);
        SetLineValue(l, QStringLiteral("a="), 0.1);
        SetLineValue(l, QStringLiteral("sigmMax="), 215);
        elements.append(l);
    }
    const QList<QStringList> t = BuildElementInternalForceTable(6, elements);
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(t[0][0], QStringLiteral("单元号"));
    EXPECT_EQ(t[1], (QStringList{"1", "300", "3", "215", "71.67"}));
    EXPECT_EQ(t[2][0], QStringLiteral("3"));
}

TEST_F(EngineeringModesTest, ResultTextLinesBecomeTextObjects)
{
    QImage img(100, 100, QImage::Format_RGB32);
    QPainter painter(&img);
    TCanvas canvas(&painter);
    CreateTextOlinesInMyRichEdit(canvas, pm, {0, 100}, 17,
                                 {QStringLiteral("第一行  "), QString(), QStringLiteral("第三行")});
    const TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), 3);
    EXPECT_EQ(page[1][1].pageName, QStringLiteral("第一行"));
    EXPECT_NEAR(page[2][1].ExtractPoint(0).Y - page[1][1].ExtractPoint(0).Y, -34, 1e-9);
}
} // namespace

TEST_F(EngineeringModesTest, CoordinateTableCommandsPlaceTables)
{
    RegisterUIRibbonCommandManger();
    RegisterDrawingModeCommands(modes);
    auto* m = dynamic_cast<TUIRibbonCommandManger*>(GetUIRibbonCommandManger().get());
    ASSERT_NE(m, nullptr);
    TLine route = GetLineFromTwoPoint({0, 0}, {0, 200});
    route.LineGroupUseType = kRouteCentreLineKind;
    SetLineValue(route, QStringLiteral("tcType="), 49);
    SetLineValue(route, QStringLiteral("segCount="), 1);
    AppendOlinesToMylines({TLine{}, route});
    const TOLines routeObject{TLine{}, route};
    double dir = 0;
    TLine stake;
    CreateStakeLineAtPoint({0, 40}, routeObject, dir, 5, stake);
    AppendOlinesToMylines({TLine{}, stake});

    // Points: nothing selected is refused with the selection kept.
    m->OnCommandExecute(117);
    EXPECT_TRUE(modes.Modes.isCoordinateTableMode);
    modes.MPaintBoxMouseDown(TMouseButton::mbLeft, ssLeft, window.UserToScreen({300, 300}));
    ASSERT_EQ(MessageRecorder::current()->entries().size(), 1);
    EXPECT_EQ(MessageRecorder::current()->lastText(),
              QStringLiteral("没有选中点位标注对象、桩线对象或控制桩对象，操作失败!"));
    EXPECT_EQ(GetMylinesGroupCount(), 2);

    // Centre stakes of the selected stake line, five columns.
    SelectGroup(2);
    m->OnCommandExecute(115);
    modes.MPaintBoxMouseDown(TMouseButton::mbLeft, ssLeft, window.UserToScreen({300, 300}));
    ASSERT_EQ(GetMylinesGroupCount(), 3);
    TTableObjectCells cells;
    ASSERT_TRUE(ReadTableObjectCells(GetMylinesOlinesSet()[3], cells));
    EXPECT_EQ(cells.Cols, 5);
    EXPECT_EQ(cells.Cells[1][1], QStringLiteral("K0+40 中"));
    EXPECT_FALSE(modes.Modes.isCoordinateTableMode);

    // Points of the selected stake line: its centre and side rows.
    SelectGroup(2);
    m->OnCommandExecute(117);
    modes.MPaintBoxMouseDown(TMouseButton::mbLeft, ssLeft, window.UserToScreen({500, 300}));
    ASSERT_EQ(GetMylinesGroupCount(), 4);
    ASSERT_TRUE(ReadTableObjectCells(GetMylinesOlinesSet()[4], cells));
    EXPECT_EQ(cells.Rows, 3);
    EXPECT_EQ(cells.Cells[1][1], QStringLiteral("K0+40(中桩)"));
    UnregisterUIRibbonCommandManger();
}

namespace {
// A straight route centre line running north from the origin over 200.
void AddNorthRoute()
{
    TLine route = GetLineFromTwoPoint({0, 0}, {0, 200});
    route.LineGroupUseType = kRouteCentreLineKind;
    SetLineValue(route, QStringLiteral("tcType="), 49);
    SetLineValue(route, QStringLiteral("segCount="), 1);
    AppendOlinesToMylines({TLine{}, route});
}
} // namespace

TEST_F(EngineeringModesTest, GroundLineFromContoursStartsFromTheCommonTools)
{
    RegisterUIRibbonCommandManger();
    RegisterDrawingModeCommands(modes);
    AddNorthRoute();
    AddLine(-10, 40, 0, 40, kStakeLineKind);
    AddLine(10, 40, 0, 40, kStakeLineKind);
    TLine contour = GetLineFromTwoPoint({-5, 30}, {-5, 50});
    contour.LineGroupUseType = kPolyLineKind;
    SetLineValue(contour, QStringLiteral("DengGaoXian="), 1);
    SetLineValue(contour, QStringLiteral("Z1="), 100);
    SetLineValue(contour, QStringLiteral("Z2="), 110);
    AppendOlinesToMylines({TLine{}, contour});
    TLine right = contour;
    right.Points[0].X = right.Points[1].X = 6;
    AppendOlinesToMylines({TLine{}, right});
    const int before = GetMylinesGroupCount();

    PickGalleryItem(118, QStringLiteral("等高线生成横断面地面线"), kContourGroundLineToolTag);
    EXPECT_TRUE(modes.Modes.isPolyLineMode);
    Draw({{-8, 40.5}, {8, 39.5}, {100, 0}});
    RunCommandHandler([&] { modes.MPaintBoxDblClick(); }); // as the window runs its mouse steps
    EXPECT_FALSE(modes.Modes.isPolyLineMode);
    // The guide line is gone, the ground line (one line a side) joins the page.
    ASSERT_EQ(GetMylinesGroupCount(), before + 1);
    const TOLines ground = GetMylinesOlinesSet()[before + 1];
    ASSERT_EQ(ground.size() - 1, 2);
    EXPECT_NEAR(ground[1].ExtractPoint(1).X, 100 - 5, 1e-6);
    EXPECT_NEAR(ground[1].ExtractPoint(1).Y, 105, 1e-6);
    EXPECT_NEAR(ground[2].ExtractPoint(1).X, 100 + 6, 1e-6);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("警告：无纵断面,地面线高程将为原地面高程！"));
}

TEST_F(EngineeringModesTest, SectionElevationLabelStartsFromTheCommonTools)
{
    RegisterUIRibbonCommandManger();
    RegisterDrawingModeCommands(modes);
    AddNorthRoute();
    TLine base = GetLineFromTwoPoint({500, 500}, {505, 499.9});
    base.LineGroupUseType = 1608;
    SetLineValue(base, QStringLiteral("basePtFlag="), 1);
    SetLineValue(base, QStringLiteral("stakeNumber="), 40);
    SetLineValue(base, QStringLiteral("GaoCheng="), 120);
    AppendOlinesToMylines({TLine{}, base});
    const int before = GetMylinesGroupCount();

    PickGalleryItem(118, QStringLiteral("横断面高程标注"), kSectionElevationLabelToolTag);
    EXPECT_TRUE(modes.Modes.isPolyLineMode);
    Draw({{400, 400}, {504, 499.95}});
    modes.MPaintBoxDblClick();
    ASSERT_EQ(GetMylinesGroupCount(), before + 1);
    const TOLines label = GetMylinesOlinesSet()[before + 1];
    ASSERT_EQ(label.size() - 1, 3);
    EXPECT_EQ(label[1].LineGroupUseType, 1609);
    EXPECT_NEAR(GetLineValue(label[1], QStringLiteral("GaoCheng=")), 119.9, 1e-9);
    EXPECT_NEAR(GetLineValue(label[1], QStringLiteral("pt1x=")), 5, 1e-6);
    EXPECT_NEAR(GetLineValue(label[1], QStringLiteral("pt1y=")), 40, 1e-6);
}

TEST_F(EngineeringModesTest, SideStakeFromSectionStartsFromTheCommonTools)
{
    RegisterUIRibbonCommandManger();
    RegisterDrawingModeCommands(modes);
    AddNorthRoute();
    AddLine(-10, 40, 0, 40, kStakeLineKind);
    TLine base = GetLineFromTwoPoint({500, 500}, {505, 499.9});
    base.LineGroupUseType = 1608;
    SetLineValue(base, QStringLiteral("basePtFlag="), 1);
    SetLineValue(base, QStringLiteral("stakeNumber="), 40);
    AppendOlinesToMylines({TLine{}, base});
    const int before = GetMylinesGroupCount();

    PickGalleryItem(118, QStringLiteral("横断面生成边桩"), kSideStakeFromSectionToolTag);
    EXPECT_TRUE(modes.Modes.isPolyLineMode);
    Draw({{505, 499.9}, {-5, 40}});
    RunCommandHandler([&] { modes.MPaintBoxDblClick(); }); // as the window runs its mouse steps
    EXPECT_FALSE(modes.Modes.isPolyLineMode);
    // The guide line is gone, the stake line is turned to the right and cut
    // to the point's offset, and the label joins the page.
    ASSERT_EQ(GetMylinesGroupCount(), before + 1);
    const TLine stake = GetMylinesOlinesSetOfUseType(kStakeLineKind)[1][1];
    EXPECT_NEAR(GetLineStartPoint(stake).X, 5, 1e-6);
    EXPECT_NEAR(GetLineValue(stake, QStringLiteral("BianGao=")), -0.1, 1e-9);
    EXPECT_EQ(GetMylinesOlinesSet()[before + 1][1].LineGroupUseType, 1609);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("警告：无纵断面,边桩将无高程信息！"));
}
