#include "DxfReader.h"

#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <QFile>
#include <QStringDecoder>

#include <cmath>
#include <numbers>

namespace {
// Coordinates beyond this are taken as damage: they would overflow the
// lengths and boxes computed from them.
constexpr double kMaxMagnitude = 1e12;

[[noreturn]] void Fail(const QString& message) { throw TarvolaError(message); }

QString DecodeText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder gb("GB18030");
    if (!gb.isValid())
        return QString::fromLatin1(bytes);
    return gb.decode(bytes);
}

// "\U+4E2D" escapes and the percent codes of single-line texts.
QString ResolveEscapes(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('\\') && i + 6 < s.size() &&
            s.mid(i + 1, 2).compare(QLatin1String("U+"), Qt::CaseInsensitive) == 0) {
            bool ok = false;
            const uint code = s.mid(i + 3, 4).toUInt(&ok, 16);
            if (ok) {
                out += QChar(char16_t(code));
                i += 6;
                continue;
            }
        }
        if (s[i] == QLatin1Char('%') && i + 2 < s.size() && s[i + 1] == QLatin1Char('%')) {
            const QChar c = s[i + 2].toLower();
            const QChar replacement = c == QLatin1Char('d')   ? QChar(0x00B0)
                                      : c == QLatin1Char('p') ? QChar(0x00B1)
                                      : c == QLatin1Char('c') ? QChar(0x2300)
                                      : c == QLatin1Char('%') ? QLatin1Char('%')
                                                              : QChar();
            if (!replacement.isNull()) {
                out += replacement;
                i += 2;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

// The plain text of a multi-line text: paragraph breaks become line breaks,
// braces and formatting codes ("\fSimSun|b0;", "\H2.5;", "\L") are dropped,
// "\\", "\{" and "\}" give the character itself.
QString PlainMText(const QString& s)
{
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == QLatin1Char('{') || c == QLatin1Char('}'))
            continue;
        if (c != QLatin1Char('\\') || i + 1 >= s.size()) {
            out += c;
            continue;
        }
        const QChar code = s[++i];
        if (code == QLatin1Char('P') || code == QLatin1Char('X')) {
            out += QLatin1Char('\n');
        } else if (code == QLatin1Char('~')) {
            out += QLatin1Char(' ');
        } else if (code == QLatin1Char('\\') || code == QLatin1Char('{') || code == QLatin1Char('}')) {
            out += code;
        } else if (QStringLiteral("LlOoKkN").contains(code)) {
            // switches without a value
        } else {
            // a code with a value up to ';'
            const qsizetype end = s.indexOf(QLatin1Char(';'), i);
            if (end < 0)
                break;
            i = end;
        }
    }
    return out;
}

// The arbitrary-axis rule: the x and y axes of an entity's own coordinate
// system for its extrusion direction n.
struct TOcs
{
    double ax[3] = {1, 0, 0};
    double ay[3] = {0, 1, 0};
    bool mirrored = false;

    explicit TOcs(const double n0[3])
    {
        double n[3] = {n0[0], n0[1], n0[2]};
        const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        if (!(len > 1e-12))
            return;
        for (double& v : n)
            v /= len;
        auto cross = [](const double a[3], const double b[3], double out[3]) {
            out[0] = a[1] * b[2] - a[2] * b[1];
            out[1] = a[2] * b[0] - a[0] * b[2];
            out[2] = a[0] * b[1] - a[1] * b[0];
        };
        const double wy[3] = {0, 1, 0}, wz[3] = {0, 0, 1};
        if (std::fabs(n[0]) < 1.0 / 64 && std::fabs(n[1]) < 1.0 / 64)
            cross(wy, n, ax);
        else
            cross(wz, n, ax);
        const double l = std::sqrt(ax[0] * ax[0] + ax[1] * ax[1] + ax[2] * ax[2]);
        for (double& v : ax)
            v /= l;
        cross(n, ax, ay);
        mirrored = n[2] < 0;
    }
    TUserDefPoint ToWorld(double x, double y) const { return {x * ax[0] + y * ay[0], x * ax[1] + y * ay[1]}; }
    // A direction in the entity's plane as a world angle.
    double WorldAngle(double a) const
    {
        const TUserDefPoint d = ToWorld(std::cos(a), std::sin(a));
        return std::atan2(d.Y, d.X);
    }
};

