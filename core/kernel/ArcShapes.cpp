#include "ArcShapes.h"

#include "kernel/CornerConstruct.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTests.h"
#include "kernel/LineTransform.h"
#include "records/GEOUnit.h"
#include "records/TarvolaError.h"

#include <cmath>

namespace {

TLine ArcLine(const TUserDefPoint& start, const TUserDefPoint& end, const TUserDefPoint& centre, double r)
{
    TLine line = GetLineFromTwoPoint(start, end);
    line.po = centre;
    line.r = r;
    return line;
}

bool IsFinitePoint(const TUserDefPoint& p) { return std::isfinite(p.X) && std::isfinite(p.Y); }

} // namespace

TLine CreateArcByThreePoints(const TUserDefPoint& p1, const TUserDefPoint& p2, const TUserDefPoint& p3)
{
    if (IsSamePoint(p1, p2) && IsSamePoint(p2, p3))
        return GetLineFromTwoPoint(p1, p3);
    TUserDefPoint centre;
    double radius = 0;
    GetCircleOfThreePoints(p1, p2, p3, centre, radius);
    return ArcLine(p1, p3, centre, radius * GetThreePointArcDirection(p1, p2, p3));
}

TLine CreateArcByChordAndRadius(const TUserDefPoint& p, const TUserDefPoint& q, double r)
{
    if (r == 0)
        return GetLineFromTwoPoint(p, q);
    const double half = GetDistanceOfTwoPoint(p, q) / 2;
    double h2 = r * r - half * half;
    // A radius of exactly half the chord may come out a rounding error below it.
    if (h2 < 0 && h2 > -1e-12 * half * half)
        h2 = 0;
    if (!(h2 >= 0))
        throw TarvolaError(QStringLiteral("圆弧半径小于弦长的一半，无法生成圆弧！"));
    const double h = std::sqrt(h2);
    const TLine side = GetParallelLine(GetLineFromTwoPoint(p, q), r > 0 ? h : -h);
    return ArcLine(p, q, GetMidPoint(GetLineStartPoint(side), GetLineEndPoint(side)), r);
}

TLine GetFilletArcOfTwoLines(const TLine& line1, const TLine& line2, double rho)
{
    const double h = GetAngleOfTwoLines(line1, line2) / 2;
    // Lines that make no angle (or a straight one) have no fillet; the
    // distances below would not be finite.
    if (!(std::sin(h) > 1e-12) || !(std::fabs(std::tan(h)) > 1e-12))
        throw TarvolaError(QStringLiteral("两线平行或共线，无法生成倒角圆弧！"));
    const double toMiddle = rho / std::sin(h);
    const TLine bisector = GetAngleBisectorLine(line1, line2, toMiddle);
    const TUserDefPoint m = GetPointOfLineAtLength(bisector, toMiddle - rho);
    const TUserDefPoint t1 = GetPointOfLineAtLength(line1, rho / std::tan(h));
    const TUserDefPoint t2 = GetPointOfLineAtLength(line2, rho / std::tan(h));
    return CreateArcByThreePoints(t1, m, t2);
}

TUserDefPoint GetArcVertexPoint(const TLine& arc)
{
    const TUserDefPoint s = GetLineStartPoint(arc), e = GetLineEndPoint(arc);
    const double a = GetAngleOfTwoLines(GetLineFromTwoPoint(arc.po, s), GetLineFromTwoPoint(arc.po, e));
    const double c = std::cos(a / 2);
    const TUserDefPoint chordMiddle = GetMidPoint(s, e);
    if (!(std::fabs(c) > 1e-12) || IsSamePoint(chordMiddle, arc.po))
        throw TarvolaError(QStringLiteral("半圆两端的切线平行，不存在交点！"));
    const TUserDefPoint v = GetPointAtDistanceTowards(arc.po, chordMiddle, std::fabs(arc.r) / c);
    if (!IsFinitePoint(v))
        throw TarvolaError(QStringLiteral("圆弧顶点计算有误！"));
    return v;
}

TOLines GetDiagonalCrossOlines(const TUserDefPoint& p, double x)
{
    TOLines o;
    for (const TUserDefPoint& d :
         {TUserDefPoint{-x, -x}, TUserDefPoint{x, x}, TUserDefPoint{-x, x}, TUserDefPoint{x, -x}})
        AppendLineToOlinesKeepZero(o, GetLineFromTwoPoint(p, p + d));
    return o;
}

TOLines GetCrossMarkOlines(const TUserDefPoint& p, double d)
{
    return GetDiagonalCrossOlines(p, d * std::cos(kPi / 4));
}

TOLines GetLineBandOlines(const TLine& line, double w)
{
    const TLine left = GetParallelLine(line, w / 2);
    const TLine right = GetParallelLine(line, -w / 2);
    TOLines o;
    AppendLineToOlinesKeepZero(o, left);
    AppendLineToOlinesKeepZero(o, right);
    AppendLineToOlinesKeepZero(o, GetLineFromTwoPoint(GetLineStartPoint(right), GetLineStartPoint(left)));
    AppendLineToOlinesKeepZero(o, GetLineFromTwoPoint(GetLineEndPoint(right), GetLineEndPoint(left)));
    return o;
}

