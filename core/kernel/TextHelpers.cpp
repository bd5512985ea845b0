#include "TextHelpers.h"

#include "kernel/LineMeasure.h"
#include "persist/ColorText.h"
#include "records/NumberText.h"

#include <array>
#include <cmath>

bool IsStrValueInRange(const QString& text, double low, double high)
{
    if (text.isEmpty() || text == QLatin1String("+") || text == QLatin1String("-"))
        return true;
    double v = 0;
    // A validator runs while the user types: text that is no number is out of range.
    if (!TryStrToFloat(text, v))
        return false;
    return low <= v && v <= high;
}

double MaxDouble(double a, double b) { return a > b ? a : b; }

double MinDouble(double a, double b) { return a < b ? a : b; }

bool IsOddNumber(int n) { return n % 2 != 0; }

bool IsEvenNumber(int n) { return n % 2 == 0; }

int GetIntValueInText(const QString& text, const QString& key)
{
    if (key.isEmpty())
        return 0;
    const qsizetype p = text.indexOf(key);
    if (p < 0)
        return 0;
    const qsizetype start = p + key.size();
    // Characters are taken while the text read so far, with a "0" after every
    // character, still reads as an integer (so a sign or blanks may lead).
    QString probe;
    qsizetype count = 0;
    for (qsizetype i = start; i < text.size(); ++i) {
        probe += text[i];
        probe += QLatin1Char('0');
        int64_t v = 0;
        if (!TryStrToInt(probe, v))
            break;
        ++count;
    }
    return int(StrToInt(text.mid(start, count)));
}

QString GetValueStrInText(const QString& text, const QString& key)
{
    if (key.isEmpty())
        return QStringLiteral("0");
    const qsizetype p = text.indexOf(key);
    if (p < 0)
        return QStringLiteral("0");
    const qsizetype start = p + key.size();
    QString prefix;
    qsizetype count = 0;
    for (qsizetype i = start; i < text.size(); ++i) {
        prefix += text[i];
        const QString probe = text[i] == QLatin1Char('.') ? prefix + QLatin1Char('0') : prefix;
        double v = 0;
        if (!TryStrToFloat(probe, v))
            break;
        ++count;
    }
    return text.mid(start, count);
}

double GetValueInText(const QString& text, const QString& key)
{
    const QString s = GetValueStrInText(text, key);
    return s.isEmpty() ? 0 : StrToFloat(s);
}

void DeleteTextBetweenMarks(QString& text, const QString& startMark, const QString& endMark)
{
    if (startMark.isEmpty())
        return;
    const qsizetype i = text.indexOf(startMark);
    if (i < 0)
        return;
    const qsizetype j = endMark.isEmpty() ? text.size() : text.indexOf(endMark);
    if (j >= i)
        text.remove(i, j - i + 1);
}

void RemoveCharFromText(QString& text, QChar c) { text.remove(c); }

void AddNoSameStr(const QString& text, QStringList& strings)
{
    for (qsizetype i = 1; i < strings.size(); ++i)
        if (strings[i] == text)
            return;
    AppendStrToArray(text, strings);
}

void AppendFloatToArray(TDoubleArray& a, double value)
{
    if (a.isEmpty())
        a.append(0);
    a.append(value);
}

void AppendIntegerToArray(int value, TIntegerArray& a)
{
    if (a.isEmpty())
        a.append(0);
    a.append(value);
}

double InterpolateLinear(const TDoubleArray& x, const TDoubleArray& y, double at)
{
    double result = 0;
    const qsizetype n = std::min(x.size(), y.size());
    for (qsizetype i = 2; i < n; ++i) {
        const double x0 = x[i - 1], x1 = x[i];
        if (!((x0 <= at && at <= x1) || (x1 <= at && at <= x0)))
            continue;
        // Two equal abscissae hold a jump of the table: its later value counts.
        result = x1 == x0 ? y[i] : y[i - 1] + (y[i] - y[i - 1]) / (x1 - x0) * (at - x0);
    }
    return result;
}

double InterpolateAlongLine(const TLine& line, double d, double a, double b)
{
    const double len = GetLineLength(line);
    if (len == 0)
        return a;
    return a + (b - a) * d / len;
}

namespace {

// Pen style names by value; value 5 has none.
constexpr std::array<const char*, 13> kPenStyleNames = {
    "psSolid",       "psDash", "psDot",  "psDashDot", "psDashDotDot", nullptr,     "psClear",
    "psInsideFrame", "psXing", "psPlus", "psS",       "psCircle",     "psCircle1",
};

} // namespace

int PenStyleNameToValue(const QString& name)
{
    for (int v = 0; v < int(kPenStyleNames.size()); ++v)
        if (kPenStyleNames[v] && name == QLatin1String(kPenStyleNames[v]))
            return v;
    return 0;
}

QString PenStyleValueToName(int value)
{
    if (value < 0 || value >= int(kPenStyleNames.size()) || !kPenStyleNames[value])
        return QStringLiteral("psSolid");
    return QLatin1String(kPenStyleNames[value]);
}

TColor StrToColorValue(const QString& text) { return StringToColor(text); }

QString ColorValueToStr(TColor color) { return ColorToString(color); }
