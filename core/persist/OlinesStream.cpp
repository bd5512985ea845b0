#include "OlinesStream.h"

#include "BinaryStream.h"

#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <QHash>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <cmath>
#include <pugixml.hpp>
#include <string>

namespace {

ILineStreamStore* g_store = nullptr;

int attachmentId(const TLine& l)
{
    const double t = std::trunc(l.tagD);
    return t >= 1 && t <= INT32_MAX ? int(t) : 0;
}

void writeLine(TBinaryWriter& w, const TLine& l)
{
    w.WriteText(l.pageName);
    w.WriteInt32(l.LineColor);
    w.WriteUInt8(uint8_t(l.LineStyle));
    w.WriteInt32(l.LineWidth);
    w.WriteInt32(l.ControlValue);
    for (const auto& p : l.Points) {
        w.WriteDouble(p.X);
        w.WriteDouble(p.Y);
        w.WriteDouble(p.Z);
    }
    w.WriteDouble(l.po.X);
    w.WriteDouble(l.po.Y);
    w.WriteDouble(l.r);
    w.WriteInt32(l.LineGroupXh);
    w.WriteInt32(l.LineGroupUseType);
    w.WriteInt32(l.LineGroupTag);
    w.WriteInt32(l.tag1);
    w.WriteInt32(l.tag2);
    w.WriteDouble(l.tagD);
    w.WriteText(l.lineStr);
    w.WriteBool(l.lsSelected);
    w.WriteBool(l.lsDeleted);
    w.WriteBool(l.lsCopied);
    if (l.LineGroupTag != kAttachmentLineTag)
        return;
    // A tagged line always carries the block, empty when it has no
    // attachment, so that the reader stays in step.
    QByteArray bytes;
    bool isPicture = false;
    if (!(g_store && attachmentId(l) >= 1 && g_store->GetLineStream(l, bytes, isPicture))) {
        bytes.clear();
        isPicture = false;
    }
    w.WriteBool(isPicture);
    w.WriteInt32(int32_t(bytes.size()));
    w.WriteBytes(bytes);
}

struct Pending
{
    qsizetype k, i, j; // set, object and line index (-1 where not nested)
    QByteArray bytes;
    bool isPicture;
};

class Reader
{
public:
    explicit Reader(QIODevice* d) : r(d) {}
    TBinaryReader r;
    QList<Pending> pending;

    void line(TLine& l, qsizetype k, qsizetype i, qsizetype j)
    {
        l.pageName = r.ReadText();
        l.LineColor = r.ReadInt32();
        const uint8_t style = r.ReadUInt8();
        l.LineStyle = style <= psCircle1 ? TLineStyle(style) : psSolid;
        l.LineWidth = r.ReadInt32();
        l.ControlValue = r.ReadInt32();
        for (auto& p : l.Points) {
            p.X = r.ReadDouble();
            p.Y = r.ReadDouble();
            p.Z = r.ReadDouble();
        }
        l.po.X = r.ReadDouble();
        l.po.Y = r.ReadDouble();
        l.r = r.ReadDouble();
        l.LineGroupXh = r.ReadInt32();
        l.LineGroupUseType = r.ReadInt32();
        l.LineGroupTag = r.ReadInt32();
        l.tag1 = r.ReadInt32();
        l.tag2 = r.ReadInt32();
        l.tagD = r.ReadDouble();
        l.lineStr = r.ReadText();
        l.lsSelected = r.ReadBool();
        l.lsDeleted = r.ReadBool();
        l.lsCopied = r.ReadBool();
        if (l.LineGroupTag != kAttachmentLineTag)
            return;
        const bool isPicture = r.ReadBool();
        const int32_t size = r.ReadInt32();
        if (size < 0)
            throw EStreamFormatError();
        QByteArray bytes = r.ReadBytes(size);
        // The pasted line never keeps the number of the line it was copied from.
        l.tagD = 0;
        if (!bytes.isEmpty())
            pending.append({k, i, j, std::move(bytes), isPicture});
    }

