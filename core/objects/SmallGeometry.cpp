#include "SmallGeometry.h"

#include "kernel/ArcShapes.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "records/FastGEO.h"
#include "records/GEOUnit.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>

namespace {

// The line of the object joining nodes c and d, walked from c to d; false when none.
bool LineBetween(const TOLines& w, qsizetype skip, int c, int d, TLine& line, qsizetype& index)
{
    for (qsizetype j = 1; j < w.size(); ++j) {
        if (j == skip)
            continue;
        if (w[j].tag1 == c && w[j].tag2 == d) {
            line = w[j];
            index = j;
            return true;
        }
        if (w[j].tag1 == d && w[j].tag2 == c) {
            line = BuildReverseLine(w[j]);
            index = j;
            return true;
        }
    }
    return false;
}

// Two lines joining the same two points enclose a region unless they are one
// line walked there and back: an arc and its chord do, or two different arcs;
// two straight lines never do.
bool TwoLinesEncloseRegion(const TLine& a, const TLine& b)
{
    return (a.IsArc() || b.IsArc()) && !GetLineMiddlePoint(a).EqualsTo(GetLineMiddlePoint(b), 1e-4);
}

} // namespace

TOLinesSet GetClosedPolygonsOfOlines(const TOLines& o)
{
    TOLines w = o;
    TOlinesHelper::ClearSameLine(w);
    TPointsSet points;
    TOlinesHelper::GetNoSameEndPointsSet(w, points);
    for (qsizetype k = 1; k < w.size(); ++k) {
        w[k].tag1 = TPointsSetHelper::IndexOfPoint(points, GetLineStartPoint(w[k]));
        w[k].tag2 = TPointsSetHelper::IndexOfPoint(points, GetLineEndPoint(w[k]));
        w[k].tagD = GetLineLength(w[k]);
    }
    TOLinesSet out;
    QList<bool> used(w.size(), false);
    for (qsizetype k = 1; k < w.size(); ++k) {
        if (used[k])
            continue;
        const int s = w[k].tag1, t = w[k].tag2;
        QList<int> pred;
        FindShortPath(t, int(k), points, pred, w);
        if (s < 1 || s >= pred.size() || pred[s] <= 0)
            continue;
        TOLines poly;
        AppendLineToOlinesKeepZero(poly, BuildReverseLine(w[k]));
        used[k] = true;
        int c = s;
        // A predecessor chain has at most one step per node.
        for (qsizetype steps = 0; steps < points.size(); ++steps) {
            const int d = pred[c];
            TLine line;
            qsizetype j = 0;
            if (d < 1 || !LineBetween(w, k, c, d, line, j))
                break;
            AppendLineToOlinesKeepZero(poly, line);
            used[j] = true;
            if (d == t)
                break;
            c = d;
        }
        if (High(poly) > 2 || (High(poly) == 2 && TwoLinesEncloseRegion(poly[1], poly[2])))
            TOlinesSetHelper::AppendOlines(out, poly);
    }
    return out;
}

TOLines GetBreakLineOlines(const TLine& line, double dx, double dy)
{
    const TUserDefPoint m = GetLineMiddlePoint(line);
    const TUserDefPoint corners[] = {GetLineStartPoint(line),  m - TUserDefPoint{dx, 0}, m + TUserDefPoint{0, dy},
                                     m - TUserDefPoint{0, dy}, m + TUserDefPoint{dx, 0}, GetLineEndPoint(line)};
    TOLines o;
    for (int i = 0; i < 5; ++i)
        AppendLineToOlinesKeepZero(o, GetLineFromTwoPoint(corners[i], corners[i + 1]));
    return o;
}

double GetArcBulge(const TLine& line)
{
    if (std::fabs(line.r) < 1e-7)
        return 0;
    return std::tan(GetLineArcAngle(line) / 4) - 1e-6;
}

TLine GetLine3DFromTwoPoint(const TUserDefPoint3D& p1, const TUserDefPoint3D& p2)
{
    TLine line = GetLineFromTwoPoint(p1.GetPoint2D(), p2.GetPoint2D());
    SetLineValue(line, QStringLiteral("Z1="), p1.Z);
    SetLineValue(line, QStringLiteral("Z2="), p2.Z);
    return line;
}

double GetArcDepthAtX(double depth, double span, double x, double radius)
{
    const TLine arc = CreateArcByChordAndRadius({0, 0}, {span, -depth}, radius);
    TPointsSet crossings = TLineHelper::GetIntersectPoints(arc, GetLineFromTwoPoint({x, -10000}, {x, 0}));
    TPointsSet distinct;
    for (const TUserDefPoint& p : crossings)
        TPointsSetHelper::AppendNoSame(distinct, p, true);
    if (distinct.isEmpty())
        return 0;
    TPointsSetHelper::ArrangedPointsSetFromLeftToRight(distinct);
    return std::fabs(distinct.last().Y);
}

TLine GetLineFromPointByPolar(const TUserDefPoint& p, double length, double angle)
{
    return GetLineFromTwoPoint(p, p + TUserDefPoint{length * std::cos(angle), length * std::sin(angle)});
}

TLine GetInscribedCircleOfTriangle(const TUserDefPoint& p1, const TUserDefPoint& p2, const TUserDefPoint& p3)
{
    const double a = GetDistanceOfTwoPoint(p1, p2);
    const double b = GetDistanceOfTwoPoint(p2, p3);
    const double c = GetDistanceOfTwoPoint(p3, p1);
    const double product = (c + b - a) * (c + a - b) * (b + a - c);
    if (!(a + b + c > 0) || !(product > 0))
        throw TarvolaError(QStringLiteral("三点共线，无法求三角形的内切圆！"));
    const double d = 1 / (a + b + c);
    const TUserDefPoint centre = (b * p1 + c * p2 + a * p3) * d;
    const double radius = 0.5 * std::sqrt(d * product);
    TLine circle = GetLineFromTwoPoint(centre + TUserDefPoint{radius, 0}, centre + TUserDefPoint{radius, 0});
    circle.po = centre;
    circle.r = radius;
    return circle;
}

double GetPointDistanceToSegmentOfPoints(const TUserDefPoint& p, const TUserDefPoint& a, const TUserDefPoint& b)
{
    return FastGEO::DistanceFromPointToSegment(p.X, p.Y, a.X, a.Y, b.X, b.Y);
}

double GetPointDistanceToSegment(const TUserDefPoint& p, const TLine& line)
{
    return GetPointDistanceToSegmentOfPoints(p, GetLineStartPoint(line), GetLineEndPoint(line));
}

void GetAppVersionNumbers(int& major, int& minor, int& release, int& build)
{
    major = TARVOLA_VERSION_MAJOR;
    minor = TARVOLA_VERSION_MINOR;
    release = TARVOLA_VERSION_PATCH;
    build = TARVOLA_VERSION_TWEAK;
}

QString GetAppVersionStr()
{
    int major = 0, minor = 0, release = 0, build = 0;
    GetAppVersionNumbers(major, minor, release, build);
    return QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(release).arg(build);
}
