#include "VeldmarDts.h"

#include "Veldmar.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <QFile>
#include <QSaveFile>

#include <pugixml.hpp>

#include <cmath>
#include <sstream>

namespace {

// The column of the chainage ("里程").
constexpr int kChainageKey = 3;

const char* const kCaptions[59] = {"测量点",
                                   "轨枕ID号",
                                   "内插.",
                                   "里程",
                                   "高程",
                                   "平面位置",
                                   "水平/超高",
                                   "轨距",
                                   "点号.",
                                   "高低[短波,5m]",
                                   "点号.",
                                   "高低[长波,150m]",
                                   "点号.",
                                   "轨向[短波,5m]",
                                   "点号.",
                                   "轨向[长波,150m]",
                                   "导向轨",
                                   "左轨高程",
                                   "右轨高程",
                                   "左轨平面",
                                   "右轨平面",
                                   "高程",
                                   "高程邻点递变",
                                   "高程区间极差",
                                   "高低[短波,5m]",
                                   "高低[长波,150m]",
                                   "平面位置",
                                   "平面位置邻点递变",
                                   "平面位置区间极差",
                                   "轨向[短波,5m]",
                                   "轨向[长波,150m]",
                                   "水平/超高",
                                   "水平/超高邻点递变",
                                   "水平/超高区间极差",
                                   "轨距",
                                   "轨距邻点递变",
                                   "轨距区间极差",
                                   "注解",
                                   "ID号",
                                   "设计超高",
                                   "实测超高",
                                   "设计轨距",
                                   "实测轨距",
                                   "设计5m高低",
                                   "实测5m高低",
                                   "设计150m高低",
                                   "实测150m高低",
                                   "设计5m轨向",
                                   "实测5m轨向",
                                   "设计150m轨向",
                                   "实测150m轨向",
                                   "另轨初始高程",
                                   "另轨最终高程",
                                   "另轨初始偏差",
                                   "另轨最终偏差",
                                   "高程区间极差检核点",
                                   "平面位置区间极差检核点",
                                   "水平/超高区间极差检核点",
                                   "轨距区间极差检核点"};

const char kTable[] = "原始数据";
const char kXs[] = "http://www.w3.org/2001/XMLSchema";
const char kMsdata[] = "urn:schemas-microsoft-com:xml-msdata";

std::string U8(const QString& s) { return s.toStdString(); }

// The row's text of the key; false when the row lacks it.
bool RowText(const TMyLine& row, int key, QString& out)
{
    static const QString none = QStringLiteral("\x01missing\x01");
    out = row.GetLineString(TVeldmar::Key(key), none, '<', '>');
    return out != none;
}

void AddSchema(pugi::xml_node root)
{
    pugi::xml_node schema = root.append_child("xs:schema");
    schema.append_attribute("id") = "NewDataSet";
    schema.append_attribute("xmlns") = "";
    schema.append_attribute("xmlns:xs") = kXs;
    schema.append_attribute("xmlns:msdata") = kMsdata;
    pugi::xml_node set = schema.append_child("xs:element");
    set.append_attribute("name") = "NewDataSet";
    set.append_attribute("msdata:IsDataSet") = "true";
    set.append_attribute("msdata:UseCurrentLocale") = "true";
    pugi::xml_node choice = set.append_child("xs:complexType").append_child("xs:choice");
    choice.append_attribute("minOccurs") = "0";
    choice.append_attribute("maxOccurs") = "unbounded";
    pugi::xml_node table = choice.append_child("xs:element");
    table.append_attribute("name") = kTable;
    pugi::xml_node seq = table.append_child("xs:complexType").append_child("xs:sequence");
    for (int k = 0; k <= 58; ++k) {
        pugi::xml_node col = seq.append_child("xs:element");
        col.append_attribute("name") = U8(DtsElementName(k)).c_str();
        col.append_attribute("msdata:Caption") = kCaptions[k];
        col.append_attribute("type") = DtsColumnIsDecimal(k) ? "xs:decimal" : "xs:string";
        if (DtsColumnIsDecimal(k))
            col.append_attribute("default") = "0";
        col.append_attribute("minOccurs") = "0";
    }
    pugi::xml_node prop = choice.append_child("xs:element");
    prop.append_attribute("name") = "dataProperty";
    pugi::xml_node pseq = prop.append_child("xs:complexType").append_child("xs:sequence");
    for (const char* name : {"key", "value"}) {
        pugi::xml_node e = pseq.append_child("xs:element");
        e.append_attribute("name") = name;
        e.append_attribute("type") = "xs:string";
        e.append_attribute("minOccurs") = "0";
    }
}

// The key of a column element's name: "_x0033_" 3, "_x0031_0" 10; -1 for
// any other name.
int KeyOfElement(const QString& name)
{
    if (!name.startsWith(QLatin1String("_x003")) || name.size() > 8)
        return -1;
    QString digits = name.mid(5);
    digits.remove(QLatin1Char('_'));
    bool ok = false;
    const int k = digits.toInt(&ok);
    return ok && k >= 0 && k <= 58 && DtsElementName(k) == name ? k : -1;
}

} // namespace

