#include "AngleText.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineRelations.h"
#include "kernel/LineTransform.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <QRegularExpression>

#include <cmath>

namespace {

constexpr long double kPiExt = 3.1415926535897932385L;

// Largest angle, in degrees, that the degree-minute-second texts take: the
// seconds are written to 1/100, which larger values no longer hold.
constexpr long double kMaxDegrees = 1e10L;

[[noreturn]] void RaiseAngleRange(const QString& text)
{
    throw EConvertError(QStringLiteral("角度“%1”超出范围.").arg(text));
}

QString DmsText(double x, const QString& sep1, const QString& sep2, const QString& sep3, bool keepSmallSeconds)
{
    if (!(std::fabs(x) * 180.0L / kPiExt < kMaxDegrees))
        RaiseAngleRange(FloatToStr(x));
    double a = std::fabs(x) * 180 / M_PI;
    if (std::fabs(a - 360) < 1e-5)
        a = 0;
    double d = std::trunc(a);
    double m = std::trunc((a - d) * 60);
    const double t = std::trunc((a - d - m / 60) * 360000 + 1e-6) / 100;
    double s;
    if (m == 59 && t >= 59.9) {
        d += 1;
        m = 0;
        s = 0;
    } else if (m < 59 && t >= 59.9) {
        m += 1;
        s = 0;
    } else {
        s = RoundHalfEven((a - d - m / 60) * 360000) / 100.0;
    }
    if (!keepSmallSeconds && std::fabs(s) <= 0.05)
        s = 0;
    QString text = FloatToStr(d) + sep1 + FloatToStr(m) + sep2 + FloatToStr(s) + sep3;
    if (x < 0)
        text.prepend(QLatin1Char('-'));
    return text;
}

// Degrees, minutes and seconds of `a` degrees with seconds cut to 1/factor,
// computed in extended precision so that exact seconds are not cut one unit low.
void SplitDms(long double a, long double factor, double& d, double& m, double& s)
{
    const long double dd = std::trunc(a);
    const long double mm = std::trunc((a - dd) * 60);
    // The small allowance keeps a value that is exact in decimal but a few ulps
    // low in binary from being cut one unit low.
    const long double ss = std::trunc((a - dd - mm / 60) * 3600 * factor + 1e-6L) / factor;
    d = double(dd);
    m = double(mm);
    s = double(ss);
    if (m == 59 && ss > 59.98L) {
        d += 1;
        m = 0;
        s = 0;
    } else if (m < 59 && ss > 59.98L) {
        m += 1;
        s = 0;
    }
}

double PartValue(const QString& part) { return part.trimmed().isEmpty() ? 0 : StrToFloat(part); }

} // namespace

QString RadianToDmsStr(double x)
{
    return DmsText(x, QStringLiteral("°"), QStringLiteral("′"), QStringLiteral("″"), false);
}

QString RadianToDmsColonStr(double x) { return DmsText(x, QStringLiteral(":"), QStringLiteral(":"), QString(), false); }

QString RadianToDmsColonPaddedStr(double x)
{
    QStringList parts = RadianToDmsColonStr(x).split(QLatin1Char(':'));
    for (qsizetype k = 1; k < parts.size(); ++k) {
        const qsizetype dot = parts[k].indexOf(QLatin1Char('.'));
        const qsizetype whole = dot < 0 ? parts[k].size() : dot;
        if (whole < 2)
            parts[k].prepend(QString(2 - whole, QLatin1Char('0')));
    }
    return parts.join(QLatin1Char(':'));
}

