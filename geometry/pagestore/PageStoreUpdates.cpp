#include "pagestore/PageStoreUpdates.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoEquality.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageShell.h"

#include <cmath>
#include <functional>
#include <limits>

namespace {
bool IsReadableLine(const TLine& line)
{
    return std::abs(line.Points[0].X) <= 1e12 && std::abs(line.Points[0].Y) <= 1e12;
}

// A line that reading the store as a set keeps: readable coordinates and a
// length of 1e-6 at least. An arc is at least as long as its chord, so only
// an arc with a very short chord (or a circle) is measured.
bool IsKeptLine(const TLine& l)
{
    if (!IsReadableLine(l))
        return false;
    const double dx = l.Points[0].X - l.Points[1].X, dy = l.Points[0].Y - l.Points[1].Y;
    const double chord2 = dx * dx + dy * dy;
    if (l.r == 0 || chord2 >= 1e-12)
        return chord2 >= 1e-12;
    return GetLineLength(l) >= 1e-6;
}

// Objects in ascending group order, each group one run: reading the store as
// a set then gives its runs in store order, so it can be worked on run by run.
bool IsStoreInGroupOrder(const TLines& s)
{
    const int n = GetLinesLastIndex(s);
    for (int i = 2; i <= n; ++i)
        if (s.Lines[i].LineGroupXh < s.Lines[i - 1].LineGroupXh)
            return false;
    return true;
}

// The run's first kept line (last + 1 when none): reading the store as a set
// names the object by it.
int FirstKeptLine(const TLines& s, int first, int last)
{
    while (first <= last && !IsKeptLine(s.Lines[first]))
        ++first;
    return first;
}

// The object of the run as reading the store as a set gives it: kept lines,
// each with its store index in ControlValue; the header holds the first index
// and the count.
TOLines ObjectOfRun(const TLines& s, int first, int last)
{
    TOLines o;
    o.reserve(last - first + 2);
    o.append(TLine{});
    for (int i = first; i <= last; ++i)
        if (IsKeptLine(s.Lines[i])) {
            o.append(s.Lines[i]);
            o.last().ControlValue = i;
        }
    if (o.size() > 1) {
        o[0].tag1 = o[1].ControlValue;
        o[0].tag2 = int(High(o));
    }
    return o;
}

// Calls f(group, first, last) for each run that reading the store as a set
// turns into an object (group in 1..LineGroupNumber, a kept line at least).
template <typename F>
void ForEachReadRun(const TLines& s, F f)
{
    const int groups = s.LineGroupNumber;
    ForEachLinesRun(s, [&](int first, int last) {
        const int g = s.Lines[first].LineGroupXh;
        if (g >= 1 && g <= groups && FirstKeptLine(s, first, last) <= last)
            f(g, first, last);
    });
}

void SetWheelTimer(int elementLines) { PageShell().IsNeedWheelTimer = elementLines > 300; }

// The store's lines first..last equal, line by line, to the object's lines.
bool IsRangeSameWithProperty(const TLines& s, int first, int last, const TOLines& o)
{
    if (High(o) != last - first + 1)
        return false;
    for (int i = first; i <= last; ++i)
        if (!IsSameLineWithProperty(s.Lines[i], o[i - first + 1]))
            return false;
    return true;
}

using TDropRange = std::function<bool(int group, int first, int last)>;
using TDropObject = std::function<bool(int group, const TOLines& o)>;

// Removes the objects that the predicates name: `dropRange` on a run whose
// lines are all kept (group number and line range), `dropObject` on the
// object as read into the set. The result is the store that reading it as a
// set, emptying it and appending the other objects again gives; it is made
// in one pass over the store, moving the lines that stay down in place.
// `extent` also sets the page extent from the lines that stay.
void RemoveObjects(const TDropRange& dropRange, const TDropObject& dropObject, bool extent)
{
    TLines& s = Mylines();
    const bool hadContent = s.LineNumber > 0 || s.LineGroupNumber > 0;
    if (IsStoreInGroupOrder(s)) {
        int write = 1;
        int group = 0;
        int elementLines = 0;
        TOlinesLimit lim;
        ForEachReadRun(s, [&](int g, int first, int last) {
            const int head = FirstKeptLine(s, first, last);
            bool whole = head == first;
            for (int i = head + 1; i <= last && whole; ++i)
                whole = IsKeptLine(s.Lines[i]);
            if (whole ? dropRange(g, first, last) : dropObject(g, ObjectOfRun(s, first, last)))
                return;
            ++group;
            const bool element = s.Lines[head].LineGroupUseType == 20;
            for (int i = head; i <= last; ++i) {
                if (i != head && !whole && !IsKeptLine(s.Lines[i]))
                    continue;
                if (write != i)
                    s.Lines[write] = std::move(s.Lines[i]);
                TLine& l = s.Lines[write++];
                l.LineGroupXh = group;
                l.ControlValue = i;
                elementLines += element ? 1 : 0;
                if (extent && l.tag1 != 999 && !l.lsDeleted)
                    lim.Include(GetLineLimit(l));
            }
        });
        SetWheelTimer(elementLines);
        if (group == 0) {
            ClearMylinesStore();
        } else {
            s.Lines.resize(write);
            s.LineNumber = write - 1;
            s.LineGroupNumber = group;
        }
        if (extent)
            PageShell().PageExtent = {lim.MinX, lim.MinY, lim.MaxX, lim.MaxY};
    } else {
        // A store out of group order is read as a set and appended again.
        const TOLinesSet set = GetMylinesOlinesSet();
        ClearMylinesStore();
        for (qsizetype g = 1; g < set.size(); ++g)
            if (!set[g].isEmpty() && !dropObject(int(g), set[g]))
                AppendOlinesToMylines(set[g]);
        if (extent)
            RefreshMylinesExtent();
    }
    if (hadContent)
        PageShell().IsPageModified = true;
}

void RemoveGroup(int group, bool extent = false)
{
    RemoveObjects([group](int g, int, int) { return g == group; },
                  [group](int g, const TOLines&) { return g == group; }, extent);
}

void RemoveObjectsEqualTo(const TOLines& o, bool extent = false)
{
    const TLines& s = Mylines();
    RemoveObjects([&](int, int first, int last) { return IsRangeSameWithProperty(s, first, last, o); },
                  [&](int, const TOLines& x) { return IsSameOlinesWithProperty(x, o); }, extent);
}

// Group of the store line that the line names by its ControlValue when that
// line equals it, else of the first equal store line; 0 when none.
int FindGroupOfLine(const TLine& line)
{
    const TLines& s = Mylines();
    const int cv = line.ControlValue;
    if (cv >= 1 && cv <= GetLinesLastIndex(s) && IsSameLineWithProperty(s.Lines[cv], line))
        return s.Lines[cv].LineGroupXh;
    return GetMylinesGroupNumberOfLine(line);
}

} // namespace

