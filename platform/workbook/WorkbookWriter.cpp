#include "workbook/WorkbookWriter.h"

#include "records/TarvolaError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <unistd.h>
#include <vector>
#include <xlsxwriter.h>

namespace {

class TFormatCache
{
public:
    explicit TFormatCache(lxw_workbook* book) : m_book(book) {}

    lxw_format* Get(const TCellStyle& s)
    {
        if (s == TCellStyle())
            return nullptr;
        for (const auto& [style, format] : m_formats)
            if (style == s)
                return format;
        lxw_format* f = workbook_add_format(m_book);
        if (!s.FontName.isEmpty())
            format_set_font_name(f, s.FontName.toUtf8().constData());
        if (s.FontSize > 0)
            format_set_font_size(f, s.FontSize);
        if (s.FontColor != kDefaultFontColor)
            format_set_font_color(f, lxw_color_t(s.FontColor));
        switch (s.HorzAlign) {
        case THorzAlign::General: break;
        case THorzAlign::Left: format_set_align(f, LXW_ALIGN_LEFT); break;
        case THorzAlign::Center: format_set_align(f, LXW_ALIGN_CENTER); break;
        case THorzAlign::Right: format_set_align(f, LXW_ALIGN_RIGHT); break;
        }
        if (s.VertAlign == TVertAlign::Center)
            format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
        else if (s.VertAlign == TVertAlign::Top)
            format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
        if (!s.NumberFormat.isEmpty())
            format_set_num_format(f, s.NumberFormat.toUtf8().constData());
        if (s.WordWrap)
            format_set_text_wrap(f);
        const bool coloured = s.BorderColor != kDefaultBorderColor;
        const auto color = lxw_color_t(s.BorderColor);
        if (s.BorderTop) {
            format_set_top(f, LXW_BORDER_THIN);
            if (coloured)
                format_set_top_color(f, color);
        }
        if (s.BorderBottom) {
            format_set_bottom(f, LXW_BORDER_THIN);
            if (coloured)
                format_set_bottom_color(f, color);
        }
        if (s.BorderLeft) {
            format_set_left(f, LXW_BORDER_THIN);
            if (coloured)
                format_set_left_color(f, color);
        }
        if (s.BorderRight) {
            format_set_right(f, LXW_BORDER_THIN);
            if (coloured)
                format_set_right_color(f, color);
        }
        m_formats.emplace_back(s, f);
        return f;
    }

private:
    lxw_workbook* m_book;
    std::vector<std::pair<TCellStyle, lxw_format*>> m_formats;
};

void writeCell(lxw_worksheet* ws, int row, int col, const TCell& cell, lxw_format* f)
{
    switch (cell.Kind) {
    case TCellKind::Empty:
        if (f)
            worksheet_write_blank(ws, lxw_row_t(row), lxw_col_t(col), f);
        break;
    case TCellKind::Text:
        if (cell.Text.isEmpty())
            worksheet_write_blank(ws, lxw_row_t(row), lxw_col_t(col), f);
        else
            worksheet_write_string(ws, lxw_row_t(row), lxw_col_t(col), cell.Text.toUtf8().constData(), f);
        break;
    case TCellKind::Number: worksheet_write_number(ws, lxw_row_t(row), lxw_col_t(col), cell.Number, f); break;
    }
}

void writeSheet(lxw_workbook* book, TFormatCache& formats, const TWorkSheet& sheet, int index)
{
    const QString name = sheet.Name.isEmpty() ? QStringLiteral("Sheet%1").arg(index + 1) : sheet.Name;
    lxw_worksheet* ws = workbook_add_worksheet(book, name.toUtf8().constData());
    if (!ws)
        throw TarvolaError(QStringLiteral("表格名称无效：") + name);
    for (auto it = sheet.ColumnWidths.begin(); it != sheet.ColumnWidths.end(); ++it)
        worksheet_set_column(ws, lxw_col_t(it.key()), lxw_col_t(it.key()), it.value(), nullptr);
    for (auto it = sheet.RowHeights.begin(); it != sheet.RowHeights.end(); ++it)
        worksheet_set_row(ws, lxw_row_t(it.key()), it.value(), nullptr);
    for (const TCellRange& m : sheet.Merges) {
        const TCell* first = sheet.Find(m.FirstRow, m.FirstCol);
        lxw_format* f = first ? formats.Get(first->Style) : nullptr;
        worksheet_merge_range(ws, lxw_row_t(m.FirstRow), lxw_col_t(m.FirstCol), lxw_row_t(m.LastRow),
                              lxw_col_t(m.LastCol), "", f);
    }
    // Cells after the merges: the first cell of a merge keeps its value and
    // the other cells their borders.
    for (const auto& [key, cell] : sheet.Cells())
        writeCell(ws, key.first, key.second, cell, formats.Get(cell.Style));
    const TPageSetup& p = sheet.Page;
    if (p.PaperA4)
        worksheet_set_paper(ws, 9);
    if (p.PaperA3)
        worksheet_set_paper(ws, 8);
    if (p.Landscape)
        worksheet_set_landscape(ws);
    if (!p.CenterHeader.isEmpty())
        worksheet_set_header(ws, (QStringLiteral("&C") + p.CenterHeader).toUtf8().constData());
    if (!p.CenterFooter.isEmpty())
        worksheet_set_footer(ws, (QStringLiteral("&C") + p.CenterFooter).toUtf8().constData());
    if (p.TitleFirstRow >= 0 && p.TitleLastRow >= p.TitleFirstRow)
        worksheet_repeat_rows(ws, lxw_row_t(p.TitleFirstRow), lxw_row_t(p.TitleLastRow));
}

} // namespace

void SaveWorkbookXlsx(const TWorkbook& book, const QString& fileName)
{
    const QString target = QFileInfo(fileName).absoluteFilePath();
    const QString part = QStringLiteral("%1.%2.part").arg(target).arg(getpid());
    const TarvolaError failed(QStringLiteral("无法写入表格文件：") + QDir::toNativeSeparators(fileName));
    QFile::remove(part);
    lxw_workbook* wb = workbook_new(QFile::encodeName(part).constData());
    if (!wb)
        throw failed;
    try {
        TFormatCache formats(wb);
        if (book.Sheets.isEmpty())
            workbook_add_worksheet(wb, nullptr);
        for (int i = 0; i < book.Sheets.size(); ++i)
            writeSheet(wb, formats, book.Sheets[i], i);
    } catch (...) {
        workbook_close(wb);
        QFile::remove(part);
        throw;
    }
    if (workbook_close(wb) != LXW_NO_ERROR ||
        std::rename(QFile::encodeName(part).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(part);
        throw failed;
    }
}
