// The plug-in forms the ribbon opens, pressed through as a user goes: every
// action of every menu of each form (its menu bar and its pop-up menus),
// once with each dialog it opens confirmed by its 确定 and once with the
// dialog cancelled. The suite's sanitizer pass runs the same walk, so that a
// form or dialog that frees what it still uses stops it. Also the rail
// tool from the ribbon: its options confirmed with nothing changed on rows
// just imported, and a whole fine adjustment to its workbook.
#include "../WindowWalkTest.h"
#include "../../plugins/VeldmarFixtures.h"
#include "GalleryPick.h"
#include "ModalDialog.h"
#include "WindowClass.h"
#include "workbook/WorkbookReader.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTimer>

namespace {

using windowclass::ClassOf;

// Whether the window's class is defined in a module of the "Plugins" folder.
bool IsPlugInWindow(const QWidget* w) { return windowclass::ModuleOf(w).dir().dirName() == QStringLiteral("Plugins"); }

// A button's caption without its Alt key ("确定(&O)" → "确定(O)").
QString Caption(const QAbstractButton* b) { return b->text().remove(QLatin1Char('&')).trimmed(); }

QPushButton* ConfirmButton(QWidget* w)
{
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->isVisibleTo(w) && b->isEnabled() && Caption(b).startsWith(QStringLiteral("确定")))
            return b;
    return nullptr;
}

// Every action of the window's menus, those that close the window last.
QList<QPointer<QAction>> MenuActions(QWidget* w)
{
    QList<QPointer<QAction>> actions, closing;
    QSet<QAction*> seen;
    QList<QWidget*> menus;
    for (QMenuBar* bar : w->findChildren<QMenuBar*>())
        menus << bar;
    for (QMenu* menu : w->findChildren<QMenu*>())
        menus << menu;
    for (QWidget* menu : menus)
        for (QAction* a : menu->actions()) {
            if (a->isSeparator() || a->menu() || seen.contains(a))
                continue;
            seen.insert(a);
            const QString text = a->text().remove(QLatin1Char('&'));
            (text.startsWith(QStringLiteral("关闭")) || text.startsWith(QStringLiteral("退出")) ? closing : actions)
                << a;
        }
    return actions + closing;
}

class PlugInMenusWalk : public WindowWalkTest
{
protected:
    void VisitModal(QWidget* w) override
    {
        if (Closing(w) || w->property("walkWalking").toBool())
            return;
        if (m_depth == 0 && IsPlugInWindow(w) && !walked.contains(ClassOf(w))) {
            // Walked from the form's own event loop, where the dialogs its
            // actions open are met in turn.
            w->setProperty("walkWalking", true);
            QTimer::singleShot(0, w, [this, w = QPointer<QWidget>(w)] {
                if (w)
                    Walk(w);
                if (w) {
                    w->setProperty("walkWalking", false);
                    CloseModal(w);
                }
            });
            return;
        }
        if (m_depth > 0 && m_confirm && !w->property("walkConfirmed").toBool()) {
            if (QPushButton* ok = ConfirmButton(w)) {
                w->setProperty("walkConfirmed", true);
                confirmed << ClassOf(w);
                QTimer::singleShot(0, ok, [ok = QPointer<QPushButton>(ok)] {
                    if (ok)
                        ok->click();
                });
                return;
            }
        }
        CloseModal(w);
    }
    void VisitLeftOpen(QWidget* w) override
    {
        if (IsPlugInWindow(w) && !walked.contains(ClassOf(w)))
            Walk(w);
    }

    // Each action of the form's menus twice: its dialogs confirmed, then
    // cancelled.
    void Walk(QWidget* form)
    {
        walked.insert(ClassOf(form));
        ++m_depth;
        for (const QPointer<QAction>& a : MenuActions(form))
            for (const bool confirm : {true, false}) {
                if (!a || !a->isEnabled() || !form->isVisible())
                    continue;
                m_confirm = confirm;
                a->trigger();
                Settle();
                ++triggered;
            }
        --m_depth;
    }
    void Press(QAction* item)
    {
        if (!item || !item->isEnabled())
            return;
        item->trigger();
        Settle();
        FinishMode();
        CloseForms();
        Modes().ResetDrawingModesAndSelection();
        ClearMylinesStore();
    }

    QSet<QString> walked;  // the plug-in forms whose menus were walked
    QStringList confirmed; // the dialogs confirmed by their 确定
    int triggered = 0;

private:
    int m_depth = 0;
    bool m_confirm = false;
};

