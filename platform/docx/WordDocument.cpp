#include "docx/WordDocument.h"

#include "records/TarvolaError.h"

#include <QBuffer>
#include <QSaveFile>
#include <pugixml.hpp>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace {

constexpr const char* kW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr double kTextWidthA4 = 595.3; // points, before margins
constexpr double kEmuPerPoint = 12700;

QString Twips(double points) { return QString::number(std::lround(points * 20)); }
std::string Str(const QString& s) { return s.toStdString(); }
std::string Num(double v) { return std::to_string(std::lround(v)); }

QByteArray XmlBytes(const pugi::xml_document& doc)
{
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    return QByteArray::fromStdString(out.str());
}

pugi::xml_node Declared(pugi::xml_document& doc)
{
    pugi::xml_node decl = doc.prepend_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    decl.append_attribute("standalone") = "yes";
    return decl;
}

void Val(pugi::xml_node parent, const char* name, const std::string& value)
{
    parent.append_child(name).append_attribute("w:val") = value.c_str();
}

void WriteRunProperties(pugi::xml_node r, const TWordFont& f)
{
    pugi::xml_node pr = r.append_child("w:rPr");
    pugi::xml_node fonts = pr.append_child("w:rFonts");
    const std::string name = Str(f.Name);
    for (const char* a : {"w:ascii", "w:hAnsi", "w:eastAsia", "w:cs"})
        fonts.append_attribute(a) = name.c_str();
    if (f.Bold)
        pr.append_child("w:b");
    if (f.Italic)
        pr.append_child("w:i");
    char color[8];
    std::snprintf(color, sizeof color, "%06X", f.Color & 0xFFFFFFu);
    Val(pr, "w:color", color);
    const std::string half = Num(f.Size * 2);
    Val(pr, "w:sz", half);
    Val(pr, "w:szCs", half);
}

void WriteParagraphProperties(pugi::xml_node p, const TWordParagraph& para)
{
    pugi::xml_node pr = p.append_child("w:pPr");
    if (para.HeadingLevel > 0)
        Val(pr, "w:pStyle", "Heading" + std::to_string(para.HeadingLevel));
    const TWordParagraphFormat& f = para.Format;
    pugi::xml_node spacing = pr.append_child("w:spacing");
    spacing.append_attribute("w:beforeLines") = Num(f.LinesBefore * 100).c_str();
    spacing.append_attribute("w:afterLines") = Num(f.LinesAfter * 100).c_str();
    const int line = f.LineSpacingRule == 1 ? 360 : f.LineSpacingRule == 2 ? 480 : 240;
    spacing.append_attribute("w:line") = std::to_string(line).c_str();
    spacing.append_attribute("w:lineRule") = "auto";
    pugi::xml_node ind = pr.append_child("w:ind");
    ind.append_attribute("w:leftChars") = Num(f.LeftIndent * 100).c_str();
    ind.append_attribute("w:rightChars") = Num(f.RightIndent * 100).c_str();
    ind.append_attribute("w:firstLineChars") = Num(f.FirstLineIndent * 100).c_str();
    static const char* const kJc[] = {"left", "center", "right", "both"};
    Val(pr, "w:jc", kJc[f.Alignment >= 0 && f.Alignment <= 3 ? f.Alignment : 0]);
}

