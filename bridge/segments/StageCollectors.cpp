#include "segments/StageCollectors.h"

#include "segments/SegmentNumbering.h"
#include "segments/SegmentRecords.h"

#include "objects/GeoEquality.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "sections/ClosedOutlines.h"
#include "select/OlinesSelect.h"

#include <algorithm>
#include <cmath>

namespace {

double Key(const TOLines& o, const char* key)
{
    return o.size() > 1 ? GetLineValue(o[1], QString::fromLatin1(key)) : 0;
}

int IntKey(const TOLines& o, const char* key) { return int(RoundHalfEven(Key(o, key))); }

int Page(const TOLines& o) { return o.isEmpty() ? 0 : o[0].ControlValue; }

TUserDefPoint TL(const TOLines& o)
{
    const TOlinesLimit b = GetOlinesLimit(o);
    return {b.MinX, b.MaxY};
}

TUserDefPoint TR(const TOLines& o)
{
    const TOlinesLimit b = GetOlinesLimit(o);
    return {b.MaxX, b.MaxY};
}

double Dist(const TUserDefPoint& a, const TUserDefPoint& b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

// Joint of a pier segment at p: "jdh1=" at the start of line 1, "jdh2=" at its end.
int PierJoint(const TOLines& pier, const TUserDefPoint& p)
{
    int j = 0;
    if (Dist(pier[1].ExtractPoint(0), p) < 0.001)
        j = IntKey(pier, "jdh1=");
    if (Dist(pier[1].ExtractPoint(1), p) < 0.001)
        j = IntKey(pier, "jdh2=");
    return j;
}

// Girder segment joint at p: by the X of the top corners (byX) or by the
// distance from them.
int GirderJoint(const TOLines& seg, const TUserDefPoint& p, int dyh, bool byX)
{
    int j = 0;
    const TUserDefPoint l = TL(seg), r = TR(seg);
    if (byX ? std::abs(l.X - p.X) < 0.001 : Dist(l, p) < 0.001)
        j = dyh;
    if (byX ? std::abs(r.X - p.X) < 0.001 : Dist(r, p) < 0.001)
        j = dyh + 1;
    return j;
}

// The stage-copy or model search shared by restraints and loads.
struct TSearch
{
    bool stageCopies;   // stage-diagram copies, else the drawn model
    int page;           // 0: any page
    bool girderByX;     // girder joint by the corner X (restraints) or distance (loads)
    bool pierOverrides; // a pier through p replaces a girder found first
};

bool Takes(const TOLines& o, const TSearch& t, const TUserDefPoint& p)
{
    if (o.size() < 2)
        return false;
    // Copies are known by their tag alone: "SGB=" on a drawn object is its
    // construction step.
    if (IsStageDiagramCopy(o) != t.stageCopies)
        return false;
    if (t.page != 0 && Page(o) != t.page)
        return false;
    return IsPointOnOlines(p, o);
}

void Search(const TStageCollectorSets& s, const TUserDefPoint& p, const TSearch& t, int& dyh, TOLines& result, int& jdh,
            bool markPier = false)
{
    dyh = jdh = 0;
    result.clear();
    for (qsizetype i = 1; i < s.AllBeamOlinesSet.size(); ++i) {
        const TOLines& seg = s.AllBeamOlinesSet[i];
        if (!Takes(seg, t, p))
            continue;
        result = seg;
        dyh = IntKey(seg, "dyh=");
        jdh = GirderJoint(seg, p, dyh, t.girderByX);
        break;
    }
    if (!result.isEmpty() && !t.pierOverrides)
        return;
    for (qsizetype i = 1; i < s.AllPierOlinesSet.size(); ++i) {
        const TOLines& pier = s.AllPierOlinesSet[i];
        if (!Takes(pier, t, p))
            continue;
        result = pier;
        dyh = IntKey(pier, "dyh=");
        jdh = PierJoint(pier, p);
        if (markPier)
            SetLineValue(result[1], QStringLiteral("dtjd="), 1);
        break;
    }
}

// Ordered by the X of their points, each point once (1e-4); objects at one
// point in kept order.
TOLinesSet OrderAlong(const TOLinesSet& kept, TUserDefPoint (*point)(const TOLines&))
{
    QList<TUserDefPoint> pts;
    for (qsizetype i = 1; i < kept.size(); ++i) {
        const TUserDefPoint p = point(kept[i]);
        if (std::none_of(pts.begin(), pts.end(), [&](const TUserDefPoint& q) { return Dist(p, q) < 1e-4; }))
            pts.append(p);
    }
    std::stable_sort(pts.begin(), pts.end(), [](const auto& a, const auto& b) { return a.X < b.X; });
    TOLinesSet out{TOLines()};
    for (const TUserDefPoint& p : pts)
        for (qsizetype i = 1; i < kept.size(); ++i)
            if (Dist(point(kept[i]), p) < 1e-4)
                out.append(kept[i]);
    return out.size() < 2 ? TOLinesSet() : out;
}

// Moves a stage object onto the model segment of the same element number;
// false when the model has none.
bool MoveOntoModel(const TStageCollectorSets& s, TOLines& o, const TOLines& copy, int dyh)
{
    TOLines model;
    GetOriginalBeamOrPierSegOlines(s, model, dyh);
    if (model.size() < 2)
        return false;
    const int page = Page(o);
    o = MoveOlines(o, TL(copy), TL(model));
    o[0].ControlValue = page;
    return true;
}

} // namespace

TUserDefPoint GetSupportPointOfOlines(const TOLines& restraint)
{
    if (restraint.size() > 7)
        return restraint[7].ExtractPoint(1);
    return restraint.size() > 1 ? restraint[1].ExtractPoint(0) : TUserDefPoint();
}

TUserDefPoint GetLoadPointOfOlines(const TOLines& load)
{
    return load.size() > 1 ? load[1].ExtractPoint(0) : TUserDefPoint();
}

void GetOriginalBeamOrPierSegOlines(const TStageCollectorSets& s, TOLines& result, double dyh)
{
    result.clear();
    for (const TOLinesSet* set : {&s.AllBeamOlinesSet, &s.AllPierOlinesSet})
        for (qsizetype i = 1; i < set->size(); ++i) {
            const TOLines& o = (*set)[i];
            if (o.size() > 1 && !IsStageDiagramCopy(o) && RoundHalfEven(Key(o, "dyh=")) == RoundHalfEven(dyh)) {
                result = o;
                return;
            }
        }
}

void GetConstructionSegOlinesOfSupportOlinesIsOn(const TStageCollectorSets& s, const TOLines& sup, int& dyh,
                                                 TOLines& result, int& jdh)
{
    Search(s, GetSupportPointOfOlines(sup), {true, Page(sup), true, false}, dyh, result, jdh);
}

void GetConstructionSegOlinesOfLoadOlinesIsOn(const TStageCollectorSets& s, const TOLines& load, int& dyh,
                                              TOLines& result, int& jdh)
{
    // Loads are looked for on their own page as restraints are: a copy of
    // another stage page at the same place is not the one loaded.
    Search(s, GetLoadPointOfOlines(load), {true, Page(load), false, true}, dyh, result, jdh);
}

void GetOriginalSegOlinesOfSupportOlinesIsOn(const TStageCollectorSets& s, const TOLines& sup, int& dyh,
                                             TOLines& result, int& jdh)
{
    Search(s, GetSupportPointOfOlines(sup), {false, 0, true, true}, dyh, result, jdh, true);
}

TOLinesSet GetTotalSupOlinesSet(const TStageCollectorSets& s)
{
    TOLinesSet kept{TOLines()};
    for (qsizetype i = 1; i < s.allPageSupOlinesSet.size(); ++i) {
        TOLines sup = s.allPageSupOlinesSet[i];
        if (sup.size() < 2 || IntKey(sup, "TYP=") != 0)
            continue;
        int dyh = 0, jdh = 0;
        TOLines copy;
        GetConstructionSegOlinesOfSupportOlinesIsOn(s, sup, dyh, copy, jdh);
        if (copy.size() < 2)
            continue;
        SetLineValue(sup[1], QStringLiteral("jdh="), jdh);
        if (MoveOntoModel(s, sup, copy, dyh))
            AppendOlinesToSetIfGeometricNew(sup, kept);
    }
    return OrderAlong(kept, GetSupportPointOfOlines);
}

TOLinesSet GetTotalLoadOlinesSet(const TStageCollectorSets& s)
{
    TOLinesSet kept{TOLines()};
    for (qsizetype i = 1; i < s.allPageSupOlinesSet.size(); ++i) {
        TOLines load = s.allPageSupOlinesSet[i];
        if (load.size() < 2 || IntKey(load, "TYP=") != 1)
            continue;
        int dyh = 0, jdh = 0;
        TOLines copy;
        GetConstructionSegOlinesOfLoadOlinesIsOn(s, load, dyh, copy, jdh);
        if (copy.size() < 2)
            continue;
        SetLineValue(load[1], QStringLiteral("jdh="), jdh);
        if (!MoveOntoModel(s, load, copy, dyh))
            continue;
        // Equal loads are one load only within one stage page; the same load
        // drawn in two stages acts in both.
        const bool repeated = std::any_of(kept.begin() + 1, kept.end(), [&](const TOLines& k) {
            return Page(k) == Page(load) && IsGeometricSameOlines(k, load);
        });
        if (!repeated)
            kept.append(load);
    }
    return OrderAlong(kept, GetLoadPointOfOlines);
}

int GetBeamOlinesJointPointItemIndex(const TUserDefPoint& p, const TOLinesSet& segments)
{
    for (qsizetype i = 1; i < segments.size(); ++i) {
        const TOLines& seg = segments[i];
        if (seg.size() < 2 || !IsPointOnOlines(p, seg))
            continue;
        if (std::abs(TL(seg).X - p.X) < 0.001)
            return IntKey(seg, "jdh1=");
        if (std::abs(TR(seg).X - p.X) < 0.001)
            return IntKey(seg, "jdh2=");
    }
    return -100;
}

int GetSupportJointItemIndex(const TStageCollectorSets& s, const TOLines& sup)
{
    for (qsizetype i = 1; i < s.savedAllSupOlinesSet.size(); ++i)
        if (IsGeometricSameOlines(s.savedAllSupOlinesSet[i], sup))
            return s.bridgeJointCount + int(i);
    return 0;
}

TOLines GetLinkedMianLoadOlines(const TOLines& load, const TOLinesSet& page)
{
    const TUserDefPoint p = GetLoadPointOfOlines(load);
    for (qsizetype i = 1; i < page.size(); ++i)
        if (page[i].size() > 1 && page[i][1].LineGroupUseType == kPolyLineKind && IsPointOnOlines(p, page[i]))
            return page[i];
    return {};
}

QStringList LoadAndRestrainProcessing(const TOLinesSet& page)
{
    QStringList out;
    int nSup = 0, nLoad = 0, nArea = 0;
    for (qsizetype i = 1; i < page.size(); ++i) {
        const TOLines& o = page[i];
        if (o.size() < 2 || o[1].LineGroupUseType != kSpaceNodeKind)
            continue;
        const double z = Key(o, "Z=");
        if (IntKey(o, "TYP=") == 0) {
            const TUserDefPoint p = GetSupportPointOfOlines(o);
            out << FormatRestraintRecord(o[1], ++nSup, RoundToDigits(p.X, 4), RoundToDigits(p.Y, 4), z);
        } else if (IntKey(o, "TYP=") == 1 && IntKey(o, "Mian=") == 0) {
            const TUserDefPoint p = GetLoadPointOfOlines(o);
            out << FormatLoadRecord(o[1], ++nLoad, RoundToDigits(p.X, 4), RoundToDigits(p.Y, 4), z);
        } else if (IntKey(o, "TYP=") == 1 && IntKey(o, "Mian=") == 1) {
            ++nArea;
            const TOLines outline = GetLinkedMianLoadOlines(o, page);
            if (outline.size() < 2)
                continue;
            const double area = RoundToDigits(GetArrangedClosedOlinesArea(outline), 3);
            const TOLines sec = CreateSectionOlinesFromOutline(outline, false);
            for (qsizetype k = 1; k < sec.size(); ++k) {
                const TUserDefPoint v = sec[k].ExtractPoint(0);
                out << FormatAreaLoadRecord(o[1], nArea, area, int(k), RoundToDigits(v.X, 4), RoundToDigits(v.Y, 4), z);
            }
        }
    }
    return out;
}
