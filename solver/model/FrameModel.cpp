#include "model/FrameModel.h"

#include "records/CalcWarnings.h"
#include "records/NumberText.h"
#include "records/PropertyNumberScan.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <numbers>
#if defined(__SSE2__)
#include <immintrin.h>
#endif

const QString kTwoElementUniformLoadText = QStringLiteral("警告：一均布荷载同时作用在两个单元上，计算失败!");
const QString kFaultyDistributedLoadText = QStringLiteral("分布荷载存在问题，操作失败");

namespace FrameGeo {

TUserDefPoint StartPoint(const TLine& line) { return line.ExtractPoint(0); }
TUserDefPoint EndPoint(const TLine& line) { return line.ExtractPoint(1); }
double Length(const TLine& line) { return GetLineLength(line); }
// An element's angle is asked for by its stiffness, its loads and its self
// weight in turn: the recent ones are kept by their ends' bits and the
// rounding mode they were worked out under.
double Angle(const TLine& line)
{
    const TUserDefPoint a = StartPoint(line), b = EndPoint(line);
    struct TEntry
    {
        std::array<std::uint64_t, 4> ends{};
        unsigned mode = ~0u;
        double angle = 0;
    };
    thread_local std::array<TEntry, 64> recent;
    const std::array<std::uint64_t, 4> ends{std::bit_cast<std::uint64_t>(a.X), std::bit_cast<std::uint64_t>(a.Y),
                                            std::bit_cast<std::uint64_t>(b.X), std::bit_cast<std::uint64_t>(b.Y)};
#if defined(__SSE2__)
    const unsigned mode = _mm_getcsr() & 0x6000u;
#else
    const unsigned mode = unsigned(std::fegetround());
#endif
    std::uint64_t h = 0;
    for (const std::uint64_t e : ends)
        h = (h ^ e) * 0x9E3779B97F4A7C15ull;
    TEntry& e = recent[size_t(h >> 58)];
    if (e.mode != mode || e.ends != ends) {
        e.ends = ends;
        e.mode = mode;
        e.angle = GetAngleOfTwoPoint(a, b);
    }
    return e.angle;
}
TUserDefPoint MiddlePoint(const TLine& line) { return GetMidPoint(StartPoint(line), EndPoint(line)); }

namespace {

// The box of the segment ab widened for a tolerance tol: the nearest point of
// the segment lies within its box (to rounding), so a point outside the
// widened box is farther than tol from it.
void WidenedBox(const TUserDefPoint& a, const TUserDefPoint& b, double tol, double& x0, double& x1, double& y0,
                double& y1)
{
    const double pad = 2 * tol + 1e-12 * (std::fabs(a.X) + std::fabs(b.X) + std::fabs(a.Y) + std::fabs(b.Y));
    x0 = std::min(a.X, b.X) - pad;
    x1 = std::max(a.X, b.X) + pad;
    y0 = std::min(a.Y, b.Y) - pad;
    y1 = std::max(a.Y, b.Y) + pad;
}

} // namespace

bool IsPointOnSegment(const TUserDefPoint& p, const TLine& line, double tol)
{
    const TUserDefPoint a = StartPoint(line), b = EndPoint(line);
    double x0, x1, y0, y1;
    WidenedBox(a, b, tol, x0, x1, y0, y1);
    if (p.X < x0 || p.X > x1 || p.Y < y0 || p.Y > y1)
        return false;
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double len2 = dx * dx + dy * dy;
    if (len2 == 0)
        return std::hypot(p.X - a.X, p.Y - a.Y) < tol;
    const double t = std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / len2, 0.0, 1.0);
    return std::hypot(a.X + t * dx - p.X, a.Y + t * dy - p.Y) < tol;
}

TLine MakeLine(const TUserDefPoint& a, const TUserDefPoint& b)
{
    TLine l;
    l.SetPoint(0, a);
    l.SetPoint(1, b);
    return l;
}

TOLines LinesAtPoint(const TUserDefPoint& p, const TOLines& o)
{
    TOLines r;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (IsPointOnSegment(p, o[i])) {
            if (r.isEmpty())
                r.append(TLine());
            r.append(o[i]);
        }
    return r;
}

TSegmentBoxes::TSegmentBoxes(const TOLines& o) : m_boxes(size_t(std::max<qsizetype>(o.size(), 1)))
{
    for (qsizetype i = 1; i < o.size(); ++i) {
        Box& b = m_boxes[size_t(i)];
        WidenedBox(StartPoint(o[i]), EndPoint(o[i]), kJointTolerance, b.x0, b.x1, b.y0, b.y1);
        m_finite = m_finite && std::isfinite(b.x0) && std::isfinite(b.x1) && std::isfinite(b.y0) && std::isfinite(b.y1);
        m_index.Add(i, b.x0, b.x1);
    }
    m_index.Seal();
}

