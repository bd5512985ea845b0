#pragma once
// A whole task in the program's window: the workbooks it writes go to a
// folder of the case's own, the files it would open in their programs are
// listed instead, and the steps a user takes between forms (an object opened
// by its double click, a page picked in the page tree, a guide line drawn and
// opened) are one call each.
#include "ModalDialog.h"
#include "OrvixWindow.h"
#include "WorkbookExportScope.h"

#include "forms/MeasuePtFm.h"

#include <QTemporaryDir>
#include <QTreeWidget>

#include <optional>

class TaskWindowTest : public OrvixWindowTest
{
protected:
    void SetUp() override
    {
        OrvixWindowTest::SetUp();
        m_exports.emplace(books.path(), opened);
    }
    void TearDown() override
    {
        m_exports.reset();
        OrvixWindowTest::TearDown();
    }
    // A double click at `p` in the selection mode, as the user opens an
    // object's form.
    void OpenAt(const QPoint& p)
    {
        Exec(25);
        Move(p);
        DoubleClick(p);
    }
    // The page (from 1) opened from the page tree.
    void OpenPage(int page)
    {
        QTreeWidget* tree = run.MainForm->TreeView1();
        QTreeWidgetItem* item = tree->topLevelItem(page - 1);
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
        ASSERT_EQ(run.Manager->PageIndex(), page);
    }
    QPoint Screen(const TUserDefPoint& p) { return run.MainForm->UserToViewerInteger(p); }
    // An indicator line drawn from `from` (ribbon 119), opened by a double
    // click on its start; `press` acts on its form.
    void FromIndicator(const QPoint& from, const std::function<void(TMeasuePtFm&)>& press)
    {
        Exec(119);
        Click(from);
        Click(from + QPoint(60, -40));
        DoubleClick(from + QPoint(60, -40));
        Exec(30);
        bool shown = false;
        WhenModal<TMeasuePtFm>(
            [&](TMeasuePtFm& fm) {
                shown = true;
                press(fm);
            },
            100000);
        OpenAt(from + QPoint(30, -20));
        ASSERT_TRUE(shown);
    }

    QTemporaryDir books;
    QStringList opened;

private:
    std::optional<TWorkbookExportScope> m_exports;
};
