#include "commands/EditingWiring.h"
#include "commands/PageHistory.h"

#include "commands/EditingCommands.h"
#include "commands/UIRibbonCommandManger.h"
#include "kernel/LineConstruct.h"
#include "mainwindow/MainFormDrawing.h"
#include "mainwindow/MainUnit.h"
#include "pagestore/PageLineStore.h"
#include "records/MessageBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {
// The editing commands inside a real drawing window, driven by mouse events.
// A shown 800 x 600 drawing window with the editing commands on a new project.
struct WiredWindow
{
    WiredWindow()
    {
        form.resize(800, 600);
        form.show();
        pm.CreateNewProject(dir.filePath(QStringLiteral("w.zeri")));
    }
    QTemporaryDir dir;
    TProjectManager pm;
    TMainForm form{pm};
    TMainFormDrawing drawing{form};
    TEditingCommands& cmds = RegisterEditingCommands(drawing);
};

TEST(EditingWiringTest, MoveModeTakesTheSurfaceClicksBeforeTheDrawingModes)
{
    WiredWindow w;
    TProjectManager& pm = w.pm;
    TMainForm& form = w.form;
    TMainFormDrawing& drawing = w.drawing;
    TEditingCommands& cmds = w.cmds;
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
    EXPECT_NEAR(moved.X,
                form.GetUserPoint({double(target.x()), double(target.y())}).X -
                    form.GetUserPoint({double(base.x()), double(base.y())}).X,
                1e-6);
    EXPECT_FALSE(drawing.Modes.Modes.isMoveObjectMode);
    EXPECT_EQ(GetSelectedLinesCount(), 0); // no selection click reached the drawing modes

    // The page tree's click switches the page and loses undo.
    AppendOlinesToMylines({TLine{}, GetLineFromTwoPoint({0, 0}, {1, 0})});
    PageHistory().Commit();
    ASSERT_TRUE(PageHistory().CanUndo());
    cmds.Pages.actAppendPage();
    ASSERT_EQ(form.TreeView1()->topLevelItemCount(), 2);
    QTreeWidgetItem* first = form.TreeView1()->topLevelItem(0);
    form.TreeView1()->setCurrentItem(first);
    emit form.TreeView1()->itemClicked(first, 0);
    EXPECT_EQ(pm.PageIndex(), 1);
    EXPECT_FALSE(PageHistory().CanUndo());
    ClearMylinesStore();
}

TEST(EditingWiringTest, PageNameTypedIntoTheTreeMustBeStorable)
{
    WiredWindow w;
    QTreeWidget* tree = w.form.TreeView1();
    const QString name = w.pm.GetPageName(1);
    QTreeWidgetItem* item = tree->topLevelItem(0);
    MessageRecorder::current()->clear();
    item->setText(0, QStringLiteral("a>b")); // as the tree's editor commits it
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("页面名称“a>b”中不能含有字符“>”，请重新输入！"));
    EXPECT_EQ(tree->topLevelItem(0)->text(0), name);
    item->setText(0, QStringLiteral("平面"));
    w.pm.SaveActivePageData();
    EXPECT_EQ(w.pm.GetPageName(1), QStringLiteral("平面"));
}

bool IsBlack(const QImage& img, const QPoint& p) { return img.pixelColor(p) == QColor(Qt::black); }

// Any pixel of the colour within 2 pixels of p (dotted lines leave gaps).
bool HasColourNear(const QImage& img, const QPoint& p, const QColor& colour)
{
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy)
            if (img.pixelColor(p + QPoint(dx, dy)) == colour)
                return true;
    return false;
}

