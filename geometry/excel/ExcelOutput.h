#pragma once
// Result tables of the calculation and tool forms taken to a workbook: a
// table of texts is written to the output workbook ("TarvolaXls.xlsx" in the
// user's data folder) with a serial column, stake and number cells, borders
// and page setup, and opened with the desktop's default program. Also the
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

// The output workbook file and its folder (the user's data folder unless
// set otherwise; tests point it elsewhere, an empty text restores it).
QString OutputWorkbookPath();
void SetOutputWorkbookFolder(const QString& folder);

// The sheets the two writers make (rows: data rows R, cols: data columns C).
TWorkSheet BuildFormattedOutputSheet(const TStrTable& table, int rows, int cols, const QDate& today);
TWorkSheet BuildTextOutputSheet(const TStrTable& table, int rows, int cols);
// The page header and footer of printed result tables.
QString OutputPageHeader(const QDate& today);
QString OutputPageFooter();

// Writers of the output workbook (always overwritten). A file that cannot
// be written raises TarvolaError.
void WriteStrArrayToOutputWorkbook(const TStrTable& table, int rows, int cols);
void WriteStrArrayToOutputWorkbookAsText(const TStrTable& table, int rows, int cols);
// Cols counts the table's columns including column 0. The text form adds the
// page header, footer and title row of printed tables.
void ShowStrArrayInExcel(const TStrTable& table, int rows, int cols);
void ShowStrArrayInExcelAsText(const TStrTable& table, int rows, int cols);
// Writes one sheet as the output workbook (always overwritten); raises
// TarvolaError when the file cannot be written.
void SaveOutputWorkbook(const TWorkSheet& sheet);
// Opens the existing output workbook; raises when it was never written or
// the desktop has no program for it.
void OpenOutputWorkbookInExcel();
// A string grid (row 0 its title row): the serial column followed by every
// grid column, or by grid columns 1.. (FromCol1, the serial column taking
// column 0's place).
void ShowStringGridInExcel(const TStringGridData& grid);
void ShowStringGridInExcelFromCol1(const TStringGridData& grid);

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
