#include "excel/GridExchange.h"

#include "desktop/DefaultProgram.h"
#include "kernel/LineBasics.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "workbook/WorkbookReader.h"
#include "workbook/WorkbookWriter.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString handOverPath(const QString& name) { return QFileInfo(OutputWorkbookPath()).dir().filePath(name); }

void openWorkbook(const QString& path)
{
    if (!OpenWithDefaultProgram(path))
        throw TarvolaError(QStringLiteral("未安装Excel 或 WPS无法打开表格！"));
}

QString cellKey(int col) { return QString::number(col) + QLatin1Char('='); }

} // namespace

QString TGridData::Cell(int row, int col) const
{
    return row >= 0 && row < Cells.size() && col >= 0 && col < Cells[row].size() ? Cells[row][col] : QString();
}

void TGridData::SetCell(int row, int col, const QString& text)
{
    if (row < 0 || col < 0)
        return;
    if (Cells.size() <= row)
        Cells.resize(row + 1);
    if (Cells[row].size() <= col)
        Cells[row].resize(col + 1);
    Cells[row][col] = text;
}

void TGridData::Resize(int rows, int cols)
{
    RowCount = std::max(rows, 0);
    ColCount = std::max(cols, 0);
    Cells.resize(RowCount);
    for (QStringList& row : Cells)
        if (row.size() > ColCount)
            row.resize(ColCount);
}

QString GridExportWorkbookPath() { return handOverPath(QStringLiteral("TarvolaXls.xlsx")); }

QString GridEditWorkbookPath() { return handOverPath(QStringLiteral("TarvolaXlsTLBZ.xlsx")); }

TWorkSheet BuildGridSheet(const TGridData& grid, int startRow, int startCol, const QDate& today)
{
    TWorkSheet sheet(QString::fromUtf16(kGridSheetName));
    const int rows = grid.RowCount - std::max(startRow, 0);
    const int cols = grid.ColCount - std::max(startCol, 0);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            sheet.SetText(r, c, grid.Cell(r + startRow, c + startCol));
    if (rows > 0 && cols > 0) {
        sheet.ForEachStyle({0, 0, rows - 1, cols - 1}, [](TCellStyle& s) { s.WordWrap = true; });
        sheet.SetRangeBorders({0, 0, rows - 1, cols - 1}, true, true);
        sheet.AutoFitColumns(0, cols - 1);
    }
    sheet.Page.CenterHeader = OutputPageHeader(today);
    sheet.Page.CenterFooter = OutputPageFooter();
    sheet.Page.TitleFirstRow = 0;
    sheet.Page.TitleLastRow = 0;
    return sheet;
}

void ExportGridToWorkbook(const TGridData& grid, int startRow, int startCol, const QString& fileName)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    TWorkbook book;
    book.Sheets.append(BuildGridSheet(grid, startRow, startCol, QDate::currentDate()));
    SaveWorkbookXlsx(book, fileName);
}

void ShowGridInExcel(const TGridData& grid, int startRow, int startCol)
{
    const QString path = GridExportWorkbookPath();
    ExportGridToWorkbook(grid, startRow, startCol, path);
    openWorkbook(path);
}

void ImportGridFromXls(TGridData& grid, const QString& fileName, int startRow, int startCol, int colCount)
{
    const TWorkbook book = ReadWorkbookFile(fileName);
    const TWorkSheet* sheet = book.FindSheet(QString::fromUtf16(kGridSheetName));
    if (!sheet)
        sheet = &book.Sheets.first();
    startRow = std::max(startRow, 0);
    startCol = std::max(startCol, 0);
    TGridData result = grid;
    result.Resize(std::max(grid.RowCount, startRow + sheet->RowCount()),
                  std::max(grid.ColCount, startCol + sheet->ColCount()));
    for (const auto& [key, cell] : sheet->Cells())
        result.SetCell(key.first + startRow, key.second + startCol, cell.Text);
    if (colCount != 0)
        result.Resize(result.RowCount, colCount);
    grid = result;
}

bool EditGridInExcel(TGridData& grid, int startRow, int startCol, int colCount)
{
    const QString path = GridEditWorkbookPath();
    ExportGridToWorkbook(grid, startRow, startCol, path);
    openWorkbook(path);
    const int answer = ShowMessageBox(
        QStringLiteral("表格已在表格程序中打开：\n%1\n编辑并保存后按“确定”读回表格，按“取消”放弃编辑。")
            .arg(QDir::toNativeSeparators(path)),
        MB_OKCANCEL | MB_ICONINFORMATION, QStringLiteral("Excel表格编辑器"));
    if (answer != IDOK)
        return false;
    // The workbook holds the whole exported part of the grid: a cell the user
    // emptied there is empty here too.
    TGridData edited = grid;
    for (int r = std::max(startRow, 0); r < edited.Cells.size(); ++r)
        for (int c = std::max(startCol, 0); c < edited.Cells[r].size(); ++c)
            edited.Cells[r][c].clear();
    ImportGridFromXls(edited, path, startRow, startCol, colCount);
    grid = edited;
    return true;
}

void ReadGridToOlines(const TGridData& grid, const TLine& templ, int tableNo, TOLines& olines, bool noTitle)
{
    for (int r = noTitle ? 0 : 1; r < grid.RowCount; ++r) {
        TLine line = templ;
        line.lsDeleted = true;
        line.tag1 = tableNo;
        line.tag2 = grid.ColCount;
        line.lineStr.clear();
        for (int c = 0; c < grid.ColCount; ++c)
            Parse(line.lineStr, cellKey(c), grid.Cell(r, c));
        AppendLineToOlines(olines, line);
    }
}

void WriteOlinesToGrid(TGridData& grid, const TOLines& olines, int tableNo, bool noTitle)
{
    QList<const TLine*> data;
    for (qsizetype i = 1; i < olines.size(); ++i)
        if (olines[i].lsDeleted && olines[i].tag1 == tableNo)
            data.append(&olines[i]);
    const int n = int(data.size());
    grid.Resize(n + 1, noTitle ? 2 : grid.ColCount);
    if (n == 0)
        return;
    // No more columns than a sheet holds, whatever the stored count says.
    grid.Resize(noTitle ? n : n + 1, std::min(data.first()->tag2, 16384));
    for (int k = 1; k <= n; ++k)
        for (int c = 0; c < grid.ColCount; ++c)
            grid.SetCell(noTitle ? k - 1 : k, c, GetString(data[k - 1]->lineStr, cellKey(c)));
}
