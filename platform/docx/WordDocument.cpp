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
#include <map>
#include <set>
#include <sstream>

namespace {

constexpr const char* kW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr const char* kM = "http://schemas.openxmlformats.org/officeDocument/2006/math";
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
    if (para.ListId > 0) {
        pugi::xml_node num = pr.append_child("w:numPr");
        Val(num, "w:ilvl", "0");
        Val(num, "w:numId", std::to_string(para.ListId));
    }
    const TWordParagraphFormat& f = para.Format;
    pugi::xml_node spacing = pr.append_child("w:spacing");
    spacing.append_attribute("w:beforeLines") = Num(f.LinesBefore * 100).c_str();
    spacing.append_attribute("w:afterLines") = Num(f.LinesAfter * 100).c_str();
    const int line = f.LineSpacingRule == 1 ? 360 : f.LineSpacingRule == 2 ? 480 : 240;
    spacing.append_attribute("w:line") = std::to_string(line).c_str();
    spacing.append_attribute("w:lineRule") = f.LineSpacingRule == 3 ? "atLeast" : "auto";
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

void WriteMathList(pugi::xml_node parent, const TWordMathList& list, const TWordFont& font)
{
    QString text;
    auto flush = [&] {
        if (text.isEmpty())
            return;
        pugi::xml_node r = parent.append_child("m:r");
        pugi::xml_node pr = r.append_child("w:rPr");
        pugi::xml_node fonts = pr.append_child("w:rFonts");
        for (const char* a : {"w:ascii", "w:hAnsi"})
            fonts.append_attribute(a) = "Cambria Math";
        fonts.append_attribute("w:eastAsia") = Str(font.Name).c_str();
        const std::string half = Num(font.Size * 2);
        Val(pr, "w:sz", half);
        Val(pr, "w:szCs", half);
        pugi::xml_node t = r.append_child("m:t");
        t.append_attribute("xml:space") = "preserve";
        t.text().set(Str(text).c_str());
        text.clear();
    };
    for (const TWordMathItem& item : list) {
        if (item.Function == TWordMathFunction::None) {
            text += item.Char;
            continue;
        }
        flush();
        static const char* const kFraction[] = {"m:num", "m:den"};
        static const char* const kSup[] = {"m:e", "m:sup"};
        static const char* const kSub[] = {"m:e", "m:sub"};
        static const char* const kSubSup[] = {"m:e", "m:sub", "m:sup"};
        static const char* const kRad[] = {"m:deg", "m:e"};
        const char* name = "m:f";
        const char* const* parts = kFraction;
        switch (item.Function) {
        case TWordMathFunction::Superscript:
            name = "m:sSup";
            parts = kSup;
            break;
        case TWordMathFunction::Subscript:
            name = "m:sSub";
            parts = kSub;
            break;
        case TWordMathFunction::SubSuperscript:
            name = "m:sSubSup";
            parts = kSubSup;
            break;
        case TWordMathFunction::Radical:
            name = "m:rad";
            parts = kRad;
            break;
        default: break;
        }
        pugi::xml_node f = parent.append_child(name);
        if (item.Function == TWordMathFunction::Radical && item.HideDegree)
            f.append_child("m:radPr").append_child("m:degHide").append_attribute("m:val") = "1";
        for (size_t k = 0; k < item.Slots.size(); ++k)
            WriteMathList(f.append_child(parts[k]), item.Slots[k], font);
    }
    flush();
}

// A complex field: begin, the code, separate, the cached result, end. Word
// shows the result until it updates the field; LibreOffice reads both.
void WriteField(pugi::xml_node p, const TWordRun& run)
{
    auto mark = [&](const char* type) {
        pugi::xml_node r = p.append_child("w:r");
        WriteRunProperties(r, run.Font);
        r.append_child("w:fldChar").append_attribute("w:fldCharType") = type;
    };
    auto text = [&](const char* tag, const QString& value) {
        pugi::xml_node r = p.append_child("w:r");
        WriteRunProperties(r, run.Font);
        pugi::xml_node t = r.append_child(tag);
        t.append_attribute("xml:space") = "preserve";
        t.text().set(Str(value).c_str());
    };
    mark("begin");
    text("w:instrText", QLatin1Char(' ') + run.FieldCode + QLatin1Char(' '));
    mark("separate");
    text("w:t", run.Text);
    mark("end");
}

// A bookmark's start or end inside a paragraph, at a position of it.
struct TInlineMark
{
    int Offset = 0;
    bool IsStart = true;
    int Id = 0;
    std::string Name;
};

int ParagraphLength(const TWordParagraph& p);
int SplitRunsAt(TWordParagraph& p, int offset);

class TBodyWriter
{
public:
    // Inline bookmarks and cells of a table block: (row, col) -> marks.
    std::map<std::pair<int, int>, std::vector<TInlineMark>> CellMarks;

