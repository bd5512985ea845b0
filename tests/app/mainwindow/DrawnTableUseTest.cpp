#include "ModalDialog.h"
#include "OrvixWindow.h"

#include "forms/GridFrm.h"
#include "forms/remain.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"
#include "table/DrawGridP.h"

#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>

namespace {
// Acts on the designer once it is shown modally, then presses "确定".
// Waits for it through the event loop (the designer may open a few events
// after the command that asks for it).
void WhenDesignerOpens(const std::function<void(TGrid_Frm&)>& edit, int tries = 100)
{
    ActWhenModal<TGrid_Frm>(
        [edit](TGrid_Frm& fm) {
            edit(fm);
            fm.Button1->click();
        },
        tries, false);
}

TOLines PageTable()
{
    const TOLinesSet page = GetMylinesOlinesSet();
    for (qsizetype k = 1; k < page.size(); ++k)
        if (page[k].size() > 1 && page[k][1].LineGroupUseType == kDrawGridKind)
            return page[k];
    return {};
}
} // namespace

TEST_F(OrvixWindowTest, TableDesignerMakesEditsAndPlacesATable)
{
    // 44: the designer on a new table; the table then follows the mouse.
    WhenDesignerOpens([](TGrid_Frm& fm) {
        fm.SpinEdit1->setValue(2);
        fm.SpinEdit2->setValue(2);
        fm.AdvStringGrid1->setItem(0, 0, new QTableWidgetItem(QStringLiteral("甲")));
    });
    Exec(44);
    EXPECT_TRUE(PageTable().isEmpty());
    Click({100, 100});
    TOLines table = PageTable();
    ASSERT_FALSE(table.isEmpty());
    const TUserDefPoint at = run.MainForm->GetUserPoint({100, 100});
    EXPECT_NEAR(table[1].Points[0].X, at.X, 1e-6);
    EXPECT_NEAR(table[1].Points[0].Y, at.Y, 1e-6);
    TMyDrawGrid g;
    g.SetGridOlines(table);
    EXPECT_EQ(g.GetRowCount(), 2);
    EXPECT_EQ(g.GetCells(1, 1), QStringLiteral("甲"));

    // A double click on its frame opens it again; the edited table replaces it.
    const TUserDefPoint mid{(table[1].Points[0].X + table[1].Points[1].X) / 2, table[1].Points[0].Y};
    const QPoint px = run.MainForm->UserToViewerInteger(mid);
    Exec(25);
    Move(px);
    WhenDesignerOpens([](TGrid_Frm& fm) {
        EXPECT_EQ(fm.AdvStringGrid1->item(0, 0)->text(), QStringLiteral("甲"));
        fm.AdvStringGrid1->item(0, 0)->setText(QStringLiteral("乙"));
    });
    DoubleClick(px);
    table = PageTable();
    g.SetGridOlines(table);
    EXPECT_EQ(g.GetCells(1, 1), QStringLiteral("乙"));
    EXPECT_EQ(GetMylinesOlinesSet().size(), 2); // replaced, not added
}

TEST_F(OrvixWindowTest, ResultTextIsCopiedToThePageAtTheNextClick)
{
    TwordForm* report = GetWordForm();
    EXPECT_EQ(report->parentWidget(), run.MainForm);
    report->StartReport();
    report->AddLine(QStringLiteral("第一行"));
    report->AddLine(QString());
    report->AddLine(QStringLiteral("第三行"));
    report->wordEditor->document()->setModified(false);
    report->CopyToPageItem->trigger();
    // A click before any mouse move over the page places nothing: the
    // request waits for the mouse to come onto the surface.
    Click({200, 200});
    EXPECT_LT(GetMylinesOlinesSet().size(), 2);
    Move({200, 200});
    Click({200, 200});
    const TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), 3);
    EXPECT_EQ(page[1][1].LineGroupUseType, kTextKind);
    EXPECT_EQ(page[1][1].pageName, QStringLiteral("第一行"));
    EXPECT_EQ(page[2][1].pageName, QStringLiteral("第三行"));
    const TUserDefPoint at = run.MainForm->GetUserPoint({200, 200});
    EXPECT_NEAR(page[1][1].Points[0].X, at.X, 1e-6);
    EXPECT_TRUE(report->Lines().isEmpty());
    // The next click is an ordinary one again.
    Click({300, 300});
    EXPECT_EQ(GetMylinesOlinesSet().size(), 3);
}
