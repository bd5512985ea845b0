#include "NumberText.h"

#include "TarvolaError.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

// A rounded value the 64-bit integer range holds; NaN and infinities fail.
int64_t ToInt64(double rounded)
{
    constexpr double lim = 9223372036854775808.0; // 2^63
    if (!(rounded >= -lim && rounded < lim))
        throw EConvertError(QStringLiteral("数值%1超出整数范围").arg(rounded));
    return static_cast<int64_t>(rounded);
}

} // namespace

int64_t RoundHalfEven(double value) { return ToInt64(std::nearbyint(value)); }

int64_t RoundHalfAway(double value) { return ToInt64(std::round(value)); }

bool TryTruncToInt(double value, int& result)
{
    const double t = std::trunc(value);
    // NaN fails both comparisons.
    if (!(t >= double(std::numeric_limits<int>::min()) && t <= double(std::numeric_limits<int>::max())))
        return false;
    result = int(t);
    return true;
}

namespace {

struct Decimal
{
    bool negative = false;
    QByteArray digits; // significant digits, no leading zero (empty for 0)
    int exponent = 0;  // value = 0.d1d2d3... x 10^(exponent + 1)
};

Decimal ScanDecimal(const char* buf, bool negative)
{
    Decimal d;
    d.negative = negative;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.digits.append(*p);
    d.exponent = std::atoi(p + 1);
    return d;
}

// Decimal digits of a finite value, rounded to `significant` digits (the C
// library rounds the exact binary value correctly). Where rounding up would
// give a number beyond the largest double, which no reader accepts, the
// digits are cut instead, so that every written value reads back.
Decimal ToDecimal(double value, int significant)
{
    if (value == 0)
        return Decimal{};
    const bool negative = std::signbit(value);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, std::fabs(value));
    if (std::isfinite(std::strtod(buf, nullptr)))
        return ScanDecimal(buf, negative);
    // The exact expansion to far more digits, cut to the digits asked for.
    char exact[128];
    std::snprintf(exact, sizeof exact, "%.*e", significant + 24, std::fabs(value));
    Decimal d = ScanDecimal(exact, negative);
    d.digits.truncate(significant);
    return d;
}

QString Strip(QByteArray digits)
{
    while (digits.size() > 1 && digits.endsWith('0'))
        digits.chop(1);
    return QString::fromLatin1(digits);
}

} // namespace

QString FloatToStr(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0)
        return QStringLiteral("0");
    const Decimal d = ToDecimal(value, 15);
    QString out = d.negative ? QStringLiteral("-") : QString();
    const QString digits = Strip(d.digits);
    if (d.exponent >= -4 && d.exponent <= 14) {
        if (d.exponent < 0) {
            out += QStringLiteral("0.") + QString(-d.exponent - 1, QLatin1Char('0')) + digits;
        } else {
            const int intCount = d.exponent + 1;
            if (digits.size() <= intCount) {
                out += digits + QString(intCount - digits.size(), QLatin1Char('0'));
            } else {
                out += digits.left(intCount) + QLatin1Char('.') + digits.mid(intCount);
            }
        }
        return out;
    }
    out += digits.left(1);
    if (digits.size() > 1)
        out += QLatin1Char('.') + digits.mid(1);
    out += QLatin1Char('E') + QString::number(d.exponent);
    return out;
}

QString FormatFixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return FloatToStr(value);
    if (decimals < 0)
        decimals = 0;
    // 18 significant digits, then decimal rounding with halves away from zero.
    const Decimal d = ToDecimal(value, 18);
    QByteArray digits = d.digits;
    int intCount = d.exponent + 1; // digits before the point
    const int keep = intCount + decimals;
    if (digits.isEmpty() || keep < 0) {
        digits.clear();
    } else {
        const bool up = keep < digits.size() && digits[keep] >= '5';
        digits.truncate(keep);
        if (up) {
            int i = keep - 1;
            while (i >= 0 && digits[i] == '9') {
                digits[i] = '0';
                --i;
            }
            if (i >= 0) {
                digits[i] = char(digits[i] + 1);
            } else {
                digits.prepend('1');
                ++intCount;
            }
        }
    }
    // Lay the digits out as integral part and decimals.
    QString intPart, fracPart;
    for (int i = 0; i < intCount; ++i)
        intPart += i < digits.size() ? QChar(digits[i]) : QChar('0');
    for (int i = 0; i < decimals; ++i) {
        const int idx = intCount + i;
        fracPart += (idx >= 0 && idx < digits.size()) ? QChar(digits[idx]) : QChar('0');
    }
    if (intPart.isEmpty())
        intPart = QStringLiteral("0");
    QString out = intPart;
    if (decimals > 0)
        out += QLatin1Char('.') + fracPart;
    bool allZero = true;
    for (QChar c : out)
        if (c != QLatin1Char('0') && c != QLatin1Char('.'))
            allZero = false;
    if (d.negative && !allZero)
        out.prepend(QLatin1Char('-'));
    return out;
}

