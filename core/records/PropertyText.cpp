#include "PropertyText.h"
#include "PropertyNumberScan.h"

#include "NumberText.h"
#include "TarvolaError.h"

#include <QVarLengthArray>

#include <algorithm>
#include <bit>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

bool PageNameIsOwnText(const TLine& line)
{
    return line.LineGroupUseType == kTextKind || line.LineGroupUseType == kTunelParametricKind;
}

namespace {
// A line whose numeric text is the whole of lineStr, however long: its
// pageName holds a text of its own and there is no 255-character form of
// it to keep (a text line keeps that form).
bool NumericTextIsLineStr(const TLine& line) { return line.LineGroupUseType == kTunelParametricKind; }
} // namespace

QString NumericText(const TLine& line)
{
    if (NumericTextIsLineStr(line))
        return line.lineStr;
    // Without a continuation the text is lineStr's, shared rather than copied.
    if (PageNameIsOwnText(line) || line.pageName.isEmpty())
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

namespace {

// The states of a prefix in the number grammar of IsStrictNumberAscii.
enum class TNumberState : unsigned char
{
    Blanks,   // leading blanks only
    Sign,     // a sign, no digit yet
    Integer,  // digits
    BareDot,  // a point without a digit before it
    Fraction, // digits and a point, maybe more digits
    Exponent, // the exponent letter
    ExpSign,  // its sign
    ExpDigits,
    Dead
};

TNumberState NextNumberState(TNumberState s, char16_t c)
{
    const bool digit = c >= u'0' && c <= u'9';
    switch (s) {
    case TNumberState::Blanks:
        if (c == u' ')
            return TNumberState::Blanks;
        if (c == u'+' || c == u'-')
            return TNumberState::Sign;
        [[fallthrough]];
    case TNumberState::Sign:
        return digit ? TNumberState::Integer : c == u'.' ? TNumberState::BareDot : TNumberState::Dead;
    case TNumberState::Integer:
        if (digit)
            return TNumberState::Integer;
        if (c == u'.')
            return TNumberState::Fraction;
        return c == u'E' || c == u'e' ? TNumberState::Exponent : TNumberState::Dead;
    case TNumberState::BareDot: return digit ? TNumberState::Fraction : TNumberState::Dead;
    case TNumberState::Fraction:
        if (digit)
            return TNumberState::Fraction;
        return c == u'E' || c == u'e' ? TNumberState::Exponent : TNumberState::Dead;
    case TNumberState::Exponent:
        if (c == u'+' || c == u'-')
            return TNumberState::ExpSign;
        [[fallthrough]];
    case TNumberState::ExpSign:
    case TNumberState::ExpDigits: return digit ? TNumberState::ExpDigits : TNumberState::Dead;
    case TNumberState::Dead: break;
    }
    return TNumberState::Dead;
}

bool IsWholeNumber(TNumberState s)
{
    return s == TNumberState::Integer || s == TNumberState::Fraction || s == TNumberState::ExpDigits;
}

// CountNumberChars, with the grammar state of the characters counted.
qsizetype CountNumberChars(QStringView t, qsizetype from, NumberScan mode, TNumberState& state)
{
    // The state of the prefix so far, and each next prefix tried with its
    // completion: one step of the grammar per character.
    state = TNumberState::Blanks;
    qsizetype count = 0;
    for (qsizetype i = from; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c >= 128)
            break;
        char16_t completion = 0;
        if (mode == NumberScan::Read)
            completion = c == u'.' || c == u'-' ? u'0' : c == u'E' ? u'1' : 0;
        else
            completion = c == u'.' || c == u'E' ? u'0' : c == u'-' ? u'2' : 0;
        const TNumberState next = NextNumberState(state, c);
        if (!IsWholeNumber(completion ? NextNumberState(next, completion) : next))
            break;
        state = next;
        ++count;
    }
    return count;
}

} // namespace

qsizetype CountNumberChars(QStringView t, qsizetype from, NumberScan mode)
{
    TNumberState state;
    return CountNumberChars(t, from, mode, state);
}

