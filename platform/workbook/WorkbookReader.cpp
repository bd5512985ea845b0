#include "workbook/WorkbookReader.h"

#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <cmath>
#include <freexl.h>
#include <memory>
#include <pugixml.hpp>
#include <zip.h>

namespace {

// The spreadsheet's own bounds; cells beyond them are refused.
constexpr int kMaxRows = 1048576;
constexpr int kMaxCols = 16384;
// No part of a workbook is larger than this once inflated.
constexpr qint64 kMaxPartSize = 64 * 1024 * 1024;
// More merged ranges than this in one sheet are refused (the program's own
// tables have a few dozen).
constexpr qsizetype kMaxMerges = 10000;
// Files larger than this are not read.
constexpr qint64 kMaxFileSize = 256 * 1024 * 1024;

struct TBadWorkbook
{};

QString localName(const pugi::xml_node& n)
{
    const QString name = QString::fromUtf8(n.name());
    const qsizetype colon = name.lastIndexOf(QLatin1Char(':'));
    return colon < 0 ? name : name.mid(colon + 1);
}

// Children of n with that local name (namespace prefixes ignored).
template <typename F>
void forChildren(const pugi::xml_node& n, const char* name, F&& f)
{
    const QString wanted = QString::fromLatin1(name);
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && localName(c) == wanted)
            f(c);
}

pugi::xml_node child(const pugi::xml_node& n, const char* name)
{
    pugi::xml_node found;
    forChildren(n, name, [&found](const pugi::xml_node& c) {
        if (!found)
            found = c;
    });
    return found;
}

// Attribute by local name, so "r:id" is found whatever the prefix.
QString attribute(const pugi::xml_node& n, const char* name)
{
    const QString wanted = QString::fromLatin1(name);
    for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
        QString an = QString::fromUtf8(a.name());
        const qsizetype colon = an.lastIndexOf(QLatin1Char(':'));
        if (colon >= 0 && !an.startsWith(QLatin1String("xmlns")))
            an = an.mid(colon + 1);
        if (an == wanted)
            return QString::fromUtf8(a.value());
    }
    return QString();
}

