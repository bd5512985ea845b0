#include "workbook/WorkbookReader.h"

#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <cmath>
#include <cstring>
#include <dlfcn.h>
#include <memory>
#include <utility>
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

// A workbook that cannot be read; Reason says why when the user can act on it.
struct TBadWorkbook
{
    QString Reason;
};

QString megabytes(qint64 bytes) { return QString::number(bytes / (1024 * 1024)) + QStringLiteral(" MB"); }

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

// Characters the XML cannot hold are written as _xHHHH_ (see IsXlsxEscapeAt).
QString decodeEscapes(const QString& s)
{
    if (!s.contains(QLatin1String("_x")))
        return s;
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (IsXlsxEscapeAt(s, i)) {
            out += QChar(char16_t(s.mid(i + 2, 4).toUInt(nullptr, 16)));
            i += 6;
            continue;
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

    // The inflated part; empty when missing. A part larger than the limit
    // is refused, naming the limit.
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
                throw TBadWorkbook{
                    QStringLiteral("“%1”解压后超过%2，超出可读取的上限").arg(name, megabytes(kMaxPartSize))};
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
    // A sheet the workbook names must be there: reading it as empty would
    // lose its cells without a word.
    if (!zip.Has(part))
        throw TBadWorkbook{QStringLiteral("工作表“%1”的数据部分“%2”缺失").arg(sheet.Name, part)};
    pugi::xml_document doc;
    if (!zip.Parse(part, doc))
        throw TBadWorkbook{QStringLiteral("工作表“%1”的数据部分“%2”为空").arg(sheet.Name, part)};
    // Another part (a theme, a chart sheet) holds no cells of the sheet.
    if (localName(doc.document_element()) != QLatin1String("worksheet"))
        throw TBadWorkbook{QStringLiteral("工作表“%1”的数据部分“%2”不是工作表").arg(sheet.Name, part)};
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

// A chart or dialog sheet is read as holding no cells; the part it names
// must be one, or its cells would be dropped without a word.
void checkCelllessSheet(const TZipReader& zip, const QString& part, const QString& root, const QString& name)
{
    pugi::xml_document doc;
    if (zip.Has(part) && zip.Parse(part, doc) && localName(doc.document_element()) != root)
        throw TBadWorkbook{QStringLiteral("工作表“%1”的数据部分“%2”与其类型不符").arg(name, part)};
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
        if (rel == rels.constEnd())
            throw TBadWorkbook{QStringLiteral("工作表“%1”的数据部分缺失").arg(sheet.Name)};
        // Chart and dialog sheets hold no cells; a sheet pointing at any
        // other part is refused rather than read as empty.
        if (rel->Type.endsWith(QLatin1String("/worksheet")))
            readSheet(zip, rel->Target, shared, sheet);
        else if (rel->Type.endsWith(QLatin1String("/chartsheet")) || rel->Type.endsWith(QLatin1String("/dialogsheet")))
            checkCelllessSheet(zip, rel->Target,
                               rel->Type.endsWith(QLatin1String("/chartsheet")) ? QStringLiteral("chartsheet")
                                                                                : QStringLiteral("dialogsheet"),
                               sheet.Name);
        else
            throw TBadWorkbook{QStringLiteral("工作表“%1”指向的部分不是工作表").arg(sheet.Name)};
        book.Sheets.append(std::move(sheet));
    });
    if (book.Sheets.isEmpty())
        throw TBadWorkbook();
    return book;
}

// The reader of legacy .xls files, a program of its own beside this library
// (see platform/xlsread): the parser never runs in the program's memory.
constexpr char kXlsReaderName[] = "tarvola_xlsread";
// What it may write and how long it may take before it is stopped.
constexpr qint64 kMaxXlsOutput = 512 * 1024 * 1024;
constexpr int kXlsReaderTimeoutMs = 120000;

QString& xlsReaderOverride()
{
    static QString program;
    return program;
}

QString xlsReaderProgram()
{
    if (!xlsReaderOverride().isEmpty())
        return xlsReaderOverride();
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&xlsReaderProgram), &info) && info.dli_fname)
        return QFileInfo(QFile::decodeName(info.dli_fname)).absoluteDir().filePath(QLatin1String(kXlsReaderName));
    return QLatin1String(kXlsReaderName);
}

