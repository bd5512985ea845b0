#pragma once
// Result tables of the calculation and tool forms taken to a workbook: a
// table of texts is written to a new output workbook in the export folder
// (named after what it holds, never overwriting an earlier one) with a serial
// column, stake and number cells, borders and page setup, and opened with the
// desktop's default program (the user is told its path when none opens it). Also the
// cell helpers of forms that fill workbooks of their own, and the parser of
// stake texts ("K12+345.678左").
#include "tables/StringGridData.h"
#include "workbook/Workbook.h"

#include <QDate>
#include <QList>
#include <QStringList>

// Rows of cells, both counted from 0. Row 0 and column 0 are never read by
// the writers: table row 1 is the sheet's title row, table columns 1..C are
// sheet columns 1..C.
using TStrTable = QList<QStringList>;

inline constexpr char16_t kOutputSheetName[] = u"TARVOLA输出表";

// Splits a stake text into prefix (up to and including the first "K", else
// the first "k"), kilometres, metres (the number after the first "+", in the
// system's float text) and suffix (what follows the metres as written; a
// number becomes "", "M" becomes "中"). False without a "K"/"k" or a "+".
bool ParseStakeText(const QString& text, QString& prefix, QString& km, QString& metres, QString& suffix);

// The output workbook written last (empty before the first) and the folder
// of the output workbooks (the export folder; tests point it elsewhere, an
// empty text restores it).
QString OutputWorkbookPath();
void SetOutputWorkbookFolder(const QString& folder);
// Writes a workbook as a new output workbook named after `name` (the
// output sheet's name when empty) and returns its path; ShowWorkbook also
// opens it. A file that cannot be written raises TarvolaError.
QString SaveOutputWorkbookFile(const TWorkbook& book, const QString& name);
QString ShowWorkbook(const TWorkbook& book, const QString& name);

// The sheets the two writers make (rows: data rows R, cols: data columns C).
TWorkSheet BuildFormattedOutputSheet(const TStrTable& table, int rows, int cols, const QDate& today);
TWorkSheet BuildTextOutputSheet(const TStrTable& table, int rows, int cols);
// The page header and footer of printed result tables.
QString OutputPageHeader(const QDate& today);
QString OutputPageFooter();

// Writers of a new output workbook named after `name` (the sheet's name
// when empty). A file that cannot be written raises TarvolaError.
void WriteStrArrayToOutputWorkbook(const TStrTable& table, int rows, int cols, const QString& name = {});
void WriteStrArrayToOutputWorkbookAsText(const TStrTable& table, int rows, int cols, const QString& name = {});
// Cols counts the table's columns including column 0. The text form adds the
// page header, footer and title row of printed tables.
void ShowStrArrayInExcel(const TStrTable& table, int rows, int cols, const QString& name = {});
void ShowStrArrayInExcelAsText(const TStrTable& table, int rows, int cols, const QString& name = {});
// Writes one sheet as a new output workbook; raises TarvolaError when the
// file cannot be written.
void SaveOutputWorkbook(const TWorkSheet& sheet, const QString& name = {});
// Opens the output workbook written last (ShowExportedFile); raises when
// none was written.
void OpenOutputWorkbookInExcel();
// A string grid (row 0 its title row): the serial column followed by every
// grid column, or by grid columns 1.. (FromCol1, the serial column taking
// column 0's place).
void ShowStringGridInExcel(const TStringGridData& grid, const QString& name = {});
void ShowStringGridInExcelFromCol1(const TStringGridData& grid, const QString& name = {});

// Cell helpers for forms that fill their own sheet. Row/Col 1-based where
// the name says so, as the forms count.
void SetXlsCellText(TWorkSheet& sheet, int row, int col, const QString& text);
void SetXlsCellNumber(TWorkSheet& sheet, int row, int col, double value);
// A stake text as a number cell shown through prefix + "0+000.000" +
// suffix; any other text writes nothing.
void SetXlsCellStake(TWorkSheet& sheet, const QString& text, int row, int col);
// 0-based: Count−1 blocks of BlockRows cells down column Col, each centred
// and boxed by thin borders.
void SetXlsColumnBlocksCentred(TWorkSheet& sheet, int firstRow, int col, int blockRows, int count);
// 0-based: rows FirstRow..FirstRow+Count−1 of column Col bordered in blue
// (nothing for Count 1).
void SetXlsColumnCellBorders(TWorkSheet& sheet, int firstRow, int col, int count);
// 1-based first cell: RowsOfBlocks × ColsOfBlocks merged blocks of
// BlockRows × BlockCols cells, each with thin blue borders.
void MergeXlsCellBlocks(TWorkSheet& sheet, int firstRow, int firstCol, int blockRows, int blockCols, int rowsOfBlocks,
                        int colsOfBlocks);
