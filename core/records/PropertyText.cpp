#include "PropertyText.h"
#include "PropertyNumberScan.h"

#include "NumberText.h"
#include "TarvolaError.h"

#include <QVarLengthArray>

// ---- delimited form -------------------------------------------------------

namespace {

// Position in `s` where the entry of `key` starts, or -1: the first p at
// which key and separator follow the start of the text or a terminator, so a
// key never matches the tail of a longer key. This is the first match of
// terminator + key + separator in terminator + s, found without building
// either text.
qsizetype FindEntry(QStringView s, QStringView key, QChar separator, QChar terminator)
{
    const qsizetype n = key.size();
    for (qsizetype p = s.indexOf(key); p >= 0; p = s.indexOf(key, p + 1)) {
        if ((p == 0 || s[p - 1] == terminator) && p + n < s.size() && s[p + n] == separator)
            return p;
    }
    return -1;
}

// The value text of the entry at p (GetString's reading), empty when the
// entry has no separator or terminator after it.
QStringView EntryValue(QStringView s, qsizetype p)
{
    const qsizetype sep = s.indexOf(kPropSeparator, p);
    const qsizetype term = s.indexOf(kPropTerminator, sep + 1);
    if (sep < 0 || term < 0)
        return {};
    return s.mid(sep + 1, term - sep - 1);
}

} // namespace

namespace TLineStringHelper {

void Parse(QString& s, const QString& key, const QString& value, QChar separator, QChar terminator)
{
    if (key.isEmpty())
        return;
    const qsizetype p = FindEntry(s, key, separator, terminator);
    if (p >= 0) {
        const QString head = s.left(p);
        QString rest = s.mid(p);
        const qsizetype t = rest.indexOf(terminator);
        rest = t >= 0 ? rest.mid(t + 1) : QString();
        s = head + key + separator + value + terminator + rest;
        return;
    }
    if (!s.endsWith(terminator))
        s += terminator;
    s += key + separator + value + terminator;
}

void Parse(QString& s, const QString& key, const QString& value)
{
    Parse(s, key, value, kPropSeparator, kPropTerminator);
}

QString GetString(const QString& s, const QString& key, const QString& def)
{
    if (key.isEmpty())
        return QString();
    const qsizetype p = FindEntry(s, key, kPropSeparator, kPropTerminator);
    if (p < 0)
        return def;
    return EntryValue(s, p).toString();
}

double GetDouble(const QString& s, const QString& key, double def)
{
    double v = 0;
    const qsizetype p = key.isEmpty() ? -1 : FindEntry(s, key, kPropSeparator, kPropTerminator);
    if (p >= 0)
        return TryViewToFloat(EntryValue(s, p), v) ? v : def;
    if (key.isEmpty())
        return def;
    // A missing entry reads as the default's text; FloatToStr writes 0 (and
    // -0) as "0", read back as +0.
    if (def == 0)
        return 0;
    return TryStrToFloat(FloatToStr(def), v) ? v : def;
}

double GetDoubleRounded(const QString& s, const QString& key, int decimals, double def)
{
    const double v = GetDouble(s, key, def);
    if (decimals == -1)
        return v;
    return RoundFixed(v, decimals);
}

bool GetBoolean(const QString& s, const QString& key, bool def)
{
    const qsizetype p = key.isEmpty() ? -1 : FindEntry(s, key, kPropSeparator, kPropTerminator);
    if (p < 0)
        return def;
    bool v = false;
    if (TryStrToBool(GetString(s, key, QString()), v))
        return v;
    return def;
}

QString GetFormatString(const QString& s, const QString& key, const QString& def, const QString& pattern, int kind)
{
    switch (kind) {
    case 1: return FormatText(pattern, {GetString(s, key, def)});
    case 2: {
        const double v = GetDouble(s, key, StrToFloat(def));
        int64_t n = 0;
        if (!TryTruncToInt64(v, n))
            throw EConvertError(QStringLiteral("数值%1超出整数格式的范围").arg(FloatToStr(v)));
        return FormatText(pattern, {qlonglong(n)});
    }
    case 3: return FormatText(pattern, {GetDouble(s, key, StrToFloat(def))});
    case 4: return FormatText(pattern, {BoolToStr(GetBoolean(s, key, StrToBool(def)))});
    default: return QString();
    }
}

TPointsSet GetPoints(const QString& s, const QString& name)
{
    TPointsSet result;
    for (int i = 1;; ++i) {
        const QString kx = name + QLatin1Char('.') + QString::number(i) + QStringLiteral(".X=");
        const QString ky = name + QLatin1Char('.') + QString::number(i) + QStringLiteral(".Y=");
        if (FindEntry(s, kx, kPropSeparator, kPropTerminator) < 0 ||
            FindEntry(s, ky, kPropSeparator, kPropTerminator) < 0)
            break;
        const TUserDefPoint pt(StrToFloat(GetString(s, kx)), StrToFloat(GetString(s, ky)));
        if (result.isEmpty())
            result.append(TUserDefPoint());
        result.append(pt);
    }
    return result;
}

void DeleteKey(QString& s, const QString& key)
{
    if (key.isEmpty())
        return;
    const qsizetype p = FindEntry(s, key, kPropSeparator, kPropTerminator);
    if (p < 0)
        return;
    const qsizetype t = s.indexOf(kPropTerminator, p);
    s.remove(p, t < 0 ? s.size() - p : t - p + 1);
}

void ParseFloat(QString& s, const QString& key, QChar separator, double value, QChar terminator, int decimals)
{
    Parse(s, key, FormatFixed(value, decimals), separator, terminator);
}

} // namespace TLineStringHelper

