// The rail tool's dialogs, opened from its menu: statistics, chainage
// correction, sleeper-numbering settings and the options with their
// configuration sets. The dialogs run headless; the window's dialog runner
// drives them in place of their modal loops.
#include "VeldmarFixtures.h"
#include "rail/Veldmar.h"
#include "rail/VeldmarRead.h"
#include "rail/VeldmarSet.h"
#include "rail/Veldmar_U_Main.h"
#include "rail/Veldmar_U_Tools.h"

#include "forms/JwGridP.h"
#include "project/LineDataBase.h"
#include "records/MessageBox.h"
#include "services/HostPaths.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class VeldmarTools : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        SetUserConfigPath(dir.path() + QStringLiteral("/config"));
        MessageRecorder::current()->clear();
        oldRunner = TVeldmar_frmMain::DialogRunner();
        TVeldmar_frmMain::DialogRunner() = [this](QDialog& d) {
            if (drive)
                drive(d);
            return 0;
        };
    }
    void TearDown() override
    {
        TVeldmar_frmMain::DialogRunner() = oldRunner;
        SetUserConfigPath(QString());
    }
    std::unique_ptr<TVeldmar_frmMain> Window(int rows)
    {
        auto w = std::make_unique<TVeldmar_frmMain>();
        TTrolleyFixture f;
        f.Rows = rows;
        w->Veldmar->GetFormGrid(SplitMeasurementLines(f.AmbergLines(), QLatin1Char(' '), 3), 0);
        w->ImportDone(QStringLiteral("fixture.txt"));
        w->IsSaved = true;
        return w;
    }
    void Trigger(TVeldmar_frmMain& w, const char* action)
    {
        QAction* a = w.findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_NE(a, nullptr) << action;
        ASSERT_TRUE(a->isEnabled()) << action;
        a->trigger();
    }
    template <class D>
    void Run(TVeldmar_frmMain& w, const char* action, const std::function<void(D&)>& f)
    {
        bool ran = false;
        drive = [&](QDialog& d) {
            auto* dlg = dynamic_cast<D*>(&d);
            ASSERT_NE(dlg, nullptr);
            ran = true;
            f(*dlg);
        };
        Trigger(w, action);
        drive = nullptr;
        EXPECT_TRUE(ran) << action;
    }
    QString File(const QString& name, const QByteArray& text = {})
    {
        const QString p = dir.filePath(name);
        if (!text.isNull()) {
            QFile f(p);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(text);
        }
        return p;
    }
    QTemporaryDir dir;
    std::function<void(QDialog&)> drive;
    std::function<int(QDialog&)> oldRunner;
};

} // namespace

TEST_F(VeldmarTools, StatisticsCountPlatesAndAddRoundedPercentages)
{
    auto w = Window(1000);
    for (int i = 1; i <= 250; ++i)
        w->Veldmar->SetValue(17, i, 1.5);
    for (int i = 1; i <= 150; ++i)
        w->Veldmar->SetValue(18, i, 1.5);
    Run<TVeldmar_frmStatistics>(*w, "Action12", [](TVeldmar_frmStatistics& d) {
        EXPECT_EQ(d.AdvStringGrid1->rowCount(), 3);
        EXPECT_EQ(d.AdvStringGrid1->Cell(1, 1), QStringLiteral("1.5"));
        EXPECT_EQ(d.AdvStringGrid1->Cell(2, 1), QStringLiteral("2000"));
        EXPECT_EQ(d.AdvStringGrid1->Cell(5, 1), QStringLiteral("20.00%"));
        EXPECT_EQ(d.AdvStringGrid1->Cell(9, 2), QStringLiteral("0.00%"));
        EXPECT_EQ(d.AdvStringGrid2->rowCount(), 9);
    });

    auto thirds = Window(3);
    for (int i = 1; i <= 3; ++i) {
        thirds->Veldmar->SetValue(17, i, i);
        thirds->Veldmar->SetValue(18, i, i);
    }
    Run<TVeldmar_frmStatistics>(*thirds, "Action12", [](TVeldmar_frmStatistics& d) {
        EXPECT_EQ(d.AdvStringGrid1->Cell(5, 1), QStringLiteral("33.33%"));
        EXPECT_EQ(d.AdvStringGrid1->Cell(4, 4), QStringLiteral("总百分比"));
        EXPECT_EQ(d.AdvStringGrid1->Cell(5, 4), QStringLiteral("99.99%"));
    });
}

TEST_F(VeldmarTools, ChainageCorrectionMovesEveryPointAndMarksTheProject)
{
    auto w = Window(10);
    const double k1 = w->Veldmar->Value(3, 1), k10 = w->Veldmar->Value(3, 10);
    Run<TVeldmar_FrmK>(*w, "actDDK", [](TVeldmar_FrmK& d) {
        d.edtK->setText(QStringLiteral("abc"));
        EXPECT_FALSE(d.Correct());
        d.edtK->setText(QStringLiteral("-12.5"));
        EXPECT_TRUE(d.Correct());
    });
    EXPECT_DOUBLE_EQ(w->Veldmar->Value(3, 1), k1 - 12.5);
    EXPECT_DOUBLE_EQ(w->Veldmar->Value(3, 10), k10 - 12.5);
    EXPECT_FALSE(w->IsSaved);
    // Closing now asks to save.
    MessageRecorder::current()->clear();
    MessageRecorder::current()->queueAnswer(IDCANCEL);
    EXPECT_FALSE(w->AskSaveProject());
    EXPECT_EQ(MessageRecorder::current()->entries().size(), 1);
}

