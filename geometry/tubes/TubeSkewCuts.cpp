#include "TubeSkewCuts.h"

#include "canvas/Canvas.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineRelations.h"
#include "kernel/LineTransform.h"
#include "lines/LineIntersections.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {
constexpr int kSides = 80;

TLine Arc(const TUserDefPoint& s, const TUserDefPoint& e, const TUserDefPoint& c, double r)
{
    TLine l = GetLineFromTwoPoint(s, e);
    l.po = c;
    l.r = r;
    return l;
}

TUserDefPoint KeyPoint(const TLine& l, const QString& x, const QString& y)
{
    return {GetLineValue(l, x), GetLineValue(l, y)};
}

void SetKeyPoint(TLine& l, const QString& x, const QString& y, const TUserDefPoint& p)
{
    SetLineValue(l, x, p.X);
    SetLineValue(l, y, p.Y);
}

TLine Axis(const TOLines& e)
{
    TUserDefPoint top, bottom;
    double horR = 0, verR = 0;
    GetSkewCutEllipseKeys(e, top, bottom, horR, verR);
    return GetLineFromTwoPoint(top, bottom);
}

// The crossings of the line with the object, element 0 left out.
TPointsSet Crossings(const TLine& line, const TOLines& o)
{
    TPointsSet p = GetLineOlinesIntersectionPoints(line, o);
    if (!p.isEmpty())
        p.removeFirst();
    return p;
}

std::optional<TUserDefPoint> Extreme(const TPointsSet& p, const std::function<double(const TUserDefPoint&)>& key,
                                     bool largest)
{
    if (p.isEmpty())
        return std::nullopt;
    auto less = [&](const TUserDefPoint& a, const TUserDefPoint& b) { return key(a) < key(b); };
    return largest ? *std::max_element(p.begin(), p.end(), less) : *std::min_element(p.begin(), p.end(), less);
}

double Y(const TUserDefPoint& p) { return p.Y; }
double X(const TUserDefPoint& p) { return p.X; }

// The axis offset by x (to its left for x > 0), lengthened by twice its
// length at both ends; the crossing of smallest or largest Y.
std::optional<TUserDefPoint> AxisOffsetPoint(const TOLines& e, double x, bool largestY)
{
    const TLine axis = Axis(e);
    const double l = GetLineLength(axis);
    if (e.size() < 2 || l <= 0)
        return std::nullopt;
    return Extreme(Crossings(ExtendLine(GetParallelLine(axis, x), 2 * l, 2 * l), e), Y, largestY);
}

std::optional<TLine> Between(const std::optional<TUserDefPoint>& a, const std::optional<TUserDefPoint>& b)
{
    if (!a || !b)
        return std::nullopt;
    return GetLineFromTwoPoint(*a, *b);
}

TLine Lengthened(const TLine& line, double times)
{
    const double l = GetLineLength(line);
    return ExtendLine(line, times * l, times * l);
}

std::optional<TLine> WebTubeEdge(const TOLines& upper, const TOLines& lower, const TLine& section, double a, double b,
                                 double c, double d, double w)
{
    const TLine s = GetParallelLine(section, -b);
    const TOLines eu = GetTubeSkewCutEllipseOlines(upper, s);
    const TOLines ed = MoveEllipseAcrossLine(GetTubeSkewCutEllipseOlines(lower, s), section, w);
    const std::optional<TLine> axis = GetEllipsesInnerLine(eu, ed, c, d);
    if (!axis)
        return std::nullopt;
    return GetLineBetweenEllipsesTopBottom(GetParallelLine(*axis, a), eu, ed);
}
} // namespace

TOLines GetCircleHalfArcsOlines(const TUserDefPoint& p, double r)
{
    const TUserDefPoint top(p.X, p.Y + 2 * r), c(p.X, p.Y + r);
    return {TLine(), Arc(p, top, c, r), Arc(p, top, c, -r)};
}