    void Paragraph(pugi::xml_node parent, const TWordParagraph& source, const std::vector<TInlineMark>& marks = {})
    {
        TWordParagraph para = source;
        for (const TInlineMark& m : marks)
            SplitRunsAt(para, std::clamp(m.Offset, 0, ParagraphLength(para)));
        pugi::xml_node p = parent.append_child("w:p");
        WriteParagraphProperties(p, para);
        int at = 0;
        auto putMarks = [&](int offset, bool last) {
            for (const TInlineMark& m : marks) {
                const int o = std::clamp(m.Offset, 0, ParagraphLength(para));
                if (o != offset && !(last && o > offset))
                    continue;
                if (m.IsStart) {
                    pugi::xml_node b = p.append_child("w:bookmarkStart");
                    b.append_attribute("w:id") = std::to_string(m.Id).c_str();
                    b.append_attribute("w:name") = m.Name.c_str();
                } else {
                    p.append_child("w:bookmarkEnd").append_attribute("w:id") = std::to_string(m.Id).c_str();
                }
            }
        };
        for (const TWordRun& run : para.Runs) {
            putMarks(at, false);
            at += run.Length();
            if (run.IsMath) {
                WriteMathList(p.append_child("m:oMath"), run.Math, run.Font);
                continue;
            }
            if (run.IsField()) {
                WriteField(p, run);
                continue;
            }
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
        putMarks(at, true);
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
                const auto marks = CellMarks.find({r, c});
                for (int k = 0; k < cell.Paragraphs.size(); ++k)
                    Paragraph(tc, cell.Paragraphs[k],
                              k == 0 && marks != CellMarks.end() ? marks->second : std::vector<TInlineMark>{});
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

QByteArray ContentTypesXml(bool header, bool footer, bool numbering)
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
    over("/word/settings.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml");
    if (header)
        over("/word/header1.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml");
    if (footer)
        over("/word/footer1.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml");
    if (numbering)
        over("/word/numbering.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml");
    return XmlBytes(doc);
}

// One decimal list format ("1."); every list of the document is an
// instance of it counted from 1.
QByteArray NumberingXml(const std::set<int>& lists)
{
    pugi::xml_document doc;
    Declared(doc);
    pugi::xml_node root = doc.append_child("w:numbering");
    root.append_attribute("xmlns:w") = kW;
    pugi::xml_node abs = root.append_child("w:abstractNum");
    abs.append_attribute("w:abstractNumId") = "0";
    pugi::xml_node lvl = abs.append_child("w:lvl");
    lvl.append_attribute("w:ilvl") = "0";
    Val(lvl, "w:start", "1");
    Val(lvl, "w:numFmt", "decimal");
    Val(lvl, "w:lvlText", "%1.");
    Val(lvl, "w:lvlJc", "left");
    for (int id : lists) {
        pugi::xml_node num = root.append_child("w:num");
        num.append_attribute("w:numId") = std::to_string(id).c_str();
        Val(num, "w:abstractNumId", "0");
        pugi::xml_node over = num.append_child("w:lvlOverride");
        over.append_attribute("w:ilvl") = "0";
        Val(over, "w:startOverride", "1");
    }
    return XmlBytes(doc);
}

QByteArray SettingsXml(const TWordDocument& d)
{
    pugi::xml_document doc;
    Declared(doc);
    pugi::xml_node root = doc.append_child("w:settings");
    root.append_attribute("xmlns:w") = kW;
    root.append_attribute("xmlns:m") = kM;
    if (!d.CheckSpellingAsYouType)
        root.append_child("w:hideSpellingErrors");
    if (!d.CheckGrammarAsYouType)
        root.append_child("w:hideGrammaticalErrors");
    if (d.UpdateFieldsOnOpen)
        root.append_child("w:updateFields").append_attribute("w:val") = "true";
    pugi::xml_node math = root.append_child("m:mathPr");
    math.append_child("m:mathFont").append_attribute("m:val") = "Cambria Math";
    static const char* const kJc[] = {"centerGroup", "centerGroup", "center", "left", "right"};
    math.append_child("m:defJc").append_attribute("m:val") = kJc[d.OMathJc >= 1 && d.OMathJc <= 4 ? d.OMathJc : 1];
    math.append_child("m:lMargin").append_attribute("m:val") = Str(Twips(d.OMathLeftMargin)).c_str();
    return XmlBytes(doc);
}

// The header (w:hdr) or footer (w:ftr) part: one paragraph of the given runs.
QByteArray HeaderFooterXml(const char* rootName, const TWordParagraph& para)
{
    pugi::xml_document doc;
    Declared(doc);
    pugi::xml_node root = doc.append_child(rootName);
    root.append_attribute("xmlns:w") = kW;
    root.append_attribute("xmlns:r") = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    root.append_attribute("xmlns:m") = kM;
    TBodyWriter().Paragraph(root, para);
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
        s += r.IsMath ? WordMathLinearText(r.Math) : r.Text;
    return s;
}

void TWordBlockList::MoveFreeTo(qsizetype i)
{
    const auto at = m_items.begin() + m_at, to = m_items.begin() + i;
    if (i < m_at)
        std::move_backward(to, at, at + m_free);
    else if (i > m_at)
        std::move(at + m_free, to + m_free, at);
    m_at = i;
}

void TWordBlockList::insert(qsizetype i, TWordBlock b)
{
    if (m_free == 0) {
        // The list grows by its size at the end, the free places there.
        const qsizetype n = size();
        m_at = n;
        m_free = std::max<qsizetype>(16, n);
        m_items.resize(size_t(n + m_free));
    }
    MoveFreeTo(i);
    m_items[size_t(m_at++)] = std::move(b);
    --m_free;
}

void TWordBlockList::remove(qsizetype i, qsizetype n)
{
    MoveFreeTo(i);
    for (qsizetype k = 0; k < n; ++k)
        m_items[size_t(m_at + m_free + k)] = TWordBlock();
    m_free += n;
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
    if (m_sel.Active && m_sel.Range.IsCell()) {
        int table = 0;
        const auto [row, col] = SelectedCell(&table);
        m_sel.Active = false;
        SetCellText(table, row, col, text);
        return;
    }
    TypeOverSelection();
    if (!m_atEnd) {
        QString t = text;
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        const QStringList pieces = t.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            if (i > 0)
                BreakParagraph();
            if (!m_atEnd)
                InsertText(pieces[i]);
            else if (!pieces[i].isEmpty())
                TypeText(pieces[i]);
        }
        return;
    }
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
        if (!p.Runs.isEmpty() && p.Runs.last().PictureIndex < 0 && !p.Runs.last().IsMath && !p.Runs.last().IsField() &&
            p.Runs.last().Font == Font)
            p.Runs.last().Text += pieces[i];
        else
            p.Runs.append(TWordRun{pieces[i], Font});
    }
}

void TWordDocument::AddField(const QString& code, const QString& result)
{
    m_atEnd = true;
    m_sel.Active = false;
    TWordRun run{result, Font};
    run.FieldCode = code;
    if (run.Text.isEmpty() && code.trimmed().startsWith(QStringLiteral("EQ"), Qt::CaseInsensitive))
        run.Text = WordEqFieldResult(code);
    TWordParagraph& p = CurrentParagraph();
    p.Format = ParagraphFormat;
    p.Runs.append(run);
}

namespace {

// Reads the EQ switches of code from pos on until one of the stop characters
// outside any parenthesis (or the end), returning the text they show. Plain
// parentheses inside an argument ("x(L-x)") nest and are shown as they stand;
// "\," "\(" "\)" and "\\" show the character itself. A switch is a
// backslash, its letters and options ("\s\up4(2)"), then its arguments.
QString EqText(const QString& code, qsizetype& pos, const QString& stops)
{
    QString out;
    int depth = 0;
    while (pos < code.size()) {
        const QChar c = code[pos];
        if (depth == 0 && stops.contains(c))
            break;
        if (c == QLatin1Char('\\') && pos + 1 < code.size() && !code[pos + 1].isLetter()) {
            out += code[pos + 1];
            pos += 2;
            continue;
        }
        if (c == QLatin1Char('\\') && pos + 1 < code.size()) {
            const QChar sw = code[pos + 1].toLower();
            qsizetype q = pos;
            // The switch and its options: "\f", "\s\up4", "\a\al\co2".
            while (q < code.size() && code[q] == QLatin1Char('\\') && q + 1 < code.size() && code[q + 1].isLetter()) {
                ++q;
                while (q < code.size() && (code[q].isLetterOrNumber()))
                    ++q;
                while (q < code.size() && code[q] == QLatin1Char(' '))
                    ++q;
            }
            if (q >= code.size() || code[q] != QLatin1Char('(')) {
                pos = q; // a switch without arguments shows nothing
                continue;
            }
            pos = q + 1;
            QStringList args{EqText(code, pos, QStringLiteral(",)"))};
            while (pos < code.size() && code[pos] == QLatin1Char(',')) {
                ++pos;
                args << EqText(code, pos, QStringLiteral(",)"));
            }
            if (pos < code.size())
                ++pos; // ')'
            const QString a = args.value(0), b = args.value(1);
            if (sw == QLatin1Char('f'))
                out += QStringLiteral("(%1)/(%2)").arg(a, b);
            else if (sw == QLatin1Char('r'))
                out += args.size() < 2 ? QStringLiteral("√(") + a + QLatin1Char(')')
                                       : a.trimmed() + QStringLiteral("√(") + b + QLatin1Char(')');
            else if (sw == QLatin1Char('s'))
                out += a.trimmed().isEmpty() ? b.trimmed() : a.trimmed();
            else
                out += args.join(QString());
            continue;
        }
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')') && depth > 0)
            --depth;
        out += c;
        ++pos;
    }
    return out;
}

} // namespace

QString WordEqFieldResult(const QString& code)
{
    QString c = code.trimmed();
    if (c.startsWith(QStringLiteral("EQ"), Qt::CaseInsensitive))
        c = c.mid(2).trimmed();
    qsizetype pos = 0;
    return EqText(c, pos, QString());
}

void TWordDocument::TypeParagraph()
{
    if (!m_atEnd) {
        BreakParagraph();
        return;
    }
    CurrentParagraph();
    m_blocks.append(TWordBlock{false, NewParagraph(), {}});
}

void TWordDocument::AddParagraph(const QString& text)
{
    m_atEnd = true;
    m_sel.Active = false;
    TWordParagraph& cur = CurrentParagraph();
    if (!cur.Runs.isEmpty() || cur.HeadingLevel > 0)
        TypeParagraph();
    TypeText(text);
    TypeParagraph();
}

void TWordDocument::AddHeading(const QString& text, int level)
{
    m_atEnd = true;
    m_sel.Active = false;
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
    m_atEnd = true;
    m_sel.Active = false;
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
    m_atEnd = true;
    m_sel.Active = false;
    // An empty last paragraph gives way to the table.
    if (!m_blocks.isEmpty() && !m_blocks.last().IsTable && m_blocks.last().Paragraph.Runs.isEmpty() &&
        m_blocks.last().Paragraph.HeadingLevel == 0 && m_blocks.size() > 1)
        m_blocks.removeLast();
    TWordBlock b;
    b.IsTable = true;
    for (int r = 0; r < rows; ++r)
        b.Table.Rows.append(QList<TWordTableCell>(cols));
    m_blocks.append(b);
    InsertTableBlock(TableCount(), int(m_blocks.size()) - 1);
    m_blocks.append(TWordBlock{false, NewParagraph(), {}});
    return TableCount() - 1;
}

int TWordDocument::TableCount() const { return int(m_tableBlocks.size()); }

const TWordTable& TWordDocument::Table(int index) const
{
    if (index < 0 || index >= m_tableBlocks.size())
        throw TarvolaError(QStringLiteral("文档中没有第%1个表格").arg(index + 1));
    return m_blocks[TableBlock(index)].Table;
}

