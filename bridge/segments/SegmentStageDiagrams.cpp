#include "SegmentStageDiagrams.h"

#include "builders/GirderSegments.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoEquality.h"
#include "objects/GeoObjects.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "segments/SegmentNumbering.h"
#include "segments/SegmentSupports.h"
#include "segments/SegmentWeights.h"
#include "segments/StageCollectors.h"

#include <algorithm>
#include <cmath>

namespace {

double Key(const TOLines& o, const char* key)
{
    return o.size() > 1 ? GetLineValue(o[1], QString::fromLatin1(key)) : 0;
}

int IntKey(const TOLines& o, const char* key) { return int(std::lround(Key(o, key))); }

void Set(TOLines& o, const char* key, double v) { SetLineValue(o[1], QString::fromLatin1(key), v); }

TOLines Copy(const TOLines& o)
{
    TOLines c = o;
    c[1].tag1 = kStageCopyTag;
    return c;
}

// Line ends of the set within 1e-4 of p.
int LinesMeetingAt(const TUserDefPoint& p, const TOLinesSet& s)
{
    int n = 0;
    for (qsizetype i = 1; i < s.size(); ++i)
        for (qsizetype k = 1; k < s[i].size(); ++k)
            for (int e = 0; e < 2; ++e)
                if (std::hypot(s[i][k].Points[e].X - p.X, s[i][k].Points[e].Y - p.Y) < 1e-4)
                    ++n;
    return n;
}

// The type of the first existing segment with a line through p.
int TypeAt(const TUserDefPoint& p, const TOLinesSet& existing, const TOLines& own)
{
    for (qsizetype i = 1; i < existing.size(); ++i)
        if (IsPointOnOlines(p, existing[i]))
            return IntKey(existing[i], "HLD=");
    return IntKey(own, "HLD=");
}

bool HasElement(const TOLinesSet& girder, int dyh)
{
    for (qsizetype i = 1; i < girder.size(); ++i)
        if (IntKey(girder[i], "dyh=") == dyh)
            return true;
    return false;
}

double BottomOf(const TOLinesSet& s)
{
    double y = 1e300;
    for (qsizetype i = 1; i < s.size(); ++i)
        y = std::min(y, GetOlinesLimit(s[i]).MinY);
    return y;
}

void MoveDown(TOLinesSet& s, double dy)
{
    for (qsizetype i = 1; i < s.size(); ++i)
        s[i] = MoveOlinesByOffset(s[i], 0, dy);
}

} // namespace

TOLines CreateWetWeightLoad(const TOLines& segment)
{
    double len = 0;
    const double w = GetBridgeElementSelfWeight(segment, len);
    const TOlinesLimit b = GetOlinesLimit(segment);
    const double x = (b.MinX + b.MaxX) / 2;
    TOLines load = CreateSegmentLoadMarker({x, b.MaxY}, {x, b.MaxY + 3}, -w, 0);
    Set(load, "WC=", 1);
    load[1].LineColor = 255;
    return load;
}

QList<std::pair<qsizetype, TOLines>> SnapRestraintsToSegmentNodes(const TOLinesSet& restraints,
                                                                  const TOLinesSet& candidates)
{
    QList<std::pair<qsizetype, TOLines>> out;
    for (qsizetype r = 1; r < restraints.size(); ++r) {
        const TOLines& sup = restraints[r];
        if (sup.size() < 8 || IntKey(sup, "TYP=") != 0)
            continue;
        const TUserDefPoint node = sup[7].ExtractPoint(1);
        double best = 1e300;
        TUserDefPoint target;
        for (qsizetype i = 1; i < candidates.size(); ++i)
            for (qsizetype k = 1; k < candidates[i].size(); ++k)
                for (int e = 0; e < 2; ++e) {
                    const TUserDefPoint p = candidates[i][k].ExtractPoint(e);
                    const double d = std::hypot(p.X - node.X, p.Y - node.Y);
                    if (d < best) {
                        best = d;
                        target = p;
                    }
                }
        if (best < 0.15)
            out.append({r, MoveOlinesByOffset(sup, target.X - node.X, target.Y - node.Y)});
    }
    return out;
}