const std::vector<qsizetype>& TSegmentBoxes::Holding(const TUserDefPoint& p) const
{
    m_holding.clear();
    if (!m_finite || !std::isfinite(p.X) || !std::isfinite(p.Y)) {
        for (qsizetype i = 1; i < qsizetype(m_boxes.size()); ++i)
            m_holding.push_back(i);
        return m_holding;
    }
    m_index.Meeting(p.X, p.X, m_holding, [&](qsizetype i) { return MayHold(i, p); });
    return m_holding;
}

bool IsLineCoveredByOlines(const TLine& line, const TOLines& o, const TSegmentBoxes& boxes)
{
    int n = 0;
    const TUserDefPoint a = StartPoint(line), b = EndPoint(line);
    for (const qsizetype i : boxes.Holding(a))
        if (boxes.On(a, o, i) && boxes.On(b, o, i))
            ++n;
    return n == 1;
}

bool IsLineCoveredByOlines(const TLine& line, const TOLines& o)
{
    int n = 0;
    const TUserDefPoint a = StartPoint(line), b = EndPoint(line);
    for (qsizetype i = 1; i < o.size(); ++i)
        if (IsPointOnSegment(a, o[i]) && IsPointOnSegment(b, o[i]))
            ++n;
    return n == 1;
}

double AngleDifference(double a, double b)
{
    double d = std::remainder(a - b, 2 * std::numbers::pi);
    if (d <= -std::numbers::pi)
        d += 2 * std::numbers::pi;
    return d;
}

} // namespace FrameGeo

using namespace FrameGeo;

namespace {

// Text between the two delimiters of a property text; empty when missing.
QString BracketText(const QString& s, QChar open, QChar close)
{
    const qsizetype a = s.indexOf(open);
    if (a < 0)
        return {};
    const qsizetype b = s.indexOf(close, a + 1);
    if (b < 0)
        return {};
    return s.mid(a + 1, b - a - 1);
}

int Trunc(double v) { return int(std::trunc(v)); }

} // namespace

bool IsEleActive(const TLine& line) { return IsEleActiveText(NumericText(line)); }

bool IsEleActiveText(const QString& t)
{
    const int asmNum = int(RoundHalfEven(NumericTextValue(t, QLatin1StringView("asmNum="))));
    const int delNum = int(RoundHalfEven(NumericTextValue(t, QLatin1StringView("delNum="))));
    return asmNum > 0 && delNum < asmNum;
}

namespace {

constexpr int kNumberLimit = 200;

} // namespace

double NumericTextValue(const QString& t, QLatin1StringView key)
{
    if (key.isEmpty())
        return 0;
    const qsizetype p = FindNumericKey(t, key);
    if (p < 0)
        return 0;
    const qsizetype from = p + key.size();
    qsizetype n = CountNumberChars(t, from, NumberScan::Read);
    if (n > kNumberLimit) {
        static_assert(kTextKind != 0);
        TLine l; // a line (not a text) whose numeric text is t
        l.lineStr = t.left(kNumericTextLimit);
        l.pageName = t.mid(kNumericTextLimit);
        return GetLineValue(l, QString(key));
    }
    char a[kNumberLimit + 1];
    for (int i = 0; i < n; ++i)
        a[i] = char(t[from + i].unicode());
    // A number cut at its exponent letter is read without it.
    if (!IsStrictNumberAscii(a, n) && n > 0 && a[n - 1] == 'E' && std::find(a, a + n, 'E') == a + n - 1)
        --n;
    if (n == 0 || !IsStrictNumberAscii(a, n))
        return 0;
    // The reader of GetLineValue, in place (it takes the leading blanks off
    // as the "C" reader ignores them).
    double v = 0;
    return TryViewToFloat(QStringView(t).mid(from, n), v) ? v : 0;
}

TStoredValue::TStoredValue() : m_nearest(std::fegetround() == FE_TONEAREST) {}

