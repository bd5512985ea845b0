#include "pagestore/PageStoreUpdates.h"
#include "records/ObjectKinds.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoEquality.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageShell.h"
#include "records/TarvolaError.h"

#include <cmath>
#include <functional>
#include <limits>
#include <algorithm>
#include <vector>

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

using TBlock = TLineBlock<TLine>;

// Calls f(line, index) for the store's lines 1..last in order, reading
// block by block.
template <typename F>
void ForEachStoreLine(const TLines& s, F f)
{
    const qsizetype last = GetLinesLastIndex(s);
    for (qsizetype b = 0; b < s.Lines.BlockCount(); ++b) {
        const qsizetype start = s.Lines.BlockStart(b);
        if (start > last)
            break;
        s.Lines.Settle(b);
        const QList<TLine>& lines = s.Lines.BlockAt(b).Lines;
        const TLine* p = lines.constData();
        const qsizetype n = std::min(lines.size(), last - start + 1);
        for (qsizetype k = start == 0 ? 1 : 0; k < n; ++k)
            f(p[k], start + k);
    }
}

// Works out the facts of block b that removing objects relies on.
void MeasureBlock(TLines& s, qsizetype b)
{
    TBlock& blk = s.Lines.BlockAt(b);
    TLineBlockStats st;
    st.Valid = st.Ordered = st.Dense = st.AllKept = true;
    const TLine* lines = blk.Lines.constData();
    bool elementRun = false;
    TOlinesLimit lim;
    for (qsizetype k = s.Lines.BlockStart(b) == 0 ? 1 : 0; k < blk.Lines.size(); ++k) {
        const TLine& l = lines[k];
        const int g = l.LineGroupXh;
        if (!st.HasLines || g != st.LastGroup) {
            if (st.HasLines) {
                st.Ordered = st.Ordered && g > st.LastGroup;
                st.Dense = st.Dense && g == st.LastGroup + 1;
            } else {
                st.FirstGroup = g;
            }
            st.HasLines = true;
            elementRun = l.LineGroupUseType == kEleObjectKind;
        }
        st.LastGroup = g;
        st.AllKept = st.AllKept && IsKeptLine(l);
        st.ElementLines += elementRun ? 1 : 0;
        if (l.tag1 != 999 && !l.lsDeleted)
            lim.Include(GetLineLimit(l));
    }
    st.MinX = lim.MinX;
    st.MinY = lim.MinY;
    st.MaxX = lim.MaxX;
    st.MaxY = lim.MaxY;
    blk.Stats = st;
}

// The store in ascending group order, told from the blocks' facts.
bool AreBlocksInGroupOrder(const TLines& s)
{
    int previous = std::numeric_limits<int>::min();
    for (qsizetype b = 0; b < s.Lines.BlockCount(); ++b) {
        const TBlock& blk = s.Lines.BlockAt(b);
        if (!blk.Stats.HasLines)
            continue;
        if (!blk.Stats.Ordered || blk.Stats.FirstGroup + blk.GroupShift < previous)
            return false;
        previous = blk.Stats.LastGroup + blk.GroupShift;
    }
    return true;
}

// Decides whether a run of lines goes: its group number and its lines as
// reading the store as a set gives them (elements 1..; only kept lines).
using TDropRun = std::function<bool(int group, const TOLines& o)>;

