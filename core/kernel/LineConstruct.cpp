#include "kernel/LineConstruct.h"

#include "kernel/LineBasics.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTransform.h"
#include "records/DrawContext.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <cmath>
#include <utility>

void GetLineEndPoints(const TLine& line, TUserDefPoint& start, TUserDefPoint& end)
{
    const TLine copy = line; // outputs may alias nothing of the line
    start = GetLineStartPoint(copy);
    end = GetLineEndPoint(copy);
}

TUserDefPoint3D GetLineStartPoint3D(const TLine& line)
{
    return {line.Points[0].X, line.Points[0].Y, GetLineValue(line, QStringLiteral("Z1="))};
}

TUserDefPoint3D GetLineEndPoint3D(const TLine& line)
{
    return {line.Points[1].X, line.Points[1].Y, GetLineValue(line, QStringLiteral("Z2="))};
}

void GetLine3DEndPoints(const TLine& line, TUserDefPoint3D& start, TUserDefPoint3D& end)
{
    const TLine copy = line;
    start = GetLineStartPoint3D(copy);
    end = GetLineEndPoint3D(copy);
}

TUserDefPoint3D GetLineMiddlePoint3D(const TLine& line)
{
    const TUserDefPoint3D s = GetLineStartPoint3D(line);
    const TUserDefPoint3D e = GetLineEndPoint3D(line);
    return {(s.X + e.X) / 2, (s.Y + e.Y) / 2, (s.Z + e.Z) / 2};
}

TUserDefPoint GetLineMiddlePoint(const TLine& line) { return GetPointOfLineAtLength(line, GetLineLength(line) / 2); }

TUserDefPoint GetPointOfLineAtRatio(const TLine& line, double k)
{
    return GetPointOfLineAtLength(line, k * GetLineLength(line));
}

TlineData GetLineData(const TLine& line) { return {GetLineStartPoint(line), GetLineEndPoint(line)}; }

TlineData PointsToLineData(const TUserDefPoint& p, const TUserDefPoint& q) { return {p, q}; }

TlineData LineDataToViewer(const TlineData& data)
{
    const TDrawContext& ctx = DrawContext();
    return {ctx.ToScreen(data.pt1), ctx.ToScreen(data.pt2)};
}

TUserDefPoint GetMovedPoint(const TUserDefPoint& p, double dx, double dy) { return {p.X + dx, p.Y + dy}; }

void SwapPoints(TUserDefPoint& a, TUserDefPoint& b) { std::swap(a, b); }

void ClearPoint(TUserDefPoint& p) { p = {}; }

TUserDefPoint RoundPoint(const TUserDefPoint& p, int n) { return {RoundToDigits(p.X, n), RoundToDigits(p.Y, n)}; }

TUserDefPoint3D RoundPoint3D(const TUserDefPoint3D& p, int n)
{
    return {RoundToDigits(p.X, n), RoundToDigits(p.Y, n), RoundToDigits(p.Z, n)};
}

TLine GetLineFromTwoPoint(const TUserDefPoint& p, const TUserDefPoint& q) { return LineDataToLine({p, q}); }

TLine CreateDefaultLine() { return GetLineFromTwoPoint({0, 0}, {10, 0}); }

TLine GetLineFromPointAndOffset(const TUserDefPoint& p, double dx, double dy)
{
    return GetLineFromTwoPoint(p, GetMovedPoint(p, dx, dy));
}

TLine GetHorizontalLineOfPoint(const TUserDefPoint& p, double d)
{
    return GetLineFromTwoPoint({p.X - d, p.Y}, {p.X + d, p.Y});
}

TLine GetVerticalLineOfPoint(const TUserDefPoint& p, double d)
{
    return GetLineFromTwoPoint({p.X, p.Y - d}, {p.X, p.Y + d});
}

TLine CreateCircleLine(const TUserDefPoint& centre, double r) { return CreateCircleLineAtPoint(centre, r); }

