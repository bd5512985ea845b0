#include "MyLines.h"

#include "records/NumberText.h"
#include "records/PropertyNumberScan.h"
#include "records/TarvolaError.h"

#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kStraightR = 1e30;

[[noreturn]] void raiseBadIndex(int index) { throw EArgumentOutOfRange(QStringLiteral("非法的 Index:%1").arg(index)); }

[[noreturn]] void raiseListIndex(int index)
{
    throw EArgumentOutOfRange(QStringLiteral("列表索引越界（%1）").arg(index));
}

double normalizeAngle(double a)
{
    a = std::fmod(a, 2 * kPi);
    if (a < 0)
        a += 2 * kPi;
    return a;
}

double planeDistance(const TMyUserDefPoint& a, const TMyUserDefPoint& b) { return std::hypot(b.X - a.X, b.Y - a.Y); }

TMyLine lineBetween(const TMyUserDefPoint& a, const TMyUserDefPoint& b) { return TMyLine(QString(), &a, &b); }

// Position of the entry `name` in `text`: chr2 + name + chr1 searched in
// chr2 + text, then (for reading) '>' + name + chr1. Returns the index of the
// name in `text`, or -1. The text is searched in place: a match at the front
// of chr2 + text is text starting with name + chr1.
qsizetype findEntry(const QString& text, const QString& name, QChar chr1, QChar chr2, bool fallback)
{
    const QStringView t(text);
    auto search = [&](QChar lead) -> qsizetype {
        QVarLengthArray<QChar, 64> needle;
        needle.append(lead);
        needle.append(name.constData(), name.size());
        needle.append(chr1);
        const qsizetype q = t.indexOf(QStringView(needle.constData(), needle.size()));
        return q < 0 ? -1 : q + 1;
    };
    if (t.size() > name.size() && t.startsWith(name) && t[name.size()] == chr1)
        return 0;
    qsizetype p = search(chr2);
    // '>' + name + chr1 in chr2 + text: not at the front unless chr2 is '>',
    // and then it is the search just made.
    if (p < 0 && fallback && chr2 != QChar('>'))
        p = search(QChar('>'));
    return p;
}

bool hasDelimiter(QStringView s)
{
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c == QChar('<') || c == QChar('>'); });
}

// The first c in t at or after `from`, or -1 (for the short runs of a value).
qsizetype nextOf(const QString& t, QChar c, qsizetype from)
{
    const QChar* d = t.constData();
    for (qsizetype i = std::max<qsizetype>(from, 0), n = t.size(); i < n; ++i)
        if (d[i] == c)
            return i;
    return -1;
}

uint32_t keyHash(QStringView name)
{
    uint32_t h = uint32_t(name.size());
    for (QChar c : name)
        h = h * 31u + c.unicode();
    return h;
}

} // namespace

// ---- TLineKeyIndex ----------------------------------------------------------

// The entries in text order (name start and length) and an open-addressed
// table of the first entry of each name (entry + 1, 0 free).
struct TLineKeyIndex::TData
{
    QString Text;
    std::vector<std::pair<int32_t, int32_t>> Entries;
    std::vector<uint16_t> Slots;

    static constexpr size_t kMaxEntries = 30000;

    bool Holds(const QString& text) const
    {
        return !Text.isNull() && Text.constData() == text.constData() && Text.size() == text.size();
    }
    // Whether the name of entry e is `name`.
    bool Is(size_t e, QStringView name) const
    {
        const auto [start, length] = Entries[e];
        return length == name.size() && std::equal(name.begin(), name.end(), Text.constData() + start);
    }
    // The table slot of name: its entry's or the free one it would take.
    size_t SlotOf(QStringView name) const
    {
        const size_t mask = Slots.size() - 1;
        size_t i = keyHash(name) & mask;
        while (Slots[i] != 0 && !Is(Slots[i] - 1u, name))
            i = (i + 1) & mask;
        return i;
    }
    // Adds entry e to the table unless its name has an earlier entry.
    void Take(size_t e)
    {
        const QStringView name = QStringView(Text).mid(Entries[e].first, Entries[e].second);
        const size_t i = SlotOf(name);
        if (Slots[i] == 0)
            Slots[i] = uint16_t(e + 1);
    }
    void Rehash()
    {
        size_t size = 16;
        while (size < Entries.size() * 2)
            size *= 2;
        Slots.assign(size, 0);
        for (size_t e = 0; e < Entries.size(); ++e)
            Take(e);
    }
    // The entries of a text: a name starts at the front and after each '>',
    // and runs to the next delimiter, which must be '<'. False for a text too
    // long or with too many entries to index.
    bool Build(const QString& text)
    {
        Text = text;
        Entries.clear();
        const qsizetype n = text.size();
        if (n > INT32_MAX / 2)
            return false;
        const QChar* d = text.constData();
        qsizetype s = 0;
        for (;;) {
            qsizetype j = s;
            while (j < n && d[j] != QChar('<') && d[j] != QChar('>'))
                ++j;
            if (j < n && d[j] == QChar('<')) {
                if (Entries.size() >= kMaxEntries)
                    return false;
                Entries.emplace_back(int32_t(s), int32_t(j - s));
            }
            const qsizetype next = j < n && d[j] == QChar('>') ? j : QStringView(text).indexOf(QChar('>'), j);
            if (next < 0)
                break;
            s = next + 1;
        }
        Rehash();
        return true;
    }
};

