#include "SectionMeasures.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTransform.h"
#include "lines/OlinesIntersections.h"
#include "objects/GeoObjects.h"
#include "sections/ClosedOutlines.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSamePoint = 1e-9;

// A loop turned about p by theta.
TOLines Rotated(const TOLines& loop, const TUserDefPoint& p, double theta)
{
    TOLines r{loop.isEmpty() ? TLine() : loop[0]};
    for (qsizetype i = 1; i < loop.size(); ++i)
        r.append(RotateLineAroundPoint(p, loop[i], theta));
    return r;
}

// Per loop (the outer one first): the whole area and the part above the cut,
// with the part's centroid in page coordinates.
struct TLoopCut
{
    double whole = 0;
    double above = 0;
    TUserDefPoint centroid;
};

QList<TLoopCut> CutLoops(const TOLines& section, const TLine& cut)
{
    QList<TLoopCut> result;
    TUserDefPoint p = GetLineStartPoint(cut), q = GetLineEndPoint(cut);
    if (q.X < p.X || (q.X == p.X && q.Y < p.Y))
        std::swap(p, q);
    // In a frame turned so that the cut runs along +x, "above" is its left.
    const double theta = std::atan2(q.Y - p.Y, q.X - p.X);
    const TOLinesSet loops = GetOlinesClosedLoops(section);
    for (qsizetype i = 1; i < loops.size(); ++i) {
        const TOLines turned = Rotated(loops[i], p, -theta);
        const TAiyixycxc part = GetClosedOlinesAiyixycxcAbove(turned, p.X, p.Y);
        TLoopCut c;
        c.whole = std::fabs(GetClosedOlinesArea(loops[i]));
        c.above = part.area;
        c.centroid = RotatePointAroundPoint({p.X + part.xc, p.Y + part.yc}, p, theta);
        result.append(c);
    }
    return result;
}

// Crossings of the line with one loop, repeated points (line ends shared by
// two lines) taken once, ordered along the line.
QList<TUserDefPoint> Crossings(const TLine& line, const TOLines& loop)
{
    TPointsSet pts;
    GetLineOlinesCrossPoints(line, loop, pts);
    const TUserDefPoint s = GetLineStartPoint(line);
    QList<TUserDefPoint> unique;
    for (qsizetype i = 1; i < pts.size(); ++i)
        if (std::none_of(unique.begin(), unique.end(),
                         [&](const TUserDefPoint& u) { return GetDistanceOfTwoPoint(u, pts[i]) < kSamePoint; }))
            unique.append(pts[i]);
    std::sort(unique.begin(), unique.end(), [&](const TUserDefPoint& a, const TUserDefPoint& b) {
        return GetDistanceOfTwoPoint(s, a) < GetDistanceOfTwoPoint(s, b);
    });
    return unique;
}

// Length of the line inside the loop: its crossings taken in pairs.
double InsideLength(const TLine& line, const TOLines& loop)
{
    const QList<TUserDefPoint> c = Crossings(line, loop);
    if (c.size() < 2 || c.size() % 2 != 0)
        return 0;
    double w = 0;
    for (qsizetype k = 0; k + 1 < c.size(); k += 2)
        w += GetDistanceOfTwoPoint(c[k], c[k + 1]);
    return w;
}

// Crossings of the ray with the whole object, repeated points once.
double TwoPointSpan(const TLine& ray, const TOLines& section)
{
    const QList<TUserDefPoint> c = Crossings(ray, section);
    return c.size() == 2 ? GetDistanceOfTwoPoint(c[0], c[1]) : -1;
}

} // namespace

bool CalculateTopAndBottomAreaOfSectionOlines(const TOLines& section, const TLine& cut, double& topArea,
                                              double& bottomArea)
{
    topArea = bottomArea = 0;
    const QList<TLoopCut> loops = CutLoops(section, cut);
    for (qsizetype i = 0; i < loops.size(); ++i) {
        const double sign = i == 0 ? 1 : -1;
        topArea += sign * loops[i].above;
        bottomArea += sign * (loops[i].whole - loops[i].above);
    }
    return !loops.isEmpty();
}

bool CalculateStaticMomentOfSectionOlines(const TOLines& section, double offset, const TLine& cut, double& moment,
                                          double& area)
{
    moment = area = 0;
    const QList<TLoopCut> loops = CutLoops(section, cut);
    if (loops.isEmpty())
        return false;
    const double top = GetOlinesLimit(section).MaxY;
    for (qsizetype i = 0; i < loops.size(); ++i) {
        if (loops[i].above <= 0)
            continue;
        const double sign = i == 0 ? 1 : -1;
        area += sign * loops[i].above;
        moment += sign * loops[i].above * (top - loops[i].centroid.Y + offset);
    }
    return true;
}

double GetSectionNetWidthAtLevel(const TOLines& section, double y)
{
    const TOlinesLimit b = GetOlinesLimit(section);
    const TLine level = GetLineFromTwoPoint({b.MinX - 1, y}, {b.MaxX + 1, y});
    const TOLinesSet loops = GetOlinesClosedLoops(section);
    double w = 0;
    for (qsizetype i = 1; i < loops.size(); ++i)
        w += (i == 1 ? 1 : -1) * InsideLength(level, loops[i]);
    return w;
}

double GetSectionMinWidthOfOlines(const TOLines& section)
{
    if (GetOlinesClosedLoops(section).size() < 2)
        return 0;
    const TOlinesLimit b = GetOlinesLimit(section);
    const double h = b.MaxY - b.MinY;
    double least = 1e20;
    for (int i = 1; i <= 19; ++i)
        least = std::min(least, GetSectionNetWidthAtLevel(section, b.MaxY - i * h / 20));
    return least;
}

void GetSectionTopAndBottomWidthOfOlines(const TOLines& section, double& topWidth, double& bottomWidth)
{
    topWidth = bottomWidth = 0;
    if (GetOlinesClosedLoops(section).size() < 2)
        return;
    const TOlinesLimit b = GetOlinesLimit(section);
    topWidth = GetSectionNetWidthAtLevel(section, b.MaxY - 0.02);
    bottomWidth = GetSectionNetWidthAtLevel(section, b.MinY + 0.02);
}

void GetSectionPlateThicknessOfOlines(const TOLines& section, double& topThickness, double& bottomThickness)
{
    topThickness = bottomThickness = 0;
    if (section.size() < 2)
        return;
    const TOlinesLimit b = GetOlinesLimit(section);
    const double w = b.MaxX - b.MinX, mid = (b.MinY + b.MaxY) / 2;
    double up = 1e20, down = 1e20;
    for (int i = 1; i <= 15; ++i) {
        const double x = b.MinX + i * w / 16;
        const double t = TwoPointSpan(GetLineFromTwoPoint({x, mid}, {x, b.MaxY + 10}), section);
        const double d = TwoPointSpan(GetLineFromTwoPoint({x, mid}, {x, b.MinY - 10}), section);
        if (t >= 0)
            up = std::min(up, t);
        if (d >= 0)
            down = std::min(down, d);
    }
    topThickness = up < 1e20 ? up : 0;
    bottomThickness = down < 1e20 ? down : 0;
}
