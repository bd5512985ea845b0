#include "pagestore/PageStoreHelpers.h"

#include "objects/GeoEquality.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageShell.h"
#include "pagestore/PageStoreUpdates.h"
#include "kernel/LineBasics.h"
#include "kernel/TextObjects.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <QRandomGenerator>
#include <cmath>

void DeleteOlinesFromMylines(const TLines& lines, const TOLines& o, TLines& result)
{
    TLines out = lines;
    const int first = o.isEmpty() ? 0 : o[0].tag1;
    const int count = o.isEmpty() ? 0 : o[0].tag2;
    if (first < 1 || count < 1 || first + count - 1 > GetLinesLastIndex(lines)) {
        result = out;
        return;
    }
    out.Lines.resize(GetLinesLastIndex(lines) + 1);
    out.Lines.remove(first, count);
    for (qsizetype i = first; i < out.Lines.size(); ++i)
        --out.Lines[i].LineGroupXh;
    --out.LineGroupNumber;
    out.LineNumber -= count;
    result = out;
}

void AppendOlinesToLinesAsGroup(const TLines& lines, const TOLines& o, TLines& result)
{
    TLines out = lines;
    out.Lines.resize(GetLinesLastIndex(lines) + 1);
    if (out.Lines.isEmpty())
        out.Lines.append(TLine{});
    const int g = ++out.LineGroupNumber;
    for (qsizetype i = 1; i < o.size(); ++i) {
        out.Lines.append(o[i]);
        out.Lines.last().LineGroupXh = g;
        ++out.LineNumber;
    }
    Mylines() = out;
    RefreshMylinesExtent();
    result = out;
}

void ReplaceOlinesInMylines(const TLines& lines, const TOLines& o, TLines& result)
{
    TLines rest;
    DeleteOlinesFromMylines(lines, o, rest);
    AppendOlinesToLinesAsGroup(rest, o, result);
}

void ReplaceOlinesInMylinesAndRefresh(const TLines& lines, const TOLines& o, TLines& result)
{
    ReplaceOlinesInMylines(lines, o, result);
}

namespace {
template <typename Take>
void ExtractLines(const TLines& lines, TOLines& o, Take take)
{
    TOLines out;
    for (int i = 1; i <= GetLinesLastIndex(lines); ++i)
        if (take(lines.Lines[i])) {
            AppendLineToOlinesKeepZero(out, lines.Lines[i]);
            out.last().ControlValue = i;
        }
    o = out;
}
} // namespace

void ExtractLinesOfUseTypeFromLines(const TLines& lines, int kind, TOLines& o)
{
    ExtractLines(lines, o, [kind](const TLine& l) { return l.LineGroupUseType == kind; });
}

void ExtractLinesOfUseTypeRangeFromLines(const TLines& lines, int low, int high, TOLines& o)
{
    ExtractLines(lines, o, [low, high](const TLine& l) { return IsLineUseTypeInRange(l, low, high); });
}

bool IsLineUseTypeInRange(const TLine& line, int low, int high)
{
    return low <= line.LineGroupUseType && line.LineGroupUseType <= high;
}

void ExtractOlinesSetByUseTypeFromActivePage(int kind, const QString& key, TOLinesSet& s)
{
    s = GetMylinesOlinesSetWhere([&](const TLine& first) {
        return first.LineGroupUseType == kind && (key.isEmpty() || GetLineValue(first, key) > 0);
    });
    for (qsizetype i = 1; i < s.size(); ++i)
        s[i][0].ControlValue = PageShell().FPageIndex;
}

void ExtractOlinesSetExceptUseTypeFromActivePage(int kind, TOLinesSet& s)
{
    s = GetMylinesOlinesSetWhere([kind](const TLine& first) { return first.LineGroupUseType != kind; });
}

void DeleteTextOlinesAtPoint(const TUserDefPoint& p)
{
    const TOLinesSet texts =
        GetMylinesOlinesSetWhere([](const TLine& first) { return first.LineGroupUseType == kTextKind; });
    for (qsizetype i = 1; i < texts.size(); ++i)
        if (IsSamePoint(GetOlinesLeftMidPoint(texts[i]), p))
            DeleteMylinesOlinesOfLine(texts[i][1]);
}

void SetOlinesUseType(TOLines& o, int kind) { TOlinesHelper::SetOlinesFunction(o, kind); }

void SetOlinesColor(TOLines& o, TColor color) { TOlinesHelper::SetLineColor(o, color); }

void SelectOlines(TOLines& o) { SetOlinesSelected(true, o); }

void GetShownLinesOfOlines(const TOLines& o, TOLines& shown)
{
    TOLines out;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (!o[i].lsDeleted && o[i].tag1 != 999)
            AppendLineToOlines(out, o[i]);
    shown = out;
}

void ExtractNumberedLines(const TOLines& o, TOLines& numbered)
{
    TOLines out;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (GetLineValue(o[i], QStringLiteral("XG=")) == 1)
            AppendLineToOlines(out, o[i]);
    numbered = out;
}

void ClearSameStakeLines(TOLines& o)
{
    struct Key
    {
        double chainage;
        int64_t side;
    };
    QList<Key> taken;
    TOLines out;
    for (qsizetype i = 1; i < o.size(); ++i) {
        const Key k{RoundToDigits(GetLineValue(o[i], QStringLiteral("lenDis=")), 3),
                    RoundHalfEven(GetLineValue(o[i], QStringLiteral("Left=")))};
        bool same = false;
        for (const Key& t : taken)
            same = same || (std::abs(t.chainage - k.chainage) < 0.001 && t.side == k.side);
        if (same)
            continue;
        taken.append(k);
        AppendLineToOlines(out, o[i]);
    }
    o = out;
}

void DeleteRepeatedLinesOfOlines(const TOLines& o, TOLines& result) { result = RemoveRepeatedLinesOfOlines(o); }

int GetRandomId()
{
    // One generator seeded once: ids drawn in quick succession differ.
    const int v = int(QRandomGenerator::global()->bounded(500000));
    return v < 1000 ? v + 1000 : v;
}