TLineKeyIndex::TLineKeyIndex() = default;
TLineKeyIndex::TLineKeyIndex(const TLineKeyIndex&) {}
TLineKeyIndex& TLineKeyIndex::operator=(const TLineKeyIndex&)
{
    m_data.reset();
    return *this;
}
TLineKeyIndex::~TLineKeyIndex() = default;

qsizetype TLineKeyIndex::Find(const QString& text, QStringView name) const
{
    if (!m_data)
        m_data = std::make_unique<TData>();
    if (!m_data->Holds(text) && !m_data->Build(text)) {
        m_data.reset();
        return findEntry(text, name.toString(), QChar('<'), QChar('>'), false);
    }
    const uint16_t e = m_data->Slots[m_data->SlotOf(name)];
    return e == 0 ? -1 : m_data->Entries[e - 1u].first;
}

void TLineKeyIndex::Release() const
{
    if (m_data)
        m_data->Text = QString();
}

void TLineKeyIndex::Replaced(const QString& text, qsizetype p, qsizetype delta) const
{
    if (!m_data)
        return;
    if (text.size() > INT32_MAX / 2) {
        m_data.reset();
        return;
    }
    // The entries are in text order: those behind p move.
    auto& entries = m_data->Entries;
    auto it = std::upper_bound(entries.begin(), entries.end(), p,
                               [](qsizetype q, const std::pair<int32_t, int32_t>& e) { return q < e.first; });
    for (; it != entries.end(); ++it)
        it->first += int32_t(delta);
    m_data->Text = text;
}

void TLineKeyIndex::Appended(const QString& text, qsizetype start, qsizetype nameLength) const
{
    if (!m_data)
        return;
    if (text.size() > INT32_MAX / 2 || m_data->Entries.size() >= TData::kMaxEntries) {
        m_data.reset();
        return;
    }
    m_data->Text = text;
    m_data->Entries.emplace_back(int32_t(start), int32_t(nameLength));
    if (m_data->Entries.size() * 2 > m_data->Slots.size())
        m_data->Rehash();
    else
        m_data->Take(m_data->Entries.size() - 1);
}

// ---- TMyUserDefPoint --------------------------------------------------------

void TMyUserDefPoint::Assign(const TMyUserDefPoint* source)
{
    if (source) {
        X = source->X;
        Y = source->Y;
        Z = source->Z;
    }
}