    qsizetype length()
    {
        const int32_t n = r.ReadInt32();
        if (n < 0)
            throw EStreamFormatError();
        return n;
    }

    void olines(TOLines& o, qsizetype k, qsizetype i)
    {
        const qsizetype n = length();
        o.clear();
        for (qsizetype j = 0; j < n; ++j) {
            o.append(TLine());
            line(o.last(), k, i, j);
        }
    }

    void set(TOLinesSet& s, qsizetype k)
    {
        const qsizetype n = length();
        s.clear();
        for (qsizetype i = 0; i < n; ++i) {
            s.append(TOLines());
            olines(s.last(), k, i);
        }
    }

    void setSet(TOlinesSetSet& ss)
    {
        const qsizetype n = length();
        ss.clear();
        for (qsizetype k = 0; k < n; ++k) {
            ss.append(TOLinesSet());
            set(ss.last(), k);
        }
    }
};

// Runs `read` on a fresh result, then stores the attachments into it through
// `lineAt` and hands it over; on failure nothing has changed.
template <typename T, typename ReadFn, typename LineAt>
void readAll(QIODevice* stream, T& target, ReadFn read, LineAt lineAt)
{
    Reader rd(stream);
    T result{};
    try {
        read(rd, result);
    } catch (...) {
        rd.r.Rewind();
        throw;
    }
    if (g_store)
        for (const Pending& p : rd.pending)
            g_store->AppendLineStream(lineAt(result, p), p.bytes, p.isPicture);
    target = std::move(result);
}

template <typename WriteFn>
void writeAll(QIODevice* stream, WriteFn write)
{
    if (!stream)
        return;
    TBinaryWriter w;
    write(w);
    w.Flush(stream);
}

void writeOLines(TBinaryWriter& w, const TOLines& o)
{
    w.WriteInt32(int32_t(o.size()));
    for (const TLine& l : o)
        writeLine(w, l);
}

void writeSet(TBinaryWriter& w, const TOLinesSet& s)
{
    w.WriteInt32(int32_t(s.size()));
    for (const TOLines& o : s)
        writeOLines(w, o);
}

// ---- GB2312 with character references ---------------------------------------------

class Gb2312
{
public:
    Gb2312() : m_enc("GB2312"), m_dec("GB2312") {}

    // The bytes of one code point, or empty when GB2312 has no such character.
    QByteArray encode(char32_t cp)
    {
        const auto it = m_cache.constFind(cp);
        if (it != m_cache.constEnd())
            return *it;
        const QString s = QString::fromUcs4(&cp, 1);
        QByteArray b = m_enc.isValid() ? QByteArray(m_enc.encode(s)) : QByteArray();
        if (m_enc.hasError() || QString(m_dec.decode(b)) != s)
            b.clear();
        m_enc.resetState();
        m_dec.resetState();
        m_cache.insert(cp, b);
        return b;
    }

private:
    QStringEncoder m_enc;
    QStringDecoder m_dec;
    QHash<char32_t, QByteArray> m_cache;
};

QByteArray toGb2312(const std::string& utf8)
{
    Gb2312 gb;
    QByteArray out;
    out.reserve(qsizetype(utf8.size()));
    const QString s = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    for (char32_t cp : s.toUcs4()) {
        if (cp < 0x80) {
            out.append(char(cp));
            continue;
        }
        const QByteArray b = gb.encode(cp);
        if (b.isEmpty())
            out.append("&#" + QByteArray::number(uint(cp)) + ';');
        else
            out.append(b);
    }
    return out;
}

struct StringWriter : pugi::xml_writer
{
    std::string data;
    void write(const void* d, size_t size) override { data.append(static_cast<const char*>(d), size); }
};

std::string utf8(const QString& s) { return s.toStdString(); }

std::string floatText(double v)
{
    if (!std::isfinite(v))
        throw TarvolaError(QStringLiteral("数据中含有无效数值（非数或无穷大），无法保存"));
    return utf8(FloatToStr(v));
}

} // namespace

