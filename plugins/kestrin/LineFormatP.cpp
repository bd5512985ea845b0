#include "LineFormatP.h"

#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSaveFile>
#include <QStringDecoder>

#include <pugixml.hpp>

#include <cctype>

namespace {

const QString kLineFormat = QStringLiteral("LineFormat");
const QString kLineFormatJson = QStringLiteral("LineFormatJson");
const QString kLineFormatXml = QStringLiteral("LineFormatXml");

void WriteFile(const QString& fileName, const QByteArray& bytes)
{
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw TarvolaError(QStringLiteral("文件写入失败：") + QDir::toNativeSeparators(fileName));
}

// The whole file, or nothing when it does not exist.
bool ReadFile(const QString& fileName, QByteArray& bytes)
{
    QFile f(fileName);
    if (!f.exists())
        return false;
    if (!f.open(QIODevice::ReadOnly))
        throw TarvolaError(QStringLiteral("文件读取失败：") + QDir::toNativeSeparators(fileName));
    bytes = f.readAll();
    return true;
}

// ---- JSON -----------------------------------------------------------------

void Indent(QString& out, int level)
{
    out += QLatin1Char('\n');
    out += QString(2 * level, QLatin1Char(' '));
}

void JsonString(QString& out, const QString& s)
{
    static const char hex[] = "0123456789abcdef";
    out += QLatin1Char('"');
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        const char16_t u = c.unicode();
        // A surrogate that is not half of a pair, which UTF-8 cannot hold.
        const bool lone = (c.isHighSurrogate() && (i + 1 >= s.size() || !s[i + 1].isLowSurrogate())) ||
                          (c.isLowSurrogate() && (i == 0 || !s[i - 1].isHighSurrogate()));
        switch (u) {
        case u'"': out += QLatin1String("\\\""); break;
        case u'\\': out += QLatin1String("\\\\"); break;
        case u'\t': out += QLatin1String("\\t"); break;
        case u'\n': out += QLatin1String("\\n"); break;
        case u'\r': out += QLatin1String("\\r"); break;
        case u'\b': out += QLatin1String("\\b"); break;
        case u'\f': out += QLatin1String("\\f"); break;
        default:
            if (u < 0x20) {
                out += QLatin1String("\\u00");
                out += QLatin1Char(hex[u >> 4]);
                out += QLatin1Char(hex[u & 15]);
            } else if (u == 0xFEFF) {
                // Raw, a reader would drop it as a byte-order mark at the
                // start of a text.
                out += QLatin1String("\\ufeff");
            } else if (lone) {
                out += QLatin1String("\\u");
                for (int shift = 12; shift >= 0; shift -= 4)
                    out += QLatin1Char(hex[(u >> shift) & 15]);
            } else {
                out += c;
            }
        }
    }
    out += QLatin1Char('"');
}

// Writes the members of one JSON object at the level; each member's value
// is written by its own routine.
class TJsonObjectWriter
{
public:
    TJsonObjectWriter(QString& out, int level) : m_out(out), m_level(level) { m_out += QLatin1Char('{'); }
    void Key(const char* name)
    {
        if (m_any)
            m_out += QLatin1Char(',');
        m_any = true;
        Indent(m_out, m_level + 1);
        m_out += QLatin1Char('"');
        m_out += QLatin1String(name);
        m_out += QLatin1String("\": ");
    }
    void Int(const char* name, qint64 v)
    {
        Key(name);
        m_out += QString::number(v);
    }
    void Real(const char* name, double v)
    {
        Key(name);
        m_out += FloatToStr(v);
    }
    void Str(const char* name, const QString& v)
    {
        Key(name);
        JsonString(m_out, v);
    }
    void Bool(const char* name, bool v)
    {
        Key(name);
        m_out += v ? QLatin1String("true") : QLatin1String("false");
    }
    void End()
    {
        if (m_any)
            Indent(m_out, m_level);
        m_out += QLatin1Char('}');
    }

private:
    QString& m_out;
    int m_level;
    bool m_any = false;
};

