// The wind load dialog, started from the function-table gallery on a new
// table and by the dispatcher on a table of the page: the speed fills the
// basic pressure, OK writes the table back, the report and the shipped
// coefficient workbook open as files of their own.
#include "GalleryFormFixture.h"
#include "GalleryPick.h"
#include "LibreOfficeSupport.h"
#include "PageKindCount.h"
#include "commands/RibbonRegisterCommand.h"
#include "commands/UIRibbonCommandManger.h"
#include "formhost/FormRunner.h"
#include "formhost/TextReport.h"
#include "mainwindow/MainUnit.h"
#include "bolts/LuoShuanFm.h"
#include "wind/FengHeZaiFrm.h"

#include "desktop/DefaultProgram.h"
#include "desktop/ExportFiles.h"
#include "docx/WordOMaths.h"
#include "kernel/LineConstruct.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "services/JwExportFuncP.h"
#include "workbook/WorkbookReader.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class WindForm : public GalleryFormTest<TFengHeZaiFrm>
{
protected:
    void BeforeProject() override
    {
        SetExportFolder(m_dir.path());
        SetDefaultProgramOpener([this](const QString& f) {
            m_opened.append(f);
            return true;
        });
        // The report continues the one opened last: a new one in this folder.
        TWordApp fresh;
        StartWordDocument(fresh, true);
    }
    void TearDown() override
    {
        GalleryFormTest::TearDown();
        SetDefaultProgramOpener({});
        SetExportFolder(QString());
    }
    static TFengHeZaiCalculateClass Read(const TOLines& o)
    {
        TFengHeZaiCalculateClass c;
        c.SetData(o);
        return c;
    }
    QTemporaryDir m_dir;
    QStringList m_opened;
};

} // namespace

TEST_F(WindForm, GalleryMakesATableAndTheDispatcherEditsIt)
{
    drive = [&](TFengHeZaiFrm& fm) {
        EXPECT_EQ(fm.Edit1->text(), QStringLiteral("0.7"));
        EXPECT_EQ(fm.Edit5->text(), QStringLiteral("0.5"));
        EXPECT_EQ(fm.Edit6->text(), QStringLiteral("0"));
        fm.Edit6->setText(QStringLiteral("30"));
        EXPECT_EQ(fm.Edit5->text(), QStringLiteral("0.562"));
        fm.Edit6->setText(QStringLiteral("3x")); // not a number: w₀ stays
        EXPECT_EQ(fm.Edit5->text(), QStringLiteral("0.562"));
        fm.Edit6->setText(QStringLiteral("30"));
        fm.Button1->click();
    };
    PickGalleryItem(77, QStringLiteral("风荷载计算表"), 2);
    EXPECT_EQ(opened, 1);
    ASSERT_GT(placed.size(), 1);
    EXPECT_EQ(placed[1].LineGroupUseType, kFengHeZaiKind);
    TFengHeZaiCalculateClass c = Read(placed);
    EXPECT_DOUBLE_EQ(c.W0(), 0.562);
    EXPECT_DOUBLE_EQ(c.Vw(), 30);
    EXPECT_EQ(c.ShowGrid().GetCells(6, 2), QStringLiteral("0.403"));
    AppendOlinesToMylines(placed);
    ASSERT_EQ(CountOfKind(kFengHeZaiKind), 1);

    // A bad factor is shown and changes nothing; Cancel keeps the table.
    drive = [&](TFengHeZaiFrm& fm) {
        EXPECT_EQ(fm.Edit6->text(), QStringLiteral("30"));
        EXPECT_EQ(fm.Edit5->text(), QStringLiteral("0.562"));
        fm.Edit3->setText(QStringLiteral("abc"));
        fm.Button1->click();
        EXPECT_FALSE(MessageRecorder::current()->lastText().isEmpty());
        EXPECT_NE(fm.result(), int(QDialog::Accepted));
        fm.Button2->click();
    };
    TOLines onPage = PageObjectOfKind(kFengHeZaiKind);
    ActiveOlinesForm(onPage);
    EXPECT_DOUBLE_EQ(Read(PageObjectOfKind(kFengHeZaiKind)).K3(), 1.28);

    // A typed w₀ that the speed does not give drops the speed.
    drive = [&](TFengHeZaiFrm& fm) {
        fm.Edit5->setText(QStringLiteral("0.5"));
        fm.Edit2->setText(QStringLiteral("1.3"));
        fm.Button1->click();
    };
    onPage = PageObjectOfKind(kFengHeZaiKind);
    ActiveOlinesForm(onPage);
    EXPECT_EQ(opened, 3);
    ASSERT_EQ(CountOfKind(kFengHeZaiKind), 1);
    c = Read(PageObjectOfKind(kFengHeZaiKind));
    EXPECT_DOUBLE_EQ(c.W0(), 0.5);
    EXPECT_EQ(c.Vw(), 0);
    // 0.7 × 1.3 × 1.28 × 1 × 0.5 = 0.5824.
    EXPECT_EQ(c.ShowGrid().GetCells(6, 2), QStringLiteral("0.582"));
}

