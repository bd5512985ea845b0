#include "SupportSymbols.h"

#include "canvas/Canvas.h"
#include "kernel/ArcShapes.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LinePlotHook.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTransform.h"
#include "records/PropertyText.h"

#include <cmath>

namespace {
constexpr double kCos45 = 0.70710678118654752440;

TUserDefPoint At(const TUserDefPoint& p, const TUserDefPoint& q, double d)
{
    return GetPointAtDistanceTowards(p, q, d);
}

void Append(TOLines& o, const TOLines& more)
{
    for (qsizetype i = 1; i < more.size(); ++i)
        o.append(more[i]);
}

// The base line of length w across the end E of S->E, from the right to the
// left side, with its hatch beyond E.
TOLines BaseAcrossEnd(const TUserDefPoint& s, const TUserDefPoint& e, double w)
{
    const TLine axis = GetLineFromTwoPoint(s, e);
    const TUserDefPoint a = GetLineEndPoint(GetParallelLine(axis, -w / 2));
    const TUserDefPoint b = GetLineEndPoint(GetParallelLine(axis, w / 2));
    return GetHatchOlines(a, b);
}
} // namespace

TOLines GetHatchOlines(const TUserDefPoint& p, const TUserDefPoint& q)
{
    const TLine base = GetLineFromTwoPoint(p, q);
    const double e = GetDistanceOfTwoPoint(p, q) / 4;
    const double a = e * kCos45;
    const TLine shifted = ExtendLineAtStart(GetParallelLine(base, -a), a);
    const TUserDefPoint s2 = GetLineStartPoint(shifted);
    const TUserDefPoint e2 = GetLineEndPoint(shifted);
    TOLines o{TLine(), base};
    for (int i = 1; i <= 5; ++i)
        o.append(GetLineFromTwoPoint(At(p, q, (i - 1) * e), At(s2, e2, (i - 1) * e)));
    return o;
}

TLine GetCircleOnDiameter(const TUserDefPoint& p, const TUserDefPoint& q)
{
    return CreateCircleLine(GetCenterOfTwoPoints(p, q), GetDistanceOfTwoPoint(p, q) / 2);
}

TOLines GetPinnedBarSymbolOlines(const TLine& line, double x)
{
    const TUserDefPoint s = GetLineStartPoint(line);
    const TUserDefPoint e = GetLineEndPoint(line);
    const double l = GetDistanceOfTwoPoint(s, e);
    return {TLine(), GetLineFromTwoPoint(At(s, e, 2 * x), At(s, e, l - 2 * x)), CreateCircleLine(At(s, e, x), x),
            CreateCircleLine(At(s, e, l - x), x)};
}

TOLines GetSpringOlines(double length)
{
    const double c = length / 5;
    // Axis positions (downwards) and sideways swings of the spring's points.
    const double along[] = {
        0, c, c + c / 4, c + 3 * c / 4, c + 5 * c / 4, c + 7 * c / 4, c + 9 * c / 4, c + 11 * c / 4, 4 * c, 5 * c};
    const double side[] = {0, 0, c / 2, -c / 2, c / 2, -c / 2, c / 2, -c / 2, 0, 0};
    TOLines o{TLine()};
    for (int i = 0; i + 1 < 10; ++i)
        o.append(GetLineFromTwoPoint({side[i], -along[i]}, {side[i + 1], -along[i + 1]}));
    // The base runs so that its hatch lies below it.
    Append(o, GetHatchOlines({-1.2 * c, -5 * c}, {1.2 * c, -5 * c}));
    return o;
}

TOLines GetHingeSupportSymbolOlines(const TUserDefPoint& s, const TUserDefPoint& e, double springSum)
{
    const double l = GetDistanceOfTwoPoint(s, e);
    if (springSum == 0) {
        const TUserDefPoint a = At(s, e, 0.3 * l);
        const TUserDefPoint b = At(s, e, 0.7 * l);
        TOLines o{TLine(), GetCircleOnDiameter(s, a), GetCircleOnDiameter(b, e), GetLineFromTwoPoint(a, b)};
        Append(o, BaseAcrossEnd(s, e, 1.25 * l));
        return o;
    }
    // The spring hangs along -Y from the origin; turn it onto S->E.
    const double theta = GetAngleOfTwoPoint(s, e) + kPi / 2;
    TOLines o = GetSpringOlines(l);
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i] = RotateLineAroundPoint(s, MoveLineByOffset(o[i], s.X, s.Y), theta);
    return o;
}