// Characters the XML cannot hold are written as _xHHHH_.
QString decodeEscapes(const QString& s)
{
    if (!s.contains(QLatin1String("_x")))
        return s;
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('_') && i + 6 < s.size() && s[i + 1] == QLatin1Char('x') &&
            s[i + 6] == QLatin1Char('_')) {
            bool ok = false;
            const uint code = s.mid(i + 2, 4).toUInt(&ok, 16);
            if (ok) {
                out += QChar(char16_t(code));
                i += 6;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

// Text of a string item: its <t>, or the <t> of each run (phonetic runs skipped).
QString itemText(const pugi::xml_node& item)
{
    QString text;
    for (pugi::xml_node c = item.first_child(); c; c = c.next_sibling()) {
        const QString n = localName(c);
        if (n == QLatin1String("t"))
            text += QString::fromUtf8(c.child_value());
        else if (n == QLatin1String("r"))
            text += QString::fromUtf8(child(c, "t").child_value());
    }
    return decodeEscapes(text);
}

class TZipReader
{
public:
    explicit TZipReader(const QByteArray& bytes) : m_bytes(bytes)
    {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* src = zip_source_buffer_create(m_bytes.constData(), zip_uint64_t(m_bytes.size()), 0, &error);
        if (src) {
            m_zip = zip_open_from_source(src, ZIP_RDONLY, &error);
            if (!m_zip)
                zip_source_free(src);
        }
        zip_error_fini(&error);
        if (!m_zip)
            throw TBadWorkbook();
    }
    ~TZipReader() { zip_discard(m_zip); }
    TZipReader(const TZipReader&) = delete;
    TZipReader& operator=(const TZipReader&) = delete;

    bool Has(const QString& name) const { return zip_name_locate(m_zip, name.toUtf8().constData(), 0) >= 0; }

    // The inflated part; empty when missing.
    QByteArray Read(const QString& name) const
    {
        zip_file_t* f = zip_fopen(m_zip, name.toUtf8().constData(), 0);
        if (!f)
            return QByteArray();
        QByteArray data;
        char buf[65536];
        for (;;) {
            const zip_int64_t n = zip_fread(f, buf, sizeof buf);
            if (n < 0) {
                zip_fclose(f);
                throw TBadWorkbook();
            }
            if (n == 0)
                break;
            if (data.size() + n > kMaxPartSize) {
                zip_fclose(f);
                throw TBadWorkbook();
            }
            data.append(buf, qsizetype(n));
        }
        zip_fclose(f);
        return data;
    }

    bool Parse(const QString& name, pugi::xml_document& doc) const
    {
        const QByteArray data = Read(name);
        if (data.isEmpty())
            return false;
        if (!doc.load_buffer(data.constData(), size_t(data.size()), pugi::parse_default | pugi::parse_ws_pcdata_single))
            throw TBadWorkbook();
        return true;
    }

private:
    QByteArray m_bytes;
    zip_t* m_zip = nullptr;
};

// A part named by a relationship target, relative to the folder of `from`.
QString resolveTarget(const QString& from, QString target)
{
    target.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (target.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(target.mid(1));
    const qsizetype slash = from.lastIndexOf(QLatin1Char('/'));
    return QDir::cleanPath(from.left(slash + 1) + target);
}

struct TRelation
{
    QString Type;
    QString Target;
};

QHash<QString, TRelation> readRelations(const TZipReader& zip, const QString& part)
{
    QHash<QString, TRelation> rels;
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    const QString relsPart =
        part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
    pugi::xml_document doc;
    if (!zip.Parse(relsPart, doc))
        return rels;
    forChildren(doc.document_element(), "Relationship", [&](const pugi::xml_node& r) {
        if (attribute(r, "TargetMode") == QLatin1String("External"))
            return;
        rels.insert(attribute(r, "Id"), {attribute(r, "Type"), resolveTarget(part, attribute(r, "Target"))});
    });
    return rels;
}

// "B12" → row 11, column 1; false for anything else or beyond the bounds.
bool parseCellRef(const QString& ref, int& row, int& col)
{
    qsizetype i = 0;
    qint64 c = 0;
    while (i < ref.size() && ref[i].isLetter() && ref[i].unicode() < 128) {
        c = c * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
        if (c > kMaxCols)
            return false;
        ++i;
    }
    if (i == 0 || i == ref.size())
        return false;
    bool ok = false;
    const qint64 r = ref.mid(i).toLongLong(&ok);
    if (!ok || r < 1 || r > kMaxRows)
        return false;
    row = int(r - 1);
    col = int(c - 1);
    return true;
}

void readSheet(const TZipReader& zip, const QString& part, const QStringList& shared, TWorkSheet& sheet)
{
    pugi::xml_document doc;
    if (!zip.Parse(part, doc))
        return;
    forChildren(child(doc.document_element(), "mergeCells"), "mergeCell", [&sheet](const pugi::xml_node& m) {
        const QStringList ends = attribute(m, "ref").split(QLatin1Char(':'));
        TCellRange r;
        if (ends.size() != 2 || !parseCellRef(ends[0], r.FirstRow, r.FirstCol) ||
            !parseCellRef(ends[1], r.LastRow, r.LastCol) || r.LastRow < r.FirstRow || r.LastCol < r.FirstCol)
            throw TBadWorkbook();
        if (sheet.Merges.size() >= kMaxMerges)
            throw TBadWorkbook();
        sheet.Merges.append(r);
    });
    const pugi::xml_node data = child(doc.document_element(), "sheetData");
    int row = -1;
    forChildren(data, "row", [&](const pugi::xml_node& r) {
        bool ok = false;
        const int given = attribute(r, "r").toInt(&ok);
        row = ok && given >= 1 && given <= kMaxRows ? given - 1 : row + 1;
        if (row >= kMaxRows)
            throw TBadWorkbook();
        int col = -1;
        forChildren(r, "c", [&](const pugi::xml_node& c) {
            int cr = row, cc = col + 1;
            const QString ref = attribute(c, "r");
            if (!ref.isEmpty() && !parseCellRef(ref, cr, cc))
                throw TBadWorkbook();
            if (cc >= kMaxCols)
                throw TBadWorkbook();
            col = cc;
            const QString type = attribute(c, "t");
            const QString value = QString::fromUtf8(child(c, "v").child_value());
            if (type == QLatin1String("s")) {
                bool okIndex = false;
                const int k = value.trimmed().toInt(&okIndex);
                if (!okIndex || k < 0 || k >= shared.size())
                    throw TBadWorkbook();
                if (!shared[k].isEmpty())
                    sheet.SetText(cr, cc, shared[k]);
            } else if (type == QLatin1String("inlineStr")) {
                const QString text = itemText(child(c, "is"));
                if (!text.isEmpty())
                    sheet.SetText(cr, cc, text);
            } else if (type == QLatin1String("b")) {
                if (!value.isEmpty())
                    sheet.SetText(cr, cc,
                                  value.trimmed() == QLatin1String("1") ? QStringLiteral("TRUE")
                                                                        : QStringLiteral("FALSE"));
            } else if (type.isEmpty() || type == QLatin1String("n")) {
                double v = 0;
                if (!value.isEmpty()) {
                    if (!TryStrToFloat(value, v) || !std::isfinite(v))
                        throw TBadWorkbook();
                    sheet.SetNumber(cr, cc, v);
                }
            } else if (!value.isEmpty()) { // formula strings, errors, dates
                sheet.SetText(cr, cc, decodeEscapes(value));
            }
        });
    });
}

TWorkbook readXlsx(const QByteArray& bytes)
{
    const TZipReader zip(bytes);
    QString workbookPart = QStringLiteral("xl/workbook.xml");
    for (const TRelation& r : readRelations(zip, QStringLiteral(".rels")))
        if (r.Type.endsWith(QLatin1String("/officeDocument")))
            workbookPart = r.Target;
    pugi::xml_document doc;
    if (!zip.Parse(workbookPart, doc))
        throw TBadWorkbook();
    const QHash<QString, TRelation> rels = readRelations(zip, workbookPart);

    QStringList shared;
    QString sharedPart = resolveTarget(workbookPart, QStringLiteral("sharedStrings.xml"));
    for (const TRelation& r : rels)
        if (r.Type.endsWith(QLatin1String("/sharedStrings")))
            sharedPart = r.Target;
    pugi::xml_document sst;
    if (zip.Parse(sharedPart, sst))
        forChildren(sst.document_element(), "si", [&shared](const pugi::xml_node& si) { shared.append(itemText(si)); });

    TWorkbook book;
    forChildren(child(doc.document_element(), "sheets"), "sheet", [&](const pugi::xml_node& s) {
        const auto rel = rels.constFind(attribute(s, "id"));
        TWorkSheet sheet(attribute(s, "name"));
        if (rel != rels.constEnd() && rel->Type.endsWith(QLatin1String("/worksheet")))
            readSheet(zip, rel->Target, shared, sheet);
        book.Sheets.append(std::move(sheet));
    });
    if (book.Sheets.isEmpty())
        throw TBadWorkbook();
    return book;
}

struct TFreeXlClose
{
    void operator()(const void* h) const { freexl_close(h); }
};

TWorkbook readXls(const QString& fileName)
{
    const void* raw = nullptr;
    const int rc = freexl_open(QFile::encodeName(fileName).constData(), &raw);
    std::unique_ptr<const void, TFreeXlClose> handle(raw);
    if (rc != FREEXL_OK || !raw)
        throw TBadWorkbook();
    unsigned int info = 0;
    if (freexl_get_info(raw, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED)
        throw TBadWorkbook();
    unsigned int sheets = 0;
    if (freexl_get_info(raw, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK)
        throw TBadWorkbook();
    TWorkbook book;
    for (unsigned int i = 0; i < sheets && i < 0xFFFF; ++i) {
        const char* name = nullptr;
        freexl_get_worksheet_name(raw, (unsigned short)i, &name);
        TWorkSheet sheet(QString::fromUtf8(name ? name : ""));
        unsigned int rows = 0;
        unsigned short cols = 0;
        if (freexl_select_active_worksheet(raw, (unsigned short)i) == FREEXL_OK &&
            freexl_worksheet_dimensions(raw, &rows, &cols) == FREEXL_OK) {
            for (unsigned int r = 0; r < rows && r < unsigned(kMaxRows); ++r) {
                for (unsigned short c = 0; c < cols; ++c) {
                    FreeXL_CellValue v;
                    if (freexl_get_cell_value(raw, r, c, &v) != FREEXL_OK)
                        continue;
                    switch (v.type) {
                    case FREEXL_CELL_INT: sheet.SetNumber(int(r), c, double(v.value.int_value)); break;
                    case FREEXL_CELL_DOUBLE:
                        if (!std::isfinite(v.value.double_value))
                            throw TBadWorkbook();
                        sheet.SetNumber(int(r), c, v.value.double_value);
                        break;
                    case FREEXL_CELL_TEXT:
                    case FREEXL_CELL_SST_TEXT:
                    case FREEXL_CELL_DATE:
                    case FREEXL_CELL_DATETIME:
                    case FREEXL_CELL_TIME:
                        if (v.value.text_value && *v.value.text_value)
                            sheet.SetText(int(r), c, QString::fromUtf8(v.value.text_value));
                        break;
                    default: break;
                    }
                }
            }
        }
        book.Sheets.append(std::move(sheet));
    }
    if (book.Sheets.isEmpty())
        throw TBadWorkbook();
    return book;
}

TarvolaError unreadable(const QString& fileName)
{
    return TarvolaError(QStringLiteral("无法读取表格文件：") + QDir::toNativeSeparators(fileName));
}

} // namespace

QByteArray ReadZipPart(const QByteArray& zipBytes, const QString& partName)
{
    try {
        return TZipReader(zipBytes).Read(partName);
    } catch (const TBadWorkbook&) {
        throw TarvolaError(QStringLiteral("无法读取压缩文件"));
    }
}

TWorkbook ReadXlsxWorkbook(const QByteArray& bytes)
{
    try {
        return readXlsx(bytes);
    } catch (const TBadWorkbook&) {
        throw TarvolaError(QStringLiteral("无法读取表格文件"));
    }
}

TWorkbook ReadWorkbookFile(const QString& fileName)
{
    QFile f(fileName);
    if (!QFileInfo(fileName).isFile())
        throw TarvolaError(QStringLiteral("表格文件不存在：") + QDir::toNativeSeparators(fileName));
    if (!f.open(QIODevice::ReadOnly) || f.size() > kMaxFileSize)
        throw unreadable(fileName);
    const QByteArray head = f.peek(8);
    try {
        if (head.startsWith("PK\x03\x04"))
            return readXlsx(f.readAll());
        if (head.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) {
            f.close();
            return readXls(fileName);
        }
    } catch (const TBadWorkbook&) {}
    throw unreadable(fileName);
}
