#include "lines/OlinesOrdering.h"

#include "kernel/CornerConstruct.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTests.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageStoreHelpers.h"
#include "records/PropertyText.h"
#include "records/NumberText.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr double kSamePoint = 1e-4;

// Indexes 1..High of the object in stable ascending order of key(i): lines with
// equal keys keep their object order and none is dropped or repeated.
template <typename Key>
QList<int> StableOrder(const TOLines& o, Key key)
{
    QList<int> idx;
    for (int i = 1; i < o.size(); ++i)
        idx.append(i);
    QList<double> keys(o.size(), 0.0);
    for (int i : idx)
        keys[i] = key(o[i]);
    std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) { return keys[a] < keys[b]; });
    return idx;
}

TLine TurnedLeftToRight(const TLine& l) { return l.Points[0].X > l.Points[1].X ? BuildReverseLine(l) : l; }

double AngleBetween(const TLine& a, const TLine& b) { return GetAngleOfTwoLines(a, b); }

} // namespace

TOLines GetArrangedOlinesFromLeft(TOLines& o)
{
    TOLines result;
    if (o.size() < 2)
        return result;
    const int noInverse = TruncToInt(GetLineValue(o[1], QStringLiteral("NoInverse=")));
    const TUserDefPoint b = GetOlinesBottomLeftPoint(o);
    const QList<int> order = StableOrder(o, [&](const TLine& l) { return std::fabs(l.Points[0].X - b.X) + 10; });
    for (int i : order) {
        TLine& l = o[i];
        if ((noInverse == 0 && l.Points[0].Y > l.Points[1].Y) || (noInverse == 1 && l.Points[0].Y < l.Points[1].Y))
            l = BuildReverseLine(l);
        AppendLineToOlinesKeepZero(result, l);
    }
    return result;
}

TOLines GetArrangedOlinesFromBottom(const TOLines& o)
{
    TOLines result;
    if (o.size() < 2)
        return result;
    TOLines clean;
    DeleteRepeatedLinesOfOlines(o, clean);
    if (clean.size() < 2)
        return result;
    const TUserDefPoint b = GetOlinesBottomLeftPoint(clean);
    const QList<int> order = StableOrder(clean, [&](const TLine& l) { return std::fabs(l.Points[0].Y - b.Y) + 10; });
    for (int i : order)
        AppendLineToOlinesKeepZero(result, TurnedLeftToRight(clean[i]));
    return result;
}

TOLines GetArrangedOlinesFromTop(const TOLines& o)
{
    const TOLines bottom = GetArrangedOlinesFromBottom(o);
    TOLines result;
    for (int i = bottom.size() - 1; i >= 1; --i)
        AppendLineToOlines(result, bottom[i]);
    return result;
}

void OrientOlinesLinesLeftToRight(TOLines& o)
{
    for (int i = 1; i < o.size(); ++i) {
        const TLine was = o[i];
        int turns = 0;
        if (was.Points[0].X > was.Points[1].X)
            ++turns;
        if (std::fabs(was.Points[0].X - was.Points[1].X) < 1e-6 && was.Points[0].Y > was.Points[1].Y)
            ++turns;
        if (turns == 1)
            o[i] = BuildReverseLine(was);
    }
}

void OrientOlinesLinesUpward(TOLines& o)
{
    for (int i = 1; i < o.size(); ++i) {
        const TLine was = o[i];
        int turns = 0;
        if (was.Points[0].Y > was.Points[1].Y)
            ++turns;
        if (std::fabs(was.Points[0].Y - was.Points[1].Y) < 1e-6 && was.Points[0].X > was.Points[1].X)
            ++turns;
        if (turns == 1)
            o[i] = BuildReverseLine(was);
    }
}

TOLines GetOlinesSetVerMiddleLines(const TOLinesSet& s)
{
    TOLines mids;
    for (int k = 1; k < s.size(); ++k)
        AppendLineToOlines(mids, GetOlinesVerMiddleLine(s[k]));
    return GetArrangedOlinesFromLeft(mids);
}

TOLines GroupOlinesLinesByStartX(const TOLines& o)
{
    QList<double> xs;
    for (int i = 1; i < o.size(); ++i) {
        const double x = o[i].Points[0].X;
        if (std::none_of(xs.begin(), xs.end(), [&](double v) { return std::fabs(v - x) < kSamePoint; }))
            xs.append(x);
    }
    // Each line goes to the first X it matches, so a line is never taken twice.
    QList<bool> taken(o.size(), false);
    TOLines result;
    for (double x : xs)
        for (int i = 1; i < o.size(); ++i)
            if (!taken[i] && std::fabs(o[i].Points[0].X - x) < kSamePoint) {
                taken[i] = true;
                AppendLineToOlines(result, o[i]);
            }
    return result;
}

