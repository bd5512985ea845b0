#include "tables/OlinesTables.h"

#include "kernel/LineBasics.h"

#include <algorithm>
#include <functional>

namespace {

TOLines SaveCells(const TLine& templ, const TStringGridData& grid, int table)
{
    TOLines o;
    TLine cell = templ;
    for (int row = 1; row < grid.RowCount(); ++row)
        for (int col = 1; col < grid.ColCount(); ++col) {
            cell.tag1 = row;
            cell.tag2 = col;
            cell.tagD = table;
            cell.lineStr = grid.Cells(col, row);
            cell.lsDeleted = true;
            AppendLineToOlines(o, cell);
        }
    if (o.size() > 1)
        o[1].LineWidth = grid.RowCount();
    return o;
}

void LoadCells(const TOLines& o, TStringGridData& grid, const std::function<bool(const TLine&)>& selected)
{
    TOLines cells{TLine()};
    int lastRow = 0;
    for (qsizetype k = 1; k < o.size(); ++k)
        if (selected(o[k])) {
            cells.append(o[k]);
            lastRow = std::max(lastRow, o[k].tag1);
        }
    if (cells.size() < 2)
        return;
    // The stored row count, but never rows that hold no stored cell (a
    // damaged count would otherwise make a grid of any size).
    int rows = cells[1].LineWidth;
    if (rows < 1 || rows > lastRow + 1)
        rows = lastRow + 1;
    grid.SetRowCount(rows);
    for (qsizetype k = 1; k < cells.size(); ++k)
        grid.SetCells(cells[k].tag2, cells[k].tag1, cells[k].lineStr);
    for (int row = 1; row < grid.RowCount(); ++row)
        grid.SetCells(0, row, QString::number(row));
}

// The object without the lines `replaced` picks, followed by the new lines.
void ReplaceLines(TOLines& o, const TOLines& newLines, const std::function<bool(const TLine&)>& replaced)
{
    TOLines kept{TLine()};
    for (qsizetype k = 1; k < o.size(); ++k)
        if (!replaced(o[k]))
            kept.append(o[k]);
    for (qsizetype k = 1; k < newLines.size(); ++k)
        kept.append(newLines[k]);
    o = kept.size() > 1 ? kept : TOLines();
}

} // namespace

TOLines SaveStringGridToOlines(const TLine& templ, TStringGridData& grid, int table)
{
    for (int row = 1; row < grid.RowCount(); ++row)
        for (int col = 1; col < grid.ColCount(); ++col)
            if (grid.Cells(col, row).trimmed().isEmpty())
                grid.SetCells(col, row, QStringLiteral("0"));
    return SaveCells(templ, grid, table);
}

TOLines SaveStringGridToOlines(const TLine& templ, TStringGridData&& grid, int table)
{
    return SaveStringGridToOlines(templ, grid, table);
}

TOLines SaveStringGridToOlinesAsIs(const TLine& templ, const TStringGridData& grid, int table)
{
    return SaveCells(templ, grid, table);
}

void LoadStringGridFromOlines(const TOLines& o, TStringGridData& grid, int table)
{
    LoadCells(o, grid, [table](const TLine& l) { return l.lsDeleted && l.tagD == table; });
}

void LoadStringGridFromTableLines(const TOLines& o, TStringGridData& grid, int table)
{
    LoadCells(o, grid, [table](const TLine& l) { return l.tag1 != kOlinesTextLineTag && l.tagD == table; });
}

int GetOlinesTableRowCount(const TOLines& o) { return o.size() > 1 ? o[1].LineWidth - 1 : 0; }

bool GetOlinesTableCell(const TOLines& o, int row, int col, TLine& cell)
{
    for (qsizetype k = o.size() - 1; k >= 1; --k)
        if (o[k].tag1 == row && o[k].tag2 == col) {
            cell = o[k];
            return true;
        }
    return false;
}

TOLines GetOlinesTableColumn(const TOLines& o, int col)
{
    TOLines out;
    const int rows = GetOlinesTableRowCount(o);
    for (int row = 1; row <= rows; ++row) {
        TLine cell;
        if (!GetOlinesTableCell(o, row, col, cell)) {
            cell = o[1];
            cell.tag1 = row;
            cell.tag2 = col;
            cell.lineStr.clear();
        }
        if (out.isEmpty())
            out.append(TLine());
        out.append(cell);
    }
    return out;
}

void ReplaceOlinesTableLines(TOLines& o, const TOLines& newLines, int table)
{
    ReplaceLines(o, newLines, [table](const TLine& l) { return l.tagD == table; });
}

TOLines DeleteOlinesHiddenLines(TOLines& o)
{
    RemoveOlinesHiddenLines(o);
    return o;
}

void RemoveOlinesHiddenLines(TOLines& o)
{
    TOLines kept{TLine()};
    for (qsizetype k = 1; k < o.size(); ++k)
        if (o[k].tag1 != kOlinesTextLineTag && !o[k].lsDeleted)
            kept.append(o[k]);
    o = kept.size() > 1 ? kept : TOLines();
}

TOLines SaveRichEditTextToOlines(const TLine& templ, const QStringList& lines, int textNo)
{
    TOLines o;
    TLine l = templ;
    l.tag1 = kOlinesTextLineTag;
    l.tag2 = textNo;
    for (const QString& text : lines) {
        l.lineStr = text;
        AppendLineToOlines(o, l);
    }
    return o;
}

QStringList LoadOlinesTextToRichEdit(const TOLines& o, int textNo)
{
    QStringList lines;
    for (qsizetype k = 1; k < o.size(); ++k)
        if (o[k].tag1 == kOlinesTextLineTag && o[k].tag2 == textNo)
            lines.append(o[k].lineStr);
    return lines;
}

void ReplaceOlinesTextLines(TOLines& o, const TOLines& newLines, int textNo)
{
    ReplaceLines(o, newLines, [textNo](const TLine& l) { return l.tag2 == textNo; });
}