// The trolley points the rail tool's grid shows, by their names.
QStringList RailPoints(QWidget* form)
{
    QStringList points;
    if (auto* g = form->findChild<QTableWidget*>(QStringLiteral("AdvStringGrid1")))
        for (int r = 1; r < g->rowCount(); ++r)
            for (int c = 0; c < g->columnCount(); ++c)
                if (const QTableWidgetItem* i = g->item(r, c); i && i->text().startsWith(QLatin1Char('P'))) {
                    points << i->text();
                    break;
                }
    return points;
}

QAction* MenuAction(QWidget* form, const QString& menu, const QString& item)
{
    for (QMenuBar* bar : form->findChildren<QMenuBar*>())
        for (QAction* m : bar->actions())
            if (m->menu() && m->text() == menu)
                for (QAction* a : m->menu()->actions())
                    if (a->text() == item)
                        return a;
    return nullptr;
}

QPushButton* ButtonOf(QWidget* w, const QString& caption)
{
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (Caption(b).startsWith(caption) && b->isVisibleTo(w))
            return b;
    return nullptr;
}

class RailToolFromTheRibbon : public OrvixWindowTest
{};

} // namespace

TEST_F(PlugInMenusWalk, EveryMenuActionOfThePlugInFormsWithItsDialogsConfirmedAndCancelled)
{
    for (const QPointer<QAction>& item : RibbonPresses())
        Press(item);
    // The rail tool is among the forms, and its options among the dialogs
    // confirmed.
    EXPECT_TRUE(walked.contains(QStringLiteral("TVeldmar_frmMain")))
        << QStringList(walked.values()).join(u' ').toStdString();
    EXPECT_TRUE(confirmed.contains(QStringLiteral("TVeldmar_frmOption"))) << confirmed.join(u' ').toStdString();
    EXPECT_GT(triggered, 20);
}

// 测量计算 › 常用工具 › 轨道模拟调整: rows imported from a trolley file, then
// 工具 › 选项 › 确定 with nothing changed: the tool goes on with its rows and
// its list of configuration sets, the set still checked.
TEST_F(RailToolFromTheRibbon, OptionsConfirmedUnchangedKeepTheImportedRows)
{
    QTemporaryDir dir;
    TTrolleyFixture trolley;
    trolley.Rows = 12;
    const QString file = dir.filePath(QStringLiteral("trolley.csv"));
    TTrolleyFixture::Write(file, trolley.AmbergLines());

    QStringList pointsBefore, pointsAfter;
    QStringList sets;
    bool checked = false, ran = false;
    QString asked;
    WhenModal<QDialog>([&](QDialog& form) {
        ASSERT_EQ(form.objectName(), QStringLiteral("Veldmar_frmMain"));
        QAction* import = MenuAction(&form, QStringLiteral("数据"), QStringLiteral("导入"));
        QAction* options = MenuAction(&form, QStringLiteral("工具"), QStringLiteral("选项"));
        ASSERT_TRUE(import && options);
        WhenModal<QDialog>([&](QDialog& d) {
            ASSERT_EQ(d.windowTitle(), QStringLiteral("导入数据"));
            WhenModal<QFileDialog>([&](QFileDialog& f) {
                f.selectFile(file);
                static_cast<QDialog&>(f).accept();
            });
            ButtonOf(&d, QStringLiteral("浏览"))->click();
            ButtonOf(&d, QStringLiteral("确定"))->click();
        });
        import->trigger();
        pointsBefore = RailPoints(&form);
        WhenModal<QDialog>([&](QDialog& d) {
            ASSERT_EQ(d.windowTitle(), QStringLiteral("选项"));
            ButtonOf(&d, QStringLiteral("确定"))->click();
        });
        options->trigger();
        QApplication::processEvents();
        pointsAfter = RailPoints(&form);
        if (auto* list = form.findChild<QMenu*>(QStringLiteral("mnuSets")))
            for (QAction* a : list->actions()) {
                sets << a->text();
                checked = checked || a->isChecked();
            }
        ran = true;
        // Closing asks for the rows not yet saved; they are let go.
        MessageRecorder::current()->clear();
        MessageRecorder::current()->queueAnswer(IDNO);
        form.reject();
        asked = MessageRecorder::current()->lastText();
    });
    PickGalleryItem(118, QStringLiteral("轨道模拟调整"), 6);
    ASSERT_TRUE(ran);
    EXPECT_EQ(pointsBefore.size(), 12);
    EXPECT_EQ(pointsAfter, pointsBefore);
    EXPECT_EQ(sets, QStringList{QStringLiteral("缺省配置")});
    EXPECT_TRUE(checked);
    EXPECT_EQ(asked, QStringLiteral("是否保存当前工程?"));
}