namespace {

// t.indexOf(key). A key that ends in '=' is looked for at the '=' of the
// text that follows its last character, eight places compared at a time
// where the machine has SSE2: the first '=' that ends the key ends its first
// occurrence.
template <class Key>
qsizetype FindKeyIn(QStringView t, Key key)
{
    const qsizetype n = key.size();
    if (n == 0 || key.back() != QLatin1Char('='))
        return t.indexOf(key);
    const char16_t* d = t.utf16();
    const qsizetype size = t.size();
    const auto endsKey = [&](qsizetype e) {
        const char16_t* s = d + (e + 1 - n);
        for (qsizetype i = n - 2; i >= 0; --i)
            if (s[i] != char16_t(key[i].unicode()))
                return false;
        return true;
    };
    // The first place where the key's '=' can stand.
    qsizetype e = n - 1;
#ifdef __SSE2__
    if (n >= 2) {
        const __m128i eq = _mm_set1_epi16(short(u'='));
        const __m128i last = _mm_set1_epi16(short(key[n - 2].unicode()));
        for (; e + 8 <= size; e += 8) {
            const __m128i at = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + e));
            const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + e - 1));
            unsigned m =
                unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi16(at, eq), _mm_cmpeq_epi16(before, last))));
            while (m) {
                const int b = std::countr_zero(m);
                if (endsKey(e + b / 2))
                    return e + b / 2 + 1 - n;
                m &= ~(3u << b);
            }
        }
    }
#endif
    for (; e < size; ++e)
        if (d[e] == u'=' && endsKey(e))
            return e + 1 - n;
    return -1;
}

// The numeric text of a line (NumericText) gathered on the stack, so that
// reading or writing one key allocates nothing for it.
using TNumericTextBuffer = QVarLengthArray<char16_t, 768>;

QStringView GatherNumericText(const TLine& line, TNumericTextBuffer& buf)
{
    if (NumericTextIsLineStr(line))
        return line.lineStr;
    const QStringView head = QStringView(line.lineStr).left(kNumericTextLimit);
    if (PageNameIsOwnText(line) || line.pageName.isEmpty())
        return head;
    buf.resize(head.size() + line.pageName.size());
    std::copy_n(head.utf16(), head.size(), buf.data());
    std::copy_n(line.pageName.utf16(), line.pageName.size(), buf.data() + head.size());
    return QStringView(buf.data(), buf.size());
}

// ReadNumberLength on a view of the text.
qsizetype NumberLengthAt(QStringView t, qsizetype from)
{
    TNumberState state;
    const qsizetype count = CountNumberChars(t, from, NumberScan::Read, state);
    // The characters counted are a number as they stand, or end in a
    // completed character.
    if (IsWholeNumber(state))
        return count;
    // The characters counted are ASCII.
    QVarLengthArray<char, 64> a(count);
    for (qsizetype i = 0; i < count; ++i)
        a[i] = char(t[from + i].unicode());
    qsizetype n = count;
    // A number cut at its exponent letter is read without it.
    if (!IsStrictNumberAscii(a.data(), n) && n > 0 && a[n - 1] == 'E' &&
        std::find(a.data(), a.data() + n, 'E') == a.data() + n - 1)
        --n;
    return IsStrictNumberAscii(a.data(), n) ? n : 0;
}

} // namespace

qsizetype FindNumericKey(QStringView t, QStringView key) { return FindKeyIn(t, key); }
qsizetype FindNumericKey(QStringView t, QLatin1StringView key) { return FindKeyIn(t, key); }

double GetLineValue(const TLine& line, const QString& key)
{
    if (key.isEmpty())
        return 0;
    TNumericTextBuffer buf;
    const QStringView t = GatherNumericText(line, buf);
    const qsizetype p = FindNumericKey(t, key);
    if (p < 0)
        return 0;
    const qsizetype from = p + key.size();
    double v = 0;
    if (const qsizetype n = NumberLengthAt(t, from); n > 0 && TryViewToFloat(t.mid(from, n), v))
        return v;
    return 0;
}

qsizetype ReadNumberLength(const QString& t, qsizetype from) { return NumberLengthAt(t, from); }

double ReadLineValue(TLine line, const QString& key) { return GetLineValue(line, key); }

QString GetLineValueStr(const TLine& line, const QString& key) { return FloatToStr(GetLineValue(line, key)); }

namespace {

// A character that can continue a number written before it.
bool ContinuesNumber(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char('E') ||
           c == QLatin1Char('-');
}

// Whether the start of t is inside a delimited entry (its first delimiter is
// a separator): the start of a text stands for a terminator, so an entry put
// in front of it needs a terminator after it to leave that entry readable.
bool StartsInsideEntry(QStringView t)
{
    for (const QChar c : t) {
        if (c == kPropTerminator)
            return false;
        if (c == kPropSeparator)
            return true;
    }
    return false;
}

} // namespace

