#include "commands/EditingWiring.h"

#include "commands/EditingCommands.h"
#include "kernel/LineConstruct.h"
#include "mainwindow/MainFormDrawing.h"
#include "mainwindow/MainUnit.h"
#include "pagestore/PageLineStore.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {
// The editing commands inside a real drawing window, driven by mouse events.
TEST(EditingWiringTest, MoveModeTakesTheSurfaceClicksBeforeTheDrawingModes)
{
    QTemporaryDir dir;
    TProjectManager pm;
    TMainForm form(pm);
    form.resize(800, 600);
    form.show();
    TMainFormDrawing drawing(form);
    TEditingCommands& cmds = RegisterEditingCommands(drawing);
    pm.CreateNewProject(dir.filePath(QStringLiteral("w.zeri")));
    AppendOlinesToMylines({TLine{}, GetLineFromTwoPoint({0, 0}, {10, 0})});
    form.ZoomAll();
    SelectMylinesGroup(1);

    cmds.Edit.StartMoveMode();
    ASSERT_EQ(drawing.Modes.MouseDownCount, 0);
    const QPoint base = form.UserToViewerInteger({0, 0});
    const QPoint target = form.UserToViewerInteger({5, 0});
    QTest::mouseClick(form.MPaintBox(), Qt::LeftButton, {}, base);
    QTest::mouseClick(form.MPaintBox(), Qt::LeftButton, {}, target);
    const TUserDefPoint moved = GetMylinesLine(1).ExtractPoint(0);
    EXPECT_NEAR(moved.X, form.GetUserPoint({double(target.x()), double(target.y())}).X -
                             form.GetUserPoint({double(base.x()), double(base.y())}).X,
                1e-6);
    EXPECT_FALSE(drawing.Modes.Modes.isMoveObjectMode);
    EXPECT_EQ(GetSelectedLinesCount(), 0); // no selection click reached the drawing modes

    // The page tree's click switches the page and loses undo.
    PushUndoStep({TOLines{}, {TLine{}, GetLineFromTwoPoint({0, 0}, {1, 0})}});
    cmds.Pages.actAppendPage();
    ASSERT_EQ(form.TreeView1()->topLevelItemCount(), 2);
    QTreeWidgetItem* first = form.TreeView1()->topLevelItem(0);
    form.TreeView1()->setCurrentItem(first);
    emit form.TreeView1()->itemClicked(first, 0);
    EXPECT_EQ(pm.PageIndex(), 1);
    EXPECT_TRUE(UndoOlinesSetSet().isEmpty());
    ClearMylinesStore();
}
} // namespace
