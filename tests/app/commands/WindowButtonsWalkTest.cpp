// The buttons of the windows the ribbon's commands open on a new project,
// on each of their tabs: no two buttons a window shows at once answer the
// same Alt key (Qt then only moves the focus between them and clicks
// neither), and every help button shown is connected to an action.
#include "../WindowWalkTest.h"

#include "arch/ArchCalculationFm.h"
#include "bars/InflObjectFm.h"
#include "commands/PageActions.h"
#include "formwork/MubanFm.h"
#include "sections/SteelTubeBrigeSectionFm.h"
#include "segments/LiveLoadFm.h"
#include "space/HzcshFm.h"

#include "desktop/DefaultProgram.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"

#include <QAbstractButton>
#include <QDialog>
#include <QKeySequence>
#include <QMetaMethod>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <memory>
#include <vector>

namespace {

// QObject::isSignalConnected, which QObject keeps for its subclasses.
struct TSignalPeek : QObject
{
    using QObject::isSignalConnected;
};

bool ClickIsConnected(const QAbstractButton* b)
{
    constexpr auto connected = &TSignalPeek::isSignalConnected;
    return (b->*connected)(QMetaMethod::fromSignal(&QAbstractButton::clicked));
}

// What a window shows that answers nothing or answers twice.
struct TButtonFault
{
    QString Window;
    QString Fault;
};

// The Alt key of a caption ("计算(&C)" → Alt+C); empty when it has none.
QString AltKey(const QString& text)
{
    const QKeySequence k = QKeySequence::mnemonic(text);
    return k.isEmpty() ? QString() : k.toString();
}

// The faults of one window: its buttons shown at once (on the shown tab,
// enabled) grouped by their Alt key, and its help buttons without a
// receiver of their click.
QList<TButtonFault> FaultsOf(QWidget* w)
{
    QList<TButtonFault> faults;
    QMap<QString, QStringList> byKey;
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(w) || !b->isEnabled())
            continue;
        const QString key = AltKey(b->text());
        if (!key.isEmpty())
            byKey[key] << b->text();
        const bool help = (qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b)) &&
                          b->text().contains(QStringLiteral("帮助"));
        if (help && !ClickIsConnected(b))
            faults.append({w->windowTitle(), b->text() + QStringLiteral(" is connected to nothing")});
    }
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
        if (it.value().size() > 1)
            faults.append({w->windowTitle(), it.key() + QStringLiteral(": ") + it.value().join(QStringLiteral(", "))});
    return faults;
}

class WindowButtonsWalk : public WindowWalkTest
{
protected:
    // Every window met is checked, then closed.
    void VisitModal(QWidget* w) override
    {
        if (Closing(w))
            return;
        Check(w);
        CloseModal(w);
    }
    void VisitLeftOpen(QWidget* w) override { Check(w); }

    // The window as it opens, then with each tab of each of its tab
    // controls shown in turn.
    void Check(QWidget* w)
    {
        if (m_visited.contains(w))
            return;
        m_visited.insert(w);
        windows.insert(w->windowTitle());
        QSet<QString> seen;
        const auto add = [&] {
            for (const TButtonFault& f : FaultsOf(w))
                if (!seen.contains(f.Fault)) {
                    seen.insert(f.Fault);
                    faults.append(f);
                }
        };
        add();
        for (QTabWidget* tabs : w->findChildren<QTabWidget*>()) {
            if (!tabs->isVisibleTo(w))
                continue;
            const QSignalBlocker quiet(tabs);
            const int shown = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabVisible(i) && tabs->isTabEnabled(i)) {
                    tabs->setCurrentIndex(i);
                    add();
                }
            tabs->setCurrentIndex(shown);
        }
    }
    void Press(QAction* item, const std::function<void()>& prepare)
    {
        if (!item || !item->isEnabled())
            return;
        if (prepare)
            prepare();
        item->trigger();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        if (Modes().AnyDrawingMode() || Modes().isPlaceObjectMode) {
            const QPoint c = Surface()->rect().center();
            for (const QPoint& p : {c, c + QPoint(80, 0), c + QPoint(80, 60)})
                Click(p);
            DoubleClick(c + QPoint(80, 60));
        }
        CloseForms();
        Modes().ResetDrawingModesAndSelection();
        ClearMylinesStore();
    }

    QList<TButtonFault> faults;
    QSet<QString> windows;

