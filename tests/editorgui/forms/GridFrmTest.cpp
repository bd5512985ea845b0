#include "excel/ExcelOutput.h"
#include "forms/ShellDialogsForm.h"
#include "ModalDialog.h"
#include "desktop/DefaultProgram.h"
#include "excel/GridExchange.h"
#include "forms/GridFrm.h"
#include "forms/GridWidgetAdapter.h"
#include "forms/remain.h"
#include "records/DrawContext.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "table/GridAndExcelP.h"
#include "table/GridWorkbook.h"
#include "workbook/WorkbookReader.h"
#include "workbook/WorkbookWriter.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>

#include <map>

#include <gtest/gtest.h>

namespace {
// Workbooks kept in memory; each write also touches the file, so its time
// tells when it was saved.
struct FakeWorkbooks
{
    std::map<std::pair<QString, QString>, TStringGridData> sheets;
    QStringList opened;
    std::function<void(const QString& path)> userEdits;

    TGridWorkbookExchange Exchange()
    {
        TGridWorkbookExchange e;
        e.WriteGrid = [this](const QString& path, const QString& sheet, const TStringGridData& grid) {
            sheets[{path, sheet}] = grid;
            Touch(path, 0);
        };
        e.ReadGrid = [this](const QString& path, const QString& sheet) {
            auto it = sheets.find({path, sheet});
            if (it == sheets.end())
                throw TarvolaError(QStringLiteral("找不到工作表%1").arg(sheet));
            return it->second;
        };
        e.OpenFile = [this](const QString& path) {
            opened << path;
            if (userEdits)
                userEdits(path);
            return true;
        };
        return e;
    }
    static void Touch(const QString& path, int secondsLater)
    {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) {
            f.write("x");
            f.flush();
            f.setFileTime(QDateTime::currentDateTime().addSecs(secondsLater), QFileDevice::FileModificationTime);
        }
    }
};

class GridFrmTest : public ::testing::Test
{
protected:
    GridFrmTest() : m_scope(View()) {}
    void SetUp() override { m_previous = SetGridWorkbookExchange(books.Exchange()); }
    void TearDown() override
    {
        SetGridWorkbookExchange(m_previous);
        TGrid_Frm::Dialogs() = {};
    }
    static TDrawContext View()
    {
        TDrawContext c;
        c.Scale = 0.1;
        c.Width = 400;
        c.Height = 300;
        return c;
    }
    // A 2 x 3 table with a merge, a red cell and titles, as an object.
    static TOLines Table()
    {
        TMyDrawGrid g;
        g.SetRowCount(2);
        g.SetColCount(3);
        g.SetDefaultRowHeight(1.5);
        g.SetDefaultColWidth(6);
        g.SetTextH(1);
        g.LeftTopPoint = {10, 20};
        g.SetCells(1, 1, QStringLiteral("名称"));
        g.SetCells(1, 2, QStringLiteral("合并"));
        g.SetCells(2, 1, "1");
        g.SetCells(2, 2, "2");
        g.SetCells(2, 3, "3");
        g.SetCellTextColor(2, 2, clRed);
        g.MergeCell(1, 2, 2, 1);
        g.SetCentreTitLe({QStringLiteral("总表"), 1.2, 2, clBlue});
        g.SetTopLeftTitLe({QStringLiteral("编号"), 0.8, 1, clBlack});
        g.SetTopRightTitle({QStringLiteral("单位"), 0.8, 3, clBlack});
        g.SetBottomLeftTitle({QStringLiteral("制表"), 0.6, 1, clBlack});
        return g.GetGridOlines();
    }
    static TMyDrawGrid Loaded(const TOLines& o)
    {
        TMyDrawGrid g;
        g.SetGridOlines(o);
        return g;
    }

    DrawContextScope m_scope;
    FakeWorkbooks books;
    TGridWorkbookExchange m_previous;
    QTemporaryDir dir;
};
} // namespace

