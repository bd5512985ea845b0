// The whole program's ribbon on a new project, written out as a tree (tabs,
// groups, buttons, drop-down menus and galleries, the application and the
// drawing-area menus) and compared with the kept text: every item's id,
// caption, object name, shortcut, enabled state and place in its group.
#include "../OrvixWindow.h"
#include "GoldenText.h"

#include <QFrame>
#include <QGridLayout>
#include <QMenu>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace {
QString ItemText(const QAction* a)
{
    return QStringLiteral("%1 \"%2\" name=%3 key=%4 %5%6%7%8")
        .arg(a->property("Tag").toInt())
        .arg(a->text(), a->objectName(), a->shortcut().toString(QKeySequence::PortableText),
             a->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"),
             a->isCheckable() ? QStringLiteral(" checkable") : QString(),
             a->isVisible() ? QString() : QStringLiteral(" hidden"),
             a->icon().isNull() ? QStringLiteral(" no-icon") : QString());
}

void DumpMenu(const QMenu* menu, const QString& indent, const QList<QAction*>& skip, QStringList& out)
{
    for (QAction* a : menu->actions()) {
        if (skip.contains(a))
            continue;
        if (a->isSeparator())
            out << indent + (a->text().isEmpty() ? QStringLiteral("---") : QStringLiteral("--- ") + a->text());
        else if (a->menu())
            DumpMenu(a->menu(), indent + QStringLiteral("  "), skip,
                     out << indent + QStringLiteral("menu \"") + a->text() + u'"');
        else
            out << indent + QStringLiteral("entry ") + ItemText(a);
    }
}

QString ButtonText(const QToolButton* b)
{
    const bool large = b->iconSize().height() == 32;
    QString place = large ? QStringLiteral("large") : QStringLiteral("small");
    if (b->menu())
        place += b->popupMode() == QToolButton::InstantPopup ? QStringLiteral(" menu") : QStringLiteral(" split");
    return place + u' ' + ItemText(b->defaultAction());
}

QStringList DumpRibbon(TfrmRibbonDev* w)
{
    QStringList out;
    QTabWidget* tabs = w->Ribbon();
    for (int t = 0; t < tabs->count(); ++t) {
        out << QStringLiteral("tab \"%1\"").arg(tabs->tabText(t));
        auto* scroll = qobject_cast<QScrollArea*>(tabs->widget(t));
        QLayout* row = scroll->widget()->layout();
        for (int g = 0; g < row->count(); ++g) {
            auto* frame = qobject_cast<QFrame*>(row->itemAt(g)->widget());
            if (!frame)
                continue;
            out << QStringLiteral("  group \"%1\"").arg(frame->objectName());
            auto* grid = frame->findChild<QGridLayout*>();
            for (int i = 0; i < grid->count(); ++i) {
                QWidget* cell = grid->itemAt(i)->widget();
                int r = 0, c = 0, rs = 0, cs = 0;
                grid->getItemPosition(i, &r, &c, &rs, &cs);
                const QString at = QStringLiteral("    [%1,%2] ").arg(c).arg(r);
                if (auto* b = qobject_cast<QToolButton*>(cell)) {
                    out << at + ButtonText(b);
                    if (b->menu())
                        DumpMenu(b->menu(), QStringLiteral("      "), {}, out);
                } else {
                    out << at + QStringLiteral("|");
                }
            }
        }
    }
    out << QStringLiteral("application menu");
    DumpMenu(w->ApplicationMenu(), QStringLiteral("  "), w->RecentItems(), out);
    out << QStringLiteral("quick access");
    for (QAction* a : w->QuickAccessBar()->actions())
        out << QStringLiteral("  ") + ItemText(a);
    out << QStringLiteral("drawing menu");
    DumpMenu(w->PaintBoxMenu(), QStringLiteral("  "), {}, out);
    return out;
}

class RibbonTree : public OrvixWindowTest
{};
} // namespace

// Every area's commands sit in their tabs and groups with their captions,
// shortcuts and states, next to the shell's own, in the kept order.
TEST_F(RibbonTree, WholeProgramRibbonOnANewProject)
{
    ExpectSameAsDataFile(DumpRibbon(run.Ribbon), QStringLiteral("app/ribbon-tree.txt"));
    // An area's command is found in its tab and group: the survey tab's
    // coordinate conversion, the railway bridge templates in their menu.
    const QAction* conversion = run.Ribbon->ItemOfCommand(114);
    ASSERT_NE(conversion, nullptr);
    EXPECT_EQ(conversion->text(), QStringLiteral("坐标正反算"));
    QToolButton* button = run.Ribbon->ButtonOf(const_cast<QAction*>(conversion));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->parentWidget()->objectName(), QStringLiteral("其他"));
    EXPECT_TRUE(conversion->isEnabled());
}