// Whether the text `before` and a character b can stand side by side in
// one key: an entry taken out between them would join the two sides into a
// key that was not there. A letter or "_" before a letter, a digit, "_", "."
// or "="; so also the digits of a key ("f1=", "pt1x="), digits that follow
// a letter, where those of a number follow its key's "=".
bool MayJoinKey(QStringView before, QChar b)
{
    qsizetype i = before.size();
    while (i > 0 && before[i - 1] >= QLatin1Char('0') && before[i - 1] <= QLatin1Char('9'))
        --i;
    if (i == 0)
        return false;
    const QChar a = before[i - 1];
    // The digits of an exponent end a number ("1E300").
    if (i < before.size() && i >= 2 && (a == QLatin1Char('E') || a == QLatin1Char('e')) &&
        ((before[i - 2] >= QLatin1Char('0') && before[i - 2] <= QLatin1Char('9')) || before[i - 2] == QLatin1Char('.')))
        return false;
    return (a.isLetter() || a == QLatin1Char('_')) &&
           (b.isLetterOrNumber() || b == QLatin1Char('_') || b == QLatin1Char('.') || b == QLatin1Char('='));
}

namespace {

// The text of PutNumericEntry, built from a view of t.
QString WithNumericEntry(QStringView t, QStringView key, qsizetype p, const QString& number)
{
    if (p < 0) {
        QString u;
        u.reserve(t.size() + key.size() + number.size());
        u += t;
        u += key;
        u += number;
        return u;
    }
    // The entry goes as far as the reader reads its number: a character
    // after it (the "E" of a key that follows, say) is not the entry's.
    const qsizetype end = p + key.size() + NumberLengthAt(t, p + key.size());
    const QStringView before = t.left(p), after = t.mid(end);
    // Where the text now after the number could continue it, or the two
    // sides of the gap could run into one number or one key, a blank stands
    // between: the new value reads as written and every other key as before
    // (keys that begin with a letter other than "E", end in their only "=",
    // have no digit before a letter and are not part of one another).
    const QChar next = !before.isEmpty() ? before.front() : !after.isEmpty() ? after.front() : QChar();
    const bool blankAfterNumber = ContinuesNumber(next);
    const bool blankAtGap =
        !before.isEmpty() && !after.isEmpty() && (ContinuesNumber(after.front()) || MayJoinKey(before, after.front()));
    QString u;
    u.reserve(t.size() + number.size() + 2);
    u += key;
    u += number;
    if (!before.isEmpty() && StartsInsideEntry(t))
        u += kPropTerminator;
    else if (blankAfterNumber)
        u += QLatin1Char(' ');
    u += before;
    if (blankAtGap)
        u += QLatin1Char(' ');
    u += after;
    return u;
}

} // namespace