TEST_F(GridFrmTest, OpeningATableShowsItAndOkWithoutChangesKeepsIt)
{
    TGrid_Frm fm;
    EXPECT_EQ(fm.windowTitle(), QStringLiteral("表格处理"));
    fm.Olines = Table();
    fm.FormInitialize();
    QTableWidget* grid = fm.AdvStringGrid1;
    EXPECT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->columnCount(), 3);
    EXPECT_EQ(fm.SpinEdit1->value(), 2);
    EXPECT_EQ(fm.SpinEdit2->value(), 3);
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("名称"));
    EXPECT_EQ(grid->columnSpan(0, 1), 2);
    EXPECT_EQ(fm.Edit1->text(), "1.0000");
    EXPECT_EQ(fm.Edit2->text(), "1.5000");
    EXPECT_EQ(fm.Edit3->text(), "6.0000");
    EXPECT_EQ(fm.Edit5->text(), QStringLiteral("总表"));
    EXPECT_EQ(fm.Edit8->text(), "1.2000");
    EXPECT_EQ(fm.Edit14->text(), "0.8000"); // the top titles' height
    EXPECT_EQ(fm.Edit6->text(), "0.6000");
    EXPECT_EQ(fm.Edit11->text(), QStringLiteral("单位"));
    EXPECT_EQ(ColorBoxValue(fm.ColorBox3), clBlue);

    fm.show();
    QDir().mkpath("review");
    fm.grab().save(QStringLiteral("review/table-designer.png"));
    fm.PageControl1->setCurrentIndex(1);
    fm.grab().save(QStringLiteral("review/table-designer-format.png"));
    fm.Button1->click();
    EXPECT_EQ(fm.result(), QDialog::Accepted);
    const TMyDrawGrid out = Loaded(fm.Olines);
    const TMyDrawGrid in = Loaded(Table());
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 3; ++c) {
            EXPECT_EQ(out.GetCells(r, c), in.GetCells(r, c));
            EXPECT_EQ(out.Cell(r, c).tag1, in.Cell(r, c).tag1);
            EXPECT_EQ(out.GetCellTextColor(r, c), in.GetCellTextColor(r, c)); // "修改字体颜色" off
        }
    for (int s = 1; s <= 7; ++s) {
        EXPECT_EQ(out.Title(s).Title, in.Title(s).Title) << s;
        EXPECT_EQ(out.Title(s).Color, in.Title(s).Color) << s;
    }
    // Each title group takes its group's size field.
    EXPECT_DOUBLE_EQ(out.Title(4).TextH, 0.8);
    EXPECT_DOUBLE_EQ(out.Title(2).TextH, 0.8);
    EXPECT_DOUBLE_EQ(out.Title(7).TextH, 0.6);
    EXPECT_EQ(High(fm.Olines), High(Table()));
}

TEST_F(GridFrmTest, EditsMergesColoursAndScaleReachTheTable)
{
    TGrid_Frm fm;
    fm.Olines = Table();
    fm.FormInitialize();
    QTableWidget* grid = fm.AdvStringGrid1;
    // The merge removed in the grid is gone afterwards; a new one is made.
    grid->setSpan(0, 1, 1, 1);
    grid->setRangeSelected(QTableWidgetSelectionRange(1, 0, 1, 1), true);
    fm.MergeSelectedCells();
    grid->item(1, 2)->setText(QStringLiteral("改"));
    fm.SpinEdit1->setValue(3);
    EXPECT_EQ(grid->rowCount(), 3);
    fm.CheckBox3->setChecked(true);
    SetColorBoxValue(fm.ColorBox1, 0x008000);
    fm.Edit4->setText("2");
    fm.Button1Click();
    ASSERT_EQ(fm.result(), QDialog::Accepted);
    const TMyDrawGrid out = Loaded(fm.Olines);
    EXPECT_EQ(out.GetRowCount(), 3);
    EXPECT_EQ(out.Cell(1, 3).tag1, 0);
    EXPECT_EQ(out.Cell(2, 2).tag1, kHiddenCellTag);
    EXPECT_EQ(out.GetCells(2, 3), QStringLiteral("改"));
    EXPECT_EQ(out.GetCellTextColor(2, 2), 0x008000);
    // Doubled about the top-left corner, text heights too.
    EXPECT_NEAR(out.LeftTopPoint.X, 10, 1e-9);
    EXPECT_NEAR(out.LeftTopPoint.Y, 20, 1e-9);
    EXPECT_NEAR(out.GetColWidth(1), 12, 1e-9);
    EXPECT_NEAR(out.GetRowHeight(1), 3, 1e-9);
    EXPECT_NEAR(out.TextH(), 2, 1e-9);
}

