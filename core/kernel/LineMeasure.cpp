#include "kernel/LineMeasure.h"

#include "kernel/LineBasics.h"

#include <algorithm>
#include <cmath>

bool IsArcLine(const TLine& line) { return IsCurvedLine(line) && !IsCircleLine(line); }

double GetCurvedLineLength(const TLine& line)
{
    if (IsCircleLine(line))
        return 2 * kPi * std::fabs(line.r);
    return GetArcDataLength(LineToArcData(line));
}

double CalcLineLength(const TLine& line) { return GetLineLength(line); }

double GetArcDataLength(const TarcData& arc) { return std::fabs(arc.r * GetArcDataAngle(arc)); }

double GetArcDataAngle(const TarcData& arc) { return GetArcAngleOfPoints(arc.pt1, arc.pt2, arc.po, arc.r); }

double GetLineArcAngle(const TLine& line)
{
    return GetArcAngleOfPoints(line.Points[0].GetPoint2D(), line.Points[1].GetPoint2D(), line.po, line.r);
}

double GetArcAngleOfPoints(const TUserDefPoint& s, const TUserDefPoint& e, const TUserDefPoint& c, double r)
{
    const double a = GetCcwAngleAtCenter(s, e, c);
    return r <= 0 ? a - 2 * kPi : a;
}

double GetIncludedAngleAtCenter(const TUserDefPoint& a, const TUserDefPoint& b, const TUserDefPoint& c)
{
    TUserDefPoint pa = a;
    TUserDefPoint pb = b;
    const double ra = GetDistanceOfTwoPoint(c, pa);
    const double rb = GetDistanceOfTwoPoint(c, pb);
    // Both legs get the shorter length; the slack favours moving b.
    if (ra - rb <= 0.001)
        pb = GetPointAtDistanceTowards(c, pb, ra);
    else
        pa = GetPointAtDistanceTowards(c, pa, rb);
    const double r = GetDistanceOfTwoPoint(c, pa);
    if (std::fabs(r) < 1e-6)
        return 0;
    const double s = std::min(GetDistanceOfTwoPoint(pa, pb) / 2 / r, 1.0);
    return 2 * std::asin(s);
}

double GetCcwAngleAtCenter(const TUserDefPoint& a, const TUserDefPoint& b, const TUserDefPoint& c)
{
    const double ang = GetIncludedAngleAtCenter(a, b, c);
    const TUserDefPoint b1 = RotatePointAroundPoint(b, c, ang);
    const TUserDefPoint a1 = RotatePointAroundPoint(a, c, ang);
    // Turning a counter-clockwise by the angle reaches b: the angle itself.
    if (GetDistanceOfTwoPoint(a1, b) - GetDistanceOfTwoPoint(b1, a) <= 1e-10)
        return ang;
    return 2 * kPi - ang;
}

double GetAngleOfTwoPoint(const TUserDefPoint& p, const TUserDefPoint& q)
{
    return GetCcwAngleAtCenter({p.X + GetDistanceOfTwoPoint(p, q), p.Y}, q, p);
}

double GetSlopeAngleOfTwoPoints(const TUserDefPoint& p, const TUserDefPoint& q)
{
    if (std::fabs(p.X - q.X) < 1e-5)
        return kPi / 2;
    return std::atan((p.Y - q.Y) / (p.X - q.X));
}

double GetNormalAngleOfTwoPoints(const TUserDefPoint& p, const TUserDefPoint& q)
{
    if (std::fabs(p.Y - q.Y) < 1e-5)
        return kPi / 2;
    return -std::atan((p.X - q.X) / (p.Y - q.Y));
}

TUserDefPoint GetPointAtDistanceTowards(const TUserDefPoint& p, const TUserDefPoint& q, double d)
{
    const double len = GetDistanceOfTwoPoint(p, q);
    if (len < 1e-6)
        return p;
    return {p.X + (q.X - p.X) * d / len, p.Y + (q.Y - p.Y) * d / len};
}

void GetPointAtDistanceOnSegment(const TUserDefPoint& p, const TUserDefPoint& q, TUserDefPoint& result, double d)
{
    result = GetPointAtDistanceTowards(p, q, d);
}

TUserDefPoint GetPointOfLineDataAtLength(const TlineData& data, double d)
{
    return GetPointAtDistanceTowards(data.pt1, data.pt2, d);
}

TUserDefPoint GetPointOfLineAtLength(const TLine& line, double x)
{
    const TUserDefPoint s = line.Points[0].GetPoint2D();
    if (IsCircleLine(line))
        return x != 0 ? RotatePointAroundPoint(s, line.po, x / line.r) : s;
    if (std::fabs(line.r) < 1e-7)
        return x != 0 ? GetPointAtDistanceTowards(s, line.Points[1].GetPoint2D(), x) : s;
    const double sweep = GetLineArcAngle(line);
    const double len = GetLineLength(line);
    if (len == 0)
        return s;
    return RotatePointAroundPoint(s, line.po, x / len * sweep);
}

double GetLengthFromStartToPoint(const TLine& line, const TUserDefPoint& p)
{
    if (std::fabs(line.r) < 1e-8)
        return GetDistanceOfTwoPoint(line.Points[0].GetPoint2D(), p);
    TLine part = line;
    part.SetPoint(1, p);
    return GetLineLength(part);
}

TUserDefPoint GetPointAtHalfLength(const TLine& line) { return GetPointOfLineAtLength(line, GetLineLength(line) / 2); }

TUserDefPoint GetCenterOfTwoPoints(const TUserDefPoint& p, const TUserDefPoint& q)
{
    return {(p.X + q.X) / 2, (p.Y + q.Y) / 2};
}

TUserDefPoint GetPointsMiddle(const TUserDefPoint& p, const TUserDefPoint& q) { return GetCenterOfTwoPoints(p, q); }

TUserDefPoint GetHalfwayPoint(const TUserDefPoint& p, const TUserDefPoint& q)
{
    return {p.X / 2 + q.X / 2, p.Y / 2 + q.Y / 2};
}

TUserDefPoint RotatePointAroundPoint(const TUserDefPoint& p, const TUserDefPoint& c, double theta)
{
    const double cs = std::cos(theta);
    const double sn = std::sin(theta);
    const double dx = p.X - c.X;
    const double dy = p.Y - c.Y;
    return {c.X + cs * dx - sn * dy, c.Y + sn * dx + cs * dy};
}

TUserDefPoint RotatePointAroundCenter(const TUserDefPoint& c, const TUserDefPoint& p, double theta)
{
    return RotatePointAroundPoint(p, c, theta);
}

TUserDefPoint RotateAroundCenterPoint(const TUserDefPoint& c, const TUserDefPoint& p, double theta)
{
    return RotatePointAroundPoint(p, c, theta);
}

TUserDefPoint GetPointByAngleAndDistance(const TUserDefPoint& p, const TUserDefPoint& q, double d, double theta)
{
    return RotatePointAroundPoint(GetPointAtDistanceTowards(p, q, d), p, theta);
}

TUserDefPoint GetArcDataVertexPoint(const TarcData& arc)
{
    return GetArcTangentsCrossPoint(arc.pt1, arc.pt2, arc.po, arc.r);
}

TUserDefPoint GetArcVertexPointOfData(TarcData arc) { return GetArcDataVertexPoint(arc); }