QString DtsColumnCaption(int key) { return key >= 0 && key <= 58 ? QString::fromUtf8(kCaptions[key]) : QString(); }

bool DtsColumnIsDecimal(int key)
{
    switch (key) {
    case 0:
    case 1:
    case 2:
    case 8:
    case 10: // partner point names: text, so names that are no number survive
    case 12:
    case 14:
    case 16:
    case 37:
    case 38:
    case 55:
    case 56:
    case 57:
    case 58: return false;
    default: return key >= 0 && key <= 58;
    }
}

QString DtsElementName(int key)
{
    if (key < 10)
        return QStringLiteral("_x003%1_").arg(key);
    return QStringLiteral("_x003%1_%2").arg(key / 10).arg(key % 10);
}

QString DtsDecimalText(double value)
{
    if (value == 0)
        return QStringLiteral("0");
    // 15 significant digits, then written out without an exponent: the
    // schema's xs:decimal has no exponent form.
    const double rounded = RoundToSignificant(value, 15);
    const int exponent = int(std::floor(std::log10(std::fabs(rounded))));
    const int decimals = std::clamp(14 - exponent, 0, 340);
    QString t = QString::number(rounded, 'f', decimals);
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

QByteArray DtsDocument(const TVeldmar& record)
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("NewDataSet");
    AddSchema(root);
    for (int i = 1; i <= record.Count(); ++i) {
        const TMyLine* line = record.GetLine(i);
        pugi::xml_node row = root.append_child(kTable);
        for (int k = 0; k <= 58; ++k) {
            QString text;
            if (!line || !RowText(*line, k, text))
                throw TarvolaError(QStringLiteral("第%1行缺少键“%2”，无法保存dts文件。").arg(i).arg(k));
            if (DtsColumnIsDecimal(k)) {
                double v = 0;
                if (!TryStrToFloat(text, v) || !std::isfinite(v))
                    continue;
                text = DtsDecimalText(v);
            }
            row.append_child(U8(DtsElementName(k)).c_str()).text().set(U8(text).c_str());
        }
    }
    const std::pair<const char*, const char*> props[] = {
        {"CurrentTableName", kTable}, {"PlainBenchMark", "Left"}, {"Version", "DTS2.0A"}};
    for (const auto& [key, value] : props) {
        pugi::xml_node p = root.append_child("dataProperty");
        p.append_child("key").text().set(key);
        p.append_child("value").text().set(value);
    }
    // The declaration names no encoding (the file is UTF-8).
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
    return QByteArray("<?xml version=\"1.0\" standalone=\"yes\"?>\n") + QByteArray::fromStdString(out.str());
}

void SaveDtsFile(const TVeldmar& record, const QString& fileName)
{
    const QByteArray bytes = DtsDocument(record);
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw TarvolaError(QStringLiteral("无法写入文件“%1”：%2").arg(fileName, f.errorString()));
}

void LoadDtsFile(TVeldmar& record, const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw TarvolaError(QStringLiteral("无法打开文件“%1”：%2").arg(fileName, f.errorString()));
    LoadDtsDocument(record, f.readAll());
}

