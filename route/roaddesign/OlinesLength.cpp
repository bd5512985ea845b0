#include "roaddesign/OlinesLength.h"

#include "roaddesign/CurveSupport.h"

#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTests.h"
#include "records/GEOUnit.h"

#include <cmath>

double GetOlinesLength(const TOLines& olines)
{
    double sum = 0;
    for (qsizetype i = 1; i < olines.size(); ++i)
        sum += GetLineLength(olines.at(i));
    return sum;
}

double GetOlinesTotalLength(const TOLines& olines) { return GetOlinesLength(olines); }

double GetLengthOfPointOnOlines(const TUserDefPoint& p, const TOLines& olines)
{
    double sum = 0;
    for (qsizetype i = 1; i < olines.size(); ++i) {
        const TLine& l = olines.at(i);
        if (IsPointOnLineOrArc(p, l))
            return sum + GetLengthFromStartToPoint(l, p);
        sum += GetLineLength(l);
    }
    return kLengthNotOnOlines;
}

TUserDefPoint GetPointOfOlinesAtLength(const TOLines& olines, double x)
{
    const double total = GetOlinesLength(olines);
    if (x > total)
        return GetOlinesEndPoint(olines);
    if (x < -0.1)
        return {kPointBeforeStart, kPointBeforeStart};
    double s = 0;
    for (qsizetype i = 1; i < olines.size(); ++i) {
        const TLine& l = olines.at(i);
        const double len = GetLineLength(l);
        s += len;
        if (s > x)
            return GetPointOfLineAtLength(l, x - (s - len));
        if (std::fabs(s - x) < 0.001)
            return GetLineEndPoint(l);
    }
    return GetOlinesEndPoint(olines);
}

TUserDefPoint GetMiddlePointOfOlines(const TOLines& olines)
{
    return GetPointOfOlinesAtLength(olines, GetOlinesLength(olines) / 2);
}

TOLines GetOlinesPartBetweenLengths(const TOLines& olines, double start, double end)
{
    TOLines part;
    // An empty or reversed range has no part (rather than a part running backwards).
    if (!(end > start))
        return part;
    bool begun = false;
    double s = 0;
    for (qsizetype i = 1; i < olines.size(); ++i) {
        TLine l = olines.at(i);
        const double len = GetLineLength(l);
        s += len;
        if (!begun && start + 1e-6 < s) {
            SetLineStartPoint(GetPointOfLineAtLength(olines.at(i), start - (s - len)), l);
            begun = true;
        }
        if (end < s) {
            if (begun) {
                // The same point of the uncut line whether or not its start was moved.
                SetLineEndPoint(GetPointOfLineAtLength(olines.at(i), end - (s - len)), l);
                AppendLineToOlines(part, l);
            }
            break;
        }
        if (std::fabs(s - end) < 1e-6) {
            if (begun)
                AppendLineToOlines(part, l);
            break;
        }
        if (begun)
            AppendLineToOlines(part, l);
    }
    if (!part.isEmpty())
        part[0].tagD = end - start;
    return part;
}

bool GetFootPointOnArc(const TUserDefPoint& p, const TLine& arc, TUserDefPoint& foot)
{
    TLine ray = GetLineFromTwoPoint(arc.po, p);
    TPointsSet x = TLineHelper::GetIntersectPoints(ray, arc);
    if (x.size() != 1) {
        ray = GetLineFromTwoPoint(
            arc.po, GetPointAtDistanceTowards(arc.po, p, GetDistanceOfTwoPoint(arc.po, p) + std::fabs(arc.r)));
        x = TLineHelper::GetIntersectPoints(ray, arc);
        if (x.size() != 1)
            return false;
    }
    foot = x.at(0);
    return true;
}

void GetPerpendicularLineToArc(const TUserDefPoint& p, const TLine& arc, TLine& out)
{
    out.lsDeleted = true;
    TUserDefPoint foot;
    if (GetFootPointOnArc(p, arc, foot))
        out = GetLineFromTwoPoint(p, foot);
}
