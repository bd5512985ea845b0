#pragma once
// A plain string grid without widgets: cells addressed column first as the
// forms address them (Cells(ACol, ARow)), row 0 and column 0 the fixed
// header row and row-number column, and merged blocks by their top-left
// cell. Forms show it in a QTableWidget through the editor's adapter; the
// object-line tables, the drawn table and the workbook exchange read and
// write it.
#include <QList>
#include <QString>
#include <QStringList>

// Grids filled from outside (pasted text, workbooks) are sized only after
// their size was checked: no more rows and columns than a sheet holds and
// no more cells than a form's grid can show.
inline constexpr int kMaxGridRows = 1048576;
inline constexpr int kMaxGridCols = 16384;
inline constexpr qint64 kMaxGridCells = 4000000;
// Raises TarvolaError "表格过大，无法导入：…" (stating the limits) when a
// grid of rows × cols passes maxRows, maxCols or kMaxGridCells.
void CheckGridImportSize(qint64 rows, qint64 cols, qint64 maxRows = kMaxGridRows, qint64 maxCols = kMaxGridCols);

struct TGridSpan
{
    int Row = 0;
    int Col = 0;
    int RowSpan = 1; // rows of the block, 1 = one row
    int ColSpan = 1; // columns of the block
};

class TStringGridData
{
public:
    TStringGridData() = default;
    TStringGridData(int colCount, int rowCount);

    int RowCount() const { return m_rows; }
    int ColCount() const { return m_cols; }
    // Counts below 0 count as 0; cells and spans outside the new size go.
    void SetRowCount(int rows);
    void SetColCount(int cols);

    // Text of a cell; empty outside the grid.
    QString Cells(int col, int row) const;
    // Writing outside the grid does nothing.
    void SetCells(int col, int row, const QString& text);

    // The blocks merged so far, base cells unique.
    const QList<TGridSpan>& Spans() const { return m_spans; }
    // Merges the block whose top-left cell is (row, col); a block of one
    // cell removes the merge there.
    void SetSpan(int row, int col, int rowSpan, int colSpan);
    // The block based at (row, col): spans 1 x 1 when none.
    TGridSpan SpanAt(int row, int col) const;
    void ClearSpans() { m_spans.clear(); }

    // Texts of the row, columns 0..ColCount-1.
    QStringList Row(int row) const;

private:
    int m_rows = 0;
    int m_cols = 0;
    QList<QStringList> m_cells; // [row][col]
    QList<TGridSpan> m_spans;
};
