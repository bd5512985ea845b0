#include "workbook/WorkbookWriter.h"

#include "records/TarvolaError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>
#include <xlsxwriter.h>
#include <zip.h>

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
        if (s.Bold)
            format_set_bold(f);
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
            format_set_top(f, s.MediumTop ? LXW_BORDER_MEDIUM : LXW_BORDER_THIN);
            if (coloured)
                format_set_top_color(f, color);
        }
        if (s.BorderBottom) {
            format_set_bottom(f, s.MediumBottom ? LXW_BORDER_MEDIUM : LXW_BORDER_THIN);
            if (coloured)
                format_set_bottom_color(f, color);
        }
        if (s.BorderLeft) {
            format_set_left(f, s.MediumLeft ? LXW_BORDER_MEDIUM : LXW_BORDER_THIN);
            if (coloured)
                format_set_left_color(f, color);
        }
        if (s.BorderRight) {
            format_set_right(f, s.MediumRight ? LXW_BORDER_MEDIUM : LXW_BORDER_THIN);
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

// The most characters a cell holds in the spreadsheet.
constexpr qsizetype kMaxCellText = 32767;

QString cellName(int row, int col)
{
    QString letters;
    for (int c = col + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(row + 1);
}

// A literal "_xHHHH_" would come back as one character: its "_" is written
// as the escape of "_".
QString escapeText(const QString& text)
{
    if (!text.contains(QLatin1String("_x")))
        return text;
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (IsXlsxEscapeAt(text, i))
            out += QLatin1String("_x005F");
        out += text[i];
    }
    return out;
}

// The number as the spreadsheet stores it: the library writes 16 significant
// digits, which do not always give the same double back (the largest double
// would read as infinity); such numbers are stored with 17 digits after the
// file is written.
QByteArray exactNumberText(double v) { return QByteArray::number(v, 'g', 17).toUpper(); }
bool libraryTextReadsBack(double v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.16G", v);
    return std::strtod(text, nullptr) == v;
}

struct TSheetWriteState
{
    QString Sheet;
    // Number cells whose value the library's text would change, in cell order.
    std::vector<std::pair<QByteArray, QByteArray>> ExactNumbers; // cell name, text
};

void writeCell(lxw_worksheet* ws, int row, int col, const TCell& cell, lxw_format* f, TSheetWriteState& state)
{
    const QString where = QStringLiteral("工作表“%1”单元格%2").arg(state.Sheet, cellName(row, col));
    lxw_error rc = LXW_NO_ERROR;
    switch (cell.Kind) {
    case TCellKind::Empty:
        if (f)
            rc = worksheet_write_blank(ws, lxw_row_t(row), lxw_col_t(col), f);
        break;
    case TCellKind::Text:
        if (cell.Text.size() > kMaxCellText)
            throw TarvolaError(QStringLiteral("%1的文字有%2个字符，超过表格单元格的上限%3个，无法写入")
                                   .arg(where)
                                   .arg(cell.Text.size())
                                   .arg(kMaxCellText));
        if (cell.Text.isEmpty())
            rc = worksheet_write_blank(ws, lxw_row_t(row), lxw_col_t(col), f);
        else
            rc = worksheet_write_string(ws, lxw_row_t(row), lxw_col_t(col), escapeText(cell.Text).toUtf8().constData(),
                                        f);
        break;
    case TCellKind::Number:
        if (!std::isfinite(cell.Number))
            throw TarvolaError(QStringLiteral("%1的数值无效，无法写入").arg(where));
        rc = worksheet_write_number(ws, lxw_row_t(row), lxw_col_t(col), cell.Number, f);
        if (rc == LXW_NO_ERROR && !libraryTextReadsBack(cell.Number))
            state.ExactNumbers.emplace_back(cellName(row, col).toLatin1(), exactNumberText(cell.Number));
        break;
    }
    if (rc != LXW_NO_ERROR)
        throw TarvolaError(QStringLiteral("%1无法写入：%2").arg(where, QString::fromUtf8(lxw_strerror(rc))));
}

// Rewrites the <v> of the listed number cells of one sheet part written by
// the library ("<c r="B2" ...><v>...</v></c>", cells in order).
bool patchNumbers(QByteArray& xml, const std::vector<std::pair<QByteArray, QByteArray>>& numbers)
{
    qsizetype from = 0;
    for (const auto& [cell, text] : numbers) {
        const qsizetype at = xml.indexOf("<c r=\"" + cell + "\"", from);
        if (at < 0)
            return false;
        const qsizetype v = xml.indexOf("<v>", at);
        const qsizetype end = v < 0 ? -1 : xml.indexOf("</v>", v);
        const qsizetype close = xml.indexOf("</c>", at);
        if (v < 0 || end < 0 || close < end)
            return false;
        xml.replace(v + 3, end - v - 3, text);
        from = v;
    }
    return true;
}

bool patchWorkbook(const QString& file, const std::vector<TSheetWriteState>& sheets)
{
    bool any = false;
    for (const TSheetWriteState& s : sheets)
        any |= !s.ExactNumbers.empty();
    if (!any)
        return true;
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(file).constData(), 0, &err);
    if (!z)
        return false;
    for (size_t i = 0; i < sheets.size(); ++i) {
        if (sheets[i].ExactNumbers.empty())
            continue;
        const QByteArray name = "xl/worksheets/sheet" + QByteArray::number(qulonglong(i + 1)) + ".xml";
        zip_stat_t st;
        zip_file_t* f = zip_stat(z, name.constData(), 0, &st) == 0 ? zip_fopen(z, name.constData(), 0) : nullptr;
        if (!f || !(st.valid & ZIP_STAT_SIZE)) {
            if (f)
                zip_fclose(f);
            zip_discard(z);
            return false;
        }
        QByteArray xml(qsizetype(st.size), Qt::Uninitialized);
        const bool read = zip_fread(f, xml.data(), st.size) == zip_int64_t(st.size);
        zip_fclose(f);
        if (!read || !patchNumbers(xml, sheets[i].ExactNumbers)) {
            zip_discard(z);
            return false;
        }
        void* copy = std::malloc(size_t(xml.size()));
        if (!copy) {
            zip_discard(z);
            return false;
        }
        std::memcpy(copy, xml.constData(), size_t(xml.size()));
        zip_source_t* src = zip_source_buffer(z, copy, zip_uint64_t(xml.size()), 1);
        if (!src) {
            std::free(copy);
            zip_discard(z);
            return false;
        }
        if (zip_file_add(z, name.constData(), src, ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(src);
            zip_discard(z);
            return false;
        }
    }
    return zip_close(z) == 0;
}

void writeSheet(lxw_workbook* book, TFormatCache& formats, const TWorkSheet& sheet, int index, TSheetWriteState& state)
{
    const QString name = sheet.Name.isEmpty() ? QStringLiteral("Sheet%1").arg(index + 1) : sheet.Name;
    state.Sheet = name;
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
        writeCell(ws, key.first, key.second, cell, formats.Get(cell.Style), state);
    const TPageSetup& p = sheet.Page;
    if (p.PaperA4)
        worksheet_set_paper(ws, 9);
    if (p.PaperA3)
        worksheet_set_paper(ws, 8);
    if (p.Landscape)
        worksheet_set_landscape(ws);
    if (!p.CenterHeader.isEmpty())
        worksheet_set_header(ws, (QStringLiteral("&C") + p.CenterHeader).toUtf8().constData());
    if (!p.CenterFooter.isEmpty()) {
        lxw_header_footer_options footer = {};
        footer.margin = p.FooterMargin >= 0 ? p.FooterMargin / 72 : 0.3;
        worksheet_set_footer_opt(ws, (QStringLiteral("&C") + p.CenterFooter).toUtf8().constData(), &footer);
    }
    // The library takes inches; -1 keeps its default.
    const auto inches = [](double points) { return points >= 0 ? points / 72 : -1.0; };
    if (p.LeftMargin >= 0 || p.RightMargin >= 0 || p.TopMargin >= 0 || p.BottomMargin >= 0)
        worksheet_set_margins(ws, inches(p.LeftMargin), inches(p.RightMargin), inches(p.TopMargin),
                              inches(p.BottomMargin));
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
    std::vector<TSheetWriteState> states(size_t(book.Sheets.size()));
    try {
        TFormatCache formats(wb);
        if (book.Sheets.isEmpty())
            workbook_add_worksheet(wb, nullptr);
        for (int i = 0; i < book.Sheets.size(); ++i)
            writeSheet(wb, formats, book.Sheets[i], i, states[size_t(i)]);
    } catch (...) {
        workbook_close(wb);
        QFile::remove(part);
        throw;
    }
    if (workbook_close(wb) != LXW_NO_ERROR || !patchWorkbook(part, states) ||
        std::rename(QFile::encodeName(part).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(part);
        throw failed;
    }
}