TOLines GetCircleChordsOlines(const TUserDefPoint& p, double r)
{
    const TUserDefPoint c(p.X, p.Y + r);
    TOLines o{TLine(), GetLineFromTwoPoint(p, TUserDefPoint(p.X, p.Y + 2 * r))};
    for (int k = 1; k <= 19; ++k) {
        // The points at arc lengths k·s and (40 − k)·s from p lie on one vertical.
        const double dx = r * std::sin(k * kPi / 40);
        const double dy = r * std::cos(k * kPi / 40);
        for (double side : {1.0, -1.0})
            o.append(GetLineFromTwoPoint(TUserDefPoint(c.X + side * dx, c.Y - dy),
                                         TUserDefPoint(c.X + side * dx, c.Y + dy)));
    }
    o.append(GetLineFromTwoPoint(TUserDefPoint(c.X - r, c.Y), TUserDefPoint(c.X + r, c.Y)));
    return o;
}

TOLines GetSkewCutEllipseOlines(const TUserDefPoint& p, double a, double r)
{
    const double s = std::sin(a);
    if (!(std::fabs(s) > 1e-9) || !(r > 0))
        return {};
    const double verR = r / std::fabs(s);
    const TUserDefPoint c(p.X, p.Y + verR);
    // The vertices are the ends of the circle's chords stretched along the
    // vertical: the ellipse at 80 equal steps of its parameter from p.
    auto vertex = [&](int j) {
        const double t = -kPi / 2 + j * kPi / 40;
        return j % kSides == 0 ? p : TUserDefPoint(c.X + r * std::cos(t), c.Y + verR * std::sin(t));
    };
    TOLines o{TLine()};
    for (int j = 0; j < kSides; ++j) {
        TLine l = GetLineFromTwoPoint(vertex(j), vertex(j + 1));
        l.LineGroupUseType = kTubeEllipseKind;
        l.LineColor = clRed;
        o.append(l);
    }
    SetKeyPoint(o[1], QStringLiteral("cenPtX="), QStringLiteral("cenPtY="), TUserDefPoint(p.X, p.Y + r));
    SetLineValue(o[1], QStringLiteral("HorR="), r);
    SetLineValue(o[1], QStringLiteral("VerR="), verR);
    return o;
}

TOLines GetTubeSkewCutOlines(const TOLines& tube, const TLine& section)
{
    if (tube.size() < 3)
        return {};
    const TPointsSet bottom = GetExtendedLinesIntersection(tube[2], section);
    if (bottom.size() < 2)
        return {};
    const double a = GetMinAngleOfTwoLines(tube[1], section);
    const double r = GetStartPointDistanceToLine(tube[2], tube[1]) / 2;
    return GetSkewCutEllipseOlines(bottom[1], a, r);
}

TOLines GetTubeSkewCutEllipseOlines(const TOLines& tube, const TLine& section)
{
    TOLines e = GetTubeSkewCutOlines(tube, section);
    if (e.size() < 2)
        return {};
    const TPointsSet topAt = GetExtendedLinesIntersection(tube[1], section);
    if (topAt.size() < 2)
        return {};
    const TUserDefPoint bottom = GetExtendedLinesIntersection(tube[2], section)[1];
    const TUserDefPoint top = topAt[1];
    const double turn = GetAngleOfTwoPoint(bottom, top) - kPi / 2;
    const TUserDefPoint centre =
        RotatePoint(KeyPoint(e[1], QStringLiteral("cenPtX="), QStringLiteral("cenPtY=")), bottom, turn);
    RotateOlines(bottom, e, turn);
    SetKeyPoint(e[1], QStringLiteral("cenPtX="), QStringLiteral("cenPtY="), centre);
    SetSkewCutEllipseKeys(e, top, bottom, GetLineValue(e[1], QStringLiteral("HorR=")),
                          GetDistanceOfTwoPoint(top, bottom) / 2);
    return e;
}

void SetSkewCutEllipseKeys(TOLines& e, const TUserDefPoint& top, const TUserDefPoint& bottom, double horR, double verR)
{
    if (e.size() < 2)
        return;
    SetKeyPoint(e[1], QStringLiteral("topPtX="), QStringLiteral("topPtY="), top);
    SetKeyPoint(e[1], QStringLiteral("bottomPtX="), QStringLiteral("bottomPtY="), bottom);
    if (horR != 0)
        SetLineValue(e[1], QStringLiteral("HorR="), horR);
    if (verR != 0)
        SetLineValue(e[1], QStringLiteral("VerR="), verR);
}