QString RadianToDmsBlankStr(double x)
{
    return DmsText(x, QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "), false);
}

QString RadianToDmsSpaceStr(double x) { return DmsText(x, QStringLiteral(" "), QStringLiteral(" "), QString(), true); }

QString NormalizeDmsStr(const QString& text) { return RadianToDmsSpaceStr(DmsStrToRadian(text)); }

void RadianToDms(double& d, double& m, double& s, double x) { SplitDms(x * 180.0L / kPiExt, 100, d, m, s); }

void RadianToSignedDms(double& d, double& m, double& s, double x)
{
    if (x == 0) {
        d = m = s = 0;
        return;
    }
    SplitDms(std::fabs(x) * 180.0L / kPiExt, 100000, d, m, s);
    const double sign = x < 0 ? -1 : 1;
    d *= sign;
    m *= sign;
    s *= sign;
}

double DmsStrToRadian(const QString& text)
{
    QString t = text;
    long double sign = 1;
    if (t.startsWith(QLatin1Char('-'))) {
        sign = -1;
        t.remove(0, 1);
    }
    QStringList parts;
    QString cur;
    for (QChar c : t) {
        if ((c == QLatin1Char(':') || c == QLatin1Char(';') || c == QLatin1Char(',')) && parts.size() < 2) {
            parts.append(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    parts.append(cur);
    const long double deg = PartValue(parts.value(0));
    const long double min = parts.size() > 1 ? PartValue(parts[1]) : 0;
    const long double sec = parts.size() > 2 ? PartValue(parts[2]) : 0;
    const long double degrees = deg + min / 60 + sec / 3600;
    if (!(std::fabs(degrees) < kMaxDegrees))
        RaiseAngleRange(text);
    return static_cast<double>(sign * degrees * kPiExt / 180);
}

void SplitChainage(double chainage, double& km, double& metres)
{
    km = std::trunc(chainage / 1000);
    metres = RoundToDigits(chainage - km * 1000, 3);
    // Metres that round to a whole kilometre carry, on either side of 0.
    if (std::fabs(metres) == 1000) {
        km += metres > 0 ? 1 : -1;
        metres = 0;
    }
}

void SplitChainageUnrounded(double chainage, double& km, double& metres)
{
    km = std::trunc(chainage / 1000);
    metres = chainage - km * 1000;
    if (std::fabs(metres) > 1000 - 1e-6) {
        km += metres > 0 ? 1 : -1;
        metres = 0;
    }
}

QString ChainageToKStr(double chainage)
{
    double km, m;
    SplitChainage(chainage, km, m);
    return KFormText(km, m);
}

QString KFormText(double km, double metres, const std::function<QString(double)>& metresText, const QString& letters)
{
    const auto m = [&metresText](double v) { return metresText ? metresText(v) : FloatToStr(v); };
    if (km < 0)
        return QStringLiteral("-") + letters + FloatToStr(-km) + QStringLiteral("+") + m(-metres + 0.0);
    return letters + FloatToStr(km) + QStringLiteral("+") + m(metres);
}

bool ReadKForm(const QString& text, double& chainage)
{
    static const QRegularExpression form(QStringLiteral("^\\s*(-?)[A-Za-z]*(-?\\d+)\\+(.+?)m?\\s*$"));
    const QRegularExpressionMatch f = form.match(text);
    double km = 0, m = 0;
    if (!f.hasMatch() || !TryStrToFloat(f.captured(2), km) || !TryStrToFloat(f.captured(3), m) ||
        !std::isfinite(km * 1000 + m))
        return false;
    chainage = f.captured(1).isEmpty() ? km * 1000 + m : -(km * 1000 + m);
    return true;
}

void SplitKStr(const QString& text, double& km, double& metres)
{
    // "-K2+500" is the chainage K2+500 negated.
    if (const QString t = text.trimmed(); t.startsWith(QLatin1Char('-')) && t.size() > 1 && t[1].isLetter()) {
        SplitKStr(t.mid(1), km, metres);
        km = -km;
        metres = -metres;
        return;
    }
    const qsizetype p = text.indexOf(QLatin1Char('+'));
    if (p < 0)
        throw EConvertError(QStringLiteral("“%1”不是一个有效的里程.").arg(text));
    // The prefix ends at the last K before the "+", else after the leading letters.
    qsizetype start = text.left(p).lastIndexOf(QLatin1Char('K'), -1, Qt::CaseInsensitive) + 1;
    if (start == 0)
        while (start < p && text[start].isLetter())
            ++start;
    km = StrToFloat(text.mid(start, p - start));
    metres = StrToFloat(text.mid(p + 1, 255));
    if (!std::isfinite(km * 1000 + metres))
        throw EConvertError(QStringLiteral("“%1”不是一个有效的里程.").arg(text));
}

QString KStrToDistanceStr(const QString& text)
{
    if (!text.contains(QLatin1Char('+')) && !text.contains(QLatin1Char('K'), Qt::CaseInsensitive))
        return text;
    double km = 0, metres = 0;
    SplitKStr(text, km, metres);
    return FloatToStr(km * 1000 + metres);
}

double GetLineAzimuth(const TLine& line, QString& text)
{
    const double a = GetLineAngle(line);
    double az = a <= kPi / 2 ? kPi / 2 - a : 5 * kPi / 2 - a;
    // North computed a rounding error past π/2 is 0, not a full turn.
    if (2 * kPi - az < 1e-12)
        az = 0;
    text = QStringLiteral("α=") + RadianToDmsStr(az);
    return az;
}

QString GetLineAzimuthDmsStr(const TLine& line)
{
    QString text;
    return RadianToDmsStr(GetLineAzimuth(line, text));
}

QString GetLineAzimuthStr(const TLine& line)
{
    QString text;
    return RadianToDmsColonStr(GetLineAzimuth(line, text));
}

void GetLineAzimuthDms(double& d, double& m, double& s, const TLine& line, QString& text)
{
    const double az = GetLineAzimuth(line, text);
    RadianToDms(d, m, s, az);
    text = RadianToDmsStr(az);
}

QString GetDeflectionAngleStr(const TLine& line1, const TLine& line2)
{
    const TLine continuation = MoveLineFromPointToPoint(line1, GetLineStartPoint(line1), GetLineEndPoint(line1));
    const double alpha = GetMinAngleOfTwoLines(continuation, line2);
    const TUserDefPoint p1 = GetPointOfLineAtLength(continuation, 10);
    const TUserDefPoint p2 = GetPointOfLineAtLength(line2, 10);
    const TUserDefPoint turned = RotateAroundCenterPoint(GetLineStartPoint(continuation), p1, alpha);
    return RadianToDmsColonStr(IsSamePoint(turned, p2) ? -alpha : alpha);
}

TOLines TabTextToOlines(const QString& text)
{
    TOLines o;
    for (const QString& field : text.split(QLatin1Char('\t'))) {
        TLine line = CreateDefaultLine();
        line.lineStr = KStrToDistanceStr(field);
        AppendLineToOlines(o, line);
    }
    return o;
}