TEST(EditingWiringTest, RepaintShowsGripsOfTheSelectionAndThePreviewsOfMove)
{
    WiredWindow w;
    TMainForm& form = w.form;
    TLine a = GetLineFromTwoPoint({0, 0}, {10, 0}), b = GetLineFromTwoPoint({10, 0}, {10, 6});
    a.LineGroupUseType = b.LineGroupUseType = 31;
    AppendOlinesToMylines({TLine{}, a, b});
    // Two far lines keep the polyline's ends away from the window's edges.
    AppendOlinesToMylines({TLine{}, GetLineFromTwoPoint({-20, -20}, {30, -20})});
    AppendOlinesToMylines({TLine{}, GetLineFromTwoPoint({-20, 30}, {30, 30})});
    form.ZoomAll();
    const QPoint s = form.UserToViewerInteger({0, 0}), e = form.UserToViewerInteger({10, 6});
    const QPoint off(2, 2); // inside a 5 x 5 grip, off the drawn lines

    QImage img = form.MPaintBox()->grab().toImage();
    EXPECT_FALSE(IsBlack(img, s + off));
    SelectMylinesGroup(1);
    const TLines stored = Mylines();
    img = form.MPaintBox()->grab().toImage();
    EXPECT_TRUE(IsBlack(img, s + off));
    EXPECT_TRUE(IsBlack(img, s - off));
    EXPECT_TRUE(IsBlack(img, e + off));
    EXPECT_FALSE(IsBlack(img, (s + e) / 2 + off)); // no grip between the ends
    for (int i = 1; i <= stored.LineNumber; ++i)   // painting changes nothing stored
        EXPECT_EQ(Mylines().Lines[i].lineStr, stored.Lines[i].lineStr);

    // Move mode: no grips; after the base click the selection follows the mouse.
    w.cmds.Edit.StartMoveMode();
    img = form.MPaintBox()->grab().toImage();
    EXPECT_FALSE(IsBlack(img, s + off));
    const QPoint shift(0, 40);
    QTest::mouseClick(form.MPaintBox(), Qt::LeftButton, {}, s);
    QTest::mouseMove(form.MPaintBox(), s + shift);
    img = form.MPaintBox()->grab().toImage();
    const QPoint movedMid = (s + form.UserToViewerInteger({10, 0})) / 2 + shift;
    EXPECT_TRUE(HasColourNear(img, movedMid, Qt::red));
    EXPECT_FALSE(HasColourNear(img, movedMid + shift, Qt::red));
    EXPECT_EQ(Mylines().Lines[1].Points[0].X, stored.Lines[1].Points[0].X);
    EXPECT_EQ(Mylines().Lines[1].Points[0].Y, stored.Lines[1].Points[0].Y);

    w.drawing.Modes.ClearDrawingModes(false);
    img = form.MPaintBox()->grab().toImage();
    EXPECT_FALSE(IsBlack(img, s + off));
    EXPECT_FALSE(IsBlack(img, e + off));
    ClearMylinesStore();
}

TEST(EditingWiringTest, CopyAsPicturePutsTheFramedAreaOnTheClipboard)
{
    QTemporaryDir dir;
    TMainForm form(ProjectManager());
    form.resize(400, 300);
    form.show();
    TMainFormDrawing drawing(form);
    RegisterUIRibbonCommandManger();
    RegisterEditingCommands(drawing);
    ProjectManager().CreateNewProject(dir.filePath(QStringLiteral("p.zeri")));
    TOLines frame{TLine{}};
    const TUserDefPoint c[5] = {{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        TLine l = GetLineFromTwoPoint(c[i], c[i + 1]);
        l.LineGroupUseType = 3;
        frame.append(l);
    }
    AppendOlinesToMylines(frame);
    AppendOlinesToMylines({TLine{}, GetLineFromTwoPoint({10, 25}, {90, 25})});
    form.ZoomAll();
    SelectMylinesGroup(1);
    QGuiApplication::clipboard()->clear();

    ExecuteRibbonCommand(22);
    UnregisterUIRibbonCommandManger();
    const QImage img = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(img.isNull());
    const double perPixel = drawing.PixelsToUserLength(1);
    EXPECT_NEAR(img.width(), 100 / perPixel, 1);
    // The line half way down the frame crosses the picture; the frame itself is left out.
    const int row = 1 + int(std::lround(25 / perPixel));
    int dark = 0;
    for (int dy = -1; dy <= 1; ++dy)
        dark += img.pixelColor(img.width() / 2, row + dy) != QColor(Qt::white);
    EXPECT_GE(dark, 1);
    EXPECT_EQ(img.pixelColor(img.width() / 2, row + 8), QColor(Qt::white));
    EXPECT_EQ(img.pixelColor(img.width() / 2, 1), QColor(Qt::white));
    EXPECT_EQ(Mylines().LineNumber, 5); // the page keeps its objects
    ClearMylinesStore();
}
} // namespace