void LoadDtsDocument(TVeldmar& record, const QByteArray& document)
{
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(document.constData(), size_t(document.size()), pugi::parse_default, pugi::encoding_auto);
    if (!parsed)
        throw TarvolaError(QStringLiteral("dts文件不是有效的XML文档：%1（位置%2）")
                               .arg(QString::fromUtf8(parsed.description()))
                               .arg(qint64(parsed.offset)));
    const pugi::xml_node root = doc.document_element();
    if (QString::fromUtf8(root.name()) != QLatin1String("NewDataSet"))
        throw TarvolaError(QStringLiteral("dts文件的根元素不是NewDataSet"));

    // The presets: every key "-", in the order the record keeps them.
    QList<int> order;
    for (int k = 0; k <= 20; ++k)
        order << k;
    for (int k = 37; k <= 58; ++k)
        order << k;
    for (int k = 21; k <= 36; ++k)
        order << k;

    TVeldmar read;
    int rows = 0;
    for (pugi::xml_node e = root.first_child(); e; e = e.next_sibling()) {
        if (e.type() != pugi::node_element || QString::fromUtf8(e.name()) != QString::fromUtf8(kTable))
            continue;
        ++rows;
        TMyLine line;
        line.Initialize();
        QString values[59];
        for (int k = 0; k <= 58; ++k)
            values[k] = QStringLiteral("-");
        for (pugi::xml_node c = e.first_child(); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element)
                continue;
            const int k = KeyOfElement(QString::fromUtf8(c.name()));
            if (k < 0)
                continue;
            QString text = QString::fromUtf8(c.child_value());
            // A carriage return given as a character reference ends a line
            // as the parser's own line ends do: written back, it would be
            // read as one of those.
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
            if (text.contains(QLatin1Char('<')) || text.contains(QLatin1Char('>')))
                throw TarvolaError(QStringLiteral("dts文件第%1行“%2”的值含有字符“<”或“>”，无法读入。")
                                       .arg(rows)
                                       .arg(DtsColumnCaption(k)));
            // A number column holds a number; an empty element is no value,
            // as a missing one is (the writer leaves such a value out).
            if (DtsColumnIsDecimal(k)) {
                text = text.trimmed();
                double v = 0;
                if (text.isEmpty())
                    text = QStringLiteral("-");
                else if (!TryStrToFloat(text, v))
                    throw TarvolaError(QStringLiteral("dts文件第%1行第%2列“%3”的值“%4”不是有效数值，无法读入。")
                                           .arg(rows)
                                           .arg(k + 1)
                                           .arg(DtsColumnCaption(k), text));
                // The record takes chainages below 1E15 m only, as the
                // writer writes them back.
                else if (k == kChainageKey && !VeldmarChainageInRange(v))
                    throw TarvolaError(
                        QStringLiteral("dts文件第%1行的里程“%2”超出里程的范围（绝对值须小于1E15米），无法读入。")
                            .arg(rows)
                            .arg(text));
            }
            values[k] = text;
        }
        for (int k : order)
            line.SetLineValue(TVeldmar::Key(k), values[k]);
        read.Add(line);
    }
    read.FindPartners();
    // A row the file left without its after-values (the stepping reads
    // them) gets them from its own measured values and adjustments where
    // those are numbers; the values the file gave are kept.
    using TCalc = void (TVeldmar::*)(int);
    const std::pair<int, TCalc> afters[] = {{21, &TVeldmar::CalcElevationAfter},
                                            {26, &TVeldmar::CalcPlaneAfter},
                                            {31, &TVeldmar::CalcCrossLevelAfter},
                                            {34, &TVeldmar::CalcGaugeAfter}};
    for (int i = 1; i <= read.Count(); ++i) {
        for (const auto& [key, calc] : afters) {
            double v = 0;
            if (TryStrToFloat(read.Text(key, i), v))
                continue;
            try {
                (read.*calc)(i);
            } catch (const TarvolaError&) {
                read.SetText(key, i, QStringLiteral("-"));
            }
        }
    }
    TMyLine* p = read.PropertyLine();
    p->SetLineValue(QStringLiteral("RowCount="), rows);
    p->SetLineValue(QStringLiteral("ColCount="), 59);
    read.SetTopRow(1);
    record = read;
}