void WritePicture(pugi::xml_node r, const TWordRun& run, int drawingId)
{
    const std::string cx = std::to_string(std::llround(run.PictureWidth * kEmuPerPoint));
    const std::string cy = std::to_string(std::llround(run.PictureHeight * kEmuPerPoint));
    const std::string name = "image" + std::to_string(run.PictureIndex + 1) + ".png";
    pugi::xml_node inl = r.append_child("w:drawing").append_child("wp:inline");
    for (const char* a : {"distT", "distB", "distL", "distR"})
        inl.append_attribute(a) = "0";
    pugi::xml_node ext = inl.append_child("wp:extent");
    ext.append_attribute("cx") = cx.c_str();
    ext.append_attribute("cy") = cy.c_str();
    pugi::xml_node docPr = inl.append_child("wp:docPr");
    docPr.append_attribute("id") = drawingId;
    docPr.append_attribute("name") = ("Picture " + std::to_string(drawingId)).c_str();
    pugi::xml_node data = inl.append_child("a:graphic").append_child("a:graphicData");
    data.append_attribute("uri") = "http://schemas.openxmlformats.org/drawingml/2006/picture";
    pugi::xml_node pic = data.append_child("pic:pic");
    pugi::xml_node nv = pic.append_child("pic:nvPicPr");
    pugi::xml_node cNvPr = nv.append_child("pic:cNvPr");
    cNvPr.append_attribute("id") = 0;
    cNvPr.append_attribute("name") = name.c_str();
    nv.append_child("pic:cNvPicPr");
    pugi::xml_node fill = pic.append_child("pic:blipFill");
    fill.append_child("a:blip").append_attribute("r:embed") = ("rIdImg" + std::to_string(run.PictureIndex + 1)).c_str();
    fill.append_child("a:stretch").append_child("a:fillRect");
    pugi::xml_node sp = pic.append_child("pic:spPr");
    pugi::xml_node xfrm = sp.append_child("a:xfrm");
    pugi::xml_node off = xfrm.append_child("a:off");
    off.append_attribute("x") = 0;
    off.append_attribute("y") = 0;
    pugi::xml_node e = xfrm.append_child("a:ext");
    e.append_attribute("cx") = cx.c_str();
    e.append_attribute("cy") = cy.c_str();
    pugi::xml_node geom = sp.append_child("a:prstGeom");
    geom.append_attribute("prst") = "rect";
    geom.append_child("a:avLst");
}

class TBodyWriter
{
public:
    void Paragraph(pugi::xml_node parent, const TWordParagraph& para)
    {
        pugi::xml_node p = parent.append_child("w:p");
        WriteParagraphProperties(p, para);
        for (const TWordRun& run : para.Runs) {
            pugi::xml_node r = p.append_child("w:r");
            if (run.PictureIndex >= 0) {
                WritePicture(r, run, ++m_drawings);
                continue;
            }
            WriteRunProperties(r, run.Font);
            pugi::xml_node t = r.append_child("w:t");
            t.append_attribute("xml:space") = "preserve";
            t.text().set(Str(run.Text).c_str());
        }
    }

    void Table(pugi::xml_node parent, const TWordTable& table, double textWidth)
    {
        pugi::xml_node tbl = parent.append_child("w:tbl");
        pugi::xml_node pr = tbl.append_child("w:tblPr");
        pugi::xml_node w = pr.append_child("w:tblW");
        w.append_attribute("w:w") = "0";
        w.append_attribute("w:type") = "auto";
        if (table.Borders) {
            pugi::xml_node b = pr.append_child("w:tblBorders");
            for (const char* side : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) {
                pugi::xml_node s = b.append_child(side);
                s.append_attribute("w:val") = "single";
                s.append_attribute("w:sz") = "4";
                s.append_attribute("w:space") = "0";
                s.append_attribute("w:color") = "000000";
            }
        }
        const int cols = table.ColCount();
        QList<double> widths = table.ColumnWidths;
        while (widths.size() < cols)
            widths.append(cols > 0 ? textWidth / cols : 0);
        pugi::xml_node grid = tbl.append_child("w:tblGrid");
        for (int c = 0; c < cols; ++c)
            grid.append_child("w:gridCol").append_attribute("w:w") = Str(Twips(widths[c])).c_str();
        for (int r = 0; r < table.RowCount(); ++r) {
            pugi::xml_node tr = tbl.append_child("w:tr");
            const QList<TWordTableCell>& row = table.Rows[r];
            for (int c = 0; c < row.size(); ++c) {
                const TWordTableCell& cell = row[c];
                if (cell.ColumnSpan < 1)
                    continue; // covered by a cell to its left
                pugi::xml_node tc = tr.append_child("w:tc");
                pugi::xml_node tcPr = tc.append_child("w:tcPr");
                double width = 0;
                for (int k = c; k < c + cell.ColumnSpan && k < cols; ++k)
                    width += widths[k];
                pugi::xml_node tcW = tcPr.append_child("w:tcW");
                tcW.append_attribute("w:w") = Str(Twips(width)).c_str();
                tcW.append_attribute("w:type") = "dxa";
                if (cell.ColumnSpan > 1)
                    Val(tcPr, "w:gridSpan", std::to_string(cell.ColumnSpan));
                const bool startsMerge =
                    !cell.MergedAbove && r + 1 < table.RowCount() && table.Rows[r + 1][c].MergedAbove;
                if (cell.MergedAbove)
                    tcPr.append_child("w:vMerge");
                else if (startsMerge)
                    Val(tcPr, "w:vMerge", "restart");
                for (const TWordParagraph& para : cell.Paragraphs)
                    Paragraph(tc, para);
                if (cell.Paragraphs.isEmpty())
                    tc.append_child("w:p");
            }
        }
    }

private:
    int m_drawings = 0;
};

