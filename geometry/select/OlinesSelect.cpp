#include "select/OlinesSelect.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "lines/OlinesIntersections.h"
#include "objects/GeoEquality.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreHelpers.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <cmath>
#include <functional>

namespace {

bool HasLines(const TOLines& o) { return o.size() > 1; }

int KindOf(const TOLines& o) { return HasLines(o) ? o[1].LineGroupUseType : 0; }

double NumberKey(const TOLines& o, const QString& key) { return HasLines(o) ? GetLineValue(o[1], key) : 0; }

double Rounded4(double v) { return RoundToDigits(v, 4); }

TOLinesSet Filter(const TOLinesSet& s, const std::function<bool(const TOLines&)>& take)
{
    TOLinesSet out;
    for (qsizetype i = 1; i < s.size(); ++i)
        if (take(s[i]))
            AppendOlinesToSet(s[i], out);
    return out;
}

void Keep(TOLinesSet& s, const std::function<bool(const TOLines&)>& take) { s = Filter(s, take); }

// The object's header page number.
int PageOf(const TOLines& o) { return o.isEmpty() ? 0 : o[0].ControlValue; }

// Writes the shown page into its stored page without showing it again, so
// that stored pages hold the edits made in the drawing window.
void StoreShownPage(TProjectManager& pm)
{
    const int p = pm.PageIndex();
    if (p >= 1 && p <= pm.PageCount())
        pm.PageSetData().pageOlinesSet[p] = GetMylinesOlinesSet();
}

// Shows the stored state of the shown page in the page store again.
void ReloadShownPage(TProjectManager& pm)
{
    const int p = pm.PageIndex();
    if (p >= 1 && p <= pm.PageCount())
        SetMylinesOlinesSet(pm.GetPageData(p));
}

} // namespace

bool GetOlinesFlagValue(const TOLines& o, const QString& key)
{
    return !HasLines(o) || GetBoolean(o[1].lineStr, key, true);
}

int GetOlinesIntValue(const TOLines& o, const QString& key)
{
    const double v = HasLines(o) ? GetDouble(o[1].lineStr, key, 0) : 0;
    return std::isfinite(v) ? int(std::trunc(v)) : 0;
}

// ---- filters over a given set ----------------------------------------------------------

TOLinesSet GetOlinesSetOfUseType(int kind, const TOLinesSet& s)
{
    return Filter(s, [kind](const TOLines& o) { return HasLines(o) && KindOf(o) == kind; });
}

TOLinesSet ExtractOlinesSetOfUseType(const TOLinesSet& s, int kind) { return GetOlinesSetOfUseType(kind, s); }

TOLinesSet FilterOlinesSetByValue(const TOLinesSet& s, const QString& key, double value)
{
    return Filter(s, [&](const TOLines& o) { return HasLines(o) && Rounded4(NumberKey(o, key)) == value; });
}

TOLines GetOlinesLinesOfValue(const TOLines& o, const QString& key, double value)
{
    TOLines out;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (Rounded4(GetLineValue(o[i], key)) == value)
            AppendLineToOlines(out, o[i]);
    return out;
}

TOLinesSet GetOlinesSetByAngleBracketText(const TOLinesSet& s, const QString& text)
{
    const QString t = text.toLower();
    return Filter(s, [&](const TOLines& o) { return HasLines(o) && GetLineAngleBracketText(o[1]).toLower() == t; });
}

TOLinesSet GetOlinesSetIntersectingOlines(const TOLines& o, const TOLinesSet& s)
{
    return Filter(s, [&](const TOLines& x) {
        TPointsSet points;
        GetTwoOlinesIntersectionPoints(o, x, points);
        return points.size() > 1;
    });
}

TOLinesSet GetOlinesSetExceptOlinesSet(const TOLinesSet& s, const TOLinesSet& other)
{
    return Filter(s, [&](const TOLines& o) {
        for (qsizetype j = 1; j < other.size(); ++j)
            if (IsGeometricSameOlines(o, other[j]))
                return false;
        return true;
    });
}

// ---- the shown page ----------------------------------------------------------------------

TOLinesSet GetMylinesOlinesSetOfUseTypeWithFlag(int kind, const QString& key)
{
    return Filter(GetMylinesOlinesSetOfUseType(kind), [&](const TOLines& o) { return GetOlinesFlagValue(o, key); });
}

TOLinesSet GetMylinesOlinesSetOfUseTypeByInt(int kind, const QString& key, int n)
{
    return Filter(GetMylinesOlinesSetOfUseType(kind), [&](const TOLines& o) { return GetOlinesIntValue(o, key) == n; });
}

TOLinesSet GetMylinesOlinesSetAtPoint(const TUserDefPoint& p)
{
    return Filter(GetMylinesOlinesSet(), [&](const TOLines& o) { return IsPointOnOlines(p, o); });
}

void PasteOlinesSetToMylines(const TOLinesSet& s)
{
    for (qsizetype i = 1; i < s.size(); ++i) {
        const TOLines& o = s[i];
        if (!HasLines(o))
            continue;
        const TOLinesSet there = GetMylinesOlinesSetAtPoint(GetLineStartPoint(o[1]));
        bool present = false;
        for (qsizetype j = 1; j < there.size() && !present; ++j)
            present = IsSameOlinesWithProperty(there[j], o);
        if (!present)
            AppendOlinesToMylines(o);
    }
}

TOLines GetMylinesOtherOlinesAtPoint(const TUserDefPoint& p, const TOLines& o)
{
    const TOLinesSet page = GetMylinesOlinesSet();
    for (qsizetype i = 1; i < page.size(); ++i)
        if (!IsSameOlinesWithProperty(page[i], o) && IsPointOnOlines(p, page[i]))
            return page[i];
    return {};
}