double RoundFixed(double value, int decimals) { return FormatFixed(value, decimals).toDouble(); }

double RoundToDigits(double value, int digits)
{
    if (!std::isfinite(value) || value > 1e30)
        return value;
    constexpr long double lim = 9.2233720368547758e18L;
    if (value == std::trunc(value) || digits == 0) {
        const long double r = std::nearbyint(static_cast<long double>(value));
        if (r >= lim || r < -lim)
            return value;
        return static_cast<double>(r);
    }
    if (digits < 1 || digits > 12)
        return value;
    long double scale = 1;
    for (int i = 0; i < digits; ++i)
        scale *= 10;
    const long double r = std::nearbyint(static_cast<long double>(value) * scale);
    if (r >= lim || r < -lim)
        return value;
    return static_cast<double>(r / scale);
}

double RoundByFormat(double value, int digits)
{
    if (!std::isfinite(value))
        return value;
    return FormatFixed(value, digits).toDouble();
}

double RoundToSignificant(double value, int digits)
{
    if (!std::isfinite(value) || value == 0 || digits < 1)
        return value;
    const Decimal d = ToDecimal(value, std::min(digits, 40));
    const QByteArray text = (d.negative ? "-0." : "0.") + d.digits + 'e' + QByteArray::number(d.exponent + 1);
    return std::strtod(text.constData(), nullptr);
}

double RoundForStorage(double value)
{
    if (value != 0 && std::fabs(value) < 1e-3)
        return RoundToSignificant(value, 8);
    return RoundToDigits(value, 8);
}

namespace {

// Parses [blanks][sign]digits[.digits][(E|e)[sign]digits]; `end` receives the
// position after the number. Returns false when no number starts there.
bool ScanNumber(const QString& t, int start, int& end)
{
    int i = start;
    const int n = t.size();
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        ++i;
    int mant = 0;
    while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
        ++i;
        ++mant;
    }
    if (i < n && t[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
            ++i;
            ++mant;
        }
    }
    if (mant == 0)
        return false;
    if (i < n && (t[i] == QLatin1Char('E') || t[i] == QLatin1Char('e'))) {
        int j = i + 1;
        if (j < n && (t[j] == QLatin1Char('+') || t[j] == QLatin1Char('-')))
            ++j;
        int ed = 0;
        while (j < n && t[j].isDigit() && t[j].unicode() < 128) {
            ++j;
            ++ed;
        }
        if (ed == 0)
            return false;
        i = j;
    }
    end = i;
    return true;
}

} // namespace

bool IsStrictNumber(const QString& text)
{
    int i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    int end = 0;
    return ScanNumber(text, i, end) && end == text.size();
}

bool TryStrToFloat(const QString& text, double& value)
{
    const QString t = text.trimmed();
    int end = 0;
    if (!ScanNumber(t, 0, end) || end != t.size())
        return false;
    bool ok = false;
    const double v = t.toDouble(&ok); // QString::toDouble is locale-independent ("C")
    if (!ok || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

double StrToFloat(const QString& text)
{
    double v = 0;
    if (!TryStrToFloat(text, v))
        throw EConvertError(QStringLiteral("“%1”不是一个有效的数值.").arg(text));
    return v;
}

bool TryStrToInt(const QString& text, int64_t& value)
{
    const QString t = text.trimmed();
    bool ok = false;
    qlonglong v = 0;
    if (t.startsWith(QLatin1Char('$')))
        v = t.mid(1).toLongLong(&ok, 16);
    else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        v = t.mid(2).toLongLong(&ok, 16);
    else
        v = t.toLongLong(&ok, 10);
    if (!ok)
        return false;
    value = v;
    return true;
}

int64_t StrToInt(const QString& text)
{
    int64_t v = 0;
    if (!TryStrToInt(text, v))
        throw EConvertError(QStringLiteral("“%1”不是一个有效的整数.").arg(text));
    return v;
}

bool TryStrToBool(const QString& text, bool& value)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
        value = true;
        return true;
    }
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        value = false;
        return true;
    }
    int64_t i = 0;
    if (TryStrToInt(t, i)) {
        value = i != 0;
        return true;
    }
    double f = 0;
    if (TryStrToFloat(t, f)) {
        value = f != 0;
        return true;
    }
    return false;
}