void SaveMyPointToJson(QString& out, int level, const TUserDefPoint3D& p)
{
    TJsonObjectWriter w(out, level);
    w.Real("px", p.X);
    w.Real("py", p.Y);
    w.Real("pr", p.Z);
    w.End();
}

void SaveUserDefPointToJson(QString& out, int level, const TUserDefPoint& p)
{
    TJsonObjectWriter w(out, level);
    w.Real("x", p.X);
    w.Real("y", p.Y);
    w.End();
}

void SaveLineToJson(QString& out, int level, const TLine& l)
{
    TJsonObjectWriter w(out, level);
    w.Str("PageName", l.pageName);
    w.Int("LineColor", l.LineColor);
    w.Int("LineStyle", int(l.LineStyle));
    w.Int("LineWidth", l.LineWidth);
    w.Int("ControlValue", l.ControlValue);
    w.Key("Points1");
    SaveMyPointToJson(out, level + 1, l.Points[0]);
    w.Key("Points2");
    SaveMyPointToJson(out, level + 1, l.Points[1]);
    w.Key("po");
    SaveUserDefPointToJson(out, level + 1, l.po);
    w.Real("r", l.r);
    w.Int("LineGroupXh", l.LineGroupXh);
    w.Int("LineGroupUseType", l.LineGroupUseType);
    w.Int("LineGroupTag", l.LineGroupTag);
    w.Int("tag1", l.tag1);
    w.Int("tag2", l.tag2);
    w.Real("tagD", l.tagD);
    w.Str("lineStr", l.lineStr);
    w.Bool("lsSelected", l.lsSelected);
    w.Bool("lsDeleted", l.lsDeleted);
    w.Bool("lsCopied", l.lsCopied);
    w.End();
}

void SaveOlinesToJson(QString& out, int level, const TOLines& o)
{
    out += QLatin1Char('[');
    for (qsizetype i = 1; i < o.size(); ++i) {
        if (i > 1)
            out += QLatin1Char(',');
        Indent(out, level + 1);
        SaveLineToJson(out, level + 1, o[i]);
    }
    if (o.size() > 1)
        Indent(out, level);
    out += QLatin1Char(']');
}

void SaveOlinesSetToJson(QString& out, const TOLinesSet& s)
{
    out += QLatin1Char('[');
    for (qsizetype i = 1; i < s.size(); ++i) {
        if (i > 1)
            out += QLatin1Char(',');
        Indent(out, 1);
        SaveOlinesToJson(out, 1, s[i]);
    }
    if (s.size() > 1)
        Indent(out, 0);
    out += QLatin1Char(']');
}

QByteArray JsonFileBytes(const QString& text) { return QByteArray("\xEF\xBB\xBF") + text.toUtf8(); }

// Text form of any JSON value, for the text members.
QString JsonText(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::String: return v.toString();
    case QJsonValue::Double: return FloatToStr(v.toDouble());
    case QJsonValue::Bool: return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Array: return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object: return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    default: return QString();
    }
}

double JsonReal(const QJsonObject& o, const char* name)
{
    const QJsonValue v = o.value(QLatin1String(name));
    return v.isDouble() ? v.toDouble() : 0.0;
}

int JsonInt(const QJsonObject& o, const char* name) { return TruncToInt(JsonReal(o, name)); }

bool JsonBool(const QJsonObject& o, const char* name) { return o.value(QLatin1String(name)).toBool(false); }

TUserDefPoint3D LoadMyPointFromJson(const QJsonValue& v)
{
    const QJsonObject o = v.toObject();
    return {JsonReal(o, "px"), JsonReal(o, "py"), JsonReal(o, "pr")};
}

TUserDefPoint LoadUserDefPointFromJson(const QJsonValue& v)
{
    const QJsonObject o = v.toObject();
    return {JsonReal(o, "x"), JsonReal(o, "y")};
}