TOLines GetNearestOlinesOfUseTypeToOlines(const TOLines& o, int kind)
{
    TOLinesSet candidates;
    ExtractOlinesSetByUseTypeFromActivePage(kind, QString(), candidates);
    const TUserDefPoint c = GetOlinesCenterPoint(o);
    TOLines best;
    double bestDistance = 1e20;
    for (qsizetype i = 1; i < candidates.size(); ++i) {
        const double d = GetDistanceOfTwoPoint(c, GetOlinesCenterPoint(candidates[i]));
        if (d < bestDistance) {
            bestDistance = d;
            best = candidates[i];
        }
    }
    return best;
}

TOLines GetMylinesLastOlines() { return GetLastOlinesOfMylines(); }

void DeleteMylinesOlinesOfUseType(int kind)
{
    const TOLinesSet page = GetMylinesOlinesSet();
    ClearMylinesStore();
    for (qsizetype i = 1; i < page.size(); ++i)
        if (HasLines(page[i]) && KindOf(page[i]) != kind)
            AppendOlinesToMylines(page[i]);
}

// ---- stored pages and all pages --------------------------------------------------------

TOLinesSet GetPageOlinesSetOfUseTypeWithFlag(int page, int kind, const QString& key)
{
    return Filter(ProjectManager().GetPageData(page),
                  [&](const TOLines& o) { return HasLines(o) && KindOf(o) == kind && GetOlinesFlagValue(o, key); });
}

void GetPageDataByName(const QString& name, TOLinesSet& result)
{
    TProjectManager& pm = ProjectManager();
    for (int p = 1; p <= pm.PageCount(); ++p)
        if (pm.GetPageName(p) == name) {
            result = pm.GetPageData(p);
            return;
        }
}

TOLinesSet GetAllPagesOlinesSetOfUseType(int kind)
{
    TProjectManager& pm = ProjectManager();
    StoreShownPage(pm);
    TOLinesSet out;
    for (int p = 1; p <= pm.PageCount(); ++p) {
        const TOLinesSet page = pm.GetPageData(p);
        for (qsizetype i = 1; i < page.size(); ++i) {
            if (!HasLines(page[i]) || KindOf(page[i]) != kind)
                continue;
            TOLines o = page[i];
            o[0].ControlValue = p;
            AppendOlinesToSet(o, out);
        }
    }
    return out;
}

void DeleteAllPagesOlinesOfUseTypeByValue(int kind, const QString& key, double value)
{
    TProjectManager& pm = ProjectManager();
    StoreShownPage(pm);
    for (int p = 1; p <= pm.PageCount(); ++p) {
        TOLinesSet page = pm.GetPageData(p);
        Keep(page, [&](const TOLines& o) { return !(HasLines(o) && KindOf(o) == kind && NumberKey(o, key) == value); });
        pm.SetPageData(p, page);
    }
    ReloadShownPage(pm);
}

void WriteOlinesSetBackToPages(const TOLinesSet& s)
{
    TProjectManager& pm = ProjectManager();
    StoreShownPage(pm);
    for (int p = 1; p <= pm.PageCount(); ++p) {
        TOLinesSet page = pm.GetPageData(p);
        for (qsizetype k = 1; k < page.size(); ++k) {
            const TOLines stored = page[k];
            for (qsizetype i = 1; i < s.size(); ++i)
                if (PageOf(s[i]) == p && IsGeometricSameOlines(s[i], stored))
                    page[k] = s[i];
        }
        pm.SetPageData(p, page);
    }
    ReloadShownPage(pm);
}

// ---- deleting from a set (in place) ----------------------------------------------------

void DeleteOlinesOfUseTypeFromSet(TOLinesSet& s, int kind)
{
    Keep(s, [kind](const TOLines& o) { return !(HasLines(o) && KindOf(o) == kind); });
}

void DeleteOlinesSetByValue(TOLinesSet& s, const QString& key, double value)
{
    Keep(s, [&](const TOLines& o) { return !(HasLines(o) && NumberKey(o, key) == value); });
}

void DeleteOlinesOfLineFromSet(const TLine& line, TOLinesSet& s)
{
    Keep(s, [&](const TOLines& o) { return !IsLineInOlines(line, o); });
}

void DeleteOlinesOfLineOnPageFromSet(const TLine& line, TOLinesSet& s, int page)
{
    Keep(s, [&](const TOLines& o) { return !(IsLineInOlines(line, o) && PageOf(o) == page); });
}

// ---- building sets -------------------------------------------------------------------------

void AppendOlinesToSetIfGeometricNew(const TOLines& o, TOLinesSet& s)
{
    for (qsizetype i = 1; i < s.size(); ++i)
        if (IsGeometricSameOlines(s[i], o))
            return;
    AppendOlinesToSet(o, s);
}

void AppendOlinesToSetIfNew(const TOLines& o, TOLinesSet& s)
{
    if (!IsOlinesInSet(o, s))
        AppendOlinesToSet(o, s);
}

TOLinesSet DeleteRepeatedOlinesFromSet(const TOLinesSet& s)
{
    TOLinesSet out;
    for (qsizetype i = 1; i < s.size(); ++i) {
        if (HasLines(s[i]) && s[i][1].tag1 == 999)
            continue;
        AppendOlinesToSetIfGeometricNew(s[i], out);
    }
    return out;
}

void AppendOlinesSetToSetSet(const TOLinesSet& s, TOlinesSetSet& sets)
{
    if (s.size() < 2)
        return;
    if (sets.isEmpty())
        sets.append(TOLinesSet());
    sets.append(s);
}
