// Every command the ribbon offers enabled and every enabled item of its
// galleries, pressed one after the other from a new project as a user would:
// whatever dialog opens is closed at once, a drawing mode gets the clicks
// that finish it and is then escaped, and the page is emptied before the
// next one; then the same on a page with a selected rectangle, and every
// button of the first window each one opens, and every button of the editor
// of the object each one leaves on the page. None may refuse for want of a
// form, an editor, a plug-in, an interface or a module.
#include "../OrvixWindow.h"

#include "desktop/DefaultProgram.h"
#include "pagestore/PageLineStore.h"
#include "records/MessageBox.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// How the program says that what a command needs is not there.
const QRegularExpression kRefusal(QStringLiteral("尚未安装|未安装|没有安装|尚未提供|未找到接口|没找到\\S*接口|"
                                                 "未找到服务|载入失败|未能载入|未加载|插件|编辑窗口尚未"));

struct TSaid
{
    QString Command;
    QString Text;
};

struct TPress
{
    QString Name;
    QPointer<QAction> Item;
};

class CommandWalkTest : public OrvixWindowTest
{
protected:
    void SetUp() override
    {
        OrvixWindowTest::SetUp();
        m_opener = SetDefaultProgramOpener([](const QString&) { return true; });
        // Every message is kept with the press that showed it; a question is
        // answered No (keep things as they are), so no closing asks again.
        m_messages = SetMessageBoxHandler([this](const QString& text, unsigned short flags, const QString&) {
            said.append({m_command, text});
            const int buttons = flags & 0x0F;
            return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? int(IDNO) : int(IDOK);
        });
        m_status =
            QObject::connect(run.MainForm->StatusBar1(), &QStatusBar::messageChanged, [this](const QString& text) {
                if (!text.isEmpty())
                    said.append({m_command, text});
            });
        for (QWidget* w : QApplication::topLevelWidgets())
            m_before.insert(w);
        closer.setInterval(1);
        QObject::connect(&closer, &QTimer::timeout, [this] { CloseWhatOpened(); });
        closer.start();
    }
    void TearDown() override
    {
        closer.stop();
        QObject::disconnect(m_status);
        CloseForms();
        Modes().ResetDrawingModesAndSelection();
        ClearMylinesStore();
        SetDefaultProgramOpener(m_opener);
        OrvixWindowTest::TearDown();
        SetMessageBoxHandler(m_messages);
    }

    // The commands, each once, in the ribbon's order, then the items of
    // every gallery. Items shown but disabled are kept with their tips.
    QList<TPress> Presses()
    {
        QList<TPress> presses;
        QList<QAction*> galleries;
        QSet<int> seen;
        for (QAction* a : run.Ribbon->Items()) {
            const int id = a->property("Tag").toInt();
            if (id <= 0 || seen.contains(id))
                continue;
            seen.insert(id);
            if (!a->isVisible())
                continue;
            if (!a->isEnabled()) {
                disabled << QStringLiteral("%1 %2").arg(id).arg(a->text());
                continue;
            }
            if (id != 10) // 退出 ends the program
                presses.append({QStringLiteral("%1 %2").arg(id).arg(a->text()), a});
            if (QToolButton* b = run.Ribbon->ButtonOf(a); b && b->menu())
                galleries << a;
        }
        for (QAction* g : galleries)
            for (QAction* entry : run.Ribbon->ButtonOf(g)->menu()->actions()) {
                if (entry->isSeparator() || entry->menu())
                    continue;
                const QString name = QStringLiteral("%1 › %2").arg(g->text(), entry->text().trimmed());
                if (entry->isEnabled())
                    presses.append({name, entry});
                else
                    disabled << name;
            }
        return presses;
    }

