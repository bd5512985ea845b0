// The help buttons of the program's windows, pressed as a user meets them
// from a new project (the program laid out as after installation, the
// build's bin folder): every ribbon command and gallery item, on an empty
// page and on a page with a selected rectangle, then every other button of
// the first window each one opens, and the editor of each object a press
// leaves on the page (on the page with the rectangle where the new page
// opens no window). Each help button opens the help page
// shipped beside the program with the desktop's program; where no program
// opens it, its path is shown and its folder offered.
#include "../WindowWalkTest.h"
#include "../OrvixWindow.h"
#include "desktop/DefaultProgram.h"
#include "project/Datap.h"
#include "records/MessageBox.h"
#include "WindowClass.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

const QString kFolderQuestion = QStringLiteral("没有能打开帮助文件的默认程序：\n");

using windowclass::ClassOf;

// The library that defines the window's class ("libtarvola_route_gui.so").
QString LibraryOf(const QWidget* w) { return windowclass::ModuleOf(w).fileName(); }

// The sections of the help page a window of the library may open.
QStringList SectionsOfLibrary(const QString& library)
{
    for (const char* area : {"route", "survey", "structure", "bridge", "tempworks", "railway"})
        if (library == QStringLiteral("libtarvola_%1_gui.so").arg(QLatin1String(area)))
            return {QLatin1String(area)};
    if (library == QStringLiteral("libtarvola_editor_gui.so"))
        return {QStringLiteral("drawing")};
    if (library == QStringLiteral("libtarvola_shell.so"))
        return {QStringLiteral("drawing"), QStringLiteral("explorer")};
    return {QStringLiteral("plugins")};
}

// What one press of a help button did.
struct THelpPress
{
    QString Class;   // the window's class
    QString Library; // the library defining it
    QString Window;  // its caption and the button's text
    QStringList Opened;
    QStringList Said;
};

class HelpButtonsTest : public WindowWalkTest
{
protected:
    // A desktop with a file manager and no browser: only folders open.
    bool OpenFile(const QString& f) override
    {
        m_opened << f;
        return QFileInfo(f).isDir();
    }
    // The folder of the help file is asked for; every other question is
    // answered No so that nothing changes.
    int Answer(const QString& text, unsigned short flags) override
    {
        m_said << text;
        if (text.startsWith(kFolderQuestion))
            return int(IDYES);
        return AnswerKeepingThings(flags);
    }
    void VisitLeftOpen(QWidget* w) override { PressHelp(w); }

    // The window's help buttons, each pressed once; the window is then left
    // for the caller to close.
    void PressHelp(QWidget* w)
    {
        if (m_visited.contains(w))
            return;
        m_visited.insert(w);
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            if (!(qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b)) || !b->isVisibleTo(w) ||
                !b->isEnabled() || !b->text().contains(QStringLiteral("帮助")))
                continue;
            m_opened.clear();
            m_said.clear();
            b->click();
            presses.append({ClassOf(w), LibraryOf(w), w->windowTitle() + QStringLiteral(" › ") + b->text().trimmed(),
                            m_opened, m_said});
        }
        m_opened.clear();
        m_said.clear();
    }
    // A modal window: its help pressed, then closed from the event loop. The
    // first window a press opens may first have one of its other buttons
    // clicked (m_button), which may lead to further windows.
    void VisitModal(QWidget* w) override
    {
        if (Closing(w))
            return;
        PressHelp(w);
        if (!m_first) {
            m_first = true;
            const QList<QPointer<QAbstractButton>> others = OtherButtons(w);
            m_buttons = int(others.size());
            if (m_button >= 0 && m_button < others.size()) {
                QTimer::singleShot(0, w, [b = others[m_button]] {
                    if (b)
                        b->click();
                });
                return;
            }
        }
        CloseModal(w);
    }
    // The buttons of a window other than its help, in order.
    static QList<QPointer<QAbstractButton>> OtherButtons(QWidget* w)
    {
        QList<QPointer<QAbstractButton>> buttons;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if ((qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b)) && b->isVisibleTo(w) &&
                b->isEnabled() && !b->text().contains(QStringLiteral("帮助")))
                buttons << b;
        return buttons;
    }
    void Finish()
    {
        Settle();
        FinishMode();
        CloseForms();
        Modes().ResetDrawingModesAndSelection();
    }

    // The item pressed on the page prepare leaves (and the button of the
    // first window it opens, -1 none), then the editor of each object it
    // left on the page. Returns the number of buttons of that window.
    int Press(QAction* item, const std::function<void()>& prepare, int button = -1)
    {
        if (!item || !item->isEnabled())
            return 0;
        if (prepare)
            prepare();
        m_first = false;
        m_button = button;
        m_buttons = 0;
        item->trigger();
        Finish();
        m_first = true;
        const int objects = GetMylinesGroupCount();
        for (int g = 1; g <= objects && g <= GetMylinesGroupCount(); ++g) {
            Modes().ResetDrawingModesAndSelection();
            SelectMylinesGroup(g);
            Exec(60);
            Finish();
        }
        ClearMylinesStore();
        return m_buttons;
    }

    // The help page the calculation forms open.
    static QString HelpPage() { return QFileInfo(HostAppPath() + FormHelpPage()).absoluteFilePath(); }

    QList<THelpPress> presses;