QByteArray StylesXml()
{
    pugi::xml_document doc;
    Declared(doc);
    pugi::xml_node styles = doc.append_child("w:styles");
    styles.append_attribute("xmlns:w") = kW;
    pugi::xml_node rPr = styles.append_child("w:docDefaults").append_child("w:rPrDefault").append_child("w:rPr");
    pugi::xml_node fonts = rPr.append_child("w:rFonts");
    for (const char* a : {"w:ascii", "w:hAnsi", "w:eastAsia", "w:cs"})
        fonts.append_attribute(a) = "宋体";
    Val(rPr, "w:sz", "21");
    auto style = [&](const char* id, const char* name, int outline, int halfPoints) {
        pugi::xml_node s = styles.append_child("w:style");
        s.append_attribute("w:type") = "paragraph";
        s.append_attribute("w:styleId") = id;
        if (outline < 0)
            s.append_attribute("w:default") = "1";
        Val(s, "w:name", name);
        if (outline >= 0) {
            Val(s, "w:basedOn", "Normal");
            Val(s, "w:next", "Normal");
            pugi::xml_node p = s.append_child("w:pPr");
            p.append_child("w:keepNext");
            Val(p, "w:outlineLvl", std::to_string(outline));
            pugi::xml_node r = s.append_child("w:rPr");
            r.append_child("w:b");
            Val(r, "w:sz", std::to_string(halfPoints));
        }
    };
    style("Normal", "Normal", -1, 21);
    style("Heading1", "heading 1", 0, 32);
    style("Heading2", "heading 2", 1, 28);
    style("Heading3", "heading 3", 2, 24);
    return XmlBytes(doc);
}

QByteArray ContentTypesXml()
{
    pugi::xml_document doc;
    Declared(doc);
    pugi::xml_node types = doc.append_child("Types");
    types.append_attribute("xmlns") = "http://schemas.openxmlformats.org/package/2006/content-types";
    auto def = [&](const char* ext, const char* type) {
        pugi::xml_node d = types.append_child("Default");
        d.append_attribute("Extension") = ext;
        d.append_attribute("ContentType") = type;
    };
    def("rels", "application/vnd.openxmlformats-package.relationships+xml");
    def("xml", "application/xml");
    def("png", "image/png");
    auto over = [&](const char* part, const char* type) {
        pugi::xml_node o = types.append_child("Override");
        o.append_attribute("PartName") = part;
        o.append_attribute("ContentType") = type;
    };
    over("/word/document.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
    over("/word/styles.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml");
    return XmlBytes(doc);
}

QByteArray Relationships(const QList<std::array<std::string, 3>>& rels)
{
    pugi::xml_document doc;
    Declared(doc);
    pugi::xml_node root = doc.append_child("Relationships");
    root.append_attribute("xmlns") = "http://schemas.openxmlformats.org/package/2006/relationships";
    for (const auto& [id, type, target] : rels) {
        pugi::xml_node r = root.append_child("Relationship");
        r.append_attribute("Id") = id.c_str();
        r.append_attribute("Type") = type.c_str();
        r.append_attribute("Target") = target.c_str();
    }
    return XmlBytes(doc);
}

QByteArray ZipParts(const QList<std::pair<QString, QByteArray>>& parts)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* src = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* z = src ? zip_open_from_source(src, ZIP_TRUNCATE, &error) : nullptr;
    if (!z) {
        if (src)
            zip_source_free(src);
        zip_error_fini(&error);
        throw TarvolaError(QStringLiteral("无法创建Word文档"));
    }
    zip_source_keep(src);
    for (const auto& [name, bytes] : parts) {
        zip_source_t* s = zip_source_buffer(z, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        if (!s || zip_file_add(z, name.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8) < 0) {
            if (s)
                zip_source_free(s);
            zip_discard(z);
            zip_source_free(src);
            throw TarvolaError(QStringLiteral("无法创建Word文档"));
        }
    }
    QByteArray out;
    if (zip_close(z) == 0 && zip_source_open(src) == 0) {
        char buf[65536];
        zip_int64_t n;
        while ((n = zip_source_read(src, buf, sizeof buf)) > 0)
            out.append(buf, qsizetype(n));
        zip_source_close(src);
    } else {
        zip_discard(z);
    }
    zip_source_free(src);
    zip_error_fini(&error);
    if (out.isEmpty())
        throw TarvolaError(QStringLiteral("无法创建Word文档"));
    return out;
}

} // namespace