// ---- numeric form ---------------------------------------------------------

QString NumericText(const TLine& line)
{
    // Without a continuation the text is lineStr's, shared rather than copied.
    if (line.LineGroupUseType == kTextKind || line.pageName.isEmpty())
        return line.lineStr.left(kNumericTextLimit);
    return line.lineStr.left(kNumericTextLimit) + line.pageName;
}

bool IsStrictNumberAscii(const char* s, qsizetype n)
{
    qsizetype i = 0;
    while (i < n && s[i] == ' ')
        ++i;
    if (i < n && (s[i] == '+' || s[i] == '-'))
        ++i;
    int mant = 0;
    const auto digit = [&](qsizetype k) { return k < n && s[k] >= '0' && s[k] <= '9'; };
    while (digit(i)) {
        ++i;
        ++mant;
    }
    if (i < n && s[i] == '.') {
        ++i;
        while (digit(i)) {
            ++i;
            ++mant;
        }
    }
    if (mant == 0)
        return false;
    if (i < n && (s[i] == 'E' || s[i] == 'e')) {
        qsizetype j = i + 1;
        if (j < n && (s[j] == '+' || s[j] == '-'))
            ++j;
        const qsizetype e0 = j;
        while (digit(j))
            ++j;
        if (j == e0)
            return false;
        i = j;
    }
    return i == n;
}

qsizetype CountNumberChars(QStringView t, qsizetype from, NumberScan mode)
{
    // The prefix so far and its completion; a number longer than the buffer
    // goes on in a larger one.
    QVarLengthArray<char, 256> a;
    qsizetype count = 0;
    for (qsizetype i = from; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c >= 128)
            break;
        a.resize(count + 2);
        a[count] = char(c);
        qsizetype n = count + 1;
        if (mode == NumberScan::Read) {
            if (c == u'.' || c == u'-')
                a[n++] = '0';
            else if (c == u'E')
                a[n++] = '1';
        } else {
            if (c == u'.' || c == u'E')
                a[n++] = '0';
            else if (c == u'-')
                a[n++] = '2';
        }
        if (!IsStrictNumberAscii(a.data(), n))
            break;
        ++count;
    }
    return count;
}