private:
    QSet<QWidget*> m_visited;
};

} // namespace

TEST(WindowButtonFaults, SharedAltKeysAndUnwiredHelpAreFound)
{
    QDialog d;
    new QPushButton(QStringLiteral("计算(&C)"), &d);
    auto* close = new QPushButton(QStringLiteral("关闭(&C)"), &d);
    auto* help = new QPushButton(QStringLiteral("帮助(&H)"), &d);
    d.show();
    const QList<TButtonFault> faults = FaultsOf(&d);
    ASSERT_EQ(faults.size(), 2);
    EXPECT_TRUE(faults[0].Fault.contains(QStringLiteral("帮助(&H)")));
    EXPECT_TRUE(faults[1].Fault.contains(QStringLiteral("计算(&C)")) &&
                faults[1].Fault.contains(QStringLiteral("关闭(&C)")));
    // A hidden button answers no key; a wired help answers.
    close->hide();
    QObject::connect(help, &QPushButton::clicked, &d, [] {});
    EXPECT_TRUE(FaultsOf(&d).isEmpty());
}

TEST_F(WindowButtonsWalk, WindowsOfTheRibbonAnswerEachAltKeyOnceAndWireTheirHelp)
{
    const QList<QPointer<QAction>> items = RibbonPresses();
    for (const QPointer<QAction>& item : items)
        Press(item, {});
    for (const QPointer<QAction>& item : items)
        Press(item, [this] { DrawSelectedRectangle(); });
    EXPECT_GT(windows.size(), 30);
    for (const TButtonFault& f : faults)
        ADD_FAILURE() << f.Window.toStdString() << " › " << f.Fault.toStdString();
}

// Windows that open only on objects of a finished model (a hoisting
// segment model, an influence-line load, a tube section, a load case, a
// space load, a formwork load) and the page manager: their buttons as
// they open and on each tab, and each help button opening the help page.
TEST_F(WindowButtonsWalk, WindowsOfModelObjectsWireTheirHelpAndKeepTheirAltKeysApart)
{
    QStringList opened;
    const TDefaultProgramOpener keep = SetDefaultProgramOpener([&](const QString& f) {
        opened << f;
        return true;
    });
    std::vector<std::unique_ptr<QDialog>> forms;
    forms.emplace_back(new TArchCalculationFm);
    forms.emplace_back(new TyemiamGuanLiFm(ProjectManager()));
    forms.emplace_back(new TinflObjectFm);
    forms.emplace_back(new TSteelTubeBrigeSectionFm);
    forms.emplace_back(new TLiveLoadFm);
    forms.emplace_back(new ThzcshFm);
    forms.emplace_back(new TMubanFm);
    for (const std::unique_ptr<QDialog>& d : forms) {
        d->show();
        Check(d.get());
        int helps = 0;
        for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
            if (b->isVisibleTo(d.get()) && b->text().contains(QStringLiteral("帮助"))) {
                ++helps;
                opened.clear();
                b->click();
                ASSERT_EQ(opened.size(), 1) << d->windowTitle().toStdString();
                EXPECT_TRUE(opened[0].contains(QStringLiteral("使用说明/平面杆件结构计算.html#")))
                    << opened[0].toStdString();
            }
        EXPECT_EQ(helps, 1) << d->windowTitle().toStdString();
        d->hide();
    }
    SetDefaultProgramOpener(keep);
    for (const TButtonFault& f : faults)
        ADD_FAILURE() << f.Window.toStdString() << " › " << f.Fault.toStdString();
}