void SetLineStreamStore(ILineStreamStore* store) { g_store = store; }
ILineStreamStore* GetLineStreamStore() { return g_store; }

void SaveLineToStream(const TLine& line, QIODevice* stream)
{
    writeAll(stream, [&](TBinaryWriter& w) { writeLine(w, line); });
}

void LoadLineFromStream(QIODevice* stream, TLine& line)
{
    if (!stream)
        return;
    readAll(
        stream, line, [](Reader& rd, TLine& l) { rd.line(l, -1, -1, -1); },
        [](TLine& l, const Pending&) -> TLine& { return l; });
}

void SaveOlinesToStream(const TOLines& olines, QIODevice* stream)
{
    writeAll(stream, [&](TBinaryWriter& w) { writeOLines(w, olines); });
}

void LoadOlinesFromStream(QIODevice* stream, TOLines& olines)
{
    if (!stream)
        return;
    readAll(
        stream, olines, [](Reader& rd, TOLines& o) { rd.olines(o, -1, -1); },
        [](TOLines& o, const Pending& p) -> TLine& { return o[p.j]; });
}

void SaveOlinesSetToStream(const TOLinesSet& set, QIODevice* stream)
{
    writeAll(stream, [&](TBinaryWriter& w) { writeSet(w, set); });
}

void LoadOlinesSetFromStream(QIODevice* stream, TOLinesSet& set)
{
    if (!stream)
        return;
    readAll(
        stream, set, [](Reader& rd, TOLinesSet& s) { rd.set(s, -1); },
        [](TOLinesSet& s, const Pending& p) -> TLine& { return s[p.i][p.j]; });
}

void SaveOlinesSetSetToStream(const TOlinesSetSet& sets, QIODevice* stream)
{
    writeAll(stream, [&](TBinaryWriter& w) {
        w.WriteInt32(int32_t(sets.size()));
        for (const TOLinesSet& s : sets)
            writeSet(w, s);
    });
}

TOlinesSetSet LoadOlinesSetSetFromStream(QIODevice* stream)
{
    TOlinesSetSet result;
    if (!stream)
        return result;
    readAll(
        stream, result, [](Reader& rd, TOlinesSetSet& ss) { rd.setSet(ss); },
        [](TOlinesSetSet& ss, const Pending& p) -> TLine& { return ss[p.k][p.i][p.j]; });
    return result;
}

void SaveOlinesSetToXml(const TOLinesSet& set, const QString& fileName)
{
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "GB2312";
    pugi::xml_node root = doc.append_child("TARVOLA");
    for (qsizetype i = 1; i < set.size(); ++i) {
        pugi::xml_node on = root.append_child("OLines");
        const TOLines& o = set[i];
        for (qsizetype j = 1; j < o.size(); ++j) {
            const TLine& l = o[j];
            pugi::xml_node ln = on.append_child("Line");
            auto f = [&](const char* name, double v) { ln.append_attribute(name) = floatText(v).c_str(); };
            f("StartPointX", l.Points[0].X);
            f("StartPointY", l.Points[0].Y);
            f("StartPointZ", GetLineValue(l, QStringLiteral("Z1=")));
            f("EndPointX", l.Points[1].X);
            f("EndPointY", l.Points[1].Y);
            f("EndPointZ", GetLineValue(l, QStringLiteral("Z2=")));
            f("CenPointX", l.po.X);
            f("CenPointY", l.po.Y);
            f("CenPointZ", 0);
            f("R", l.r);
            ln.append_attribute("Tag1") = std::to_string(l.tag1).c_str();
            ln.append_attribute("Tag2") = std::to_string(l.tag2).c_str();
            f("TagD", l.tagD);
            ln.append_attribute("LineStr") = utf8(l.lineStr).c_str();
        }
    }
    StringWriter sw;
    doc.save(sw, "", pugi::format_raw, pugi::encoding_utf8);
    const QByteArray data = toGb2312(sw.data);
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit())
        throw TarvolaError(QStringLiteral("无法写入文件“%1”：%2").arg(fileName, f.errorString()));
}