TEST_F(WindForm, ReportAndCoefficientWorkbook)
{
    drive = [&](TFengHeZaiFrm& fm) {
        fm.Edit6->setText(QStringLiteral("30"));
        fm.Button8->click();
        fm.Button5->click();
        fm.Button2->click();
    };
    PickGalleryItem(77, QStringLiteral("风荷载计算表"), 2);
    EXPECT_TRUE(placed.isEmpty());
    ASSERT_EQ(m_opened.size(), 2) << MessageRecorder::current()->lastText().toStdString();
    ASSERT_TRUE(m_opened[0].endsWith(QStringLiteral(".docx")));
    QFile docx(m_opened[0]);
    ASSERT_TRUE(docx.open(QIODevice::ReadOnly));
    const QString body = QString::fromUtf8(ReadZipPart(docx.readAll(), QStringLiteral("word/document.xml")));
    EXPECT_TRUE(body.contains(QStringLiteral("<m:oMath>")));
    EXPECT_TRUE(body.contains(QStringLiteral("30年一遇10min平均最大风速，取30m/s；")));
    // As LibreOffice reads it: w₀ = 30²/1600 = 0.5625 → 0.562 kN/㎡ and
    // wk = k₁k₂k₃k₄w₀ = 0.7 × 0.8 × 1.28 × 1 × 0.562 = 0.403 kN/㎡.
    ASSERT_FALSE(LibreOfficeProgram().isEmpty());
    const QString txt = ConvertWithLibreOffice(m_opened[0], QStringLiteral("txt:Text (encoded):UTF8"), m_dir.path());
    QFile text(txt);
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    const QString read = QString::fromUtf8(text.readAll());
    EXPECT_TRUE(read.contains(QStringLiteral("取30m/s"))) << read.toStdString();
    EXPECT_TRUE(read.contains(QStringLiteral("=0.562kN/㎡")));
    EXPECT_TRUE(read.contains(QStringLiteral("=0.7×0.8×1.28×1×0.562=0.403kN/㎡")));

    // The workbook opened is a copy of the shipped one, with its w₀ table.
    EXPECT_TRUE(m_opened[1].startsWith(m_dir.path()));
    const TWorkbook book = ReadWorkbookFile(m_opened[1]);
    ASSERT_GE(book.Sheets.size(), 2);
    const TWorkSheet& speeds = book.Sheets[1];
    EXPECT_EQ(speeds.Name, QStringLiteral("基本风压"));
    // Row 21: v = 30 m/s, w₀ = 0.5625 → 0.562.
    EXPECT_EQ(speeds.Text(21, 0), QStringLiteral("30"));
    EXPECT_EQ(speeds.Text(21, 1), QStringLiteral("0.562"));
}