int TWordDocument::TableBlock(int i) const { return m_tableBlocks[i] + (i >= m_tableShiftFrom ? m_tableShift : 0); }

int TWordDocument::TablesBefore(int block) const
{
    int lo = 0, hi = int(m_tableBlocks.size());
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (TableBlock(mid) < block)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

void TWordDocument::ShiftTables(int at, int delta)
{
    // The tables between the moved ones and `at` join or leave them.
    const int t = TablesBefore(at);
    for (int i = m_tableShiftFrom; i < t; ++i)
        m_tableBlocks[i] += m_tableShift;
    for (int i = t; i < m_tableShiftFrom; ++i)
        m_tableBlocks[i] -= m_tableShift;
    m_tableShiftFrom = t;
    m_tableShift += delta;
}

void TWordDocument::InsertTableBlock(int i, int block)
{
    if (i >= m_tableShiftFrom) {
        m_tableBlocks.insert(i, block - m_tableShift);
    } else {
        m_tableBlocks.insert(i, block);
        ++m_tableShiftFrom;
    }
}

void TWordDocument::RemoveTableBlocks(int from, int n)
{
    m_tableBlocks.remove(from, n);
    m_tableShiftFrom -= std::clamp(m_tableShiftFrom - from, 0, n);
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
    SetBookmark(b);
}

int TWordDocument::BlockOfTable(int table) const
{
    return table >= 0 && table < m_tableBlocks.size() ? TableBlock(table) : -1;
}

int TWordDocument::BookmarkIndex(const QString& name) const
{
    // Names equal but for case fold alike; the comparison decides, and the
    // first in the list wins.
    int found = -1;
    const QString key = name.toCaseFolded();
    const auto [from, to] = m_bookmarksByName.equal_range(key);
    for (auto it = from; it != to; ++it) {
        const int i = BookmarkOfSerial(it.value());
        if ((found < 0 || i < found) && m_bookmarks[i].Name.compare(name, Qt::CaseInsensitive) == 0)
            found = i;
    }
    return found;
}

int TWordDocument::BookmarkOfSerial(quint64 serial) const
{
    return int(std::lower_bound(m_bookmarkSerials.begin(), m_bookmarkSerials.end(), serial) -
               m_bookmarkSerials.begin());
}

void TWordDocument::IndexBookmark(int i)
{
    const TWordBookmark& b = m_bookmarks[i];
    const quint64 serial = m_bookmarkSerials[size_t(i)];
    m_bookmarksByName.insert(b.Name.toCaseFolded(), serial);
    m_bookmarksByFirstBlock.insert({b.FirstBlock, serial});
    m_bookmarksByLastBlock.insert({b.LastBlock, serial});
}

void TWordDocument::UnindexBookmark(int i)
{
    const TWordBookmark& b = m_bookmarks[i];
    const quint64 serial = m_bookmarkSerials[size_t(i)];
    m_bookmarksByName.remove(b.Name.toCaseFolded(), serial);
    // Each end is in one of its two indexes.
    m_bookmarksByFirstBlock.erase({b.FirstBlock, serial});
    m_bookmarksByLastBlock.erase({b.LastBlock, serial});
    m_pendingByFirstBlock.erase({b.FirstBlock, serial});
    m_pendingByLastBlock.erase({b.LastBlock, serial});
}

void TWordDocument::AppendBookmark(const TWordBookmark& b)
{
    m_bookmarks.append(b);
    m_bookmarkSerials.push_back(m_nextBookmarkSerial++);
    IndexBookmark(int(m_bookmarks.size()) - 1);
}

void TWordDocument::SetBookmark(const TWordBookmark& b)
{
    const int i = BookmarkIndex(b.Name);
    if (i < 0) {
        AppendBookmark(b);
        return;
    }
    UnindexBookmark(i);
    m_bookmarks[i] = b;
    IndexBookmark(i);
}

void TWordDocument::RemoveBookmark(int i)
{
    UnindexBookmark(i);
    m_bookmarks.removeAt(i);
    m_bookmarkSerials.erase(m_bookmarkSerials.begin() + i);
}

void TWordDocument::SetBookmarkBlocks(int i, int firstBlock, int lastBlock)
{
    TWordBookmark& b = m_bookmarks[i];
    const quint64 serial = m_bookmarkSerials[size_t(i)];
    auto move = [serial](std::set<std::pair<int, quint64>>& index, int& block, int to) {
        if (block == to)
            return;
        auto node = index.extract({block, serial});
        node.value().first = to;
        index.insert(std::move(node));
        block = to;
    };
    move(m_bookmarksByFirstBlock, b.FirstBlock, firstBlock);
    move(m_bookmarksByLastBlock, b.LastBlock, lastBlock);
}

std::vector<int> TWordDocument::BookmarksStartingAt(int block) const
{
    std::vector<int> found;
    for (auto it = m_bookmarksByFirstBlock.lower_bound({block, 0});
         it != m_bookmarksByFirstBlock.end() && it->first == block; ++it)
        found.push_back(BookmarkOfSerial(it->second));
    const int pending = block - m_pendingShift;
    for (auto it = m_pendingByFirstBlock.lower_bound({pending, 0});
         it != m_pendingByFirstBlock.end() && it->first == pending; ++it)
        found.push_back(BookmarkOfSerial(it->second));
    std::sort(found.begin(), found.end());
    return found;
}

namespace {

using TBlockIndex = std::set<std::pair<int, quint64>>;

// Moves the end (its block number `block`) of the bookmark with the serial
// number from one index to the other, adding `shift` to it.
void MoveEnd(TBlockIndex& from, TBlockIndex& to, quint64 serial, int& block, int shift)
{
    auto node = from.extract({block, serial});
    if (node.empty())
        return;
    block += shift;
    node.value().first = block;
    to.insert(std::move(node));
}

} // namespace

void TWordDocument::SettleBookmark(int i) const
{
    TWordBookmark& b = m_bookmarks[i];
    const quint64 serial = m_bookmarkSerials[size_t(i)];
    MoveEnd(m_pendingByFirstBlock, m_bookmarksByFirstBlock, serial, b.FirstBlock, m_pendingShift);
    MoveEnd(m_pendingByLastBlock, m_bookmarksByLastBlock, serial, b.LastBlock, m_pendingShift);
}

void TWordDocument::SettleBookmarks() const
{
    for (const auto& [block, serial] : m_pendingByFirstBlock) {
        m_bookmarks[BookmarkOfSerial(serial)].FirstBlock = block + m_pendingShift;
        m_bookmarksByFirstBlock.insert({block + m_pendingShift, serial});
    }
    for (const auto& [block, serial] : m_pendingByLastBlock) {
        m_bookmarks[BookmarkOfSerial(serial)].LastBlock = block + m_pendingShift;
        m_bookmarksByLastBlock.insert({block + m_pendingShift, serial});
    }
    m_pendingByFirstBlock.clear();
    m_pendingByLastBlock.clear();
    m_pendingShift = 0;
}

void TWordDocument::SettleBookmarksThrough(int block)
{
    const auto settle = [&](TBlockIndex& pending, TBlockIndex& settled, int TWordBookmark::*end) {
        while (!pending.empty() && pending.begin()->first + m_pendingShift <= block) {
            const quint64 serial = pending.begin()->second;
            int& b = m_bookmarks[BookmarkOfSerial(serial)].*end;
            MoveEnd(pending, settled, serial, b, m_pendingShift);
        }
    };
    settle(m_pendingByFirstBlock, m_bookmarksByFirstBlock, &TWordBookmark::FirstBlock);
    settle(m_pendingByLastBlock, m_bookmarksByLastBlock, &TWordBookmark::LastBlock);
}

void TWordDocument::ShiftPendingBookmarks(int delta, const std::vector<quint64>& moved, int block)
{
    m_pendingShift += delta;
    for (quint64 serial : moved) {
        const int i = BookmarkOfSerial(serial);
        if (i >= m_bookmarks.size() || m_bookmarkSerials[size_t(i)] != serial)
            continue; // removed by the edit
        TWordBookmark& b = m_bookmarks[i];
        if (b.FirstBlock > block)
            MoveEnd(m_bookmarksByFirstBlock, m_pendingByFirstBlock, serial, b.FirstBlock, -m_pendingShift);
        if (b.LastBlock > block)
            MoveEnd(m_bookmarksByLastBlock, m_pendingByLastBlock, serial, b.LastBlock, -m_pendingShift);
    }
}

std::vector<quint64> TWordDocument::SettledBookmarksFrom(int block)
{
    std::vector<quint64> serials;
    for (auto it = m_bookmarksByFirstBlock.lower_bound({block, 0}); it != m_bookmarksByFirstBlock.end(); ++it)
        serials.push_back(it->second);
    for (auto it = m_bookmarksByLastBlock.lower_bound({block, 0}); it != m_bookmarksByLastBlock.end(); ++it)
        serials.push_back(it->second);
    std::sort(serials.begin(), serials.end());
    serials.erase(std::unique(serials.begin(), serials.end()), serials.end());
    for (quint64 serial : serials)
        SettleBookmark(BookmarkOfSerial(serial));
    return serials;
}

void TWordDocument::CopyBookmarkToEnd(const QString& name)
{
    const int i = BookmarkIndex(name);
    if (i < 0)
        throw TarvolaError(QStringLiteral("书签“%1”不存在").arg(name));
    SettleBookmark(i);
    const TWordBookmark b = m_bookmarks[i];
    m_atEnd = true;
    m_sel.Active = false;
    for (int k = b.FirstBlock; k <= b.LastBlock; ++k) {
        m_blocks.append(m_blocks[k]);
        if (m_blocks.last().IsTable)
            InsertTableBlock(TableCount(), int(m_blocks.size()) - 1);
    }
    m_blocks.append(TWordBlock{false, NewParagraph(), {}});
}

QString TWordDocument::PlainText() const
{
    QStringList out;
    std::map<int, int> numbers;
    for (const TWordBlock& b : m_blocks) {
        if (!b.IsTable) {
            const int list = b.Paragraph.ListId;
            out.append(list > 0 ? QStringLiteral("%1.").arg(++numbers[list]) + b.Paragraph.Text() : b.Paragraph.Text());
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
    SettleBookmarks();
    pugi::xml_document doc;
    Declared(doc);
    pugi::xml_node root = doc.append_child("w:document");
    root.append_attribute("xmlns:w") = kW;
    root.append_attribute("xmlns:r") = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    root.append_attribute("xmlns:wp") = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
    root.append_attribute("xmlns:a") = "http://schemas.openxmlformats.org/drawingml/2006/main";
    root.append_attribute("xmlns:pic") = "http://schemas.openxmlformats.org/drawingml/2006/picture";
    root.append_attribute("xmlns:m") = kM;
    pugi::xml_node body = root.append_child("w:body");
    const double pageW = Landscape ? 841.9 : kTextWidthA4, pageH = Landscape ? kTextWidthA4 : 841.9;
    TBodyWriter writer;
    std::set<int> lists;
    for (int i = 0; i < m_blocks.size(); ++i) {
        std::vector<TInlineMark> marks;
        writer.CellMarks.clear();
        const std::vector<int> starting = BookmarksStartingAt(i);
        for (int k : starting) {
            const TWordBookmark& bm = m_bookmarks[k];
            if (!(bm.IsInline() || bm.IsCell()))
                continue;
            if (bm.IsCell()) {
                auto& cm = writer.CellMarks[{bm.Row, bm.Col}];
                cm.push_back({0, true, k, Str(bm.Name)});
                cm.push_back({1 << 30, false, k, Str(bm.Name)});
            } else {
                marks.push_back({bm.Start, true, k, Str(bm.Name)});
                marks.push_back({bm.End, false, k, Str(bm.Name)});
            }
        }
        if (!m_blocks[i].IsTable && m_blocks[i].Paragraph.ListId > 0)
            lists.insert(m_blocks[i].Paragraph.ListId);
        for (int k : starting)
            if (!m_bookmarks[k].IsInline() && !m_bookmarks[k].IsCell()) {
                pugi::xml_node m = body.append_child("w:bookmarkStart");
                m.append_attribute("w:id") = std::to_string(k).c_str();
                m.append_attribute("w:name") = Str(m_bookmarks[k].Name).c_str();
            }
        const TWordBlock& b = m_blocks[i];
        if (b.IsTable)
            writer.Table(body, b.Table, pageW - MarginLeft - MarginRight);
        else
            writer.Paragraph(body, b.Paragraph, marks);
        for (auto it = m_bookmarksByLastBlock.lower_bound({i, 0}); it != m_bookmarksByLastBlock.end() && it->first == i;
             ++it)
            if (const int k = BookmarkOfSerial(it->second); !m_bookmarks[k].IsInline() && !m_bookmarks[k].IsCell())
                body.append_child("w:bookmarkEnd").append_attribute("w:id") = std::to_string(k).c_str();
    }
    pugi::xml_node sect = body.append_child("w:sectPr");
    const bool hasHeader = !HeaderText.isEmpty(), hasFooter = FooterPageNumber;
    auto reference = [&](const char* tag, const char* id) {
        pugi::xml_node ref = sect.append_child(tag);
        ref.append_attribute("w:type") = "default";
        ref.append_attribute("r:id") = id;
    };
    if (hasHeader)
        reference("w:headerReference", "rIdHeader1");
    if (hasFooter)
        reference("w:footerReference", "rIdFooter1");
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
    mar.append_attribute("w:header") = Str(Twips(HeaderDistance)).c_str();
    mar.append_attribute("w:footer") = Str(Twips(FooterDistance)).c_str();
    mar.append_attribute("w:gutter") = Str(Twips(Gutter)).c_str();

    const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    QList<std::array<std::string, 3>> docRels{{"rIdStyles", rel + "styles", "styles.xml"},
                                              {"rIdSettings", rel + "settings", "settings.xml"}};
    if (!lists.empty())
        docRels.append({"rIdNumbering", rel + "numbering", "numbering.xml"});
    QList<std::pair<QString, QByteArray>> parts{
        {QStringLiteral("[Content_Types].xml"), ContentTypesXml(hasHeader, hasFooter, !lists.empty())},
        {QStringLiteral("_rels/.rels"), Relationships({{"rId1", rel + "officeDocument", "word/document.xml"}})},
        {QStringLiteral("word/document.xml"), XmlBytes(doc)},
        {QStringLiteral("word/styles.xml"), StylesXml()},
        {QStringLiteral("word/settings.xml"), SettingsXml(*this)}};
    if (!lists.empty())
        parts.append({QStringLiteral("word/numbering.xml"), NumberingXml(lists)});
    if (hasHeader) {
        TWordParagraph head;
        head.Runs.append(TWordRun{HeaderText, HeaderFont});
        docRels.append({"rIdHeader1", rel + "header", "header1.xml"});
        parts.append({QStringLiteral("word/header1.xml"), HeaderFooterXml("w:hdr", head)});
    }
    if (hasFooter) {
        TWordParagraph foot;
        foot.Format.Alignment = FooterAlignment;
        TWordRun page{QStringLiteral("1"), HeaderFont};
        page.FieldCode = QStringLiteral("PAGE");
        foot.Runs.append(page);
        docRels.append({"rIdFooter1", rel + "footer", "footer1.xml"});
        parts.append({QStringLiteral("word/footer1.xml"), HeaderFooterXml("w:ftr", foot)});
    }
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

// ---- formulas and the cursor

std::vector<int> TWordMathItem::VisibleSlots() const
{
    std::vector<int> v;
    for (int k = 0; k < int(Slots.size()); ++k)
        if (!(Function == TWordMathFunction::Radical && HideDegree && k == 0))
            v.push_back(k);
    return v;
}

QString WordMathLinearText(const TWordMathList& list)
{
    QString s;
    for (const TWordMathItem& item : list) {
        std::vector<QString> slot;
        for (const TWordMathList& l : item.Slots)
            slot.push_back(WordMathLinearText(l));
        switch (item.Function) {
        case TWordMathFunction::None: s += item.Char; break;
        case TWordMathFunction::Fraction: s += slot[0] + QLatin1Char('/') + slot[1]; break;
        case TWordMathFunction::Superscript: s += slot[0] + QLatin1Char('^') + slot[1]; break;
        case TWordMathFunction::Subscript: s += slot[0] + QLatin1Char('_') + slot[1]; break;
        case TWordMathFunction::SubSuperscript:
            s += slot[0] + QLatin1Char('_') + slot[1] + QLatin1Char('^') + slot[2];
            break;
        case TWordMathFunction::Radical:
            s += item.HideDegree ? QStringLiteral("√(%1)").arg(slot[1])
                                 : QStringLiteral("√(%1&%2)").arg(slot[0], slot[1]);
            break;
        }
    }
    return s;
}

int TWordRun::Length() const { return IsMath || PictureIndex >= 0 || IsField() ? 1 : int(Text.size()); }

namespace {

int ParagraphLength(const TWordParagraph& p)
{
    int n = 0;
    for (const TWordRun& r : p.Runs)
        n += r.Length();
    return n;
}

int RunStart(const TWordParagraph& p, int run)
{
    int n = 0;
    for (int i = 0; i < run; ++i)
        n += p.Runs[i].Length();
    return n;
}

// The run that starts at offset, splitting a text run there when needed;
// the run count when offset is the paragraph's end.
int SplitRunsAt(TWordParagraph& p, int offset)
{
    int at = 0;
    for (int i = 0; i < p.Runs.size(); ++i) {
        const int len = p.Runs[i].Length();
        if (offset == at)
            return i;
        if (offset < at + len) {
            TWordRun tail = p.Runs[i];
            tail.Text = p.Runs[i].Text.mid(offset - at);
            p.Runs[i].Text.truncate(offset - at);
            p.Runs.insert(i + 1, tail);
            return i + 1;
        }
        at += len;
    }
    return int(p.Runs.size());
}

// The run at offset (the position right of it); -1 at the end.
int RunAt(const TWordParagraph& p, int offset)
{
    int at = 0;
    for (int i = 0; i < p.Runs.size(); ++i) {
        const int len = p.Runs[i].Length();
        if (offset < at + len)
            return i;
        at += len;
    }
    return -1;
}

} // namespace

TWordCursor TWordDocument::Cursor() const
{
    if (!m_atEnd)
        return m_cursor;
    TWordCursor c;
    c.Block = int(m_blocks.size()) - 1;
    c.Offset = m_blocks.last().IsTable ? 0 : ParagraphLength(m_blocks.last().Paragraph);
    return c;
}

// Turns the end-following cursor into a fixed position.
void TWordDocument::FixCursor()
{
    if (!m_atEnd)
        return;
    CurrentParagraph();
    m_cursor = TWordCursor();
    m_cursor.Block = int(m_blocks.size()) - 1;
    m_cursor.Offset = ParagraphLength(m_blocks.last().Paragraph);
    m_atEnd = false;
}

// A cursor at the end of the last paragraph follows the end again.
void TWordDocument::Normalize()
{
    if (!m_atEnd && !m_cursor.InMath && m_cursor.Block == int(m_blocks.size()) - 1 &&
        m_cursor.Offset == ParagraphLength(m_blocks.last().Paragraph))
        m_atEnd = true;
}

TWordParagraph& TWordDocument::CursorParagraph() { return m_blocks[m_cursor.Block].Paragraph; }

TWordMathList& TWordDocument::CursorList()
{
    TWordMathList* list = &CursorParagraph().Runs[m_cursor.MathRun].Math;
    for (const auto& [item, slot] : m_cursor.Path)
        list = &(*list)[size_t(item)].Slots[size_t(slot)];
    return *list;
}

const TWordMathList& TWordDocument::CurrentMathZone() const
{
    if (!CursorInMath())
        throw TarvolaError(QStringLiteral("光标不在公式中"));
    return m_blocks[m_cursor.Block].Paragraph.Runs[m_cursor.MathRun].Math;
}

void TWordDocument::InsertText(const QString& piece)
{
    if (piece.isEmpty())
        return;
    if (m_cursor.InMath) {
        TWordMathList& list = CursorList();
        for (qsizetype i = 0; i < piece.size(); ++i) {
            TWordMathItem item;
            item.Char = piece.mid(i, piece[i].isHighSurrogate() && i + 1 < piece.size() ? 2 : 1);
            i += item.Char.size() - 1;
            list.insert(list.begin() + m_cursor.MathOffset++, item);
        }
        return;
    }
    TWordParagraph& p = CursorParagraph();
    p.Format = ParagraphFormat;
    const int r = SplitRunsAt(p, m_cursor.Offset);
    if (r > 0 && p.Runs[r - 1].PictureIndex < 0 && !p.Runs[r - 1].IsMath && !p.Runs[r - 1].IsField() &&
        p.Runs[r - 1].Font == Font)
        p.Runs[r - 1].Text += piece;
    else
        p.Runs.insert(r, TWordRun{piece, Font});
    ShiftInlineBookmarks(m_cursor.Block, m_cursor.Offset, int(piece.size()));
    m_cursor.Offset += int(piece.size());
    Normalize();
}

// Ends the paragraph at the cursor (leaving a formula first): what follows
// the cursor moves into a new paragraph below, where the cursor goes.
void TWordDocument::BreakParagraph()
{
    if (m_atEnd) {
        TypeParagraph();
        return;
    }
    if (m_cursor.InMath) {
        m_cursor.InMath = false;
        m_cursor.Path.clear();
        m_cursor.Offset = RunStart(CursorParagraph(), m_cursor.MathRun) + 1;
    }
    TWordParagraph& p = CursorParagraph();
    const int r = SplitRunsAt(p, m_cursor.Offset);
    TWordParagraph next = NewParagraph();
    next.Runs = p.Runs.mid(r);
    p.Runs.remove(r, p.Runs.size() - r);
    const int b = m_cursor.Block;
    const int at = m_cursor.Offset;
    m_blocks.insert(b + 1, TWordBlock{false, next, {}});
    ShiftTables(b + 1, 1);
    // The ends past the paragraph move down by one together.
    SettleBookmarksThrough(b);
    const std::vector<quint64> moved = SettledBookmarksFrom(b);
    for (quint64 serial : moved) {
        const int k = BookmarkOfSerial(serial);
        TWordBookmark& m = m_bookmarks[k];
        int first = m.FirstBlock, last = m.LastBlock;
        if (m.IsInline() || m.IsCell()) {
            if (first > b) {
                ++first;
                ++last;
            } else if (first == b && m.IsInline() && m.Start >= at) {
                first = last = b + 1;
                m.Start -= at;
                m.End -= at;
            } else if (first == b && m.IsInline() && m.End > at) {
                m.End = at;
            }
        } else {
            if (first > b)
                ++first;
            if (last >= b)
                ++last;
        }
        SetBookmarkBlocks(k, first, last);
    }
    ShiftPendingBookmarks(1, moved, b);
    m_cursor = TWordCursor();
    m_cursor.Block = b + 1;
    Normalize();
}

void TWordDocument::AddMathZone()
{
    TypeOverSelection();
    FixCursor();
    if (m_cursor.InMath)
        return;
    TWordParagraph& p = CursorParagraph();
    p.Format = ParagraphFormat;
    const int r = SplitRunsAt(p, m_cursor.Offset);
    TWordRun zone;
    zone.Font = Font;
    zone.IsMath = true;
    p.Runs.insert(r, zone);
    m_cursor.InMath = true;
    m_cursor.MathRun = r;
    m_cursor.Path.clear();
    m_cursor.MathOffset = 0;
}

TWordMathItem& TWordDocument::AddMathFunction(TWordMathFunction function)
{
    if (!CursorInMath())
        throw TarvolaError(QStringLiteral("光标不在公式中"));
    TWordMathItem item;
    item.Function = function;
    switch (function) {
    case TWordMathFunction::Fraction:
    case TWordMathFunction::Radical:
    case TWordMathFunction::Subscript:
    case TWordMathFunction::Superscript: item.Slots.resize(2); break;
    case TWordMathFunction::SubSuperscript: item.Slots.resize(3); break;
    default: throw TarvolaError(QStringLiteral("不支持的公式函数类型：%1").arg(int(function)));
    }
    TWordMathList& list = CursorList();
    const int at = m_cursor.MathOffset++;
    list.insert(list.begin() + at, item);
    return list[size_t(at)];
}

void TWordDocument::StepRight()
{
    if (m_cursor.InMath) {
        TWordMathList& list = CursorList();
        if (m_cursor.MathOffset < int(list.size())) {
            const TWordMathItem& item = list[size_t(m_cursor.MathOffset)];
            if (item.Function == TWordMathFunction::None) {
                ++m_cursor.MathOffset;
            } else {
                m_cursor.Path.emplace_back(m_cursor.MathOffset, item.VisibleSlots().front());
                m_cursor.MathOffset = 0;
            }
            return;
        }
        if (m_cursor.Path.empty()) { // out of the zone
            m_cursor.InMath = false;
            m_cursor.Offset = RunStart(CursorParagraph(), m_cursor.MathRun) + 1;
            return;
        }
        const auto [it, slot] = m_cursor.Path.back();
        m_cursor.Path.pop_back();
        const TWordMathItem& parent = CursorList()[size_t(it)];
        const std::vector<int> v = parent.VisibleSlots();
        const auto k = std::find(v.begin(), v.end(), slot);
        if (k + 1 < v.end()) {
            m_cursor.Path.emplace_back(it, *(k + 1));
            m_cursor.MathOffset = 0;
        } else {
            m_cursor.MathOffset = it + 1;
        }
        return;
    }
    const TWordParagraph& p = CursorParagraph();
    const int r = RunAt(p, m_cursor.Offset);
    if (r >= 0 && p.Runs[r].IsMath) {
        m_cursor.InMath = true;
        m_cursor.MathRun = r;
        m_cursor.Path.clear();
        m_cursor.MathOffset = 0;
    } else if (r >= 0) {
        ++m_cursor.Offset;
    } else {
        for (int b = m_cursor.Block + 1; b < m_blocks.size(); ++b)
            if (!m_blocks[b].IsTable) {
                m_cursor = TWordCursor();
                m_cursor.Block = b;
                break;
            }
    }
}

void TWordDocument::StepLeft()
{
    if (m_cursor.InMath) {
        TWordMathList& list = CursorList();
        if (m_cursor.MathOffset > 0) {
            const TWordMathItem& item = list[size_t(m_cursor.MathOffset - 1)];
            if (item.Function == TWordMathFunction::None) {
                --m_cursor.MathOffset;
            } else {
                const int slot = item.VisibleSlots().back();
                m_cursor.MathOffset = int(item.Slots[size_t(slot)].size());
                m_cursor.Path.emplace_back(int(&item - list.data()), slot);
            }
            return;
        }
        if (m_cursor.Path.empty()) { // out of the zone, before it
            m_cursor.InMath = false;
            m_cursor.Offset = RunStart(CursorParagraph(), m_cursor.MathRun);
            return;
        }
        const auto [it, slot] = m_cursor.Path.back();
        m_cursor.Path.pop_back();
        const TWordMathItem& parent = CursorList()[size_t(it)];
        const std::vector<int> v = parent.VisibleSlots();
        const auto k = std::find(v.begin(), v.end(), slot);
        if (k > v.begin()) {
            m_cursor.Path.emplace_back(it, *(k - 1));
            m_cursor.MathOffset = int(parent.Slots[size_t(*(k - 1))].size());
        } else {
            m_cursor.MathOffset = it;
        }
        return;
    }
    const TWordParagraph& p = CursorParagraph();
    if (m_cursor.Offset > 0) {
        const int r = RunAt(p, m_cursor.Offset - 1);
        if (p.Runs[r].IsMath) {
            m_cursor.InMath = true;
            m_cursor.MathRun = r;
            m_cursor.Path.clear();
            m_cursor.MathOffset = int(p.Runs[r].Math.size());
        } else {
            --m_cursor.Offset;
        }
        return;
    }
    for (int b = m_cursor.Block - 1; b >= 0; --b)
        if (!m_blocks[b].IsTable) {
            m_cursor = TWordCursor();
            m_cursor.Block = b;
            m_cursor.Offset = ParagraphLength(m_blocks[b].Paragraph);
            break;
        }
}

void TWordDocument::StepLine(bool down)
{
    if (m_cursor.InMath) {
        // The innermost fraction slot the move leaves: denominator up,
        // numerator down; in a formula without one the cursor stays.
        TWordMathList* list = &CursorParagraph().Runs[m_cursor.MathRun].Math;
        int found = -1;
        for (int i = 0; i < int(m_cursor.Path.size()); ++i) {
            const auto [item, slot] = m_cursor.Path[size_t(i)];
            if ((*list)[size_t(item)].Function == TWordMathFunction::Fraction && slot == (down ? 0 : 1))
                found = i;
            list = &(*list)[size_t(item)].Slots[size_t(slot)];
        }
        if (found < 0)
            return;
        m_cursor.Path.resize(size_t(found) + 1);
        m_cursor.Path.back().second = down ? 1 : 0;
        m_cursor.MathOffset = int(CursorList().size());
        return;
    }
    const int step = down ? 1 : -1;
    for (int b = m_cursor.Block + step; b >= 0 && b < m_blocks.size(); b += step)
        if (!m_blocks[b].IsTable) {
            m_cursor.Block = b;
            m_cursor.Offset = std::min(m_cursor.Offset, ParagraphLength(m_blocks[b].Paragraph));
            return;
        }
}

namespace {
void CheckUnit(int unit, int expected)
{
    if (unit != expected)
        throw TarvolaError(QStringLiteral("不支持的光标移动单位：%1").arg(unit));
}
} // namespace

void TWordDocument::MoveLeft(int unit, int count)
{
    m_sel.Active = false;
    CheckUnit(unit, 1);
    FixCursor();
    for (int i = 0; i < std::abs(count); ++i)
        count > 0 ? StepLeft() : StepRight();
    Normalize();
}

void TWordDocument::MoveRight(int unit, int count) { MoveLeft(unit, -count); }

void TWordDocument::MoveUp(int unit, int count)
{
    m_sel.Active = false;
    CheckUnit(unit, 5);
    FixCursor();
    for (int i = 0; i < std::abs(count); ++i)
        StepLine(count < 0);
    Normalize();
}

void TWordDocument::MoveDown(int unit, int count) { MoveUp(unit, -count); }

void TWordDocument::GoToBookmark(const QString& name)
{
    const int i = BookmarkIndex(name);
    if (i < 0)
        throw TarvolaError(QStringLiteral("书签“%1”不存在").arg(name));
    SettleBookmark(i);
    const TWordBookmark bm = m_bookmarks[i];
    m_atEnd = false;
    m_cursor = TWordCursor();
    m_sel.Active = true;
    m_sel.Range = bm;
    if (bm.IsCell()) {
        m_cursor.Block = bm.FirstBlock;
        return;
    }
    if (bm.IsInline()) {
        m_cursor.Block = bm.FirstBlock;
        m_cursor.Offset = bm.Start;
        AdoptFormatAt(bm.FirstBlock, bm.Start);
        if (bm.Start == bm.End)
            m_sel.Active = false;
        Normalize();
        return;
    }
    int b = bm.FirstBlock;
    while (b < m_blocks.size() && m_blocks[b].IsTable)
        ++b;
    if (b == m_blocks.size())
        m_blocks.append(TWordBlock{false, NewParagraph(), {}});
    m_cursor.Block = b;
    AdoptFormatAt(b, 0);
}

// ---- the selection, copying and pasting

void TWordDocument::ShiftInlineBookmarks(int block, int from, int delta)
{
    for (int k : BookmarksStartingAt(block)) {
        TWordBookmark& m = m_bookmarks[k];
        if (!m.IsInline())
            continue;
        const bool collapsed = m.Start == m.End;
        if (m.Start > from || (m.Start == from && !collapsed))
            m.Start += delta;
        if (m.End > from)
            m.End += delta;
    }
}

void TWordDocument::AdoptFormatAt(int block, int offset)
{
    if (block < 0 || block >= m_blocks.size() || m_blocks[block].IsTable)
        return;
    const TWordParagraph& p = m_blocks[block].Paragraph;
    ParagraphFormat = p.Format;
    int r = RunAt(p, offset);
    if (r < 0 && !p.Runs.isEmpty())
        r = int(p.Runs.size()) - 1;
    if (r >= 0 && p.Runs[r].PictureIndex < 0)
        Font = p.Runs[r].Font;
}

// Removes positions start .. end - 1 of the paragraph of block; bookmarks
// inside the range go, later ones move left.
void TWordDocument::RemoveChars(int block, int start, int end)
{
    TWordParagraph& p = m_blocks[block].Paragraph;
    const int len = ParagraphLength(p);
    start = std::clamp(start, 0, len);
    end = std::clamp(end, start, len);
    if (end == start)
        return;
    const int a = SplitRunsAt(p, start);
    const int b = SplitRunsAt(p, end);
    p.Runs.remove(a, b - a);
    const int n = end - start;
    const std::vector<int> marks = BookmarksStartingAt(block);
    for (auto k = marks.rbegin(); k != marks.rend(); ++k) {
        TWordBookmark& m = m_bookmarks[*k];
        if (!m.IsInline())
            continue;
        if (m.Start >= start && m.End <= end && m.End > m.Start) {
            RemoveBookmark(*k);
            continue;
        }
        auto move = [&](int& x) { x = x >= end ? x - n : x > start ? start : x; };
        move(m.Start);
        move(m.End);
    }
}

void TWordDocument::RemoveBlocks(int first, int last)
{
    const int n = last - first + 1;
    if (n <= 0)
        return;
    m_blocks.remove(first, n);
    const int from = TablesBefore(first);
    RemoveTableBlocks(from, TablesBefore(last + 1) - from);
    ShiftTables(first + n, -n);
    // The ends past the blocks move up by n together.
    SettleBookmarksThrough(last);
    const std::vector<quint64> marks = SettledBookmarksFrom(first);
    for (auto s = marks.rbegin(); s != marks.rend(); ++s) {
        const int k = BookmarkOfSerial(*s);
        const TWordBookmark& m = m_bookmarks[k];
        if (m.FirstBlock >= first && m.LastBlock <= last) {
            RemoveBookmark(k);
            continue;
        }
        SetBookmarkBlocks(k, m.FirstBlock > last ? m.FirstBlock - n : std::min(m.FirstBlock, first),
                          m.LastBlock > last     ? m.LastBlock - n
                          : m.LastBlock >= first ? first - 1
                                                 : m.LastBlock);
    }
    ShiftPendingBookmarks(-n, marks, first - 1);
    if (m_blocks.isEmpty())
        m_blocks.append(TWordBlock{false, NewParagraph(), {}});
}

void TWordDocument::InsertBlocks(int at, const QList<TWordBlock>& blocks)
{
    const int n = int(blocks.size());
    for (int k = 0; k < n; ++k)
        m_blocks.insert(at + k, blocks[k]);
    ShiftTables(at, n);
    int t = TablesBefore(at);
    for (int k = 0; k < n; ++k)
        if (blocks[k].IsTable)
            InsertTableBlock(t++, at + k);
    // The ends from `at` on move down by n together.
    SettleBookmarksThrough(at - 1);
    const std::vector<quint64> marks = SettledBookmarksFrom(at);
    for (quint64 serial : marks) {
        const int k = BookmarkOfSerial(serial);
        const TWordBookmark& m = m_bookmarks[k];
        if (m.IsInline() || m.IsCell()) {
            if (m.FirstBlock >= at)
                SetBookmarkBlocks(k, m.FirstBlock + n, m.LastBlock + n);
            continue;
        }
        SetBookmarkBlocks(k, m.FirstBlock >= at ? m.FirstBlock + n : m.FirstBlock,
                          m.LastBlock >= at ? m.LastBlock + n : m.LastBlock);
    }
    ShiftPendingBookmarks(n, marks, at - 1);
}

void TWordDocument::DeleteSelection()
{
    if (!m_sel.Active)
        return;
    m_sel.Active = false;
    const TWordBookmark r = m_sel.Range;
    if (r.FirstBlock < 0 || r.FirstBlock >= m_blocks.size())
        return;
    m_atEnd = false;
    m_cursor = TWordCursor();
    if (r.IsCell()) {
        const int table = TablesBefore(r.FirstBlock);
        if (m_blocks[r.FirstBlock].IsTable)
            SetCellText(table, r.Row, r.Col, QString());
        m_cursor.Block = r.FirstBlock;
        return;
    }
    if (r.IsInline()) {
        RemoveChars(r.FirstBlock, r.Start, r.End);
        m_cursor.Block = r.FirstBlock;
        m_cursor.Offset = r.Start;
        Normalize();
        return;
    }
    const int last = std::min(r.LastBlock, int(m_blocks.size()) - 1);
    RemoveBlocks(r.FirstBlock, last);
    // The cursor stands where the blocks were, in an empty paragraph when the
    // block there is a table or the blocks were the document's end.
    int b = r.FirstBlock;
    if (b >= m_blocks.size() || m_blocks[b].IsTable) {
        InsertBlocks(b, {TWordBlock{false, NewParagraph(), {}}});
        // A paragraph inserted at the cursor belongs to no bookmark before it.
    }
    m_cursor.Block = b;
    Normalize();
}

TWordClip TWordDocument::Copy() const
{
    if (!m_sel.Active)
        throw TarvolaError(QStringLiteral("没有选中要复制的内容"));
    SettleBookmarks();
    const TWordBookmark r = m_sel.Range;
    TWordClip clip;
    const int first = r.FirstBlock, last = std::min(r.LastBlock, int(m_blocks.size()) - 1);
    std::map<int, int> pictures;
    auto mapPictures = [&](TWordParagraph& p) {
        for (TWordRun& run : p.Runs) {
            if (run.PictureIndex < 0)
                continue;
            auto it = pictures.find(run.PictureIndex);
            if (it == pictures.end()) {
                it = pictures.emplace(run.PictureIndex, int(clip.Pictures.size())).first;
                clip.Pictures.append(m_pictures[run.PictureIndex]);
                clip.PictureSizes.append(m_pictureSizes[run.PictureIndex]);
            }
            run.PictureIndex = it->second;
        }
    };
    for (int b = first; b <= last; ++b) {
        TWordBlock block = m_blocks[b];
        if (block.IsTable) {
            for (auto& row : block.Table.Rows)
                for (TWordTableCell& cell : row)
                    for (TWordParagraph& p : cell.Paragraphs)
                        mapPictures(p);
        } else {
            mapPictures(block.Paragraph);
        }
        clip.Blocks.append(block);
    }
    std::vector<int> inside;
    for (auto it = m_bookmarksByFirstBlock.lower_bound({first, 0}); it != m_bookmarksByFirstBlock.end(); ++it)
        inside.push_back(BookmarkOfSerial(it->second));
    std::sort(inside.begin(), inside.end());
    for (int k : inside) {
        const TWordBookmark& m = m_bookmarks[k];
        if (m.LastBlock > last)
            continue;
        TWordBookmark c = m;
        c.FirstBlock -= first;
        c.LastBlock -= first;
        clip.Bookmarks.append(c);
    }
    return clip;
}

int TWordDocument::Paste(const TWordClip& clip)
{
    if (clip.IsEmpty())
        return Cursor().Block;
    DeleteSelection();
    FixCursor();
    if (m_cursor.InMath) {
        m_cursor.InMath = false;
        m_cursor.Path.clear();
        m_cursor.Offset = RunStart(CursorParagraph(), m_cursor.MathRun) + 1;
    }
    int at = m_cursor.Block;
    if (m_blocks[at].IsTable) {
        ++at;
    } else {
        const int len = ParagraphLength(m_blocks[at].Paragraph);
        if (m_cursor.Offset >= len && len > 0)
            ++at;
        else if (m_cursor.Offset > 0) {
            BreakParagraph();
            at = m_cursor.Block;
        }
    }
    QList<TWordBlock> blocks = clip.Blocks;
    QList<int> pictureMap;
    for (int k = 0; k < clip.Pictures.size(); ++k) {
        m_pictures.append(clip.Pictures[k]);
        m_pictureSizes.append(clip.PictureSizes[k]);
        pictureMap.append(int(m_pictures.size()) - 1);
    }
    auto remap = [&](TWordParagraph& p) {
        for (TWordRun& run : p.Runs)
            if (run.PictureIndex >= 0 && run.PictureIndex < pictureMap.size())
                run.PictureIndex = pictureMap[run.PictureIndex];
    };
    for (TWordBlock& b : blocks) {
        if (b.IsTable) {
            for (auto& row : b.Table.Rows)
                for (TWordTableCell& cell : row)
                    for (TWordParagraph& p : cell.Paragraphs)
                        remap(p);
        } else {
            remap(b.Paragraph);
        }
    }
    InsertBlocks(at, blocks);
    for (TWordBookmark m : clip.Bookmarks) {
        if (BookmarkIndex(m.Name) >= 0)
            continue;
        m.FirstBlock += at;
        m.LastBlock += at;
        AppendBookmark(m);
    }
    const int next = at + int(blocks.size());
    if (next >= m_blocks.size() || m_blocks[next].IsTable)
        InsertBlocks(next, {TWordBlock{false, NewParagraph(), {}}});
    m_atEnd = false;
    m_cursor = TWordCursor();
    m_cursor.Block = next;
    Normalize();
    return at;
}

void TWordDocument::DeleteBookmark(const QString& name)
{
    const int i = BookmarkIndex(name);
    if (i < 0)
        throw TarvolaError(QStringLiteral("书签“%1”不存在").arg(name));
    RemoveBookmark(i);
}

void TWordDocument::EndOfLine()
{
    m_sel.Active = false;
    FixCursor();
    m_cursor.InMath = false;
    m_cursor.Path.clear();
    m_cursor.Offset = m_blocks[m_cursor.Block].IsTable ? 0 : ParagraphLength(CursorParagraph());
    Normalize();
}

void TWordDocument::RestartNumbering()
{
    const int b = Cursor().Block;
    if (b < 0 || b >= m_blocks.size() || m_blocks[b].IsTable || m_blocks[b].Paragraph.ListId == 0)
        throw TarvolaError(QStringLiteral("当前段落没有编号，无法重新编号"));
    const int old = m_blocks[b].Paragraph.ListId;
    int top = 0;
    for (const TWordBlock& x : m_blocks)
        top = std::max(top, x.IsTable ? 0 : x.Paragraph.ListId);
    for (int k = b; k < m_blocks.size(); ++k)
        if (!m_blocks[k].IsTable && m_blocks[k].Paragraph.ListId == old)
            m_blocks[k].Paragraph.ListId = top + 1;
}

void TWordDocument::SetCursorParagraphIndents(double leftIndent, double firstLineIndent)
{
    ParagraphFormat.LeftIndent = leftIndent;
    ParagraphFormat.FirstLineIndent = firstLineIndent;
    const int b = Cursor().Block;
    if (b >= 0 && b < m_blocks.size() && !m_blocks[b].IsTable) {
        m_blocks[b].Paragraph.Format.LeftIndent = leftIndent;
        m_blocks[b].Paragraph.Format.FirstLineIndent = firstLineIndent;
    }
}

void TWordDocument::InsertPicture(const QImage& image, double width, double height)
{
    const int index = StorePicture(image);
    TypeOverSelection();
    FixCursor();
    if (m_cursor.InMath) {
        m_cursor.InMath = false;
        m_cursor.Path.clear();
        m_cursor.Offset = RunStart(CursorParagraph(), m_cursor.MathRun) + 1;
    }
    TWordParagraph& p = CursorParagraph();
    const int r = SplitRunsAt(p, m_cursor.Offset);
    p.Runs.insert(r, PictureRun(index, m_pictureSizes[index], width, height));
    ShiftInlineBookmarks(m_cursor.Block, m_cursor.Offset, 1);
    ++m_cursor.Offset;
    Normalize();
}

std::pair<int, int> TWordDocument::SelectedCell(int* table) const
{
    if (!m_sel.Active || !m_sel.Range.IsCell())
        throw TarvolaError(QStringLiteral("选中的内容不在表格中"));
    const int t = TablesBefore(std::min(m_sel.Range.FirstBlock, int(m_blocks.size())));
    if (table)
        *table = t;
    return {m_sel.Range.Row, m_sel.Range.Col};
}

void TWordDocument::DeleteSelectedColumn()
{
    int table = 0;
    const int col = SelectedCell(&table).second;
    m_sel.Active = false;
    DeleteColumn(table, col);
}

void TWordDocument::SetCellFontColor(int table, int row, int col, unsigned color)
{
    for (TWordParagraph& p : Cell(table, row, col).Paragraphs)
        for (TWordRun& r : p.Runs)
            r.Font.Color = color;
}

void TWordDocument::InsertRowsBelow(int table, int row, int count)
{
    TWordTable& t = Table(table);
    if (row < 0 || row >= t.RowCount())
        throw TarvolaError(QStringLiteral("表格中没有第%1行").arg(row + 1));
    QList<TWordTableCell> like = t.Rows[row];
    for (TWordTableCell& c : like) {
        TWordParagraph p;
        if (!c.Paragraphs.isEmpty())
            p.Format = c.Paragraphs.first().Format;
        c.Paragraphs = {p};
        c.MergedAbove = false;
    }
    for (int k = 0; k < count; ++k)
        t.Rows.insert(row + 1, like);
    for (int k : BookmarksStartingAt(BlockOfTable(table))) {
        TWordBookmark& m = m_bookmarks[k];
        if (m.IsCell() && m.Row > row)
            m.Row += std::max(count, 0);
    }
}

void TWordDocument::DeleteRow(int table, int row)
{
    TWordTable& t = Table(table);
    if (row < 0 || row >= t.RowCount())
        throw TarvolaError(QStringLiteral("表格中没有第%1行").arg(row + 1));
    t.Rows.removeAt(row);
    const std::vector<int> marks = BookmarksStartingAt(BlockOfTable(table));
    for (auto k = marks.rbegin(); k != marks.rend(); ++k) {
        TWordBookmark& m = m_bookmarks[*k];
        if (!m.IsCell())
            continue;
        if (m.Row == row)
            RemoveBookmark(*k);
        else if (m.Row > row)
            --m.Row;
    }
}

void TWordDocument::DeleteColumn(int table, int col)
{
    TWordTable& t = Table(table);
    if (col < 0 || col >= t.ColCount())
        throw TarvolaError(QStringLiteral("表格中没有第%1列").arg(col + 1));
    for (auto& row : t.Rows)
        if (col < row.size())
            row.removeAt(col);
    if (col < t.ColumnWidths.size())
        t.ColumnWidths.removeAt(col);
    const std::vector<int> marks = BookmarksStartingAt(BlockOfTable(table));
    for (auto k = marks.rbegin(); k != marks.rend(); ++k) {
        TWordBookmark& m = m_bookmarks[*k];
        if (!m.IsCell())
            continue;
        if (m.Col == col)
            RemoveBookmark(*k);
        else if (m.Col > col)
            --m.Col;
    }
}

void TWordDocument::AddTextBookmark(const QString& name, const QString& text)
{
    m_atEnd = true;
    m_sel.Active = false;
    TWordParagraph& p = CurrentParagraph();
    const int start = ParagraphLength(p);
    TypeText(text);
    const int block = int(m_blocks.size()) - 1;
    const int end = ParagraphLength(m_blocks[block].Paragraph);
    SetBookmark(TWordBookmark{name, block, block, start, std::max(start, end)});
}

void TWordDocument::AddCellBookmark(const QString& name, int table, int row, int col)
{
    Cell(table, row, col);
    SetBookmark(TWordBookmark{name, BlockOfTable(table), BlockOfTable(table), -1, -1, row, col});
}

void TWordDocument::AddEmptyParagraphBookmark(const QString& name)
{
    m_atEnd = true;
    m_sel.Active = false;
    const TWordParagraph& cur = CurrentParagraph();
    if (!cur.Runs.isEmpty() || cur.HeadingLevel > 0)
        TypeParagraph();
    const int block = int(m_blocks.size()) - 1;
    AddBookmark(name, block, block);
    TypeParagraph();
}

void TWordDocument::UpdateTableOfContents()
{
    for (qsizetype i = 0; i < m_blocks.size(); ++i) {
        TWordBlock& b = m_blocks[i];
        if (b.IsTable)
            continue;
        for (TWordRun& r : b.Paragraph.Runs) {
            if (!r.IsField() || !r.FieldCode.trimmed().startsWith(QStringLiteral("TOC"), Qt::CaseInsensitive))
                continue;
            QStringList headings;
            for (const TWordBlock& h : m_blocks)
                if (!h.IsTable && h.Paragraph.HeadingLevel > 0)
                    headings.append(h.Paragraph.Text());
            r.Text = headings.join(QStringLiteral("  "));
            UpdateFieldsOnOpen = true;
            return;
        }
    }
    throw TarvolaError(QStringLiteral("文档中没有目录"));
}

void TWordDocument::SetParagraphList(int block, int listId)
{
    if (block >= 0 && block < m_blocks.size() && !m_blocks[block].IsTable)
        m_blocks[block].Paragraph.ListId = std::max(0, listId);
}

// Typing replaces selected characters; at a bookmark of whole blocks it goes
// before their text, which stays.
void TWordDocument::TypeOverSelection()
{
    if (m_sel.Active && !m_sel.Range.IsInline())
        m_sel.Active = false;
    DeleteSelection();
}