TLine LoadLineFromJson(const QJsonValue& v)
{
    const QJsonObject o = v.toObject();
    TLine l;
    l.pageName = JsonText(o.value(QLatin1String("PageName")));
    l.LineColor = TColor(JsonInt(o, "LineColor"));
    l.LineStyle = TLineStyle(JsonInt(o, "LineStyle"));
    l.LineWidth = JsonInt(o, "LineWidth");
    l.ControlValue = JsonInt(o, "ControlValue");
    l.Points[0] = LoadMyPointFromJson(o.value(QLatin1String("Points1")));
    l.Points[1] = LoadMyPointFromJson(o.value(QLatin1String("Points2")));
    l.po = LoadUserDefPointFromJson(o.value(QLatin1String("po")));
    l.r = JsonReal(o, "r");
    l.LineGroupXh = JsonInt(o, "LineGroupXh");
    l.LineGroupUseType = JsonInt(o, "LineGroupUseType");
    l.LineGroupTag = JsonInt(o, "LineGroupTag");
    l.tag1 = JsonInt(o, "tag1");
    l.tag2 = JsonInt(o, "tag2");
    l.tagD = JsonReal(o, "tagD");
    l.lineStr = JsonText(o.value(QLatin1String("lineStr")));
    l.lsSelected = JsonBool(o, "lsSelected");
    l.lsDeleted = JsonBool(o, "lsDeleted");
    l.lsCopied = JsonBool(o, "lsCopied");
    return l;
}

// The children of an array or object root, in order.
QList<QJsonValue> Children(const QJsonValue& v)
{
    QList<QJsonValue> out;
    if (v.isArray()) {
        for (const QJsonValue& c : v.toArray())
            out.append(c);
    } else if (v.isObject()) {
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            out.append(it.value());
    }
    return out;
}

TOLines LoadOlinesFromJson(const QJsonValue& v)
{
    TOLines o;
    for (const QJsonValue& c : Children(v))
        AddLineToOlines(o, LoadLineFromJson(c));
    return o;
}

TOLinesSet LoadOlinesSetFromJson(const QJsonValue& v)
{
    TOLinesSet s;
    for (const QJsonValue& c : Children(v))
        AddOLinesToOlinesSet(s, LoadOlinesFromJson(c));
    return s;
}

// The parsed root of JSON bytes (UTF-8, byte-order mark allowed); raises
// with the character position of the first error.
QJsonValue ParseJson(const QByteArray& bytes, const QString& where)
{
    QByteArray data = bytes;
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError) {
        const qsizetype at = QString::fromUtf8(data.left(error.offset)).size() + 1;
        throw TarvolaError(QStringLiteral("%1第%2个字符处不是正确的JSON格式").arg(where).arg(at));
    }
    if (doc.isArray())
        return doc.array();
    return doc.object();
}

QByteArray DecodeFileToUtf8(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        auto decoder = QStringDecoder(QStringDecoder::encodingForData(bytes).value_or(QStringDecoder::Utf16));
        return QString(decoder.decode(bytes)).toUtf8();
    }
    return bytes;
}

QString FileWhere(const QString& fileName)
{
    return QStringLiteral("文件“%1”").arg(QDir::toNativeSeparators(fileName));
}

// ---- XML ------------------------------------------------------------------

// Attribute text: the five entities, and every control character as
// "_xHHHH_" (XML 1.0 allows none of them in a document, and a parser turns
// tabs and line breaks in attributes into blanks); an underscore that would
// read as such an escape in the text written is itself written "_x005F_".
bool IsEscapeAt(const QString& s, qsizetype i)
{
    if (i + 6 >= s.size() || s[i] != QLatin1Char('_') || s[i + 1] != QLatin1Char('x') || s[i + 6] != QLatin1Char('_'))
        return false;
    for (qsizetype k = i + 2; k < i + 6; ++k)
        if (!std::isxdigit(static_cast<unsigned char>(s[k].toLatin1())))
            return false;
    return true;
}

