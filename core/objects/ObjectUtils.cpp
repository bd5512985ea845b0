#include "ObjectUtils.h"
#include "records/ObjectKinds.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/TextHelpers.h"
#include "records/DrawContext.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "session/Session.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>

namespace {

int IntValue(const TLine& line, const QString& key)
{
    const double v = std::trunc(GetDouble(line.lineStr, key, 0));
    if (!(std::fabs(v) < 2147483648.0))
        return 0;
    return int(v);
}

QString TextValue(const TLine& line, const QString& key) { return GetString(line.lineStr, key); }

const TLine& FirstLine(const TOLines& o)
{
    static const TLine empty;
    return o.size() > 1 ? o[1] : empty;
}

// Appends the object unless it is empty (length 0).
void AppendOlinesToSet(const TOLines& o, TOLinesSet& s)
{
    if (!o.isEmpty())
        TOlinesSetHelper::AppendOlines(s, o);
}

template <typename Pred>
TOLines ExtractWhere(const TOLines& o, Pred keep)
{
    TOLines out;
    for (qsizetype k = 1; k < o.size(); ++k)
        if (keep(o[k]))
            AppendLineToOlines(out, o[k]);
    return out;
}

struct TAllPagesSourceSlot
{
    TAllPagesObjectsSource Source;
};
struct TShownPageSourceSlot
{
    TAllPagesObjectsSource Source;
};

TAllPagesObjectsSource& AllPagesSource() { return SessionSlot<TAllPagesSourceSlot>().Source; }

TAllPagesObjectsSource& ShownPageSource() { return SessionSlot<TShownPageSourceSlot>().Source; }

TOLinesSet PageObjectsOfKind(int kind)
{
    if (const TAllPagesObjectsSource& source = ShownPageSource())
        return source(kind);
    const TOLinesSet* page = DrawContext().PageLines;
    return page ? TOlinesSetHelper::ExtractOlinesSetByFunctionType(*page, kind) : TOLinesSet();
}

// Groups the lines by their index value; lines whose value lies outside
// [lo, hi] belong to no group.
template <typename Index>
std::map<int, TOLines> GroupByIndex(const TOLines& o, Index index, int lo, int hi, bool keepZero)
{
    std::map<int, TOLines> groups;
    for (qsizetype k = 1; k < o.size(); ++k) {
        const int v = index(o[k]);
        if (v < lo || v > hi)
            continue;
        if (keepZero)
            AppendLineToOlinesKeepZero(groups[v], o[k]);
        else
            AppendLineToOlines(groups[v], o[k]);
    }
    return groups;
}

template <typename Mark>
TOLines MergeMarked(const TOLinesSet& s, Mark mark)
{
    TOLines out;
    for (qsizetype i = 1; i < s.size(); ++i) {
        TOLines part = s[i];
        mark(part, int(i));
        for (qsizetype k = 1; k < part.size(); ++k)
            AppendLineToOlines(out, part[k]);
    }
    return out;
}

// -1, 0, 1 of the values of two lines (kind 1 float, 2 text); 0 for another kind.
int CompareValues(const TLine& a, const TLine& b, const QString& key, int valueKind)
{
    if (valueKind == 1) {
        const double x = GetDouble(a.lineStr, key, 0), y = GetDouble(b.lineStr, key, 0);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (valueKind == 2) {
        const int c = QString::compare(TextValue(a, key), TextValue(b, key));
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    return 0;
}

// Bubble sort of items 1..High: item j and j − 1 swap when j − 1 comes after j.
template <typename T, typename Cmp>
void BubbleSort(QList<T>& a, int order, Cmp cmp)
{
    if (order != 1 && order != 2)
        return;
    const qsizetype high = High(a);
    for (qsizetype i = 1; i < high; ++i)
        for (qsizetype j = high; j > i; --j) {
            const int c = cmp(a[j - 1], a[j]);
            if ((order == 1 && c > 0) || (order == 2 && c < 0))
                std::swap(a[j - 1], a[j]);
        }
}

// "org=" lines, or the whole object when there are none.
TOLines OrgLines(const TOLines& o)
{
    TOLines org = ExtractOlinesByIntValue(o, QStringLiteral("org="), 1);
    return org.isEmpty() ? o : org;
}

// ---- frames of the drawing window's page

struct Box
{
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
};

Box BoxOf(const TOLines& o)
{
    const TUserDefRect r = TOlinesHelper::GetLimit(o);
    return {r.Left, r.Bottom, r.Right, r.Top};
}

bool PointInBox(const TUserDefPoint& p, const Box& b)
{
    constexpr double e = 1e-7;
    return p.X >= b.minX - e && p.X <= b.maxX + e && p.Y >= b.minY - e && p.Y <= b.maxY + e;
}

// A straight line by its ends, a curved one by 101 points along it.
bool LineInBox(const TLine& line, const Box& b)
{
    if (!IsCurvedLine(line))
        return PointInBox(GetLineStartPoint(line), b) && PointInBox(GetLineEndPoint(line), b);
    const double step = GetLineLength(line) / 100;
    for (int i = 0; i <= 100; ++i)
        if (!PointInBox(GetPointOfLineAtLength(line, i * step), b))
            return false;
    return true;
}

bool ObjectInFrame(const TOLines& o, const TOLines& frame)
{
    if (o.size() < 2)
        return false;
    const Box b = BoxOf(frame);
    for (qsizetype k = 1; k < o.size(); ++k)
        if (!LineInBox(o[k], b))
            return false;
    return true;
}

// The frame of the page that wholly holds the object, the nearest by the
// midpoints of the top and bottom edges; empty when none.
TOLines EnclosingFrame(const TOLines& o)
{
    const Box ob = BoxOf(o);
    TOLines best;
    double bestSum = 1e20;
    for (int kind : {kRectangleKind, kObjectSelectorKind}) {
        const TOLinesSet frames = PageObjectsOfKind(kind);
        for (qsizetype i = 1; i < frames.size(); ++i) {
            if (!ObjectInFrame(o, frames[i]))
                continue;
            const Box fb = BoxOf(frames[i]);
            const double sum =
                GetDistanceOfTwoPoint({(fb.minX + fb.maxX) / 2, fb.maxY}, {(ob.minX + ob.maxX) / 2, ob.maxY}) +
                GetDistanceOfTwoPoint({(fb.minX + fb.maxX) / 2, fb.minY}, {(ob.minX + ob.maxX) / 2, ob.minY});
            if (sum < bestSum) {
                bestSum = sum;
                best = frames[i];
            }
        }
    }
    return best;
}

bool Crosses(const TLine& line, const TOLines& o)
{
    for (qsizetype k = 1; k < o.size(); ++k)
        if (!IsGeometricSameLine(line, o[k]) && !TLineHelper::GetIntersectPoints(line, o[k]).isEmpty())
            return true;
    return false;
}

} // namespace

// ---- filters over lines

TOLines ExtractOlinesByTag1(const TOLines& o, int value)
{
    return ExtractWhere(o, [&](const TLine& l) { return l.tag1 == value; });
}

TOLines ExtractOlinesByTag2(const TOLines& o, int value)
{
    return ExtractWhere(o, [&](const TLine& l) { return l.tag2 == value; });
}

TOLines ExtractOlinesByDeleted(const TOLines& o, bool flag)
{
    return ExtractWhere(o, [&](const TLine& l) { return l.lsDeleted == flag; });
}

TOLines ExtractOlinesByUseType(const TOLines& o, int kind)
{
    return ExtractWhere(o, [&](const TLine& l) { return l.LineGroupUseType == kind; });
}

TOLines ExtractOlinesByIntValue(const TOLines& o, const QString& key, int value)
{
    return ExtractWhere(o, [&](const TLine& l) { return IntValue(l, key) == value; });
}

TOLines ExtractOlinesByStrValue(const TOLines& o, const QString& key, const QString& value)
{
    return ExtractWhere(o, [&](const TLine& l) { return TextValue(l, key) == value; });
}

TOLines ExtractOlinesWithoutFloatValue(const TOLines& o, const QString& key, double value)
{
    return ExtractWhere(o, [&](const TLine& l) { return std::fabs(GetDouble(l.lineStr, key, 0) - value) > 1e-8; });
}

void DeleteOlinesByTag1(TOLines& o, int value)
{
    o = ExtractWhere(o, [&](const TLine& l) { return l.tag1 != value; });
}

void DeleteOlinesByUseType(TOLines& o, int kind)
{
    o = ExtractWhere(o, [&](const TLine& l) { return l.LineGroupUseType != kind; });
}

// ---- property writers

void SetLineStrOfOlines(TOLines& o, const QString& key, int value) { TOlinesHelper::SetOlinesLineStr(o, key, value); }

void SetOlinesLineStrFloat(TOLines& o, const QString& key, double value)
{
    if (key.isEmpty())
        return;
    const QString text = FormatFixed(value, 15);
    for (qsizetype k = 1; k < o.size(); ++k)
        Parse(o[k].lineStr, key, text);
}

void DeleteKeyOfOlines(TOLines& o, const QString& key)
{
    for (qsizetype k = 1; k < o.size(); ++k)
        DeleteKey(o[k].lineStr, key);
}

// ---- set filters and lookups

TOLinesSet ExtractOlinesSetByBoolValue(const TOLinesSet& s, const QString& key, bool value)
{
    TOLinesSet out;
    for (qsizetype i = 1; i < s.size(); ++i)
        if (GetBoolean(FirstLine(s[i]).lineStr, key, false) == value)
            AppendOlinesToSet(s[i], out);
    return out;
}

void DeleteOlinesFromSetByIntValue(TOLinesSet& s, const QString& key, int value)
{
    TOLinesSet out;
    for (qsizetype i = 1; i < s.size(); ++i)
        if (IntValue(FirstLine(s[i]), key) != value)
            AppendOlinesToSet(s[i], out);
    s = out;
}

TOLines FindOlinesInSetByString(const TOLinesSet& s, const QString& key, const QString& value)
{
    for (qsizetype i = 1; i < s.size(); ++i)
        if (TextValue(FirstLine(s[i]), key) == value)
            return s[i];
    return {};
}

TOLines FindOlinesInSetByInteger(const TOLinesSet& s, const QString& key, int value)
{
    for (qsizetype i = 1; i < s.size(); ++i)
        if (IntValue(FirstLine(s[i]), key) == value)
            return s[i];
    return {};
}

bool IsNoSameValueInOlinesSet(const TOLinesSet& s, const QString& key, const QString& value)
{
    for (qsizetype i = 1; i < s.size(); ++i)
        if (TextValue(FirstLine(s[i]), key) == value)
            return false;
    return true;
}

bool IsNoSameLineStrInOlines(const TOLines& o, const QString& key, const QString& value, int exceptIndex)
{
    for (qsizetype k = 1; k < o.size(); ++k)
        if (k != exceptIndex && TextValue(o[k], key) == value)
            return false;
    return true;
}

void SetAllPagesObjectsSource(TAllPagesObjectsSource source) { AllPagesSource() = std::move(source); }

void SetShownPageObjectsSource(TAllPagesObjectsSource source) { ShownPageSource() = std::move(source); }

TOLinesSet GetObjectsOfKindOnAllPages(int kind)
{
    const TAllPagesObjectsSource& source = AllPagesSource();
    return source ? source(kind) : PageObjectsOfKind(kind);
}

bool IsNoSameValueInProject(int kind, const QString& key, const QString& value)
{
    if (value.isEmpty())
        return false;
    return IsNoSameValueInOlinesSet(GetObjectsOfKindOnAllPages(kind), key, value);
}

QString GetNoSameValue(int kind, const QString& key, const QString& prefix)
{
    const TOLinesSet objects = GetObjectsOfKindOnAllPages(kind);
    // n objects use at most n names, so one of the first n + 1 is free.
    for (qsizetype n = 1; n <= objects.size(); ++n) {
        const QString name = prefix + QString::number(n);
        if (IsNoSameValueInOlinesSet(objects, key, name))
            return name;
    }
    return prefix + QString::number(objects.size() + 1);
}

// ---- splitting and merging

TOLinesSet SplitOlinesByIndexKey(const TOLines& o, const QString& key)
{
    TOLinesSet out;
    const auto groups = GroupByIndex(
        o, [&](const TLine& l) { return IntValue(l, key); }, 1, INT_MAX, false);
    for (const auto& [value, lines] : groups)
        AppendOlinesToSet(lines, out);
    return out;
}

TOLinesSet SplitOlinesByTag1(const TOLines& o)
{
    TOLinesSet out;
    const auto groups = GroupByIndex(
        o, [](const TLine& l) { return l.tag1; }, 1, INT_MAX, false);
    for (const auto& [value, lines] : groups)
        AppendOlinesToSet(lines, out);
    return out;
}

TOLinesSet ExtractOlinesSetByIntValue(const TOLines& o, const QString& key, int start, int stop)
{
    if (stop == 0)
        stop = int(std::max<qsizetype>(High(o), 0));
    TOLinesSet out;
    const auto groups = GroupByIndex(
        o, [&](const TLine& l) { return IntValue(l, key); }, start, stop, true);
    if (groups.empty())
        return out;
    const int last = groups.rbegin()->first;
    for (int v = start; v <= last; ++v) {
        const auto it = groups.find(v);
        TOlinesSetHelper::AppendOlines(out, it == groups.end() ? TOLines() : it->second);
    }
    return out;
}

TOLines MergeOlinesSetWithIndexKey(const TOLinesSet& s, const QString& key)
{
    return MergeMarked(s, [&](TOLines& part, int index) { SetLineStrOfOlines(part, key, index); });
}

TOLines MergeOlinesSetByTag1(const TOLinesSet& s)
{
    return MergeMarked(s, [](TOLines& part, int index) {
        for (qsizetype k = 1; k < part.size(); ++k)
            part[k].tag1 = index;
    });
}

// ---- sorting

void SortOlinesSetByLineStr(TOLinesSet& s, const QString& key, int valueKind, int order)
{
    BubbleSort(s, order, [&](const TOLines& a, const TOLines& b) {
        return CompareValues(FirstLine(a), FirstLine(b), key, valueKind);
    });
}

void SortOlinesByLineStr(TOLines& o, const QString& key, int valueKind, int order)
{
    BubbleSort(o, order, [&](const TLine& a, const TLine& b) { return CompareValues(a, b, key, valueKind); });
}

int TMyComparer::Compare(const TLine& left, const TLine& right) const
{
    if (ValueType == slFloat) {
        // The sign of the difference: fractional differences order too.
        const double a = GetDouble(left.lineStr, Name, 0), b = GetDouble(right.lineStr, Name, 0);
        const int ascending = a < b ? -1 : (a > b ? 1 : 0);
        return UpDown == sluMaxToMin ? -ascending : ascending;
    }
    const int c = QString::compare(TextValue(left, Name), TextValue(right, Name));
    const int ascending = c < 0 ? -1 : (c > 0 ? 1 : 0);
    return UpDown == sluMaxToMin ? ascending : -ascending;
}

int TMyDoubleComparer::Compare(double left, double right) const
{
    if (std::fabs(left - right) <= Epsilon)
        return 0;
    return left < right ? -1 : 1;
}

TOLines SortOlinesWithComparer(const TOLines& o, const QString& key, TSortLineValueType valueType,
                               TSortLineUpDown upDown)
{
    TOLines out = o;
    if (out.isEmpty())
        return out;
    TMyComparer comparer;
    comparer.Name = key;
    comparer.ValueType = valueType;
    comparer.UpDown = upDown;
    SortRange(out, 1, High(out), [&](const TLine& a, const TLine& b) { return comparer.Compare(a, b); });
    return out;
}

// ---- reference points

void GetOlinesCenPoint(const TOLines& o, TUserDefPoint& point, TOLines& orgLines)
{
    TOlinesHelper::GetCenPointByOrg(o, point, orgLines);
}

void SetOlinesOrgPoint(TOLines& o, const TUserDefPoint& point, const QString& keyX, const QString& keyY)
{
    if (o.size() < 2)
        return;
    const TUserDefPoint t = TOlinesHelper::GetTopLeftPoint(OrgLines(o));
    if (!keyX.isEmpty())
        Parse(o[1].lineStr, keyX, FormatFixed(point.X - t.X, 15));
    if (!keyY.isEmpty())
        Parse(o[1].lineStr, keyY, FormatFixed(point.Y - t.Y, 15));
}

TUserDefPoint GetOlinesOrgPoint(const TOLines& o, const QString& keyX, const QString& keyY)
{
    if (o.size() < 2)
        return {};
    const TUserDefPoint t = TOlinesHelper::GetTopLeftPoint(OrgLines(o));
    return t + TUserDefPoint{GetDouble(o[1].lineStr, keyX, 0), GetDouble(o[1].lineStr, keyY, 0)};
}

// ---- numbered keys and separated texts

void SetLineDoubleArray(TLine& line, const QString& name, const QList<double>& values)
{
    for (qsizetype i = 1; i < values.size(); ++i)
        Parse(line.lineStr, name + QString::number(i) + QLatin1Char('='), FormatFixed(values[i], 15));
}

QList<double> GetLineDoubleArray(const TLine& line, const QString& name)
{
    QList<double> out;
    for (int i = 1;; ++i) {
        const double v = GetDouble(line.lineStr, name + QString::number(i) + QLatin1Char('='), 1e30);
        if (v >= 1e30)
            break;
        AppendFloatToArray(out, v);
    }
    return out;
}

QList<double> StrToDoubleArray(const QString& text, const QString& separator)
{
    QList<double> out;
    for (const QString& part : text.split(separator)) {
        double v = 0;
        if (TryStrToFloat(part, v))
            AppendFloatToArray(out, v);
    }
    return out;
}

QList<int> StrToIntArray(const QString& text, const QString& separator)
{
    QList<int> out;
    for (const QString& part : text.split(separator)) {
        int64_t v = 0;
        if (TryStrToInt(part, v) && v >= INT_MIN && v <= INT_MAX)
            AppendIntegerToArray(int(v), out);
    }
    return out;
}

QString DoubleArrayToStr(const QList<double>& values, const QString& separator)
{
    QStringList parts;
    for (qsizetype i = 1; i < values.size(); ++i)
        parts.append(FloatToStr(values[i]));
    return parts.join(separator);
}

bool IsFloatStr(const QString& text)
{
    double v = 0;
    return TryStrToFloat(text, v) || TryStrToFloat(text.mid(1), v);
}

// ---- objects inside a boundary

TOLinesSet ExtractOlinesSetInRange(const TOLinesSet& s, const TOLines& boundary)
{
    TOLinesSet out;
    if (boundary.size() < 2)
        return out;
    const TOLines frame = EnclosingFrame(boundary);
    for (qsizetype i = 1; i < s.size(); ++i) {
        const TOLines& o = s[i];
        bool keep = !frame.isEmpty() && ObjectInFrame(o, frame);
        if (!keep && FirstLine(o).LineGroupUseType != kRouteCentreLineKind)
            for (qsizetype k = 1; k < boundary.size() && !keep; ++k)
                keep = Crosses(boundary[k], o);
        if (keep)
            AppendOlinesToSet(o, out);
    }
    return out;
}

TOLinesSet ExtractCanUseOlinesSetInRange(int kind, const TOLines& boundary)
{
    TOLinesSet usable;
    const TOLinesSet objects = PageObjectsOfKind(kind);
    for (qsizetype i = 1; i < objects.size(); ++i)
        if (GetBoolean(FirstLine(objects[i]).lineStr, QStringLiteral("CanUse="), true))
            AppendOlinesToSet(objects[i], usable);
    return ExtractOlinesSetInRange(usable, boundary);
}