// Fifteen significant digits are spaced at least 1e-15 |D| apart about a
// decimal D, more than twice the unit in the last place of a normal double
// next to D (at most 2^-52 |D|): a double x within that unit of a decimal D
// of at most fifteen digits is written as D.
// - From 1e-3 to 1e7, RoundForStorage(v) is RoundToDigits(v, 8): a double x
//   within one unit in its last place of D = R / 1e8 (|R| < 1e15), written
//   as D and read back as the double nearest D. And x·1e8 lies within 0.4 of
//   R (|R| < 2^50), so nearbyint gives R back exactly.
// - Below 1e-3 (and above the doubles that are not normal), RoundForStorage
//   gives the double nearest v's eight significant digits D: written as D,
//   it reads back as itself.
double TStoredValue::operator()(double v) const
{
    if (v == 0)
        return 0;
    const double a = std::fabs(v);
    if (!m_nearest || !(a > 1e-300 && a < 1e7))
        return ThroughText(v);
    if (a < 1e-3)
        return RoundForStorage(v);
    const double r = std::nearbyint(m_eighths(v) * 1e8);
    return r / 1e8;
}

double TStoredValue::ThroughText(double v)
{
    const QString s = FloatToStr(RoundForStorage(v));
    const qsizetype n = ReadNumberLength(s, 0);
    double r = 0;
    return n > 0 && TryViewToFloat(QStringView(s).left(n), r) ? r : 0;
}

double LineNumber(const TLine& line, QLatin1StringView key) { return NumericTextValue(NumericText(line), key); }

void SetLineValues(TLine& line, const QString* keys, const double* values, int count)
{
    int i = 0;
    if (!PageNameIsOwnText(line) && line.lineStr.size() <= kNumericTextLimit && !HoldsDelimitedText(line)) {
        // With nothing of lineStr past the numeric text and no delimited
        // text (which a split at 255 could cut), each write reads
        // back exactly the text the one before left: the keys can be written
        // into one text and split into lineStr and pageName once.
        QString t = WholeLineText(line);
        bool written = false;
        for (; i < count; ++i) {
            const QString& key = keys[i];
            if (key.isEmpty())
                continue;
            PutNumericEntry(t, key, FindNumericKey(t, QStringView(key)), FloatToStr(RoundForStorage(values[i])));
            written = true;
        }
        if (written) {
            line.lineStr = t.left(kNumericTextLimit);
            line.pageName = t.mid(kNumericTextLimit);
        }
    }
    for (; i < count; ++i)
        SetLineValue(line, keys[i], values[i]);
}

// Why one write gives the text of the two. Let every key end in its only
// '=', begin with an ASCII letter other than 'E' and 'e', and be neither
// another key nor the end of one. An occurrence of a key ends at a '=', and
// in a text of written keys and numbers (FloatToStr writes digits, '.', '-'
// and 'E' only) every '=' ends a key: so a key occurs in such a text only as
// itself, and not across the end of a text that holds no key and the key
// written after it. Every prefix of a number FloatToStr writes, completed as
// the reader completes it, is a number, and a key's first letter extends
// none: the reader takes a written number exactly. With finite values:
// - t holds none of the keys: the first write appends each key and its
//   number (t + S), the second finds each in S, removes it and puts it in
//   front; the text is the keys in reverse order with the second values,
//   then t (R = t below).
// - t is k_n c_n .. k_1 c_1 R (the keys in that order, each c_j what the
//   reader takes after k_j): each write finds each key at its place in
//   front, and each number it removes ends at R or at a key, where the
//   reader stops; the text is again the keys with the second values, then R.
// With keys found, R is empty or starts with a character that no number has
// (a digit, '.', '+', '-', 'E', 'e' or a blank), so no write puts a blank
// before R or after a number followed by a key's first letter; with none,
// the blanks that SetLineValue puts around t are put there too.
// Both writes keep lineStr within the numeric text, as SetLineValues needs
// for its single text. Any other key reads as before after the first write:
// it lies in t (or R) with the characters that follow its number, or is
// followed by a key's first letter, which ends every number.
TRepeatedKeyWrite::TRepeatedKeyWrite(const QString* keys, int count) : m_keys(keys), m_count(count), m_direct(count > 0)
{
    for (int i = 0; i < count && m_direct; ++i) {
        const QString& k = keys[i];
        const QChar c = k.isEmpty() ? QChar() : k[0];
        m_direct = k.size() >= 2 && k.indexOf(u'=') == k.size() - 1 && c.unicode() < 128 && c.isLetter() && c != u'E' &&
                   c != u'e';
        for (int j = 0; j < count && m_direct; ++j)
            m_direct = i == j || !keys[j].endsWith(k);
    }
}