TEST_F(GridFrmTest, ABadNumberKeepsTheFormOpen)
{
    TGrid_Frm fm;
    fm.FormInitialize();
    fm.Edit2->setText("abc");
    MessageRecorder recorder;
    fm.Button1Click();
    EXPECT_NE(fm.result(), QDialog::Accepted);
    EXPECT_FALSE(recorder.lastText().isEmpty());
    EXPECT_TRUE(fm.Olines.isEmpty());
    // A new table keeps the grid's initial size and the default fields.
    fm.Edit2->setText("1.2");
    fm.AdvStringGrid1->setItem(0, 0, new QTableWidgetItem("x"));
    fm.Button1Click();
    ASSERT_EQ(fm.result(), QDialog::Accepted);
    const TMyDrawGrid out = Loaded(fm.Olines);
    EXPECT_EQ(out.GetRowCount(), 4);
    EXPECT_EQ(out.GetColCount(), 4);
    EXPECT_DOUBLE_EQ(out.DefaultRowHeight(), 1.2);
    EXPECT_DOUBLE_EQ(out.DefaultColWidth(), 5);
    fm.Button7Click();
    EXPECT_EQ(fm.AdvStringGrid1->rowCount(), 1);
    EXPECT_EQ(fm.AdvStringGrid1->columnCount(), 1);
}

TEST_F(GridFrmTest, ExportAndImportGoThroughTheWorkbookLayer)
{
    TGrid_Frm fm;
    fm.Olines = Table();
    fm.FormInitialize();
    fm.Button5->click();
    const auto out = books.sheets.find({TGrid_Frm::OutputWorkbookPath(), TGrid_Frm::kSheetName});
    ASSERT_NE(out, books.sheets.end());
    EXPECT_TRUE(TGrid_Frm::OutputWorkbookPath().endsWith("TarvolaXls.xlsx"));
    EXPECT_EQ(books.opened, QStringList{TGrid_Frm::OutputWorkbookPath()});
    const TStringGridData& sheet = out->second;
    EXPECT_EQ(sheet.RowCount(), 2);
    EXPECT_EQ(sheet.ColCount(), 3);
    EXPECT_EQ(sheet.Cells(0, 0), QStringLiteral("名称")); // A1
    EXPECT_EQ(sheet.SpanAt(0, 1).ColSpan, 2);

    // A workbook with another shape is imported; the old merge goes.
    TStringGridData other(2, 3);
    other.SetCells(0, 0, "a");
    other.SetCells(1, 2, "f");
    other.SetSpan(1, 0, 2, 1);
    const QString path = dir.filePath("in.xlsx");
    books.sheets[{path, TGrid_Frm::kSheetName}] = other;
    TGrid_Frm::Dialogs().OpenFileName = [&](QWidget*, const QString& title, const QString&) {
        EXPECT_EQ(title, QStringLiteral("由Excel导入"));
        return path;
    };
    fm.Button6->click();
    EXPECT_EQ(fm.AdvStringGrid1->rowCount(), 3);
    EXPECT_EQ(fm.AdvStringGrid1->columnCount(), 2);
    EXPECT_EQ(fm.SpinEdit1->value(), 3);
    EXPECT_EQ(fm.SpinEdit2->value(), 2);
    EXPECT_EQ(fm.AdvStringGrid1->rowSpan(1, 0), 2);
    EXPECT_EQ(fm.AdvStringGrid1->columnSpan(0, 1), 1);
    fm.Button1Click();
    const TMyDrawGrid table = Loaded(fm.Olines);
    EXPECT_EQ(table.GetCells(3, 2), "f");
    EXPECT_EQ(table.Cell(3, 1).tag1, kHiddenCellTag);
}

