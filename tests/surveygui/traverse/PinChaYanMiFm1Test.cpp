#include "CutCells.h"
#include "GalleryPick.h"
#include "commands/RibbonRegisterCommand.h"
#include "commands/SurveyCommands.h"
#include "mainwindow/MainUnit.h"

#include "formhost/FormRunner.h"
#include "formhost/TextReport.h"
#include "persist/AnsiTextFile.h"
#include "records/MessageBox.h"
#include "traverse/PinChaFm.h"
#include "traverse/CosaIn2File.h"
#include "traverse/PinChaYanMiFm1.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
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
        m_oldRunner = SetFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TPinChaYanMiFm1*>(&d);
            EXPECT_NE(fm, nullptr);
            return fm && drive ? drive(*fm) : int(QDialog::Rejected);
        });
        m_oldReport = SetReportHandler([this](const QStringList& lines) { reports << lines; });
    }
    void TearDown() override
    {
        SetReportHandler(m_oldReport);
        SetFormRunner(m_oldRunner);
        UnregisterUIRibbonCommandManger();
    }
    void Pick() { PickGalleryItem(118, QStringLiteral("导线严密平差"), 3); }

    TProjectManager pm;
    TMainForm form{pm};
    std::function<int(TPinChaYanMiFm1&)> drive;
    QList<QStringList> reports;

private:
    TFormRunner m_oldRunner;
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
        // Angles such as "185,33,…" are shown whole, also after an edit.
        EXPECT_EQ(CutCells(*fm.StringGrid1), QStringList{});
        fm.StringGrid1->item(2, 2)->setText(QStringLiteral("185,33,12.123456"));
        EXPECT_EQ(CutCells(*fm.StringGrid1), QStringList{});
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
        // The group names the unit of Si that the chosen formula takes.
        QTest::mouseClick(fm.RadioButton5, Qt::LeftButton);
        EXPECT_EQ(fm.Label13->text(), QStringLiteral("Si   "));
        EXPECT_EQ(fm.SideBox->title(), QStringLiteral("测边精度(mm)  (Si单位为km)"));
        QTest::mouseClick(fm.RadioButton9, Qt::LeftButton);
        EXPECT_EQ(fm.SideBox->title(), QStringLiteral("测边精度(mm)  (Si单位为km)"));
        QTest::mouseClick(fm.RadioButton6, Qt::LeftButton);
        EXPECT_EQ(fm.Label13->text(), QStringLiteral("sqrt(Si)"));
        EXPECT_EQ(fm.SideBox->title(), QStringLiteral("测边精度(mm)  (Si单位为m)"));
        return int(QDialog::Rejected);
    };
    Pick();
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(PinChaYanMiFm1Test, CosaFileSavedAndOpenedThroughItsButtons)
{
    QTemporaryDir dir;
    int saveAsked = 0;
    QString openWith;
    const auto oldSave = TPinChaYanMiFm1::SaveFileName(), oldOpen = TPinChaYanMiFm1::OpenFileName();
    TPinChaYanMiFm1::SaveFileName() = [&](QWidget*, const QString& filter) {
        ++saveAsked;
        EXPECT_TRUE(filter.contains(QStringLiteral("科傻平差文件(*.in2)")));
        return dir.filePath(QStringLiteral("新建文件")); // the default extension is added
    };
    TPinChaYanMiFm1::OpenFileName() = [&](QWidget*, const QString&) { return openWith; };
    const QString file = dir.filePath(QStringLiteral("新建文件.in2"));
    drive = [&](TPinChaYanMiFm1& fm) {
        // Example three in azimuth mode, written and read back.
        fm.ComboBox1->setCurrentIndex(2);
        QTest::mouseClick(fm.Button9, Qt::LeftButton);
        EXPECT_EQ(saveAsked, 1);
        EXPECT_EQ(ReadTextFileLines(file), In2FileLines(RigorousTraverseExample(2)));
        QTest::mouseClick(fm.Button4, Qt::LeftButton);
        openWith = file;
        QTest::mouseClick(fm.Button8, Qt::LeftButton);
        EXPECT_EQ(fm.SpinEdit1->value(), 3);
        EXPECT_TRUE(fm.RadioButton1->isChecked());
        EXPECT_EQ(fm.Label2->text(), QStringLiteral("AX:  "));
        EXPECT_TRUE(fm.Edit2->isEnabled());
        EXPECT_TRUE(fm.RadioButton9->isChecked());
        EXPECT_EQ(fm.Label13->text(), QStringLiteral("sqrt(a*a+b*b*Si*Si)   "));
        EXPECT_TRUE(fm.RadioButton3->isChecked());
        EXPECT_EQ(fm.Edit9->text(), QStringLiteral("5"));
        EXPECT_EQ(fm.Edit5->text(), QStringLiteral("203020.348"));
        EXPECT_EQ(GridCell(fm.StringGrid1, 2, 1), QStringLiteral("2"));
        EXPECT_EQ(GridCell(fm.StringGrid1, 2, 2), QStringLiteral("180,0,42"));
        EXPECT_EQ(GridCell(fm.StringGrid1, 1, 3), QStringLiteral("204.952"));
        // The traverse read is adjusted as it stands in the dialog.
        QTest::mouseClick(fm.Button2, Qt::LeftButton);
        EXPECT_EQ(reports.size(), 1);

        // A file that holds no traverse changes nothing and says why.
        const QString bad = dir.filePath(QStringLiteral("bad.in2"));
        WriteTextFileLines(bad, {QStringLiteral("3.5,0,0.5"), QStringLiteral("A,0,0")});
        openWith = bad;
        fm.ComboBox1->setCurrentIndex(1);
        QTest::mouseClick(fm.Button8, Qt::LeftButton);
        EXPECT_TRUE(MessageRecorder::current()->lastText().contains(QStringLiteral("4个已知点")));
        EXPECT_EQ(fm.SpinEdit1->value(), 6);
        EXPECT_TRUE(fm.RadioButton2->isChecked());

        // A traverse that cannot be written asks for no file and keeps the old one.
        SetGridCell(fm.StringGrid1, 3, 2, QStringLiteral("170,39"));
        QTest::mouseClick(fm.Button9, Qt::LeftButton);
        EXPECT_EQ(saveAsked, 1);
        EXPECT_TRUE(MessageRecorder::current()->lastText().contains(QStringLiteral("第3站")));
        EXPECT_EQ(ReadTextFileLines(file), In2FileLines(RigorousTraverseExample(2)));
        return int(QDialog::Rejected);
    };
    Pick();
    TPinChaYanMiFm1::SaveFileName() = oldSave;
    TPinChaYanMiFm1::OpenFileName() = oldOpen;
}

