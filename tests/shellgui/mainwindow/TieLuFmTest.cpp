// The railway line model editor opened by the object dispatcher: tables kept
// in the object, the centre line and the vertical profile on a new page; and
// the table placement of a stake object's pile coordinate table.
#include "PageKindCount.h"
#include "commands/SurveyCommands.h"
#include "mainwindow/MainFormDrawing.h"
#include "mainwindow/MainUnit.h"
#include "mainwindow/TieLuFm.h"

#include "kernel/LineConstruct.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"
#include "records/ObjectKinds.h"
#include "setout/RailwayProfile.h"
#include "tables/TableProcess.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

class TieLuForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        m_runner = SetSurveyFormRunner([this](QDialog& d) { return drive ? drive(d) : int(QDialog::Rejected); });
    }
    void TearDown() override
    {
        SetSurveyFormRunner(m_runner);
        ClearMylinesStore();
    }
    // The marker the object is made with.
    static TOLines NewModelObject()
    {
        TLine l = GetLineFromTwoPoint({0, 0}, {5, 0});
        l.LineGroupUseType = kRailwayModelKind;
        return {TLine(), l};
    }
    static void Fill(QTableWidget* g, const QList<QStringList>& rows)
    {
        g->setRowCount(int(rows.size()));
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                g->setItem(r, c, new QTableWidgetItem(rows[r][c]));
    }

    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    TMainFormDrawing drawing{form};
    std::function<int(QDialog&)> drive;

private:
    TSurveyFormRunner m_runner;
};

} // namespace

TEST_F(TieLuForm, TablesAreStoredInTheObjectAndReopened)
{
    AppendOlinesToMylines(NewModelObject());
    drive = [](QDialog& d) {
        auto& fm = dynamic_cast<TTieLuFm&>(d);
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("铁路线路综合模型数据对象"));
        fm.SpinEdit[3]->setValue(3);
        EXPECT_EQ(fm.StringGrid[4]->rowCount(), 3);
        Fill(fm.StringGrid[4], {{"1000", "100", "0"}, {"1600", "106", "10000"}, {"2200", "103", "0"}});
        fm.Edit2->setText(QStringLiteral("12000"));
        fm.Button3Click();
        return fm.result();
    };
    TOLines o = PageObjectOfKind(kRailwayModelKind);
    ActiveOlinesForm(o);
    ASSERT_EQ(CountOfKind(kRailwayModelKind), 1);
    o = PageObjectOfKind(kRailwayModelKind);
    EXPECT_EQ(GetLineValue(o[1], QStringLiteral("d3=")), 3);
    EXPECT_EQ(GetLineValue(o[1], QStringLiteral("d9=")), 12000);

    // Re-opened: the tables and fields come back; closing changes nothing.
    drive = [](QDialog& d) {
        auto& fm = dynamic_cast<TTieLuFm&>(d);
        EXPECT_EQ(fm.SpinEdit[3]->value(), 3);
        EXPECT_EQ(fm.StringGrid[4]->rowCount(), 3);
        EXPECT_EQ(fm.StringGrid[4]->item(1, 0)->text(), QStringLiteral("1600"));
        EXPECT_EQ(fm.StringGrid[7]->item(0, 0)->text(), QStringLiteral(" 工程名称"));
        EXPECT_EQ(fm.Edit2->text(), QStringLiteral("12000"));
        return int(QDialog::Rejected);
    };
    ActiveOlinesForm(o);
    EXPECT_EQ(CountOfKind(kRailwayModelKind), 1);
}

TEST_F(TieLuForm, ProfileButtonPutsTheProfileOnANewPage)
{
    AppendOlinesToMylines(NewModelObject());
    const int pages = pm.PageCount();
    // Three grade points whose radii are all 0 are refused; the form stays open.
    drive = [&](QDialog& d) {
        auto& fm = dynamic_cast<TTieLuFm&>(d);
        fm.SpinEdit[3]->setValue(3);
        Fill(fm.StringGrid[4], {{"1000", "100", "0"}, {"1600", "106", "0"}, {"2200", "103", ""}});
        EXPECT_FALSE(fm.Button5Click());
        EXPECT_EQ(MessageRecorder::current()->lastText(), kMsgBadProfileData);
        EXPECT_EQ(pm.PageCount(), pages);
        // The empty cell was read as "0" and shows so.
        EXPECT_EQ(fm.StringGrid[4]->item(2, 2)->text(), QStringLiteral("0"));
        fm.StringGrid[4]->setItem(1, 2, new QTableWidgetItem(QStringLiteral("10000")));
        EXPECT_TRUE(fm.Button5Click());
        return fm.result();
    };
    TOLines o = PageObjectOfKind(kRailwayModelKind);
    ActiveOlinesForm(o);
    ASSERT_EQ(pm.PageCount(), pages + 1);
    const TOLinesSet page = pm.GetPageData(pages + 1);
    ASSERT_EQ(page.size(), 2); // no broken chains: the profile alone
    ASSERT_GT(page[1].size(), 2);
    EXPECT_EQ(page[1][1].LineGroupUseType, 1607);
    EXPECT_EQ(GetLineValue(page[1][2], QStringLiteral("L2=")), 2);
    EXPECT_EQ(GetLineValue(page[1][2], QStringLiteral("M2=")), 200);
}

