#pragma once
// The spreadsheet side of the grid forms: writing a grid (texts and merged
// blocks) into a workbook file, reading a sheet back into a grid, and opening
// a file with the desktop's default program. The workbook layer installs the
// first two at start-up; until it does, the grid forms say that spreadsheets
// cannot be read or written. Failures are thrown as TarvolaError.
#include "tables/StringGridData.h"

#include <QString>
#include <functional>

struct TGridWorkbookExchange
{
    // The grid's cell (row r, column c) goes to the sheet's row r + 1,
    // column c + 1; merged blocks are merged on the sheet.
    std::function<void(const QString& path, const QString& sheet, const TStringGridData& grid)> WriteGrid;
    // The sheet's used range as a grid (cell A1 at row 0, column 0), merges included.
    std::function<TStringGridData(const QString& path, const QString& sheet)> ReadGrid;
    // Opens the file in the program the desktop associates with it; false when none.
    std::function<bool(const QString& path)> OpenFile;
};

// Installs the exchange; returns the previous one. Members left empty keep
// their defaults (opening files through the desktop; no reading or writing).
TGridWorkbookExchange SetGridWorkbookExchange(TGridWorkbookExchange exchange);
const TGridWorkbookExchange& GridWorkbookExchange();

// The workbook file a grid export writes and the spreadsheet program opens:
// in the user's data folder, created when missing.
QString GridOutputWorkbookPath(const QString& fileName);

// Throwing wrappers: "电子表格读写功能没有安装" when the layer is missing.
void WriteGridToWorkbook(const QString& path, const QString& sheet, const TStringGridData& grid);
TStringGridData ReadGridFromWorkbook(const QString& path, const QString& sheet);
// "无法打开文件%s" when no program opens it.
void OpenWorkbookFile(const QString& path);
