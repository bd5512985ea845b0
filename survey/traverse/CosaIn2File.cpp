#include "traverse/CosaIn2File.h"

#include "persist/AnsiTextFile.h"
#include "projection/GaoSiHuanDaP.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <cmath>

namespace {

const double kPi = std::acos(-1.0);

// A packed angle split into its written parts: sign, whole degrees, the two
// minute digits and the seconds (digits after the fourth decimal are the
// seconds' decimals).
struct TPackedParts
{
    bool negative = false;
    QString degrees;
    int minutes = 0;
    double seconds = 0;
};

TPackedParts SplitPacked(const QString& text)
{
    const double v = StrToFloat(text.trimmed());
    if (!std::isfinite(v))
        throw EConvertError(QStringLiteral("“%1”不是一个有效的数值.").arg(text.trimmed()));
    TPackedParts p;
    p.negative = v < 0;
    // The decimal digits as written (15 significant digits), never a
    // scientific form.
    QString t = FloatToStr(std::fabs(v));
    if (t.contains(QLatin1Char('E'))) {
        t = QString::number(std::fabs(v), 'f', 15);
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
    }
    const qsizetype dot = t.indexOf(QLatin1Char('.'));
    p.degrees = dot < 0 ? t : t.left(dot);
    QString frac = dot < 0 ? QString() : t.mid(dot + 1);
    while (frac.size() < 4)
        frac += QLatin1Char('0');
    p.minutes = frac.left(2).toInt();
    p.seconds = (frac.mid(2, 2) + QLatin1Char('.') + frac.mid(4)).toDouble();
    return p;
}

// A value the file carries as typed: present, a number, no field separator.
QString NumberField(const QString& text, const QString& what)
{
    const QString t = text.trimmed();
    double v = 0;
    if (t.isEmpty() || !TryStrToFloat(t, v) || !std::isfinite(v))
        throw TarvolaError(QStringLiteral("%1“%2”不是有效的数值，无法保存科傻平差文件！").arg(what, t));
    return t;
}

double NumberOf(const QString& text, const QString& what) { return StrToFloat(NumberField(text, what)); }

[[noreturn]] void LineError(int line, const QString& what)
{
    throw TarvolaError(QStringLiteral("科傻平差文件第%1行%2").arg(line).arg(what));
}

// One line of the file with its number in the file (1-based).
struct TFileLine
{
    int no = 0;
    QString text;
};

double LineNumber(const TFileLine& l, const QString& text)
{
    double v = 0;
    if (!TryStrToFloat(text.trimmed(), v) || !std::isfinite(v))
        LineError(l.no, QStringLiteral("的“%1”不是有效的数值！").arg(text.trimmed()));
    return v;
}

// A direction reading: packed, 0 <= r < 360°, minutes and seconds below 60.
double ReadingDegrees(const TFileLine& l, const QString& text)
{
    const double v = LineNumber(l, text);
    const TPackedParts p = SplitPacked(text);
    if (v < 0 || v >= 360 || p.minutes >= 60 || p.seconds >= 60)
        LineError(l.no, QStringLiteral("的方向观测值“%1”不是0到360度之间的度.分秒！").arg(text.trimmed()));
    return PackedDmsToDegree(v);
}

} // namespace

QString DmsTextToPackedText(const QString& text)
{
    QChar sep;
    if (text.contains(QLatin1Char(',')))
        sep = QLatin1Char(',');
    else if (text.contains(QLatin1Char(':')))
        sep = QLatin1Char(':');
    else
        return QString();
    QString t = text.trimmed();
    const bool negative = t.startsWith(QLatin1Char('-'));
    if (negative)
        t = t.mid(1);
    const qsizetype first = t.indexOf(sep);
    const qsizetype second = first < 0 ? -1 : t.indexOf(sep, first + 1);
    if (second < 0)
        throw EConvertError(QStringLiteral("角度“%1”应为“度,分,秒”！").arg(text.trimmed()));
    const auto part = [](const QString& s) { return s.trimmed().isEmpty() ? 0.0 : StrToFloat(s.trimmed()); };
    const double v =
        part(t.left(first)) + part(t.mid(first + 1, second - first - 1)) / 100 + part(t.mid(second + 1)) / 10000;
    return FloatToStr(negative ? -v : v);
}

QString PackedTextToDmsText(const QString& text)
{
    const TPackedParts p = SplitPacked(text);
    return QStringLiteral("%1%2,%3,%4")
        .arg(p.negative ? QStringLiteral("-") : QString(), p.degrees, QString::number(p.minutes),
             FloatToStr(p.seconds));
}