TOLines GetSpringSymbolOlines(const TUserDefPoint& s, const TUserDefPoint& e, double springSum)
{
    const double l = GetDistanceOfTwoPoint(s, e);
    const TLine hinge = GetCircleOnDiameter(s, At(s, e, 0.3 * l));
    const TOLines base = BaseAcrossEnd(s, e, 1.25 * l);
    const TUserDefPoint b1 = GetLineStartPoint(base[1]);
    const TUserDefPoint b2 = GetLineEndPoint(base[1]);
    const TUserDefPoint q1 = At(b1, b2, 0.25 * 1.25 * l);
    const TUserDefPoint q3 = At(b1, b2, 0.75 * 1.25 * l);
    const TLine roller = GetCircleOnDiameter(At(s, e, 0.7 * l), e);
    const TLine r1 = MoveLineByOffset(roller, q1.X - e.X, q1.Y - e.Y);
    const TLine r2 = MoveLineByOffset(roller, q3.X - e.X, q3.Y - e.Y);
    auto leg = [&](const TLine& r) { return ExtendLine(GetLineFromTwoPoint(hinge.po, r.po), -0.15 * l, -0.15 * l); };
    TOLines o{TLine(), hinge, r1, r2, leg(r1), leg(r2)};
    Append(o, base);
    if (springSum != 0) {
        TOLines spring = GetSpringOlines(l);
        double minX = 0, maxX = 0, maxY = 0;
        for (qsizetype i = 1; i < spring.size(); ++i)
            for (const auto& p : spring[i].Points) {
                minX = std::min(minX, p.X);
                maxX = std::max(maxX, p.X);
                maxY = std::max(maxY, p.Y);
            }
        const double dx = s.X - (minX + maxX) / 2;
        const double dy = s.Y - maxY;
        for (qsizetype i = 1; i < spring.size(); ++i)
            o.append(MoveLineByOffset(spring[i], dx, dy));
    }
    return o;
}

TOLines GetLinkSupportSymbolOlines(const TLine& line)
{
    const double l = GetLineLength(line);
    const double b = 0.8 * l;
    const TLine crossE = GetEndCrossLine(line, b);
    TOLines o{TLine(), crossE, GetStartCrossLine(line, b)};
    for (const double d : {0.45 * b / 2, -0.45 * b / 2}) {
        const TLine bar = GetParallelLine(line, d);
        Append(o, GetPinnedBarSymbolOlines(bar, 0.1 * GetLineLength(bar)));
    }
    Append(o, GetHatchOlines(GetLineEndPoint(crossE), GetLineStartPoint(crossE)));
    return o;
}

TOLines GetSupportSymbolOlines(const TLine& line)
{
    const TUserDefPoint s = GetLineStartPoint(line);
    const TUserDefPoint e = GetLineEndPoint(line);
    const double springs = std::fabs(GetLineValue(line, QStringLiteral("k1="))) +
                           std::fabs(GetLineValue(line, QStringLiteral("k2="))) +
                           std::fabs(GetLineValue(line, QStringLiteral("k3=")));
    TOLines o;
    const double type = GetLineValue(line, QStringLiteral("supportType="));
    if (type == 1)
        o = GetHingeSupportSymbolOlines(s, e, springs);
    else if (type == 2)
        o = GetSpringSymbolOlines(s, e, springs);
    else if (type == 3)
        o = GetHatchOlines(s, e);
    else if (type == 9)
        o = GetLinkSupportSymbolOlines(line);
    if (line.lsSelected)
        for (qsizetype i = 1; i < o.size(); ++i)
            o[i].lsSelected = true;
    return o;
}

TUserDefPoint GetSupportJointPoint(const TLine& line)
{
    if (GetLineValue(line, QStringLiteral("supportType=")) == 3)
        return GetLineMiddlePoint(line);
    return GetLineStartPoint(line);
}

void DrawSupportObject(TCanvas& canvas, const TLine& line)
{
    canvas.Pen.Mode = pmCopy;
    if (GetLineValue(line, QStringLiteral("KJ=")) == 1) {
        const TUserDefPoint j = GetSupportJointPoint(line);
        for (const double px : {11.0, 8.0}) {
            TLine ring = CreateCircleLine(j, ViewerLengthToUser(px));
            ring.LineColor = clRed;
            ring.lsSelected = line.lsSelected;
            PlotLineWithKindPlotter(canvas, ring);
        }
    }
    const TOLines symbol = GetSupportSymbolOlines(line);
    for (qsizetype i = 1; i < symbol.size(); ++i) {
        if (symbol[i].r != 0)
            DrawArcOnCanvas(canvas, symbol[i]);
        else
            DrawLineOnCanvas(canvas, symbol[i]);
    }
}