TEST_F(TieLuForm, CentreLineButtonAndClipboardRows)
{
    AppendOlinesToMylines(NewModelObject());
    const int pages = pm.PageCount();
    drive = [&](QDialog& d) {
        auto& fm = dynamic_cast<TTieLuFm&>(d);
        // Rows pasted from a spreadsheet into the left-line table; blank lines dropped.
        QApplication::clipboard()->setText(QStringLiteral("JD0\t0\t0\t0\t0\t0\n\nJD1\t1000\t0\t500\t100\t100\r\n"
                                                          "JD2\t1000\t2000\t0\t0\t0\n"));
        fm.StringGridTag = 3;
        fm.EXCELLI1Click();
        EXPECT_EQ(fm.SpinEdit[5]->value(), 3);
        EXPECT_EQ(fm.StringGrid[3]->rowCount(), 3);
        EXPECT_EQ(fm.StringGrid[3]->item(1, 4)->text(), QStringLiteral("100"));
        fm.Edit2->setText(QStringLiteral("500"));
        EXPECT_TRUE(fm.Button4Click()) << MessageRecorder::current()->lastText().toStdString();
        return fm.result();
    };
    TOLines o = PageObjectOfKind(kRailwayModelKind);
    ActiveOlinesForm(o);
    ASSERT_EQ(pm.PageCount(), pages + 1);
    const TOLinesSet page = pm.GetPageData(pages + 1);
    int jd = 0, routes = 0, stakes = 0;
    for (qsizetype i = 1; i < page.size(); ++i) {
        const int kind = page[i].size() > 1 ? page[i][1].LineGroupUseType : 0;
        jd += kind == 31 ? 1 : 0;
        routes += kind == 1605 ? 1 : 0;
        stakes += kind == 41 ? 1 : 0;
    }
    EXPECT_EQ(jd, 1);     // the JD polyline
    EXPECT_EQ(routes, 1); // the centre line
    EXPECT_GE(stakes, 4); // at least ZH, HY, YH, HZ of the one curve
}

TEST_F(TieLuForm, PileTableIsPlacedByTheNextClick)
{
    // A pile object handed to the main window (the stake-distance form's
    // "坐标表(&B)" stores the precision and hands the object over).
    TLine head = GetLineFromTwoPoint({0, 0}, {10, 0});
    SetLineValue(head, QStringLiteral("Precision="), 3);
    head.lineStr += QStringLiteral("<2号墩>");
    TLine pile = GetLineFromTwoPoint({3512.75, 4087.12549}, {3512.75, 4087.12549});
    pile.r = 0.5;
    pile.po = {3512.25, 4087.12549};
    SetLineValue(pile, QStringLiteral("row="), 1);
    SetLineValue(pile, QStringLiteral("col="), 2);
    TOLines object{TLine(), head, pile};
    for (qsizetype i = 1; i < object.size(); ++i)
        object[i].LineGroupUseType = 412;
    AppendOlinesToMylines(object);
    RegisterObjectEditor(QStringLiteral("TStakeDistanceFm"), [](const TObjectEditorRequest&, const TOLines& o) {
        TObjectEditorResult r;
        r.PileTableObject = o;
        return r;
    });
    TOLines o = PageObjectOfKind(412);
    ActiveOlinesForm(o);
    UnregisterObjectEditor(QStringLiteral("TStakeDistanceFm"));
    ASSERT_TRUE(drawing.Modes.Modes.isCoordinateTableMode);
    const int groups = GetMylinesGroupCount();
    drawing.Modes.MPaintBoxMouseDown(TMouseButton::mbLeft, ssLeft, drawing.UserToScreen({100, 100}));
    EXPECT_FALSE(drawing.Modes.Modes.isCoordinateTableMode);
    ASSERT_EQ(GetMylinesGroupCount(), groups + 1);
    TTableObjectCells cells;
    ASSERT_TRUE(ReadTableObjectCells(GetMylinesOlinesSet()[groups + 1], cells));
    ASSERT_EQ(cells.Rows, 2);
    EXPECT_EQ(cells.Cells[1][1], QStringLiteral("2号墩: 12"));
    EXPECT_EQ(cells.Cells[1][2], QStringLiteral("4087.125"));
    EXPECT_EQ(cells.Cells[1][3], QStringLiteral("3512.25"));

    // A reset ends the placement without a table.
    ActiveOlinesForm(o);
    drawing.Modes.ResetDrawingModes();
    EXPECT_TRUE(drawing.Modes.TableObject.isEmpty());
}
