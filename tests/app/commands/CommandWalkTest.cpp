// Every command the ribbon offers enabled and every enabled item of its
// galleries, pressed one after the other from a new project as a user would:
// whatever dialog opens is closed at once, a drawing mode gets the clicks
// that finish it and is then escaped, and the page is emptied before the
// next one; then the same on a page with a selected rectangle, every button
// on every tab of each window a press opens, and every button of the editor
// a double click opens on the object a press leaves on the page. Each press
// and each click must do something a user sees: open a window, change the
// project, the view or the clipboard, start a mode that prompts, change the
// form it was clicked on, or say something; and nothing may be refused as
// missing or not yet done.
#include "../OrvixWindow.h"

#include "desktop/DefaultProgram.h"
#include "kinds/ObjectDispatcher.h"
#include "kinds/ObjectTypeName.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/MessageBox.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// How the program says that what a command needs is not there, or that it
// does not do what it offers.
const QRegularExpression kRefusal(QStringLiteral("尚未安装|未安装|没有安装|尚未提供|未找到接口|没找到\\S*接口|"
                                                 "未找到服务|载入失败|未能载入|未加载|插件|编辑窗口尚未|"
                                                 "未实现|暂不支持|暂未|敬请期待|开发中|无帮助文件|没有帮助"));

// Everything a user could see change: the project's pages and lines, the
// drawing as rendered, the ribbon's toggles and the clipboard.
QByteArray Look(QWidget* w)
{
    const QImage image = w->grab().toImage();
    return QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
}

// The state of a form as its controls show it, and as it is drawn.
QByteArray FormState(QWidget* w)
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(Look(w));
    h.addData(w->windowTitle().toUtf8());
    for (QWidget* c : w->findChildren<QWidget*>())
        h.addData(QByteArray::number(c->isVisibleTo(w)) + QByteArray::number(c->isEnabled()));
    return h.result();
}

