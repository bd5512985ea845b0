#include "segments/SegmentStakes.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineRelations.h"
#include "kernel/LineTests.h"
#include "kernel/LineTransform.h"
#include "lines/OlinesChains.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "sections/ClosedOutlines.h"
#include "setout/StakeBatch.h"
#include "stakes/StakeLine.h"

#include <algorithm>
#include <cmath>

namespace {

using TPts = QList<TUserDefPoint>;

TOLines Chain(std::initializer_list<std::pair<TUserDefPoint, TUserDefPoint>> lines)
{
    TOLines o{TLine()};
    for (const auto& [a, b] : lines)
        o.append(GetLineFromTwoPoint(a, b));
    TOLines chain;
    GetArrangedConnectedOlines(o, chain);
    return chain.size() > 1 ? chain : o;
}

void AppendOnce(TPts& pts, const TUserDefPoint& p)
{
    for (const TUserDefPoint& q : pts)
        if (std::hypot(p.X - q.X, p.Y - q.Y) < 1e-6)
            return;
    pts.append(p);
}

// Top down (the nearest-neighbour chain of a side of a web runs from its
// bottom up; reversed it starts at the top).
void TopDown(TPts& pts)
{
    std::stable_sort(pts.begin(), pts.end(), [](const auto& a, const auto& b) { return a.Y > b.Y; });
}

// The end points of a block left and right of the middle of its bounding
// box, each side top down.
void BlockSides(const TOLines& b, TPts& L, TPts& R)
{
    const TOlinesLimit lim = GetOlinesLimit(b);
    const double mx = (lim.MinX + lim.MaxX) / 2;
    TPts all;
    for (qsizetype k = 1; k < b.size(); ++k) {
        AppendOnce(all, b[k].ExtractPoint(0));
        AppendOnce(all, b[k].ExtractPoint(1));
    }
    for (const TUserDefPoint& p : all)
        (p.X < mx ? L : R).append(p);
    TopDown(L);
    TopDown(R);
}

// The four-sided block through the top and bottom points of both sides,
// its lines always in the same order (top, bottom, left, right), so that the
// blocks of two ends join corner to corner.
TOLines OrderedQuad(const TOLines& b)
{
    TPts L, R;
    BlockSides(b, L, R);
    if (L.size() < 2 || R.size() < 2)
        return {};
    return Chain({{L.front(), R.front()}, {L.back(), R.back()}, {L.front(), L.back()}, {R.front(), R.back()}});
}

double BlocksArea(const TOLinesSet& blocks)
{
    double a = 0;
    for (qsizetype i = 1; i < blocks.size(); ++i)
        a += std::abs(GetArrangedClosedOlinesArea(blocks[i]));
    return a;
}

} // namespace

TOLinesSet GetModifiedBlockSecOlinesSet(const TOLinesSet& blockSecOlinesSet)
{
    TOLinesSet out{TOLines()};
    for (qsizetype i = 1; i < blockSecOlinesSet.size(); ++i) {
        const TOLines& b = blockSecOlinesSet[i];
        if (b.size() == 5) {
            out.append(b);
            continue;
        }
        const TOlinesLimit lim = GetOlinesLimit(b);
        const double mx = (lim.MinX + lim.MaxX) / 2;
        TPts all, L, R;
        for (qsizetype k = 1; k < b.size(); ++k) {
            AppendOnce(all, b[k].ExtractPoint(0));
            AppendOnce(all, b[k].ExtractPoint(1));
        }
        for (const TUserDefPoint& p : all)
            (p.X < mx ? L : R).append(p);
        TopDown(L);
        TopDown(R);
        if (L.size() < 2 || R.size() < 2)
            continue;
        out.append(Chain({{L[0], R[0]}, {L[1], R[1]}, {L[0], L[1]}, {R[0], R[1]}}));
        if (L.size() == 3 && R.size() == 4) {
            const TUserDefPoint S{L[1].X, R[2].Y};
            out.append(Chain({{L[1], R[1]}, {S, R[2]}, {L[1], S}, {R[1], R[2]}}));
            out.append(Chain({{S, R[2]}, {L[2], R[3]}, {S, L[2]}, {R[2], R[3]}}));
        } else if (L.size() == 4 && R.size() == 3) {
            const TUserDefPoint S{R[1].X, L[2].Y};
            out.append(Chain({{L[1], R[1]}, {L[2], S}, {L[1], L[2]}, {R[1], S}}));
            out.append(Chain({{L[2], S}, {L[3], R[2]}, {L[2], L[3]}, {S, R[2]}}));
        } else if (L.size() == 4 && R.size() == 4) {
            out.append(Chain({{L[1], R[1]}, {L[2], R[2]}, {L[1], L[2]}, {R[1], R[2]}}));
            out.append(Chain({{L[2], R[2]}, {L[3], R[3]}, {L[2], L[3]}, {R[2], R[3]}}));
        }
    }
    return out.size() < 2 ? TOLinesSet() : out;
}

