#include "EditingWiring.h"

#include "EditingCommands.h"
#include "PageActions.h"
#include "PageHistory.h"
#include "RibbonDev.h"
#include "UIRibbonCommandManger.h"
#include "mainwindow/EngineeringModes.h"
#include "mainwindow/MainFormDrawing.h"
#include "mainwindow/MainFormInit.h"
#include "mainwindow/MainUnit.h"
#include "mainwindow/SelectionDisplay.h"
#include "services/JwExportFuncP.h"

#include "drawing/PageRedraw.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"

#include "records/TarvolaError.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace {
// Owns the commands for the life of the drawing window's modes and filters
// the mouse events of its drawing surface. It belongs to the TMainFormDrawing
// it reads, so it goes with it: the surface's later events (while the window
// itself is taken down) never reach a freed or half-destroyed window.
class TEditingWiring : public QObject
{
public:
    TEditingWiring(TMainFormDrawing& drawing)
        : QObject(&drawing), D(drawing), m_form(&drawing.Form()),
          Commands(TEditingSession{drawing.Modes, drawing, drawing.Form().Manager(),
                                   [f = &drawing.Form()] { f->ZoomAll(); }},
                   std::make_shared<TDialogFileChooser>(&drawing.Form()))
    {
        Commands.InstallDialogs(&drawing.Form());
        // What a command changed on the page becomes one undo step.
        SetCommandStepHook(CommitPageChanges);
        // Plug-ins hand the user objects to place with the mouse.
        SetPagePlacementHandler([modes = &drawing.Modes](const TOLines& o, const TUserDefPoint& basePt) {
            modes->ResetDrawingModesAndSelection();
            modes->PlaceObject(o, basePt);
        });
        try {
            Commands.Project.NewProjectFile = NewProjectFileName();
        } catch (const TarvolaError&) {
            // The command shows the folder problem when it is used.
        }
        // Installed after the drawing modes' filter, so it sees events first.
        drawing.Form().MPaintBox()->installEventFilter(this);
        drawing.Form().SetPaintOverPage([this](QPainter& painter) { PaintSelection(painter); });
        Commands.Clipboard.PaintFramePicture = [](QImage& picture, const TOLines& frame) {
            QPainter painter(&picture);
            TCanvas canvas(&painter);
            PrepareCopyToBmp(canvas, frame);
        };
        QTreeWidget* tree = drawing.Form().TreeView1();
        // The window's own handler may rebuild the tree before this one runs,
        // which frees the clicked item: the current item names the page.
        connect(tree, &QTreeWidget::itemClicked, this, [this, tree](QTreeWidgetItem*) {
            const int index = tree->indexOfTopLevelItem(tree->currentItem());
            if (index >= 0)
                Commands.Pages.TreeView1Click(index);
        });
        // A name typed into the tree (ended with Return) renames the page; one
        // that cannot be stored goes back to the page's name.
        // Queued: renaming rebuilds the tree, which frees the edited item.
        connect(tree, &QTreeWidget::itemChanged, this, [this, tree](QTreeWidgetItem* item, int) {
            const int index = tree->indexOfTopLevelItem(item);
            const QString name = item->text(0);
            TProjectManager& manager = D.Form().Manager();
            if (index >= 0 && index < manager.PageCount() && !AcceptablePageName(name)) {
                const QSignalBlocker block(tree);
                item->setText(0, manager.GetPageName(index + 1));
                return;
            }
            QMetaObject::invokeMethod(
                this,
                [this, index, name] {
                    TProjectManager& m = D.Form().Manager();
                    if (index >= 0 && index < m.PageCount() && !name.isEmpty())
                        m.SetPageName(index + 1, name);
                },
                Qt::QueuedConnection);
        });
        tree->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(tree, &QTreeWidget::customContextMenuRequested, this, [this, tree](const QPoint& at) {
            QMenu menu;
            menu.addAction(QStringLiteral("追加页面"), [this] { Commands.Pages.actAppendPage(); });
            menu.addAction(QStringLiteral("删除页面"), [this, tree] {
                Commands.Pages.actDeletePage(tree->indexOfTopLevelItem(tree->currentItem()));
            });
            menu.addAction(QStringLiteral("插入页面"), [this] { Commands.Pages.actInsertPage(); });
            menu.addAction(QStringLiteral("重命名"), [tree] {
                if (QTreeWidgetItem* item = tree->currentItem()) {
                    item->setFlags(item->flags() | Qt::ItemIsEditable);
                    tree->editItem(item);
                }
            });
            menu.addAction(QStringLiteral("页面整理"), [this, tree] {
                QStringList names;
                for (int i = 0; i < tree->topLevelItemCount(); ++i)
                    names << tree->topLevelItem(i)->text(0);
                Commands.Pages.actPageManger(names);
            });
            menu.exec(tree->viewport()->mapToGlobal(at));
        });
    }

