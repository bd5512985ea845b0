#include "desktop/DefaultProgram.h"
#include "excel/GridExchange.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "workbook/WorkbookReader.h"
#include "workbook/WorkbookWriter.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Cells(col, row) as the forms address them.
TStringGridData sampleGrid()
{
    TStringGridData g(3, 3);
    const TStrTable cells{{"点号", "X", "Y"}, {"1", "10.5", ""}, {"2", "K1+200", "说明"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            g.SetCells(c, r, cells[r][c]);
    return g;
}

TLine templateLine()
{
    TLine l;
    l.SetPoint(1, {1, 0});
    l.lineStr = "old";
    return l;
}

} // namespace

TEST(GridExchange, TableLinesRoundTrip)
{
    for (const bool noTitle : {false, true}) {
        const TStringGridData grid = sampleGrid();
        TOLines o{TLine(), templateLine()};
        ReadGridToOlines(grid, templateLine(), 4, o, noTitle);
        ASSERT_EQ(o.size(), noTitle ? 5 : 4);
        EXPECT_TRUE(o.last().lsDeleted);
        EXPECT_EQ(o.last().tag1, 4);
        EXPECT_EQ(o.last().tag2, 3);
        EXPECT_EQ(GetString(o.last().lineStr, "2="), "说明");

        TStringGridData back(3, 1);
        for (int c = 0; c < 3; ++c)
            back.SetCells(c, 0, grid.Cells(c, 0)); // the title row is the form's own
        WriteOlinesToGrid(back, o, 4, noTitle);
        EXPECT_EQ(back.RowCount(), 3);
        EXPECT_EQ(back.ColCount(), 3);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(back.Cells(c, r), grid.Cells(c, r)) << r << "," << c << " noTitle " << noTitle;
    }
    TStringGridData empty = sampleGrid();
    WriteOlinesToGrid(empty, {TLine(), templateLine()}, 9, true);
    EXPECT_EQ(empty.RowCount(), 1);
    EXPECT_EQ(empty.ColCount(), 2);
}

class GridWorkbookTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetOutputWorkbookFolder(m_dir.path());
        m_previous = SetDefaultProgramOpener([this](const QString& f) {
            m_opened << f;
            if (m_edit)
                m_edit(f);
            return true;
        });
    }
    void TearDown() override
    {
        SetDefaultProgramOpener(m_previous);
        SetOutputWorkbookFolder(QString());
    }
    QTemporaryDir m_dir;
    QStringList m_opened;
    std::function<void(const QString&)> m_edit;
    TDefaultProgramOpener m_previous;
};

TEST_F(GridWorkbookTest, ExportAndImportKeepTheCells)
{
    TStringGridData grid = sampleGrid();
    grid.SetSpan(1, 1, 1, 2);
    ShowGridInExcel(grid, 0, 0);
    ASSERT_EQ(m_opened, QStringList{GridExportWorkbookPath()});
    const TWorkbook book = ReadWorkbookFile(GridExportWorkbookPath());
    ASSERT_TRUE(book.FindSheet("Tarvola输出报表"));

    const TStringGridData read = ReadGridWorkbook(GridExportWorkbookPath(), "Tarvola输出报表");
    ASSERT_EQ(read.Spans().size(), 1);
    EXPECT_EQ(read.SpanAt(1, 1).ColSpan, 2);

    TStringGridData into(1, 1);
    into.SetCells(0, 0, "保留");
    into.SetSpan(0, 0, 1, 1);
    ImportGridFromXls(into, GridExportWorkbookPath(), 1, 1, 0);
    EXPECT_EQ(into.RowCount(), 4);
    EXPECT_EQ(into.ColCount(), 4);
    EXPECT_EQ(into.Cells(0, 0), "保留");
    EXPECT_EQ(into.Cells(1, 1), "点号");
    EXPECT_EQ(into.Cells(2, 3), "K1+200");
    EXPECT_EQ(into.Cells(2, 2), "10.5");
    EXPECT_TRUE(into.Spans().isEmpty()); // the grid's merges are split before an import
    ImportGridFromXls(into, GridExportWorkbookPath(), 0, 0, 2);
    EXPECT_EQ(into.ColCount(), 2);

    // From a start cell on: the rows and columns before it stay out of the sheet.
    const TWorkSheet part = BuildGridSheet(grid, 1, 1, QDate(2026, 1, 1));
    EXPECT_EQ(part.Text(0, 0), "10.5");
    EXPECT_EQ(part.RowCount(), 2);
    ASSERT_EQ(part.Merges.size(), 1);
    EXPECT_EQ(part.Merges[0], (TCellRange{0, 0, 0, 1}));
    EXPECT_EQ(part.Page.TitleFirstRow, 0);
    EXPECT_TRUE(part.Find(0, 0)->Style.WordWrap);
}