qsizetype TRepeatedKeyWrite::Rest(const QString& t) const
{
    bool none = true;
    for (int i = 0; i < m_count && none; ++i)
        none = FindNumericKey(t, QStringView(m_keys[i])) < 0;
    if (none)
        return 0;
    qsizetype at = 0;
    for (int i = m_count - 1; i >= 0; --i) {
        const QString& k = m_keys[i];
        if (!QStringView(t).mid(at).startsWith(k))
            return -1;
        at += k.size();
        at += ReadNumberLength(t, at);
    }
    if (at < t.size()) {
        const char16_t c = t[at].unicode();
        if (c == u' ' || c == u'.' || c == u'+' || c == u'-' || c == u'E' || c == u'e' || (c >= u'0' && c <= u'9'))
            return -1;
    }
    return at;
}

bool TRepeatedKeyWrite::operator()(TLine& line, const double* first, const double* second) const
{
    bool finite = true;
    for (int i = 0; i < m_count; ++i)
        finite = finite && std::isfinite(first[i]) && std::isfinite(second[i]);
    if (m_direct && finite && !PageNameIsOwnText(line) && line.lineStr.size() <= kNumericTextLimit &&
        !HoldsDelimitedText(line)) {
        const QString t = WholeLineText(line);
        if (const qsizetype rest = Rest(t); rest >= 0) {
            QString u;
            u.reserve(t.size() - rest + 24 * m_count);
            for (int i = m_count - 1; i >= 0; --i) {
                u += m_keys[i];
                u += FloatToStr(RoundForStorage(second[i]));
            }
            // Keys appended to t and moved to the front leave the blanks
            // that SetLineValue writes (see PutNumericEntry): one after the
            // last number when t starts with what could continue it, one
            // after t when t ends in a key's letters (and digits) that the
            // next key would join.
            if (rest == 0 && !t.isEmpty()) {
                const char16_t c = t.front().unicode();
                if ((c >= u'0' && c <= u'9') || c == u'.' || c == u'E' || c == u'-')
                    u += QLatin1Char(' ');
            }
            u += QStringView(t).mid(rest);
            if (rest == 0 && m_count > 1 && MayJoinKey(t, m_keys[1].front()))
                u += QLatin1Char(' ');
            line.lineStr = u.left(kNumericTextLimit);
            line.pageName = u.mid(kNumericTextLimit);
            return true;
        }
    }
    return false;
}

namespace {

// The fields of an element's stiffness: areas, moments of inertia, kind and
// modulus.
void ReadEleStiffness(const QString& t, TEleData& d)
{
    auto v = [&](const char* key) { return NumericTextValue(t, QLatin1StringView(key)); };
    d.Areai = v("a=");
    const double a1 = v("a1=");
    d.Areaj = a1 == 0 ? d.Areai : a1;
    d.area = (d.Areai + d.Areaj) / 2;
    d.Iyi = v("iy=");
    const double iy1 = d.Iyi == 0 ? 0 : v("iy1=");
    d.Iyj = d.Iyi == 0 ? 0 : (iy1 == 0 ? d.Iyi : iy1);
    d.Iy = (d.Iyi + d.Iyj) / 2;
    d.eleType = int32_t(RoundHalfEven(v("!=")));
    d.E = v("em=");
}

} // namespace

namespace {

// The last line's data read, by the texts it comes from: the elements of one
// member share their section text, and the solver reads each element's data
// at every stage.
struct TLastEleData
{
    bool valid = false, text = false;
    QString lineStr, pageName;
    TEleData data;

    const TEleData* Find(const TLine& line) const
    {
        return valid && text == PageNameIsOwnText(line) && lineStr == line.lineStr && pageName == line.pageName
                   ? &data
                   : nullptr;
    }
    const TEleData& Keep(const TLine& line, TEleData d)
    {
        valid = true;
        text = PageNameIsOwnText(line);
        lineStr = line.lineStr;
        pageName = line.pageName;
        data = std::move(d);
        return data;
    }
};

TEleData ReadEleData(const TLine& line);

} // namespace

TEleData GetEleStiffnessOfLine(const TLine& line)
{
    thread_local TLastEleData last;
    if (const TEleData* d = last.Find(line))
        return *d;
    TEleData d;
    ReadEleStiffness(NumericText(line), d);
    return last.Keep(line, std::move(d));
}

TEleData GetEleDataOfLine(const TLine& line)
{
    thread_local TLastEleData last;
    if (const TEleData* d = last.Find(line))
        return *d;
    return last.Keep(line, ReadEleData(line));
}