// The group values of one entity as they are read.
struct TRawEntity
{
    QString type;
    double p10[3] = {0, 0, 0};
    double p11[3] = {0, 0, 0};
    bool has11 = false;
    double extrusion[3] = {0, 0, 1};
    double v40 = 0, v50 = 0, v51 = 0;
    int flags70 = 0;
    QString text1, text3;
    QList<double> vertices;
    QList<double> bulges; // one per vertex
    bool pendingX = false;
};

bool Wanted(const QString& type)
{
    return type == QLatin1String("LINE") || type == QLatin1String("ARC") || type == QLatin1String("CIRCLE") ||
           type == QLatin1String("TEXT") || type == QLatin1String("MTEXT") || type == QLatin1String("LWPOLYLINE");
}

class TDxfParser
{
public:
    explicit TDxfParser(const QByteArray& bytes)
    {
        if (bytes.startsWith("AutoCAD Binary DXF"))
            Fail(QStringLiteral("不支持二进制格式的DXF文件，请在AutoCAD中另存为ASCII格式的DXF文件"));
        m_text = DecodeText(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes);
    }

    QList<TCadEntity> Read()
    {
        bool inEntities = false, entitiesClosed = false, sawEof = false;
        bool sectionName = false;
        TRawEntity current;
        QStringView codeLine, value;
        while (NextLine(codeLine)) {
            const int code = Code(codeLine);
            if (!NextLine(value))
                Fail(QStringLiteral("DXF文件不完整：第%1行的组码没有数值").arg(m_lineNo));
            if (code == 0) {
                if (inEntities)
                    Finish(current);
                current = TRawEntity();
                const QStringView v = value.trimmed();
                if (v == QLatin1String("SECTION")) {
                    sectionName = true;
                } else if (v == QLatin1String("ENDSEC")) {
                    if (inEntities)
                        entitiesClosed = true;
                    inEntities = false;
                } else if (v == QLatin1String("EOF")) {
                    sawEof = true;
                    break;
                } else if (inEntities) {
                    current.type = v.toString();
                }
                continue;
            }
            if (sectionName && code == 2) {
                sectionName = false;
                inEntities = value.trimmed() == QLatin1String("ENTITIES");
                continue;
            }
            if (inEntities && Wanted(current.type))
                Group(current, code, value.toString(), m_lineNo);
        }
        if (inEntities || (!sawEof && !entitiesClosed))
            Fail(QStringLiteral("DXF文件不完整：文件在第%1行之后中断").arg(m_lineNo));
        return m_entities;
    }

private:
    // The next line without its line break; false at the end of the text.
    bool NextLine(QStringView& line)
    {
        if (m_pos >= m_text.size())
            return false;
        qsizetype end = m_text.indexOf(QLatin1Char('\n'), m_pos);
        if (end < 0)
            end = m_text.size();
        line = QStringView(m_text).mid(m_pos, end - m_pos);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        m_pos = end + 1;
        ++m_lineNo;
        return true;
    }

    int Code(QStringView text) const
    {
        bool ok = false;
        const int code = text.trimmed().toInt(&ok);
        if (!ok || code < 0 || code > 1071)
            Fail(QStringLiteral("DXF文件格式错误：第%1行不是有效的组码").arg(m_lineNo));
        return code;
    }

