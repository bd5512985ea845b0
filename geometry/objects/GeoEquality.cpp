#include "objects/GeoEquality.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTests.h"
#include "objects/ChainTail.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "objects/NearPointIds.h"
#include "objects/SamePointTests.h"
#include "records/CalcWarnings.h"
#include "records/PropertyText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Lines by their end points and (arcs) middle points: a line geometrically
// the same as another shares an end or, for two arcs, the middle point with
// it (within kPad on both axes). A line of the index is asked about from the
// places of its own points in the sorted order, without a search.
class TSameLineIndex
{
public:
    explicit TSameLineIndex(qsizetype lines) : at_(std::size_t(lines) + 1, {-1, -1, -1})
    {
        points_.Reserve(2 * std::size_t(lines));
    }

    // ids from 0 to lines, each once.
    void Add(const TLine& l, qsizetype id)
    {
        // Each point's id tells the line and which of its points it is.
        points_.Add(GetLineStartPoint(l), 3 * id);
        points_.Add(GetLineEndPoint(l), 3 * id + 1);
        if (IsCurvedLine(l))
            points_.Add(GetLineMiddlePoint(l), 3 * id + 2);
    }

    // Call once after the last Add.
    void Build()
    {
        points_.Build();
        for (std::size_t k = 0; k < points_.Size(); ++k) {
            const qsizetype id = points_.IdAt(k);
            at_[std::size_t(id / 3)][std::size_t(id % 3)] = qsizetype(k);
        }
    }

    // Whether f(i) holds for some id i that may be the same line as line id
    // (itself among them): f is asked of every such id (an id perhaps more
    // than once) until it says yes.
    template <typename F>
    bool Any(qsizetype id, F f) const
    {
        for (const qsizetype k : at_[std::size_t(id)])
            if (k >= 0 && points_.AnyAround(std::size_t(k), kPad, [&](qsizetype point) { return f(point / 3); }))
                return true;
        return false;
    }

private:
    static constexpr double kPad = 2e-4;
    // Points with a coordinate that is not finite are left out: no point is
    // the same as them (IsSamePoint).
    TNearPointIds points_;
    // By id: the places of its start, end and middle in the order (-1: none).
    std::vector<std::array<qsizetype, 3>> at_;
};

// Below this many lines before a chain at the end of a list (ChainTail.h)
// the repeats are sought by a scan: no chain line is the same as another,
// so a chain line need only be compared with those lines.
constexpr qsizetype kFewBeforeChain = 16;

// The least and greatest x of a line's two ends; any x at all when one is
// not a number.
std::pair<double, double> EndSpanX(const TLine& l)
{
    const double a = l.Points[0].X, b = l.Points[1].X;
    if (std::isnan(a) || std::isnan(b))
        return {-INFINITY, INFINITY};
    return {std::min(a, b), std::max(a, b)};
}

// The x spans of the ends of the lines a scan compares with. Unless both are
// arcs, lines are the same (IsGeometricSameLineQuick) only when an end of one
// and an end of the other are the same point, which needs their x within
// 1e-4: lines whose spans lie farther apart are not the same.
class TScanSpans
{
public:
    struct TSpan
    {
        std::pair<double, double> X;
        bool Arc = false;
    };

    static TSpan Of(const TLine& l) { return {EndSpanX(l), std::fabs(l.r) >= 1e-7}; }

    template <typename Line>
    TScanSpans(qsizetype first, qsizetype last, Line line) : first_(first)
    {
        spans_.reserve(std::size_t(std::max<qsizetype>(0, last - first)));
        for (qsizetype i = first; i < last; ++i)
            spans_.push_back(Of(line(i)));
    }

    // Whether line i (one of the spans) and the line of span l are not the same.
    bool Apart(qsizetype i, const TSpan& l) const
    {
        const TSpan& s = spans_[std::size_t(i - first_)];
        if (s.Arc && l.Arc)
            return false;
        return l.X.first > s.X.second + 2e-4 || l.X.second < s.X.first - 2e-4;
    }

private:
    qsizetype first_;
    std::vector<TSpan> spans_;
};

// Whether same(i) holds for a line i before line k (the line `line`) that
// may be the same as it: by the index, or by a scan of the lines from first
// up to the chain (their spans in spans), passing over those apart from it.
template <typename Same>
bool AnyEarlierSame(qsizetype k, const TLine& line, qsizetype first, qsizetype chain, bool scan,
                    const TSameLineIndex& index, const TScanSpans& spans, Same same)
{
    if (!scan)
        return index.Any(k, same);
    const TScanSpans::TSpan span = TScanSpans::Of(line);
    for (qsizetype i = first; i < std::min(k, chain); ++i)
        if (!spans.Apart(i, span) && same(i))
            return true;
    return false;
}