private:
    QStringList m_opened;
    QStringList m_said;
    QSet<QWidget*> m_visited;
    bool m_first = true;
    int m_button = -1;
    int m_buttons = 0;
};

// The help page asked for at the section of the window's area, its path
// shown and its folder opened; "无帮助文件" or nothing at all is a failure.
void ExpectHelpPageAndItsFolder(const THelpPress& p, const QString& page)
{
    SCOPED_TRACE((p.Class + QLatin1Char(' ') + p.Library + QLatin1Char(' ') + p.Window).toStdString());
    for (const QString& s : p.Said)
        EXPECT_FALSE(s.contains(QStringLiteral("无帮助文件"))) << s.toStdString();
    ASSERT_EQ(p.Opened.size(), 2) << "the help button did not open the help page";
    const QString file = p.Opened[0].section(QLatin1Char('#'), 0, 0);
    EXPECT_EQ(QFileInfo(file).absoluteFilePath(), page);
    EXPECT_TRUE(QFileInfo(file).isFile());
    EXPECT_TRUE(SectionsOfLibrary(p.Library).contains(p.Opened[0].section(QLatin1Char('#'), 1)))
        << p.Opened[0].toStdString();
    EXPECT_EQ(QFileInfo(p.Opened[1]).absoluteFilePath(), QFileInfo(page).absolutePath());
    ASSERT_EQ(p.Said.size(), 1);
    EXPECT_TRUE(p.Said[0].startsWith(kFolderQuestion)) << p.Said[0].toStdString();
    EXPECT_TRUE(p.Said[0].contains(QDir::toNativeSeparators(page))) << p.Said[0].toStdString();
}

TEST_F(HelpButtonsTest, EveryHelpButtonMetFromTheRibbonOpensTheShippedHelpPage)
{
    const QString page = HelpPage();
    ASSERT_TRUE(QFileInfo(page).isFile()) << page.toStdString();
    const QList<QPointer<QAction>> items = RibbonPresses();
    QList<int> buttons;
    for (const QPointer<QAction>& item : items)
        buttons << Press(item, {});
    const auto rectangle = [this] { DrawSelectedRectangle(); };
    QList<int> buttonsOnRectangle;
    for (const QPointer<QAction>& item : items)
        buttonsOnRectangle << Press(item, rectangle);
    // Every other button of the first window each one opens, and the
    // windows and objects that button leads to; on the page with the
    // rectangle where the new page opens no window (a conversion needs an
    // object).
    for (int i = 0; i < items.size(); ++i) {
        const bool onRectangle = buttons[i] == 0;
        for (int b = 0; b < (onRectangle ? buttonsOnRectangle[i] : buttons[i]); ++b)
            Press(items[i], onRectangle ? std::function<void()>(rectangle) : std::function<void()>(), b);
    }

    QSet<QString> windows;
    for (const THelpPress& p : presses) {
        ExpectHelpPageAndItsFolder(p, page);
        windows.insert(p.Class);
    }
    // The walk meets the windows of the safety, survey and structure
    // calculations.
    for (const char* w : {"TManTangGrid_Frm", "TGGBeiLei_Frm", "TGouJianGrid_Frm", "TBridgeTemStrctureFm",
                          "TxgObjectFm", "TJiSuanMoShi_Frm", "Tshuizhunfm1", "TPinChaFm", "TPinChaYanMiFm1",
                          "TForceTransformFm", "TBoxSecFm", "TTypeSecFm", "TLeaderLineForm"})
        EXPECT_TRUE(windows.contains(QString::fromLatin1(w))) << w;
}

// A desktop whose browser opens the page: the page is opened and nothing
// is said (the full-hall scaffold table of 功能表格).
TEST_F(HelpButtonsTest, HelpPageOpenedSaysNothing)
{
    QStringList opened;
    SetDefaultProgramOpener([&opened](const QString& f) {
        opened << f;
        return true;
    });
    for (const QPointer<QAction>& item : RibbonPresses())
        if (item->text().trimmed() == QStringLiteral("满堂支架布置表"))
            Press(item, {});
    ASSERT_EQ(presses.size(), 1);
    EXPECT_EQ(presses[0].Class, QStringLiteral("TManTangGrid_Frm"));
    EXPECT_TRUE(presses[0].Said.isEmpty()) << presses[0].Said.join(u'|').toStdString();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], HelpPage() + QStringLiteral("#tempworks"));
}

} // namespace
