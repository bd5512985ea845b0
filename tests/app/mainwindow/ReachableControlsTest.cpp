// Controls that a user reaches with the mouse in the editors opened from
// the page: the indicator form's tools and the element selector's Bailey
// type list lie clear of their neighbours, and a click on them lands on them.
#include "OrvixWindow.h"

#include "ModalDialog.h"
#include "commands/WidgetOverlap.h"

#include "bars/PropertySelFm.h"
#include "forms/MeasuePtFm.h"
#include "kernel/LineConstruct.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/ObjectKinds.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Every page of the window's tab set in turn: what overlaps there.
QStringList FaultsOnEveryPage(QTabWidget* tabs, QWidget& window)
{
    QStringList faults;
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QApplication::processEvents();
        for (const QString& f : overlap::Faults(window))
            faults << tabs->tabText(i) + QStringLiteral(": ") + f;
    }
    return faults;
}

// The widget a click at the middle of w meets.
bool ClickLandsOn(QWidget* w)
{
    QWidget* window = w->window();
    const QPoint centre = w->mapTo(window, w->rect().center());
    QWidget* hit = window->childAt(centre);
    return hit == w || w->isAncestorOf(hit);
}

} // namespace

TEST_F(OrvixWindowTest, IndicatorFormToolsAreReachable)
{
    // An indicator line (ribbon 119), opened by a double click on it.
    Exec(119);
    Click({300, 300});
    Click({360, 260});
    DoubleClick({360, 260});
    Exec(30);
    bool opened = false;
    WhenModal<TMeasuePtFm>(
        [&](TMeasuePtFm& fm) {
            opened = true;
            auto* tabs = fm.findChild<QTabWidget*>();
            ASSERT_NE(tabs, nullptr);
            const QStringList faults = FaultsOnEveryPage(tabs, fm);
            EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
            tabs->setCurrentIndex(tabs->indexOf(fm.Button40->parentWidget()));
            QApplication::processEvents();
            EXPECT_TRUE(ClickLandsOn(fm.Button40)) << "铁路曲线桥墩类型";
            EXPECT_TRUE(ClickLandsOn(fm.Button31)) << "路段提取";
        },
        100000);
    Exec(25);
    Move({330, 280});
    DoubleClick({330, 280});
    EXPECT_TRUE(opened);
}

TEST_F(OrvixWindowTest, ElementSelectorBaileyTypesAreReachable)
{
    // An element, a window-pick selector drawn round it by its two corners,
    // opened by a double click on its left edge.
    TLine ele =
        GetLineFromTwoPoint(run.Drawing->ScreenToUser(QPointF(250, 300)), run.Drawing->ScreenToUser(QPointF(350, 300)));
    ele.LineGroupUseType = kEleObjectKind;
    AppendOlinesToMylines({TLine(), ele});
    run.MainForm->RedrawActivePage();
    Exec(71);
    for (const QPoint& p : {QPoint(200, 200), QPoint(400, 360)}) {
        Move(p);
        Click(p);
    }
    bool opened = false;
    WhenModal<TpropertySelFm>(
        [&](TpropertySelFm& fm) {
            opened = true;
            auto* tabs = fm.PageControl1;
            ASSERT_NE(tabs, nullptr);
            const QStringList faults = FaultsOnEveryPage(tabs, fm);
            EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->tabText(i) == QStringLiteral("军用梁与贝雷杆件"))
                    tabs->setCurrentIndex(i);
            QApplication::processEvents();
            ASSERT_TRUE(fm.ComboBox21->isVisible());
            EXPECT_TRUE(ClickLandsOn(fm.ComboBox21)) << "贝雷梁类型";
            for (QPushButton* b : {fm.Button47, fm.Button44, fm.Button45, fm.Button48})
                EXPECT_TRUE(ClickLandsOn(b)) << b->text().toStdString();
        },
        100000);
    Exec(25);
    Move({200, 280});
    DoubleClick({200, 280});
    EXPECT_TRUE(opened);
}
