#include "objects/InterimKernel.h"

#include "records/DrawContext.h"

#include <algorithm>
#include <cmath>

namespace InterimKernel {

namespace {
bool Same(const TUserDefPoint& a, const TUserDefPoint& b)
{
    return GetDistanceOfTwoPoint(a, b) < 1e-4;
}
} // namespace

double GetDistanceOfTwoPoint(const TUserDefPoint& p, const TUserDefPoint& q)
{
    return std::sqrt((p.X - q.X) * (p.X - q.X) + (p.Y - q.Y) * (p.Y - q.Y));
}

bool IsCurvedLine(const TLine& line)
{
    return std::abs(line.r) >= 1e-7;
}

bool IsCircleLine(const TLine& line)
{
    return IsCurvedLine(line) && GetDistanceOfTwoPoint(GetLineStartPoint(line), GetLineEndPoint(line)) <= 1e-7;
}

TUserDefPoint GetLineStartPoint(const TLine& line)
{
    return line.Points[0].GetPoint2D();
}

TUserDefPoint GetLineEndPoint(const TLine& line)
{
    return line.Points[1].GetPoint2D();
}

TLine SetLineStartPoint(const TUserDefPoint& p, TLine& line)
{
    line.SetPoint(0, p);
    return line;
}

TLine SetLineEndPoint(const TUserDefPoint& p, TLine& line)
{
    line.SetPoint(1, p);
    return line;
}

TLine GetLineFromTwoPoint(const TUserDefPoint& p, const TUserDefPoint& q)
{
    TLine line;
    line.ControlValue = 1;
    line.SetPoint(0, p);
    line.SetPoint(1, q);
    return line;
}

TLine GetVerticalLineOfPoint(const TUserDefPoint& p, double d)
{
    return GetLineFromTwoPoint({p.X, p.Y - d}, {p.X, p.Y + d});
}

double GetIncludedAngleAtCenter(TUserDefPoint a, TUserDefPoint b, const TUserDefPoint& c)
{
    const double ra = GetDistanceOfTwoPoint(c, a);
    const double rb = GetDistanceOfTwoPoint(c, b);
    if (ra - rb <= 0.001)
        b = GetPointAtDistanceTowards(c, b, ra);
    else
        a = GetPointAtDistanceTowards(c, a, rb);
    const double chord = GetDistanceOfTwoPoint(a, b);
    const double r = GetDistanceOfTwoPoint(c, a);
    if (std::abs(r) < 1e-6)
        return 0;
    return 2 * std::asin(std::min(chord / 2 / r, 1.0));
}

double GetCcwAngleAtCenter(const TUserDefPoint& a, const TUserDefPoint& b, const TUserDefPoint& c)
{
    const double ang = GetIncludedAngleAtCenter(a, b, c);
    const TUserDefPoint b1 = RotatePointAroundPoint(b, c, ang);
    const TUserDefPoint a1 = RotatePointAroundPoint(a, c, ang);
    if (GetDistanceOfTwoPoint(a1, b) - GetDistanceOfTwoPoint(b1, a) <= 1e-10)
        return ang;
    return 2 * M_PI - ang;
}

double GetArcAngleOfPoints(const TUserDefPoint& s, const TUserDefPoint& e, const TUserDefPoint& c, double r)
{
    const double a = GetCcwAngleAtCenter(s, e, c);
    return r <= 0 ? a - 2 * M_PI : a;
}

double GetLineLength(const TLine& line)
{
    const TUserDefPoint s = GetLineStartPoint(line);
    const TUserDefPoint e = GetLineEndPoint(line);
    if (line.r == 0)
        return GetDistanceOfTwoPoint(s, e);
    if (IsCircleLine(line))
        return 2 * M_PI * std::abs(line.r);
    return std::abs(line.r * GetArcAngleOfPoints(s, e, line.po, line.r));
}

TUserDefPoint RotatePointAroundPoint(const TUserDefPoint& p, const TUserDefPoint& c, double angle)
{
    const double dx = p.X - c.X;
    const double dy = p.Y - c.Y;
    return {c.X + std::cos(angle) * dx - std::sin(angle) * dy, c.Y + std::sin(angle) * dx + std::cos(angle) * dy};
}

TUserDefPoint GetHalfwayPoint(const TUserDefPoint& p, const TUserDefPoint& q)
{
    return {p.X / 2 + q.X / 2, p.Y / 2 + q.Y / 2};
}

TUserDefPoint GetPointAtDistanceTowards(const TUserDefPoint& p, const TUserDefPoint& q, double d)
{
    const double l = GetDistanceOfTwoPoint(p, q);
    if (l < 1e-6)
        return p;
    return {p.X + (q.X - p.X) * d / l, p.Y + (q.Y - p.Y) * d / l};
}

TUserDefPoint GetPointOfLineAtLength(const TLine& line, double x)
{
    const TUserDefPoint s = GetLineStartPoint(line);
    if (IsCircleLine(line))
        return x != 0 ? RotatePointAroundPoint(s, line.po, x / line.r) : s;
    if (std::abs(line.r) < 1e-7)
        return x != 0 ? GetPointAtDistanceTowards(s, GetLineEndPoint(line), x) : s;
    const double sweep = GetArcAngleOfPoints(s, GetLineEndPoint(line), line.po, line.r);
    const double l = GetLineLength(line);
    if (l == 0)
        return s;
    return RotatePointAroundPoint(s, line.po, x / l * sweep);
}

TUserDefPoint GetLineMiddlePoint(const TLine& line)
{
    return GetPointOfLineAtLength(line, GetLineLength(line) / 2);
}

namespace {
bool IsPointOnArcBetween(const TUserDefPoint& a, const TUserDefPoint& b, const TUserDefPoint& c,
                         const TUserDefPoint& p, int sense)
{
    const TUserDefPoint from = sense == 1 ? a : b;
    const TUserDefPoint to = sense == 1 ? b : a;
    const double l = GetDistanceOfTwoPoint(c, p);
    const double o = GetDistanceOfTwoPoint(c, a);
    const double k = DrawContext().Scale == 0 ? 1 : DrawContext().Scale;
    if (std::abs((l - o) * k) >= 4)
        return false;
    const double t = GetCcwAngleAtCenter(from, to, c);
    const double u = GetCcwAngleAtCenter(from, p, c);
    return (u - t) * 180 / M_PI <= 1e-5;
}

bool IsPointOnArcOfLine(const TUserDefPoint& p, const TLine& line)
{
    const TUserDefPoint s = GetLineStartPoint(line);
    const TUserDefPoint e = GetLineEndPoint(line);
    const double off = std::abs(GetDistanceOfTwoPoint(p, line.po) - std::abs(line.r));
    if (Same(s, e))
        return off < 1e-8;
    if (off > 1e-4)
        return false;
    if (Same(p, s) || Same(p, e))
        return true;
    return IsPointOnArcBetween(s, e, line.po, p, line.r < 0 ? -1 : 1);
}
} // namespace

bool IsPointOnLineOrArc(const TUserDefPoint& p, const TLine& line)
{
    if (std::abs(line.r) >= 1e-6)
        return IsPointOnArcOfLine(p, line);
    const TUserDefPoint s = GetLineStartPoint(line);
    const TUserDefPoint e = GetLineEndPoint(line);
    if (Same(p, s) || Same(p, e))
        return true;
    const double d = GetDistanceOfTwoPoint(s, p);
    if (d > GetLineLength(line))
        return false;
    return Same(GetPointAtDistanceTowards(s, e, d), p);
}

bool IsGeometricSameLine(const TLine& a, const TLine& b)
{
    if (IsCurvedLine(a) && IsCurvedLine(b))
        return std::abs(std::abs(a.r) - std::abs(b.r)) < 1e-6 && Same(GetLineMiddlePoint(a), GetLineMiddlePoint(b));
    const TUserDefPoint s1 = GetLineStartPoint(a), e1 = GetLineEndPoint(a);
    const TUserDefPoint s2 = GetLineStartPoint(b), e2 = GetLineEndPoint(b);
    const int pairs = int(Same(s1, s2)) + int(Same(s1, e2)) + int(Same(e1, s2)) + int(Same(e1, e2));
    return pairs == 2 && GetDistanceOfTwoPoint(a.po, b.po) <= 1e-5;
}

bool IsSameLineWithProperty(const TLine& a, const TLine& b)
{
    return a.pageName == b.pageName && a.LineColor == b.LineColor && a.LineStyle == b.LineStyle
        && a.LineWidth == b.LineWidth && a.LineGroupUseType == b.LineGroupUseType
        && a.LineGroupTag == b.LineGroupTag && a.tag1 == b.tag1 && a.tag2 == b.tag2 && a.tagD == b.tagD
        && a.lineStr == b.lineStr && IsGeometricSameLine(a, b);
}

bool GetCircleOfThreePoints(const TUserDefPoint& a, const TUserDefPoint& b, const TUserDefPoint& c,
                            TUserDefPoint& centre, double& r)
{
    const double dx1 = a.X - b.X, dy1 = a.Y - b.Y, dx2 = a.X - c.X, dy2 = a.Y - c.Y;
    const double det = dx1 * dy2 - dy1 * dx2;
    if (det == 0)
        return false;
    const double c1 = -(dx1 * dx1 + dy1 * dy1) / 2;
    const double c2 = -(dx2 * dx2 + dy2 * dy2) / 2;
    const double x = (c1 * dy2 - dy1 * c2) / det;
    const double y = (dx1 * c2 - dx2 * c1) / det;
    centre = {a.X + x, a.Y + y};
    r = GetDistanceOfTwoPoint(centre, a);
    return true;
}

int GetArcSignOfThreePoints(const TUserDefPoint& a, const TUserDefPoint& b, const TUserDefPoint& c)
{
    TUserDefPoint centre;
    double r = 0;
    if (!GetCircleOfThreePoints(a, b, c, centre, r))
        return 1;
    const bool onSweep = GetCcwAngleAtCenter(a, b, centre) - GetCcwAngleAtCenter(a, c, centre) <= 1e-6
        && std::abs(GetDistanceOfTwoPoint(centre, b) - GetDistanceOfTwoPoint(centre, a)) <= 0.001;
    return onSweep ? 1 : -1;
}

double GetDistanceOfPointToLine(const TLine& line, const TUserDefPoint& p)
{
    const TUserDefPoint s = GetLineStartPoint(line);
    const TUserDefPoint e = GetLineEndPoint(line);
    if (!IsCurvedLine(line)) {
        const double c = GetDistanceOfTwoPoint(s, e);
        const double a = GetDistanceOfTwoPoint(p, s);
        const double b = GetDistanceOfTwoPoint(p, e);
        const double sp = (a + b + c) / 2;
        const double g = sp * (sp - a) * (sp - b) * (sp - c);
        double h = g < 0 ? 0 : std::sqrt(g);
        if (h < 1e-7)
            h = 0;
        return c == 0 ? 0 : 2 * h / c;
    }
    if (Same(p, line.po))
        return std::abs(line.r);
    double best = 1e20;
    for (const double d : {std::abs(line.r), -std::abs(line.r)}) {
        const TUserDefPoint q = GetPointAtDistanceTowards(line.po, p, d);
        if (IsPointOnLineOrArc(q, line))
            best = std::min(best, GetDistanceOfTwoPoint(p, q));
    }
    return best;
}

TLine ExtendLine(const TLine& line, double atStart, double atEnd)
{
    TLine out = line;
    const double l = GetLineLength(line);
    SetLineStartPoint(GetPointOfLineAtLength(line, -atStart), out);
    SetLineEndPoint(GetPointOfLineAtLength(line, l + atEnd), out);
    return out;
}

TLine GetLineToCrossing(const TLine& a, const TLine& b)
{
    const double da = GetDistanceOfPointToLine(b, GetLineStartPoint(a));
    const double db = GetDistanceOfPointToLine(b, GetLineEndPoint(a));
    const double c = GetLineLength(a);
    return GetLineFromTwoPoint(GetLineStartPoint(a), GetPointOfLineAtLength(a, da * c / (da + db)));
}

TLine MoveLineByOffset(const TLine& line, double dx, double dy)
{
    TLine out = line;
    for (auto& p : out.Points)
        p.Offset(dx, dy, 0);
    out.po.Offset(dx, dy);
    return out;
}

TLine MoveLineFromPointToPoint(const TLine& line, const TUserDefPoint& a, const TUserDefPoint& b)
{
    return MoveLineByOffset(line, b.X - a.X, b.Y - a.Y);
}

} // namespace InterimKernel