    // What a user can press in a dialog or form, in order: its buttons, and
    // the actions of its tool bars (those that do not fit are in the bar's
    // menu). Help is left out: it opens the desktop's browser.
    static QList<std::function<void()>> ButtonsOf(QWidget* w, QStringList& names)
    {
        QList<std::function<void()>> buttons;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            if (!(qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b)) ||
                qobject_cast<QToolBar*>(b->parentWidget()) || !b->isVisibleTo(w) || !b->isEnabled() ||
                b->text().contains(QStringLiteral("帮助")))
                continue;
            names << b->text();
            buttons << [b = QPointer<QAbstractButton>(b)] {
                if (b)
                    b->click();
            };
        }
        for (QToolBar* bar : w->findChildren<QToolBar*>())
            for (QAction* a : bar->actions()) {
                if (a->isSeparator() || !a->isVisible() || !a->isEnabled() ||
                    a->text().contains(QStringLiteral("帮助")))
                    continue;
                names << a->text();
                buttons << [a = QPointer<QAction>(a)] {
                    if (a)
                        a->trigger();
                };
            }
        return buttons;
    }

    // The first window a press opens may have one of its buttons clicked
    // (m_button); every modal dialog or popped-up menu is then closed as
    // soon as it is up, a message box's text kept with what the command said.
    void CloseWhatOpened()
    {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            return;
        }
        QWidget* w = QApplication::activeModalWidget();
        if (!w)
            return;
        if (auto* box = qobject_cast<QMessageBox*>(w))
            said.append({m_command, box->text()});
        if (w->property("walkClosing").toBool() || Opened(w))
            return;
        const int tries = w->property("walkTries").toInt() + 1;
        w->setProperty("walkTries", tries);
        if (tries > 20) {
            ADD_FAILURE() << m_command.toStdString() << ": " << w->windowTitle().toStdString() << " does not close";
            w->hide();
            return;
        }
        // Closed from the event loop, so that a question its closing asks is
        // closed in turn.
        w->setProperty("walkClosing", true);
        QTimer::singleShot(0, w, [w] {
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
            else
                w->close();
            w->setProperty("walkClosing", false);
        });
    }
    // True when a button of the first window opened was clicked (the window
    // stays for the click to act).
    bool Opened(QWidget* w)
    {
        if (m_first)
            return false;
        m_first = true;
        opened.append({m_command, w->windowTitle()});
        QStringList names;
        const QList<std::function<void()>> buttons = ButtonsOf(w, names);
        m_buttons = int(buttons.size());
        if (m_button < 0 || m_button >= buttons.size())
            return false;
        m_command += QStringLiteral(" › ") + names[m_button];
        QTimer::singleShot(0, w, buttons[m_button]);
        return true;
    }
    // The windows a command left open beside the ribbon window.
    void CloseForms()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != run.Ribbon && !m_before.contains(w)) {
                if (Opened(w)) {
                    Settle();
                    EndMode();
                }
                w->close();
            }
        QApplication::processEvents();
    }
    void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    // A drawing mode gets the clicks that finish it and is then escaped.
    void EndMode()
    {
        if (!Modes().AnyDrawingMode() && !Modes().isPlaceObjectMode && Modes().Prompt().isEmpty())
            return;
        const QPoint c = Surface()->rect().center();
        for (const QPoint& p : {c, c + QPoint(80, 0), c + QPoint(80, 60)}) {
            Click(p);
            Settle();
        }
        DoubleClick(c + QPoint(80, 60));
        Settle();
        Modes().ResetDrawingModesAndSelection();
    }

    // One press on the page that prepare leaves: the item, the clicks that
    // end the mode it started, then everything it opened closed and the page
    // emptied for the next one. Button: the button of the first window
    // opened to click (-1 none). With editor, that window is the editor of
    // the last object the press left on the page (command 对象). Returns the
    // number of buttons that window has.
    int Press(const TPress& press, const std::function<void()>& prepare, int button = -1, bool editor = false)
    {
        if (!press.Item || !press.Item->isEnabled())
            return 0;
        if (prepare)
            prepare();
        m_command = press.Name;
        m_first = editor;
        m_button = button;
        m_buttons = 0;
        press.Item->trigger();
        Finish();
        if (editor && GetMylinesGroupCount() > 0) {
            m_command = press.Name + QStringLiteral(" › 对象");
            m_first = false;
            SelectMylinesGroup(GetMylinesGroupCount());
            Exec(60);
            Finish();
        }
        ClearMylinesStore();
        m_command.clear();
        m_button = -1;
        return m_buttons;
    }
    void Finish()
    {
        Settle();
        EndMode();
        CloseForms();
        Modes().ResetDrawingModesAndSelection();
    }

    QTimer closer;
    QList<TSaid> said;
    QList<TSaid> opened;
    QStringList disabled;

private:
    TDefaultProgramOpener m_opener;
    MessageBoxHandler m_messages;
    QMetaObject::Connection m_status;
    QSet<QWidget*> m_before;
    QString m_command;
    bool m_first = false;
    int m_button = -1;
    int m_buttons = 0;
};

} // namespace

TEST_F(CommandWalkTest, NoCommandRefusesForWantOfAFormOrAPlugIn)
{
    const QList<TPress> presses = Presses();
    ASSERT_GT(presses.size(), 100);
    // A new page, then a page with one drawn rectangle selected.
    QList<int> buttons;
    for (const TPress& p : presses)
        buttons << Press(p, {});
    const auto rectangle = [this] {
        Exec(38);
        const QPoint c = Surface()->rect().center();
        Click(c - QPoint(60, 40));
        Click(c + QPoint(60, 40));
        Modes().ResetDrawingModesAndSelection();
        Exec(21);
    };
    for (const TPress& p : presses)
        Press(p, rectangle);
    // Every button of the first window each one opens on a new page.
    for (int i = 0; i < presses.size(); ++i)
        for (int b = 0; b < buttons[i]; ++b)
            Press(presses[i], {}, b);
    // Every button of the editor of the object each one makes.
    for (const TPress& p : presses)
        for (int b = 0, n = Press(p, {}, -1, true); b < n; ++b)
            Press(p, {}, b, true);

    for (const TSaid& s : said)
        EXPECT_FALSE(kRefusal.match(s.Text).hasMatch()) << s.Command.toStdString() << ": " << s.Text.toStdString();
    // Shown but disabled: only what has nothing to do yet on a new project.
    EXPECT_EQ(disabled, (QStringList{QStringLiteral("18 撤销"), QStringLiteral("19 恢复")}));
    // No item of the window tells the user that its part is missing.
    for (QAction* a : run.Ribbon->findChildren<QAction*>())
        for (const QString& tip : {a->toolTip(), a->statusTip()})
            EXPECT_FALSE(kRefusal.match(tip).hasMatch()) << a->text().toStdString() << ": " << tip.toStdString();
}
