// Angles as degree-minute-second text, and floats behind an optional prefix.
#include "GEOUnit.h"

#include "NumberText.h"
#include "TarvolaError.h"

#include <cmath>

QString FormatAngleText(const QString& sep1, const QString& sep2, const QString& sep3, double angle)
{
    if (!std::isfinite(angle))
        throw TarvolaError(QStringLiteral("角度不是一个有效数值."));
    const double a = std::fabs(angle) * 180 / M_PI;
    const double whole = std::trunc(a);
    if (whole > 9.0e18)
        throw TarvolaError(QStringLiteral("角度不是一个有效数值."));
    int64_t d = int64_t(whole);
    int64_t m = int64_t(std::trunc((a - whole) * 60));
    double s = ((a - whole) - double(m) / 60) * 3600;
    s = double(RoundHalfEven(s * 100)) / 100;
    if (s >= 60) {
        s -= 60;
        if (m == 59) {
            m = 0;
            ++d;
        } else {
            ++m;
        }
    }
    // Built piece by piece: a separator is text, never a format pattern.
    QString text = QString::number(d) + sep1 + QString::number(m) + sep2 + FormatFixed(s, 2) + sep3;
    if (angle < 0)
        text.prepend(QLatin1Char('-'));
    return text;
}

QString FormatAngleTextBySep(const QString& sep, double angle) { return FormatAngleText(sep, sep, QString(), angle); }

double ParseAngleText(const QString& text, const QString& sep)
{
    const auto quoted = [](const QString& s) { return QStringLiteral("“") + s + QStringLiteral("”"); };
    QStringList parts;
    if (!text.isEmpty())
        parts = sep.isEmpty() ? QStringList{text} : text.split(sep);
    if (parts.size() < 1 || parts.size() > 3)
        throw TarvolaError(quoted(text) + QStringLiteral("不是一个以") + quoted(sep) +
                           QStringLiteral("为分割符的角度."));

    int64_t deg = 0;
    if (!TryStrToInt(parts[0], deg))
        throw TarvolaError(quoted(text) + QStringLiteral("中的度") + quoted(parts[0]) +
                           QStringLiteral("不是一个可用整数."));
    int64_t minutes = 0;
    if (parts.size() > 1 && (!TryStrToInt(parts[1], minutes) || minutes < 0 || minutes >= 60))
        throw TarvolaError(quoted(text) + QStringLiteral("中的分") + quoted(parts[1]) +
                           QStringLiteral("不是一个可用数值."));
    double seconds = 0;
    if (parts.size() > 2 && (!TryStrToFloat(parts[2], seconds) || seconds < 0 || seconds > 60))
        throw TarvolaError(quoted(text) + QStringLiteral("中的秒") + quoted(parts[2]) +
                           QStringLiteral("不是一个可用数值."));

    const double degrees = std::fabs(double(deg)) + double(minutes) / 60 + seconds / 3600;
    const double rad = degrees * M_PI / 180;
    return parts[0].trimmed().startsWith(QLatin1Char('-')) ? -rad : rad;
}

bool ParseFloatWithPrefix(const QString& text, bool& hasPrefix, double& value, const QString& prefix)
{
    const QString t = text.trimmed();
    value = 0;
    hasPrefix = false;
    if (TryStrToFloat(t, value))
        return true;
    value = 0;
    hasPrefix = !prefix.isEmpty() && t.startsWith(prefix, Qt::CaseInsensitive);
    // Only a text that carries the prefix loses it; any other text is not a number.
    if (!hasPrefix)
        return false;
    if (TryStrToFloat(t.mid(prefix.size()), value))
        return true;
    value = 0;
    return false;
}
