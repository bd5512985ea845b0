// The settlement observation dialog opened by double-clicking a kind-1616
// object: its campaign table and save, the series of a point over the
// page's campaigns, the curves of the prediction methods, the hand-over of
// adjusted heights from the levelling form, and the Word report.
#include "LibreOfficeSupport.h"
#include "commands/RibbonRegisterCommand.h"
#include "commands/UIRibbonCommandManger.h"
#include "formhost/FormRunner.h"
#include "mainwindow/MainFormDrawing.h"
#include "mainwindow/MainUnit.h"

#include "levelling/ShuiZhunU1.h"
#include "settlement/ChenJiangP.h"

#include "desktop/DefaultProgram.h"
#include "desktop/ExportFiles.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"

#include "BitmapFileRead.h"

#include <QChart>
#include <QClipboard>
#include <QGuiApplication>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QTest>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <gtest/gtest.h>

namespace {

QString Cell(const QTableWidget* g, int r, int c)
{
    const QTableWidgetItem* it = g->item(r, c);
    return it ? it->text() : QString();
}

// A campaign at x: P1 and P2 on one date.
TOLines Campaign(double x, const QString& date, const QString& p1, const QString& p2, const QString& remark = {})
{
    TSettlementCampaign c;
    c.Table = TStringGridData(6, 3);
    const QString h[2] = {p1, p2};
    for (int r = 1; r <= 2; ++r) {
        c.Table.SetCells(1, r, QStringLiteral("P%1").arg(r));
        c.Table.SetCells(2, r, date);
        c.Table.SetCells(3, r, QStringLiteral("09:00:00"));
        c.Table.SetCells(4, r, h[r - 1]);
    }
    c.Table.SetCells(5, 2, remark);
    c.Date = date;
    c.Time = QStringLiteral("09:00:00");
    c.Count = 2;
    return BuildSettlementObject(c, TLine(), {x, 0});
}

class SettlementDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(dir.filePath(QStringLiteral("工程1.zeri")));
        RegisterUIRibbonCommandManger();
        ReigisterUICommand();
        m_old = SetFormRunner([this](QDialog& d) {
            if (auto* lv = dynamic_cast<Tshuizhunfm1*>(&d))
                return levelling ? levelling(*lv) : int(QDialog::Rejected);
            auto* fm = dynamic_cast<TShiJianFm*>(&d);
            EXPECT_NE(fm, nullptr);
            ++shown;
            return fm && drive ? drive(*fm) : int(QDialog::Rejected);
        });
        SetExportFolder(dir.filePath(QStringLiteral("export")));
        m_opener = SetDefaultProgramOpener([this](const QString& f) {
            opened << f;
            return true;
        });
        // A settlement history of eleven campaigns, ten days apart, of a
        // point sinking along a hyperbola, with P2 re-established once.
        for (int i = 0; i < 11; ++i) {
            const double t = 10.0 * i;
            const double s = -t / (0.2 + t / 60.0) / 1000.0;
            AppendOlinesToMylines(Campaign(10.0 * (i + 1), QDate(2026, 1, 1).addDays(10 * i).toString("yyyy/MM/dd"),
                                           QString::number(50 + s, 'f', 6), QString::number(30 + s, 'f', 6),
                                           i == 5 ? QStringLiteral("接管") : QString()));
        }
    }
    void TearDown() override
    {
        SetDefaultProgramOpener(m_opener);
        SetExportFolder(QString());
        SetFormRunner(m_old);
        UnregisterUIRibbonCommandManger();
        ClearMylinesStore();
    }
    // Double-clicks the campaign whose first line starts at x.
    void Open(double x)
    {
        for (TOLines o : GetMylinesOlinesSetOfUseType(kSettlementProcessKind))
            if (o.size() > 1 && std::abs(o[1].ExtractPoint(0).X - x) < 1e-9) {
                ActiveOlinesForm(o);
                return;
            }
        ADD_FAILURE() << "no campaign at " << x;
    }

    QTemporaryDir dir;
    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    TMainFormDrawing drawing{form};
    std::function<int(TShiJianFm&)> drive;
    std::function<int(Tshuizhunfm1&)> levelling;
    QStringList opened;
    int shown = 0;