// Reads the reader's output; anything out of shape refuses the workbook.
class TXlsStream
{
public:
    explicit TXlsStream(const QByteArray& bytes) : m_bytes(bytes) {}
    bool AtEnd() const { return m_pos >= m_bytes.size(); }
    char Tag() { return take(1)[0]; }
    uint32_t U32()
    {
        uint32_t v = 0;
        std::memcpy(&v, take(sizeof v), sizeof v);
        return v;
    }
    double F64()
    {
        double v = 0;
        std::memcpy(&v, take(sizeof v), sizeof v);
        return v;
    }
    QString Text()
    {
        const uint32_t n = U32();
        return QString::fromUtf8(take(n), qsizetype(n));
    }

private:
    const char* take(qint64 n)
    {
        if (n < 0 || n > m_bytes.size() - m_pos)
            throw TBadWorkbook();
        const char* p = m_bytes.constData() + m_pos;
        m_pos += n;
        return p;
    }
    const QByteArray& m_bytes;
    qint64 m_pos = 0;
};

TWorkbook parseXlsOutput(const QByteArray& out)
{
    if (!out.startsWith("TXLS1\n"))
        throw TBadWorkbook();
    TXlsStream in(out);
    for (int i = 0; i < 6; ++i)
        in.Tag();
    TWorkbook book;
    for (;;) {
        const char tag = in.Tag();
        if (tag == 'E')
            break;
        if (tag == 'S') {
            book.Sheets.append(TWorkSheet(in.Text()));
            continue;
        }
        if ((tag != 'N' && tag != 'T') || book.Sheets.isEmpty())
            throw TBadWorkbook();
        const uint32_t row = in.U32();
        const uint32_t col = in.U32();
        if (row >= uint32_t(kMaxRows) || col >= uint32_t(kMaxCols))
            throw TBadWorkbook();
        if (tag == 'N') {
            const double v = in.F64();
            if (!std::isfinite(v))
                throw TBadWorkbook();
            book.Sheets.last().SetNumber(int(row), int(col), v);
        } else {
            book.Sheets.last().SetText(int(row), int(col), in.Text());
        }
    }
    if (!in.AtEnd() || book.Sheets.isEmpty())
        throw TBadWorkbook();
    return book;
}

TWorkbook readXls(const QString& fileName)
{
    QProcess reader;
    reader.setProcessChannelMode(QProcess::SeparateChannels);
    reader.setStandardErrorFile(QProcess::nullDevice());
    reader.setStandardInputFile(QProcess::nullDevice());
    reader.start(xlsReaderProgram(), {QFileInfo(fileName).absoluteFilePath()});
    if (!reader.waitForStarted())
        throw TBadWorkbook{QStringLiteral("找不到旧版表格的读取程序%1").arg(QLatin1String(kXlsReaderName))};
    QByteArray out;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (!reader.waitForReadyRead(1000) && reader.state() != QProcess::NotRunning)
            reader.waitForFinished(100);
        out += reader.readAllStandardOutput();
        if (reader.state() == QProcess::NotRunning)
            break;
        if (out.size() > kMaxXlsOutput || clock.elapsed() > kXlsReaderTimeoutMs) {
            reader.kill();
            reader.waitForFinished();
            throw TBadWorkbook{QStringLiteral("表格内容超出可读取的上限")};
        }
    }
    if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0)
        throw TBadWorkbook();
    return parseXlsOutput(out);
}

TarvolaError unreadable(const QString& fileName, const QString& reason = QString())
{
    QString text = QStringLiteral("无法读取表格文件：") + QDir::toNativeSeparators(fileName);
    if (!reason.isEmpty())
        text += QStringLiteral("（") + reason + QStringLiteral("）");
    return TarvolaError(text);
}

} // namespace

QString SetLegacyXlsReader(const QString& program) { return std::exchange(xlsReaderOverride(), program); }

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
    } catch (const TBadWorkbook& e) {
        throw TarvolaError(QStringLiteral("无法读取表格文件") +
                           (e.Reason.isEmpty() ? QString() : QStringLiteral("：") + e.Reason));
    }
}

TWorkbook ReadWorkbookFile(const QString& fileName)
{
    QFile f(fileName);
    if (!QFileInfo(fileName).isFile())
        throw TarvolaError(QStringLiteral("表格文件不存在：") + QDir::toNativeSeparators(fileName));
    if (!f.open(QIODevice::ReadOnly))
        throw unreadable(fileName);
    if (f.size() > kMaxFileSize)
        throw unreadable(fileName, QStringLiteral("文件超过%1，超出可读取的上限").arg(megabytes(kMaxFileSize)));
    const QByteArray head = f.peek(8);
    try {
        if (head.startsWith("PK\x03\x04"))
            return readXlsx(f.readAll());
        if (head.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) {
            f.close();
            return readXls(fileName);
        }
    } catch (const TBadWorkbook& e) {
        throw unreadable(fileName, e.Reason);
    }
    throw unreadable(fileName);
}