template <typename Eq>
bool SameOlines(const TOLines& a, const TOLines& b, Eq eq)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 1; i < a.size(); ++i)
        if (!eq(a[i], b[i]))
            return false;
    return true;
}

template <typename Keep>
TOLines RebuildLines(const TOLines& o, Keep keep)
{
    TOLines out;
    out.reserve(o.size());
    for (qsizetype i = 1; i < o.size(); ++i)
        if (keep(o[i]))
            AppendLineToOlinesKeepZero(out, o[i]);
    return out;
}

bool IsStraight(const TLine& line) { return line.r == 0; }

// The lines of the object on which both ends of the line lie.
int CountCoveringLines(const TLine& line, const TOLines& o, TLine* found)
{
    int n = 0;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (IsPointOnLineOrArc(GetLineStartPoint(line), o[i]) && IsPointOnLineOrArc(GetLineEndPoint(line), o[i])) {
            if (n == 0 && found)
                *found = o[i];
            ++n;
        }
    if (n > 1)
        CalcWarning(QStringLiteral("警告：有重合的单元线段，计算有误"));
    return n;
}
} // namespace

bool IsGeometricSameOlines(const TOLines& a, const TOLines& b) { return SameOlines(a, b, IsGeometricSameLine); }

bool IsSameOlinesWithProperty(const TOLines& a, const TOLines& b) { return SameOlines(a, b, IsSameLineWithProperty); }

bool IsOlinesInSet(const TOLines& o, const TOLinesSet& s)
{
    for (qsizetype i = 1; i < s.size(); ++i)
        if (IsSameOlinesWithProperty(s[i], o))
            return true;
    return false;
}

bool HasRepeatedOlinesInSet(const TOLinesSet& s)
{
    for (qsizetype i = 1; i < s.size(); ++i)
        for (qsizetype j = i + 1; j < s.size(); ++j)
            if (IsSameOlinesWithProperty(s[i], s[j]))
                return true;
    return false;
}

void DeleteOlinesFromSet(TOLinesSet& s, const TOLines& o)
{
    TOLinesSet out;
    for (qsizetype i = 1; i < s.size(); ++i)
        if (!IsSameOlinesWithProperty(s[i], o))
            AppendOlinesToSetKeepEmpty(s[i], out);
    s = out;
}

void DeleteOlinesSetItem(TOLinesSet& s, int k)
{
    TOLinesSet out;
    for (qsizetype i = 1; i < s.size(); ++i)
        if (i != k)
            AppendOlinesToSet(s[i], out);
    s = out;
}

bool IsLineInOlines(const TLine& line, const TOLines& o)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        if (IsGeometricSameLine(o[i], line))
            return true;
    return false;
}

void DeleteLineFromOlines(TOLines& o, const TLine& line)
{
    o = RebuildLines(o, [&](const TLine& l) { return !IsSameLineWithProperty(l, line); });
}

void DeleteGeometricSameLineFromOlines(TOLines& o, const TLine& line)
{
    o = RebuildLines(o, [&](const TLine& l) { return !IsGeometricSameLine(l, line); });
}

void AppendNoSameLineToOlines(const TLine& line, TOLines& o)
{
    if (!IsLineInOlines(line, o))
        AppendLineToOlines(o, line);
}

void AppendNoSamePropertyLineToOlines(const TLine& line, TOLines& o)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        if (IsSameLineWithProperty(o[i], line))
            return;
    AppendLineToOlines(o, line);
}