// Removes the objects that `drop` names. The result is the store that
// reading it as a set, emptying it and appending the other objects again
// gives (groups renumbered 1..n, each line's ControlValue its index before
// the change, lines that reading drops gone). `extent` also sets the page
// extent from the lines that stay.
//
// The store is worked on block by block. A block of whole runs of kept
// lines, numbered without gaps, for which `mayHold` (given the block and its
// first and last group as numbered now) says that none of its objects goes,
// stays as it is: its new group numbers and its lines' indexes are left
// waiting in the block. Every other block is read run by run and its
// remaining lines are written into new blocks. So taking a few objects out
// of a clean page costs a few blocks, whatever the size of the page.
using TMayHold = std::function<bool(const TBlock& blk, int first, int last)>;
void RemoveObjects(const TDropRun& drop, bool extent, const TMayHold& mayHold)
{
    TLines& s = Mylines();
    const bool hadContent = s.LineNumber > 0 || s.LineGroupNumber > 0;
    const int lastIndex = GetLinesLastIndex(s);
    if (s.Lines.size() > lastIndex + 1)
        s.Lines.resize(lastIndex + 1);
    for (qsizetype b = 0; b < s.Lines.BlockCount(); ++b)
        if (!s.Lines.BlockAt(b).Stats.Valid)
            MeasureBlock(s, b);
    if (!AreBlocksInGroupOrder(s)) {
        // A store out of group order is read as a set and appended again.
        const TOLinesSet set = GetMylinesOlinesSet();
        ClearMylinesStore();
        for (qsizetype g = 1; g < set.size(); ++g)
            if (!set[g].isEmpty() && !drop(int(g), set[g]))
                AppendOlinesToMylines(set[g]);
        if (extent)
            RefreshMylinesExtent();
        if (hadContent)
            PageShell().IsPageModified = true;
        return;
    }

    const int groups = s.LineGroupNumber;
    const qsizetype blockCount = s.Lines.BlockCount();
    std::vector<qsizetype> starts(static_cast<size_t>(blockCount));
    std::vector<char> keep(size_t(blockCount), 0);
    for (qsizetype b = 0; b < blockCount; ++b)
        starts[size_t(b)] = s.Lines.BlockStart(b);
    {
        // Block 0 holds the placeholder and is always rewritten.
        int previousLast = std::numeric_limits<int>::min();
        for (qsizetype b = 1; b < blockCount; ++b) {
            const TBlock& blk = s.Lines.BlockAt(b);
            const TLineBlockStats& st = blk.Stats;
            const int first = st.FirstGroup + blk.GroupShift, last = st.LastGroup + blk.GroupShift;
            const TBlock* next = b + 1 < blockCount ? &s.Lines.BlockAt(b + 1) : nullptr;
            const bool runEndsHere = !next || next->Stats.FirstGroup + next->GroupShift > last;
            const TBlock& prev = s.Lines.BlockAt(b - 1);
            if (prev.Stats.HasLines)
                previousLast = prev.Stats.LastGroup + prev.GroupShift;
            keep[size_t(b)] = st.HasLines && st.Dense && st.AllKept && first >= 1 && last <= groups &&
                              previousLast < first && runEndsHere && !mayHold(blk, first, last);
        }
    }
    for (qsizetype b = 0; b < blockCount; ++b)
        if (!keep[size_t(b)])
            s.Lines.Settle(b);
    std::vector<TBlock> old = s.Lines.TakeBlocks();

    std::vector<TBlock> out;
    out.reserve(old.size() + 2);
    TOLines pending; // lines of the next new block
    TOLines run{TLine{}};
    qsizetype runStart = 0;
    int runGroup = 0;
    int group = 0, written = 0, elementLines = 0;
    TOlinesLimit lim;
    const auto flush = [&] {
        if (pending.isEmpty())
            return;
        out.push_back(TBlock{});
        out.back().Lines = std::move(pending);
        pending = TOLines();
    };
    const auto finishRun = [&] {
        const qsizetype count = High(run);
        if (count < 1)
            return;
        qsizetype head = 1;
        while (head <= count && !IsKeptLine(run[head]))
            ++head;
        bool whole = head == 1;
        for (qsizetype i = head + 1; i <= count && whole; ++i)
            whole = IsKeptLine(run[i]);
        bool dropped = runGroup < 1 || runGroup > groups || head > count;
        if (!dropped) {
            if (whole) {
                dropped = drop(runGroup, run);
            } else {
                TOLines o{TLine{}};
                for (qsizetype i = head; i <= count; ++i)
                    if (IsKeptLine(run[i])) {
                        o.append(run[i]);
                        o.last().ControlValue = int(runStart + i - 1);
                    }
                o[0].tag1 = o[1].ControlValue;
                o[0].tag2 = int(High(o));
                dropped = drop(runGroup, o);
            }
        }
        if (!dropped) {
            ++group;
            const bool element = run[head].LineGroupUseType == kEleObjectKind;
            for (qsizetype i = head; i <= count; ++i) {
                if (i != head && !whole && !IsKeptLine(run[i]))
                    continue;
                TLine& l = run[i];
                l.LineGroupXh = group;
                l.ControlValue = int(runStart + i - 1);
                elementLines += element ? 1 : 0;
                if (extent && l.tag1 != 999 && !l.lsDeleted)
                    lim.Include(GetLineLimit(l));
                pending.append(std::move(l));
                ++written;
            }
            if (pending.size() >= TBlockList<TLine>::kBlockLines)
                flush();
        }
        run.resize(1);
    };
    for (size_t b = 0; b < old.size(); ++b) {
        TBlock& blk = old[b];
        if (keep[b]) {
            finishRun();
            flush();
            const TLineBlockStats& st = blk.Stats;
            blk.GroupShift = group + 1 - st.FirstGroup;
            blk.IndexPending = true;
            blk.IndexBase = int(starts[b]);
            group += st.LastGroup - st.FirstGroup + 1;
            written += int(blk.Lines.size());
            elementLines += st.ElementLines;
            if (extent)
                lim.Include({st.MinX, st.MinY, st.MaxX, st.MaxY});
            out.push_back(std::move(blk));
            continue;
        }
        QList<TLine> lines = std::move(blk.Lines);
        for (qsizetype k = 0; k < lines.size(); ++k) {
            const qsizetype index = starts[b] + k;
            if (index == 0) {
                pending.append(lines[k]); // the placeholder
                continue;
            }
            const int g = lines[k].LineGroupXh;
            if (High(run) > 0 && g != runGroup)
                finishRun();
            if (High(run) == 0) {
                runStart = index;
                runGroup = g;
            }
            run.append(std::move(lines[k]));
        }
    }
    finishRun();
    flush();
    s.Lines.SetBlocks(std::move(out));
    SetWheelTimer(elementLines);
    if (group == 0) {
        ClearMylinesStore();
    } else {
        s.LineNumber = written;
        s.LineGroupNumber = group;
    }
    if (extent)
        PageShell().PageExtent = {lim.MinX, lim.MinY, lim.MaxX, lim.MaxY};
    if (hadContent)
        PageShell().IsPageModified = true;
}