int GetActivePageItemIndex(int i, int indexBefore, int pageCount, int P)
{
    for (int k = 1; k <= pageCount; ++k)
        if ((k - 1) * P < i && i <= k * P)
            return indexBefore + k;
    return indexBefore + pageCount;
}

QList<TOLinesSet> CreateStageDiagramPages(const TStageDiagramInput& in)
{
    if (in.girder.size() < 2 && in.piers.size() < 2)
        return {};
    const TOLinesSet girder = GetArrangedEleOlinesSet(in.girder);
    int g = 0, o = 1 << 30;
    for (qsizetype i = 1; i < girder.size(); ++i) {
        g = std::max(g, IntKey(girder[i], "sgb="));
        o = std::min(o, IntKey(girder[i], "sgb="));
    }
    for (qsizetype i = 1; i < in.piers.size(); ++i)
        o = std::min(o, IntKey(in.piers[i], "sgb="));
    if (girder.size() < 2)
        g = o;
    const int P = std::max(1, in.perPage);
    const int stages = g - o + 1;
    if (stages < 1)
        return {};
    const int pageCount = (stages + P - 1) / P;
    QList<TOLinesSet> pages(pageCount, TOLinesSet{TOLines()});
    double placing = GetOlinesLimit(in.frame).MinY;
    for (int t = o; t <= g; ++t) {
        const int i = t - o + 1;
        TOLinesSet existing{TOLines()}, cast{TOLines()};
        for (const TOLinesSet* s : {&girder, &in.piers})
            for (qsizetype k = 1; k < s->size(); ++k) {
                const TOLines& seg = (*s)[k];
                const int sgb = IntKey(seg, "sgb=");
                if (sgb > t)
                    continue;
                TOLines c = Copy(seg);
                Set(c, "sgjd=", t);
                Set(c, "XZ=", sgb == t ? 1 : 0);
                existing.append(c);
                if (s == &girder && sgb == t)
                    cast.append(c);
            }
        TOLinesSet restraints{TOLines()};
        for (qsizetype k = 1; k < in.restraints.size(); ++k) {
            const TOLines& r = in.restraints[k];
            if (r.size() < 8 || IntKey(r, "TYP=") != 0)
                continue;
            if (IsPointOnOlinesSet(GetSupportPointOfOlines(r), existing))
                restraints.append(Copy(r));
        }
        TOLinesSet tendons{TOLines()};
        for (qsizetype k = 1; k < in.tendons.size(); ++k)
            if (IntKey(in.tendons[k], "sgb=") == t) {
                TOLines c = Copy(in.tendons[k]);
                Set(c, "sgjd=", t);
                tendons.append(c);
            }
        placing -= 12;
        const double dy = existing.size() > 1 ? placing - BottomOf(existing) - 12 : -12;
        for (TOLinesSet* s : {&existing, &cast, &restraints, &tendons}) {
            MoveDown(*s, dy);
            for (qsizetype k = 1; k < s->size(); ++k)
                Set((*s)[k], "SGB=", i);
        }
        TOLinesSet& page = pages[GetActivePageItemIndex(i, -1, pageCount, P)];
        page.append(existing.mid(1));
        page.append(restraints.mid(1));
        page.append(tendons.mid(1));
        // Traveller loads at the free cantilever ends of the segments cast now.
        for (qsizetype k = 1; k < cast.size(); ++k) {
            const TOlinesLimit b = GetOlinesLimit(cast[k]);
            const int dyh = IntKey(cast[k], "dyh=");
            const TUserDefPoint tl{b.MinX, b.MaxY}, tr{b.MaxX, b.MaxY};
            const int type = TypeAt(tl, existing, cast[k]);
            if (type == 2 || type == 3)
                continue;
            if (LinesMeetingAt(tl, existing) == 2 && HasElement(girder, dyh - 1))
                page.append(
                    CreateSegmentLoadMarker(tl, {tl.X + 5, tl.Y + 5}, -in.travellerWeight, -in.travellerMoment));
            if (LinesMeetingAt(tr, existing) == 2 && HasElement(girder, dyh + 1))
                page.append(CreateSegmentLoadMarker(tr, {tr.X - 5, tr.Y + 5}, -in.travellerWeight, in.travellerMoment));
        }
        if (existing.size() > 1)
            placing = BottomOf(existing);
    }
    return pages;
}