private:
    TFormRunner m_old;
    TDefaultProgramOpener m_opener;
};

} // namespace

TEST_F(SettlementDialog, DoubleClickOpensTheCampaignAndSavingReplacesTheObject)
{
    drive = [&](TShiJianFm& fm) {
        EXPECT_EQ(ShiJianFm(), &fm);
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("沉降观测对象"));
        EXPECT_EQ(fm.SpinEdit1->value(), 2);
        EXPECT_EQ(fm.DateTimePicker1->date(), QDate(2026, 1, 1));
        EXPECT_EQ(fm.DateTimePicker2->time(), QTime(9, 0));
        EXPECT_EQ(Cell(fm.StringGrid1, 2, 0), QStringLiteral("   2"));
        EXPECT_EQ(Cell(fm.StringGrid1, 1, 4), QStringLiteral("50.000000"));
        // The point list holds every name of the page's campaigns.
        EXPECT_EQ(fm.ComboBox1->count(), 2);
        EXPECT_EQ(fm.ComboBox1->currentText(), QStringLiteral("P1"));
        fm.SpinEdit1->setValue(3);
        EXPECT_EQ(Cell(fm.StringGrid1, 3, 0), QStringLiteral("   3"));
        fm.StringGrid1->setItem(3, 1, new QTableWidgetItem(QStringLiteral("P3")));
        fm.StringGrid1->setItem(3, 4, new QTableWidgetItem(QStringLiteral("12.5")));
        // A new date goes into every row, typed ones included.
        fm.DateTimePicker1->setDate(QDate(2026, 1, 2));
        EXPECT_EQ(Cell(fm.StringGrid1, 3, 2), QStringLiteral("2026/01/02"));
        EXPECT_EQ(Cell(fm.StringGrid1, 1, 2), QStringLiteral("2026/01/02"));
        fm.Button12->click();
        return fm.result();
    };
    const int before = int(GetMylinesOlinesSetOfUseType(kSettlementProcessKind).size());
    Open(10);
    EXPECT_EQ(shown, 1);
    const TOLinesSet all = GetMylinesOlinesSetOfUseType(kSettlementProcessKind);
    EXPECT_EQ(int(all.size()), before);
    bool found = false;
    for (const TOLines& o : all)
        if (o.size() > 1 && GetLineAngleBracketText(o[1]) == QStringLiteral("2026/01/02")) {
            found = true;
            const TSettlementCampaign c = LoadSettlementCampaign(o);
            EXPECT_EQ(c.Count, 3);
            EXPECT_EQ(c.Table.Cells(1, 3), QStringLiteral("P3"));
            // The campaign keeps its place (its order among the campaigns).
            EXPECT_DOUBLE_EQ(o[1].ExtractPoint(0).X, 10);
            EXPECT_DOUBLE_EQ(o[1].ExtractPoint(0).Y, 0);
        }
    EXPECT_TRUE(found);
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());
}

