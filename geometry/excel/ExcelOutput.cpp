#include "excel/ExcelOutput.h"

#include "desktop/ExportFiles.h"
#include "kernel/ArrayHelpers.h"
#include "records/NumberText.h"
#include "records/PropertyNumberScan.h"
#include "records/TarvolaError.h"
#include "services/QPluginsEx.h"
#include "session/Session.h"
#include "workbook/WorkbookWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>

namespace {

const QString kSerialTitle = QStringLiteral("序号");
const QString kTableFont = QStringLiteral("宋体");
// Added to each column of the text layout: 500 of 1/256 character widths.
constexpr double kTextLayoutExtraWidth = 500.0 / 256.0;

struct TOutputSlot
{
    QString LastPath;
};

QString& lastOutput() { return SessionSlot<TOutputSlot>().LastPath; }

// A literal text inside a number format.
QString formatLiteral(const QString& s)
{
    if (s.isEmpty())
        return s;
    QString q = s;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\\\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// The stake as a number and its number format; false when the text is no
// stake or its kilometres are not a number.
bool stakeCell(const QString& text, double& value, QString& format)
{
    QString prefix, km, metres, suffix;
    if (!ParseStakeText(text, prefix, km, metres, suffix))
        return false;
    double k = 0, m = 0;
    if (!TryStrToFloat(km, k) || !TryStrToFloat(metres, m))
        return false;
    value = k * 1000 + m;
    if (!std::isfinite(value))
        return false;
    format = formatLiteral(prefix) + QStringLiteral("0+000.000") + formatLiteral(suffix);
    return true;
}

// The value to 12 significant digits, which a float sum does not reach with
// its noise in the last two or three.
double WithoutFloatNoise(double value) { return QString::number(value, 'g', 12).toDouble(); }

// The table cut or padded to `rows` rows and `cols` columns.
TStrTable fitTable(const TStrTable& table, int rows, int cols)
{
    TStrTable t = table.mid(0, std::max(rows, 0));
    t.resize(std::max(rows, 0));
    for (QStringList& row : t) {
        row = row.mid(0, std::max(cols, 0));
        row.resize(std::max(cols, 0));
    }
    return t;
}

QString cellOf(const TStrTable& t, int row, int col)
{
    return row < t.size() && col < t[row].size() ? t[row][col] : QString();
}

// The sheet rows up to the last one the table fills (sheet row r is table row
// r + 1; row 0, the heading, always counts): the callers' row counts are
// rounded up to 50, and the rows beyond the data would only be empty
// numbered rows.
int filledRows(const TStrTable& t, int n, int cols)
{
    int last = 0;
    for (int r = 0; r < n; ++r)
        for (int c = 1; c <= cols; ++c)
            if (!cellOf(t, r + 1, c).isEmpty())
                last = r;
    return std::min(n, last + 1);
}

bool isWholeText(const QString& text)
{
    const QString t = text.trimmed();
    return !t.contains(QLatin1Char('.')) && !t.contains(QLatin1Char('e')) && !t.contains(QLatin1Char('E'));
}

// Columns whose numbers are all written without decimals (point names "1",
// counts) stay whole; the numbers of the other columns show three decimals.
QList<bool> wholeColumns(const TStrTable& t, int n, int cols)
{
    QList<bool> whole(cols + 1, true);
    for (int c = 1; c <= cols; ++c)
        for (int r = 1; r < n && whole[c]; ++r) {
            const QString text = cellOf(t, r + 1, c);
            double v = 0, value = 0;
            QString format;
            if (!stakeCell(text, v, format) && TryStrToFloat(text, value) && !isWholeText(text))
                whole[c] = false;
        }
    return whole;
}

// Centred 宋体 11 with thin blue borders inside and around.
void styleTable(TWorkSheet& sheet, int n, int cols)
{
    if (n <= 0)
        return;
    const TCellRange all{0, 0, n - 1, cols};
    sheet.ForEachStyle(all, [](TCellStyle& s) {
        s.HorzAlign = THorzAlign::Center;
        s.FontName = kTableFont;
        s.FontSize = 11;
    });
    sheet.SetRangeBorders(all, true, true, kPaletteBlue);
}

void addPrintSetup(TWorkSheet& sheet, bool a4, const QDate& today)
{
    sheet.Page.PaperA4 = a4;
    sheet.Page.CenterHeader = OutputPageHeader(today);
    sheet.Page.CenterFooter = OutputPageFooter();
    sheet.Page.TitleFirstRow = 0;
    sheet.Page.TitleLastRow = 0;
}

QString saveOutput(const TWorkSheet& sheet, const QString& name)
{
    TWorkbook book;
    book.Sheets.append(sheet);
    return SaveOutputWorkbookFile(book, name.isEmpty() ? sheet.Name : name);
}

void showOutput()
{
    const QString path = lastOutput();
    if (path.isEmpty())
        throw TarvolaError(QStringLiteral("表格文件不存在"));
    ShowExportedFile(path);
}

// A grid as a writer's table: table[r + 1][c + shift] = Cells(c, r) for the
// grid columns c >= firstCol.
TStrTable gridTable(const TStringGridData& grid, int firstCol, int shift)
{
    TStrTable t(grid.RowCount() + 2, QStringList(grid.ColCount() + 1));
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = firstCol; c < grid.ColCount(); ++c)
            t[r + 1][c + shift] = grid.Cells(c, r);
    return t;
}

} // namespace