// Whether a line of the block passes the test.
template <typename F>
bool AnyLineOfBlock(const TBlock& blk, F test)
{
    return std::any_of(blk.Lines.cbegin(), blk.Lines.cend(), test);
}

void RemoveGroup(int group, bool extent = false)
{
    RemoveObjects([group](int g, const TOLines&) { return g == group; }, extent,
                  [group](const TBlock&, int first, int last) { return group >= first && group <= last; });
}

void RemoveObjectsEqualTo(const TOLines& o, bool extent = false)
{
    // An equal object starts with a line equal to o[1]: a block without a
    // line that agrees with it in the exactly compared fields holds none.
    const auto mayHold = [&](const TBlock& blk, int, int) {
        if (o.size() < 2)
            return false;
        const TLine& h = o[1];
        return AnyLineOfBlock(blk, [&](const TLine& l) {
            return l.LineGroupUseType == h.LineGroupUseType && l.LineGroupTag == h.LineGroupTag && l.tag1 == h.tag1 &&
                   l.tag2 == h.tag2 && l.LineColor == h.LineColor && l.LineStyle == h.LineStyle &&
                   l.LineWidth == h.LineWidth;
        });
    };
    RemoveObjects([&](int, const TOLines& x) { return IsSameOlinesWithProperty(x, o); }, extent, mayHold);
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
    const int groups = s.LineGroupNumber;
    // One pass over the lines, run by run: only the objects taken are copied
    // out. The group order is checked on the way; a store out of order is
    // read as a set.
    int elementLines = 0;
    int previous = std::numeric_limits<int>::min();
    bool inOrder = true;
    // The run being read: its group, whether its first kept line (the head)
    // was met, whether it is taken or of an element kind, its kept lines
    // (and where they are, when it is taken).
    int group = 0;
    bool inRun = false, hasHead = false, taken = false, element = false;
    int kept = 0;
    std::vector<std::pair<const TLine*, qsizetype>> picked;
    const auto endRun = [&] {
        if (!inRun || !hasHead)
            return;
        if (taken) {
            TOLines o;
            o.reserve(qsizetype(picked.size()) + 1);
            o.append(TLine{});
            for (const auto& [line, index] : picked) {
                o.append(*line);
                o.last().ControlValue = int(index);
            }
            o[0].tag1 = o[1].ControlValue;
            o[0].tag2 = int(High(o));
            AppendOlinesToSet(o, out);
        }
        elementLines += element ? kept : 0;
    };
    ForEachStoreLine(s, [&](const TLine& l, qsizetype index) {
        if (!inOrder)
            return;
        if (!inRun || l.LineGroupXh != group) {
            endRun();
            group = l.LineGroupXh;
            inOrder = group > previous;
            previous = group;
            inRun = true;
            hasHead = taken = element = false;
            kept = 0;
        }
        if (!inOrder || group < 1 || group > groups)
            return;
        if (!hasHead) {
            if (!IsKeptLine(l))
                return;
            hasHead = true;
            element = l.LineGroupUseType == kEleObjectKind;
            taken = take(l);
            picked.clear();
        } else if ((!taken && !element) || !IsKeptLine(l)) {
            return;
        }
        ++kept;
        if (taken)
            picked.emplace_back(&l, index);
    });
    endRun();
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
    ForEachStoreLine(s, [&](const TLine& stored, qsizetype i) {
        if (!IsReadableLine(stored)) {
            invalid = true;
            return;
        }
        const int g = stored.LineGroupXh;
        if (g < 1 || g > groups)
            return;
        TLine line = stored;
        line.ControlValue = int(i);
        AppendLineToOlines(set[g], line);
    });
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
        if (set[g][1].LineGroupUseType == kEleObjectKind)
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

bool IsDrawableObject(const TOLines& o)
{
    // A point mark, a text or a circle may have all its points on one spot;
    // coordinates of a missing value may not.
    constexpr double kFar = 1e12;
    for (qsizetype i = 1; i < o.size(); ++i) {
        const TLine& l = o[i];
        if (!std::isfinite(l.r) || std::fabs(l.r) > kFar)
            return false;
        for (const auto& p : l.Points)
            if (!std::isfinite(p.X) || !std::isfinite(p.Y) || std::fabs(p.X) > kFar || std::fabs(p.Y) > kFar)
                return false;
    }
    return o.size() > 1;
}

void RequireDrawableObjects(std::initializer_list<const TOLines*> objects)
{
    for (const TOLines* o : objects)
        if (o->size() > 1 && !IsDrawableObject(*o))
            throw TarvolaError(kMsgReplacementNotDrawable);
}

void RequireDrawableObjects(const TOLinesSet& objects)
{
    for (const TOLines& o : objects)
        RequireDrawableObjects({&o});
}

void ReplaceMylinesObjectsChecked(const TOLinesSet& oldSet, const TOLinesSet& freshSet)
{
    // Empty entries of a set are no objects; but objects are never replaced
    // by none.
    bool anyOld = false, anyFresh = false;
    for (qsizetype i = 1; i < oldSet.size(); ++i)
        anyOld = anyOld || oldSet[i].size() > 1;
    for (qsizetype i = 1; i < freshSet.size(); ++i) {
        if (freshSet[i].size() < 2)
            continue;
        if (!IsDrawableObject(freshSet[i]))
            throw TarvolaError(kMsgReplacementNotDrawable);
        anyFresh = true;
    }
    if (anyOld && !anyFresh)
        throw TarvolaError(kMsgReplacementNotDrawable);
    DeleteOlinesSetFromMylines(oldSet);
    AddOlinesSetToMylines(freshSet);
}

void ReplaceMylinesObjectChecked(const TLine& oldLine, const TOLines& fresh)
{
    if (!IsDrawableObject(fresh))
        throw TarvolaError(kMsgReplacementNotDrawable);
    DeleteMylinesOlinesOfLine(oldLine);
    AppendOlinesToMylines(fresh);
}

TPageStoreRollback::TPageStoreRollback()
    : m_exceptions(std::uncaught_exceptions()), m_page(MylinesPageSerial()), m_saved(Mylines())
{}

TPageStoreRollback::~TPageStoreRollback()
{
    if (std::uncaught_exceptions() > m_exceptions && MylinesPageSerial() == m_page)
        Mylines() = std::move(m_saved);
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
            if (s.Lines[head].LineGroupUseType == kEleObjectKind)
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
    RemoveObjects(
        [](int, const TOLines& o) { return o[1].lsSelected; }, false,
        [](const TBlock& blk, int, int) { return AnyLineOfBlock(blk, [](const TLine& l) { return l.lsSelected; }); });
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