double TMyUserDefPoint::GetTwoPointLength(const TMyUserDefPoint& pt) const
{
    const double dx = pt.X - X, dy = pt.Y - Y, dz = pt.Z - Z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double TMyUserDefPoint::GetAngleOfXOY(const TMyUserDefPoint& pt) const
{
    const double dx = pt.X - X, dy = pt.Y - Y;
    if (dx == 0) {
        if (dy > 0)
            return kPi / 2;
        if (dy < 0)
            return 3 * kPi / 2;
        return -1;
    }
    return normalizeAngle(std::atan2(dy, dx));
}

TMyUserDefPoint TMyUserDefPoint::PointRotate(const TMyUserDefPoint& po, double a) const
{
    const double dx = X - po.X, dy = Y - po.Y;
    const double c = std::cos(a), s = std::sin(a);
    return {po.X + dx * c - dy * s, po.Y + dx * s + dy * c, 0};
}

TMyUserDefPoint TMyUserDefPoint::LineJointPoint(const TMyUserDefPoint& linePt2, double lleft) const
{
    const double d = GetTwoPointLength(linePt2);
    if (d == 0) // no direction: the point itself
        return {X, Y, 0};
    return {X + (linePt2.X - X) * lleft / d, Y + (linePt2.Y - Y) * lleft / d, 0};
}

double TMyUserDefPoint::CalcuArcChordAlfa(const TMyUserDefPoint& pt2, const TMyUserDefPoint& po) const
{
    TMyUserDefPoint p1 = *this, p2 = pt2;
    const double l1 = p1.GetTwoPointLength(po);
    double l2 = p2.GetTwoPointLength(po);
    if (l1 - l2 <= 0.001) {
        p2 = po.LineJointPoint(p2, l1);
        l2 = l1;
    } else {
        p1 = po.LineJointPoint(p1, l2);
    }
    if (l2 == 0)
        return 0;
    return 2 * std::asin(std::min(p1.GetTwoPointLength(p2) / 2 / l2, 1.0));
}

double TMyUserDefPoint::CalcuArcAlfa(const TMyUserDefPoint& pt2, const TMyUserDefPoint& po) const
{
    const double alfa = CalcuArcChordAlfa(pt2, po);
    const double a = GetTwoPointLength(PointRotate(po, alfa));
    const double b = pt2.GetTwoPointLength(pt2.PointRotate(po, alfa));
    return b - a <= 1e-10 ? alfa : 2 * kPi - alfa;
}

double TMyUserDefPoint::CalcuArcAlfaEx(const TMyUserDefPoint& pt2, const TMyUserDefPoint& po, double r) const
{
    const double a = CalcuArcAlfa(pt2, po);
    return r <= 0 ? a - 2 * kPi : a;
}

// ---- TMyLine ----------------------------------------------------------------

TMyLine::TMyLine(const QString& lstr, const TMyUserDefPoint* spt, const TMyUserDefPoint* ept)
    : LineStr(lstr), m_points{TMyUserDefPoint(0, 0, 0), TMyUserDefPoint(10, 10, 0)}
{
    m_points[0].Assign(spt);
    m_points[1].Assign(ept);
}

void TMyLine::Assign(const TMyLine* s)
{
    if (!s || s == this)
        return;
    m_points[0] = s->m_points[0];
    m_points[1] = s->m_points[1];
    m_centre = s->m_centre;
    LineColor = s->LineColor;
    LineStyle = s->LineStyle;
    LineType = s->LineType;
    LineWidth = s->LineWidth;
    ControlValue = s->ControlValue;
    R = s->R;
    LineGroupXh = s->LineGroupXh;
    LineGroupUseType = s->LineGroupUseType;
    LineGroupTag = s->LineGroupTag;
    Tag1 = s->Tag1;
    Tag2 = s->Tag2;
    TagD = s->TagD;
    LineStr = s->LineStr;
    lsSelected = s->lsSelected;
    lsDeleted = s->lsDeleted;
    lsCopied = s->lsCopied;
}

std::unique_ptr<TMyLine> TMyLine::CopyOf(const TMyLine& source)
{
    auto l = std::make_unique<TMyLine>();
    l->Assign(&source);
    return l;
}

void TMyLine::Initialize()
{
    m_points[0].X = m_points[0].Y = 0;
    m_points[1].X = m_points[1].Y = 10;
    m_centre.X = m_centre.Y = 0;
    R = 0;
    LineColor = 0;
    LineStyle = psSolid;
    LineWidth = 1;
    ControlValue = 0;
    LineGroupXh = 0;
    LineType = 1;
    LineGroupUseType = 10001;
    LineGroupTag = Tag1 = Tag2 = 0;
    TagD = 0;
    LineStr.clear();
    lsSelected = lsDeleted = lsCopied = false;
}

qsizetype TMyLine::findKey(const QString& name, QChar chr1, QChar chr2, bool fallback) const
{
    // With the usual delimiters the fallback search is the first one again.
    if (chr1 == QChar('<') && chr2 == QChar('>') && !LineStr.isEmpty() && !hasDelimiter(name))
        return m_keys.Find(LineStr, name);
    return findEntry(LineStr, name, chr1, chr2, fallback);
}

void TMyLine::SetLineValue(const QString& name, const QString& value, QChar chr1, QChar chr2)
{
    if (name.isEmpty())
        return;
    const qsizetype p = findKey(name, chr1, chr2, false);
    // The index follows a change that leaves the other entries' names as
    // they were; any other change has it built again when next needed.
    const bool kept = chr1 == QChar('<') && chr2 == QChar('>') && !hasDelimiter(name) && !value.contains(chr2);
    m_keys.Release();
    if (p < 0) {
        const qsizetype start = LineStr.size();
        const bool afterEntry = start == 0 || LineStr.back() == chr2;
        LineStr.append(name).append(chr1).append(value).append(chr2);
        if (kept && afterEntry && start > 0)
            m_keys.Appended(LineStr, start, name.size());
        return;
    }
    const qsizetype v0 = p + name.size() + 1;
    const qsizetype end = nextOf(LineStr, chr2, v0);
    if (end < 0) {
        LineStr.replace(p, LineStr.size() - p, name + chr1 + value + chr2);
        return;
    }
    // Only the value changes: the name and the delimiters stay.
    const qsizetype oldLength = end - v0;
    LineStr.replace(v0, oldLength, value);
    if (kept)
        m_keys.Replaced(LineStr, p, value.size() - oldLength);
}

void TMyLine::SetLineValue(const QString& name, int value, QChar chr1, QChar chr2)
{
    SetLineValue(name, QString::number(value), chr1, chr2);
}

void TMyLine::SetLineValue(const QString& name, bool value, QChar chr1, QChar chr2)
{
    SetLineValue(name, QString(value ? "-1" : "0"), chr1, chr2);
}

void TMyLine::SetLineValue(const QString& name, double value, int precision, QChar chr1, QChar chr2)
{
    if (!std::isfinite(value))
        throw TarvolaError(QStringLiteral("属性“%1”的数值无效（非数或无穷大）").arg(name));
    SetLineValue(name, FormatFixed(value, precision), chr1, chr2);
}

void TMyLine::SetLIneValue(const QString& name, const QDateTime& value, QChar chr1, QChar chr2)
{
    QString text = value.toString(QStringLiteral("yyyy/MM/dd"));
    if (value.time() != QTime(0, 0))
        text += QStringLiteral(" ") + value.toString(QStringLiteral("hh:mm:ss"));
    SetLineValue(name, text, chr1, chr2);
}

bool TMyLine::valueOf(const QString& name, QChar chr1, QChar chr2, QStringView& value) const
{
    const qsizetype p = findKey(name, chr1, chr2, true);
    if (p < 0)
        return false;
    const qsizetype v0 = nextOf(LineStr, chr1, p) + 1;
    const qsizetype end = nextOf(LineStr, chr2, p);
    // No terminator behind the value: the rest of the text.
    value = end < v0 ? QStringView(LineStr).mid(v0) : QStringView(LineStr).mid(v0, end - v0);
    return true;
}

QString TMyLine::GetLineString(const QString& name, const QString& defaultValue, QChar chr1, QChar chr2) const
{
    QStringView v;
    return valueOf(name, chr1, chr2, v) ? v.toString() : defaultValue;
}

QString TMyLine::GetLineString(const QString& name, QChar chr1, QChar chr2) const
{
    QStringView v;
    if (!valueOf(name, chr1, chr2, v))
        throw TarvolaError(QStringLiteral("Not Exitst ") + name);
    return v.toString();
}

int TMyLine::GetLineInteger(const QString& name, QChar chr1, QChar chr2) const
{
    const QString t = GetLineString(name, chr1, chr2);
    const int64_t v = StrToInt(t);
    if (v < INT32_MIN || v > INT32_MAX)
        throw EConvertError(QStringLiteral("“%1”不是有效的整数").arg(t));
    return int(v);
}

double TMyLine::GetLineDouble(const QString& name, QChar chr1, QChar chr2) const
{
    // Read in place; the text is taken out only to raise the error.
    QStringView v;
    double d = 0;
    if (valueOf(name, chr1, chr2, v) && TryViewToFloat(v, d))
        return d;
    return StrToFloat(GetLineString(name, chr1, chr2));
}

bool TMyLine::GetLineBoolean(const QString& name, QChar chr1, QChar chr2) const
{
    return StrToBool(GetLineString(name, chr1, chr2));
}

QDateTime TMyLine::GetLineDateTime(const QString& name, QChar chr1, QChar chr2) const
{
    const QString t = GetLineString(name, chr1, chr2).trimmed();
    for (const char* f : {"yyyy/M/d H:m:s", "yyyy/M/d H:m", "yyyy/M/d"}) {
        const QDateTime d = QDateTime::fromString(t, QString::fromLatin1(f));
        if (d.isValid())
            return d;
    }
    throw EConvertError(QStringLiteral("“%1”不是有效的日期时间").arg(t));
}

// R 0 is taken as straight, like R 1e30: a line made from two points carries
// R 0 and must keep its length and direction.
bool TMyLine::IsCircle() const { return R != kStraightR && R != 0 && StartPoint().TwoPointIsOne(EndPoint()); }

bool TMyLine::IsArc() const { return R < kStraightR && R != 0 && !StartPoint().TwoPointIsOne(EndPoint()); }

double TMyLine::GetAngle() const
{
    if (IsCircle() || IsArc() || StartPoint().TwoPointIsOne(EndPoint()))
        return 1e30;
    return StartPoint().GetAngleOfXOY(EndPoint());
}

double TMyLine::GetLen() const
{
    if (IsCircle())
        return 2 * kPi * R;
    if (IsArc())
        return std::fabs(R * StartPoint().CalcuArcAlfaEx(EndPoint(), CertenPoint(), R));
    return planeDistance(StartPoint(), EndPoint());
}

double TMyLine::GetAngleOfOtherLine(const TMyLine& line) const
{
    const double d = line.GetAngle() - GetAngle();
    if (std::fabs(d) <= kPi)
        return d;
    return (d > 0 ? 1 : -1) * (2 * kPi - std::fabs(d));
}

bool TMyLine::IsInArc(double angle) const
{
    if (!IsArc())
        return false;
    const double a = CertenPoint().GetAngleOfXOY(StartPoint());
    const double b = CertenPoint().GetAngleOfXOY(EndPoint());
    return (a < b && a <= angle && angle <= b) || (a > b && b <= angle && angle <= a);
}

void TMyLine::GetLineRect(double& minX, double& minY, double& maxX, double& maxY) const
{
    const auto& s = StartPoint();
    const auto& e = EndPoint();
    switch (LineType) {
    case 1:
    case 3:
        minX = std::min(s.X, e.X);
        maxX = std::max(s.X, e.X);
        minY = std::min(s.Y, e.Y);
        maxY = std::max(s.Y, e.Y);
        if (LineType == 3) {
            const auto& c = CertenPoint();
            const TMyUserDefPoint q[4] = {{c.X + R, c.Y, 0}, {c.X, c.Y + R, 0}, {c.X - R, c.Y, 0}, {c.X, c.Y - R, 0}};
            for (int i = 0; i < 4; ++i) {
                if (IsInArc(i * kPi / 2)) {
                    minX = std::min(minX, q[i].X);
                    maxX = std::max(maxX, q[i].X);
                    minY = std::min(minY, q[i].Y);
                    maxY = std::max(maxY, q[i].Y);
                }
            }
        }
        break;
    case 2:
        minX = CertenPoint().X - R;
        maxX = CertenPoint().X + R;
        minY = CertenPoint().Y - R;
        maxY = CertenPoint().Y + R;
        break;
    default: minX = minY = maxX = maxY = 0;
    }
}

TMyUserDefPoint TMyLine::JointPoint(double lleft) const
{
    const double len = GetLen();
    const auto& s = StartPoint();
    const auto& e = EndPoint();
    if (len == 0)
        return {s.X, s.Y, 0};
    return {s.X + (e.X - s.X) * lleft / len, s.Y + (e.Y - s.Y) * lleft / len, 0};
}

void TMyLine::GetFangChengOfLine(double& a, double& b, double& c) const
{
    const auto& s = StartPoint();
    const auto& e = EndPoint();
    if (e.X == s.X) {
        a = 1;
        b = 0;
        c = -s.X;
    } else {
        const double k = (e.Y - s.Y) / (e.X - s.X);
        b = 1;
        a = -k;
        c = k * s.X - s.Y;
    }
}

bool TMyLine::PointOnLine(const TMyUserDefPoint& p) const
{
    double a, b, c;
    GetFangChengOfLine(a, b, c);
    return std::fabs(a * p.X + b * p.Y + c) <= 1e8;
}

bool TMyLine::PointInLine(const TMyUserDefPoint& p) const
{
    const auto& s = StartPoint();
    const auto& e = EndPoint();
    return PointOnLine(p) && std::fabs(p.GetTwoPointLength(s) + p.GetTwoPointLength(e) - s.GetTwoPointLength(e)) <= 1e8;
}

bool TMyLine::IsVerticalPointInLine(const TMyUserDefPoint& p) const
{
    const auto& s = StartPoint();
    const auto& e = EndPoint();
    const double a1 = lineBetween(s, e).GetAngleOfOtherLine(lineBetween(s, p));
    const double a2 = lineBetween(e, s).GetAngleOfOtherLine(lineBetween(e, p));
    return std::fabs(a1) <= kPi / 2 && std::fabs(a2) <= kPi / 2;
}

std::unique_ptr<TMyLine> TMyLine::GetVerticalLineOfOnePoint(const TMyUserDefPoint* p, double l) const
{
    if (!p)
        throw TarvolaError(QStringLiteral("Point is nil!"));
    const double a = GetAngle() + kPi / 2;
    const TMyUserDefPoint e(p->X + l * std::cos(a), p->Y + l * std::sin(a), 0);
    return std::make_unique<TMyLine>(QString(), p, &e);
}

std::unique_ptr<TMyLine> TMyLine::GetLineOfOnePointToLine(const TMyUserDefPoint& p) const
{
    double a, b, c;
    GetFangChengOfLine(a, b, c);
    if (PointOnLine(p)) {
        TMyUserDefPoint e;
        if (a == 1 && b == 0)
            e = {p.X + 10, p.Y, 0};
        else if (a != 0)
            e = {p.X + 10, p.Y + 10 / a, 0};
        else
            e = {p.X, p.Y + 10, 0};
        return std::make_unique<TMyLine>(QString(), &p, &e);
    }
    const double d = a * a + b * b;
    const TMyUserDefPoint foot((b * b * p.X - a * b * p.Y - a * c) / d, (a * a * p.Y - a * b * p.X - b * c) / d, 0);
    return std::make_unique<TMyLine>(QString(), &foot, &p);
}

// Straight lines only; circles and arcs report no crossing (0).
int TMyLine::GetIntersectionPoint(const TMyLine& line1, TMyUserDefPoint& pt1, TMyUserDefPoint&) const
{
    if (LineType != 1)
        return 0;
    if (std::fabs(GetAngle()) == std::fabs(line1.GetAngle()))
        return 0;
    double a, b, c, a2, b2, c2;
    GetFangChengOfLine(a, b, c);
    line1.GetFangChengOfLine(a2, b2, c2);
    const double den = a2 * b - a * b2;
    if (den == 0)
        return 0;
    const double y = (a * c2 - a2 * c) / den;
    const double x = a != 0 ? -(b * y + c) / a : -(b2 * y + c2) / a2;
    pt1.SetCordinate(x, y, 0);
    return PointInLine(pt1) ? 1 : 2;
}

void TMyLine::Move(const TMyUserDefPoint& p1, const TMyUserDefPoint& p2)
{
    const double dx = p2.X - p1.X, dy = p2.Y - p1.Y;
    if (LineType < 1 || LineType > 3)
        return;
    for (auto& p : m_points) {
        p.X += dx;
        p.Y += dy;
    }
    if (LineType == 2) {
        m_centre.X += dx;
        m_centre.Y += dy;
    }
}

void TMyLine::Rotate(const TMyUserDefPoint& base, double angle)
{
    auto rot = [&](TMyUserDefPoint& p) {
        const TMyUserDefPoint q = p.PointRotate(base, angle);
        p.X = q.X;
        p.Y = q.Y;
    };
    rot(m_points[0]);
    rot(m_points[1]);
    if (LineType == 2)
        rot(m_centre);
    else if (LineType == 3)
        SetLineValue(QStringLiteral("SA="), GetLineDouble(QStringLiteral("SA=")) - angle, 15);
}

void TMyLine::ScaleEntity(const TMyUserDefPoint& base, double k)
{
    auto scale = [&](TMyUserDefPoint& p) {
        p.X = base.X + k * (p.X - base.X);
        p.Y = base.Y + k * (p.Y - base.Y);
    };
    if (LineType == 1) {
        scale(m_points[0]);
        scale(m_points[1]);
    } else if (LineType == 2) {
        scale(m_points[0]);
        scale(m_points[1]);
        scale(m_centre);
        R = k * R;
    }
}

std::unique_ptr<TMyLine> TMyLine::Offset(double distance) const
{
    auto l = CopyOf(*this);
    if (distance == 0)
        return l;
    if (LineType == 1) {
        const double n = normalizeAngle(GetAngle() + (distance > 0 ? kPi / 2 : -kPi / 2));
        const double d = std::fabs(distance);
        for (auto& p : l->m_points) {
            p.X += d * std::cos(n);
            p.Y += d * std::sin(n);
        }
    } else if (LineType == 2) {
        l->R = R - distance;
        if (IsArc()) {
            const TMyUserDefPoint s = lineBetween(StartPoint(), CertenPoint()).JointPoint(distance);
            const TMyUserDefPoint e = lineBetween(EndPoint(), CertenPoint()).JointPoint(distance);
            l->m_points[0].X = s.X;
            l->m_points[0].Y = s.Y;
            l->m_points[1].X = e.X;
            l->m_points[1].Y = e.Y;
        }
    }
    return l;
}

std::unique_ptr<TMyLine> TMyLine::Mirror(const TMyUserDefPoint&, const TMyUserDefPoint&) const { return nullptr; }

// ---- TMyOLines --------------------------------------------------------------

TMyOLines::TMyOLines(const TMyLine* line)
{
    m_lines.push_back(std::make_unique<TMyLine>());
    m_lines[0]->lsDeleted = true;
    if (line)
        Add(*line);
}

TMyOLines::TMyOLines(const TMyOLines& other) : TMyOLines()
{
    // A copy sliced from a derived list stays watched: harmless, the base
    // hooks do nothing.
    m_watched = other.m_watched;
    Assign(&other);
}

TMyOLines& TMyOLines::operator=(const TMyOLines& other)
{
    Assign(&other);
    return *this;
}

void TMyOLines::checkSlot(int index) const
{
    if (index < 0 || index >= int(m_lines.size()))
        raiseListIndex(index);
}

void TMyOLines::linesMoving() const
{
    if (m_watched)
        SettleLines();
}

void TMyOLines::linesMoved()
{
    if (m_watched)
        LinesReplaced();
}

void TMyOLines::SetCount(int value)
{
    linesMoving();
    m_lines.resize(size_t(std::max(value + 1, 0)));
    linesMoved();
}

void TMyOLines::SetCapacity(int value)
{
    if (value < int(m_lines.size()))
        m_lines.resize(size_t(std::max(value, 0)));
    m_lines.reserve(size_t(std::max(value, 0)));
}

#define TMY_SET_ALL(list, field, v)                                                                                    \
    for (auto& e : list)                                                                                               \
        if (e)                                                                                                         \
            e->field = v;

void TMyOLines::SetLineGroupXh(int v) { TMY_SET_ALL(m_lines, LineGroupXh, v) }
void TMyOLines::SetLineGroupUseType(int v) { TMY_SET_ALL(m_lines, LineGroupUseType, v) }
void TMyOLines::SetLineGroupTag(int v) { TMY_SET_ALL(m_lines, LineGroupTag, v) }
void TMyOLines::SetControlValue(int v) { TMY_SET_ALL(m_lines, ControlValue, v) }
void TMyOLines::SetPageID(int v) { TMY_SET_ALL(m_lines, PageID, v) }
void TMyOLines::SetlsSelected(bool v) { TMY_SET_ALL(m_lines, lsSelected, v) }
void TMyOLines::SetlsDeleted(bool v) { TMY_SET_ALL(m_lines, lsDeleted, v) }
void TMyOLines::SetlsCopied(bool v){TMY_SET_ALL(m_lines, lsCopied, v)}

TMyLine* TMyOLines::GetLine(int index)
{
    checkSlot(index);
    if (m_watched) {
        SettleLines();
        LineTaken(index);
    }
    return m_lines[size_t(index)].get();
}

const TMyLine* TMyOLines::GetLine(int index) const
{
    checkSlot(index);
    if (m_watched)
        SettleLines();
    return m_lines[size_t(index)].get();
}

void TMyOLines::SetLine(int index, const TMyLine& line)
{
    if (index > Count())
        raiseBadIndex(index);
    checkSlot(index);
    auto& slot = m_lines[size_t(index)];
    if (!slot)
        slot = std::make_unique<TMyLine>();
    slot->Assign(&line);
    if (m_watched)
        LineTaken(index);
}

int TMyOLines::Add(const TMyLine& line)
{
    m_lines.push_back(TMyLine::CopyOf(line));
    if (m_watched)
        LineTaken(Count());
    return Count();
}

int TMyOLines::Add(std::unique_ptr<TMyLine>& line, bool freeNil)
{
    if (!line)
        return Count();
    if (freeNil)
        m_lines.push_back(std::move(line));
    else
        m_lines.push_back(TMyLine::CopyOf(*line));
    if (m_watched)
        LineTaken(Count());
    return Count();
}

void TMyOLines::Insert(int id, const TMyLine& line)
{
    if (id < 0 || id > int(m_lines.size()))
        raiseListIndex(id);
    linesMoving();
    m_lines.insert(m_lines.begin() + id, TMyLine::CopyOf(line));
    linesMoved();
}

void TMyOLines::Append(const TMyOLines& olines)
{
    olines.SettleLines();
    const int n = olines.Count(); // fixed first: appending an object to itself
    for (int i = 1; i <= n; ++i)
        if (const TMyLine* l = olines.GetLine(i))
            Add(*l);
}

TMyLine* TMyOLines::IndexOf(int id)
{
    if (id > Count())
        return nullptr;
    return GetLine(id);
}

void TMyOLines::Delete(int index)
{
    if (index < 0 || index > Count())
        raiseBadIndex(index);
    linesMoving();
    m_lines.erase(m_lines.begin() + index);
    linesMoved();
}

void TMyOLines::Clear()
{
    m_lines.clear();
    m_lines.push_back(std::make_unique<TMyLine>());
    linesMoved();
}

void TMyOLines::Assign(const TMyOLines* source)
{
    if (!source || source == this)
        return;
    source->SettleLines();
    std::vector<std::unique_ptr<TMyLine>> copy;
    copy.reserve(source->m_lines.size());
    for (const auto& l : source->m_lines)
        copy.push_back(l ? TMyLine::CopyOf(*l) : nullptr);
    m_lines = std::move(copy);
    linesMoved();
}

namespace {

// The line's value of `name` (read with '<' and '>') as text; false when missing.
bool entryText(const TMyLine* l, const QString& name, QString& out)
{
    if (!l)
        return false;
    const QString none = QStringLiteral("\x01");
    out = l->GetLineString(name, none, '<', '>');
    return out != none;
}

template <typename Pred>
int findIndex(const TMyOLines& o, int sr, Pred pred)
{
    for (int i = std::max(sr, 0); i <= o.Count(); ++i)
        if (pred(o.GetLine(i)))
            return i;
    return 0;
}

} // namespace

// Lines without the entry, or whose entry does not convert, do not match.
int TMyOLines::Index(const QString& name, double value, int sr) const
{
    SettleLines();
    return findIndex(*this, sr, [&](const TMyLine* l) {
        QString t;
        double v;
        return entryText(l, name, t) && TryStrToFloat(t, v) && v == value;
    });
}

int TMyOLines::Index(const QString& name, int value, int sr) const
{
    SettleLines();
    return findIndex(*this, sr, [&](const TMyLine* l) {
        QString t;
        int64_t v;
        return entryText(l, name, t) && TryStrToInt(t, v) && v == value;
    });
}

int TMyOLines::Index(const QString& name, const QString& value, int sr) const
{
    SettleLines();
    return findIndex(*this, sr, [&](const TMyLine* l) {
        QString t;
        return entryText(l, name, t) && t == value;
    });
}

int TMyOLines::GetListID(const QString& name, const QString& value, const QString& lstr)
{
    if (const int i = Index(name, value, 1))
        return i;
    TMyLine l(lstr);
    l.SetLineValue(name, value);
    return Add(l);
}

int TMyOLines::GetListID(const QString& name, double value, const QString& lstr)
{
    if (const int i = Index(name, value, 1))
        return i;
    TMyLine l(lstr);
    l.SetLineValue(name, value, 15);
    return Add(l);
}

int TMyOLines::GetListID(const QString& name, int value, const QString& lstr)
{
    if (const int i = Index(name, value, 1))
        return i;
    TMyLine l(lstr);
    l.SetLineValue(name, value);
    return Add(l);
}

void TMyOLines::SortBy(const QString& name, int lx, int upDown, int startID, int endID)
{
    if (lx < 0 || lx > 2 || upDown < 0 || upDown > 1)
        return;
    if (endID <= 0)
        endID = Count();
    // Compares line j with line j-1: negative when j's value is smaller.
    auto cmp = [&](int j) -> int {
        const TMyLine* a = GetLine(j);
        const TMyLine* b = GetLine(j - 1);
        if (lx == 0) {
            const int c = QString::compare(a->GetLineString(name), b->GetLineString(name), Qt::CaseSensitive);
            return c < 0 ? -1 : (c > 0 ? 1 : 0);
        }
        if (lx == 1) {
            const int x = a->GetLineInteger(name), y = b->GetLineInteger(name);
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        const double x = a->GetLineDouble(name), y = b->GetLineDouble(name);
        return x < y ? -1 : (x > y ? 1 : 0);
    };
    linesMoving();
    for (int i = startID; i <= endID - 1; ++i) {
        for (int j = endID; j >= i + 1; --j) {
            const int c = cmp(j);
            if ((upDown == 0 && c < 0) || (upDown == 1 && c > 0)) {
                const auto tmp = TMyLine::CopyOf(*GetLine(j));
                GetLine(j)->Assign(GetLine(j - 1));
                GetLine(j - 1)->Assign(tmp.get());
            }
        }
    }
    linesMoved();
}

void TMyOLines::MoveLine(const TMyUserDefPoint& p1, const TMyUserDefPoint& p2)
{
    for (auto& l : m_lines)
        if (l)
            l->Move(p1, p2);
}

void TMyOLines::Rotate(const TMyUserDefPoint& base, double angle)
{
    for (auto& l : m_lines)
        if (l)
            l->Rotate(base, angle);
}

void TMyOLines::ScaleEntity(const TMyUserDefPoint& base, double k)
{
    for (auto& l : m_lines)
        if (l)
            l->ScaleEntity(base, k);
}

// ---- TMyOLinesSet -----------------------------------------------------------

TMyOLinesSet::TMyOLinesSet(const TMyOLines* olines)
{
    m_olines.push_back(std::make_unique<TMyOLines>());
    m_olines[0]->SetlsDeleted(true);
    if (olines)
        Add(*olines);
}

TMyOLinesSet::TMyOLinesSet(const TMyOLinesSet& other) : TMyOLinesSet() { Assign(&other); }

TMyOLinesSet& TMyOLinesSet::operator=(const TMyOLinesSet& other)
{
    Assign(&other);
    return *this;
}

void TMyOLinesSet::checkSlot(int index) const
{
    if (index < 0 || index >= int(m_olines.size()))
        raiseListIndex(index);
}

void TMyOLinesSet::SetCount(int value) { m_olines.resize(size_t(std::max(value + 1, 0))); }

#define TMY_SET_ALL_OBJ(setter, v)                                                                                     \
    for (auto& o : m_olines)                                                                                           \
        if (o)                                                                                                         \
            o->setter(v);

void TMyOLinesSet::SetLineGroupXh(int v) { TMY_SET_ALL_OBJ(SetLineGroupXh, v) }
void TMyOLinesSet::SetLineGroupUseType(int v) { TMY_SET_ALL_OBJ(SetLineGroupUseType, v) }
void TMyOLinesSet::SetLineGroupTag(int v) { TMY_SET_ALL_OBJ(SetLineGroupTag, v) }
void TMyOLinesSet::SetPageID(int v){TMY_SET_ALL_OBJ(SetPageID, v)}

TMyOLines* TMyOLinesSet::GetOLines(int index)
{
    checkSlot(index);
    return m_olines[size_t(index)].get();
}

const TMyOLines* TMyOLinesSet::GetOLines(int index) const
{
    checkSlot(index);
    return m_olines[size_t(index)].get();
}

void TMyOLinesSet::SetOlines(int index, const TMyOLines& o)
{
    checkSlot(index);
    auto& slot = m_olines[size_t(index)];
    if (!slot)
        slot = NewOLines();
    slot->Assign(&o);
}

int TMyOLinesSet::Add(const TMyOLines& o)
{
    m_olines.push_back(NewOLines());
    m_olines.back()->Assign(&o);
    return Count();
}

void TMyOLinesSet::Append(const TMyOLinesSet& set)
{
    const int n = set.Count();
    for (int i = 1; i <= n; ++i)
        if (const TMyOLines* o = set.GetOLines(i))
            Add(*o);
}

void TMyOLinesSet::Delete(int index)
{
    checkSlot(index);
    m_olines.erase(m_olines.begin() + index);
}

void TMyOLinesSet::Clear()
{
    m_olines.clear();
    m_olines.push_back(NewOLines());
}

std::unique_ptr<TMyOLines> TMyOLinesSet::NewOLines() const { return std::make_unique<TMyOLines>(); }

void TMyOLinesSet::Assign(const TMyOLinesSet* source)
{
    if (!source || source == this)
        return;
    std::vector<std::unique_ptr<TMyOLines>> copy;
    copy.reserve(source->m_olines.size());
    for (const auto& o : source->m_olines)
        if (o) {
            copy.push_back(NewOLines());
            copy.back()->Assign(o.get());
        } else {
            copy.push_back(nullptr);
        }
    m_olines = std::move(copy);
}