QString TWordParagraph::Text() const
{
    QString s;
    for (const TWordRun& r : Runs)
        s += r.Text;
    return s;
}

TWordDocument::TWordDocument() { m_blocks.append(TWordBlock{false, NewParagraph(), {}}); }

TWordParagraph TWordDocument::NewParagraph() const
{
    TWordParagraph p;
    p.Format = ParagraphFormat;
    return p;
}

TWordParagraph& TWordDocument::CurrentParagraph()
{
    if (m_blocks.isEmpty() || m_blocks.last().IsTable)
        m_blocks.append(TWordBlock{false, NewParagraph(), {}});
    return m_blocks.last().Paragraph;
}

void TWordDocument::TypeText(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList pieces = t.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            TypeParagraph();
        if (pieces[i].isEmpty())
            continue;
        TWordParagraph& p = CurrentParagraph();
        p.Format = ParagraphFormat;
        if (!p.Runs.isEmpty() && p.Runs.last().PictureIndex < 0 && p.Runs.last().Font == Font)
            p.Runs.last().Text += pieces[i];
        else
            p.Runs.append(TWordRun{pieces[i], Font});
    }
}

void TWordDocument::TypeParagraph()
{
    CurrentParagraph();
    m_blocks.append(TWordBlock{false, NewParagraph(), {}});
}

void TWordDocument::AddParagraph(const QString& text)
{
    TWordParagraph& cur = CurrentParagraph();
    if (!cur.Runs.isEmpty() || cur.HeadingLevel > 0)
        TypeParagraph();
    TypeText(text);
    TypeParagraph();
}

void TWordDocument::AddHeading(const QString& text, int level)
{
    const TWordParagraph& cur = CurrentParagraph();
    if (!cur.Runs.isEmpty() || cur.HeadingLevel > 0)
        TypeParagraph();
    const TWordFont keep = Font;
    Font.Bold = true;
    Font.Size = level <= 1 ? 16 : level == 2 ? 14 : 12;
    CurrentParagraph().HeadingLevel = std::clamp(level, 1, 3);
    TypeText(text);
    Font = keep;
    TypeParagraph();
}

int TWordDocument::StorePicture(const QImage& image)
{
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buf, "PNG"))
        throw TarvolaError(QStringLiteral("图片无效，无法写入Word文档"));
    m_pictures.append(png);
    m_pictureSizes.append(image.size());
    return int(m_pictures.size()) - 1;
}

namespace {
TWordRun PictureRun(int index, const QSize& size, double width, double height)
{
    TWordRun r;
    r.PictureIndex = index;
    // 96 dots per inch: 0.75 points per pixel; one given side keeps the proportions.
    const double w0 = size.width() * 0.75, h0 = size.height() * 0.75;
    if (width <= 0 && height <= 0) {
        width = w0;
        height = h0;
    } else if (width <= 0) {
        width = w0 * height / h0;
    } else if (height <= 0) {
        height = h0 * width / w0;
    }
    r.PictureWidth = width;
    r.PictureHeight = height;
    return r;
}
} // namespace

int TWordDocument::AddPicture(const QImage& image, double width, double height)
{
    const int index = StorePicture(image);
    TWordParagraph& cur = CurrentParagraph();
    if (!cur.Runs.isEmpty())
        TypeParagraph();
    CurrentParagraph().Runs.append(PictureRun(index, m_pictureSizes[index], width, height));
    TypeParagraph();
    return index;
}

int TWordDocument::AddTable(int rows, int cols)
{
    if (rows < 1 || cols < 1)
        throw TarvolaError(QStringLiteral("表格行列数必须大于0"));
    // An empty last paragraph gives way to the table.
    if (!m_blocks.isEmpty() && !m_blocks.last().IsTable && m_blocks.last().Paragraph.Runs.isEmpty() &&
        m_blocks.last().Paragraph.HeadingLevel == 0 && m_blocks.size() > 1)
        m_blocks.removeLast();
    TWordBlock b;
    b.IsTable = true;
    for (int r = 0; r < rows; ++r)
        b.Table.Rows.append(QList<TWordTableCell>(cols));
    m_blocks.append(b);
    m_blocks.append(TWordBlock{false, NewParagraph(), {}});
    return TableCount() - 1;
}

