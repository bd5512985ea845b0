#include "sections/SectionCut.h"

#include "sections/ClosedOutlines.h"
#include "sections/SectionPolygons.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "lines/LineIntersections.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/CalcWarnings.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSamePoint = 1e-9;

// Signed areas of the loops; the outer loop is the one of largest |area|.
struct TLoopSet
{
    TOLinesSet loops; // element 0 empty
    int outer = 0;
};

TLoopSet Loops(const TOLines& section)
{
    TLoopSet r;
    r.loops = GetOlinesClosedLoops(section);
    double best = 0;
    for (qsizetype i = 1; i < r.loops.size(); ++i) {
        const double a = std::fabs(GetClosedOlinesArea(r.loops[i]));
        if (a > best) {
            best = a;
            r.outer = int(i);
        }
    }
    return r;
}

// The X of every point where the level y meets the loop, points shared by
// two edges once and edges lying on the level skipped, sorted.
QList<double> LevelCrossings(const TOutlinePolygon& p, double y)
{
    QList<double> xs;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const TUserDefPoint a = p[i], b = p[(i + 1) % p.size()];
        const double da = a.Y - y, db = b.Y - y;
        if (std::fabs(da) < kSamePoint && std::fabs(db) < kSamePoint)
            continue;
        if ((da > kSamePoint && db > kSamePoint) || (da < -kSamePoint && db < -kSamePoint))
            continue;
        double x;
        if (std::fabs(da) < kSamePoint)
            x = a.X;
        else if (std::fabs(db) < kSamePoint)
            x = b.X;
        else
            x = a.X + da / (da - db) * (b.X - a.X);
        xs.append(x);
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end(), [](double u, double v) { return std::fabs(u - v) < kSamePoint; }),
             xs.end());
    return xs;
}

// The spans between the 1st and 2nd crossing, the 3rd and 4th, ...
double Chord(const QList<double>& xs)
{
    double w = 0;
    for (qsizetype k = 0; k + 1 < xs.size(); k += 2)
        w += xs[k + 1] - xs[k];
    return w;
}

} // namespace

TUserDefPoint SecCenterPt(const TOLines& section)
{
    const TLoopSet s = Loops(section);
    if (s.outer == 0)
        return {};
    double area = 0, mx = 0, my = 0;
    for (qsizetype i = 1; i < s.loops.size(); ++i) {
        const TAiyixycxc p = GetClosedOlinesAiyixycxc(s.loops[i], 0, 0);
        const double f = i == s.outer ? 1 : -1;
        area += f * p.area;
        mx += f * p.area * p.xc;
        my += f * p.area * p.yc;
    }
    if (area <= 0)
        return {};
    return {mx / area, my / area};
}

TLine GetVerticalCenterLine(const TOLines& section, const TUserDefPoint& center)
{
    const TLine up = GetLineFromTwoPoint(center, {center.X, center.Y + 100});
    return GetLineFromTwoPoint(GetExtendedLinesCrossPoint(up, GetOlinesTopLine(section)),
                               GetExtendedLinesCrossPoint(up, GetOlinesBottomLine(section)));
}

TOLines GetOuterClosedPolyOlines(const TOLines& section, int& index)
{
    const TLoopSet s = Loops(section);
    if (s.loops.size() < 2)
        return {};
    index = s.outer;
    return s.outer > 0 ? s.loops[s.outer] : TOLines{};
}

TSecCutParameters GetSecParameterOfPoint(const TOLines& section, const TUserDefPoint& center, double topDis)
{
    TSecCutParameters r;
    r.y = topDis;
    const TLoopSet s = Loops(section);
    if (s.outer == 0)
        return r;
    const TLine axis = GetVerticalCenterLine(section, center);
    const double y = GetPointOfLineAtLength(axis, topDis).Y;

    double holes = 0, outer = 0;
    for (qsizetype i = 1; i < s.loops.size(); ++i) {
        const TOutlinePolygon poly = OutlineLoopPolygon(s.loops[i]);
        const QList<double> x0 = LevelCrossings(poly, y);
        if (i != s.outer) {
            if (x0.size() > 2) {
                CalcWarning(
                    QStringLiteral("本截面的空洞为非规则截面，程序未作处理（GetSecParameterOfPoint），计算失败！"));
                return {topDis, 0, 0};
            }
            if (x0.size() == 2)
                holes += x0[1] - x0[0];
            continue;
        }
        if (x0.size() < 2)
            return r;
        const QList<double> xu = LevelCrossings(poly, y + 0.002), xd = LevelCrossings(poly, y - 0.002);
        const qsizetype c0 = x0.size();
        qsizetype cu = xu.size(), cd = xd.size();
        if (c0 % 2) {
            CalcWarning(QStringLiteral("本截面为非规则截面，计算位置的水平线与截面有奇数个交点，程序未作处理，"
                                       "计算失败(GetSecParameterOfPoint)！"));
            return r;
        }
        if (cu % 2 || cd % 2) {
            CalcWarning(QStringLiteral("本截面为非规则截面，程序未作处理，操作失败！"));
            return r;
        }
        // A neighbour outside the section (along the top or bottom edge) is
        // left out: the edge keeps its own width.
        const double w0 = Chord(x0), wu = cu ? Chord(xu) : w0, wd = cd ? Chord(xd) : w0;
        if (cu == 0)
            cu = c0;
        if (cd == 0)
            cd = c0;
        if (c0 != cu && c0 == cd)
            outer = std::min(w0, wu);
        else if (c0 == cu && c0 != cd)
            outer = std::min(w0, wd);
        else if (c0 != cu && c0 != cd)
            outer = std::min(wu, wd);
        else
            outer = w0;
    }

    // The part above the level, each loop integrated exactly (arcs as arcs).
    double area = 0, moment = 0;
    for (qsizetype i = 1; i < s.loops.size(); ++i) {
        const TAiyixycxc p = GetClosedOlinesAiyixycxcAbove(s.loops[i], center.X, y);
        const double f = i == s.outer ? 1 : -1;
        area += f * p.area;
        moment += f * p.area * p.yc;
    }
    r.b = outer - holes;
    r.S = (y - center.Y) * area + moment;
    return r;
}

TSecCutParameters GetSecParameterOfPointByHorizontalLine(const TOLines& section, const TLine& line,
                                                         const TUserDefPoint& center)
{
    if (section.size() < 2)
        return {};
    const TLine axis = GetVerticalCenterLine(section, center);
    const TPointsSet hits = GetLinesIntersectionPoints(axis, line);
    if (hits.size() < 2)
        return {};
    return GetSecParameterOfPoint(section, center, GetDistanceOfTwoPoint(GetLineStartPoint(axis), hits[1]));
}

TSecCutParameters GetSecParameterOfPointByHorizontalLine(const TOLines& section, const TLine& line)
{
    return GetSecParameterOfPointByHorizontalLine(section, line, SecCenterPt(section));
}