TOLinesSet GetMylinesOlinesSetWhere(const std::function<bool(const TLine& first)>& take)
{
    TOLinesSet out;
    const TLines& s = Mylines();
    // One pass over the runs: only the objects taken are copied out. The
    // group order is checked on the way; a store out of order is read as a set.
    int elementLines = 0;
    int previous = std::numeric_limits<int>::min();
    bool inOrder = true;
    ForEachLinesRun(s, [&](int first, int last) {
        const int g = s.Lines[first].LineGroupXh;
        inOrder = inOrder && g > previous;
        previous = g;
        if (!inOrder || g < 1 || g > s.LineGroupNumber)
            return;
        const int head = FirstKeptLine(s, first, last);
        if (head > last)
            return;
        const bool element = s.Lines[head].LineGroupUseType == 20;
        if (take(s.Lines[head])) {
            const TOLines o = ObjectOfRun(s, head, last);
            elementLines += element ? int(High(o)) : 0;
            AppendOlinesToSet(o, out);
        } else if (element) {
            for (int i = head; i <= last; ++i)
                elementLines += IsKeptLine(s.Lines[i]) ? 1 : 0;
        }
    });
    if (inOrder) {
        SetWheelTimer(elementLines);
        return out;
    }
    out.clear();
    const TOLinesSet set = GetMylinesOlinesSet();
    for (qsizetype i = 1; i < set.size(); ++i)
        if (set[i].size() > 1 && take(set[i][1]))
            AppendOlinesToSet(set[i], out);
    return out;
}