    ~TEditingWiring() override
    {
        SetCommandStepHook({});
        SetPagePlacementHandler({});
        if (m_form) {
            m_form->MPaintBox()->removeEventFilter(this);
            m_form->SetPaintOverPage({});
        }
    }

    TMainFormDrawing& D;
    QPointer<TMainForm> m_form;
    TEditingCommands Commands;

private:
    QPointF m_mouse; // last mouse position on the surface

    // Grips of the selection, and between the clicks of move, copy, rotate
    // and mirror the selection as it would end up at the mouse.
    void PaintSelection(QPainter& painter)
    {
        const TDrawingModes& m = D.Modes;
        ShowSelectedObjectsFlag(painter, D, m.Modes);
        if (m.MouseDownCount < 1 || m.MouseDownPoints.size() < 2)
            return;
        const TUserDefPoint base = m.MouseDownPoints[1];
        const TUserDefPoint mouse = D.ScreenToUser(m_mouse);
        const bool onBase = IsSamePoint(base, mouse);
        painter.save();
        painter.setPen(QPen(Qt::red, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        if (m.Modes.isMoveObjectMode || m.Modes.isCopyObjectMode)
            ShowAllSelectedObjects(&painter, D, false, mouse.Y - base.Y, mouse.X - base.X);
        else if (m.Modes.isRotateObjectMode)
            ShowRotatedSelectedObjects(painter, D, onBase ? 0 : GetAngleOfTwoPoint(base, mouse), base);
        else if (m.Modes.isMirrorObjectMode && !onBase)
            ShowMirroredObjects(painter, D, GetLineFromTwoPoint(base, mouse));
        painter.restore();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (!D.Form().Manager().GetActiveWindowData())
            return false;
        // Every button event first records what the previous ones changed
        // (a click, a drag or an editor opened by a double click), unless a
        // mode is collecting points and may hold lines of its own on the page.
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            if (D.Modes.MouseDownCount <= 0)
                PageHistory().Commit();
            break;
        default: break;
        }
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(event);
            const TMouseButton b = e->button() == Qt::RightButton    ? TMouseButton::mbRight
                                   : e->button() == Qt::MiddleButton ? TMouseButton::mbMiddle
                                                                     : TMouseButton::mbLeft;
            TShiftState s = b == TMouseButton::mbLeft ? ssLeft : b == TMouseButton::mbRight ? ssRight : ssMiddle;
            if (e->modifiers() & Qt::ShiftModifier)
                s |= ssShift;
            if (e->modifiers() & Qt::ControlModifier)
                s |= ssCtrl;
            if (e->modifiers() & Qt::AltModifier)
                s |= ssAlt;
            m_mouse = e->position();
            if (b == TMouseButton::mbLeft) {
                bool placed = false;
                RunCommandHandler([&] {
                    placed = PlaceResultTextAtPoint(D.Form().Manager(),
                                                    D.Form().GetUserPoint({e->position().x(), e->position().y()}));
                });
                if (placed) {
                    D.Form().RedrawActivePage();
                    return true;
                }
            }
            bool handled = false;
            RunCommandHandler([&] { handled = Commands.Edit.MouseDown(b, s, e->position()); });
            return handled;
        }
        case QEvent::MouseButtonDblClick: {
            TDrawingModes& m = D.Modes;
            if (m.Modes.isBoundaryLineMode) {
                RunCommandHandler([&] { FinishBoundaryLineByDoubleClick(m); });
                return true;
            }
            if (m.Modes.isPolyLineMode || m.Modes.isIndicatorLineMode) {
                RunCommandHandler([&] { FinishPolyLineByDoubleClick(m, D.Form().Manager()); });
                return true;
            }
            return false;
        }
        case QEvent::MouseMove:
            m_mouse = static_cast<QMouseEvent*>(event)->position();
            if (Commands.Edit.MouseMove(m_mouse))
                D.Form().MPaintBox()->update(); // the previews follow the mouse
            return false;
        default: return false;
        }
    }
};
} // namespace

TEditingCommands& RegisterEditingCommands(TMainFormDrawing& drawing)
{
    auto* wiring = new TEditingWiring(drawing);
    wiring->Commands.Register();
    return wiring->Commands;
}