TOLines GetOlinesLinesBetweenTwoVerLines(const TLine& a, const TLine& b, const TOLines& o)
{
    TOLines result;
    for (int i = 1; i < o.size(); ++i) {
        const TLine l = TurnedLeftToRight(o[i]);
        if (l.Points[0].X >= a.Points[0].X - kSamePoint && l.Points[1].X <= b.Points[0].X + kSamePoint)
            AppendLineToOlinesKeepZero(result, l);
    }
    return result;
}

TOLinesSet GetOlinesSetBetweenTwoLines(const TOLinesSet& s, const TLine& a, const TLine& b)
{
    TOLinesSet result;
    for (int k = 1; k < s.size(); ++k) {
        const TLine top = GetOlinesTopLine(s[k]);
        if (top.Points[0].X >= a.Points[0].X && top.Points[1].X <= b.Points[0].X)
            AppendOlinesToSet(s[k], result);
    }
    return result;
}

static TOLines LinesTouching(const TUserDefPoint& p, const TLine& line, const TOLines& o)
{
    TOLines result;
    for (int i = 1; i < o.size(); ++i) {
        if (IsGeometricSameLine(o[i], line))
            continue;
        if (IsSamePoint(GetLineStartPoint(o[i]), p))
            AppendLineToOlinesKeepZero(result, o[i]);
        if (IsSamePoint(GetLineEndPoint(o[i]), p))
            AppendLineToOlinesKeepZero(result, BuildReverseLine(o[i]));
    }
    return result;
}

TOLines GetOlinesLinesFromLineEnd(const TLine& line, const TOLines& o)
{
    return LinesTouching(GetLineEndPoint(line), line, o);
}

TOLines GetOlinesLinesFromLineStart(const TLine& line, const TOLines& o)
{
    return LinesTouching(GetLineStartPoint(line), line, o);
}

TOLines GetOlinesLinesAtPoint(const TUserDefPoint& p, const TOLines& o)
{
    TOLines result;
    for (int i = 1; i < o.size(); ++i)
        if (IsPointOnLineOrArc(p, o[i]))
            AppendLineToOlinesKeepZero(result, o[i]);
    return result;
}

TOLines DeleteOlinesInnerVerLines(const TOLines& o)
{
    TOLines result;
    for (int i = 1; i < o.size(); ++i) {
        const TLine& l = o[i];
        const bool inner = IsVerticalLine(l) && GetOlinesLinesAtPoint(GetLineStartPoint(l), o).size() - 1 == 3 &&
                           GetOlinesLinesAtPoint(GetLineEndPoint(l), o).size() - 1 == 3;
        if (!inner)
            AppendLineToOlines(result, l);
    }
    return result;
}

bool IsOlinesLinesConcurrent(const TOLines& o)
{
    const int n = o.size() - 1;
    if (n < 2)
        return false;
    if (n == 2)
        return !IsParallelStraightLines(o[1], o[2]);
    const TPointsSet p = GetExtendedLinesIntersection(o[1], o[2]);
    if (p.size() < 2)
        return false;
    for (int i = 3; i <= n; ++i) {
        const TPointsSet q = GetExtendedLinesIntersection(o[1], o[i]);
        if (q.size() < 2 || !IsSamePoint(q[1], p[1]))
            return false;
    }
    return true;
}

bool IsTangentContinuousOlines(const TOLines& o)
{
    constexpr double kHalfPi = 1.5707963267948966;
    for (int i = 1; i + 1 < o.size(); ++i) {
        const TLine& l1 = o[i];
        const TLine& l2 = o[i + 1];
        const TUserDefPoint j = GetLineEndPoint(l1);
        if (!IsSamePoint(j, GetLineStartPoint(l2)))
            return false;
        const bool arc1 = IsCurvedLine(l1);
        const bool arc2 = IsCurvedLine(l2);
        bool ok;
        if (arc1 && !arc2)
            ok = std::fabs(GetAngleOfTwoLinesReversed(GetLineFromTwoPoint(l1.po, j), l2) - kHalfPi) <= 0.001;
        else if (arc1 && arc2)
            ok = std::fabs(AngleBetween(GetLineFromTwoPoint(j, l1.po), GetLineFromTwoPoint(j, l2.po))) <= 0.001;
        else if (!arc1 && arc2)
            ok = std::fabs(GetAngleOfTwoLinesReversed(l1, GetLineFromTwoPoint(j, l2.po)) - kHalfPi) <= 0.001;
        else
            ok = std::fabs(GetDistanceOfTwoPoint(GetLineStartPoint(l1), GetLineEndPoint(l2)) - GetLineLength(l1) -
                           GetLineLength(l2)) <= kSamePoint;
        if (!ok)
            return false;
    }
    return true;
}