// Characters written as an escape: control characters, U+FEFF, U+FFFE and
// U+FFFF, which a reader drops as a byte-order mark or XML forbids, and a
// surrogate that is not half of a pair, which UTF-8 cannot hold.
bool NeedsEscape(const QString& s, qsizetype i)
{
    const QChar c = s[i];
    if (c.isHighSurrogate())
        return i + 1 >= s.size() || !s[i + 1].isLowSurrogate();
    if (c.isLowSurrogate())
        return i == 0 || !s[i - 1].isHighSurrogate();
    return c.unicode() < 0x20 || c.unicode() == 0xFEFF || c.unicode() >= 0xFFFE;
}

// Whether the underscore at i starts an escape in the text as written: "x"
// and four hexadecimal digits follow, and then an underscore, or a
// character written as an escape, which begins with one.
bool WritesAsEscape(const QString& s, qsizetype i)
{
    if (i + 6 >= s.size() || s[i + 1] != QLatin1Char('x'))
        return false;
    for (qsizetype k = i + 2; k < i + 6; ++k)
        if (!std::isxdigit(static_cast<unsigned char>(s[k].toLatin1())))
            return false;
    return s[i + 6] == QLatin1Char('_') || NeedsEscape(s, i + 6);
}

void XmlAttrText(QString& out, const QString& s)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        switch (c.unicode()) {
        case u'&': out += QLatin1String("&amp;"); break;
        case u'<': out += QLatin1String("&lt;"); break;
        case u'>': out += QLatin1String("&gt;"); break;
        case u'"': out += QLatin1String("&quot;"); break;
        case u'\'': out += QLatin1String("&apos;"); break;
        default:
            if (NeedsEscape(s, i))
                out += QLatin1String("_x") +
                       QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')) +
                       QLatin1Char('_');
            else if (c == QLatin1Char('_') && WritesAsEscape(s, i))
                out += QLatin1String("_x005F_");
            else
                out += c;
        }
    }
}

QString XmlUnescape(const QString& s)
{
    if (!s.contains(QLatin1String("_x")))
        return s;
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (IsEscapeAt(s, i)) {
            out += QChar(char16_t(s.mid(i + 2, 4).toUInt(nullptr, 16)));
            i += 6;
        } else {
            out += s[i];
        }
    }
    return out;
}

void Attr(QString& out, const char* name, const QString& value)
{
    out += QLatin1Char(' ');
    out += QLatin1String(name);
    out += QLatin1String("=\"");
    XmlAttrText(out, value);
    out += QLatin1Char('"');
}

void AttrNumber(QString& out, const char* name, const QString& value)
{
    out += QLatin1Char(' ');
    out += QLatin1String(name);
    out += QLatin1String("=\"");
    out += value;
    out += QLatin1Char('"');
}

QString XmlBool(bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); }

void SaveMyPointToXml(QString& out, int level, const char* name, const TUserDefPoint3D& p)
{
    Indent(out, level);
    out += QLatin1Char('<');
    out += QLatin1String(name);
    AttrNumber(out, "px", FloatToStr(p.X));
    AttrNumber(out, "py", FloatToStr(p.Y));
    AttrNumber(out, "pr", FloatToStr(p.Z));
    out += QLatin1String("/>");
}

void SaveUserDefPointToXml(QString& out, int level, const TUserDefPoint& p)
{
    Indent(out, level);
    out += QLatin1String("<po");
    AttrNumber(out, "x", FloatToStr(p.X));
    AttrNumber(out, "y", FloatToStr(p.Y));
    out += QLatin1String("/>");
}