TEST_F(GridFrmTest, EditingInTheSpreadsheetProgramReadsBackWhatTheUserSaved)
{
    TGrid_Frm fm;
    fm.Olines = Table();
    fm.FormInitialize();
    const QString path = TGrid_Frm::EditWorkbookPath();
    books.userEdits = [&](const QString& p) {
        TStringGridData& s = books.sheets[{p, TGrid_Frm::kSheetName}];
        s.SetRowCount(4);
        s.SetCells(0, 3, QStringLiteral("新行"));
        FakeWorkbooks::Touch(p, 5);
    };
    MessageRecorder recorder;
    QString caption;
    WhenModal<TFileEditFrm>([&](TFileEditFrm& w) {
        caption = w.windowTitle();
        w.close();
    });
    fm.Button4Click();
    EXPECT_EQ(books.opened, QStringList{path});
    EXPECT_EQ(caption, QStringLiteral("Excel表格编辑器"));
    EXPECT_EQ(recorder.entries().last().text, QStringLiteral("是否保存文件？"));
    EXPECT_EQ(fm.AdvStringGrid1->rowCount(), 4);
    EXPECT_EQ(fm.SpinEdit1->value(), 4);
    EXPECT_EQ(fm.AdvStringGrid1->item(3, 0)->text(), QStringLiteral("新行"));

    // Not saved there: nothing comes back.
    books.userEdits = [&](const QString& p) { books.sheets[{p, TGrid_Frm::kSheetName}].SetRowCount(1); };
    WhenModal<TFileEditFrm>([](TFileEditFrm& w) { w.close(); });
    fm.Button4Click();
    EXPECT_EQ(fm.AdvStringGrid1->rowCount(), 4);
}

TEST_F(GridFrmTest, WithoutTheWorkbookLayerTheButtonsSaySo)
{
    SetGridWorkbookExchange({});
    TGrid_Frm fm;
    fm.FormInitialize();
    MessageRecorder recorder;
    fm.Button5Click();
    EXPECT_EQ(recorder.lastText(), QStringLiteral("电子表格读写功能没有安装"));
    EXPECT_EQ(fm.AdvStringGrid1->rowCount(), 4);
}