TEST_F(SettlementDialog, SeriesOfAPointBecomesTheChartAndTheMethodsAddTheirCurves)
{
    drive = [&](TShiJianFm& fm) -> int {
        // Nothing extracted yet: the evaluation and the report say so.
        fm.Button4->click();
        fm.Button1->click();
        EXPECT_EQ(MessageRecorder::current()->entries().size(), 2);

        fm.ComboBox1->setCurrentIndex(1); // P2, re-established in campaign 6
        fm.Button14->click();
        EXPECT_EQ(fm.StringGrid2->rowCount(), 12);
        EXPECT_EQ(Cell(fm.StringGrid2, 6, 4), QStringLiteral("接管"));
        if (fm.Series.Count() != 11) {
            ADD_FAILURE() << "series of " << fm.Series.Count();
            return int(QDialog::Rejected);
        }
        EXPECT_EQ(fm.Series.DateArray[11], 100);
        // The re-established point continues without a jump.
        EXPECT_DOUBLE_EQ(fm.Series.ChenJiangArray[6], fm.Series.ChenJiangArray[5]);

        fm.ComboBox1->setCurrentIndex(0);
        fm.Button14->click();
        EXPECT_NEAR(fm.Series.ChenJiangArray[11], -100 / (0.2 + 100 / 60.0), 1e-3);
        EXPECT_EQ(fm.Chart1->series().size(), 1);
        EXPECT_EQ(fm.Chart1->title(), QStringLiteral("时间-沉降曲线"));

        // The code's hyperbola finds its own law: S∞ = −60 mm.
        fm.ComboBox2->setCurrentIndex(0);
        fm.Button4->click();
        EXPECT_NEAR(fm.Edit1->text().toDouble(), -60, 0.05);
        EXPECT_EQ(fm.Chart1->series().size(), 1); // evaluation draws nothing

        fm.CheckBoxes[0]->click();
        fm.CheckBoxes[3]->click();
        EXPECT_EQ(fm.Chart1->series().size(), 3);
        EXPECT_NEAR(fm.Results[0].SEnd, -60, 0.05);
        fm.ShowResultBox(0, QPoint(100, 200));
        EXPECT_EQ(fm.GroupBox7->title(), QStringLiteral("规范双曲线"));
        fm.CheckBoxes[3]->click();
        EXPECT_EQ(fm.Chart1->series().size(), 2);
        fm.ChartView->resize(800, 500);

        // A new extraction removes every curve.
        fm.Button14->click();
        EXPECT_EQ(fm.Chart1->series().size(), 1);
        EXPECT_FALSE(fm.CheckBoxes[0]->isChecked());

        fm.Button1->click();
        EXPECT_TRUE(fm.CheckBoxes[0]->isChecked());
        EXPECT_TRUE(fm.CheckBoxes[1]->isChecked());
        EXPECT_TRUE(fm.CheckBoxes[3]->isChecked());
        EXPECT_FALSE(fm.CheckBoxes[2]->isChecked());
        return int(QDialog::Rejected);
    };
    Open(10);
    const auto msgs = MessageRecorder::current()->entries();
    ASSERT_EQ(msgs.size(), 2);
    EXPECT_EQ(msgs[0].text, QStringLiteral("没有沉降观测数据，请先提取或打开数据！"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].endsWith(QStringLiteral(".docx")));
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "no LibreOffice";
    const QString txt = ConvertWithLibreOffice(opened[0], QStringLiteral("txt:Text (encoded):UTF8"), dir.path());
    ASSERT_FALSE(txt.isEmpty());
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("沉降监测报表")));
    EXPECT_TRUE(text.contains(QStringLiteral("点名：P1")));
    EXPECT_TRUE(text.contains(QStringLiteral("2026/04/11")));
    EXPECT_TRUE(text.contains(QStringLiteral("规范双曲线")));
    EXPECT_TRUE(text.contains(QStringLiteral("Asaoka算法")));
}