namespace {

TEleData ReadEleData(const TLine& line)
{
    const QString t = NumericText(line);
    auto v = [&](const char* key) { return NumericTextValue(t, QLatin1StringView(key)); };
    TEleData d;
    ReadEleStiffness(t, d);
    d.secYsi = v("ys=");
    const double ys1 = v("ys1="), yx1 = v("yx1=");
    d.secYsj = ys1 == 0 ? d.secYsi : ys1;
    d.secYxi = v("yx=");
    d.secYxj = yx1 == 0 ? d.secYxi : yx1;
    d.qm = v("qm=");
    d.lk = v("lk=");
    d.top = v("top=");
    d.u = v("u=");
    d.r = v("r=");
    d.alfa = v("@=");
    d.t1 = v("t1=");
    d.t2 = v("t2=");
    const QString text = WholeLineText(line);
    d.secName1 = BracketText(text, QLatin1Char('<'), QLatin1Char('>'));
    d.secName2 = BracketText(text, QLatin1Char('{'), QLatin1Char('}'));
    return d;
}

} // namespace

int GetSupportJointNumber(const TLine& supportLine, const TOLines& eleLines)
{
    const TUserDefPoint p = GetSupportJointPoint(supportLine);
    for (qsizetype k = 1; k < eleLines.size(); ++k) {
        if (IsSamePoint(p, StartPoint(eleLines[k])))
            return eleLines[k].tag1;
        if (IsSamePoint(p, EndPoint(eleLines[k])))
            return eleLines[k].tag2;
    }
    return -1;
}

TSupportData GetSupportData(const TLine& line, const TOLinesSet* page)
{
    auto v = [&](const char* key) { return GetLineValue(line, QString::fromLatin1(key)); };
    TSupportData d;
    d.r1 = v("r1=");
    d.r2 = v("r2=");
    d.r3 = v("r3=");
    d.d1 = v("d1=");
    d.d2 = v("d2=");
    d.d3 = v("d3=");
    d.e1 = v("k1=");
    d.e2 = v("k2=");
    d.e3 = v("k3=");
    d.fx1 = Trunc(v("fx1="));
    d.fx2 = Trunc(v("fx2="));
    d.fx3 = Trunc(v("fx3="));
    d.supportType = Trunc(v("supportType="));
    d.supPt = GetSupportJointPoint(line);
    d.jdh = 0;
    if (page)
        for (qsizetype i = 1; i < page->size(); ++i) {
            const TOLines& o = (*page)[i];
            if (o.size() < 2 || o[1].LineGroupUseType != kEleObjectKind)
                continue;
            if (LinesAtPoint(d.supPt, o).isEmpty())
                continue;
            d.jdh = GetSupportJointNumber(line, o);
            break;
        }
    return d;
}

void SetSupportData(TLine& line, const TSupportData& d)
{
    SetLineValue(line, QStringLiteral("supportType="), d.supportType);
    SetLineValue(line, QStringLiteral("r1="), d.r1);
    SetLineValue(line, QStringLiteral("r2="), d.r2);
    SetLineValue(line, QStringLiteral("r3="), d.r3);
    SetLineValue(line, QStringLiteral("d1="), d.d1);
    SetLineValue(line, QStringLiteral("d2="), d.d2);
    SetLineValue(line, QStringLiteral("d3="), d.d3);
    SetLineValue(line, QStringLiteral("k1="), d.e1);
    SetLineValue(line, QStringLiteral("k2="), d.e2);
    SetLineValue(line, QStringLiteral("k3="), d.e3);
    SetLineValue(line, QStringLiteral("fx1="), d.fx1);
    SetLineValue(line, QStringLiteral("fx2="), d.fx2);
    SetLineValue(line, QStringLiteral("fx3="), d.fx3);
}

std::array<bool, 3> GetSupportRestraints(const TLine& supportLine)
{
    const TUserDefPoint a = StartPoint(supportLine), b = EndPoint(supportLine);
    const bool vertical = std::abs(a.X - b.X) <= 1e-6;
    const bool horizontal = std::abs(a.Y - b.Y) <= 1e-6;
    switch (Trunc(GetLineValue(supportLine, QStringLiteral("supportType=")))) {
    case 1:
    case 8: return {horizontal && !vertical, vertical, false};
    case 9: return {horizontal && !vertical, vertical, true};
    case 2: return {true, true, false};
    case 3: return {true, true, true};
    case 10:
    case 11: return {false, false, true};
    default: return {false, false, false};
    }
}

int GetJointCount(const TOLines& eleLines)
{
    int n = 0;
    for (qsizetype k = 1; k < eleLines.size(); ++k)
        n = std::max({n, eleLines[k].tag1, eleLines[k].tag2});
    return n;
}

