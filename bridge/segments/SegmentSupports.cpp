#include "segments/SegmentSupports.h"

#include "segments/SegmentWeights.h"

#include "builders/GirderSegments.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoEquality.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "segments/StagePlan.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double Key(const TOLines& o, const char* key)
{
    return o.size() > 1 ? GetLineValue(o[1], QString::fromLatin1(key)) : 0;
}

int IntKey(const TOLines& o, const char* key) { return int(RoundHalfEven(Key(o, key))); }

bool SamePoint(const TUserDefPoint& a, const TUserDefPoint& b, double tol)
{
    return std::abs(a.X - b.X) < tol && std::abs(a.Y - b.Y) < tol;
}

void AppendPointOnce(TPointsSet& points, const TUserDefPoint& p)
{
    for (const TUserDefPoint& q : points)
        if (SamePoint(p, q, 1e-4))
            return;
    points.append(p);
}

TOlinesLimit LimitOfSet(const TOLinesSet& s, qsizetype from, qsizetype to)
{
    TOlinesLimit b;
    for (qsizetype i = from; i <= to; ++i)
        b.Include(GetOlinesLimit(s[i]));
    return b;
}

bool AnyLineThrough(const TUserDefPoint& p, const TOLines& o) { return IsPointOnOlines(p, o); }

} // namespace

bool IsOlinesCanUse(const TOLines& o)
{
    if (o.size() < 2 || !NumericText(o[1]).contains(QStringLiteral("CanUse=")))
        return true;
    return Key(o, "CanUse=") != 0;
}

TOLines CreateSanWeiJieDianYushuOlines(const TUserDefPoint& p, const TRestraintFlags& flags)
{
    TUserDefPoint v[7];
    for (int k = 0; k <= 6; ++k) {
        const double a = k % 6 * std::numbers::pi / 3;
        v[k] = {p.X + std::cos(a), p.Y + std::sin(a)};
    }
    TOLines o{TLine()};
    for (int k = 0; k < 6; ++k)
        o.append(GetLineFromTwoPoint(v[k], v[k + 1]));
    for (int k = 0; k < 6; ++k)
        o.append(GetLineFromTwoPoint(v[k], p));
    for (qsizetype i = 1; i < o.size(); ++i) {
        o[i] = RotateLine(p, o[i], std::numbers::pi / 2);
        o[i].LineGroupUseType = kSpaceNodeKind;
        o[i].LineColor = kRestraintColor;
    }
    for (int k = 0; k < 6; ++k)
        SetLineValue(o[1], QStringLiteral("d%1=").arg(k + 1), flags[k]);
    return o;
}

TOLines CreateSegmentLoadMarker(const TUserDefPoint& from, const TUserDefPoint& to, double p3, double p5)
{
    TLine l = GetLineFromTwoPoint(from, to);
    l.LineGroupUseType = kSpaceNodeKind;
    l.LineColor = kLoadMarkerColor;
    SetLineValue(l, QStringLiteral("TYP="), 1);
    SetLineValue(l, QStringLiteral("p3="), p3);
    SetLineValue(l, QStringLiteral("p5="), p5);
    SetLineValue(l, QStringLiteral("WC="), 2);
    return {TLine(), l};
}

TOLinesSet GetGroupSegOlinesSet(const TOLines& opened, const TOLinesSet& pageSegments)
{
    if (opened.size() < 2)
        return {};
    const double sgb = Key(opened, "SGB=");
    TOLinesSet same{TOLines()};
    for (qsizetype i = 1; i < pageSegments.size(); ++i)
        if (pageSegments[i].size() > 1 && Key(pageSegments[i], "SGB=") == sgb)
            same.append(pageSegments[i]);
    const TOLinesSet ordered = GetArrangedEleOlinesSet(same);
    if (ordered.size() < 2)
        return {};
    // Runs of segments that touch: a new run starts where the middle between
    // one segment's right corner and the next one's left corner is covered by
    // no segment.
    auto covered = [&](double x) {
        for (qsizetype i = 1; i < ordered.size(); ++i) {
            const TOlinesLimit b = GetOlinesLimit(ordered[i]);
            if (b.MinX - 1e-4 <= x && x <= b.MaxX + 1e-4)
                return true;
        }
        return false;
    };
    const TOlinesLimit ob = GetOlinesLimit(opened);
    const double mid = (ob.MinX + ob.MaxX) / 2;
    qsizetype start = 1;
    for (qsizetype i = 1; i < ordered.size(); ++i) {
        const bool last = i + 1 == ordered.size();
        if (!last) {
            const double gap = (GetOlinesLimit(ordered[i]).MaxX + GetOlinesLimit(ordered[i + 1]).MinX) / 2;
            if (covered(gap))
                continue;
        }
        const TOlinesLimit run = LimitOfSet(ordered, start, i);
        if (run.MinX <= mid && mid <= run.MaxX)
            return TOLinesSet{TOLines()} + ordered.mid(start, i - start + 1);
        start = i + 1;
    }
    return ordered;
}

void ExtractEndHLDSegOlines(TOLines& left, TOLines& right, const TOLinesSet& group, const TOLinesSet& candidates)
{
    left.clear();
    right.clear();
    if (group.size() < 2)
        return;
    const TOlinesLimit first = GetOlinesLimit(group[1]), last = GetOlinesLimit(group.last());
    const int j1 = IntKey(group[1], "jdh1="), j2 = IntKey(group.last(), "jdh2=");
    for (qsizetype i = 1; i < candidates.size(); ++i) {
        const TOLines& c = candidates[i];
        if (c.size() < 2 || c[1].LineGroupUseType != kGirderSegmentKind || Key(c, "SGB=") != 0 ||
            IntKey(c, "HLD=") != 2)
            continue;
        const TOlinesLimit b = GetOlinesLimit(c);
        if (IntKey(c, "jdh2=") == j1)
            left = MoveOlines(c, {b.MaxX, b.MaxY}, {first.MinX, first.MaxY});
        if (IntKey(c, "jdh1=") == j2)
            right = MoveOlines(c, {b.MinX, b.MaxY}, {last.MaxX, last.MaxY});
    }
}