TOLines GetOlinesBoundLines(const TOLines& o)
{
    const TUserDefRect r = TOlinesHelper::GetLimit(o);
    const TUserDefPoint bl{r.Left, r.Bottom}, br{r.Right, r.Bottom}, tl{r.Left, r.Top}, tr{r.Right, r.Top};
    TOLines out;
    AppendLineToOlinesKeepZero(out, GetLineFromTwoPoint(tl, tr));
    AppendLineToOlinesKeepZero(out, GetLineFromTwoPoint(bl, br));
    AppendLineToOlinesKeepZero(out, GetLineFromTwoPoint(bl, tl));
    AppendLineToOlinesKeepZero(out, GetLineFromTwoPoint(br, tr));
    return out;
}

TLine GetStartCrossLine(const TLine& line, double x)
{
    const TUserDefPoint s = GetLineStartPoint(line);
    const TUserDefPoint m = GetLineMiddlePoint(line);
    return GetLineFromTwoPoint(GetPointByAngleAndDistance(s, m, x / 2, kPi / 2),
                               GetPointByAngleAndDistance(s, m, x / 2, -kPi / 2));
}

TLine GetEndCrossLine(const TLine& line, double x)
{
    const TUserDefPoint e = GetLineEndPoint(line);
    const TUserDefPoint m = GetLineMiddlePoint(line);
    return GetLineFromTwoPoint(GetPointByAngleAndDistance(e, m, x / 2, -kPi / 2),
                               GetPointByAngleAndDistance(e, m, x / 2, kPi / 2));
}

TOLines GetArrowHeadOlines(const TArrowData& d)
{
    const TLine axis = RotateLineAboutStart(GetLineFromTwoPoint(d.Pt, d.Pt + TUserDefPoint{100, 0}), d.angle);
    const TLine base = GetPerpendicularLineAtStart(ExtendLineAtStart(axis, -d.length), d.width / 2, -d.width / 2);
    const TUserDefPoint l = GetLineStartPoint(base), r = GetLineEndPoint(base);
    TOLines o;
    AppendLineToOlinesKeepZero(o, GetLineFromTwoPoint(d.Pt, l));
    AppendLineToOlinesKeepZero(o, GetLineFromTwoPoint(d.Pt, r));
    AppendLineToOlinesKeepZero(o, GetLineFromTwoPoint(l, r));
    return o;
}

TOLines GetArrowHeadOlinesAtStart(const TLine& line, TArrowData d)
{
    d.Pt = GetLineStartPoint(line);
    d.angle = GetLineDirection(GetLineFromTwoPoint(d.Pt, GetPointOfLineAtLength(line, d.length)));
    return GetArrowHeadOlines(d);
}

TOLines GetArrowHeadOlinesAtEnd(const TLine& line, const TArrowData& d)
{
    return GetArrowHeadOlinesAtStart(BuildReverseLine(line), d);
}

TOLines AddLineToOlines(const TOLines& o, const TLine& line)
{
    TOLines out = o;
    AppendLineToOlinesKeepZero(out, line);
    return out;
}

TOLines ConcatLineToOlines(const TOLines& o, const TLine& line)
{
    // A line put into element 0 of an empty object would be skipped by every
    // reader of lines 1..High; it goes to element 1 instead.
    return AddLineToOlines(o, line);
}

TOLines InsertLineToOlines(const TLine& line, int k, const TOLines& o)
{
    if (o.isEmpty() && k == 1)
        return AddLineToOlines(o, line);
    if (k < 1 || k > o.size())
        throw EArgumentOutOfRange(QStringLiteral("插入位置超出对象的线条范围"));
    TOLines out = o;
    out[0] = TLine();
    out.insert(k, line);
    return out;
}

TOLines RemoveSameLineFromOlines(const TLine& line, const TOLines& o)
{
    TOLines out;
    for (qsizetype k = 1; k < o.size(); ++k)
        if (!IsGeometricSameLine(line, o[k]))
            AppendLineToOlines(out, o[k]);
    return out;
}

TOLines UnfoldPointsAlongX(const TPointsSet& points)
{
    TOLines out;
    if (points.size() < 2)
        return out;
    TUserDefPoint cur = points[1];
    for (qsizetype i = 1; i + 1 < points.size(); ++i) {
        const TUserDefPoint next = cur + TUserDefPoint{GetDistanceOfTwoPoint(points[i], points[i + 1]), 0};
        AppendLineToOlinesKeepZero(out, GetLineFromTwoPoint(cur, next));
        cur = next;
    }
    return out;
}

TPointsSet RotatePointsAboutFirstPoint(const TPointsSet& points, double degrees)
{
    TPointsSet out;
    if (points.size() < 2)
        return out;
    const TUserDefPoint c{points[1].X - 10, points[1].Y};
    for (qsizetype i = 1; i < points.size(); ++i)
        TPointsSetHelper::AppendNoSame(out, RotatePointAroundPoint(points[i], c, degrees * kPi / 180), false);
    return out;
}