double GetLineValue(const TLine& line, const QString& key)
{
    if (key.isEmpty())
        return 0;
    const QString t = NumericText(line);
    const qsizetype p = t.indexOf(key);
    if (p < 0)
        return 0;
    const qsizetype from = p + key.size();
    double v = 0;
    if (const qsizetype n = ReadNumberLength(t, from); n > 0 && TryViewToFloat(QStringView(t).mid(from, n), v))
        return v;
    return 0;
}

qsizetype ReadNumberLength(const QString& t, qsizetype from)
{
    QString n = t.mid(from, CountNumberChars(t, from, NumberScan::Read));
    if (!IsStrictNumber(n) && n.endsWith(QLatin1Char('E')) && n.indexOf(QLatin1Char('E')) == n.size() - 1)
        n.chop(1);
    return IsStrictNumber(n) ? n.size() : 0;
}

double ReadLineValue(TLine line, const QString& key) { return GetLineValue(line, key); }

QString GetLineValueStr(const TLine& line, const QString& key) { return FloatToStr(GetLineValue(line, key)); }

namespace {

// A character that can continue a number written before it.
bool ContinuesNumber(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char('E') ||
           c == QLatin1Char('-');
}

// Characters that can stand side by side in one key: an entry taken out
// between them would join the two sides into a key that was not there.
// (a letter before a letter, a digit, "_", "." or "="; a number or a key's
// "=" before the gap ends what stood there).
bool MayJoinKey(QChar a, QChar b)
{
    return (a.isLetter() || a == QLatin1Char('_')) &&
           (b.isLetterOrNumber() || b == QLatin1Char('_') || b == QLatin1Char('.') || b == QLatin1Char('='));
}

} // namespace

void PutNumericEntry(QString& t, QStringView key, qsizetype p, const QString& number)
{
    if (p < 0) {
        t += key;
        t += number;
        return;
    }
    // The entry goes as far as the reader reads its number: a character
    // after it (the "E" of a key that follows, say) is not the entry's.
    const qsizetype end = p + key.size() + ReadNumberLength(t, p + key.size());
    const QStringView before = QStringView(t).left(p), after = QStringView(t).mid(end);
    // Where the text now after the number could continue it, or the two
    // sides of the gap could run into one number or one key, a blank stands
    // between: the new value reads as written and every other key as before
    // (keys that begin with a letter other than "E", end in their only "=",
    // have no digit before a letter and are not part of one another).
    const QChar next = !before.isEmpty() ? before.front() : !after.isEmpty() ? after.front() : QChar();
    const bool blankAfterNumber = ContinuesNumber(next);
    const bool blankAtGap = !before.isEmpty() && !after.isEmpty() &&
                            (ContinuesNumber(after.front()) || MayJoinKey(before.back(), after.front()));
    QString u;
    u.reserve(t.size() + number.size() + 2);
    u += key;
    u += number;
    if (blankAfterNumber)
        u += QLatin1Char(' ');
    u += before;
    if (blankAtGap)
        u += QLatin1Char(' ');
    u += after;
    t = u;
}

void SetLineValue(TLine& line, const QString& key, double value)
{
    if (key.isEmpty())
        return;
    const QString s = FloatToStr(RoundForStorage(value));
    const bool textLine = line.LineGroupUseType == kTextKind;
    // Characters of lineStr past the 255th are not part of the numeric text;
    // they stay at the end of lineStr so that nothing is lost.
    const QString beyond = line.lineStr.mid(kNumericTextLimit);
    QString t = NumericText(line);
    PutNumericEntry(t, key, t.indexOf(key), s);
    // A shorter numeric text would pull the characters past the 255th into
    // it: blanks, which end any number, keep them out.
    if (!beyond.isEmpty() && t.size() < kNumericTextLimit)
        t += QString(kNumericTextLimit - t.size(), QLatin1Char(' '));
    if (textLine) {
        line.lineStr = t + beyond;
        return;
    }
    line.lineStr = t.left(kNumericTextLimit) + beyond;
    line.pageName = t.mid(kNumericTextLimit);
}

void SetLineValueStr(TLine& line, const QString& key, const QString& text)
{
    SetLineValue(line, key, StrToFloat(text));
}
