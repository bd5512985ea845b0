#include "tables/StringGridData.h"

#include "records/TarvolaError.h"

#include <algorithm>

void CheckGridImportSize(qint64 rows, qint64 cols, qint64 maxRows, qint64 maxCols)
{
    const qint64 cells = std::min(maxRows * maxCols, kMaxGridCells);
    if (rows <= maxRows && cols <= maxCols && (rows <= 0 || cols <= cells / rows))
        return;
    throw TarvolaError(QStringLiteral("表格过大，无法导入：%1行×%2列，表格最多%3行、%4列、%5个单元格")
                           .arg(rows)
                           .arg(cols)
                           .arg(maxRows)
                           .arg(maxCols)
                           .arg(cells));
}

TStringGridData::TStringGridData(int colCount, int rowCount)
{
    SetColCount(colCount);
    SetRowCount(rowCount);
}

void TStringGridData::SetRowCount(int rows)
{
    rows = std::max(rows, 0);
    if (rows == m_rows)
        return;
    // Only the new rows are sized: the kept ones have every column already,
    // so a table grown a row at a time takes linear time.
    const bool shrinks = rows < m_rows;
    const int kept = std::min(rows, m_rows);
    m_rows = rows;
    m_cells.resize(rows);
    for (int r = kept; r < rows; ++r)
        m_cells[r].resize(m_cols);
    if (shrinks)
        m_spans.removeIf([rows](const TGridSpan& s) { return s.Row >= rows; });
}

void TStringGridData::SetColCount(int cols)
{
    cols = std::max(cols, 0);
    m_cols = cols;
    for (QStringList& r : m_cells)
        r.resize(cols);
    m_spans.removeIf([cols](const TGridSpan& s) { return s.Col >= cols; });
}

QString TStringGridData::Cells(int col, int row) const
{
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols)
        return {};
    return m_cells[row][col];
}

void TStringGridData::SetCells(int col, int row, const QString& text)
{
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols)
        return;
    m_cells[row][col] = text;
}

void TStringGridData::SetSpan(int row, int col, int rowSpan, int colSpan)
{
    m_spans.removeIf([&](const TGridSpan& s) { return s.Row == row && s.Col == col; });
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols)
        return;
    rowSpan = std::clamp(rowSpan, 1, m_rows - row);
    colSpan = std::clamp(colSpan, 1, m_cols - col);
    if (rowSpan > 1 || colSpan > 1)
        m_spans.append({row, col, rowSpan, colSpan});
}

TGridSpan TStringGridData::SpanAt(int row, int col) const
{
    for (const TGridSpan& s : m_spans)
        if (s.Row == row && s.Col == col)
            return s;
    return {row, col, 1, 1};
}

QStringList TStringGridData::Row(int row) const
{
    if (row < 0 || row >= m_rows)
        return {};
    return m_cells[row];
}