void GetSkewCutEllipseKeys(const TOLines& e, TUserDefPoint& top, TUserDefPoint& bottom, double& horR, double& verR)
{
    if (e.size() < 2) {
        top = bottom = TUserDefPoint();
        horR = verR = 0;
        return;
    }
    top = KeyPoint(e[1], QStringLiteral("topPtX="), QStringLiteral("topPtY="));
    bottom = KeyPoint(e[1], QStringLiteral("bottomPtX="), QStringLiteral("bottomPtY="));
    horR = GetLineValue(e[1], QStringLiteral("HorR="));
    verR = GetLineValue(e[1], QStringLiteral("VerR="));
}

TOLines MoveEllipseAcrossLine(const TOLines& e, const TLine& line, double w)
{
    if (e.size() < 2)
        return e;
    const double angle = GetLineAngle(line) - kPi / 2;
    const double dx = w / 2 * std::cos(angle), dy = w / 2 * std::sin(angle);
    TOLines m = MoveOlinesByOffset(e, dx, dy);
    // The key points move with the outline.
    for (const auto& [x, y] : {std::pair{QStringLiteral("topPtX="), QStringLiteral("topPtY=")},
                               std::pair{QStringLiteral("bottomPtX="), QStringLiteral("bottomPtY=")},
                               std::pair{QStringLiteral("cenPtX="), QStringLiteral("cenPtY=")}}) {
        const TUserDefPoint p = KeyPoint(e[1], x, y);
        SetKeyPoint(m[1], x, y, TUserDefPoint(p.X + dx, p.Y + dy));
    }
    return m;
}

std::optional<TUserDefPoint> GetEllipseAxisOffsetBottomPoint(const TOLines& e, double x)
{
    return AxisOffsetPoint(e, x, false);
}

std::optional<TUserDefPoint> GetEllipseAxisOffsetTopPoint(const TOLines& e, double x)
{
    return AxisOffsetPoint(e, -x, true);
}

std::optional<TUserDefPoint> GetEllipseAxisOffsetBottomPoint2(const TOLines& e, double x)
{
    return AxisOffsetPoint(e, -x, false);
}

std::optional<TUserDefPoint> GetEllipseAxisOffsetTopPoint2(const TOLines& e, double x)
{
    if (e.size() >= 2 && x > GetLineValue(e[1], QStringLiteral("HorR=")))
        throw TarvolaError(QStringLiteral("原始数据不合理，计算失败！"), MB_OKCANCEL | MB_ICONWARNING);
    return AxisOffsetPoint(e, x, true);
}

TUserDefPoint GetEllipseCentrePoint(const TOLines& e) { return GetLineMiddlePoint(Axis(e)); }

std::optional<TLine> GetEllipsesOuterLine(const TOLines& e1, const TOLines& e2, double c, double d)
{
    return Between(GetEllipseAxisOffsetTopPoint2(e2, c), GetEllipseAxisOffsetBottomPoint2(e1, d));
}

std::optional<TLine> GetEllipsesInnerLine(const TOLines& upper, const TOLines& lower, double c, double d)
{
    return Between(GetEllipseAxisOffsetTopPoint(lower, c), GetEllipseAxisOffsetBottomPoint(upper, d));
}

std::optional<TLine> GetEllipsesCentreLine(const TOLines& e1, const TOLines& e2)
{
    const TLine l = GetLineFromTwoPoint(GetEllipseCentrePoint(e1), GetEllipseCentrePoint(e2));
    const TPointsSet p1 = Crossings(l, e1), p2 = Crossings(l, e2);
    if (p1.isEmpty() || p2.isEmpty())
        return std::nullopt;
    return GetLineFromTwoPoint(p1.first(), p2.first());
}