// Shown workbooks of tables: plain numbers become number cells showing the
// decimals they were written with; codes, stakes and words stay texts.
TEST(GridExchange, NumbersOfAShownGridAreNumberCells)
{
    struct Case
    {
        const char* text;
        bool number;
        double value;
        const char* format;
    } cases[] = {{"12.50", true, 12.5, "0.00"}, {"-3", true, -3, "0"},    {"0.125", true, 0.125, "0.000"},
                 {"007", false, 0, ""},         {"K1+200", false, 0, ""}, {"1e5", false, 0, ""},
                 {"边左:10", false, 0, ""},     {"", false, 0, ""}};
    TStringGridData grid(1, int(std::size(cases)));
    for (int r = 0; r < int(std::size(cases)); ++r)
        grid.SetCells(0, r, QString::fromUtf8(cases[r].text));
    const TWorkSheet withNumbers = BuildGridSheet(grid, 0, 0, QDate(2026, 1, 1), "s", true);
    const TWorkSheet texts = BuildGridSheet(grid, 0, 0, QDate(2026, 1, 1));
    for (int r = 0; r < int(std::size(cases)); ++r) {
        SCOPED_TRACE(cases[r].text);
        const TCell* c = withNumbers.Find(r, 0);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Kind == TCellKind::Number, cases[r].number);
        if (cases[r].number) {
            EXPECT_EQ(c->Number, cases[r].value);
            EXPECT_EQ(c->Style.NumberFormat, QString::fromUtf8(cases[r].format));
        }
        EXPECT_NE(texts.Find(r, 0)->Kind, TCellKind::Number);
    }
}

TEST_F(GridWorkbookTest, EditingReadsBackWhatTheUserSaved)
{
    TStringGridData grid = sampleGrid();
    m_edit = [](const QString& file) {
        TWorkbook book = ReadWorkbookFile(file);
        book.Sheets[0].SetText(2, 2, "改过");
        book.Sheets[0].SetText(3, 0, "3");
        book.Sheets[0].At(1, 1) = TCell(); // emptied by the user
        SaveWorkbookXlsx(book, file);
    };
    // The forms ask in an OK/Cancel box; here the recorder answers.
    const auto ask = [](const QString& question) {
        return ShowMessageBox(question, MB_OKCANCEL | MB_ICONINFORMATION, kGridEditCaption) == IDOK;
    };
    MessageRecorder messages;
    messages.queueAnswer(IDOK);
    EXPECT_TRUE(EditGridInExcel(grid, 0, 0, 0, ask));
    EXPECT_EQ(m_opened, QStringList{GridEditWorkbookPath()});
    EXPECT_EQ(messages.entries().size(), 1);
    EXPECT_EQ(messages.entries()[0].caption, "Excel表格编辑器");
    EXPECT_EQ(grid.Cells(2, 2), "改过");
    EXPECT_EQ(grid.Cells(1, 1), "");
    EXPECT_EQ(grid.Cells(1, 0), "X");
    EXPECT_EQ(grid.RowCount(), 4);

    TStringGridData kept = sampleGrid();
    messages.queueAnswer(IDCANCEL);
    EXPECT_FALSE(EditGridInExcel(kept, 0, 0, 0, ask));
    EXPECT_EQ(kept.Cells(2, 2), "说明");
    EXPECT_EQ(kept.RowCount(), 3);
}

// The grid limits: as many rows and columns as a sheet holds, and no more
// cells than the forms' grids show; a message states them.
TEST(GridExchange, GridSizesFromOutsideAreChecked)
{
    struct Case
    {
        qint64 Rows, Cols;
        bool Fits;
    };
    const Case cases[] = {
        {1048576, 1, true},  {1, 16384, true},    {2000, 2000, true}, {0, 100000, false},      {1, 16385, false},
        {1048577, 1, false}, {2001, 2000, false}, {-5, 3, true},      {1048576, 16384, false},
    };
    for (const Case& c : cases) {
        if (c.Fits) {
            EXPECT_NO_THROW(CheckGridImportSize(c.Rows, c.Cols)) << c.Rows << " x " << c.Cols;
            continue;
        }
        try {
            CheckGridImportSize(c.Rows, c.Cols);
            ADD_FAILURE() << c.Rows << " x " << c.Cols;
        } catch (const TarvolaError& e) {
            EXPECT_TRUE(e.message().startsWith("表格过大，无法导入")) << e.what();
            EXPECT_TRUE(e.message().contains("1048576行、16384列、4000000个单元格")) << e.what();
        }
    }
    EXPECT_NO_THROW(CheckGridImportSize(10001, 3, 10001, 10001));
    EXPECT_THROW(CheckGridImportSize(10001, 10001, 10001, 10001), TarvolaError)
        << "within the limits, beyond the cells";
    EXPECT_THROW(CheckGridImportSize(10002, 3, 10001, 10001), TarvolaError);
}

// One cell at XFD1048576 of a small workbook: the import gives the message
// and leaves the grid as it was, instead of making a grid of the whole sheet.
TEST_F(GridWorkbookTest, AFarCellIsRefusedBeforeTheGridIsMade)
{
    TWorkbook book;
    TWorkSheet sheet(QString::fromUtf16(kGridSheetName));
    sheet.SetText(0, 0, "a");
    sheet.SetText(1048575, 16383, "far");
    book.Sheets.append(sheet);
    const QString file = m_dir.filePath("far.xlsx");
    SaveWorkbookXlsx(book, file);
    ASSERT_LT(QFileInfo(file).size(), 16 * 1024);
    EXPECT_THROW(ReadGridWorkbook(file, QString::fromUtf16(kGridSheetName)), TarvolaError);
    TStringGridData grid = sampleGrid();
    try {
        ImportGridFromXls(grid, file, 0, 0, 3);
        FAIL();
    } catch (const TarvolaError& e) {
        EXPECT_TRUE(e.message().startsWith("表格过大，无法导入：1048576行×16384列")) << e.what();
    }
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.ColCount(), 3);
    EXPECT_EQ(grid.Cells(2, 2), "说明");
}