void SaveLineToXml(QString& out, int level, const TLine& l)
{
    Indent(out, level);
    out += QLatin1String("<line");
    Attr(out, "PageName", l.pageName);
    AttrNumber(out, "LineColor", QString::number(l.LineColor));
    AttrNumber(out, "LineStyle", QString::number(int(l.LineStyle)));
    AttrNumber(out, "LineWidth", QString::number(l.LineWidth));
    AttrNumber(out, "ControlValue", QString::number(l.ControlValue));
    AttrNumber(out, "r", FloatToStr(l.r));
    AttrNumber(out, "LineGroupXh", QString::number(l.LineGroupXh));
    AttrNumber(out, "LineGroupUseType", QString::number(l.LineGroupUseType));
    AttrNumber(out, "LineGroupTag", QString::number(l.LineGroupTag));
    AttrNumber(out, "tag1", QString::number(l.tag1));
    AttrNumber(out, "tag2", QString::number(l.tag2));
    AttrNumber(out, "tagD", FloatToStr(l.tagD));
    Attr(out, "lineStr", l.lineStr);
    AttrNumber(out, "lsSelected", XmlBool(l.lsSelected));
    AttrNumber(out, "lsDeleted", XmlBool(l.lsDeleted));
    AttrNumber(out, "lsCopied", XmlBool(l.lsCopied));
    out += QLatin1Char('>');
    SaveMyPointToXml(out, level + 1, "Points1", l.Points[0]);
    SaveMyPointToXml(out, level + 1, "Points2", l.Points[1]);
    SaveUserDefPointToXml(out, level + 1, l.po);
    Indent(out, level);
    out += QLatin1String("</line>");
}

void SaveOlinesToXml(QString& out, int level, const QString& root, const TOLines& o)
{
    if (level > 0)
        Indent(out, level);
    out += QLatin1Char('<') + root;
    if (o.size() < 2) {
        out += QLatin1String("/>");
        return;
    }
    out += QLatin1Char('>');
    for (qsizetype i = 1; i < o.size(); ++i)
        SaveLineToXml(out, level + 1, o[i]);
    Indent(out, level);
    out += QLatin1String("</") + root + QLatin1Char('>');
}

void SaveOlinesSetToXml(QString& out, const QString& root, const TOLinesSet& s)
{
    out += QLatin1Char('<') + root;
    if (s.size() < 2) {
        out += QLatin1String("/>");
        return;
    }
    out += QLatin1Char('>');
    for (qsizetype i = 1; i < s.size(); ++i)
        SaveOlinesToXml(out, 1, QStringLiteral("Olines"), s[i]);
    Indent(out, 0);
    out += QLatin1String("</") + root + QLatin1Char('>');
}

QByteArray XmlFileBytes(const QString& body)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + body.toUtf8();
}

QString XmlAttr(const pugi::xml_node& n, const char* name)
{
    // A text that begins with U+FEFF keeps it: it is no byte-order mark here.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return XmlUnescape(utf8(QByteArrayView(n.attribute(name).value())));
}

double XmlReal(const pugi::xml_node& n, const char* name)
{
    double v = 0;
    return TryStrToFloat(QString::fromUtf8(n.attribute(name).value()), v) ? v : 0.0;
}

int XmlInt(const pugi::xml_node& n, const char* name) { return TruncToInt(XmlReal(n, name)); }

bool XmlBoolOf(const pugi::xml_node& n, const char* name)
{
    bool v = false;
    return TryStrToBool(QString::fromUtf8(n.attribute(name).value()), v) ? v : false;
}

TUserDefPoint3D LoadMyPointFromXml(const pugi::xml_node& n)
{
    return {XmlReal(n, "px"), XmlReal(n, "py"), XmlReal(n, "pr")};
}

TUserDefPoint LoadUserDefPointFromXml(const pugi::xml_node& n) { return {XmlReal(n, "x"), XmlReal(n, "y")}; }

TLine LoadLineFromXml(const pugi::xml_node& n)
{
    TLine l;
    l.pageName = XmlAttr(n, "PageName");
    l.LineColor = TColor(XmlInt(n, "LineColor"));
    l.LineStyle = TLineStyle(XmlInt(n, "LineStyle"));
    l.LineWidth = XmlInt(n, "LineWidth");
    l.ControlValue = XmlInt(n, "ControlValue");
    l.r = XmlReal(n, "r");
    l.LineGroupXh = XmlInt(n, "LineGroupXh");
    l.LineGroupUseType = XmlInt(n, "LineGroupUseType");
    l.LineGroupTag = XmlInt(n, "LineGroupTag");
    l.tag1 = XmlInt(n, "tag1");
    l.tag2 = XmlInt(n, "tag2");
    l.tagD = XmlReal(n, "tagD");
    l.lineStr = XmlAttr(n, "lineStr");
    l.lsSelected = XmlBoolOf(n, "lsSelected");
    l.lsDeleted = XmlBoolOf(n, "lsDeleted");
    l.lsCopied = XmlBoolOf(n, "lsCopied");
    l.Points[0] = LoadMyPointFromXml(n.child("Points1"));
    l.Points[1] = LoadMyPointFromXml(n.child("Points2"));
    l.po = LoadUserDefPointFromXml(n.child("po"));
    return l;
}