std::optional<TLine> GetLineBetweenEllipsesTopBottom(const TLine& line, const TOLines& e1, const TOLines& e2)
{
    const TLine l = Lengthened(line, 3);
    return Between(Extreme(Crossings(l, e2), Y, true), Extreme(Crossings(l, e1), Y, false));
}

std::optional<TLine> GetLineBetweenEllipsesRightLeft(const TLine& line, const TOLines& e1, const TOLines& e2)
{
    const TLine l = Lengthened(line, 3);
    return Between(Extreme(Crossings(l, e1), X, true), Extreme(Crossings(l, e2), X, false));
}

TOLines GetTubeJointOutlineOlines(const TOLines& e1, const TOLines& e2, const TOLines& e3, double a, double b, double c,
                                  double d)
{
    QList<std::optional<TLine>> lines;
    auto withSides = [&](const std::optional<TLine>& axis, double half,
                         const std::function<std::optional<TLine>(const TLine&)>& cut) {
        lines << axis;
        if (!axis) {
            lines << std::nullopt << std::nullopt;
            return;
        }
        lines << cut(GetParallelLine(*axis, half)) << cut(GetParallelLine(*axis, -half));
    };
    withSides(GetEllipsesOuterLine(e1, e2, c, d), b,
              [&](const TLine& l) { return GetLineBetweenEllipsesTopBottom(l, e1, e2); });
    withSides(GetEllipsesInnerLine(e1, e3, c, d), b,
              [&](const TLine& l) { return GetLineBetweenEllipsesTopBottom(l, e1, e3); });
    withSides(GetEllipsesCentreLine(e2, e3), a,
              [&](const TLine& l) { return GetLineBetweenEllipsesRightLeft(l, e2, e3); });
    TOLines o{TLine()};
    for (const std::optional<TLine>& l : lines) {
        if (!l)
            return {};
        TLine red = *l;
        red.LineColor = clRed;
        o.append(red);
    }
    return o;
}

std::optional<TLine> GetWebTubeEdgeLine(const TOLines& upper, const TOLines& lower, const TLine& section, double a,
                                        double b, double c, double d, double w)
{
    return WebTubeEdge(upper, lower, section, -a, b, c, d, w);
}

std::optional<TLine> GetWebTubeEdgeLine2(const TOLines& upper, const TOLines& lower, const TLine& section, double a,
                                         double b, double c, double d, double w)
{
    return WebTubeEdge(upper, lower, section, a, b, c, d, w);
}

TOLines GetTubeDevelopmentOlines(const TOLines& o, const TLine& cut, int tag)
{
    QList<TLine> k;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (GetLineValue(o[i], QStringLiteral("ver=")) == 1)
            k.append(o[i]);
    if (k.size() < 2)
        throw TarvolaError(QStringLiteral("展开需要至少两条展开线，操作失败！"));
    const TLine l = Lengthened(cut, 10);
    QList<TUserDefPoint> x;
    for (const TLine& line : std::as_const(k)) {
        const TPointsSet p = GetSegmentsIntersection(line, l);
        if (p.size() < 2)
            throw TarvolaError(QStringLiteral("切割线与展开线不相交，操作失败！"));
        x.append(p[1]);
    }
    TOLines d{TLine()};
    for (qsizetype i = 0; i < k.size(); ++i) {
        for (TLine piece :
             {SetLineEnds(k[i], GetLineStartPoint(k[i]), x[i]), SetLineEnds(k[i], x[i], GetLineEndPoint(k[i]))}) {
            piece.tag1 = 100;
            piece.tag2 = tag;
            d.append(piece);
        }
        if (i + 1 < k.size()) {
            d.append(GetLineFromTwoPoint(GetLineStartPoint(k[i]), GetLineStartPoint(k[i + 1])));
            d.append(GetLineFromTwoPoint(GetLineEndPoint(k[i]), GetLineEndPoint(k[i + 1])));
        }
    }
    d.append(GetLineFromTwoPoint(x.first(), x.last()));
    SetOlinesUseTypeExceptTextAndArrow(kTubeDevelopmentKind, d);
    for (qsizetype i = 1; i < d.size(); ++i)
        d[i].LineColor = clRed;
    d.last().LineColor = clBlue;
    return d;
}
