// The cable-crane dialog, opened from the modelling tool window with its
// defaults and by a double click on the cable object it draws: the
// calculation's lines in the result window, the cable and its supports on
// the page, the grids restored from the object, "<修改" from the rope
// catalogue (only the ropes chosen; a model without a row refused), the Word
// report with the real inclination, and the grids as workbooks.
#include "DispatchedFormFixture.h"
#include "cable/lanSuoP.h"

#include "bars/SupportToolFm.h"
#include "desktop/DefaultProgram.h"
#include "desktop/ExportFiles.h"
#include "forms/EditorDialog.h"
#include "forms/remain.h"
#include "formhost/TextReport.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "workbook/WorkbookReader.h"

#include <QFile>

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <cmath>

namespace {

class LanSuoForm : public DispatchedFormTest<TlsuoFm>
{
protected:
    void SetUp() override
    {
        DispatchedFormTest::SetUp();
        SetExportFolder(m_dir.path());
        SetDefaultProgramOpener([this](const QString& f) {
            opened << f;
            return true;
        });
        m_report = SetReportHandler([this](const QStringList& l) { lines = l; });
    }
    void TearDown() override
    {
        SetReportHandler(m_report);
        SetDefaultProgramOpener({});
        SetExportFolder(QString());
        DispatchedFormTest::TearDown();
    }
    // The tool window on a guide line, its cable-crane button pressed; `d`
    // drives the cable-crane dialog.
    void OpenFromToolWindow(std::function<void(TlsuoFm&)> d)
    {
        drive = [d](QDialog& dlg) {
            auto& fm = dynamic_cast<TlsuoFm&>(dlg);
            d(fm);
            return fm.result();
        };
        const TEditorFormRunner old = SetEditorFormRunner([](QDialog& dlg) {
            auto* tool = dynamic_cast<TsupportFm*>(&dlg);
            if (tool)
                tool->ButtonOf(QStringLiteral("拱结构的系杆切断"))->click();
            return int(QDialog::Rejected);
        });
        TLine guide;
        guide.SetPoint(0, {0, 0});
        guide.SetPoint(1, {10, 0});
        OpenSupportToolForm(guide);
        SetEditorFormRunner(old);
    }
    static QString Cell(const TlsuoFm& fm, int grid, int col, int row)
    {
        return (grid == 1 ? fm.Grid1() : fm.Grid2()).Cells(col, row);
    }

    QTemporaryDir m_dir;
    QStringList opened, lines;

private:
    TReportHandler m_report;
};

} // namespace

TEST_F(LanSuoForm, ToolWindowOpensDefaultsCalculatesAndDrawsTheCable)
{
    bool shown = false;
    OpenFromToolWindow([&](TlsuoFm& fm) {
        shown = true;
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("单跨缆索吊装计算"));
        EXPECT_EQ(fm.PageControl1->tabText(fm.PageControl1->currentIndex()), QStringLiteral("材料与荷载"));
        EXPECT_EQ(Cell(fm, 1, 1, 1), QStringLiteral("(6×37+1) φ43.0"));
        EXPECT_EQ(Cell(fm, 1, 3, 10), QStringLiteral("311.0"));
        EXPECT_EQ(Cell(fm, 2, 1, 17), QStringLiteral("2"));
        EXPECT_EQ(fm.ComboBox3->currentText(), QStringLiteral("(6×37+1) φ19.5"));
        EXPECT_EQ(fm.ComboBox4->currentText(), QStringLiteral("(6×37+1) φ24.0"));
        EXPECT_DOUBLE_EQ(fm.poDuanLi[1], 1700 * 0.82 * 697.08 / 1000);
        fm.Button4->click();
        ASSERT_EQ(lines.size(), 25);
        EXPECT_EQ(lines[8], QStringLiteral("主索安装张力T0：879.5kN"));
        EXPECT_EQ(lines[24], QStringLiteral("主索最大弯曲应力的安全系数K=：3.52"));
        // The given-sag mode reads the sag edit.
        fm.RadioGroup1->button(1)->click();
        fm.Edit1->setText(QStringLiteral("13"));
        fm.Button4->click();
        EXPECT_EQ(lines[5], QStringLiteral("主索最大垂度fmax：13m"));
        fm.RadioGroup1->button(0)->click();
        fm.Button3->click();
    });
    ASSERT_TRUE(shown);
    const TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_GE(page.size(), 4);
    EXPECT_EQ(page[page.size() - 3][1].LineGroupUseType, kSupportKind);
    EXPECT_EQ(page[page.size() - 2][1].LineGroupUseType, kSupportKind);
    const TOLines cable = page.last();
    ASSERT_EQ(cable.size(), 1 + 48 + 53);
    EXPECT_EQ(cable[1].LineGroupUseType, kCableCraneKind);
    // The largest sag at mid-span, unrounded.
    EXPECT_NEAR(cable[24].ExtractPoint(1).Y,
                -(115.5 * 258 / (8 * 971.5 * 6 / 3.5) + 272.592 * 258 / (4 * 971.5 * 6 / 3.5)), 1e-9);
}

