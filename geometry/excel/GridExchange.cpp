#include "excel/GridExchange.h"

#include "desktop/DefaultProgram.h"
#include "desktop/ExportFiles.h"
#include "kernel/LineBasics.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "workbook/WorkbookReader.h"
#include "workbook/WorkbookWriter.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace {

QString handOverPath(const QString& name) { return QDir(ExportFolder()).filePath(name); }

void openWorkbook(const QString& path)
{
    if (!OpenWithDefaultProgram(path))
        throw TarvolaError(ExportNotOpenedText(path));
}

QString cellKey(int col) { return QString::number(col) + QLatin1Char('='); }

const TWorkSheet& sheetOf(const TWorkbook& book, const QString& name)
{
    const TWorkSheet* sheet = book.FindSheet(name);
    return sheet ? *sheet : book.Sheets.first();
}

// A plain number text: it reads as a finite number and has no leading zero
// before another digit (codes such as "007" stay texts).
bool plainNumber(const QString& text, double& value, int& decimals)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || !TryStrToFloat(t, value) || !std::isfinite(value))
        return false;
    const qsizetype digits = t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')) ? 1 : 0;
    if (t.size() > digits + 1 && t[digits] == QLatin1Char('0') && t[digits + 1].isDigit())
        return false;
    for (QChar ch : t)
        if (!ch.isDigit() && ch != QLatin1Char('.') && ch != QLatin1Char('-') && ch != QLatin1Char('+'))
            return false;
    const qsizetype dot = t.indexOf(QLatin1Char('.'));
    decimals = dot < 0 ? 0 : int(t.size() - dot - 1);
    return true;
}

} // namespace

QString GridExportWorkbookPath() { return OutputWorkbookPath(); }

QString GridEditWorkbookPath() { return handOverPath(QStringLiteral("TarvolaXlsTLBZ.xlsx")); }

TWorkSheet BuildGridSheet(const TStringGridData& grid, int startRow, int startCol, const QDate& today,
                          const QString& sheetName, bool numbers)
{
    startRow = std::max(startRow, 0);
    startCol = std::max(startCol, 0);
    TWorkSheet sheet(sheetName);
    const int rows = grid.RowCount() - startRow;
    const int cols = grid.ColCount() - startCol;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const QString text = grid.Cells(c + startCol, r + startRow);
            double value = 0;
            int decimals = 0;
            if (numbers && plainNumber(text, value, decimals))
                sheet.SetNumber(r, c, value,
                                decimals > 0 ? QStringLiteral("0.") + QString(decimals, QLatin1Char('0'))
                                             : QStringLiteral("0"),
                                text.trimmed());
            else
                sheet.SetText(r, c, text);
        }
    if (rows > 0 && cols > 0) {
        sheet.ForEachStyle({0, 0, rows - 1, cols - 1}, [](TCellStyle& s) { s.WordWrap = true; });
        sheet.SetRangeBorders({0, 0, rows - 1, cols - 1}, true, true);
    }
    for (const TGridSpan& s : grid.Spans()) {
        if (s.Row < startRow || s.Col < startCol)
            continue;
        sheet.MergeRange(
            {s.Row - startRow, s.Col - startCol, s.Row - startRow + s.RowSpan - 1, s.Col - startCol + s.ColSpan - 1});
    }
    if (cols > 0)
        sheet.AutoFitColumns(0, cols - 1);
    sheet.Page.CenterHeader = OutputPageHeader(today);
    sheet.Page.CenterFooter = OutputPageFooter();
    sheet.Page.TitleFirstRow = 0;
    sheet.Page.TitleLastRow = 0;
    return sheet;
}

void WriteGridWorkbook(const QString& fileName, const QString& sheetName, const TStringGridData& grid)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    TWorkbook book;
    book.Sheets.append(BuildGridSheet(grid, 0, 0, QDate::currentDate(), sheetName));
    SaveWorkbookXlsx(book, fileName);
}

TStringGridData ReadGridWorkbook(const QString& fileName, const QString& sheetName)
{
    const TWorkbook book = ReadWorkbookFile(fileName);
    const TWorkSheet& sheet = sheetOf(book, sheetName);
    // The sheet's used range becomes a dense grid: its size is checked first
    // (one cell far out would otherwise ask for the whole sheet).
    CheckGridImportSize(sheet.RowCount(), sheet.ColCount());
    TStringGridData grid(sheet.ColCount(), sheet.RowCount());
    for (const auto& [key, cell] : sheet.Cells())
        grid.SetCells(key.second, key.first, cell.Text);
    for (const TCellRange& m : sheet.Merges)
        grid.SetSpan(m.FirstRow, m.FirstCol, m.LastRow - m.FirstRow + 1, m.LastCol - m.FirstCol + 1);
    return grid;
}