bool GetMatchedBlockSecOlinesSets(const TOLinesSet& firstStrips, const TOLinesSet& secondStrips, TOLinesSet& first,
                                  TOLinesSet& second)
{
    first = second = TOLinesSet{TOLines()};
    if (firstStrips.size() != secondStrips.size())
        return false;
    for (qsizetype k = 1; k < firstStrips.size(); ++k) {
        const TOLines& sa = firstStrips[k];
        const TOLines& sb = secondStrips[k];
        TOLinesSet a = GetModifiedBlockSecOlinesSet({TOLines(), sa}), b = GetModifiedBlockSecOlinesSet({TOLines(), sb});
        const double areaA = std::abs(GetArrangedClosedOlinesArea(sa)),
                     areaB = std::abs(GetArrangedClosedOlinesArea(sb));
        const auto covers = [](const TOLinesSet& blocks, double area) {
            return std::abs(BlocksArea(blocks) - area) <= 1e-6 * std::max(1.0, area);
        };
        // A strip between two cuts through every vertex is a trapezium with
        // its parallel sides on the cuts: where the two ends' layers differ,
        // or a layering leaves part of the strip out, the strip is one block.
        if (a.size() != b.size() || a.size() < 2 || !covers(a, areaA) || !covers(b, areaB)) {
            a = TOLinesSet{TOLines(), sa};
            b = TOLinesSet{TOLines(), sb};
        }
        for (qsizetype i = 1; i < a.size(); ++i) {
            const TOLines qa = OrderedQuad(a[i]), qb = OrderedQuad(b[i]);
            if (qa.size() < 2 || qb.size() < 2)
                return false;
            first.append(qa);
            second.append(qb);
        }
    }
    return true;
}

TOLines GetNeededStakeOlinesOfCs1605Olines(const TOLinesSet& eleSegOlinesSet, const TOLines& route)
{
    const qsizetype n = eleSegOlinesSet.size() - 1;
    if (n < 1)
        return {};
    if (route.size() > 1) {
        const TOLines stakes = ExtractStakeLinesOnRoute(route);
        return stakes.size() - 1 == n + 1 ? stakes : TOLines();
    }
    // Without a route the girder's centre line in plan is the X axis: the
    // stakes rise to it, so that the sections placed at their ends lie
    // across Y 0, where the piers and the plates of the stream stand.
    TOLines o{TLine()};
    double dist = 0;
    auto stake = [&](double x) {
        TLine l = GetLineFromTwoPoint({x, -10}, {x, 0});
        l.LineGroupUseType = kStakeLineKind;
        SetLineValue(l, QStringLiteral("lenDis="), dist);
        o.append(l);
    };
    for (qsizetype i = 1; i <= n; ++i) {
        const TOlinesLimit b = GetOlinesLimit(eleSegOlinesSet[i]);
        stake(b.MinX);
        dist += b.MaxX - b.MinX;
        if (i == n)
            stake(b.MaxX);
    }
    return o;
}

TOLinesSet GetCurveBrigeSecOLinesSet(const TOLinesSet& secOLinesSet, const TLine& stakeLine)
{
    if (secOLinesSet.size() < 2)
        return {};
    TLine stake = stakeLine;
    if (GetLineValue(stakeLine, QStringLiteral("Left=")) == 0)
        FlipLineToOtherSide(stakeLine, stake);
    const TUserDefPoint P = stakeLine.ExtractPoint(1);
    const double a = GetLineAngle(stake);
    TOlinesLimit all;
    for (qsizetype i = 1; i < secOLinesSet.size(); ++i)
        all.Include(GetOlinesLimit(secOLinesSet[i]));
    const double dx = P.X - (all.MinX + all.MaxX) / 2, dy = P.Y - all.MaxY;
    const TLine target = ExtendLine(stake, 50, 50);
    TOLinesSet out{TOLines()};
    for (qsizetype i = 1; i < secOLinesSet.size(); ++i) {
        TOLines sec = secOLinesSet[i];
        MoveOlinesInPlace(sec, dx, dy);
        TOLines chain;
        GetArrangedConnectedOlines(sec, chain);
        if (chain.size() > 1)
            sec = chain;
        RotateOlines(P, sec, a);
        for (qsizetype k = 1; k < sec.size(); ++k) {
            TLine& l = sec[k];
            for (int end = 0; end < 2; ++end) {
                const TUserDefPoint p = l.ExtractPoint(end);
                if (IsPointOnLineOrArc(p, target))
                    continue;
                const TLine perp = GetPerpendicularLineFromPoint(p, target);
                const TUserDefPoint foot = perp.ExtractPoint(1);
                const double d = std::hypot(p.X - foot.X, p.Y - foot.Y);
                const double z = isPointStandOnLine(p, target) ? d : -d;
                l.SetPoint(end, foot);
                SetLineValue(l, end == 0 ? QStringLiteral("Z1=") : QStringLiteral("Z2="), z);
            }
        }
        out.append(sec);
    }
    return out;
}
