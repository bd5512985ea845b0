#include "lines/PolylineEdit.h"

#include "kernel/KernelTypes.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTests.h"
#include "kernel/LineTransform.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "objects/SamePointTests.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kNotOnPolyline = -100;

// A full circle measures 0 along a polyline.
double PieceLength(const TLine& l) { return IsCircleLine(l) ? 0.0 : GetLineLength(l); }

// Start position of every line 1..High, and the total length at index High+1.
QList<double> StartPositions(const TOLines& o)
{
    QList<double> s(o.size() + 1, 0.0);
    double acc = 0;
    for (int i = 1; i < o.size(); ++i) {
        s[i] = acc;
        acc += PieceLength(o[i]);
    }
    s[std::max<qsizetype>(1, o.size())] = acc;
    return s;
}

// GetPositionOfPointOnPolyline with the start positions at hand: pos[i] is
// the sum of the lengths before line i added in the same order, the very
// number that routine reaches at line i.
double PositionOnPolyline(const TUserDefPoint& p, const TOLines& o, const QList<double>& pos)
{
    for (int i = 1; i < o.size(); ++i)
        if (IsPointOnLineOrArcQuick(p, o[i])) {
            if (IsCircleLine(o[i]) || IsSamePoint(p, GetLineStartPoint(o[i])))
                return pos[i];
            return pos[i] + GetLengthFromStartToPoint(o[i], p);
        }
    return kNotOnPolyline;
}

TLine Straightened(TLine l)
{
    l.r = 0;
    l.po = {};
    return l;
}

} // namespace

double GetPositionOfPointOnPolyline(const TUserDefPoint& p, const TOLines& o)
{
    double acc = 0;
    for (int i = 1; i < o.size(); ++i) {
        if (IsPointOnLineOrArcQuick(p, o[i])) {
            // At an arc's start the part up to p would close the circle: measure 0.
            if (IsCircleLine(o[i]) || IsSamePoint(p, GetLineStartPoint(o[i])))
                return acc;
            return acc + GetLengthFromStartToPoint(o[i], p);
        }
        acc += PieceLength(o[i]);
    }
    return kNotOnPolyline;
}

TOLines GetOlinesPartBetweenTwoPoints(const TOLines& o, const TUserDefPoint& p1, const TUserDefPoint& p2)
{
    TOLines result;
    if (o.size() < 2)
        return result;
    const QList<double> pos = StartPositions(o);
    const double s1 = PositionOnPolyline(p1, o, pos);
    const double s2 = PositionOnPolyline(p2, o, pos);
    const double total = pos[o.size()];
    if (s1 < 1e-5 && std::fabs(s2 - total) < 1e-5)
        return o;
    if (std::fabs(s1 - s2) < 1e-6)
        return result;
    const TUserDefPoint nearP = s1 <= s2 ? p1 : p2;
    const TUserDefPoint farP = s1 <= s2 ? p2 : p1;
    const double lo = std::min(s1, s2);
    const double hi = std::max(s1, s2);
    // The lines reaching into [lo, hi], the first of them starting at nearP
    // and the last ending at farP (one line: both), taken as they come.
    const auto reaches = [&](int i) {
        return std::max(pos[i], pos[i + 1]) >= lo && std::min(pos[i], pos[i + 1]) <= hi;
    };
    int first = 0, last = 0, count = 0;
    for (int i = 1; i < o.size(); ++i)
        if (reaches(i)) {
            first = first ? first : i;
            last = i;
            ++count;
        }
    if (count == 0)
        return result;
    result.reserve(count + 1);
    for (int i = first; i <= last; ++i) {
        if (!reaches(i))
            continue;
        TLine l = o[i];
        if (i == first)
            SetLineStartPoint(nearP, l);
        if (i == last)
            SetLineEndPoint(farP, l);
        if (i == first)
            SetLineValue(l, QStringLiteral("HHQX="), 0);
        if (i == last)
            SetLineValue(l, QStringLiteral("HHQX="), 0);
        const double len = PieceLength(l);
        if (len < 0.005 && len > 1e-7)
            l = Straightened(l);
        if (len >= 1e-7)
            AppendLineToOlines(result, l);
    }
    return result;
}

void SplitOlinesAtPoint(const TUserDefPoint& p, const TOLines& o, TOLines& first, TOLines& second)
{
    first = GetOlinesPartBetweenTwoPoints(o, GetOlinesStartPoint(o), p);
    second = GetOlinesPartBetweenTwoPoints(o, p, GetOlinesEndPoint(o));
}

