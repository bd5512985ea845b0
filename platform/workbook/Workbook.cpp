#include "workbook/Workbook.h"

#include "records/NumberText.h"

#include <algorithm>

TCell& TWorkSheet::At(int row, int col) { return m_cells[{row, col}]; }

const TCell* TWorkSheet::Find(int row, int col) const
{
    const auto it = m_cells.find({row, col});
    return it == m_cells.end() ? nullptr : &it->second;
}

QString TWorkSheet::Text(int row, int col) const
{
    const TCell* c = Find(row, col);
    return c ? c->Text : QString();
}

void TWorkSheet::SetText(int row, int col, const QString& text)
{
    TCell& c = At(row, col);
    c.Kind = TCellKind::Text;
    c.Text = text;
    c.Number = 0;
}

void TWorkSheet::SetNumber(int row, int col, double value, const QString& numberFormat, const QString& shown)
{
    TCell& c = At(row, col);
    c.Kind = TCellKind::Number;
    c.Number = value;
    c.Text = shown.isEmpty() ? FloatToStr(value) : shown;
    c.Style.NumberFormat = numberFormat;
}

void TWorkSheet::SetRangeBorders(const TCellRange& r, bool inside, bool outline, int32_t color)
{
    for (int row = r.FirstRow; row <= r.LastRow; ++row) {
        for (int col = r.FirstCol; col <= r.LastCol; ++col) {
            TCellStyle& s = At(row, col).Style;
            const bool top = row == r.FirstRow ? outline : inside;
            const bool bottom = row == r.LastRow ? outline : inside;
            const bool left = col == r.FirstCol ? outline : inside;
            const bool right = col == r.LastCol ? outline : inside;
            s.BorderTop |= top;
            s.BorderBottom |= bottom;
            s.BorderLeft |= left;
            s.BorderRight |= right;
            if (top || bottom || left || right)
                s.BorderColor = color;
        }
    }
}

void TWorkSheet::MergeRange(const TCellRange& r)
{
    // A range overlapping an earlier merge replaces it: the spreadsheet
    // refuses overlapping merges.
    Merges.removeIf([&r](const TCellRange& m) {
        return m.FirstRow <= r.LastRow && r.FirstRow <= m.LastRow && m.FirstCol <= r.LastCol && r.FirstCol <= m.LastCol;
    });
    if (r.FirstRow != r.LastRow || r.FirstCol != r.LastCol)
        Merges.append(r);
}

int TWorkSheet::RowCount() const { return m_cells.empty() ? 0 : m_cells.rbegin()->first.first + 1; }

int TWorkSheet::ColCount() const
{
    int n = 0;
    for (const auto& [key, cell] : m_cells)
        n = std::max(n, key.second + 1);
    return n;
}

double TextDisplayWidth(const QString& text)
{
    double w = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool wide = (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0xA4CF) ||
                          (u >= 0xAC00 && u <= 0xD7A3) || (u >= 0xF900 && u <= 0xFAFF) ||
                          (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFF60) ||
                          (u >= 0xFFE0 && u <= 0xFFE6) || c.isSurrogate();
        w += wide ? (c.isLowSurrogate() ? 0 : 2) : 1;
    }
    return w;
}

double TWorkSheet::FitColumnWidth(int col) const
{
    double width = 0;
    for (const auto& [key, cell] : m_cells) {
        if (key.second != col || cell.Kind == TCellKind::Empty)
            continue;
        bool merged = false;
        for (const TCellRange& m : Merges)
            merged |= m.FirstCol != m.LastCol && key.first >= m.FirstRow && key.first <= m.LastRow &&
                      col >= m.FirstCol && col <= m.LastCol;
        if (merged)
            continue; // a merged cell spreads over its columns
        const double size = cell.Style.FontSize > 0 ? cell.Style.FontSize : 11;
        width = std::max(width, TextDisplayWidth(cell.Text) * size / 11);
    }
    // One character of margin, and no wider than the spreadsheet allows.
    return width > 0 ? std::min(width + 1.5, 255.0) : 0;
}

void TWorkSheet::AutoFitColumns(int firstCol, int lastCol)
{
    for (int c = firstCol; c <= lastCol; ++c) {
        const double w = FitColumnWidth(c);
        if (w > 0)
            ColumnWidths[c] = w;
    }
}

TWorkSheet* TWorkbook::FindSheet(const QString& name)
{
    for (TWorkSheet& s : Sheets)
        if (s.Name == name)
            return &s;
    return nullptr;
}

const TWorkSheet* TWorkbook::FindSheet(const QString& name) const
{
    return const_cast<TWorkbook*>(this)->FindSheet(name);
}

bool IsXlsxEscapeAt(const QString& text, qsizetype i)
{
    if (i < 0 || i + 6 >= text.size() || text[i] != QLatin1Char('_') || text[i + 1] != QLatin1Char('x') ||
        text[i + 6] != QLatin1Char('_'))
        return false;
    for (qsizetype k = i + 2; k < i + 6; ++k) {
        const char16_t c = text[k].unicode();
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    }
    return true;
}