TEST_F(LanSuoForm, ObjectRestoresGridsAndChangesOnlyChosenRopes)
{
    OpenFromToolWindow([](TlsuoFm& fm) {
        fm.StringGrid2->item(0, 0)->setText(QStringLiteral("300"));
        fm.StringGrid1->item(4, 1)->setText(QStringLiteral("13.3"));
        fm.Button3->click();
    });
    const TOLines before = PageObjectOfKind(kCableCraneKind);
    OpenKind(kCableCraneKind, [this](TlsuoFm& fm) {
        EXPECT_EQ(Cell(fm, 2, 1, 1), QStringLiteral("300"));
        EXPECT_EQ(Cell(fm, 1, 2, 5), QStringLiteral("13.3"));
        EXPECT_EQ(Cell(fm, 1, 0, 2), QStringLiteral("   钢丝绳数"));
        // Only the main cable is chosen: the hoisting rope keeps its stored cells.
        fm.ComboBox2->setCurrentIndex(fm.GetZhusuoIndex(QStringLiteral("(6×37+1) φ56.0")));
        fm.ComboBox2Change(1);
        fm.Button5->click();
        const QStringList col1{Cell(fm, 1, 1, 6), Cell(fm, 1, 1, 5), Cell(fm, 1, 1, 3), Cell(fm, 1, 1, 4),
                               Cell(fm, 1, 1, 10)};
        EXPECT_EQ(col1, (QStringList{"1178.1", "110.74", "2.6", "56", "1642.2"}));
        EXPECT_EQ(Cell(fm, 1, 1, 1), QStringLiteral("(6×37+1) φ56.0"));
        EXPECT_EQ(Cell(fm, 1, 1, 2), QStringLiteral("6"));
        EXPECT_EQ(Cell(fm, 1, 1, 9), QStringLiteral("1.2E-5"));
        EXPECT_EQ(Cell(fm, 1, 1, 12), QStringLiteral("3.5"));
        EXPECT_EQ(Cell(fm, 1, 2, 5), QStringLiteral("13.3"));
        EXPECT_EQ(Cell(fm, 1, 2, 1), QStringLiteral("(6×37+1) φ19.5"));
        // A model the catalogue has no rope of says so and writes nothing.
        fm.ComboBox3->setCurrentIndex(fm.GetQizhongSuoIndex(QStringLiteral("(6×19+1) φ34.5")));
        fm.ComboBox2Change(2);
        fm.Button5->click();
        EXPECT_EQ(MessageRecorder::current()->lastText(),
                  QStringLiteral("钢索表中没有型号(6×19+1) φ34.5的数据，请选择其它型号！"));
        EXPECT_EQ(Cell(fm, 1, 2, 1), QStringLiteral("(6×37+1) φ19.5"));
        fm.Button1->click();
    });
    EXPECT_EQ(PageObjectOfKind(kCableCraneKind).size(), before.size());
    EXPECT_EQ(PageObjectOfKind(kCableCraneKind)[1].ExtractPoint(1).X, before[1].ExtractPoint(1).X);
}

TEST_F(LanSuoForm, WordReportGetsTheInclinationAndFillsTheResultWindow)
{
    OpenFromToolWindow([this](TlsuoFm& fm) {
        fm.StringGrid2->item(1, 0)->setText(QStringLiteral("12")); // height difference
        fm.Button6->click();
        ASSERT_EQ(opened.size(), 1);
        EXPECT_TRUE(opened[0].endsWith(QStringLiteral(".docx")));
        QFile f(opened[0]);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString xml = QString::fromUtf8(ReadZipPart(f.readAll(), QStringLiteral("word/document.xml")));
        EXPECT_TRUE(xml.contains(QStringLiteral("β=") + FloatToStr(std::atan(12.0 / 258) * 180 / M_PI)));
        EXPECT_EQ(GetWordForm()->Lines().size(), 25);
        EXPECT_TRUE(lines.isEmpty()); // filled, not shown
        // Cells that are not numbers stop with the conversion error.
        fm.StringGrid1->item(6, 0)->setText(QStringLiteral("x"));
        fm.Button4->click();
        EXPECT_FALSE(MessageRecorder::current()->lastText().isEmpty());
        EXPECT_TRUE(lines.isEmpty());
        fm.N1->trigger();
        fm.N2->trigger();
        fm.Button2->click(); // the help page beside the program
        EXPECT_TRUE(opened.last().endsWith(QStringLiteral("平面杆件结构计算.html#tempworks")));
        fm.Button1->click();
    });
    ASSERT_EQ(opened.size(), 4);
    EXPECT_TRUE(opened[1].endsWith(QStringLiteral(".xlsx")));
}
