#pragma once
// Clipboard and spreadsheet helpers of the plain string grids of the object
// forms: a table copied from a spreadsheet (rows on lines, fields separated
// by tabs) pasted into a grid, one pasted column inserted into a grid, and a
// grid exported to the output workbook. The clipboard text is parsed
// directly; no window's contents are touched.
#include "tables/StringGridData.h"

#include <QStringList>

// The pasted lines that hold something (fields joined and trimmed not empty).
QStringList PastedTableLines(const QString& clipboardText);

// One grid row per pasted line (plus the fixed row 0); row k gets k in column
// 0 and field j in column j (chainage texts "K1+200" become metres; a field
// left empty empties the cell). Returns the number of data rows. Throws
// EConvertError for a chainage that does not read.
int ImportExcelDataToGrid(TStringGridData& grid, const QString& clipboardText);
int ImportExcelDataToGrid(TStringGridData& grid); // the system clipboard

// The first field of pasted line k (or "0" when it is empty or missing) into
// the column of data row k = 1 .. RowCount-1; lines beyond the grid are ignored.
void InsertExcelColumnToGrid(TStringGridData& grid, int column, const QString& clipboardText);
void InsertExcelColumnToGrid(TStringGridData& grid, int column);

// The grid without its column 0 into the output workbook "TarvolaXls.xlsx"
// (sheet "TARVOLA输出表", a serial column first, stake and number cells
// formatted), which is then opened. Throws TarvolaError.
void ExportGridToExcel(const TStringGridData& grid);
