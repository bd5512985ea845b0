#include "TrimArray.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTests.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
TLine WithEnds(const TLine& L, const TUserDefPoint& s, const TUserDefPoint& e)
{
    TLine l = L;
    l.SetPoint(0, s);
    l.SetPoint(1, e);
    return l;
}

// The arc of L's circle from a to b in the given turning sense (r > 0:
// anticlockwise), with L's attributes.
TLine CircleArc(const TLine& L, const TUserDefPoint& a, const TUserDefPoint& b, bool anticlockwise)
{
    TLine l = WithEnds(L, a, b);
    l.r = anticlockwise ? std::fabs(L.r) : -std::fabs(L.r);
    return l;
}
} // namespace

TUserDefPoint GetNearestPointOnLineOrArc(const TUserDefPoint& P, const TLine& L)
{
    const TUserDefPoint s = GetLineStartPoint(L), e = GetLineEndPoint(L);
    if (std::fabs(L.r) < 1e-7) {
        const double dx = e.X - s.X, dy = e.Y - s.Y, len2 = dx * dx + dy * dy;
        if (len2 == 0)
            return s;
        const double t = ((P.X - s.X) * dx + (P.Y - s.Y) * dy) / len2;
        return {s.X + t * dx, s.Y + t * dy};
    }
    const double d = GetDistanceOfTwoPoint(L.po, P);
    if (d == 0)
        return s;
    const double R = std::fabs(L.r);
    return {L.po.X + (P.X - L.po.X) * R / d, L.po.Y + (P.Y - L.po.Y) * R / d};
}

TLine TrimLineAtPoint(const TUserDefPoint& C, const TUserDefPoint& P, const TLine& L)
{
    const TLine L1 = WithEnds(L, C, GetLineEndPoint(L));
    const TLine L2 = WithEnds(L, GetLineStartPoint(L), C);
    return IsPointOnLineOrArc(GetNearestPointOnLineOrArc(P, L), L1) ? L2 : L1;
}

TOLines TrimLineBetweenCutPoints(const TLine& L, const TPointsSet& C, const TUserDefPoint& P)
{
    TOLines object;
    GetOlinesOfGroupFromLines(Mylines(), L.LineGroupXh, object);
    TOLines result{object.isEmpty() ? TLine{} : object[0]};
    for (qsizetype i = 1; i < object.size(); ++i)
        if (!IsGeometricSameLine(object[i], L))
            result.append(object[i]);
    if (C.size() < 2) {
        result.append(L);
        return result;
    }

    struct TCut
    {
        double d;
        TUserDefPoint p;
    };
    QList<TCut> cuts;
    for (qsizetype i = 1; i < C.size(); ++i)
        cuts.append({GetLengthFromStartToPoint(L, C[i]), C[i]});
    std::stable_sort(cuts.begin(), cuts.end(), [](const TCut& a, const TCut& b) { return a.d < b.d; });
    const qsizetype k = cuts.size();
    const TUserDefPoint Pp = GetNearestPointOnLineOrArc(P, L);
    const double a = GetLengthFromStartToPoint(L, Pp);
    // The piece holding the pick: before the first cut (-1), after the last
    // (k - 1), else the l-th piece from cut l on. A pick at a cut point
    // belongs to the piece that begins there.
    qsizetype piece = -1;
    if (a >= cuts[0].d) {
        piece = 0;
        while (piece + 1 < k && a >= cuts[piece + 1].d)
            ++piece;
    }

    if (IsCircleLine(L)) {
        const bool ccw = L.r > 0;
        if (piece < 0 || piece == k - 1)
            // The removed piece runs across the circle's start: the rest
            // runs on from the first to the last cut.
            result.append(CircleArc(L, cuts[0].p, cuts[k - 1].p, ccw));
        else
            result.append(CircleArc(L, cuts[piece].p, cuts[piece + 1].p, !ccw));
        return result;
    }
    const TUserDefPoint s = GetLineStartPoint(L), e = GetLineEndPoint(L);
    if (piece < 0) {
        result.append(WithEnds(L, cuts[0].p, e));
    } else if (piece == k - 1) {
        result.append(WithEnds(L, s, cuts[k - 1].p));
    } else {
        result.append(WithEnds(L, s, cuts[piece].p));
        result.append(WithEnds(L, cuts[piece + 1].p, e));
    }
    return result;
}

TLine GetReversedArc(const TLine& L)
{
    TLine l = L;
    l.r = -l.r;
    return l;
}

TPointsSet GetPointsNotOnLine(const TPointsSet& Q, const TLine& L)
{
    TPointsSet result;
    for (qsizetype i = 1; i < Q.size(); ++i) {
        if (IsPointOnLineOrArc(Q[i], L))
            continue;
        if (result.isEmpty())
            result.append(TUserDefPoint());
        result.append(Q[i]);
    }
    return result;
}

void ArrayOlinesInMylines(const TOLines& O, int m, int n, double theta, double h, double w)
{
    if (O.size() < 2)
        return;
    // Refused whole: a billion copies would never finish and fill the memory.
    const qint64 lines = (qint64(std::max(m, 0)) * std::max(n, 0) - 1) * (O.size() - 1);
    if (lines > kMaxArrayLines)
        throw TarvolaError(QStringLiteral("阵列对象过多：%1行×%2列共%3条线，一次最多%4条，请减少行数或列数！")
                               .arg(m)
                               .arg(n)
                               .arg(lines)
                               .arg(kMaxArrayLines));
    const TUserDefPoint B = GetLineStartPoint(O[1]);
    const double angle = theta * std::numbers::pi / 180;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < m; ++j) {
            if (i == 0 && j == 0)
                continue;
            const TUserDefPoint T = RotateAroundCenterPoint(B, {B.X + w * i, B.Y + h * j}, angle);
            AppendOlinesToMylines(MoveOlinesByOffset(O, T.X - B.X, T.Y - B.Y));
        }
}
