#pragma once
// Tables of the forms' string grids taken to a workbook and back: export to
// a workbook opened with the desktop's default program, editing a grid as a
// workbook and reading it back when the user says so, importing a workbook's
// sheet into a grid, and keeping a grid's cells as the data lines of a table
// object. The grid forms show a TStringGridData; these routines work on it.
#include "excel/ExcelOutput.h"
#include "records/PubTypes.h"
#include "tables/StringGridData.h"

#include <functional>

inline constexpr char16_t kGridSheetName[] = u"Tarvola输出报表";

// The export workbook written last (OutputWorkbookPath) and the hand-over
// workbook of grids being edited ("TarvolaXlsTLBZ.xlsx" in the export folder).
QString GridExportWorkbookPath();
QString GridEditWorkbookPath();

// The grid's cells from (startRow, startCol) on as a sheet from A1 on, merged
// blocks merged, bordered and wrapped, with the printed page's header, footer
// and title row.
// With `numbers` a cell whose text is a plain number (no leading zero before
// a digit) becomes a number cell shown with the decimals it was written with.
TWorkSheet BuildGridSheet(const TStringGridData& grid, int startRow, int startCol, const QDate& today,
                          const QString& sheetName = QString::fromUtf16(kGridSheetName), bool numbers = false);
// The whole grid into the named sheet of a new workbook file.
void WriteGridWorkbook(const QString& fileName, const QString& sheetName, const TStringGridData& grid);
// The named sheet (the first sheet when the workbook has none of that name)
// as a grid, cell A1 at row 0, column 0, merged blocks included.
TStringGridData ReadGridWorkbook(const QString& fileName, const QString& sheetName);

// Writes the grid from (startRow, startCol) on to a new export workbook
// named after `name` (the output sheet's name when empty) and opens it
// (ShowExportedFile: the path is shown when no program opens it); `numbers`
// as for BuildGridSheet.
void ShowGridInExcel(const TStringGridData& grid, int startRow, int startCol, const QString& name = {},
                     bool numbers = false);
// Reads the sheet "Tarvola输出报表" into the grid from (startRow, startCol) on;
// merges of the grid are split first, the grid grows to hold the sheet, and
// its column count becomes colCount when that is not 0.
void ImportGridFromXls(TStringGridData& grid, const QString& fileName, int startRow, int startCol, int colCount);
// Writes the grid to the edit workbook, opens it and asks confirmSaved (the
// form asks the user in an OK/Cancel box captioned kGridEditCaption) to say
// when the edits are saved; then reads it back as ImportGridFromXls does (a
// cell emptied in the workbook is emptied in the grid). False (grid
// unchanged) when the answer is no.
extern const QString kGridEditCaption;
// The same with the opening and the confirmation left to editFile, which
// opens the workbook (the document window of the forms) and says whether the
// user saved it.
bool EditGridInDocument(TStringGridData& grid, int startRow, int startCol, int colCount,
                        const std::function<bool(const QString& path)>& editFile);
bool EditGridInExcel(TStringGridData& grid, int startRow, int startCol, int colCount,
                     const std::function<bool(const QString& question)>& confirmSaved);

// Grid rows (from row 0 with noTitle, else from row 1) as table data lines: copies
// of templ flagged deleted, tag1 = tableNo, tag2 = column count, one entry "i=" per cell.
void ReadGridToOlines(const TStringGridData& grid, const TLine& templ, int tableNo, TOLines& olines, bool noTitle);
// The data lines of table tableNo back into the grid.
void WriteOlinesToGrid(TStringGridData& grid, const TOLines& olines, int tableNo, bool noTitle);
