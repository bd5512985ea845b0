// The railway line model editor opened by the object dispatcher: tables kept
// in the object, the centre line and the vertical profile on a new page.
#include "PageKindCount.h"
#include "formhost/FormRunner.h"
#include "mainwindow/MainFormDrawing.h"
#include "mainwindow/MainUnit.h"
#include "track/TieLuFm.h"

#include "kernel/LineConstruct.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"
#include "records/ObjectKinds.h"
#include "setout/RailwayProfile.h"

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
        m_runner = SetFormRunner([this](QDialog& d) { return drive ? drive(d) : int(QDialog::Rejected); });
    }
    void TearDown() override
    {
        SetFormRunner(m_runner);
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
    TFormRunner m_runner;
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
    EXPECT_EQ(GetLineValue(page[1][2], QStringLiteral("LDis2=")), 2200);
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
        // An empty pasted cell keeps its column: Ls2 stays under Ls2.
        QApplication::clipboard()->setText(QStringLiteral("JD0\t0\t0\t0\t0\t0\nJD1\t1000\t0\t500\t\t100\n"));
        fm.EXCELLI1Click();
        EXPECT_TRUE(!fm.StringGrid[3]->item(1, 4) || fm.StringGrid[3]->item(1, 4)->text().isEmpty());
        EXPECT_EQ(fm.StringGrid[3]->item(1, 5)->text(), QStringLiteral("100"));
        QApplication::clipboard()->setText(QStringLiteral("JD0\t0\t0\t0\t0\t0\n\nJD1\t1000\t0\t500\t100\t100\r\n"
                                                          "JD2\t1000\t2000\t0\t0\t0\n"));
        fm.EXCELLI1Click();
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