// A speed that gives no pressure: w₀ is left empty, never "INF", and OK and
// the report refuse it naming the text typed.
TEST_F(WindForm, BadWindSpeedIsRefusedNamingWhatWasTyped)
{
    const struct
    {
        const char16_t* typed;
        const char16_t* message;
    } cases[] = {
        {u"1e200", u"风速“1e200”m/s过大，算出的基本风压值超出数值范围，请输入实际风速。"},
        {u"-5", u"风速“-5”不能为负数。"},
        {u"abc", u"“风速”的值“abc”不是有效数值，请重新输入！"},
        {u"", u"“风速”请输入数值！"},
    };
    QStringList w0Shown, okSaid, reportSaid;
    bool accepted = false;
    drive = [&](TFengHeZaiFrm& fm) {
        for (const auto& c : cases) {
            fm.Edit6->setText(QString::fromUtf16(c.typed));
            w0Shown << fm.Edit5->text();
            MessageRecorder::current()->clear();
            fm.Button1->click();
            okSaid << MessageRecorder::current()->lastText();
            accepted = accepted || fm.result() == QDialog::Accepted;
            MessageRecorder::current()->clear();
            fm.Button8->click();
            reportSaid << MessageRecorder::current()->lastText();
        }
        fm.Button2->click();
    };
    PickGalleryItem(77, QStringLiteral("风荷载计算表"), 2);
    EXPECT_FALSE(accepted);
    EXPECT_TRUE(placed.isEmpty());
    EXPECT_TRUE(m_opened.isEmpty());
    ASSERT_EQ(okSaid.size(), 4);
    EXPECT_EQ(w0Shown[0], QString());
    EXPECT_EQ(w0Shown[1], QString());
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(okSaid[i], QString::fromUtf16(cases[i].message));
        EXPECT_EQ(reportSaid[i], QString::fromUtf16(cases[i].message));
    }
}

// The wind report after another calculation's report of the run: that file
// stays as it was and the wind report is a file of its own; a second wind
// report continues the first.
TEST_F(WindForm, ReportIsNeverWrittenIntoAnotherCalculationsFile)
{
    TOLines bolts{TLine{}};
    TLine plate;
    plate.SetPoint(0, {-40, -40});
    plate.SetPoint(1, {120, -40});
    bolts.append(plate);
    for (const TUserDefPoint& p : {TUserDefPoint{0, 0}, {80, 0}, {0, 80}, {80, 80}})
        bolts.append(CreateCircleLine(p, 10));
    for (qsizetype i = 1; i < bolts.size(); ++i)
        bolts[i].LineGroupUseType = kBoltGroupKind;
    SetLineValue(bolts[1], QStringLiteral("RG2="), 100);
    AppendOlinesToMylines(bolts);
    const TReportHandler summary = SetReportHandler([](const QStringList&) {});
    other = [](QDialog& d) {
        auto& fm = dynamic_cast<TLuoShuanFm&>(d);
        fm.Button1->click();
        fm.Button3->click();
    };
    TOLines o = PageObjectOfKind(kBoltGroupKind);
    ActiveOlinesForm(o);
    SetReportHandler(summary);
    ASSERT_EQ(m_opened.size(), 1) << MessageRecorder::current()->lastText().toStdString();
    const QString boltFile = m_opened[0];
    QFile first(boltFile);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    const QByteArray boltBytes = first.readAll();
    first.close();

    drive = [&](TFengHeZaiFrm& fm) {
        fm.Edit6->setText(QStringLiteral("30"));
        fm.Button8->click();
        fm.Edit6->setText(QStringLiteral("40"));
        fm.Button8->click();
        fm.Button2->click();
    };
    PickGalleryItem(77, QStringLiteral("风荷载计算表"), 2);
    ASSERT_EQ(m_opened.size(), 3) << MessageRecorder::current()->lastText().toStdString();
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), boltBytes);
    EXPECT_NE(m_opened[1], boltFile);
    EXPECT_EQ(m_opened[2], m_opened[1]);
    QFile wind(m_opened[2]);
    ASSERT_TRUE(wind.open(QIODevice::ReadOnly));
    const QString body = QString::fromUtf8(ReadZipPart(wind.readAll(), QStringLiteral("word/document.xml")));
    EXPECT_FALSE(body.contains(QStringLiteral("螺栓"))) << body.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("取30m/s")));
    EXPECT_TRUE(body.contains(QStringLiteral("取40m/s")));
}