TOLinesSet GetOlinesSetFromMylines()
{
    TLines& s = Mylines();
    const int groups = std::max(s.LineGroupNumber, 0);
    TOLinesSet set(groups + 1);
    bool invalid = false;
    for (int i = 1; i <= GetLinesLastIndex(s); ++i) {
        TLine line = s.Lines[i];
        line.ControlValue = i;
        if (!IsReadableLine(line)) {
            invalid = true;
            continue;
        }
        const int g = line.LineGroupXh;
        if (g >= 1 && g <= groups)
            AppendLineToOlines(set[g], line);
    }
    if (invalid) {
        ClearMylinesStore();
        AddOlinesSetToMylines(set);
        // The store was rebuilt: give the set the new indexes and group
        // numbers, so that writing it back reaches the right lines.
        int index = 0, group = 0;
        for (qsizetype g = 1; g < set.size(); ++g) {
            if (set[g].isEmpty())
                continue;
            ++group;
            for (qsizetype j = 1; j < set[g].size(); ++j) {
                set[g][j].ControlValue = ++index;
                set[g][j].LineGroupXh = group;
            }
        }
    }
    int elementLines = 0;
    for (qsizetype g = 1; g < set.size(); ++g) {
        if (set[g].size() < 2)
            continue;
        set[g][0].tag1 = set[g][1].ControlValue;
        set[g][0].tag2 = int(High(set[g]));
        if (set[g][1].LineGroupUseType == 20)
            elementLines += int(High(set[g]));
    }
    SetWheelTimer(elementLines);
    return set;
}

TOLinesSet GetMylinesOlinesSet()
{
    if (Mylines().LineGroupNumber == 0)
        return {};
    return GetOlinesSetFromMylines();
}

TOLinesSet GetMylinesOlinesSetOfUseType(int kind)
{
    return GetMylinesOlinesSetWhere([kind](const TLine& first) { return first.LineGroupUseType == kind; });
}

TOLines GetMylinesOlinesOfLine(const TLine& line)
{
    TOLines o;
    const int g = GetMylinesGroupNumberOfLine(line);
    if (g != 0)
        GetOlinesOfGroupFromLines(Mylines(), g, o);
    return o;
}

int GetMylinesGroupNumberOfLine(const TLine& line)
{
    const TLines& s = Mylines();
    for (int i = 1; i <= GetLinesLastIndex(s); ++i)
        if (IsSameLineWithProperty(s.Lines[i], line))
            return s.Lines[i].LineGroupXh;
    return 0;
}

bool IsActivePageStagePage()
{
    const auto& name = PageShell().ActivePageName;
    const QString page = name ? name() : QString();
    return page.contains(QStringLiteral("使用阶段")) || page.contains(QStringLiteral("施工阶段"));
}

bool IsActivePageStageOrUsePage() { return true; }

void WriteOlinesSetBackToMylines(const TOLinesSet& s)
{
    TLines& store = Mylines();
    const TOLines all = MergeOlinesSetToOlines(s);
    for (qsizetype i = 1; i < all.size(); ++i) {
        const int index = all[i].ControlValue;
        // A line that names no store line has no place to go back to.
        if (index < 1 || index > GetLinesLastIndex(store))
            continue;
        store.Lines[index] = all[i];
        store.Lines[index].ControlValue = 0;
    }
}

void DeleteMylinesOlinesOfLine(const TLine& line)
{
    const int g = FindGroupOfLine(line);
    if (g == 0 || GetMylinesGroupFirstIndex(g) == 0)
        return;
    RemoveGroup(g, true);
}

void ReplaceMylinesOlinesOfLine(const TLine& oldLine, const TOLines& newObject)
{
    if (newObject.isEmpty())
        return;
    DeleteMylinesOlinesOfLine(oldLine);
    AppendOlinesToMylines(newObject);
}

void ReplaceMylinesOlinesSet(const TOLinesSet& oldSet, const TOLinesSet& newSet)
{
    if (oldSet.size() != newSet.size())
        return;
    for (qsizetype i = 1; i < oldSet.size(); ++i)
        if (oldSet[i].size() > 1)
            ReplaceMylinesOlinesOfLine(oldSet[i][1], newSet[i]);
}

void DeleteOlinesSetFromMylines(const TOLinesSet& s)
{
    for (qsizetype i = 1; i < s.size(); ++i)
        if (s[i].size() > 1)
            DeleteMylinesOlinesOfLine(s[i][1]);
}