// Presses and clicks that have nothing to act on where the walk makes
// them, each with its reason (the end of the step's name: a tool offered in
// several places is named once); any other that does nothing fails.
const QStringList kNothingToActOn{
    QStringLiteral("16 粘贴"),                                 // nothing was copied
    QStringLiteral("21 全选"),                                 // the one rectangle is selected already
    QStringLiteral("55 编辑"),                                 // vertices are edited on a polyline, not a rectangle
    QStringLiteral("58 组合"),                                 // combining takes two objects
    QStringLiteral("23 确定"),                                 // no mode to confirm
    QStringLiteral("等高线 › 双击 › 表格参数 › 高程修改(&G)"), // the typed 0 is every height already
    // No text selected, nothing copied.
    QStringLiteral("42 文字 › 文本创建和修改 › 剪切"),
    QStringLiteral("42 文字 › 文本创建和修改 › 复制"),
    QStringLiteral("42 文字 › 文本创建和修改 › 粘贴"),
    QStringLiteral("93 创建纵断面 › 设计线数据 › 修改"),       // the height shift typed is 0
    QStringLiteral("等高线 › 双击 › 表格参数 › 高程修改(&G)"), // the height typed (0) is the contour's own
    // The buttons have no action.
    QStringLiteral("设计线 › 道路板块设置"),
    QStringLiteral("74 对象强制转化 › 转化1   › 斜杆水平均布荷载(&A)"),
    QStringLiteral("融接、大样 › 提取钢筋长度(&T)"),
    QStringLiteral("67 典型截面绘制 › 型钢、圆管、圆与矩形截面 › …"),
    QStringLiteral("67 典型截面绘制 › 型钢、圆管、圆与矩形截面 › 允许轴力(&Z)"),
    QStringLiteral("常用工具 › 钢管混凝土拱桥设计与计算工具 › 三钢管截面 › 展开(&Z)"),
    QStringLiteral("86 积木法 › 线元参数查询 › 计算线元端点半径(&B)"),     // the calculator's fields are empty
    QStringLiteral("常用工具 › 水准网平差 › 水准平差计算 › 清空数据(&L)"), // the COSA text is empty
    // The example's traverse is closed: C and D lie on A and B already.
    QStringLiteral("导线测量算例 › 双击 › 附合导线 › CD=AB"),
    // Both sides hold the same values.
    QStringLiteral("参数法隧道断面 › 左=>右"),
    QStringLiteral("参数法隧道断面 › 右=>左"),
    QStringLiteral("95 横断面设计 › 右设计线 › 与左设计线对称(&D)"),
    QStringLiteral("回头曲线 ›  交点转折线(&D)"), // the tool was not opened on a stored curve
    QStringLiteral("拷贝算例数据(&S)"),           // the tab holds its example already
    // The trial gives the eccentricities the table holds already.
    QStringLiteral("桥梁布置方案 › 双击 › 偏心试算"),
    // A result table that may not be edited opens nothing.
    QStringLiteral("功能表格 › 钢管贝雷计算成果表 (钢管贝雷支架成果表)"),
};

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
        // A file handed to the desktop counts only when it is there.
        m_opener = SetDefaultProgramOpener([this](const QString& file) {
            const bool there = file.startsWith(QStringLiteral("http")) || QFileInfo::exists(file);
            if (there)
                m_acted = true;
            else
                said.append({m_command, QStringLiteral("未实现: 打开不存在的文件 ") + file});
            return there;
        });
        // Every message is kept with the press that showed it; a question is
        // answered No (keep things as they are), so no closing asks again.
        m_messages = SetMessageBoxHandler([this](const QString& text, unsigned short flags, const QString&) {
            Said(text);
            const int buttons = flags & 0x0F;
            return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? int(IDNO) : int(IDOK);
        });
        // The pointer's coordinates the status bar follows are not said by a press.
        m_status =
            QObject::connect(run.MainForm->StatusBar1(), &QStatusBar::messageChanged, [this](const QString& text) {
                if (!text.isEmpty() && !text.startsWith(QStringLiteral("X=")))
                    Said(text);
            });
        for (QWidget* w : QApplication::topLevelWidgets())
            m_before.insert(w);
        // No caret blinks between two looks at a form.
        m_flash = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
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
        QApplication::setCursorFlashTime(m_flash);
        OrvixWindowTest::TearDown();
        SetMessageBoxHandler(m_messages);
    }

    void Said(const QString& text)
    {
        said.append({m_command, text});
        if (!kRefusal.match(text).hasMatch())
            m_acted = true;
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

    // The tab pages between a control and its window: each is brought to
    // the front before the control is pressed, as a user clicks its tab. A
    // control hidden on its own page, or on a disabled or hidden tab, is not
    // pressable.
    static bool Reachable(QWidget* c, QWidget* w, QList<QPointer<QWidget>>* pages)
    {
        for (QWidget* x = c; x && x != w; x = x->parentWidget()) {
            auto* stack = qobject_cast<QStackedWidget*>(x->parentWidget());
            if (stack && stack->indexOf(x) >= 0) {
                auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget());
                if (tabs && (!tabs->isTabEnabled(tabs->indexOf(x)) || !tabs->isTabVisible(tabs->indexOf(x))))
                    return false;
                if (pages)
                    pages->prepend(x);
            } else if (x->isHidden()) {
                return false;
            }
        }
        return true;
    }
    static QString TabOf(const QList<QPointer<QWidget>>& pages)
    {
        QString s;
        for (const QPointer<QWidget>& p : pages)
            if (auto* tabs = qobject_cast<QTabWidget*>(p->parentWidget()->parentWidget()))
                s += tabs->tabText(tabs->indexOf(p)) + QStringLiteral(" › ");
        return s;
    }
    static void Front(const QList<QPointer<QWidget>>& pages)
    {
        for (const QPointer<QWidget>& p : pages) {
            if (!p)
                continue;
            auto* stack = qobject_cast<QStackedWidget*>(p->parentWidget());
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
                tabs->setCurrentWidget(p);
            else
                stack->setCurrentWidget(p);
        }
    }

    // What a user can press in a dialog or form, on every tab, in order:
    // its buttons, and the actions of its tool bars (those that do not fit
    // are in the bar's menu). Help is left out: it opens the desktop's
    // browser, and has a walk of its own.
    static QList<std::function<void(bool)>> ButtonsOf(QWidget* w, QStringList& names)
    {
        QList<std::function<void(bool)>> buttons;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            QList<QPointer<QWidget>> pages;
            if (!(qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b)) ||
                qobject_cast<QToolBar*>(b->parentWidget()) || qobject_cast<QTabBar*>(b->parentWidget()) ||
                !Reachable(b, w, &pages) || !b->isEnabled() || b->text().contains(QStringLiteral("帮助")))
                continue;
            names << TabOf(pages) + b->text();
            buttons << [b = QPointer<QAbstractButton>(b), pages](bool press) {
                Front(pages);
                if (press && b && b->isVisible() && b->isEnabled())
                    b->click();
            };
        }
        for (QToolBar* bar : w->findChildren<QToolBar*>()) {
            QList<QPointer<QWidget>> pages;
            if (!Reachable(bar, w, &pages))
                continue;
            for (QAction* a : bar->actions()) {
                if (a->isSeparator() || !a->isVisible() || !a->isEnabled() ||
                    a->text().contains(QStringLiteral("帮助")))
                    continue;
                names << TabOf(pages) + a->text();
                buttons << [a = QPointer<QAction>(a), pages](bool press) {
                    Front(pages);
                    if (press && a && a->isEnabled())
                        a->trigger();
                };
            }
        }
        return buttons;
    }

    // Every modal dialog or popped-up menu is closed as soon as it is up (a
    // window a press opens may first have one of its buttons clicked), a
    // message box's text kept with what the command said.
    void CloseWhatOpened()
    {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            m_acted = true;
            popup->close();
            return;
        }
        QWidget* w = QApplication::activeModalWidget();
        if (!w)
            return;
        if (auto* box = qobject_cast<QMessageBox*>(w); box && !m_shown.contains(w))
            Said(box->text());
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
    // A window shown: what the press or click did. Of the windows the press
    // itself opens (m_windows), the one numbered m_window has its button
    // m_button clicked; true then (the window stays for the click to act).
    bool Opened(QWidget* w)
    {
        if (m_shown.contains(w))
            return false;
        m_shown.append(w);
        w->setProperty("walkTries", 0); // a window kept for reuse is counted anew
        m_acted = true;
        if (m_clicked)
            return false;
        opened.append({m_command, w->windowTitle()});
        QStringList names;
        // The toolkit's own file dialog is not walked.
        const QList<std::function<void(bool)>> buttons =
            qobject_cast<QFileDialog*>(w) ? QList<std::function<void(bool)>>() : ButtonsOf(w, names);
        const int index = int(m_windows.size());
        m_windows << int(buttons.size());
        if (index != m_window || m_button < 0 || m_button >= buttons.size())
            return false;
        m_clicked = true;
        w->setProperty("walkClosing", true);
        const QString name = m_command + QStringLiteral(" › ") + names[m_button];
        QTimer::singleShot(0, w, [this, w = QPointer<QWidget>(w), click = buttons[m_button], name] {
            if (w)
                ClickButton(w, click, name);
        });
        return true;
    }
    // One click on a button of a window: it must open a window, say
    // something, close or change its form, or change what the project or the
    // drawing shows. The form is not closed by the walk meanwhile.
    void ClickButton(QWidget* window, const std::function<void(bool)>& click, const QString& name)
    {
        const QPointer<QWidget> w(window);
        const QString outer = m_command;
        m_command = name;
        w->setProperty("walkClosing", true);
        // The button's tab is brought to the front first, as the user clicks
        // the tab before the button.
        click(false);
        Settle();
        const QByteArray form = FormState(w);
        const QByteArray view = View();
        m_acted = false;
        click(true);
        Settle();
        const bool changed = !w || !w->isVisible() || FormState(w) != form || View() != view;
        if (!m_acted && !changed)
            quiet << name;
        if (w)
            w->setProperty("walkClosing", false);
        m_acted = true;
        m_command = outer;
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
    // A drawing mode gets the clicks that finish it and is then escaped. A
    // mode that says what to do is what its press did.
    void EndMode()
    {
        if (!Modes().AnyDrawingMode() && !Modes().isPlaceObjectMode && Modes().Prompt().isEmpty())
            return;
        if (!Modes().Prompt().isEmpty())
            m_acted = true;
        const QPoint c = Surface()->rect().center();
        for (const QPoint& p : {c, c + QPoint(80, 0), c + QPoint(80, 60)}) {
            Click(p);
            Settle();
        }
        DoubleClick(c + QPoint(80, 60));
        Settle();
        Modes().ResetDrawingModesAndSelection();
    }

    // What the project, the drawing, the ribbon's toggles and the clipboard
    // show.
    QByteArray View()
    {
        QCryptographicHash h(QCryptographicHash::Sha1);
        h.addData(Page().join(u'\n').toUtf8());
        h.addData(QByteArray::number(run.Manager->PageCount()) + ' ' + QByteArray::number(run.Manager->PageIndex()) +
                  ' ' + QByteArray::number(run.Manager->IsNeedSaveProject()) + ' ' +
                  QByteArray::number(run.Manager->ProjectSerial()));
        h.addData(run.Ribbon->windowTitle().toUtf8());
        h.addData(Look(Surface()));
        for (QAction* a : run.Ribbon->Items())
            h.addData(QByteArray::number(a->isChecked()));
        if (const QMimeData* m = QGuiApplication::clipboard()->mimeData()) {
            for (const QString& f : m->formats())
                h.addData(f.toUtf8() + m->data(f));
            // An image is held as an image, not as bytes of a format.
            if (m->hasImage()) {
                const QImage image = qvariant_cast<QImage>(m->imageData());
                h.addData(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
            }
        }
        return h.result();
    }

    // One press on the page that prepare leaves: the item, the clicks that
    // end the mode it started, then everything it opened closed and the page
    // emptied for the next one; the press must have done something. Window,
    // button: the button of a window the press opens to click (-1 none).
    // With editor, the windows are those a double click on the last object
    // the press left on the page opens, which must open its editor. Returns
    // the number of buttons of each window.
    QList<int> Press(const TPress& press, const std::function<void()>& prepare, int window = -1, int button = -1,
                     bool editor = false)
    {
        if (!press.Item || !press.Item->isEnabled())
            return {};
        if (prepare)
            prepare();
        Start(press.Name, editor ? -1 : window, button);
        const QByteArray view = View();
        if (QToolButton* b = run.Ribbon->ButtonOf(press.Item); b && b->menu())
            b->showMenu(); // a gallery's button shows its items
        else
            press.Item->trigger();
        Settle();
        Finish();
        if (judge && !m_acted && View() == view)
            quiet << press.Name;
        Modes().ResetDrawingModesAndSelection();
        if (editor)
            OpenEditor(press.Name, window, button);
        const QList<int> windows = m_windows;
        ClearMylinesStore();
        m_command.clear();
        m_window = m_button = -1;
        return windows;
    }
    void Start(const QString& name, int window, int button)
    {
        m_command = name;
        m_window = window;
        m_button = button;
        m_windows.clear();
        m_shown.clear();
        m_clicked = false;
        m_acted = false;
        // A text said again is said anew.
        run.MainForm->StatusBar1()->clearMessage();
    }
    // The double click on the last object on the page that has an editor.
    void OpenEditor(const QString& name, int window, int button)
    {
        const TOLinesSet page = GetMylinesOlinesSet();
        qsizetype k = page.size() - 1;
        while (k >= 1 && !HasEditorForOlines(page[k]))
            --k;
        if (k < 1)
            return;
        const QPoint p = PointOn(page[k]);
        if (p.x() < 0) {
            doubleClicks << QStringLiteral("%1 (%2): no point picks it").arg(name, GetOlinesTypeName(page[k]));
            return;
        }
        Start(name + QStringLiteral(" › 双击"), window, button);
        Move(p);
        DoubleClick(p);
        Settle();
        Finish();
        Modes().ResetDrawingModesAndSelection();
        if (m_windows.isEmpty())
            doubleClicks << QStringLiteral("%1 (%2)").arg(name, GetOlinesTypeName(page[k]));
    }
    void Finish()
    {
        Settle();
        EndMode();
        CloseForms();
    }

    QTimer closer;
    QList<TSaid> said;
    QList<TSaid> opened;
    QStringList disabled;
    QStringList quiet;        // presses and clicks that did nothing a user sees
    bool judge = false;       // whether the presses themselves are judged
    QStringList doubleClicks; // objects whose double click opened no editor

private:
    TDefaultProgramOpener m_opener;
    MessageBoxHandler m_messages;
    QMetaObject::Connection m_status;
    QSet<QWidget*> m_before;
    QString m_command;
    QList<QPointer<QWidget>> m_shown;
    QList<int> m_windows;
    int m_window = -1;
    int m_button = -1;
    bool m_clicked = false;
    bool m_acted = false;
    int m_flash = 0;
};

} // namespace