namespace {

// Whether cutting `lost` from the end of a text line's numeric text changes
// a number read there: it holds a digit (every number has one, and whatever
// key stood in front of it, one without "=" too, read it there), or it
// starts with a character that a number before it could run on into (the
// rest of a number cut short may read where the whole did not).
bool HoldsNumericEntry(QStringView lost)
{
    const auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    if (lost.isEmpty())
        return false;
    const QChar c = lost.front();
    return ContinuesNumber(c) || c == QLatin1Char('e') || c == QLatin1Char('+') ||
           std::any_of(lost.begin(), lost.end(), digit);
}

bool HoldsDelimiters(QStringView t) { return t.contains(kPropSeparator) || t.contains(kPropTerminator); }

// A place between two characters of a numeric text that no key or number
// crosses: one side is a blank or a delimiter (neither is part of a key or
// of a number), or the place is an end of the text.
bool IsTextBoundary(QStringView t, qsizetype at)
{
    const auto apart = [](QChar c) { return c == QLatin1Char(' ') || c == kPropSeparator || c == kPropTerminator; };
    return at <= 0 || at >= t.size() || apart(t[at - 1]) || apart(t[at]);
}

// Writes key + number into a line (not a text line) whose lineStr holds
// delimited entries, without moving a character of lineStr: its first 255
// characters keep their places, an entry there is rewritten where it stands
// (blanks fill what a shorter number leaves) and the rest of the numeric
// text, pageName, takes what does not fit. The new entry is the first of its
// key, as the reader takes it. Returns false, the line unchanged, where the
// entry fits nowhere so.
bool PutEntryInPlace(TLine& line, QStringView numeric, QStringView key, const QString& number)
{
    const qsizetype h = std::min<qsizetype>(line.lineStr.size(), kNumericTextLimit);
    const qsizetype p = FindNumericKey(numeric, key);
    const QString entry = key.toString() + number;
    QString head = line.lineStr, cont = line.pageName;
    if (p < 0) {
        // A new key goes at the end, apart from a number before it.
        const QChar prev = !cont.isEmpty() ? cont.back() : h > 0 ? head[h - 1] : QChar();
        if (!prev.isNull() && ContinuesNumber(key.front()))
            cont += QLatin1Char(' ');
        cont += entry;
    } else {
        const qsizetype end = p + key.size() + NumberLengthAt(numeric, p + key.size());
        const bool blankAfter = end < numeric.size() && ContinuesNumber(numeric[end]);
        const QString put = blankAfter ? entry + QLatin1Char(' ') : entry;
        if (end > h) {
            // In the continuation, or across its start: the head's part
            // filled (with blanks past the entry), the rest in pageName.
            QString r = put;
            if (p < h && r.size() < h - p)
                r += QString(h - p - r.size(), QLatin1Char(' '));
            const qsizetype inHead = std::max<qsizetype>(h - p, 0);
            if (inHead > 0)
                head.replace(p, inHead, r.left(inHead));
            const qsizetype from = std::max<qsizetype>(p - h, 0);
            cont.replace(from, end - h - from, r.mid(inHead));
        } else if (put.size() <= end - p) {
            head.replace(p, end - p, put + QString(end - p - put.size(), QLatin1Char(' ')));
        } else {
            // A longer entry of the head: the old one blanked, the new one
            // at the first place after it that no key or number crosses,
            // where no other entry of the key stands before it.
            head.replace(p, end - p, QString(end - p, QLatin1Char(' ')));
            QString t = head.left(h) + cont;
            qsizetype at = h;
            while (!IsTextBoundary(t, at))
                ++at;
            const QChar prev = at > 0 ? t[at - 1] : QChar();
            const bool blankBefore = !prev.isNull() && ContinuesNumber(key.front());
            QString ins = blankBefore ? QLatin1Char(' ') + entry : entry;
            if (at < t.size() && ContinuesNumber(t[at]))
                ins += QLatin1Char(' ');
            t.insert(at, ins);
            if (FindNumericKey(t, key) != at + (blankBefore ? 1 : 0))
                return false;
            cont = t.mid(h);
        }
    }
    line.lineStr = std::move(head);
    line.pageName = std::move(cont);
    return true;
}

} // namespace

void PutNumericEntry(QString& t, QStringView key, qsizetype p, const QString& number)
{
    if (p < 0) {
        t += key;
        t += number;
        return;
    }
    // In place: the entry taken out (a blank left where one stands at the
    // gap), then key and number put in front.
    const qsizetype end = p + key.size() + NumberLengthAt(t, p + key.size());
    const QChar next = p > 0 ? t[0] : end < t.size() ? t[end] : QChar();
    const bool blankAfterNumber = ContinuesNumber(next);
    const bool terminatorAfterNumber = p > 0 && StartsInsideEntry(t);
    const bool blankAtGap =
        p > 0 && end < t.size() && (ContinuesNumber(t[end]) || MayJoinKey(QStringView(t).left(p), t[end]));
    if (blankAtGap)
        t.replace(p, end - p, QLatin1Char(' '));
    else
        t.remove(p, end - p);
    QVarLengthArray<char16_t, 64> head;
    head.append(key.utf16(), key.size());
    head.append(QStringView(number).utf16(), number.size());
    if (terminatorAfterNumber)
        head.append(kPropTerminator.unicode());
    else if (blankAfterNumber)
        head.append(u' ');
    t.insert(0, QStringView(head.data(), head.size()));
}