TOLines MergeOlinesSetNoSameLines(const TOLinesSet& s)
{
    // A line is taken when it has length and no line taken before it is the
    // same: all lines are indexed at once (or, with few lines before a chain,
    // those are scanned), those not taken are passed over.
    std::vector<const TLine*> lines;
    for (qsizetype i = 1; i < s.size(); ++i)
        for (qsizetype j = 1; j < s[i].size(); ++j)
            lines.push_back(&s[i][j]);
    const qsizetype n = qsizetype(lines.size());
    const qsizetype chain = ChainTailStart(0, n, [&](qsizetype i) -> const TLine& { return *lines[std::size_t(i)]; });
    const bool scan = chain <= kFewBeforeChain;
    const TScanSpans spans(0, scan ? chain : 0, [&](qsizetype i) -> const TLine& { return *lines[std::size_t(i)]; });
    TSameLineIndex index(scan ? 0 : n);
    if (!scan) {
        for (qsizetype k = 0; k < n; ++k)
            index.Add(*lines[std::size_t(k)], k);
        index.Build();
    }
    std::vector<char> taken(lines.size(), 0);
    TOLines out;
    out.reserve(n + 1);
    for (qsizetype k = 0; k < n; ++k) {
        const TLine& line = *lines[std::size_t(k)];
        const auto same = [&](qsizetype i) {
            return i < k && taken[std::size_t(i)] && IsGeometricSameLineQuick(*lines[std::size_t(i)], line);
        };
        if (AnyEarlierSame(k, line, 0, chain, scan, index, spans, same))
            continue;
        // Lines of no length are left out.
        if (IsShorterThanKept(line))
            continue;
        AppendLineToOlinesKeepZero(out, line);
        taken[std::size_t(k)] = 1;
    }
    SetOlinesUseTypeExceptTextAndArrow(0, out);
    return out;
}

TOLines RemoveRepeatedLinesOfOlines(const TOLines& o)
{
    // A line is repeated when an earlier line that is not is the same.
    const qsizetype chain = ChainTailStart(1, o.size(), [&](qsizetype i) -> const TLine& { return o[i]; });
    const bool scan = chain - 1 <= kFewBeforeChain;
    const TScanSpans spans(1, scan ? chain : 1, [&](qsizetype i) -> const TLine& { return o[i]; });
    TSameLineIndex index(scan ? 0 : o.size());
    if (!scan) {
        for (qsizetype i = 1; i < o.size(); ++i)
            index.Add(o[i], i);
        index.Build();
    }
    std::vector<char> repeated(std::size_t(o.size()), 0);
    TOLines out;
    out.reserve(o.size());
    for (qsizetype j = 1; j < o.size(); ++j) {
        const auto same = [&](qsizetype i) {
            return i < j && !repeated[std::size_t(i)] && IsGeometricSameLineQuick(o[i], o[j]);
        };
        repeated[std::size_t(j)] = AnyEarlierSame(j, o[j], 1, chain, scan, index, spans, same);
        if (!repeated[std::size_t(j)])
            AppendLineToOlinesKeepZero(out, o[j]);
    }
    return out;
}

TOLines DeleteOlinesCoveredLines(TOLines& o)
{
    for (qsizetype i = 1; i < o.size(); ++i) {
        if (!IsStraight(o[i]))
            continue;
        for (qsizetype j = 1; j < o.size(); ++j) {
            if (j == i || !IsStraight(o[j]) || o[j].lsDeleted)
                continue;
            if (IsPointOnLineOrArc(GetLineStartPoint(o[i]), o[j]) && IsPointOnLineOrArc(GetLineEndPoint(o[i]), o[j])) {
                o[i].lsDeleted = true;
                break;
            }
        }
    }
    TOLines out;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (!o[i].lsDeleted)
            AppendLineToOlines(out, o[i]);
    return out;
}

void ReplaceOlinesLineByControlValue(TOLines& o, const TLine& line)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        if (o[i].ControlValue == line.ControlValue)
            o[i] = line;
}

void DeleteOlinesCircles(TOLines& o)
{
    TOLines out;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (!IsCircleLine(o[i]))
            AppendLineToOlines(out, o[i]);
    o = out;
}

void MarkOlinesCirclesUnused(TOLines& o)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        if (IsCircleLine(o[i]))
            SetLineValue(o[i], QStringLiteral("unUSE="), 1);
}

bool IsPointOnOlines(const TUserDefPoint& p, const TOLines& o)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        if (IsPointOnLineOrArc(p, o[i]))
            return true;
    return false;
}

bool IsPointOnOlinesSet(const TUserDefPoint& p, const TOLinesSet& s)
{
    for (qsizetype i = 1; i < s.size(); ++i)
        if (IsPointOnOlines(p, s[i]))
            return true;
    return false;
}

bool IsOlinesEndPoint(const TUserDefPoint& p, const TOLines& o)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        if (IsSamePoint(p, GetLineStartPoint(o[i])) || IsSamePoint(p, GetLineEndPoint(o[i])))
            return true;
    return false;
}

TOLines GetOlinesLineCoveringLine(const TLine& line, const TOLines& o)
{
    TLine found;
    return CountCoveringLines(line, o, &found) == 1 ? CreateOlinesFromLine(found) : TOLines{};
}

bool IsLineCoveredByOlines(const TLine& line, const TOLines& o) { return CountCoveringLines(line, o, nullptr) == 1; }