QStringList In2FileLines(const TRigorousTraverseInput& in)
{
    const int n = in.count();
    if (n < 3 || n > 1000)
        throw TarvolaError(QStringLiteral("测站数应在3到1000之间！"));
    for (int i = 0; i < n; ++i) {
        const QString name = in.names.value(i).trimmed();
        if (name.isEmpty() || name.contains(QLatin1Char(',')))
            throw TarvolaError(
                QStringLiteral("第%1站的测站名“%2”为空或含有逗号，无法保存科傻平差文件！").arg(i + 1).arg(name));
    }
    const double mBeta = NumberOf(in.mBeta, QStringLiteral("测角精度"));
    QStringList out;
    out << FloatToStr(mBeta / std::sqrt(2.0)) + QLatin1Char(',') + NumberField(in.sideA, QStringLiteral("测边精度a")) +
               QLatin1Char(',') + NumberField(in.sideB, QStringLiteral("测边精度b"));
    const QString first = in.names[0].trimmed(), last = in.names[n - 1].trimmed();
    const QString BX = NumberField(in.BX, QStringLiteral("BX")), BY = NumberField(in.BY, QStringLiteral("BY"));
    const QString CX = NumberField(in.CX, QStringLiteral("CX")), CY = NumberField(in.CY, QStringLiteral("CY"));
    QString AX, AY, DX, DY;
    if (in.byCoordinates) {
        AX = NumberField(in.Edit1, QStringLiteral("AX")), AY = NumberField(in.Edit2, QStringLiteral("AY"));
        DX = NumberField(in.Edit3, QStringLiteral("DX")), DY = NumberField(in.Edit4, QStringLiteral("DY"));
    } else {
        // A and D 1000 m out along the known azimuths.
        if (in.Edit1.trimmed().isEmpty() || in.Edit3.trimmed().isEmpty())
            throw TarvolaError(QStringLiteral("已知方位角不完整，无法保存科傻平差文件！"));
        const double ab = GetRealAngleOfDuFenMiao(in.Edit1) * kPi / 180;
        const double cd = GetRealAngleOfDuFenMiao(in.Edit3) * kPi / 180;
        const double bx = StrToFloat(BX), by = StrToFloat(BY), cx = StrToFloat(CX), cy = StrToFloat(CY);
        AX = FloatToStr(bx - 1000 * std::cos(ab)), AY = FloatToStr(by - 1000 * std::sin(ab));
        DX = FloatToStr(cx + 1000 * std::cos(cd)), DY = FloatToStr(cy + 1000 * std::sin(cd));
    }
    const QString comma(QLatin1Char(','));
    out << QStringLiteral("A,") + AX + comma + AY << first + comma + BX + comma + BY << last + comma + CX + comma + CY
        << QStringLiteral("D,") + DX + comma + DY;
    for (int i = 0; i < n; ++i) {
        const QString name = in.names[i].trimmed();
        const QString angle = in.angles.value(i).trimmed();
        QString packed;
        try {
            // The forward reading is the left angle: 360° − β for right angles.
            packed = in.rightAngles ? DmsTextToPackedText(GetDuFenMiaoOfAngleEx(360 - GetRealAngleOfDuFenMiao(angle)))
                                    : DmsTextToPackedText(angle);
        } catch (const TarvolaError&) {}
        if (packed.isEmpty() || angle.isEmpty())
            throw TarvolaError(
                QStringLiteral("第%1站的观测角度“%2”应为“度,分,秒”，无法保存科傻平差文件！").arg(i + 1).arg(angle));
        const QString back = i == 0 ? QStringLiteral("A") : in.names[i - 1].trimmed();
        const QString forward = i == n - 1 ? QStringLiteral("D") : in.names[i + 1].trimmed();
        out << name << back + QStringLiteral(",L,0") << forward + QStringLiteral(",L,") + packed;
        if (i < n - 1)
            out << forward + QStringLiteral(",S,") +
                       NumberField(in.sides.value(i), QStringLiteral("第%1条边的观测边长").arg(i + 1));
    }
    return out;
}

void WriteIn2File(const QString& fileName, const TRigorousTraverseInput& in)
{
    // Every line is formed before the file is touched, and the file is
    // replaced in one step.
    WriteTextFileLines(fileName, In2FileLines(in));
}