TOLines CutOlinesBetweenTwoPoints(const TOLines& given, const TUserDefPoint& p1, const TUserDefPoint& p2)
{
    TOLines result;
    if (given.size() < 2)
        return result;
    const TOLines o = GetOlinesEndPoint(given).X < GetOlinesStartPoint(given).X ? GetReversedOlines(given) : given;
    const QList<double> pos = StartPositions(o);
    const double a = PositionOnPolyline(p1, o, pos);
    const double c = PositionOnPolyline(p2, o, pos);
    const TUserDefPoint nearP = a <= c ? p1 : p2;
    const TUserDefPoint farP = a <= c ? p2 : p1;
    const double lo = std::min(a, c);
    const double hi = std::max(a, c);
    result.reserve(o.size() + 1);
    for (int i = 1; i < o.size(); ++i) {
        const TLine& l = o[i];
        const double e1 = pos[i];
        const double e2 = pos[i + 1];
        // Each line is either kept whole or cut, never both.
        if (std::max(e1, e2) <= lo || hi <= std::min(e1, e2)) {
            AppendLineToOlines(result, l);
            continue;
        }
        const bool hasNear = IsPointOnLineOrArcQuick(nearP, l);
        const bool hasFar = IsPointOnLineOrArcQuick(farP, l);
        if (hasNear) {
            TLine before = l;
            AppendLineToOlines(result, SetLineEndPoint(nearP, before));
        }
        if (hasFar) {
            TLine after = l;
            AppendLineToOlines(result, SetLineStartPoint(farP, after));
        }
    }
    return result;
}

QString& PolylineSupportAddress()
{
    static QString address = QStringLiteral("support@tarvola.cn");
    return address;
}

TOLines TrimOlinesToTwoPoints(const TUserDefPoint& p1In, const TUserDefPoint& p2In, const TOLines& o)
{
    TUserDefPoint p1 = p1In;
    TUserDefPoint p2 = p2In;
    if (p1.X > p2.X)
        std::swap(p1, p2);
    int i1 = 0;
    int i2 = 0;
    for (int i = 1; i < o.size(); ++i) {
        if (i1 == 0 && IsPointOnLineOrArc(p1, o[i]))
            i1 = i;
        if (i2 == 0 && IsPointOnLineOrArc(p2, o[i]))
            i2 = i;
    }
    if (i1 == 0 || i2 == 0)
        throw TarvolaError(QStringLiteral("转折线修剪点不在转折线上，请与") + PolylineSupportAddress() +
                               QStringLiteral("联系！"),
                           MB_OK | MB_ICONWARNING, QStringLiteral("Tarvola 2017"));
    if (i1 > i2)
        return o;
    TOLines run;
    for (int i = i1; i <= i2; ++i)
        AppendLineToOlinesKeepZero(run, o[i]);
    SetLineStartPoint(p1, run[1]);
    SetLineEndPoint(p2, run[run.size() - 1]);
    TOLines result;
    for (int i = 1; i < run.size(); ++i)
        if (GetLineLength(run[i]) > 1e-5)
            AppendLineToOlines(result, run[i]);
    return result;
}

TOLines ExtendOlinesEnds(TOLines& o, double d)
{
    const int n = o.size() - 1;
    if (n < 1)
        return o;
    if (n == 1) {
        o[1] = ExtendLine(o[1], d, d);
        return o;
    }
    o[1] = ExtendLineAtStart(o[1], d);
    o[n] = ExtendLineAtEnd(o[n], d);
    return o;
}

bool IsPointBesideExtendedOlines(const TUserDefPoint& p, TOLines& o)
{
    if (o.size() < 2)
        return false;
    const TOLines saved = o;
    ExtendOlinesEnds(o, 40);
    int best = 1;
    double bestD = 1e300;
    for (int i = 1; i < o.size(); ++i) {
        const double dd = std::fabs(GetDistanceOfPointToLine(o[i], p));
        if (dd < bestD) {
            bestD = dd;
            best = i;
        }
    }
    const bool side = isPointStandOnLine(p, o[best]);
    o = saved;
    return side;
}

TOLines GetReversedOlines(const TOLines& o)
{
    TOLines result;
    const int n = o.size() - 1;
    for (int i = n; i >= 1; --i)
        AppendLineToOlinesKeepZero(result, BuildReverseLine(o[i]));
    if (n >= 1 && GetLineValue(o[n], QStringLiteral("HHQX=")) != 0)
        SetLineValue(result[n], QStringLiteral("tcType="), 0);
    return result;
}

TOLines GetReversedTransitionOlines(const TOLines& o)
{
    TOLines result;
    const int n = o.size() - 1;
    if (n < 1)
        return result;
    for (int i = n; i >= 1; --i)
        AppendLineToOlinesKeepZero(result, BuildReverseLine(o[i]));
    SetLineValue(result[1], QStringLiteral("MREV="), 1);
    for (const char* key : {"ls1=", "ls2=", "AA=", "R=", "tcType=", "segCount="}) {
        const QString k = QString::fromLatin1(key);
        const double v = GetLineValue(o[1], k);
        SetLineValue(result[1], k, v);
        if (n > 1)
            SetLineValue(result[n], k, 0);
    }
    return result;
}

