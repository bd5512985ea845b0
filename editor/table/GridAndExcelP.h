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

// The fields of one pasted line, split at its tabs. A chainage ("K1+200",
// "12+3") becomes its metres; any other text, a heading such as "桩号K" or
// "恒载+活载" included, stays as typed: the grids hold text, and one such
// cell must not refuse the whole paste.
QStringList PastedLineFields(const QString& line);

// One grid row per pasted line (plus the fixed row 0); row k gets k in column
// 0 and field j in column j (fields as PastedLineFields gives them; a field
// left empty empties the cell). Returns the number of data rows.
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