TLine GetLineBetweenMiddlePoints(const TLine& line1, const TLine& line2)
{
    return GetLineFromTwoPoint(GetLineMiddlePoint(line1), GetLineMiddlePoint(line2));
}

TLine RotateLineAboutStart(const TLine& line, double theta)
{
    const TUserDefPoint s = GetLineStartPoint(line);
    return MakeLineOfTwoPoints(s, RotatePointAroundPoint(GetLineEndPoint(line), s, theta));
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

TLine SetLineEndsLeftToRight(const TLine& line)
{
    TLine res = line;
    if (res.Points[0].X > res.Points[1].X)
        std::swap(res.Points[0], res.Points[1]);
    return res;
}

void CopyLineProperty(TLine& line, const TLine& source)
{
    TLine res = source;
    res.Points[0] = line.Points[0];
    res.Points[1] = line.Points[1];
    res.po = line.po;
    res.r = line.r;
    line = res;
}

TLine GetLineWithPropertyOf(const TLine& line1, const TLine& line2)
{
    TLine res = line1;
    CopyLineProperty(res, line2);
    return res;
}

void ClearLineTextAndTags(TLine& line)
{
    line.lineStr.clear();
    line.pageName.clear();
    line.tag1 = 0;
    line.tag2 = 0;
    line.tagD = 0;
}

void ClearLineStrAndTags(TLine& line)
{
    ClearLineTextAndTags(line);
    line.lsDeleted = false;
}

void ResetLineProperty(TLine& line)
{
    ClearLineTextAndTags(line);
    line.LineGroupUseType = 0;
    line.lsSelected = false;
    line.lsDeleted = false;
    line.lsCopied = false;
    if (std::fabs(line.r) < 1e-6) {
        line.r = 0;
        line.po = {};
    }
}

TLine BuildReverseLine(const TLine& line)
{
    TLine res = line;
    std::swap(res.Points[0], res.Points[1]);
    res.r = -line.r;
    return res;
}

TLine GetReverseLine(const TLine& line) { return BuildReverseLine(line); }

TLine FlipLineAtStart(const TLine& line)
{
    TLine res = line;
    res.SetPoint(1, GetPointOfLineAtLength(line, -GetLineLength(line)));
    res.r = -line.r;
    return res;
}

TLine GetLineFromLeftToRight(const TLine& line)
{
    return line.Points[1].X < line.Points[0].X ? GetReverseLine(line) : line;
}

TLine OrientLineVertically(const TLine& line, bool downward)
{
    const double sy = line.Points[0].Y;
    const double ey = line.Points[1].Y;
    if (downward ? ey > sy : ey < sy)
        return GetReverseLine(line);
    return line;
}

double GetLineDirection(const TLine& line)
{
    if (std::fabs(line.r) < 1e-6)
        return GetAngleOfTwoPoint(GetLineStartPoint(line), GetLineEndPoint(line));
    // The cross line at the start from the right side to the left side,
    // turned back by a right angle: the tangent at the start.
    const TLine k = GetPerpendicularLineAtStart(line, -50, 50);
    return GetAngleOfTwoPoint(GetLineStartPoint(k), GetLineEndPoint(k)) - kPi / 2;
}

double GetLineAngle(const TLine& line) { return GetLineDirection(line); }

TLine ExtendLineToLength(const TLine& line, double l)
{
    const double d = (l - GetLineLength(line)) / 2;
    return ExtendLine(line, d, d);
}

TLine SetLineLengthAtEnd(const TLine& line, double l) { return ExtendLineAtEnd(line, l - GetLineLength(line)); }

TLine SetLineLengthAtStart(const TLine& line, double l) { return ExtendLineAtStart(line, l - GetLineLength(line)); }

bool IsVerticalLine(const TLine& line) { return std::fabs(line.Points[0].X - line.Points[1].X) <= 1e-6; }

bool IsHorizontalLine(const TLine& line) { return std::fabs(line.Points[0].Y - line.Points[1].Y) <= 1e-6; }

bool IsInclinedLine(const TLine& line) { return !IsVerticalLine(line) && !IsHorizontalLine(line); }

bool IsZeroLengthLine(const TLine& line) { return GetLineLength(line) < 1e-10; }

bool IsLineLengthNotZero(const TLine& line) { return GetLineLength(line) != 0; }

bool IsGeometricSameLine(const TLine& line1, const TLine& line2)
{
    const TUserDefPoint s1 = GetLineStartPoint(line1), e1 = GetLineEndPoint(line1);
    const TUserDefPoint s2 = GetLineStartPoint(line2), e2 = GetLineEndPoint(line2);
    // Arcs of one radius about one middle point are one arc only where their
    // ends coincide too (in either order): a longer arc about the same middle
    // is another arc, which a search for equal lines must not remove.
    if (IsCurvedLine(line1) && IsCurvedLine(line2))
        return std::fabs(std::fabs(line1.r) - std::fabs(line2.r)) < 1e-6 &&
               IsSamePoint(GetLineMiddlePoint(line1), GetLineMiddlePoint(line2)) &&
               ((IsSamePoint(s1, s2) && IsSamePoint(e1, e2)) || (IsSamePoint(s1, e2) && IsSamePoint(e1, s2)));
    const int pairs =
        int(IsSamePoint(s1, s2)) + int(IsSamePoint(s1, e2)) + int(IsSamePoint(e1, s2)) + int(IsSamePoint(e1, e2));
    if (pairs != 2)
        return false;
    // Straight lines mostly share their centre field exactly (a root of 0);
    // a coordinate gap of 1e-5 or more is a distance of at least that much.
    const double dx = line1.po.X - line2.po.X, dy = line1.po.Y - line2.po.Y;
    if (dx == 0 && dy == 0)
        return true;
    if (std::fabs(dx) >= 1e-5 || std::fabs(dy) >= 1e-5)
        return false;
    return GetDistanceOfTwoPoint(line1.po, line2.po) < 1e-5;
}

bool IsSameLineWithProperty(const TLine& line1, const TLine& line2)
{
    return IsGeometricSameLine(line1, line2) && line1.pageName == line2.pageName &&
           line1.LineColor == line2.LineColor && line1.LineStyle == line2.LineStyle &&
           line1.LineWidth == line2.LineWidth && line1.LineGroupUseType == line2.LineGroupUseType &&
           line1.LineGroupTag == line2.LineGroupTag && line1.tag1 == line2.tag1 && line1.tag2 == line2.tag2 &&
           line1.tagD == line2.tagD && line1.lineStr == line2.lineStr;
}

bool IsPointOnArcOfLine(const TUserDefPoint& p, const TLine& line)
{
    const TUserDefPoint s = GetLineStartPoint(line);
    const TUserDefPoint e = GetLineEndPoint(line);
    const double off = std::fabs(GetDistanceOfTwoPoint(p, line.po) - std::fabs(line.r));
    if (IsSamePoint(s, e))
        return off < 1e-8;
    if (off > 1e-4)
        return false;
    if (IsSamePoint(p, s) || IsSamePoint(p, e))
        return true;
    return IsPointOnArcBetween(s, e, line.po, p, line.r < 0 ? -1 : 1);
}

bool IsPointOnArcBetween(const TUserDefPoint& a, const TUserDefPoint& b, const TUserDefPoint& c, const TUserDefPoint& p,
                         int s)
{
    const TUserDefPoint from = s == 1 ? a : b;
    const TUserDefPoint to = s == 1 ? b : a;
    // The radial miss in screen pixels: drawing units divided by the drawing
    // units per pixel of the active window.
    const double unitsPerPixel = DrawContext().PixelsToUnits(1);
    const double radialMiss = GetDistanceOfTwoPoint(c, p) - GetDistanceOfTwoPoint(c, a);
    if (std::fabs(radialMiss / unitsPerPixel) >= 4)
        return false;
    const double t = GetCcwAngleAtCenter(from, to, c);
    const double u = GetCcwAngleAtCenter(from, p, c);
    return (u - t) * 180 / kPi <= 1e-5;
}