TOLines LoadOlinesFromXml(const pugi::xml_node& root)
{
    TOLines o;
    for (pugi::xml_node n = root.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_element)
            AddLineToOlines(o, LoadLineFromXml(n));
    return o;
}

TOLinesSet LoadOlinesSetFromXml(const pugi::xml_node& root)
{
    TOLinesSet s;
    for (pugi::xml_node n = root.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_element)
            AddOLinesToOlinesSet(s, LoadOlinesFromXml(n));
    return s;
}

// The document element of XML bytes; raises the parser's error with its
// character position.
pugi::xml_node ParseXml(pugi::xml_document& doc, const QByteArray& bytes, pugi::xml_encoding encoding,
                        const QString& where)
{
    const pugi::xml_parse_result r =
        doc.load_buffer(bytes.constData(), size_t(bytes.size()), pugi::parse_default, encoding);
    if (!r) {
        const qsizetype at = encoding == pugi::encoding_utf8
                                 ? QString::fromUtf8(bytes.left(qsizetype(r.offset))).size() + 1
                                 : qsizetype(r.offset) + 1;
        throw TarvolaError(QStringLiteral("%1第%2个字符处不是正确的XML格式：%3")
                               .arg(where)
                               .arg(at)
                               .arg(QString::fromUtf8(r.description())));
    }
    return doc.document_element();
}

// Loading a file or a text in either form: an unreadable file, an empty one
// or an empty text leaves the data empty; a malformed one throws. A broken
// JSON text raises too, rather than giving the lines before the break: an
// outline kept as text and read in part would pass for whole and be lost.
template <class T>
void LoadJsonFile(T& data, const QString& fileName, T (*load)(const QJsonValue&))
{
    data.clear();
    QByteArray bytes;
    if (!ReadFile(fileName, bytes))
        return;
    bytes = DecodeFileToUtf8(bytes);
    if (bytes.isEmpty() || bytes == "\xEF\xBB\xBF")
        return;
    data = load(ParseJson(bytes, FileWhere(fileName)));
}

template <class T>
void LoadJsonStr(T& data, const QString& str, T (*load)(const QJsonValue&))
{
    data.clear();
    if (str.isEmpty())
        return;
    data = load(ParseJson(str.toUtf8(), QStringLiteral("JSON文本")));
}

template <class T>
void LoadXmlFile(T& data, const QString& fileName, T (*load)(const pugi::xml_node&))
{
    data.clear();
    QByteArray bytes;
    if (!ReadFile(fileName, bytes))
        return;
    pugi::xml_document doc;
    data = load(ParseXml(doc, bytes, pugi::encoding_auto, FileWhere(fileName)));
}

template <class T>
void LoadXmlStr(T& data, const QString& str, T (*load)(const pugi::xml_node&))
{
    data.clear();
    if (str.isEmpty())
        return;
    pugi::xml_document doc;
    data = load(ParseXml(doc, str.toUtf8(), pugi::encoding_utf8, QStringLiteral("XML文本")));
}

} // namespace

QString JsonQuoted(const QString& text)
{
    QString out;
    JsonString(out, text);
    return out;
}

void AddLineToOlines(TOLines& olines, const TLine& line)
{
    if (olines.isEmpty())
        olines.append(TLine());
    olines.append(line);
}

void AddOLinesToOlinesSet(TOLinesSet& set, const TOLines& olines)
{
    if (set.isEmpty())
        set.append(TOLines());
    set.append(olines);
}

// ---- TLineFormatJson --------------------------------------------------------