// A difference that would take a chainage out of the record's range is
// refused naming the value and the row, every chainage as it was, also in
// the project saved and opened again.
TEST_F(VeldmarTools, ChainageCorrectionOutOfRangeLeavesEveryChainage)
{
    auto w = Window(10);
    QStringList before;
    for (int i = 1; i <= 10; ++i)
        before << w->Veldmar->Text(3, i);
    Run<TVeldmar_FrmK>(*w, "actDDK", [](TVeldmar_FrmK& d) {
        for (const char* value : {"1e308", "-1e308", "999999999999999", "inf"}) {
            MessageRecorder::current()->clear();
            d.edtK->setText(QString::fromLatin1(value));
            EXPECT_FALSE(d.Correct()) << value;
            EXPECT_EQ(MessageRecorder::current()->entries().size(), 1) << value;
        }
        d.edtK->setText(QStringLiteral("1e308"));
        d.Correct();
        EXPECT_EQ(MessageRecorder::current()->lastText(),
                  QStringLiteral("里程差“1e308”使第1行的里程超出里程的范围（绝对值须小于1E15米），未修正。"));
    });
    EXPECT_TRUE(w->IsSaved);
    w->ProjectFileName = dir.filePath(QStringLiteral("k.vdp"));
    w->ProjectFileFormat = 1;
    w->IsSaved = false;
    ASSERT_TRUE(w->SaveProject());
    auto reopened = std::make_unique<TVeldmar_frmMain>();
    reopened->ProjectFileName = w->ProjectFileName;
    reopened->ProjectFileFormat = 1;
    ASSERT_TRUE(reopened->OpenProject1());
    ASSERT_EQ(reopened->Veldmar->Count(), 10);
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(reopened->Veldmar->Text(3, i), before[i - 1]) << i;
}

TEST_F(VeldmarTools, SleeperSettingsStoreCountsAndListsInTheConfiguration)
{
    auto w = Window(5);
    QByteArray sleepers, controls;
    for (int i = 1; i <= 300; ++i)
        sleepers += QByteArray::number(i) + ",S" + QByteArray::number(i) + "," + QByteArray::number(1000 + i * 0.6) +
                    (i % 50 == 0 ? "\n\n" : "\n");
    for (int i = 1; i <= 12; ++i)
        controls +=
            QByteArray::number(i) + ",CP" + QByteArray::number(i) + "," + QByteArray::number(1000 + i * 10) + "\n";
    Run<TVeldmar_frmSleeperNumber>(*w, "actSleeperNumberSettings", [&](TVeldmar_frmSleeperNumber& d) {
        EXPECT_TRUE(d.rbOwn->isChecked());
        EXPECT_EQ(d.cbColumn->currentIndex(), kSleeperNumberDefaultColumn);
        EXPECT_EQ(d.edtLimit->text(), QStringLiteral("0.1"));
        EXPECT_EQ(d.SleeperGrid->rowCount(), 1);
        EXPECT_TRUE(d.ImportSleepers(File(QStringLiteral("s.txt"), sleepers)));
        EXPECT_TRUE(d.ImportControlPoints(File(QStringLiteral("c.txt"), controls)));
        EXPECT_EQ(d.SCount, 300);
        EXPECT_EQ(d.SleeperGrid->Cell(1, 300), QStringLiteral("S300"));
        EXPECT_TRUE(d.SaveData());
    });
    TMyOLines stored;
    {
        TLineFDBase db(w->SetsFileName);
        db.GetObject(stored, kVeldmarSleeperObject, 1, 1);
    }
    EXPECT_EQ(stored.Count(), 300);
    EXPECT_EQ(stored.PropertyLine()->GetLineInteger(QStringLiteral("SCount=")), 300);
    EXPECT_EQ(stored.PropertyLine()->GetLineInteger(QStringLiteral("CCount=")), 12);
    EXPECT_EQ(stored.PropertyLine()->GetLineInteger(QStringLiteral("Col=")), kSleeperNumberDefaultColumn);
    EXPECT_EQ(stored.GetLine(12)->GetLineString(QStringLiteral("ControlPoint=")), QStringLiteral("CP12"));

    // Reopened: the lists come back; a bad chainage stops before writing.
    Run<TVeldmar_frmSleeperNumber>(*w, "actSleeperNumberSettings", [&](TVeldmar_frmSleeperNumber& d) {
        EXPECT_EQ(d.SCount, 300);
        EXPECT_EQ(d.ControlGrid->Cell(1, 12), QStringLiteral("CP12"));
        EXPECT_TRUE(d.ImportSleepers(File(QStringLiteral("s2.txt"), "1,A,x\n")));
        EXPECT_FALSE(d.SaveData());
        EXPECT_TRUE(d.ImportSleepers(File(QStringLiteral("s3.txt"), "1,A,1000\n2,B,1000.6\n")));
        // A tolerance that is no length, or a chainage out of the record's
        // range, is refused by name, and nothing is written.
        for (const char* limit : {"-5", "0", "1e308"}) {
            MessageRecorder::current()->clear();
            d.edtLimit->setText(QString::fromLatin1(limit));
            EXPECT_FALSE(d.SaveData()) << limit;
            EXPECT_EQ(MessageRecorder::current()->lastText(),
                      QStringLiteral("“逐枕匹配限差”的值“%1”须为大于0的数值").arg(limit));
        }
        d.edtLimit->setText(QStringLiteral("0.1"));
        d.SleeperGrid->SetCell(2, 2, QStringLiteral("1e308"));
        EXPECT_FALSE(d.SaveData());
        EXPECT_EQ(MessageRecorder::current()->lastText(),
                  QStringLiteral("“轨枕第2行里程”的值“1e308”超出里程的范围（绝对值须小于1E15米）"));
        // The K form the program shows is a chainage of the list.
        d.SleeperGrid->SetCell(2, 2, QStringLiteral("K1+000.6"));
        EXPECT_TRUE(d.SaveData()) << MessageRecorder::current()->lastText().toStdString();
    });
    TLineFDBase db(w->SetsFileName);
    db.GetObject(stored, kVeldmarSleeperObject, 1, 1);
    EXPECT_EQ(stored.Count(), 12);
    EXPECT_DOUBLE_EQ(stored.PropertyLine()->GetLineDouble(QStringLiteral("Limit=")), 0.1);
}