int TWordDocument::TableCount() const
{
    int n = 0;
    for (const TWordBlock& b : m_blocks)
        n += b.IsTable;
    return n;
}

const TWordTable& TWordDocument::Table(int index) const
{
    int n = 0;
    for (const TWordBlock& b : m_blocks)
        if (b.IsTable && n++ == index)
            return b.Table;
    throw TarvolaError(QStringLiteral("文档中没有第%1个表格").arg(index + 1));
}

TWordTable& TWordDocument::Table(int index) { return const_cast<TWordTable&>(std::as_const(*this).Table(index)); }

TWordTableCell& TWordDocument::Cell(int table, int row, int col)
{
    TWordTable& t = Table(table);
    if (row < 0 || row >= t.RowCount() || col < 0 || col >= t.ColCount())
        throw TarvolaError(QStringLiteral("表格中没有单元格(%1,%2)").arg(row + 1).arg(col + 1));
    return t.Rows[row][col];
}

void TWordDocument::SetCellText(int table, int row, int col, const QString& text)
{
    TWordTableCell& cell = Cell(table, row, col);
    cell.Paragraphs.clear();
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString& line : t.split(QLatin1Char('\n'))) {
        TWordParagraph p = NewParagraph();
        if (!line.isEmpty())
            p.Runs.append(TWordRun{line, Font});
        cell.Paragraphs.append(p);
    }
}

QString TWordDocument::CellText(int table, int row, int col) const
{
    const TWordTable& t = Table(table);
    if (row < 0 || row >= t.RowCount() || col < 0 || col >= t.ColCount())
        return QString();
    QStringList lines;
    for (const TWordParagraph& p : t.Rows[row][col].Paragraphs)
        lines.append(p.Text());
    return lines.join(QLatin1Char('\n'));
}

void TWordDocument::SetCellPicture(int table, int row, int col, const QImage& image, double width, double height)
{
    TWordTableCell& cell = Cell(table, row, col);
    const int index = StorePicture(image);
    TWordParagraph p = NewParagraph();
    p.Format.Alignment = 1;
    p.Runs.append(PictureRun(index, m_pictureSizes[index], width, height));
    cell.Paragraphs = {p};
}

void TWordDocument::MergeCellsInRow(int table, int row, int col, int count)
{
    if (count < 2)
        return;
    Cell(table, row, col + count - 1);
    TWordTable& t = Table(table);
    t.Rows[row][col].ColumnSpan = count;
    for (int k = col + 1; k < col + count; ++k)
        t.Rows[row][k].ColumnSpan = 0;
}

void TWordDocument::MergeCellsInColumn(int table, int row, int col, int count)
{
    if (count < 2)
        return;
    Cell(table, row + count - 1, col);
    TWordTable& t = Table(table);
    for (int k = row + 1; k < row + count; ++k)
        t.Rows[k][col].MergedAbove = true;
}

void TWordDocument::AddBookmark(const QString& name, int firstBlock, int lastBlock)
{
    const int last = int(m_blocks.size()) - 1;
    TWordBookmark b{name, std::clamp(firstBlock, 0, last), std::clamp(lastBlock, 0, last)};
    if (b.LastBlock < b.FirstBlock)
        std::swap(b.FirstBlock, b.LastBlock);
    const int i = BookmarkIndex(name);
    if (i >= 0)
        m_bookmarks[i] = b;
    else
        m_bookmarks.append(b);
}

int TWordDocument::BlockOfTable(int table) const
{
    int n = 0;
    for (int i = 0; i < m_blocks.size(); ++i)
        if (m_blocks[i].IsTable && n++ == table)
            return i;
    return -1;
}

