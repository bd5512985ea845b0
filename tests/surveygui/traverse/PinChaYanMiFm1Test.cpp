#include "GalleryPick.h"
#include "commands/RibbonRegisterCommand.h"
#include "commands/SurveyCommands.h"
#include "mainwindow/MainUnit.h"

#include "formhost/FormRunner.h"
#include "formhost/SurveyReport.h"
#include "records/MessageBox.h"
#include "traverse/PinChaFm.h"
#include "traverse/PinChaYanMiFm1.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The main window with the ribbon commands; the rigorous dialog is driven by
// `drive` instead of a modal loop and the report window records its lines.
class PinChaYanMiFm1Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        RegisterUIRibbonCommandManger();
        ReigisterUICommand();
        m_oldRunner = SetSurveyFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TPinChaYanMiFm1*>(&d);
            EXPECT_NE(fm, nullptr);
            return fm && drive ? drive(*fm) : int(QDialog::Rejected);
        });
        m_oldReport = SetReportHandler([this](const QStringList& lines) { reports << lines; });
    }
    void TearDown() override
    {
        SetReportHandler(m_oldReport);
        SetSurveyFormRunner(m_oldRunner);
        UnregisterUIRibbonCommandManger();
    }
    void Pick() { PickGalleryItem(118, QStringLiteral("导线严密平差"), 3); }

    TProjectManager pm;
    TMainForm form{pm};
    std::function<int(TPinChaYanMiFm1&)> drive;
    QList<QStringList> reports;

private:
    TSurveyFormRunner m_oldRunner;
    TReportHandler m_oldReport;
};

} // namespace

TEST_F(PinChaYanMiFm1Test, GalleryOpensExampleOneAndAdjustsExampleThree)
{
    bool shown = false;
    drive = [&](TPinChaYanMiFm1& fm) {
        shown = true;
        // Opening shows example one: 19 stations by coordinates.
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("附合导线严密平差"));
        EXPECT_EQ(fm.SpinEdit1->value(), 19);
        EXPECT_TRUE(fm.RadioButton1->isChecked());
        EXPECT_EQ(fm.Label2->text(), QStringLiteral("AX:  "));
        EXPECT_EQ(GridCell(fm.StringGrid1, 1, 1), QStringLiteral("ID148"));
        EXPECT_EQ(GridCell(fm.StringGrid1, 0, 1), QStringLiteral("测站名"));
        fm.ComboBox1->setCurrentIndex(2);
        EXPECT_EQ(fm.SpinEdit1->value(), 3);
        EXPECT_EQ(fm.Label2->text(), QStringLiteral("AB:  "));
        EXPECT_FALSE(fm.Edit2->isEnabled());
        EXPECT_EQ(fm.Label13->text(), QStringLiteral("sqrt(Si)"));
        QTest::mouseClick(fm.Button2, Qt::LeftButton);
        return int(QDialog::Rejected);
    };
    Pick();
    EXPECT_TRUE(shown);
    ASSERT_EQ(reports.size(), 1);
    const TRigorousTraverseInput in = RigorousTraverseExample(2);
    EXPECT_EQ(reports[0], RigorousTraverseReport(in, AdjustRigorousTraverse(in)));
    EXPECT_TRUE(
        reports[0].contains(QStringLiteral("             未知点数: 1         观测角个数: 3          观测边个数: 2")));
}

TEST_F(PinChaYanMiFm1Test, CountNewInputAndSideFormLabels)
{
    drive = [&](TPinChaYanMiFm1& fm) {
        // A new count gives default names and keeps the angle and side cells.
        const QString angle = GridCell(fm.StringGrid1, 2, 2), side = GridCell(fm.StringGrid1, 2, 3);
        fm.SpinEdit1->setValue(5);
        EXPECT_EQ(GridCell(fm.StringGrid1, 1, 1), QStringLiteral("B(1)"));
        EXPECT_EQ(GridCell(fm.StringGrid1, 2, 1), QStringLiteral("2"));
        EXPECT_EQ(GridCell(fm.StringGrid1, 5, 1), QStringLiteral("C(5)"));
        EXPECT_EQ(GridCell(fm.StringGrid1, 2, 2), angle);
        EXPECT_EQ(GridCell(fm.StringGrid1, 2, 3), side);
        // "数据输入" empties the data; the adjustment then says what is missing.
        QTest::mouseClick(fm.Button4, Qt::LeftButton);
        EXPECT_EQ(fm.StringGrid1->rowCount(), 5);
        EXPECT_EQ(GridCell(fm.StringGrid1, 4, 1), QStringLiteral("C(4)"));
        EXPECT_TRUE(fm.Edit9->text().isEmpty());
        QTest::mouseClick(fm.Button2, Qt::LeftButton);
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("角度或距离数据输入不完整！"));
        QTest::mouseClick(fm.RadioButton5, Qt::LeftButton);
        EXPECT_EQ(fm.Label13->text(), QStringLiteral("Si   "));
        QTest::mouseClick(fm.RadioButton6, Qt::LeftButton);
        EXPECT_EQ(fm.Label13->text(), QStringLiteral("sqrt(Si)"));
        return int(QDialog::Rejected);
    };
    Pick();
    EXPECT_TRUE(reports.isEmpty());
}
