// The table placement of a stake object's pile coordinate table: an editor
// that hands a pile object back to the dispatcher starts the drawing window's
// coordinate-table mode, and the next click puts the table on the page.
#include "PageKindCount.h"
#include "mainwindow/MainFormDrawing.h"
#include "mainwindow/MainUnit.h"

#include "kernel/LineConstruct.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"
#include "tables/TableProcess.h"

#include <gtest/gtest.h>

namespace {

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
    RegisterObjectEditor(QStringLiteral("TStakeDistanceFm"), [](const TObjectEditorRequest&, const TOLines& o) {
        TObjectEditorResult r;
        r.PileTableObject = o;
        return r;
    });
    TOLines o = PageObjectOfKind(412);
    ActiveOlinesForm(o);
    UnregisterObjectEditor(QStringLiteral("TStakeDistanceFm"));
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