void RemoveOlinesFromMylines(const TOLines& o) { RemoveObjectsEqualTo(o, true); }

void RemoveOlinesSetFromMylinesByProperty(const TOLinesSet& s)
{
    for (qsizetype i = 1; i < s.size(); ++i)
        RemoveOlinesFromMylines(s[i]);
}

void RemoveSameOlinesFromMylines(const TLines& store, const TOLines& o, bool& changed, TLines& result)
{
    Q_UNUSED(store); // the routine works on the current page store
    RemoveObjectsEqualTo(o);
    result = Mylines();
    changed = true;
}

void SetMylinesOlinesSet(const TOLinesSet& s)
{
    ClearMylinesStore();
    AppendOlinesSetToMylines(s);
}

void AppendOlinesToMylinesIfNew(const TOLines& o)
{
    const TLines& s = Mylines();
    bool present = false;
    if (IsStoreInGroupOrder(s)) {
        int elementLines = 0;
        ForEachReadRun(s, [&](int, int first, int last) {
            const int head = FirstKeptLine(s, first, last);
            bool whole = head == first;
            for (int i = head + 1; i <= last && whole; ++i)
                whole = IsKeptLine(s.Lines[i]);
            if (s.Lines[head].LineGroupUseType == 20)
                for (int i = head; i <= last; ++i)
                    elementLines += IsKeptLine(s.Lines[i]) ? 1 : 0;
            if (!present)
                present = whole ? IsRangeSameWithProperty(s, first, last, o)
                                : IsSameOlinesWithProperty(ObjectOfRun(s, first, last), o);
        });
        SetWheelTimer(elementLines);
    } else {
        present = IsOlinesInSet(o, GetMylinesOlinesSet());
    }
    if (!present)
        AppendOlinesToMylines(o);
}

void RebuildMylinesWithoutGroup(int group) { RemoveGroup(group); }

void DeleteLastOlinesFromMylines() { RebuildMylinesWithoutGroup(Mylines().LineGroupNumber); }

void DeleteSelectedOlinesFromMylines()
{
    const TLines& s = Mylines();
    RemoveObjects([&](int, int first, int) { return s.Lines[first].lsSelected; },
                  [](int, const TOLines& o) { return o[1].lsSelected; }, false);
}

void AddOlinesSetToMylines(const TOLinesSet& s) { AppendOlinesSetToMylines(s); }

void RemoveInvalidOlinesFromMylines()
{
    const TOLinesSet set = GetMylinesOlinesSet();
    ClearMylinesStore();
    for (qsizetype i = 1; i < set.size(); ++i) {
        bool valid = true;
        for (qsizetype j = 1; j < set[i].size() && valid; ++j) {
            const TLine& l = set[i][j];
            // Infinite coordinates are as unusable as NaN ones.
            for (const double v : {l.Points[0].X, l.Points[0].Y, l.Points[1].X, l.Points[1].Y, l.po.X, l.po.Y})
                valid = valid && std::isfinite(v);
        }
        if (valid)
            AppendOlinesToMylines(set[i]);
    }
}

TLines GetLinesWithoutSelectedOlines(const TLines& lines)
{
    TLines out;
    bool any = false;
    ForEachLinesRun(lines, [&](int first, int last) {
        if (lines.Lines[first].lsSelected)
            return;
        if (out.Lines.isEmpty())
            out.Lines.append(TLine{});
        ++out.LineGroupNumber;
        for (int i = first; i <= last; ++i) {
            out.Lines.append(lines.Lines[i]);
            out.Lines.last().LineGroupXh = out.LineGroupNumber;
        }
        out.LineNumber += last - first + 1;
        any = true;
    });
    // Building the array group by group leaves the page store equal to it.
    if (any) {
        Mylines() = out;
        RefreshMylinesExtent();
    }
    return out;
}

TOLines SetSingleCurveOlinesKind(TOLines& o)
{
    if (High(o) != 1 || o[1].LineGroupUseType > 2)
        return o;
    if (IsCircleLine(o[1]))
        o[1].LineGroupUseType = 2;
    else if (std::abs(o[1].r) >= 1e-7)
        o[1].LineGroupUseType = 1;
    return o;
}