TEST_F(VeldmarTools, OptionsSetsSavedDeletedConfirmedOrCancelled)
{
    auto w = Window(5);
    EXPECT_TRUE(w->tmrAutoSave->isActive());
    Run<TVeldmar_frmOption>(*w, "actTools", [](TVeldmar_frmOption& d) {
        EXPECT_EQ(d.cbSets->count(), 1);
        EXPECT_EQ(d.cbSets->currentText(), QStringLiteral("缺省配置"));
        EXPECT_EQ(d.AdvStringGrid1->rowCount(), 54);
        d.SaveSetClick([](QDialog& s) {
            auto& save = dynamic_cast<TVeldmar_frmSaveSet&>(s);
            save.cbName->setEditText(QStringLiteral("新配置"));
            EXPECT_TRUE(save.OkClick());
        });
        EXPECT_EQ(d.VeldmarSets->Count(), 1);
        d.reject(); // cancelled: the window keeps its sets
    });
    EXPECT_EQ(w->VeldmarSets->Count(), 0);

    Run<TVeldmar_frmOption>(*w, "actTools", [](TVeldmar_frmOption& d) {
        d.SaveSetClick([](QDialog& s) {
            auto& save = dynamic_cast<TVeldmar_frmSaveSet&>(s);
            save.cbName->setEditText(QStringLiteral("新配置"));
            EXPECT_TRUE(save.OkClick());
        });
        EXPECT_EQ(d.cbSets->currentText(), QStringLiteral("新配置"));
        d.AdvStringGrid1->SetCell(7, 3, QStringLiteral("否"));
        d.chkAutoSave->setChecked(false);
        EXPECT_FALSE(d.seAutoSaveTime->isEnabled());
        EXPECT_TRUE(d.OkClick());
    });
    EXPECT_EQ(w->VeldmarSets->Count(), 1);
    EXPECT_EQ(w->VeldmarSet->SetName(), QStringLiteral("新配置"));
    EXPECT_FALSE(w->tmrAutoSave->isActive());
    EXPECT_TRUE(w->AdvStringGrid1->isColumnHidden(2));

    // Deleting the default set leaves the new one as element 0; the only
    // set left cannot go.
    Run<TVeldmar_frmOption>(*w, "actTools", [](TVeldmar_frmOption& d) {
        d.cbSets->setCurrentIndex(0);
        MessageRecorder::current()->queueAnswer(IDYES);
        d.DeleteSetClick();
        EXPECT_EQ(d.VeldmarSets->Count(), 0);
        EXPECT_EQ(d.VeldmarSets->Set(0)->SetName(), QStringLiteral("新配置"));
        MessageRecorder::current()->queueAnswer(IDYES);
        d.DeleteSetClick();
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("这是唯一的配置，不能删除！"));
        // A step that is no number, or no length, stops the confirmation
        // with its name.
        for (const char* step : {"x", "-5", "0"}) {
            d.edtStep->setText(QString::fromLatin1(step));
            MessageRecorder::current()->clear();
            EXPECT_FALSE(d.OkClick()) << step;
            EXPECT_TRUE(MessageRecorder::current()->lastText().startsWith(
                QStringLiteral("“调整步长”的值“%1”").arg(QString::fromLatin1(step))))
                << MessageRecorder::current()->lastText().toStdString();
        }
    });
    EXPECT_EQ(w->VeldmarSets->Count(), 1);
}