bool ParseStakeText(const QString& text, QString& prefix, QString& km, QString& metres, QString& suffix)
{
    qsizetype k = text.indexOf(QLatin1Char('K'));
    if (k < 0)
        k = text.indexOf(QLatin1Char('k'));
    const qsizetype p = text.indexOf(QLatin1Char('+'));
    if (k < 0 || p < 0)
        return false;
    prefix = text.left(k + 1);
    km = text.mid(k + 1, p - k - 1);
    // The metres as written after the "+": the suffix starts where they end,
    // so K1+200.500M keeps "M" whatever text the value is written back as.
    const qsizetype written = ReadNumberLength(text, p + 1);
    double m = 0;
    if (written > 0)
        TryStrToFloat(text.mid(p + 1, written), m);
    metres = FloatToStr(m);
    suffix = text.mid(p + 1 + written);
    double dummy = 0;
    if (TryStrToFloat(suffix, dummy))
        suffix.clear();
    else if (suffix == QLatin1String("M"))
        suffix = QStringLiteral("中");
    return true;
}

QString OutputWorkbookPath() { return lastOutput(); }

void SetOutputWorkbookFolder(const QString& folder) { SetExportFolder(folder); }

QString SaveOutputWorkbookFile(const TWorkbook& book, const QString& name)
{
    const QString path =
        NewExportFilePath(name.isEmpty() ? QString::fromUtf16(kOutputSheetName) : name, QStringLiteral("xlsx"));
    SaveWorkbookXlsx(book, path);
    lastOutput() = path;
    return path;
}

QString ShowWorkbook(const TWorkbook& book, const QString& name)
{
    const QString path = SaveOutputWorkbookFile(book, name);
    ShowExportedFile(path);
    return path;
}

QString OutputPageHeader(const QDate& today)
{
    // The system's date text (four, two and two digits), whatever the locale.
    return QStringLiteral("工程名称：     日期： ") + DateToStr(today);
}

QString OutputPageFooter() { return QStringLiteral("计算：        复核：     监理：     第&P页，共 &N 页"); }

TWorkSheet BuildFormattedOutputSheet(const TStrTable& table, int rows, int cols, const QDate& today)
{
    cols = std::max(cols, 0);
    const TStrTable t = fitTable(table, RoundUpTo50(std::max(rows, 0)) + 1, cols + 1);
    const int n = filledRows(t, RoundUpTo50(std::max(rows, 0)), cols);
    const QList<bool> whole = wholeColumns(t, n, cols);
    TWorkSheet sheet(QString::fromUtf16(kOutputSheetName));
    for (int r = 0; r < n; ++r) {
        sheet.SetNumber(r, 0, r, QString(), QString::number(r));
        for (int c = 1; c <= cols; ++c) {
            const QString text = cellOf(t, r + 1, c);
            double value = 0;
            QString format;
            // A sum's float noise (96.49999999999997) never reaches the
            // workbook; the digits that mean something (an area of 0.002548
            // m² under the three decimals shown) stay.
            if (stakeCell(text, value, format))
                sheet.SetNumber(r, c, WithoutFloatNoise(value), format, text);
            else if (TryStrToFloat(text, value) && std::isfinite(value)) {
                if (whole[c])
                    sheet.SetNumber(r, c, value, QStringLiteral("0"), FormatFixed(value, 0));
                else
                    sheet.SetNumber(r, c, WithoutFloatNoise(value), QStringLiteral("0.000"), FormatFixed(value, 3));
            } else if (!text.isEmpty())
                // The headings stand centred in their cells: the blanks the
                // tables put around them would only push them aside.
                sheet.SetText(r, c, r == 0 ? text.trimmed() : text);
        }
    }
    sheet.SetText(0, 0, kSerialTitle);
    styleTable(sheet, n, cols);
    sheet.AutoFitColumns(0, cols);
    addPrintSetup(sheet, true, today);
    return sheet;
}