TEST_F(GridFrmTest, PastingATableLeavesTheResultWindowAlone)
{
    TwordForm* report = GetWordForm();
    report->StartReport();
    report->AddLine(QStringLiteral("用户的计算书"));
    QApplication::clipboard()->setText(QStringLiteral("a\tK1+200.5\r\n\t\r\nb\t\tx\r\nc\t3\r\n"));
    TStringGridData grid(3, 5);
    grid.SetCells(1, 2, QStringLiteral("旧"));
    grid.SetCells(2, 2, QStringLiteral("旧"));
    EXPECT_EQ(ImportExcelDataToGrid(grid), 3);
    EXPECT_EQ(report->Lines(), QStringList{QStringLiteral("用户的计算书")});
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(grid.Cells(0, 3), "3");
    EXPECT_EQ(grid.Cells(2, 1), "1200.5");
    EXPECT_EQ(grid.Cells(1, 2), "b");
    EXPECT_EQ(grid.Cells(2, 2), QString()); // an empty pasted cell is empty
    EXPECT_EQ(grid.Cells(2, 3), "3");

    // Texts that hold a "K" or a "+" but are no chainage stay as typed: one
    // such header does not refuse the whole table.
    TStringGridData headed(3, 2);
    EXPECT_EQ(ImportExcelDataToGrid(headed, QStringLiteral("桩号K\t恒载+活载\r\nK0+050\t2\r\n")), 2);
    EXPECT_EQ(headed.Cells(1, 1), QStringLiteral("桩号K"));
    EXPECT_EQ(headed.Cells(2, 1), QStringLiteral("恒载+活载"));
    EXPECT_EQ(headed.Cells(1, 2), "50");

    // Into a form's grid with a row-count spin edit: blank lines leave no
    // gap, the spin edit shows the rows, the result window stays as it was.
    QTableWidget table(5, 2);
    table.setItem(1, 1, new QTableWidgetItem(QStringLiteral("旧")));
    QSpinBox spin;
    spin.setMaximum(2);
    EXPECT_EQ(PasteExcelTextToStringGrid(table, &spin, QStringLiteral("1\t2\n\n3\t\n\t\n5\t6\n")), 3);
    EXPECT_EQ(spin.value(), 3);
    EXPECT_EQ(table.rowCount(), 3);
    EXPECT_EQ(table.item(1, 0)->text(), "3");
    EXPECT_TRUE(!table.item(1, 1) || table.item(1, 1)->text().isEmpty()); // the old value is gone
    EXPECT_EQ(table.item(2, 1)->text(), "6");
    EXPECT_EQ(report->Lines(), QStringList{QStringLiteral("用户的计算书")});

    // One pasted column shorter than the grid: the rest becomes "0".
    TStringGridData g(3, 5);
    InsertExcelColumnToGrid(g, 2, QStringLiteral("7\n8\n"));
    EXPECT_EQ(g.Cells(2, 1), "7");
    EXPECT_EQ(g.Cells(2, 2), "8");
    EXPECT_EQ(g.Cells(2, 3), "0");
    EXPECT_EQ(g.Cells(2, 4), "0");

    // The grid without its row-number column into the output workbook, after
    // the serial column.
    QStringList opened;
    const TDefaultProgramOpener previous = SetDefaultProgramOpener([&opened](const QString& f) {
        opened << f;
        return true;
    });
    ExportGridToExcel(grid);
    SetDefaultProgramOpener(previous);
    ASSERT_EQ(opened, QStringList{OutputWorkbookPath()});
    const TWorkSheet out = ReadWorkbookFile(opened[0]).Sheets.value(0);
    EXPECT_EQ(out.Name, QStringLiteral("TARVOLA输出表"));
    EXPECT_EQ(out.Text(0, 0), QStringLiteral("序号"));
    EXPECT_EQ(out.ColCount(), 3);
    EXPECT_EQ(out.Text(2, 1), "b");
}

// The designer on the program's workbook layer: the export is a real .xlsx,
// and what the user saves in the spreadsheet program comes back.
TEST_F(GridFrmTest, TheWorkbookLayerServesTheDesigner)
{
    SetGridWorkbookExchange({&WriteGridWorkbook, &ReadGridWorkbook, &OpenWithDefaultProgram}); // as InstallEditor
    QStringList opened;
    std::function<void(const QString&)> userEdits;
    const TDefaultProgramOpener previous = SetDefaultProgramOpener([&](const QString& f) {
        opened << f;
        if (userEdits)
            userEdits(f);
        return true;
    });
    TGrid_Frm fm;
    fm.Olines = Table();
    fm.FormInitialize();
    fm.Button5Click();
    ASSERT_EQ(opened, QStringList{TGrid_Frm::OutputWorkbookPath()});
    TWorkbook book = ReadWorkbookFile(opened[0]);
    const TWorkSheet* sheet = book.FindSheet(TGrid_Frm::kSheetName);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->Text(0, 0), QStringLiteral("名称"));
    EXPECT_EQ(sheet->Text(1, 2), "3");
    EXPECT_EQ(sheet->Merges.size(), 1);

    userEdits = [](const QString& path) {
        TWorkbook edited = ReadWorkbookFile(path);
        edited.Sheets[0].SetText(1, 0, QStringLiteral("改"));
        SaveWorkbookXlsx(edited, path);
        QFile f(path);
        f.open(QIODevice::ReadWrite);
        f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
    };
    MessageRecorder recorder;
    WhenModal<TFileEditFrm>([](TFileEditFrm& w) { w.close(); });
    fm.Button4Click();
    EXPECT_EQ(opened.last(), TGrid_Frm::EditWorkbookPath());
    EXPECT_EQ(fm.AdvStringGrid1->item(1, 0)->text(), QStringLiteral("改"));
    SetDefaultProgramOpener(previous);
}
