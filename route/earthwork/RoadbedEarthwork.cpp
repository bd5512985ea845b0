#include "earthwork/RoadbedEarthwork.h"

#include "kernel/LineConstruct.h"
#include "lines/OlinesChains.h"
#include "lines/OlinesIntersections.h"
#include "lines/PolylineEdit.h"
#include "objects/GeoPrimitives.h"
#include "records/CalcWarnings.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "sections/ClosedOutlines.h"

#include <cmath>
#include <limits>

namespace {

bool Flag(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)) == 1; }

// Y of the polyline at x (the first line spanning x), NaN when none does.
double YAt(const TOLines& o, double x)
{
    for (qsizetype i = 1; i < o.size(); ++i) {
        const TUserDefPoint a = o[i].ExtractPoint(0), b = o[i].ExtractPoint(1);
        const double lo = std::min(a.X, b.X), hi = std::max(a.X, b.X);
        if (x < lo - 1e-9 || x > hi + 1e-9)
            continue;
        if (!o[i].IsArc()) {
            if (std::fabs(b.X - a.X) < 1e-12)
                return std::max(a.Y, b.Y);
            return a.Y + (b.Y - a.Y) * (x - a.X) / (b.X - a.X);
        }
        TPointsSet hits; // element 0 unused
        GetLineOlinesCrossPoints(GetVerticalLineOfPoint({x, a.Y}, 1e4), TOLines{TLine(), o[i]}, hits);
        if (hits.size() > 1)
            return hits[1].Y;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace

TUserDefPoint GetOlinesBasePoint(const TOLines& section)
{
    for (qsizetype i = 1; i < section.size(); ++i)
        if (Flag(section[i], "BasePtFlag="))
            return section[i].ExtractPoint(0);
    if (section.size() < 2)
        return {0, 0};
    return {GetLineValue(section[1], QStringLiteral("basePt1x=")),
            GetLineValue(section[1], QStringLiteral("basePt1y="))};
}

TOLines GetDesignLineOlines(const TOLines& section)
{
    TOLines out;
    for (qsizetype i = 1; i < section.size(); ++i)
        if (Flag(section[i], "DesignLine="))
            AppendLineToOlinesKeepZero(out, section[i]);
    return out;
}

void SplitDesignLineLeftRight(const TOLines& section, TOLines& left, TOLines& right)
{
    left.clear();
    right.clear();
    const TOLines design = GetDesignLineOlines(section);
    for (qsizetype i = 1; i < design.size(); ++i) {
        if (Flag(design[i], "left="))
            AppendLineToOlinesKeepZero(left, design[i]);
        if (Flag(design[i], "right="))
            AppendLineToOlinesKeepZero(right, design[i]);
    }
    if (left.size() > 1 || right.size() > 1)
        return;
    const TUserDefPoint b = GetOlinesBasePoint(section);
    for (qsizetype i = 1; i < design.size(); ++i) {
        const TUserDefPoint a = design[i].ExtractPoint(0), e = design[i].ExtractPoint(1);
        AppendLineToOlinesKeepZero((a.X + e.X) / 2 > b.X ? right : left, design[i]);
    }
    if (left.size() > 1 && left[1].ExtractPoint(0).X < left[left.size() - 1].ExtractPoint(1).X)
        left = GetReversedOlines(left);
}

bool CalculateLuJiTushiFang(const TOLines& design, TOLines& ground)
{
    if (design.size() < 2 || ground.size() < 2)
        return false;
    // Point arrays keep element 0 unused.
    TPointsSet crossings, points;
    GetTwoOlinesIntersectionPoints(design, ground, crossings);
    if (crossings.size() < 3)
        return false;
    GetArrangedNoSamePointsSet(crossings, points);
    if (points.size() < 3)
        return false;
    double fill = 0, cut = 0;
    for (qsizetype i = 2; i < points.size(); ++i) {
        const TUserDefPoint p1 = points[i - 1], p2 = points[i];
        const TOLines d = GetOlinesPartBetweenTwoPoints(design, p1, p2);
        const TOLines g = GetOlinesPartBetweenTwoPoints(ground, p1, p2);
        const TOLinesSet loops = GetOlinesClosedLoops(ConcatOlines(d, g));
        // Two crossings joined by coinciding stretches close no region.
        if (loops.size() != 2 || d.size() < 2 || g.size() < 2)
            continue;
        const double area = std::fabs(GetClosedOlinesArea(loops[1]));
        const double xm = (p1.X + p2.X) / 2;
        const double yg = YAt(g, xm), yd = YAt(d, xm);
        if (std::isfinite(yg) && std::isfinite(yd) && yg > yd)
            cut += area;
        else
            fill += area;
    }
    TLine& head = ground[1];
    SetLineValue(head, QStringLiteral("TianFang="), RoundToDigits(fill, 2));
    SetLineValue(head, QStringLiteral("WaFang="), RoundToDigits(cut, 2));
    const TUserDefPoint b = GetOlinesBasePoint(design);
    TPointsSet centre;
    GetLineOlinesCrossPoints(GetVerticalLineOfPoint(b, 10000), ground, centre);
    if (centre.size() != 2)
        CalcWarning(QStringLiteral("警告:在CalculateLuJiTushiFang中,施工地面线与设计中心线的交点数据不为1 "),
                    MB_OK | MB_ICONWARNING, QStringLiteral(" "));
    // Without a crossing there is no ground elevation at the centre: the
    // key is left out rather than made up.
    if (centre.size() > 1) {
        const double h0 = design.size() > 3 ? GetLineValue(design[3], QStringLiteral("GaoCheng=")) : 0;
        SetLineValue(head, QStringLiteral("GaoCheng="), RoundToDigits(h0 + centre[1].Y - b.Y, 3));
    }
    return true;
}