TOLines GetJointLinesOfOlines(int joint, const TOLines& eleLines)
{
    TOLines r{TLine()};
    for (qsizetype k = 1; k < eleLines.size(); ++k) {
        if (eleLines[k].tag1 == joint)
            r.append(eleLines[k]);
        if (eleLines[k].tag2 == joint)
            r.append(eleLines[k]);
    }
    return r.size() == 1 ? TOLines() : r;
}

TUserDefPoint GetJointPointOfLines(int joint, const TOLines& lines)
{
    QList<TUserDefPoint> distinct;
    auto meet = [&](const TUserDefPoint& p) {
        for (const TUserDefPoint& q : distinct)
            if (IsSamePoint(p, q))
                return true;
        distinct.append(p);
        return false;
    };
    for (qsizetype k = 1; k < lines.size(); ++k) {
        if (lines[k].tag1 == joint && meet(StartPoint(lines[k])))
            return StartPoint(lines[k]);
        if (lines[k].tag2 == joint && meet(EndPoint(lines[k])))
            return EndPoint(lines[k]);
    }
    TUserDefPoint m;
    for (const TUserDefPoint& q : distinct)
        m = m + q;
    return distinct.isEmpty() ? m : m / double(distinct.size());
}

int GetLoadJointNumber(const TLine& loadLine, const TOLines& eleLines)
{
    for (qsizetype k = 1; k < eleLines.size(); ++k)
        for (const TUserDefPoint& p : {StartPoint(loadLine), EndPoint(loadLine)}) {
            if (IsSamePoint(p, StartPoint(eleLines[k])))
                return eleLines[k].tag1;
            if (IsSamePoint(p, EndPoint(eleLines[k])))
                return eleLines[k].tag2;
        }
    return 0;
}

QList<TSameDisplacementRow> GetSameDisplacementDofNumbers(const TOLines& links)
{
    QList<TSameDisplacementRow> r{TSameDisplacementRow{}};
    for (qsizetype k = 1; k < links.size(); ++k) {
        const int a = Trunc(GetLineValue(links[k], QStringLiteral("Jdh1=")));
        const int b = Trunc(GetLineValue(links[k], QStringLiteral("Jdh2=")));
        if (a * b == 0) {
            CalcWarning(
                QStringLiteral("警告：提取同位移约束自由度编号出错，请检查同位移连接线两端是否都连接在单元节点上！"));
            break;
        }
        r.append({0, std::max(a, b), std::min(a, b)});
    }
    return r;
}

TJointLoadTable GetJointLoadData(const TOLines& loadLines, double factor, const TOLines& eleLines)
{
    TJointLoadTable t;
    for (qsizetype k = 1; k < loadLines.size(); ++k) {
        const TLine& l = loadLines[k];
        const int joint = GetLoadJointNumber(l, eleLines);
        if (joint <= 0)
            continue;
        const double p = GetLineValue(l, QStringLiteral("p="));
        if (IsCurvedLine(l))
            t.append(joint, 0, 0, factor * (l.r < 0 ? -p : p));
        else {
            const double a = Angle(l);
            t.append(joint, RoundToDigits(factor * p * std::cos(a), 3), RoundToDigits(factor * p * std::sin(a), 3),
                     GetLineValue(l, QStringLiteral("m=")));
        }
    }
    return t;
}

TLine GetDistributedLoadBaseLine(const TOLines& load)
{
    const TLine& first = load[1];
    const TLine& second = load.size() > 2 ? load[2] : load[1];
    const TLine& last = load.last();
    int typ = Trunc(GetLineValue(first, QStringLiteral("TYP=")));
    if (typ == 0 && load.size() > 3) {
        // An end arrow too short to draw is missing from loads built before
        // such ends were marked: where the top line meets the arrows' base
        // line short of the outer arrow's tail, the load falls to 0 there.
        const TUserDefPoint t1 = EndPoint(second), t2 = EndPoint(last);
        const auto onBase = [&](const TUserDefPoint& p) {
            const double dx = t2.X - t1.X, dy = t2.Y - t1.Y, l = std::hypot(dx, dy);
            return l > 0 && std::abs(dx * (p.Y - t1.Y) - dy * (p.X - t1.X)) / l < 1e-4;
        };
        if (!IsSamePoint(StartPoint(first), StartPoint(second)) && onBase(StartPoint(first)))
            typ = 1;
        else if (!IsSamePoint(EndPoint(first), StartPoint(last)) && onBase(EndPoint(first)))
            typ = 2;
    }
    TLine base;
    if (typ == 1) {
        base = MakeLine(StartPoint(first), EndPoint(last));
        base.tag1 = IsPointOnSegment(StartPoint(last), base) ? 0 : 100;
    } else if (typ == 2) {
        base = MakeLine(EndPoint(second), EndPoint(first));
        base.tag1 = IsPointOnSegment(StartPoint(second), base) ? 0 : 100;
    } else {
        base = MakeLine(EndPoint(second), EndPoint(last));
        const bool a = IsPointOnSegment(StartPoint(second), base);
        const bool b = IsPointOnSegment(StartPoint(last), base);
        if (a != b)
            throw TarvolaError(kFaultyDistributedLoadText);
        base.tag1 = a ? 0 : 100;
    }
    return base;
}