TOLinesSet CreateClosureSegmentLoads(const TOLines& closure, bool left)
{
    if (closure.size() < 2)
        throw TarvolaError(left ? QStringLiteral("左侧没有合龙段，不能创建合龙段荷载")
                                : QStringLiteral("右侧没有合龙段，不能创建合龙段荷载"));
    double len = 0;
    const double w = GetBridgeElementSelfWeight(closure, len);
    const TOlinesLimit b = GetOlinesLimit(closure);
    TOLinesSet s{TOLines()};
    for (double x : {b.MinX, b.MaxX})
        s.append(CreateSegmentLoadMarker({x, b.MaxY}, {x, b.MaxY + 5}, -w / 2, 0));
    return s;
}

TOLinesSet CreateTravellerLoads(const TOLinesSet& ordered, double G, double M, bool left, bool right)
{
    TOLinesSet s{TOLines()};
    if (ordered.size() < 2)
        return {};
    if (left) {
        const TOlinesLimit b = GetOlinesLimit(ordered[1]);
        s.append(CreateSegmentLoadMarker({b.MinX, b.MaxY}, {b.MinX + 5, b.MaxY + 5}, -G, -M));
    }
    if (right) {
        const TOlinesLimit b = GetOlinesLimit(ordered.last());
        s.append(CreateSegmentLoadMarker({b.MaxX, b.MaxY}, {b.MaxX - 5, b.MaxY + 5}, -G, M));
    }
    return s.size() < 2 ? TOLinesSet() : s;
}

TPointsSet GetSupPointSetOfZeroBlock(const TOLinesSet& ordered)
{
    TPointsSet points;
    qsizetype i = 1;
    while (i < ordered.size()) {
        if (IntKey(ordered[i], "HLD=") != 1) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j + 1 < ordered.size() && IntKey(ordered[j + 1], "HLD=") == 1)
            ++j;
        const TOlinesLimit b = LimitOfSet(ordered, i, j);
        AppendPointOnce(points, {(b.MinX + b.MaxX) / 2, b.MinY});
        i = j + 1;
    }
    return points;
}

TOLinesSet CreateSupportRestraints(const TOLinesSet& ordered, const TOLinesSet& piers, const TOLinesSet& page)
{
    TOLinesSet made{TOLines()};
    if (ordered.size() < 2)
        return {};
    TPointsSet side;
    for (qsizetype i = 1; i < ordered.size(); ++i) {
        if (IntKey(ordered[i], "HLD=") != 3)
            continue;
        const TOlinesLimit b = GetOlinesLimit(ordered[i]);
        AppendPointOnce(side, {b.MinX, b.MinY});
        AppendPointOnce(side, {b.MaxX, b.MinY});
    }
    std::stable_sort(side.begin(), side.end(), [](const auto& a, const auto& b) { return a.X < b.X; });
    for (qsizetype k = 0; k < side.size(); ++k) {
        const bool outer = k == 0 || k + 1 == side.size();
        made.append(CreateSanWeiJieDianYushuOlines(side[k], {outer ? 1.0 : 0.0, 1, 1, 0, 0, 0}));
    }
    // A pier top already touched by another object (a support drawn before,
    // or one just made) gets no restraint.
    for (qsizetype i = 1; i < piers.size(); ++i) {
        const TOLines& pier = piers[i];
        if (pier.size() < 2)
            continue;
        const TUserDefPoint e = pier[1].ExtractPoint(1);
        const TUserDefPoint p{RoundToDigits(e.X, 5), RoundToDigits(e.Y, 5)};
        bool touched = false;
        for (const TOLinesSet* s : {&page, static_cast<const TOLinesSet*>(&made)})
            for (qsizetype k = 1; k < s->size() && !touched; ++k)
                touched = !IsGeometricSameOlines((*s)[k], pier) && AnyLineThrough(p, (*s)[k]);
        if (!touched)
            made.append(CreateSanWeiJieDianYushuOlines(p, {1, 1, 1, 1, 1, 1}));
    }
    for (const TUserDefPoint& p : GetSupPointSetOfZeroBlock(ordered)) {
        bool onPier = false;
        for (qsizetype i = 1; i < piers.size() && !onPier; ++i)
            onPier = AnyLineThrough(p, piers[i]);
        if (!onPier)
            made.append(CreateSanWeiJieDianYushuOlines(p, {1, 1, 1, 1, 1, 1}));
    }
    return made.size() < 2 ? TOLinesSet() : made;
}

TOLines CreateStagePlanningOlines(const TUserDefPoint& c)
{
    TOLines o{TLine()};
    for (int k = 0; k < 3; ++k) {
        const double x = c.X + 6 * k, y = c.Y - 14;
        const TUserDefPoint q[4] = {{x, y}, {x + 4, y}, {x + 4, y + 2}, {x, y + 2}};
        for (int i = 0; i < 4; ++i) {
            TLine l = GetLineFromTwoPoint(q[i], q[(i + 1) % 4]);
            l.LineGroupUseType = kStagePlanKind;
            o.append(l);
        }
    }
    o[1].tag1 = kFreshStagePlanTag;
    return o;
}