TRigorousTraverseInput In2FileInput(const QStringList& lines)
{
    QList<TFileLine> rows;
    for (int i = 0; i < lines.size(); ++i)
        if (!lines[i].trimmed().isEmpty())
            rows.append({i + 1, lines[i].trimmed()});
    if (rows.isEmpty())
        throw TarvolaError(QStringLiteral("科傻平差文件为空！"));

    TRigorousTraverseInput in;
    in.byCoordinates = true;
    in.sideForm = spQuadratic;
    in.rightAngles = false;

    // Line 1: m_dir, a, b.
    const QStringList head = rows[0].text.split(QLatin1Char(','));
    if (head.size() != 3)
        LineError(rows[0].no, QStringLiteral("应为“测向中误差,测边固定误差,测边比例误差”！"));
    const double mDir = LineNumber(rows[0], head[0]);
    LineNumber(rows[0], head[1]);
    LineNumber(rows[0], head[2]);
    if (mDir < 0 || !std::isfinite(mDir * std::sqrt(2.0)))
        LineError(rows[0].no, QStringLiteral("的测向中误差“%1”无效！").arg(head[0].trimmed()));
    in.mBeta = FloatToStr(mDir * std::sqrt(2.0));
    in.sideA = head[1].trimmed(), in.sideB = head[2].trimmed();

    // Four known points: A, B, C, D.
    QString* boxes[4][2] = {{&in.Edit1, &in.Edit2}, {&in.BX, &in.BY}, {&in.CX, &in.CY}, {&in.Edit3, &in.Edit4}};
    int r = 1;
    for (int k = 0; k < 4; ++k, ++r) {
        if (r >= rows.size())
            throw TarvolaError(QStringLiteral("科傻平差文件应有4个已知点（A、B、C、D）！"));
        const QStringList f = rows[r].text.split(QLatin1Char(','));
        if (f.size() != 3 || rows[r].text.contains(QLatin1String(",L,")) || rows[r].text.contains(QLatin1String(",S,")))
            LineError(rows[r].no, QStringLiteral("应为已知点“点名,X,Y”：科傻平差文件应有4个已知点（A、B、C、D）！"));
        LineNumber(rows[r], f[1]);
        LineNumber(rows[r], f[2]);
        *boxes[k][0] = f[1].trimmed();
        *boxes[k][1] = f[2].trimmed();
    }

    // Station blocks. The readings pair up within each station.
    QList<QList<double>> readings;
    QList<int> stationLines;
    for (; r < rows.size(); ++r) {
        const TFileLine& l = rows[r];
        const bool hasS = l.text.contains(QLatin1String(",S,")), hasL = l.text.contains(QLatin1String(",L,"));
        if (hasS && hasL)
            continue;
        if (!hasS && !hasL) {
            if (l.text.contains(QLatin1Char(',')))
                LineError(l.no, QStringLiteral("无法识别：应为测站名、方向观测（,L,）或距离观测（,S,）！"));
            if (in.names.size() == 1000)
                LineError(l.no, QStringLiteral("：测站数多于1000！"));
            in.names << l.text;
            in.angles << QString();
            in.sides << QString();
            readings.append(QList<double>());
            stationLines << l.no;
            continue;
        }
        if (in.names.isEmpty())
            LineError(l.no, QStringLiteral("的观测值前没有测站名！"));
        const QString marker = hasS ? QStringLiteral(",S,") : QStringLiteral(",L,");
        const QString value = l.text.mid(l.text.indexOf(marker) + 3).trimmed();
        if (hasS) {
            if (!in.sides.last().isEmpty())
                LineError(l.no, QStringLiteral("：测站“%1”的距离观测多于一个！").arg(in.names.last()));
            if (!(LineNumber(l, value) > 0))
                LineError(l.no, QStringLiteral("的距离“%1”必须大于0！").arg(value));
            in.sides.last() = value;
        } else {
            QList<double>& rd = readings.last();
            if (rd.size() == 2)
                LineError(l.no, QStringLiteral("：测站“%1”的方向观测多于两个！").arg(in.names.last()));
            rd << ReadingDegrees(l, value);
            if (rd.size() == 2) {
                // The angle from the back to the forward reading, 0 … 360°.
                double a = std::fmod(rd[1] - rd[0], 360.0);
                if (a < 0)
                    a += 360;
                double packed = DegreeToPackedDms(a);
                if (packed >= 360)
                    packed = 0;
                in.angles.last() = PackedTextToDmsText(FloatToStr(packed));
            }
        }
    }
    for (int i = 0; i < in.names.size(); ++i)
        if (readings[i].size() != 2)
            LineError(stationLines[i], QStringLiteral("：测站“%1”应有后视和前视两个方向观测！").arg(in.names[i]));
    if (in.names.size() < 3)
        throw TarvolaError(QStringLiteral("科傻平差文件中的测站少于3个，不是附合导线！"));
    return in;
}

TRigorousTraverseInput ReadIn2File(const QString& fileName) { return In2FileInput(ReadTextFileLines(fileName)); }