TEST_F(PinChaYanMiFm1Test, SidePrecisionIsEachSidesOwnAndAGrossErrorIsRefused)
{
    drive = [&](TPinChaYanMiFm1& fm) {
        // Example one as it opens.
        QTest::mouseClick(fm.Button2, Qt::LeftButton);
        // Six stations on, an angle typed 90° wrong: the adjustment cannot
        // settle, says so and shows no report.
        const QString angle = GridCell(fm.StringGrid1, 6, 2);
        SetGridCell(fm.StringGrid1, 6, 2, GetDuFenMiaoOfAngleEx(GetRealAngleOfDuFenMiao(angle) + 90));
        QTest::mouseClick(fm.Button2, Qt::LeftButton);
        return int(QDialog::Rejected);
    };
    Pick();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(MessageRecorder::current()->lastText().startsWith(QStringLiteral("平差迭代30次仍未收敛")))
        << MessageRecorder::current()->lastText().toStdString();

    // Side rows: from, to, A, MA, S (m), MS (mm), S/MS, E, F, T. S/MS is the
    // row's own S over its own MS, to the hundred the report rounds to
    // (MS itself shown to 0.01 mm); the least-squares reference gives 78400
    // for the first side.
    const QStringList& r = reports[0];
    const qsizetype head = r.indexOf(QStringLiteral(
        "------------------------------网点间边长、方位角及其相对精度--------------------------------------"));
    ASSERT_GE(head, 0);
    double least = 1e300;
    QString weakest;
    for (int j = 0; j < 18; ++j) {
        const QStringList f = r[head + 4 + j].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_EQ(f.size(), 10) << r[head + 4 + j].toStdString();
        const double S = f[4].toDouble(), MS = f[5].toDouble() / 1000, shown = f[6].toDouble();
        EXPECT_NEAR(shown, S / MS, 50 + S / MS * 0.005e-3 / MS) << r[head + 4 + j].toStdString();
        if (S / MS < least)
            least = S / MS, weakest = r[head + 4 + j];
    }
    EXPECT_TRUE(r[head + 4].contains(QStringLiteral(" 78400 "))) << r[head + 4].toStdString();
    const qsizetype weak = r.indexOf(QStringLiteral(
        "-------------------------------------------最弱边及其精度-----------------------------------------"));
    ASSERT_GE(weak, 0);
    EXPECT_EQ(r[weak + 4], weakest);
}