void ShowGridInExcel(const TStringGridData& grid, int startRow, int startCol, const QString& name, bool numbers)
{
    TWorkbook book;
    book.Sheets.append(
        BuildGridSheet(grid, startRow, startCol, QDate::currentDate(), QString::fromUtf16(kGridSheetName), numbers));
    ShowWorkbook(book, name);
}

void ImportGridFromXls(TStringGridData& grid, const QString& fileName, int startRow, int startCol, int colCount)
{
    const TStringGridData sheet = ReadGridWorkbook(fileName, QString::fromUtf16(kGridSheetName));
    startRow = std::max(startRow, 0);
    startCol = std::max(startCol, 0);
    // The grid grows to hold the sheet, but to no more columns than colCount.
    const qint64 rows = std::max<qint64>(grid.RowCount(), qint64(startRow) + sheet.RowCount());
    const qint64 cols = colCount != 0 ? std::min(colCount, kMaxGridCols)
                                      : std::max<qint64>(grid.ColCount(), qint64(startCol) + sheet.ColCount());
    CheckGridImportSize(rows, cols);
    TStringGridData result = grid;
    result.ClearSpans();
    result.SetRowCount(int(rows));
    result.SetColCount(int(cols));
    for (int r = 0; r < sheet.RowCount(); ++r)
        for (int c = 0; c < sheet.ColCount(); ++c)
            if (!sheet.Cells(c, r).isEmpty())
                result.SetCells(c + startCol, r + startRow, sheet.Cells(c, r));
    grid = result;
}

const QString kGridEditCaption = QStringLiteral("Excel表格编辑器");

bool EditGridInDocument(TStringGridData& grid, int startRow, int startCol, int colCount,
                        const std::function<bool(const QString& path)>& editFile)
{
    const QString path = GridEditWorkbookPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    TWorkbook book;
    book.Sheets.append(BuildGridSheet(grid, startRow, startCol, QDate::currentDate()));
    SaveWorkbookXlsx(book, path);
    if (!editFile || !editFile(path))
        return false;
    // The workbook holds the whole exported part of the grid: a cell the user
    // emptied there is empty here too.
    TStringGridData edited = grid;
    for (int r = std::max(startRow, 0); r < edited.RowCount(); ++r)
        for (int c = std::max(startCol, 0); c < edited.ColCount(); ++c)
            edited.SetCells(c, r, QString());
    ImportGridFromXls(edited, path, startRow, startCol, colCount);
    grid = edited;
    return true;
}

bool EditGridInExcel(TStringGridData& grid, int startRow, int startCol, int colCount,
                     const std::function<bool(const QString& question)>& confirmSaved)
{
    return EditGridInDocument(grid, startRow, startCol, colCount, [&](const QString& path) {
        openWorkbook(path);
        const QString question =
            QStringLiteral("表格已在表格程序中打开：\n%1\n编辑并保存后按“确定”读回表格，按“取消”放弃编辑。")
                .arg(QDir::toNativeSeparators(path));
        return confirmSaved && confirmSaved(question);
    });
}

void ReadGridToOlines(const TStringGridData& grid, const TLine& templ, int tableNo, TOLines& olines, bool noTitle)
{
    for (int r = noTitle ? 0 : 1; r < grid.RowCount(); ++r) {
        TLine line = templ;
        line.lsDeleted = true;
        line.tag1 = tableNo;
        line.tag2 = grid.ColCount();
        line.lineStr.clear();
        for (int c = 0; c < grid.ColCount(); ++c)
            Parse(line.lineStr, cellKey(c), grid.Cells(c, r));
        AppendLineToOlines(olines, line);
    }
}

void WriteOlinesToGrid(TStringGridData& grid, const TOLines& olines, int tableNo, bool noTitle)
{
    QList<const TLine*> data;
    for (qsizetype i = 1; i < olines.size(); ++i)
        if (olines[i].lsDeleted && olines[i].tag1 == tableNo)
            data.append(&olines[i]);
    const int n = int(data.size());
    grid.SetRowCount(n + 1);
    if (noTitle)
        grid.SetColCount(2);
    if (n == 0)
        return;
    grid.SetColCount(std::min(data.first()->tag2, kMaxGridCols));
    if (noTitle)
        grid.SetRowCount(n);
    for (int k = 1; k <= n; ++k)
        for (int c = 0; c < grid.ColCount(); ++c)
            grid.SetCells(c, noTitle ? k - 1 : k, GetString(data[k - 1]->lineStr, cellKey(c)));
}
