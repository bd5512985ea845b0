#include "space/SpaceNodes.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineTransform.h"
#include "lines/OlinesChains.h"
#include "lines/OlinesIntersections.h"
#include "objects/GeoEquality.h"
#include "objects/GeoObjects.h"
#include "pick/PickOlines.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

bool Meets(const TLine& vertical, const TOLines& o)
{
    TPointsSet pts;
    GetLineOlinesCrossPoints(vertical, o, pts);
    return pts.size() > 1;
}

bool MeetsAny(const TLine& vertical, const TOLinesSet& set)
{
    for (qsizetype i = 1; i < set.size(); ++i)
        if (Meets(vertical, set[i]))
            return true;
    return false;
}

TUserDefPoint Mid(const TUserDefPoint& a, const TUserDefPoint& b) { return {(a.X + b.X) / 2, (a.Y + b.Y) / 2}; }

TOLines MovedObject(const TOLines& o, double dx, double dy)
{
    TOLines r = o;
    for (qsizetype i = 1; i < r.size(); ++i)
        r[i] = MoveLineByOffset(r[i], dx, dy);
    return r;
}

} // namespace

bool IsSpaceNodeLoad(const TLine& first) { return Key(first, "TYP=") == 1; }

TSixValues SpaceNodeValues(const TLine& first, const char* prefix)
{
    TSixValues v{};
    for (int i = 0; i < 6; ++i)
        v[size_t(i)] = GetLineValue(first, QString::fromLatin1(prefix) + QString::number(i + 1) + u'=');
    return v;
}

void SetSpaceNodeValues(TLine& first, const char* prefix, const TSixValues& values)
{
    for (int i = 0; i < 6; ++i)
        SetLineValue(first, QString::fromLatin1(prefix) + QString::number(i + 1) + u'=', values[size_t(i)]);
}

bool SpaceConstraintNode(const TOLines& o, TUserDefPoint& node)
{
    if (o.size() < 8)
        return false;
    node = GetLineEndPoint(o[7]);
    return true;
}

TSixValues SpaceSupportRestraints(TSpaceSupportPreset preset)
{
    switch (preset) {
    case TSpaceSupportPreset::Fixed: return {1, 1, 1, 1, 1, 1};
    case TSpaceSupportPreset::FixedHinge: return {1, 1, 1, 1, 0, 1};
    case TSpaceSupportPreset::SlidingHinge: return {0, 1, 1, 1, 0, 1};
    }
    return {};
}

TOLines LocateSpaceNodeObject(const TOLines& o, const TUserDefPoint& p, double z)
{
    if (o.size() < 2)
        return o;
    TOLines r = o;
    if (IsSpaceNodeLoad(o[1])) {
        SetLineStartPoint(p, r[1]);
    } else {
        TUserDefPoint node = GetLineStartPoint(o[1]);
        SpaceConstraintNode(o, node);
        r = MovedObject(o, p.X - node.X, p.Y - node.Y);
    }
    SetLineValue(r[1], QStringLiteral("Z="), z);
    return r;
}

TOLinesSet SimplySupportedSpanConstraints(const TOLines& edited, const TOLinesSet& segments,
                                          const TOLinesSet& nodeObjects, TOLinesSet& spanConstraints)
{
    spanConstraints = {TOLines()};
    TUserDefPoint N;
    const TOLines G = SpaceConstraintNode(edited, N) ? GetOlinesOfSetAtPoint(N, segments, true) : TOLines();
    if (G.size() < 2)
        throw TarvolaError(QStringLiteral("当前约束属于无效约束对象"));
    const TLine top = GetOlinesTopLine(G);
    const TLine V = GetVerticalLineOfPoint(Mid(GetLineStartPoint(top), GetLineEndPoint(top)), 1000);

    // The substructure: the segments of the same number.
    const double s = Key(G[1], "SGB=");
    TOLinesSet kept{TOLines()};
    for (qsizetype i = 1; i < segments.size(); ++i)
        if (segments[i].size() > 1 && Key(segments[i][1], "SGB=") == s)
            kept.append(segments[i]);

    TPointsSet ends{TUserDefPoint()};
    for (qsizetype i = 1; i < kept.size(); ++i) {
        const TLine t = GetOlinesTopLine(kept[i]);
        for (const TUserDefPoint& p : {GetLineStartPoint(t), GetLineEndPoint(t)})
            if (std::none_of(ends.begin() + 1, ends.end(), [&](const TUserDefPoint& q) { return IsSamePoint(p, q); }))
                ends.append(p);
    }
    TPointsSet P;
    GetArrangedNoSamePointsSet(ends, P);

    // Dividers at both ends and in every gap between segments, left to right.
    QList<TLine> dividers;
    if (P.size() > 1) {
        dividers.append(GetVerticalLineOfPoint(P[1], 10));
        for (qsizetype k = 2; k < P.size(); ++k) {
            const TUserDefPoint m = Mid(P[k - 1], P[k]);
            if (!MeetsAny(GetVerticalLineOfPoint(m, 1000), kept))
                dividers.append(GetVerticalLineOfPoint(m, 10));
        }
        dividers.append(GetVerticalLineOfPoint(P[P.size() - 1], 10));
    }
    std::stable_sort(dividers.begin(), dividers.end(),
                     [](const TLine& a, const TLine& b) { return a.Points[0].X < b.Points[0].X; });

    TOLinesSet span = kept;
    for (qsizetype d = 1; d < dividers.size(); ++d) {
        TOLinesSet between;
        ExtractOlinesSetBetweenTwoVerLines(dividers[d - 1], dividers[d], kept, between);
        if (MeetsAny(V, between)) {
            span = between;
            break;
        }
    }

    TOLinesSet changed{TOLines()};
    for (qsizetype i = 1; i < nodeObjects.size(); ++i) {
        TUserDefPoint node;
        const TOLines& o = nodeObjects[i];
        if (!SpaceConstraintNode(o, node) || IsSpaceNodeLoad(o[1]) || !IsPointOnOlinesSet(node, span))
            continue;
        spanConstraints.append(o);
        TOLines c = o;
        TSixValues d = SpaceSupportRestraints(TSpaceSupportPreset::FixedHinge);
        d[0] = IsSamePoint(node, N) ? 1 : 0;
        SetSpaceNodeValues(c[1], "d", d);
        SetSpaceNodeValues(c[1], "k", {});
        changed.append(c);
    }
    return changed;
}