TOLines RemoveOlinesFilletArcs(const TOLines& o)
{
    TOLines work = o;
    for (int i = 1; i < work.size(); ++i) {
        if (!IsArcLine(work[i]))
            continue;
        // The corner is taken from the arc as drawn: moving the end of an arc
        // before it (two arcs in a row) must not move this one's corner. A
        // half circle or more has no tangent crossing ahead of it: its
        // midpoint serves.
        const TLine& arcAsDrawn = o[i];
        const bool halfOrMore = GetLineLength(arcAsDrawn) >= kPi * std::fabs(arcAsDrawn.r) - 1e-6;
        const TUserDefPoint m = halfOrMore ? GetPointAtHalfLength(arcAsDrawn) : GetMidOrTangentCrossPoint(arcAsDrawn);
        const double r = std::fabs(work[i].r);
        if (i > 1) {
            SetLineEndPoint(m, work[i - 1]);
            SetLineValue(work[i - 1], QStringLiteral("r2="), r);
        }
        if (i + 1 < work.size()) {
            SetLineStartPoint(m, work[i + 1]);
            SetLineValue(work[i + 1], QStringLiteral("r1="), r);
        }
        TLine& arc = work[i];
        arc.SetPoint(0, m);
        arc.SetPoint(1, m);
        arc = Straightened(arc);
    }
    TOLines result;
    AppendOlinesToOlines(result, work);
    return result;
}

TOLines GetOlinesCollinearRun(const TLine& line, int a, const TOLines& o, int& count)
{
    TOLines run;
    AppendLineToOlinesKeepZero(run, line);
    count = 1;
    // An arc forms a run of its own and stays an arc.
    if (IsCurvedLine(line))
        return run;
    for (int j = a + 1; j < o.size(); ++j) {
        const TLine& last = run[run.size() - 1];
        const TLine& next = o[j];
        if (IsCurvedLine(next) || std::fabs(GetLineAngle(next) - GetLineAngle(last)) >= 1e-7 ||
            GetDistanceOfTwoPoint(GetLineStartPoint(next), GetLineEndPoint(last)) >= 1e-7)
            break;
        AppendLineToOlinesKeepZero(run, next);
        ++count;
    }
    return run;
}

TLine GetOlinesChordLine(const TOLines& run)
{
    if (run.size() < 2)
        return CreateDefaultLine();
    TLine chord = GetLineFromTwoPoint(GetOlinesStartPoint(run), GetOlinesEndPoint(run));
    CopyLineText(chord, run[1]);
    return chord;
}

TOLines MergeOlinesCollinearLines(const TOLines& o)
{
    TOLines result;
    int a = 1;
    while (a < o.size()) {
        int count = 0;
        const TOLines run = GetOlinesCollinearRun(o[a], a, o, count);
        // A single line, and an arc above all, is kept as it is.
        AppendLineToOlines(result, count == 1 ? o[a] : GetOlinesChordLine(run));
        a += count;
    }
    return result;
}

TOLines OffsetOlines(TOLines& o, double d)
{
    const int n = o.size() - 1;
    if (n < 1)
        return o;
    if (n == 1) {
        o[1] = GetParallelLine(o[1], d);
        return o;
    }
    TOLines result = o;
    bool mitred = false;
    for (int i = 1; i < n; ++i) {
        TLine first = GetParallelLine(o[i], d);
        TLine second = GetParallelLine(o[i + 1], d);
        // Only two straight lines are mitred: an arc's offset keeps its centre.
        const bool straight = !IsCurvedLine(first) && !IsCurvedLine(second);
        if (straight && !IsSamePoint(GetLineEndPoint(first), GetLineStartPoint(second))) {
            const TLine longFirst = ExtendLineAtEnd(first, 10000);
            const TLine longSecond = ExtendLineAtStart(second, 10000);
            // Lines folding back onto each other have no crossing: left unmitred.
            try {
                const TUserDefPoint x = GetExtendedLinesCrossPoint(longFirst, longSecond);
                SetLineEndPoint(x, first);
                SetLineStartPoint(x, second);
            } catch (const TarvolaError&) {}
            if (mitred)
                SetLineStartPoint(GetLineEndPoint(result[i - 1]), first);
            mitred = true;
        } else if (mitred) {
            SetLineStartPoint(GetLineEndPoint(result[i - 1]), first);
        }
        result[i] = first;
        result[i + 1] = second;
    }
    return result;
}