bool StrToBool(const QString& text)
{
    bool v = false;
    if (!TryStrToBool(text, v))
        throw EConvertError(QStringLiteral("“%1”不是一个有效的布尔值.").arg(text));
    return v;
}

QString BoolToStr(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

namespace {

// The argument of an integer format: a number with a fraction is taken as
// the integer conversion takes it; one beyond the 64-bit range cannot be
// written as an integer.
qlonglong IntegerArgument(const QVariant& arg)
{
    const int type = arg.metaType().id();
    if (type == QMetaType::Double || type == QMetaType::Float) {
        const double v = arg.toDouble();
        constexpr double lim = 9223372036854775808.0; // 2^63
        if (!(v > -lim && v < lim))
            throw EConvertError(QStringLiteral("数值%1超出整数格式的范围").arg(FloatToStr(v)));
    }
    return arg.toLongLong();
}

// "%.nE": one digit, n decimals, "E", the exponent's sign and at least two digits.
QString ScientificText(double value, int decimals)
{
    if (!std::isfinite(value))
        return FloatToStr(value);
    decimals = std::clamp(decimals, 0, 40);
    if (value == 0) {
        QString zero = std::signbit(value) ? QStringLiteral("-0") : QStringLiteral("0");
        if (decimals > 0)
            zero += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
        return zero + QStringLiteral("E+00");
    }
    const Decimal d = ToDecimal(value, decimals + 1);
    QString out = d.negative ? QStringLiteral("-") : QString();
    out += QLatin1Char(d.digits[0]);
    if (decimals > 0)
        out += QLatin1Char('.') + QString::fromLatin1(d.digits.mid(1)).leftJustified(decimals, QLatin1Char('0'));
    out += QLatin1Char('E');
    out += QLatin1Char(d.exponent < 0 ? '-' : '+');
    out += QString::number(std::abs(d.exponent)).rightJustified(2, QLatin1Char('0'));
    return out;
}

} // namespace

QString FormatText(const QString& pattern, const QVariantList& args)
{
    QString out;
    int argIndex = 0;
    const int n = pattern.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = pattern[i];
        if (c != QLatin1Char('%')) {
            out += c;
            continue;
        }
        if (i + 1 < n && pattern[i + 1] == QLatin1Char('%')) {
            out += QLatin1Char('%');
            ++i;
            continue;
        }
        int j = i + 1;
        bool left = false;
        if (j < n && pattern[j] == QLatin1Char('-')) {
            left = true;
            ++j;
        }
        int width = -1;
        // Widths and precisions beyond kMaxWidth are taken as kMaxWidth.
        constexpr int kMaxWidth = 4096;
        while (j < n && pattern[j].isDigit() && pattern[j].unicode() < 128)
            width = std::min((width < 0 ? 0 : width * 10) + pattern[j++].digitValue(), kMaxWidth);
        int prec = -1;
        if (j < n && pattern[j] == QLatin1Char('.')) {
            ++j;
            prec = 0;
            while (j < n && pattern[j].isDigit() && pattern[j].unicode() < 128)
                prec = std::min(prec * 10 + pattern[j++].digitValue(), kMaxWidth);
        }
        if (j >= n) {
            out += pattern.mid(i);
            break;
        }
        const QChar conv = pattern[j].toLower();
        const QVariant arg = argIndex < args.size() ? args[argIndex] : QVariant();
        ++argIndex;
        QString piece;
        switch (conv.unicode()) {
        case 'd':
        case 'u': {
            piece = QString::number(IntegerArgument(arg));
            if (prec > 0 && piece.size() < prec)
                piece = QString(prec - piece.size(), QLatin1Char('0')) + piece;
            break;
        }
        case 'x': piece = QString::number(IntegerArgument(arg), 16).toUpper(); break;
        case 'f':
        case 'n': piece = FormatFixed(arg.toDouble(), prec < 0 ? 2 : prec); break;
        case 'e': piece = ScientificText(arg.toDouble(), prec < 0 ? 15 : prec); break;
        case 'g': piece = FloatToStr(arg.toDouble()); break;
        case 's':
        default:
            piece = arg.toString();
            if (prec >= 0)
                piece = piece.left(prec);
            break;
        }
        if (width > piece.size())
            piece = left ? piece.leftJustified(width) : piece.rightJustified(width);
        out += piece;
        i = j;
    }
    return out;
}