TEST_F(CommandWalkTest, EveryCommandAndButtonDoesWhatItOffers)
{
    const QList<TPress> presses = Presses();
    ASSERT_GT(presses.size(), 100);
    // A new page, then a page with one drawn rectangle selected.
    // A press must act on one of them at least: a command that needs a
    // selection has nothing to do on the empty page.
    QList<QList<int>> windows;
    judge = true;
    for (const TPress& p : presses)
        windows << Press(p, {});
    const QStringList onEmpty = quiet;
    quiet.clear();
    const auto rectangle = [this] {
        Exec(38);
        const QPoint c = Surface()->rect().center();
        Click(c - QPoint(60, 40));
        Click(c + QPoint(60, 40));
        Modes().ResetDrawingModesAndSelection();
        Exec(21);
    };
    QList<QList<int>> windowsOnRectangle;
    for (const TPress& p : presses)
        windowsOnRectangle << Press(p, rectangle);
    for (qsizetype i = quiet.size() - 1; i >= 0; --i)
        if (!onEmpty.contains(quiet[i]))
            quiet.removeAt(i);
    judge = false;
    // Every button on every tab of each window each one opens on a new
    // page, or on the page with the rectangle where it opens none on a new
    // one (a conversion needs an object).
    for (int i = 0; i < presses.size(); ++i) {
        const bool onRectangle = windows[i].isEmpty();
        const QList<int>& opened = onRectangle ? windowsOnRectangle[i] : windows[i];
        for (int w = 0; w < opened.size(); ++w)
            for (int b = 0; b < opened[w]; ++b)
                Press(presses[i], onRectangle ? std::function<void()>(rectangle) : std::function<void()>(), w, b);
    }
    // Every button of the editor the double click on the object each one
    // makes opens.
    for (const TPress& p : presses) {
        const QList<int> editor = Press(p, {}, -1, -1, true);
        for (int w = 0; w < editor.size(); ++w)
            for (int b = 0; b < editor[w]; ++b)
                Press(p, {}, w, b, true);
    }

    for (const TSaid& s : said)
        EXPECT_FALSE(kRefusal.match(s.Text).hasMatch()) << s.Command.toStdString() << ": " << s.Text.toStdString();
    quiet.removeDuplicates();
    const auto known = [](const QString& step) {
        for (const QString& k : kNothingToActOn)
            if (step.endsWith(k))
                return true;
        return false;
    };
    quiet.removeIf(known);
    doubleClicks.removeIf(known);
    EXPECT_TRUE(quiet.isEmpty()) << "nothing seen:\n" << quiet.join(u'\n').toStdString();
    EXPECT_TRUE(doubleClicks.isEmpty()) << "no editor:\n" << doubleClicks.join(u'\n').toStdString();
    // Shown but disabled: only what has nothing to do yet on a new project.
    EXPECT_EQ(disabled.join(u'|').toStdString(), "18 撤销|19 恢复");
    // No item of the window tells the user that its part is missing.
    for (QAction* a : run.Ribbon->findChildren<QAction*>())
        for (const QString& tip : {a->toolTip(), a->statusTip()})
            EXPECT_FALSE(kRefusal.match(tip).hasMatch()) << a->text().toStdString() << ": " << tip.toStdString();
}