    static double Number(const QString& value, qsizetype line)
    {
        bool ok = false;
        const double v = value.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(v) || std::fabs(v) > kMaxMagnitude)
            Fail(QStringLiteral("DXF文件格式错误：第%1行的数值无效").arg(line));
        return v;
    }

    void Group(TRawEntity& e, int code, const QString& value, qsizetype line)
    {
        switch (code) {
        case 1: e.text1 = value; return;
        case 3: e.text3 += value; return;
        case 10:
        case 20:
        case 30:
            if (e.type == QLatin1String("LWPOLYLINE")) {
                const double v = Number(value, line);
                if (code == 10) {
                    if (++m_vertices > kDxfMaxVertices)
                        Fail(QStringLiteral("DXF文件中的顶点过多，无法导入"));
                    e.vertices.append(v);
                    e.vertices.append(0);
                    e.bulges.append(0);
                    e.pendingX = true;
                } else if (code == 20 && e.pendingX) {
                    e.vertices.last() = v;
                    e.pendingX = false;
                }
                return;
            }
            e.p10[code / 10 - 1] = Number(value, line);
            return;
        case 11:
        case 21:
        case 31:
            e.p11[(code - 11) / 10] = Number(value, line);
            e.has11 = true;
            return;
        case 42:
            // The bulge of the segment that starts at the last vertex.
            if (e.type == QLatin1String("LWPOLYLINE") && !e.bulges.isEmpty())
                e.bulges.last() = Number(value, line);
            return;
        case 40: e.v40 = Number(value, line); return;
        case 50: e.v50 = Number(value, line); return;
        case 51: e.v51 = Number(value, line); return;
        case 70:
            // An integer flag word: a value no int holds is no flag word.
            if (!TryTruncToInt(Number(value, line), e.flags70))
                Fail(QStringLiteral("DXF文件格式错误：第%1行的数值无效").arg(line));
            return;
        case 210:
        case 220:
        case 230: e.extrusion[(code - 210) / 10] = Number(value, line); return;
        default: return;
        }
    }

    void Finish(const TRawEntity& e)
    {
        if (!Wanted(e.type))
            return;
        if (m_entities.size() >= kDxfMaxEntities)
            Fail(QStringLiteral("DXF文件中的图元过多，无法导入"));
        const TOcs ocs(e.extrusion);
        TCadEntity c;
        const double r = std::fabs(e.v40);
        if (e.type == QLatin1String("LINE")) {
            c.EntityName = QStringLiteral("AcDbLine");
            c.StartPoint = {e.p10[0], e.p10[1]};
            c.EndPoint = {e.p11[0], e.p11[1]};
        } else if (e.type == QLatin1String("CIRCLE")) {
            c.EntityName = QStringLiteral("AcDbCircle");
            c.Center = ocs.ToWorld(e.p10[0], e.p10[1]);
            c.Radius = r;
        } else if (e.type == QLatin1String("ARC")) {
            c.EntityName = QStringLiteral("AcDbArc");
            const double a1 = e.v50 * std::numbers::pi / 180, a2 = e.v51 * std::numbers::pi / 180;
            double sweep = std::fmod(a2 - a1, 2 * std::numbers::pi);
            if (sweep < 0)
                sweep += 2 * std::numbers::pi;
            c.Center = ocs.ToWorld(e.p10[0], e.p10[1]);
            c.StartPoint = ocs.ToWorld(e.p10[0] + r * std::cos(a1), e.p10[1] + r * std::sin(a1));
            c.EndPoint = ocs.ToWorld(e.p10[0] + r * std::cos(a2), e.p10[1] + r * std::sin(a2));
            c.Radius = r;
            c.ArcLength = r * sweep;
            c.Clockwise = ocs.mirrored;
        } else if (e.type == QLatin1String("TEXT")) {
            c.EntityName = QStringLiteral("AcDbText");
            c.InsertionPoint = ocs.ToWorld(e.p10[0], e.p10[1]);
            c.Height = e.v40;
            c.Rotation = ocs.WorldAngle(e.v50 * std::numbers::pi / 180);
            c.TextString = ResolveEscapes(e.text1);
        } else if (e.type == QLatin1String("MTEXT")) {
            c.EntityName = QStringLiteral("AcDbMText");
            // The insertion point and the direction of a multi-line text are
            // in world coordinates.
            c.InsertionPoint = {e.p10[0], e.p10[1]};
            c.Height = e.v40;
            c.Rotation = e.has11 && (e.p11[0] != 0 || e.p11[1] != 0) ? std::atan2(e.p11[1], e.p11[0])
                                                                     : e.v50 * std::numbers::pi / 180;
            c.TextString = PlainMText(ResolveEscapes(e.text3 + e.text1));
        } else {
            c.EntityName = QStringLiteral("AcDbPolyline");
            for (qsizetype k = 0; k + 1 < e.vertices.size(); k += 2) {
                const TUserDefPoint p = ocs.ToWorld(e.vertices[k], e.vertices[k + 1]);
                c.Coordinates << p.X << p.Y;
                // A mirrored plane turns the arcs the other way in the world.
                const double b = e.bulges.value(k / 2, 0);
                c.Bulges << (ocs.mirrored ? -b : b);
            }
            c.Closed = (e.flags70 & 1) != 0;
        }
        m_entities.append(c);
    }

    QString m_text;
    qsizetype m_pos = 0;
    qsizetype m_lineNo = 0;
    QList<TCadEntity> m_entities;
    qsizetype m_vertices = 0;
};
} // namespace

QList<TCadEntity> ReadDxfEntities(const QByteArray& bytes) { return TDxfParser(bytes).Read(); }

QList<TCadEntity> ReadDxfFile(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        Fail(QStringLiteral("无法打开文件:\"%1\"").arg(fileName));
    if (f.size() > kDxfMaxFileBytes)
        Fail(QStringLiteral("DXF文件过大，无法导入"));
    return ReadDxfEntities(f.readAll());
}