namespace {

TLine EleDistributedLoadData(const TOLines& load, const TOLines& eleLines, const TSegmentBoxes& boxes)
{
    TLine none;
    none.lsDeleted = true;
    if (load.size() < 2)
        return none;
    const int form = Trunc(GetLineValue(load[1], QStringLiteral("isDistributedLoad=")));
    if (form == 1) {
        const TLine base = GetDistributedLoadBaseLine(load);
        return IsLineCoveredByOlines(base, eleLines, boxes) ? base : none;
    }
    if (form == 2) {
        const TUserDefPoint s = StartPoint(load.last());
        for (qsizetype k = 1; k < eleLines.size(); ++k)
            if (IsSamePoint(MiddlePoint(eleLines[k]), s))
                return MakeLine(StartPoint(eleLines[k]), EndPoint(eleLines[k]));
        return none;
    }
    if (load.size() < 3)
        return none;
    const TLine c1 = MakeLine(StartPoint(load[2]), StartPoint(load.last()));
    const TLine c2 = MakeLine(EndPoint(load[2]), EndPoint(load.last()));
    const bool b1 = IsLineCoveredByOlines(c1, eleLines, boxes);
    const bool b2 = IsLineCoveredByOlines(c2, eleLines, boxes);
    if (b1 && b2) {
        CalcWarning(kTwoElementUniformLoadText);
        return none;
    }
    if (b1)
        return c1;
    if (b2)
        return c2;
    return none;
}

TLine LoadActingEleLine(const TLine& loadLine, const TOLines& eleLines, const TSegmentBoxes& boxes, double& distance)
{
    for (const TUserDefPoint& p : {StartPoint(loadLine), EndPoint(loadLine)})
        for (const qsizetype k : boxes.Holding(p))
            if (boxes.On(p, eleLines, k)) {
                const TUserDefPoint s = StartPoint(eleLines[k]);
                distance = std::hypot(p.X - s.X, p.Y - s.Y);
                return eleLines[k];
            }
    distance = 0;
    TLine none;
    none.lsDeleted = true;
    return none;
}

TDistributedLoadOnEle DistributedLoadOnEle(const TOLines& load, const TOLines& eleLines, const TSegmentBoxes& boxes)
{
    TDistributedLoadOnEle on;
    if (load.size() < 2)
        return on;
    const TLine acting = EleDistributedLoadData(load, eleLines, boxes);
    if (acting.lsDeleted)
        return on;
    const int form = Trunc(GetLineValue(load[1], QStringLiteral("isDistributedLoad=")));
    if (form == 1) {
        on.q1 = GetLineValue(load[1], QStringLiteral("q1="));
        on.q2 = GetLineValue(load[1], QStringLiteral("q2="));
        on.direction = on.q1 != 0 && load.size() > 2 ? load[2] : load.last();
    } else {
        on.q1 = on.q2 = GetLineValue(load[1], QStringLiteral("q="));
        on.direction = form == 2 || load.size() < 3 ? load[1] : load[2];
    }
    int found = 0;
    const TUserDefPoint from = StartPoint(acting), to = EndPoint(acting);
    for (const qsizetype k : boxes.Holding(from))
        if (boxes.On(from, eleLines, k) && boxes.On(to, eleLines, k)) {
            ++found;
            on.element = eleLines[k];
        }
    if (found != 1)
        return on;
    TUserDefPoint start = StartPoint(acting);
    if (std::abs(AngleDifference(Angle(acting), Angle(on.element))) > 1e-5) {
        // The acting line runs against the element: q1 belongs to its far
        // end, so the intensities swap with the start point.
        start = EndPoint(acting);
        std::swap(on.q1, on.q2);
    }
    const TUserDefPoint s = StartPoint(on.element);
    on.a = std::hypot(start.X - s.X, start.Y - s.Y);
    on.c = Length(acting);
    on.found = true;
    return on;
}

} // namespace

