// The coordinate-table pick of the drawing modes (commands 115 to 117): the
// click places the table of the selected stake lines or points; and the
// table placement of a stake object's pile coordinate table.
#include "EditingFixture.h"
#include "PageKindCount.h"

#include "commands/UIRibbonCommandManger.h"
#include "kinds/ObjectDispatcher.h"
#include "kinds/ObjectEditorLookup.h"
#include "mainwindow/MainFormDrawing.h"
#include "mainwindow/MainUnit.h"
#include "mainwindow/DrawingModeCommands.h"
#include "objects/GeoPrimitives.h"
#include "records/ObjectKinds.h"
#include "stakes/StakeLine.h"
#include "tables/TableProcess.h"

class CoordinateTableModeTest : public EditingFixture
{};

TEST_F(CoordinateTableModeTest, CoordinateTableCommandsPlaceTables)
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
    EXPECT_EQ(cells.Cells[1][1], QStringLiteral("K0+40.000 中"));
    EXPECT_FALSE(modes.Modes.isCoordinateTableMode);

    // Points of the selected stake line: its centre and side rows.
    SelectGroup(2);
    m->OnCommandExecute(117);
    modes.MPaintBoxMouseDown(TMouseButton::mbLeft, ssLeft, window.UserToScreen({500, 300}));
    ASSERT_EQ(GetMylinesGroupCount(), 4);
    ASSERT_TRUE(ReadTableObjectCells(GetMylinesOlinesSet()[4], cells));
    EXPECT_EQ(cells.Rows, 3);
    EXPECT_EQ(cells.Cells[1][1], QStringLiteral("K0+40.000(中桩)"));
    UnregisterUIRibbonCommandManger();
}

namespace {
// The drawing window on a new project.
class PileTablePlacement : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
    }
    void TearDown() override { ClearMylinesStore(); }

    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    TMainFormDrawing drawing{form};
};
} // namespace

TEST_F(PileTablePlacement, PileTableIsPlacedByTheNextClick)
{
    // A pile object handed to the main window (the stake-distance form's
    // "坐标表(&B)" stores the precision and hands the object over).
    TLine head = GetLineFromTwoPoint({0, 0}, {10, 0});
    SetLineValue(head, QStringLiteral("Precision="), 3);
    head.lineStr += QStringLiteral("<2号墩>");
    TLine pile = GetLineFromTwoPoint({3512.75, 4087.12549}, {3512.75, 4087.12549});
    pile.r = 0.5;
    pile.po = {3512.25, 4087.12549};
    SetLineValue(pile, QStringLiteral("row="), 1);
    SetLineValue(pile, QStringLiteral("col="), 2);
    TOLines object{TLine(), head, pile};
    for (qsizetype i = 1; i < object.size(); ++i)
        object[i].LineGroupUseType = 412;
    AppendOlinesToMylines(object);
    // The stake form stands in for this test only: it asks for the pile table.
    const TObjectEditorRestore keep(QStringLiteral("TStakeDistanceFm"));
    RegisterObjectEditor(QStringLiteral("TStakeDistanceFm"), [](const TObjectEditorRequest&, const TOLines& o) {
        TObjectEditorResult r;
        r.PileTableObject = o;
        return r;
    });
    TOLines o = PageObjectOfKind(412);
    ActiveOlinesForm(o);
    ASSERT_TRUE(drawing.Modes.Modes.isCoordinateTableMode);
    const int groups = GetMylinesGroupCount();
    drawing.Modes.MPaintBoxMouseDown(TMouseButton::mbLeft, ssLeft, drawing.UserToScreen({100, 100}));
    EXPECT_FALSE(drawing.Modes.Modes.isCoordinateTableMode);
    ASSERT_EQ(GetMylinesGroupCount(), groups + 1);
    TTableObjectCells cells;
    ASSERT_TRUE(ReadTableObjectCells(GetMylinesOlinesSet()[groups + 1], cells));
    ASSERT_EQ(cells.Rows, 2);
    EXPECT_EQ(cells.Cells[1][1], QStringLiteral("2号墩: 12"));
    EXPECT_EQ(cells.Cells[1][2], QStringLiteral("4087.125"));
    EXPECT_EQ(cells.Cells[1][3], QStringLiteral("3512.25"));

    // A reset ends the placement without a table.
    ActiveOlinesForm(o);
    drawing.Modes.ResetDrawingModes();
    EXPECT_TRUE(drawing.Modes.TableObject.isEmpty());
}