// The rail fine adjustment as an engineer runs it from the ribbon: a trolley
// file imported, the step set to 1.5 mm under 工具 › 选项, the left rail of
// every row moved twice in plan (调整 › 平面调整, 左轨增加), then 数据 › 导出
// to a workbook, read back: the chainages are the file's, the left plane
// adjustment of each row is twice the step, and the statistics count every
// row.
TEST_F(RailToolFromTheRibbon, ImportOptionsAdjustmentAndTheWorkbookReadBack)
{
    QTemporaryDir dir;
    TTrolleyFixture trolley;
    trolley.Rows = 12;
    const QString file = dir.filePath(QStringLiteral("trolley.csv"));
    TTrolleyFixture::Write(file, trolley.AmbergLines());
    const QString book = dir.filePath(QStringLiteral("精调.xlsx"));
    const auto answerFile = [](const QString& path) {
        WhenModal<QFileDialog>([path](QFileDialog& f) {
            f.selectFile(path);
            static_cast<QDialog&>(f).accept();
        });
    };
    bool ran = false;
    WhenModal<QDialog>([&](QDialog& form) {
        QAction* import = MenuAction(&form, QStringLiteral("数据"), QStringLiteral("导入"));
        QAction* exportTo = MenuAction(&form, QStringLiteral("数据"), QStringLiteral("导出"));
        QAction* options = MenuAction(&form, QStringLiteral("工具"), QStringLiteral("选项"));
        QAction* plane = MenuAction(&form, QStringLiteral("调整"), QStringLiteral("平面调整"));
        QAction* leftAdd = MenuAction(&form, QStringLiteral("调整"), QStringLiteral("左轨增加"));
        ASSERT_TRUE(import && exportTo && options && plane && leftAdd);
        WhenModal<QDialog>([&](QDialog& d) {
            answerFile(file);
            ButtonOf(&d, QStringLiteral("浏览"))->click();
            ButtonOf(&d, QStringLiteral("确定"))->click();
        });
        import->trigger();
        WhenModal<QDialog>([&](QDialog& d) {
            for (QLabel* label : d.findChildren<QLabel*>())
                if (auto* step = qobject_cast<QLineEdit*>(label->buddy());
                    step && label->text() == QStringLiteral("调整步长："))
                    step->setText(QStringLiteral("1.5"));
            ButtonOf(&d, QStringLiteral("确定"))->click();
        });
        options->trigger();
        if (!plane->isChecked())
            plane->trigger();
        auto* grid = form.findChild<QTableWidget*>(QStringLiteral("AdvStringGrid1"));
        ASSERT_NE(grid, nullptr);
        // The rows dragged over, first to last.
        grid->setRangeSelected(QTableWidgetSelectionRange(1, 0, 12, grid->columnCount() - 1), true);
        leftAdd->trigger();
        leftAdd->trigger();
        MessageRecorder::current()->clear();
        answerFile(book);
        exportTo->trigger();
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("导出成功！"));
        MessageRecorder::current()->queueAnswer(IDNO);
        form.reject();
        ran = true;
    });
    PickGalleryItem(118, QStringLiteral("轨道模拟调整"), 6);
    ASSERT_TRUE(ran);
    ASSERT_TRUE(QFileInfo::exists(book));
    const TWorkbook read = ReadWorkbookFile(book);
    ASSERT_EQ(read.Sheets.size(), 3);
    const TWorkSheet& data = read.Sheets[0];
    EXPECT_EQ(data.Name, QStringLiteral("轨道几何参数"));
    int chainage = -1, leftPlane = -1;
    for (int c = 0; c < data.ColCount(); ++c) {
        if (data.Text(0, c) == QStringLiteral("里程"))
            chainage = c;
        if (data.Text(0, c) == QStringLiteral("左轨平面"))
            leftPlane = c;
    }
    ASSERT_GE(leftPlane, 0);
    ASSERT_EQ(data.RowCount(), 13);
    for (int r = 1; r <= 12; ++r) {
        ASSERT_NE(data.Find(r, chainage), nullptr) << r;
        EXPECT_DOUBLE_EQ(data.Find(r, chainage)->Number, 1000 + 0.625 * (r - 1)) << r;
        ASSERT_NE(data.Find(r, leftPlane), nullptr) << r;
        EXPECT_DOUBLE_EQ(data.Find(r, leftPlane)->Number, 2 * 1.5) << r;
    }
    EXPECT_EQ(read.Sheets[1].Name, QStringLiteral("调整量统计表"));
    EXPECT_EQ(read.Sheets[2].Text(4, 0), QStringLiteral("轨距"));
    EXPECT_EQ(read.Sheets[2].Find(4, 1)->Number, 12);
}