TLine GetEleDistributedLoadData(const TOLines& load, const TOLines& eleLines)
{
    return EleDistributedLoadData(load, eleLines, TSegmentBoxes(eleLines));
}

TLine GetLoadActingEleLine(const TLine& loadLine, const TOLines& eleLines, double& distance)
{
    return LoadActingEleLine(loadLine, eleLines, TSegmentBoxes(eleLines), distance);
}

TDistributedLoadOnEle GetDistributedLoadOnEle(const TOLines& load, const TOLines& eleLines)
{
    return DistributedLoadOnEle(load, eleLines, TSegmentBoxes(eleLines));
}

TEleLoadTable GetEleLoadCalculationData(const TOLines& eleLines, const TOLinesSet& distributedLoads,
                                        const TOLines& concentratedLoads)
{
    TEleLoadTable t;
    const TSegmentBoxes boxes(eleLines);
    for (qsizetype k = 1; k < concentratedLoads.size(); ++k) {
        const TLine& l = concentratedLoads[k];
        double a = 0;
        const TLine e = LoadActingEleLine(l, eleLines, boxes, a);
        if (e.lsDeleted)
            continue;
        const double L = Length(e);
        const double p = GetLineValue(l, QStringLiteral("p="));
        if (IsCurvedLine(l)) {
            t.append(e.LineGroupTag, 7, l.r < 0 ? -p : p, 0, a, 0, L);
            continue;
        }
        const double g = Angle(l) - Angle(e);
        t.append(e.LineGroupTag, 1, p * std::sin(g), 0, a, 0, L);
        if (std::abs(p * std::cos(g)) > 1e-8)
            t.append(e.LineGroupTag, 3, p * std::cos(g), 0, a, 0, L);
    }
    for (qsizetype n = 1; n < distributedLoads.size(); ++n) {
        const TDistributedLoadOnEle on = DistributedLoadOnEle(distributedLoads[n], eleLines, boxes);
        if (!on.found)
            continue;
        const TLine& e = on.element;
        const double L = Length(e);
        const double g = Angle(on.direction) - Angle(e);
        const double n1 = on.q1 * std::sin(g), n2 = on.q2 * std::sin(g);
        const double x1 = on.q1 * std::cos(g), x2 = on.q2 * std::cos(g);
        if (std::abs(n1) > 0.001 || std::abs(n2) > 0.001)
            t.append(e.LineGroupTag, 2, n1, n2, on.a, on.c, L);
        if (std::abs(x1) > 0.001 || std::abs(x2) > 0.001)
            t.append(e.LineGroupTag, 4, x1, x2, on.a, on.c, L);
    }
    return t;
}

TOLines SetSameDisplacementDofNumbers(const TOLines& eleLines, TOLinesSet& page)
{
    TOLines result;
    auto freedomAt = [&](const TUserDefPoint& p) {
        for (qsizetype k = 1; k < eleLines.size(); ++k)
            if (IsPointOnSegment(p, eleLines[k])) {
                if (IsSamePoint(p, StartPoint(eleLines[k])))
                    return 3 * eleLines[k].tag1 - 1;
                if (IsSamePoint(p, EndPoint(eleLines[k])))
                    return 3 * eleLines[k].tag2 - 1;
                return 0;
            }
        return 0;
    };
    for (qsizetype i = 1; i < page.size(); ++i) {
        TOLines& o = page[i];
        if (o.size() < 2 || o[1].LineGroupUseType != kSameDisplacementLinkKind)
            continue;
        for (qsizetype k = 1; k < o.size(); ++k) {
            TLine& link = o[k];
            const TUserDefPoint a = StartPoint(link), b = EndPoint(link);
            if (std::abs(a.X - b.X) > 1e-6)
                continue;
            const int f1 = freedomAt(a), f2 = freedomAt(b);
            if (f1 <= 0 || f2 <= 0)
                continue;
            SetLineValue(link, QStringLiteral("Jdh1="), f1);
            SetLineValue(link, QStringLiteral("Jdh2="), f2);
            if (result.isEmpty())
                result.append(TLine());
            result.append(link);
        }
    }
    return result;
}

void SetEleMaterialByType(TLine& line, int type)
{
    static const double table[4][2] = {{78.5, 2.06e8}, {26, 3.5e7}, {7.5, 9e6}, {7.5, 3.1e6}};
    if (type < 0 || type > 3)
        return;
    SetLineValue(line, QStringLiteral("r="), table[type][0]);
    SetLineValue(line, QStringLiteral("em="), table[type][1]);
}
