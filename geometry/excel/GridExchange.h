#pragma once
// Tables of the forms' string grids taken to a workbook and back: export to
// a workbook opened with the desktop's default program, editing a grid as a
// workbook and reading it back when the user says so, importing a workbook's
// sheet into a grid, and keeping a grid's cells as the data lines of a table
// object. The grid itself is the caller's; these routines work on its cells.
#include "excel/ExcelOutput.h"
#include "records/PubTypes.h"

inline constexpr char16_t kGridSheetName[] = u"Tarvola输出报表";

// A grid's cells: RowCount × ColCount, Cells[row][col] (rows may be shorter).
struct TGridData
{
    int RowCount = 0;
    int ColCount = 0;
    TStrTable Cells;

    QString Cell(int row, int col) const;
    void SetCell(int row, int col, const QString& text);
    // Grows or cuts the cells to the counts.
    void Resize(int rows, int cols);
};

// The two hand-over workbooks in the user's data folder (the output
// workbook's folder): "TarvolaXls.xlsx" for exports, "TarvolaXlsTLBZ.xlsx"
// for grids being edited.
QString GridExportWorkbookPath();
QString GridEditWorkbookPath();

// The grid's cells from (startRow, startCol) on, as the sheet "Tarvola输出报表"
// from A1 on, bordered and wrapped, with the printed page's header, footer and
// title row.
TWorkSheet BuildGridSheet(const TGridData& grid, int startRow, int startCol, const QDate& today);
void ExportGridToWorkbook(const TGridData& grid, int startRow, int startCol, const QString& fileName);
// Writes the grid to the export workbook and opens it; raises "未安装Excel 或
// WPS无法打开表格！" when the desktop has no program for it.
void ShowGridInExcel(const TGridData& grid, int startRow, int startCol);
// Reads the sheet "Tarvola输出报表" (the first sheet when the workbook has none
// of that name) into the grid from (startRow, startCol) on; the grid grows to
// hold it, and its column count becomes colCount when that is not 0.
void ImportGridFromXls(TGridData& grid, const QString& fileName, int startRow, int startCol, int colCount);
// Writes the grid to the edit workbook, opens it and asks the user to say
// when the edits are saved; then reads it back as ImportGridFromXls does.
// False (grid unchanged) when the user cancels.
bool EditGridInExcel(TGridData& grid, int startRow, int startCol, int colCount);

// Grid rows (from row 0 with noTitle, else from row 1) as table data lines: copies
// of templ flagged deleted, tag1 = tableNo, tag2 = column count, one entry "i=" per cell.
void ReadGridToOlines(const TGridData& grid, const TLine& templ, int tableNo, TOLines& olines, bool noTitle);
// The data lines of table tableNo back into the grid.
void WriteOlinesToGrid(TGridData& grid, const TOLines& olines, int tableNo, bool noTitle);