TWorkSheet BuildTextOutputSheet(const TStrTable& table, int rows, int cols)
{
    cols = std::max(cols, 0);
    const TStrTable t = fitTable(table, RoundUpTo50(std::max(rows, 0)) + 1, cols + 1);
    const int n = filledRows(t, RoundUpTo50(std::max(rows, 0)), cols);
    TWorkSheet sheet(QString::fromUtf16(kOutputSheetName));
    for (int r = 0; r < n; ++r) {
        sheet.SetText(r, 0, QStringLiteral("0"));
        for (int c = 1; c <= cols; ++c)
            sheet.SetText(r, c, r == 0 ? cellOf(t, r + 1, c).trimmed() : cellOf(t, r + 1, c));
    }
    sheet.SetText(0, 0, kSerialTitle);
    styleTable(sheet, n, cols);
    for (int c = 1; c <= cols; ++c)
        sheet.ColumnWidths[c] = std::max(sheet.FitColumnWidth(c), 8.43) + kTextLayoutExtraWidth;
    return sheet;
}

void WriteStrArrayToOutputWorkbook(const TStrTable& table, int rows, int cols, const QString& name)
{
    saveOutput(BuildFormattedOutputSheet(table, rows, cols, QDate::currentDate()), name);
}

void WriteStrArrayToOutputWorkbookAsText(const TStrTable& table, int rows, int cols, const QString& name)
{
    saveOutput(BuildTextOutputSheet(table, rows, cols), name);
}

void ShowStrArrayInExcel(const TStrTable& table, int rows, int cols, const QString& name)
{
    const int n = RoundUpTo50(std::max(rows, 0));
    WriteStrArrayToOutputWorkbook(fitTable(table, n, cols), n, cols - 1, name);
    showOutput();
}

void ShowStrArrayInExcelAsText(const TStrTable& table, int rows, int cols, const QString& name)
{
    const int n = RoundUpTo50(std::max(rows, 0));
    // The printed form of the table: header, footer and the title row on
    // every page, the text cells as written.
    TWorkSheet sheet = BuildTextOutputSheet(fitTable(table, n, cols), n, cols - 1);
    addPrintSetup(sheet, false, QDate::currentDate());
    saveOutput(sheet, name);
    showOutput();
}

void SaveOutputWorkbook(const TWorkSheet& sheet, const QString& name) { saveOutput(sheet, name); }

void OpenOutputWorkbookInExcel() { showOutput(); }

void ShowStringGridInExcel(const TStringGridData& grid, const QString& name)
{
    const int rows = std::max(RoundUpTo50(grid.RowCount()) - 1, 0);
    WriteStrArrayToOutputWorkbook(gridTable(grid, 0, 1), rows, grid.ColCount(), name);
    showOutput();
}

void ShowStringGridInExcelFromCol1(const TStringGridData& grid, const QString& name)
{
    const int rows = std::max(RoundUpTo50(grid.RowCount()) - 1, 0);
    WriteStrArrayToOutputWorkbook(gridTable(grid, 1, 0), rows, std::max(grid.ColCount() - 1, 0), name);
    showOutput();
}

void SetXlsCellText(TWorkSheet& sheet, int row, int col, const QString& text) { sheet.SetText(row - 1, col - 1, text); }

void SetXlsCellNumber(TWorkSheet& sheet, int row, int col, double value)
{
    sheet.SetNumber(row - 1, col - 1, value, QStringLiteral(".000"), FormatFixed(value, 3));
}

void SetXlsCellStake(TWorkSheet& sheet, const QString& text, int row, int col)
{
    double value = 0;
    QString format;
    if (stakeCell(text, value, format))
        sheet.SetNumber(row - 1, col - 1, value, format, text);
}

void SetXlsColumnBlocksCentred(TWorkSheet& sheet, int firstRow, int col, int blockRows, int count)
{
    for (int k = 1; k <= count - 1; ++k) {
        const TCellRange block{firstRow + blockRows * (k - 1), col, firstRow + blockRows * k - 1, col};
        if (block.LastRow < block.FirstRow)
            continue;
        sheet.ForEachStyle(block, [](TCellStyle& s) {
            s.HorzAlign = THorzAlign::Center;
            s.VertAlign = TVertAlign::Center;
        });
        sheet.SetRangeBorders(block, false, true);
    }
}

void SetXlsColumnCellBorders(TWorkSheet& sheet, int firstRow, int col, int count)
{
    for (int k = 1; k <= count - 1; ++k)
        sheet.SetRangeBorders({firstRow + k - 1, col, firstRow + k, col}, true, true, kPaletteBlue);
}

void MergeXlsCellBlocks(TWorkSheet& sheet, int firstRow, int firstCol, int blockRows, int blockCols, int rowsOfBlocks,
                        int colsOfBlocks)
{
    if (blockRows < 1 || blockCols < 1)
        return;
    for (int i = 1; i <= rowsOfBlocks; ++i) {
        for (int j = 1; j <= colsOfBlocks; ++j) {
            const TCellRange block{(firstRow - 1) + (i - 1) * blockRows, (firstCol - 1) + (j - 1) * blockCols,
                                   (firstRow - 1) + i * blockRows - 1, (firstCol - 1) + j * blockCols - 1};
            sheet.MergeRange(block);
            sheet.SetRangeBorders(block, true, true, kPaletteBlue);
        }
    }
}