TLineFormatJson::TLineFormatJson() : TJwService(QUuid::createUuid(), kLineFormatJson) {}

void* TLineFormatJson::QueryInterface(const QUuid& iid)
{
    if (void* p = QueryInterfaceOf<ILineFormat>(this, iid))
        return p;
    return TJwService::QueryInterface(iid);
}

void TLineFormatJson::Formater(const TOLinesSet& data, const QString& fileName)
{
    WriteFile(fileName, JsonFileBytes(Formater(data)));
}

QString TLineFormatJson::Formater(const TOLinesSet& data)
{
    QString out;
    SaveOlinesSetToJson(out, data);
    return out;
}

void TLineFormatJson::Formater(const TOLines& data, const QString& fileName)
{
    WriteFile(fileName, JsonFileBytes(Formater(data)));
}

QString TLineFormatJson::Formater(const TOLines& data)
{
    QString out;
    SaveOlinesToJson(out, 0, data);
    return out;
}

void TLineFormatJson::LoadFromFile(TOLinesSet& data, const QString& fileName)
{
    LoadJsonFile(data, fileName, LoadOlinesSetFromJson);
}

void TLineFormatJson::LoadFromStr(TOLinesSet& data, const QString& str)
{
    LoadJsonStr(data, str, LoadOlinesSetFromJson);
}

void TLineFormatJson::LoadFromFile(TOLines& data, const QString& fileName)
{
    LoadJsonFile(data, fileName, LoadOlinesFromJson);
}

void TLineFormatJson::LoadFromStr(TOLines& data, const QString& str) { LoadJsonStr(data, str, LoadOlinesFromJson); }

// ---- TLineFormatXml ---------------------------------------------------------

TLineFormatXml::TLineFormatXml() : TJwService(QUuid::createUuid(), kLineFormatXml) {}

void* TLineFormatXml::QueryInterface(const QUuid& iid)
{
    if (void* p = QueryInterfaceOf<ILineFormat>(this, iid))
        return p;
    return TJwService::QueryInterface(iid);
}

// The file forms name their roots after what they hold; the text forms
// carry the other name, as texts stored by earlier versions do.
void TLineFormatXml::Formater(const TOLinesSet& data, const QString& fileName)
{
    QString out;
    SaveOlinesSetToXml(out, QStringLiteral("OlinesSet"), data);
    WriteFile(fileName, XmlFileBytes(out));
}

QString TLineFormatXml::Formater(const TOLinesSet& data)
{
    QString out;
    SaveOlinesSetToXml(out, QStringLiteral("Olines"), data);
    return out;
}

void TLineFormatXml::Formater(const TOLines& data, const QString& fileName)
{
    QString out;
    SaveOlinesToXml(out, 0, QStringLiteral("Olines"), data);
    WriteFile(fileName, XmlFileBytes(out));
}

QString TLineFormatXml::Formater(const TOLines& data)
{
    QString out;
    SaveOlinesToXml(out, 0, QStringLiteral("OlinesSet"), data);
    return out;
}

void TLineFormatXml::LoadFromFile(TOLinesSet& data, const QString& fileName)
{
    LoadXmlFile(data, fileName, LoadOlinesSetFromXml);
}

void TLineFormatXml::LoadFromStr(TOLinesSet& data, const QString& str) { LoadXmlStr(data, str, LoadOlinesSetFromXml); }

void TLineFormatXml::LoadFromFile(TOLines& data, const QString& fileName)
{
    LoadXmlFile(data, fileName, LoadOlinesFromXml);
}

void TLineFormatXml::LoadFromStr(TOLines& data, const QString& str) { LoadXmlStr(data, str, LoadOlinesFromXml); }

void RegisterLineFormatServices()
{
    RegisterServiceClass(PATH_LineFormat, kLineFormatJson, JwServiceClass<TLineFormatJson>());
    RegisterServiceClass(PATH_LineFormat, kLineFormatXml, JwServiceClass<TLineFormatXml>());
}

void UnregisterLineFormatServices() { UnregisterServiceNames(QStringLiteral("/Services/Tools"), {kLineFormat}); }