namespace {

// The numeric write, unchecked.
void WriteNumericEntry(TLine& line, const QString& key, const QString& s)
{
    if (NumericTextIsLineStr(line)) {
        line.lineStr = WithNumericEntry(line.lineStr, key, FindNumericKey(line.lineStr, key), s);
        return;
    }
    const bool textLine = PageNameIsOwnText(line);
    // Characters of lineStr past the 255th are not part of the numeric text;
    // they stay at the end of lineStr so that nothing is lost.
    const QString beyond = line.lineStr.mid(kNumericTextLimit);
    TNumericTextBuffer buf;
    const QStringView numeric = GatherNumericText(line, buf);
    const qsizetype found = FindNumericKey(numeric, key);
    QString t = WithNumericEntry(numeric, key, found, s);
    if (textLine && found >= 0 && !beyond.isEmpty() && HoldsDelimiters(line.lineStr)) {
        // Blanks put between the numeric text and the characters past it
        // could fall inside a delimited entry: an entry that fits where it
        // stands is rewritten there, blanks filling what it leaves.
        const qsizetype end = found + key.size() + NumberLengthAt(numeric, found + key.size());
        QString put = key + s;
        if (end < numeric.size() && ContinuesNumber(numeric[end]))
            put += QLatin1Char(' ');
        if (put.size() <= end - found) {
            line.lineStr.replace(found, end - found, put + QString(end - found - put.size(), QLatin1Char(' ')));
            return;
        }
    }
    if (!textLine) {
        // Delimited entries are read in lineStr alone: where the numeric
        // text split anew at its 255th character would cut one, move one
        // into pageName or draw delimited text from pageName into lineStr,
        // lineStr keeps its characters where they stand.
        const bool moves = HoldsDelimiters(line.pageName) ||
                           (HoldsDelimiters(line.lineStr) && (t.size() > kNumericTextLimit || !beyond.isEmpty()));
        if (moves && PutEntryInPlace(line, numeric, key, s))
            return;
    }
    // A shorter numeric text would pull the characters past the 255th into
    // it: blanks, which end any number, keep them out.
    if (!beyond.isEmpty() && t.size() < kNumericTextLimit)
        t += QString(kNumericTextLimit - t.size(), QLatin1Char(' '));
    if (textLine) {
        // A text line's numeric text is its first 255 characters alone. A
        // new entry that would end past them goes in front; what that pushes
        // past them stays in lineStr, and must hold no number (nor part of
        // one), or the write is refused.
        if (t.size() > kNumericTextLimit) {
            if (found < 0) {
                t = key + s;
                if (StartsInsideEntry(numeric))
                    t += kPropTerminator;
                else if (!numeric.isEmpty() && ContinuesNumber(numeric.front()))
                    t += QLatin1Char(' ');
                t += numeric;
            }
            if (HoldsNumericEntry(QStringView(t).mid(kNumericTextLimit)))
                throw TarvolaError((line.LineGroupUseType == kTextKind
                                        ? QStringLiteral("文字对象的属性文本超过%1个字符，无法写入“%2”。")
                                        : QStringLiteral("对象的属性文本超过%1个字符，无法写入“%2”。"))
                                       .arg(kNumericTextLimit)
                                       .arg(key + s));
        }
        line.lineStr = t + beyond;
        return;
    }
    line.lineStr = t.left(kNumericTextLimit) + beyond;
    line.pageName = t.mid(kNumericTextLimit);
}

} // namespace

// Throws TarvolaError (line unchanged) where the number would not read back
// as written: on a text line whose 255 characters of numeric text cannot take
// it without pushing a number out, or where the key is found inside another
// entry that the number would not end.
void SetLineValue(TLine& line, const QString& key, double value)
{
    if (key.isEmpty())
        return;
    const QString s = FloatToStr(RoundForStorage(value));
    const TLine before = line;
    WriteNumericEntry(line, key, s);
    double written = 0;
    if (TryStrToFloat(s, written) && GetLineValue(line, key) != written) {
        line = before;
        throw TarvolaError(QStringLiteral("属性文本中的“%1”写入后无法按原值读回，未写入。").arg(key + s));
    }
}

QString WholeLineText(const TLine& line)
{
    if (PageNameIsOwnText(line) || line.pageName.isEmpty())
        return line.lineStr;
    if (line.lineStr.size() <= kNumericTextLimit || HoldsDelimiters(line.lineStr))
        return line.lineStr + line.pageName;
    return line.lineStr.left(kNumericTextLimit) + line.pageName + line.lineStr.mid(kNumericTextLimit);
}

bool HoldsDelimitedText(const TLine& line) { return HoldsDelimiters(line.lineStr) || HoldsDelimiters(line.pageName); }

void CopyLineText(TLine& to, const TLine& from)
{
    to.lineStr = from.lineStr;
    if (!PageNameIsOwnText(to) && !PageNameIsOwnText(from))
        to.pageName = from.pageName;
}

void SetLineValueStr(TLine& line, const QString& key, const QString& text)
{
    SetLineValue(line, key, StrToFloat(text));
}