TEST_F(SettlementDialog, LevellingFormHandsItsAdjustedHeightsIntoTheObservationTable)
{
    levelling = [&](Tshuizhunfm1& lv) {
        EXPECT_TRUE(lv.GroupBox1->isEnabled());
        EXPECT_TRUE(lv.Button1->isEnabled());
        // A failed adjustment hands nothing over and the form stays.
        lv.SetCosaLines({QStringLiteral("A,100"), QStringLiteral("A,B,x,1")});
        EXPECT_FALSE(lv.Button1Click());
        lv.SetCosaLines({QStringLiteral("A,100"), QStringLiteral("A,B,1.0,1.0"), QStringLiteral("B,C,2.0,2.0"),
                         QStringLiteral("C,A,-2.994,3.0")});
        lv.DateTimePicker1->setDate(QDate(2026, 5, 6));
        lv.DateTimePicker2->setTime(QTime(7, 45, 10));
        lv.Button1->click();
        return int(QDialog::Accepted);
    };
    drive = [&](TShiJianFm& fm) {
        fm.Button15->click();
        EXPECT_EQ(fm.SpinEdit1->value(), 3);
        EXPECT_EQ(fm.StringGrid1->rowCount(), 4);
        EXPECT_EQ(Cell(fm.StringGrid1, 1, 1), QStringLiteral("A"));
        EXPECT_EQ(Cell(fm.StringGrid1, 2, 4), QStringLiteral("100.9990"));
        EXPECT_EQ(Cell(fm.StringGrid1, 3, 4), QStringLiteral("102.9970"));
        EXPECT_EQ(Cell(fm.StringGrid1, 3, 2), QStringLiteral("2026/05/06"));
        EXPECT_EQ(Cell(fm.StringGrid1, 3, 3), QStringLiteral("07:45:10"));
        EXPECT_EQ(fm.DateTimePicker1->date(), QDate(2026, 5, 6));
        EXPECT_EQ(fm.DateTimePicker2->time(), QTime(7, 45, 10));
        return int(QDialog::Rejected);
    };
    Open(40);
    const auto msgs = MessageRecorder::current()->entries();
    ASSERT_EQ(msgs.size(), 1);
    EXPECT_EQ(msgs[0].text, QStringLiteral("数据有误，请检查！"));
}

// The chart of P1 written from "输出图片" to a path typed without a suffix:
// a bitmap file, read here from its header and rows, of the chart's size on
// the screen with the curve drawn on its background.
TEST_F(SettlementDialog, ChartPictureIsWrittenAsABitmap)
{
    const QString typed = dir.filePath(QStringLiteral("P1曲线"));
    const auto oldSave = TShiJianFm::SaveFileName();
    QSize onScreen;
    TShiJianFm::SaveFileName() = [&](QWidget*, const QString&, const QString&) { return typed; };
    drive = [&](TShiJianFm& fm) -> int {
        fm.ComboBox1->setCurrentIndex(0);
        fm.Button14->click();
        QTest::mouseClick(fm.Button7, Qt::LeftButton);
        onScreen = fm.ChartView->size() * fm.ChartView->devicePixelRatio();
        return int(QDialog::Rejected);
    };
    Open(10);
    TShiJianFm::SaveFileName() = oldSave;
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());
    const TBitmapFileFacts bmp = ReadBitmapFileFacts(typed + QStringLiteral(".bmp"));
    ASSERT_TRUE(bmp.Valid);
    EXPECT_GE(onScreen.width(), 200);
    EXPECT_GE(onScreen.height(), 150);
    EXPECT_EQ(bmp.Width, onScreen.width());
    EXPECT_EQ(bmp.Height, onScreen.height());
    // Not blank, nor drawn over.
    EXPECT_GT(bmp.PixelsOffBackground, 1000);
    EXPECT_LT(bmp.PixelsOffBackground, bmp.Width * bmp.Height / 2);
}

// "复制" puts the chart on the clipboard and says so as a notice: the work
// is done, nothing to warn of.
TEST_F(SettlementDialog, ChartCopiedToTheClipboardIsToldAsANotice)
{
    QImage shown;
    drive = [&](TShiJianFm& fm) -> int {
        fm.ComboBox1->setCurrentIndex(0);
        fm.Button14->click();
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(fm.Button8, Qt::LeftButton);
        shown = fm.ChartView->grab().toImage();
        return int(QDialog::Rejected);
    };
    Open(10);
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.size(), shown.size());
    const auto msgs = MessageRecorder::current()->entries();
    ASSERT_EQ(msgs.size(), 1);
    EXPECT_EQ(msgs[0].text, QStringLiteral("图片已经复制至剪切版！"));
    EXPECT_EQ(msgs[0].flags & 0xF0, MB_ICONINFORMATION);
}
