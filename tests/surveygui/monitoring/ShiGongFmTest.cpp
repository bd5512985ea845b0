// The construction-monitoring dialog opened by double-clicking a kind-1216
// object: what it loads, row maintenance and saving in place of the object,
// the basket deformation and design elevation commands, and the line
// monitoring item of the tools gallery.
#include "GalleryPick.h"
#include "commands/RibbonRegisterCommand.h"
#include "commands/UIRibbonCommandManger.h"
#include "formhost/FormRunner.h"
#include "mainwindow/MainFormDrawing.h"
#include "mainwindow/MainUnit.h"

#include "TableCells.h"
#include "monitoring/ShigJianKongP.h"

#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"
#include "tables/OlinesTables.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Sections at 0, 10, 20 of depths 5, 4, 3; "LXL=" as given.
TOLines Girder(double lxl)
{
    TMonitoringRecord rec;
    rec.Tables[0] = MonitoringDesignGrid(3);
    for (int r = 1; r <= 3; ++r) {
        rec.Tables[0].SetCells(1, r, QString::number(10 * (r - 1)));
        rec.Tables[0].SetCells(2, r, QStringLiteral("100"));
        rec.Tables[0].SetCells(3, r, QString::number(6 - r));
        rec.Tables[0].SetCells(8, r, QStringLiteral("2860"));
    }
    rec.Tables[1] = TStringGridData(5, 3);
    rec.Tables[2] = TStringGridData(3, 5);
    rec.Tables[3] = TStringGridData(5, 3);
    rec.Settings.DesignScale = 0.25;
    TOLines o = BuildMonitoringObject(rec);
    SetLineValue(o[1], QStringLiteral("LXL="), lxl);
    return o;
}

class MonitoringDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(dir.filePath(QStringLiteral("工程1.zeri")));
        RegisterUIRibbonCommandManger();
        ReigisterUICommand();
        m_old = SetSurveyFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TShiGongFm*>(&d);
            EXPECT_NE(fm, nullptr);
            ++shown;
            return fm && drive ? drive(*fm) : int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        SetSurveyFormRunner(m_old);
        UnregisterUIRibbonCommandManger();
        ClearMylinesStore();
    }
    static TOLinesSet Objects() { return GetMylinesOlinesSetOfUseType(kConstructionMonitorKind); }
    void OpenOnly()
    {
        const TOLinesSet s = Objects();
        ASSERT_EQ(s.size(), 2);
        TOLines o = s[1];
        ActiveOlinesForm(o);
    }

    QTemporaryDir dir;
    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    TMainFormDrawing drawing{form};
    std::function<int(TShiGongFm&)> drive;
    int shown = 0;

private:
    TSurveyFormRunner m_old;
};

} // namespace

TEST_F(MonitoringDialog, DoubleClickLoadsTheMovedObjectAndSavingReplacesIt)
{
    TOLines o = Girder(1);
    for (TLine& l : o)
        for (int p = 0; p < 2; ++p)
            l.SetPoint(p, {l.ExtractPoint(p).X + 10, l.ExtractPoint(p).Y});
    AppendOlinesToMylines(o);
    drive = [&](TShiGongFm& fm) {
        // A segment elevation object: design tab only, its own captions.
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("连续梁节段高程对象"));
        EXPECT_FALSE(fm.PageControl1->isTabVisible(fm.PageControl1->indexOf(fm.TabStress)));
        EXPECT_EQ(fm.SpinEdit1->value(), 3);
        EXPECT_EQ(Cell(fm.StringGrid1, 0, 0), QStringLiteral("10"));
        EXPECT_EQ(Cell(fm.StringGrid1, 2, 0), QStringLiteral("30"));
        EXPECT_EQ(fm.Edit3->text(), QStringLiteral("0.25"));
        // Deleting the first row leaves the others, renumbered.
        fm.StringGrid1->setCurrentCell(0, 0);
        fm.ButtonDelete->click();
        EXPECT_EQ(fm.SpinEdit1->value(), 2);
        EXPECT_EQ(Cell(fm.StringGrid1, 0, 0), QStringLiteral("20"));
        fm.Button4->click();
        return fm.result();
    };
    OpenOnly();
    EXPECT_EQ(shown, 1);
    const TOLinesSet after = Objects();
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(GetLineValue(after[1][1], QStringLiteral("LXL=")), 1);
    EXPECT_EQ(GetLineValue(after[1][1], QStringLiteral("jdCount=")), 2);
    EXPECT_EQ(after[1][1].ExtractPoint(0).X, 20);
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());
}

TEST_F(MonitoringDialog, BasketDeformationSavesAndUnusableDataIsRefused)
{
    AppendOlinesToMylines(Girder(0));
    drive = [&](TShiGongFm& fm) {
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("桥梁施工监控对象"));
        // No profile on the project: said, nothing changes.
        fm.Button20->click();
        EXPECT_EQ(MessageRecorder::current()->lastText(),
                  QStringLiteral("没有纵断面对象,或者有多个纵断面对象而没有用矩形对象框选 "));
        EXPECT_EQ(Cell(fm.StringGrid1, 0, 1), QStringLiteral("100"));
        // A depth table of one kind cannot give a depth reference.
        for (int r = 0; r < 3; ++r)
            SetCell(fm.StringGrid1, r, 2, QStringLiteral("4"));
        fm.Edit5->setText(QStringLiteral("0"));
        EXPECT_FALSE(fm.Button7Click());
        EXPECT_FALSE(fm.result() == QDialog::Accepted);
        fm.Edit5->setText(QStringLiteral("5720"));
        fm.Button7->click();
        return fm.result();
    };
    OpenOnly();
    const TOLinesSet after = Objects();
    ASSERT_EQ(after.size(), 2);
    const TOLines lines = [&] {
        TOLines x = after[1];
        DeleteOlinesHiddenLines(x);
        return x;
    }();
    // 20 mm spread by 2860 / 5720 on every section; ordinary objects save "LXL=" 0.
    EXPECT_EQ(GetLineValue(lines[3], QStringLiteral("GuaLanBx=")), 10);
    EXPECT_EQ(GetLineValue(lines[1], QStringLiteral("LXL=")), 0);
    EXPECT_EQ(MessageRecorder::current()->entries().size(), 2);
}

TEST_F(MonitoringDialog, LineMonitoringNeedsOnePlacedGirder)
{
    PickGalleryItem(118, QStringLiteral("线形监测"), 7);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("请先选择一个已布置的铁路梁体对象！"));
    EXPECT_EQ(shown, 0);
}