int TWordDocument::BookmarkIndex(const QString& name) const
{
    for (int i = 0; i < m_bookmarks.size(); ++i)
        if (m_bookmarks[i].Name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void TWordDocument::CopyBookmarkToEnd(const QString& name)
{
    const int i = BookmarkIndex(name);
    if (i < 0)
        throw TarvolaError(QStringLiteral("书签“%1”不存在").arg(name));
    const TWordBookmark b = m_bookmarks[i];
    for (int k = b.FirstBlock; k <= b.LastBlock; ++k)
        m_blocks.append(m_blocks[k]);
    m_blocks.append(TWordBlock{false, NewParagraph(), {}});
}

QString TWordDocument::PlainText() const
{
    QStringList out;
    for (const TWordBlock& b : m_blocks) {
        if (!b.IsTable) {
            out.append(b.Paragraph.Text());
            continue;
        }
        for (const QList<TWordTableCell>& row : b.Table.Rows) {
            QStringList cells;
            for (const TWordTableCell& c : row) {
                QStringList lines;
                for (const TWordParagraph& p : c.Paragraphs)
                    lines.append(p.Text());
                cells.append(lines.join(QLatin1Char(' ')));
            }
            out.append(cells.join(QLatin1Char('\t')));
        }
    }
    while (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out.join(QLatin1Char('\n'));
}

QByteArray TWordDocument::ToDocx() const
{
    pugi::xml_document doc;
    Declared(doc);
    pugi::xml_node root = doc.append_child("w:document");
    root.append_attribute("xmlns:w") = kW;
    root.append_attribute("xmlns:r") = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    root.append_attribute("xmlns:wp") = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
    root.append_attribute("xmlns:a") = "http://schemas.openxmlformats.org/drawingml/2006/main";
    root.append_attribute("xmlns:pic") = "http://schemas.openxmlformats.org/drawingml/2006/picture";
    pugi::xml_node body = root.append_child("w:body");
    const double pageW = Landscape ? 841.9 : kTextWidthA4, pageH = Landscape ? kTextWidthA4 : 841.9;
    TBodyWriter writer;
    for (int i = 0; i < m_blocks.size(); ++i) {
        for (int k = 0; k < m_bookmarks.size(); ++k)
            if (m_bookmarks[k].FirstBlock == i) {
                pugi::xml_node m = body.append_child("w:bookmarkStart");
                m.append_attribute("w:id") = std::to_string(k).c_str();
                m.append_attribute("w:name") = Str(m_bookmarks[k].Name).c_str();
            }
        const TWordBlock& b = m_blocks[i];
        if (b.IsTable)
            writer.Table(body, b.Table, pageW - MarginLeft - MarginRight);
        else
            writer.Paragraph(body, b.Paragraph);
        for (int k = 0; k < m_bookmarks.size(); ++k)
            if (m_bookmarks[k].LastBlock == i)
                body.append_child("w:bookmarkEnd").append_attribute("w:id") = std::to_string(k).c_str();
    }
    pugi::xml_node sect = body.append_child("w:sectPr");
    pugi::xml_node size = sect.append_child("w:pgSz");
    size.append_attribute("w:w") = Str(Twips(pageW)).c_str();
    size.append_attribute("w:h") = Str(Twips(pageH)).c_str();
    if (Landscape)
        size.append_attribute("w:orient") = "landscape";
    pugi::xml_node mar = sect.append_child("w:pgMar");
    mar.append_attribute("w:top") = Str(Twips(MarginTop)).c_str();
    mar.append_attribute("w:bottom") = Str(Twips(MarginBottom)).c_str();
    mar.append_attribute("w:left") = Str(Twips(MarginLeft)).c_str();
    mar.append_attribute("w:right") = Str(Twips(MarginRight)).c_str();
    for (const char* a : {"w:header", "w:footer"})
        mar.append_attribute(a) = "851";
    mar.append_attribute("w:gutter") = "0";

    const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    QList<std::array<std::string, 3>> docRels{{"rIdStyles", rel + "styles", "styles.xml"}};
    QList<std::pair<QString, QByteArray>> parts{
        {QStringLiteral("[Content_Types].xml"), ContentTypesXml()},
        {QStringLiteral("_rels/.rels"), Relationships({{"rId1", rel + "officeDocument", "word/document.xml"}})},
        {QStringLiteral("word/document.xml"), XmlBytes(doc)},
        {QStringLiteral("word/styles.xml"), StylesXml()}};
    for (int i = 0; i < m_pictures.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        docRels.append({"rIdImg" + n, rel + "image", "media/image" + n + ".png"});
        parts.append({QStringLiteral("word/media/image%1.png").arg(i + 1), m_pictures[i]});
    }
    parts.append({QStringLiteral("word/_rels/document.xml.rels"), Relationships(docRels)});
    return ZipParts(parts);
}

void TWordDocument::SaveToFile(const QString& path) const
{
    const QByteArray bytes = ToDocx();
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw TarvolaError(QStringLiteral("无法保存Word文档：") + path);
}
