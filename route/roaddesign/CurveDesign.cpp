#include "roaddesign/CurveDesign.h"

#include "roaddesign/CurveSupport.h"
#include "roaddesign/PlaneCurve.h"
#include "roaddesign/TransitionChords.h"
#include "roaddesign/TransitionCurve.h"

#include "kernel/ArrayHelpers.h"
#include "kernel/CornerConstruct.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineObject.h"
#include "kernel/LineOffset.h"
#include "kernel/LineRelations.h"
#include "kernel/LineTests.h"
#include "kernel/LineTransform.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "lines/OlinesIntersections.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>
#include <functional>

const QString kMsgNoCommonPoint = QStringLiteral("没有公共点，操作失败！");
const QString kMsgNothingPicked = QStringLiteral("没有捕作到直线或圆，操作失败！");
const QString kMsgNoSuitablePicks = QStringLiteral("没有捕作到合适的对象，操作失败！");
const QString kMsgSpiralChords = QStringLiteral("圆位置或半径不合适，不能生成缓和曲线，请重新拟订参数后计算！");
const QString kMsgNoCurveRadius = QStringLiteral("找不到满足给定条件的曲线半径，操作失败！");
const QString kMsgNoCircleThroughPoint = QStringLiteral("给定点不在任何与两切线相切的圆曲线上，操作失败！");

namespace {

void Key(TLine& l, const char* key, double v) { SetLineValue(l, QString::fromLatin1(key), v); }

// Two tangent lines oriented end to start, their intersection point J, the
// interior angle beta and the deflection alfa.
struct Corner
{
    TLine l1, l2;
    TUserDefPoint J;
    double beta = 0, alfa = 0;
};

Corner MakeCorner(const TLine& line1, const TLine& line2)
{
    Corner c{line1, line2, {}, 0, 0};
    OrientTwoConnectedLines(c.l1, c.l2);
    c.J = GetLineEndPoint(c.l1);
    c.beta = GetAngleOfTwoLinesReversed(c.l1, c.l2);
    c.alfa = M_PI - c.beta;
    if (!(c.beta > 1e-7) || !(c.alfa > 1e-7))
        throw TarvolaError(kMsgParallelTangents);
    return c;
}

// Foot of p on the infinite line through `line`.
TUserDefPoint FootOnLine(const TUserDefPoint& p, const TLine& line)
{
    const TUserDefPoint a = GetLineStartPoint(line), b = GetLineEndPoint(line);
    const double dx = b.X - a.X, dy = b.Y - a.Y, len2 = dx * dx + dy * dy;
    if (len2 <= 0)
        return a;
    const double t = ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / len2;
    return {a.X + t * dx, a.Y + t * dy};
}

// Position of the foot of p along the segment (0 at its start, 1 at its end).
double FootParameter(const TUserDefPoint& p, const TLine& line)
{
    const TUserDefPoint a = GetLineStartPoint(line), b = GetLineEndPoint(line);
    const double dx = b.X - a.X, dy = b.Y - a.Y, len2 = dx * dx + dy * dy;
    return len2 > 0 ? ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / len2 : 0;
}

// Shift and tangent offset of the transition as the builders lay it.
double CurveT(double R, double Ls, double alfa)
{
    return (R + GetTransitionShiftOfClothoid(Ls, R)) * std::tan(alfa / 2) + GetTransitionTangentOffsetOfClothoid(Ls, R);
}

double CurveE(double R, double Ls, double alfa)
{
    return (R + GetTransitionShiftOfClothoid(Ls, R)) / std::cos(alfa / 2) - R;
}

// Radius of a curve family whose shape only scales with R (the transition
// length a fixed multiple of R), such that measure(R) equals target: the
// measure is proportional to R, so R·target/measure(R) converges at once;
// a few rounds absorb rounding. Throws when the measure is not positive.
double SolveScaledRadius(double target, double guess, const std::function<double(double)>& measure)
{
    double R = guess;
    if (!(target > 0) || !std::isfinite(target) || !(R > 0) || !std::isfinite(R))
        throw TarvolaError(kMsgNoCurveRadius);
    for (int i = 0; i < 50; ++i) {
        const double m = measure(R);
        if (!(m > 0) || !std::isfinite(m))
            throw TarvolaError(kMsgNoCurveRadius);
        const double next = R * target / m;
        const bool done = std::fabs(next - R) <= 1e-14 * R;
        R = next;
        if (done)
            break;
    }
    if (!(std::fabs(measure(R) - target) <= 1e-9 * std::max(1.0, target)))
        throw TarvolaError(kMsgNoCurveRadius);
    return R;
}

// Largest root of f below `start`: a downward scan by `step` finds the first
// sign change, bisection narrows it to the last digits. The scan stops at a
// radius of 0 or where f cannot be evaluated (the curve cannot be built);
// then there is no root and false comes back.
bool FindRadiusBelow(const std::function<double(double)>& f, double start, double step, double& root)
{
    auto eval = [&](double R, double& v) {
        try {
            v = f(R);
        } catch (const TarvolaError&) {
            return false;
        }
        return !std::isnan(v);
    };
    double hi = start, fhi = 0;
    if (!(start > 0) || !eval(hi, fhi))
        return false;
    const int maxPasses = int(start / step) + 2;
    for (int pass = 0; pass < maxPasses; ++pass) {
        const double lo = hi - step;
        double flo = 0;
        if (!(lo > 0) || !eval(lo, flo))
            return false;
        if (fhi * flo <= 0) {
            double a = lo, b = hi, fa = flo;
            for (int i = 0; i < 200 && b - a > 1e-12 * b; ++i) {
                const double m = (a + b) / 2;
                double fm = 0;
                if (!eval(m, fm))
                    return false;
                if (fa * fm <= 0) {
                    b = m;
                } else {
                    a = m;
                    fa = fm;
                }
            }
            root = (a + b) / 2;
            return true;
        }
        hi = lo;
        fhi = flo;
    }
    return false;
}

double BalancedLs(double R, double alfa) { return alfa * R / 2; }

TLine ArcOf(const TOLines& o)
{
    TLine arc;
    arc.lsDeleted = true;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (std::fabs(o[i].r) > 1)
            arc = o[i];
    return arc;
}

TOLines Symmetric(const Corner& c, double Ls, double R, TLine& arcOut)
{
    // Transitions turning through more than the deflection are refused
    // before they are laid, which keeps the radius scans quick.
    return CreateSymmetricPlaneCurveOlines(c.l1, c.l2, Ls, R, arcOut);
}

} // namespace

// ---------------------------------------------------------------------------
// Curves tangent to the base line of two intersection points

TOLines CreatePlaneCurveOlinesTangentToBaseLine(const TLine& line1, const TLine& baseLine, const TLine& line3,
                                                double Ls)
{
    const TPointsSet x = GetExtendedLinesIntersection(line1, line3);
    if (x.size() < 2)
        return {};
    const TUserDefPoint JD = x[1];
    const TUserDefPoint A = GetLineEndPoint(line1);
    const TLine M1 = GetLineFromTwoPoint(GetLineStartPoint(line1), JD);
    const TLine M2 = GetLineFromTwoPoint(JD, GetLineEndPoint(line3));
    const Corner c = MakeCorner(M1, M2);
    const double alfa1 = M_PI - GetAngleOfTwoLinesReversed(line1, baseLine);
    const double alfa2 = M_PI - GetAngleOfTwoLinesReversed(baseLine, line3);
    if (!(alfa1 > 1e-9) || !(alfa2 > 1e-9))
        return {};
    const TLine base = ExtendLine(baseLine, 1000, 1000);
    const bool balanced = Ls == 0;
    // Distance from the arc's centre to the base line less its radius: 0
    // when the arc touches the base line.
    auto residual = [&](double R) {
        TLine arc;
        const TOLines curve = Symmetric(c, balanced ? BalancedLs(R, c.alfa) : Ls, R, arc);
        if (curve.size() < 2)
            throw TarvolaError(kMsgNoCurveRadius);
        const TLine a = ArcOf(curve);
        if (a.lsDeleted)
            throw TarvolaError(kMsgNoCurveRadius);
        const double t = FootParameter(a.po, base);
        const double d = (t >= 0 && t <= 1) ? GetDistanceOfTwoPoint(a.po, FootOnLine(a.po, base)) : 1e30;
        return d - std::fabs(a.r);
    };
    const double AB = GetLineLength(baseLine);
    double start = AB / (std::tan(alfa1 / 2) + std::tan(alfa2 / 2)) + 5;
    if (balanced) {
        // The closed form of the balanced curve (two-term shift) lies within
        // a fraction of a per cent of the root; the scan starts just above it.
        const double k = 1 + c.alfa * c.alfa / 96 - std::pow(c.alfa, 4) / 43008;
        const double guess =
            GetDistanceOfTwoPoint(JD, A) / (k / std::tan(c.beta / 2) + (k - 1 / std::cos(alfa1)) / std::tan(alfa1));
        if (guess > 0 && std::isfinite(guess))
            start = guess * 1.01 + 5;
    }
    double R = 0;
    if (!FindRadiusBelow(residual, start, 5, R))
        throw TarvolaError(kMsgNoCurveRadius);
    TLine arc;
    return Symmetric(c, balanced ? BalancedLs(R, c.alfa) : Ls, R, arc);
}

TOLines CreateCircularCurveTangentToBaseLine(int turn, TLine& line1, const TLine& baseLine, TLine& line3)
{
    const double alfa1 = M_PI - GetAngleOfTwoLinesReversed(line1, baseLine);
    const double alfa2 = M_PI - GetAngleOfTwoLinesReversed(baseLine, line3);
    if (!(alfa1 > 1e-9) || !(alfa2 > 1e-9) || !(alfa1 < M_PI - 1e-9) || !(alfa2 < M_PI - 1e-9))
        return {};
    const double AB = GetLineLength(baseLine);
    const double R = AB / (std::tan(alfa1 / 2) + std::tan(alfa2 / 2));
    const double T1 = R * std::tan(alfa1 / 2), T2 = R * std::tan(alfa2 / 2);
    const TUserDefPoint A = GetLineEndPoint(line1), B = GetLineStartPoint(line3);
    const TUserDefPoint ZY = GetPointAtDistanceTowards(A, GetLineStartPoint(line1), T1);
    const TUserDefPoint YZ = GetPointAtDistanceTowards(B, GetLineEndPoint(line3), T2);
    const double r = turn == 1 ? -R : R;
    const double len = GetDistanceOfTwoPoint(ZY, A);
    const double ux = (A.X - ZY.X) / len, uy = (A.Y - ZY.Y) / len;
    TLine arc = GetLineFromTwoPoint(ZY, YZ);
    arc.po = {ZY.X - r * uy, ZY.Y + r * ux}; // left of the tangent for r > 0
    arc.r = r;
    arc.LineGroupUseType = kRouteCentreLineKind;
    Key(arc, "R=", R);
    Key(arc, "tcType=", kElementCircle);
    Key(arc, "L=", GetLineLength(arc));
    CurveSupport::SetPointKeys(arc, QStringLiteral("pox="), QStringLiteral("poy="), arc.po);
    Key(arc, "segCount=", 1);
    line1 = SetLineEnds(line1, ZY, A);
    line3 = SetLineEnds(line3, B, YZ);
    TOLines o;
    AppendLineToOlines(o, arc);
    return o;
}

// ---------------------------------------------------------------------------
// Curves through a point

namespace {

// Foot of p on line1, or on line2 when it misses line1.
TUserDefPoint FootOnTangents(const TUserDefPoint& p, const Corner& c)
{
    TUserDefPoint F = FootOnLine(p, c.l1);
    if (!IsPointOnLineOrArc(F, c.l1))
        F = FootOnLine(p, c.l2);
    return F;
}

} // namespace

TOLines CreateCircularCurveOlinesByRadius(const TLine& line1, const TLine& line2, double R)
{
    TLine arc = CreateCircularCurveByRadius(line1, line2, R);
    Key(arc, "LineEleCount=", 1);
    TOLines o;
    AppendLineToOlines(o, arc);
    return o;
}

TOLines CreateCircularCurveThroughPoint(const TUserDefPoint& p, const TLine& line1, const TLine& line2)
{
    const Corner c = MakeCorner(line1, line2);
    // Only a point inside the corner (on the side the route turns to of both
    // tangents) lies on a curve between them.
    const bool left = isPointStandOnLine(GetLineEndPoint(c.l2), c.l1);
    if (isPointStandOnLine(p, c.l1) != left || isPointStandOnLine(p, c.l2) != left ||
        GetDistanceOfPointToLine(c.l1, p) < 1e-9 || GetDistanceOfPointToLine(c.l2, p) < 1e-9)
        throw TarvolaError(kMsgNoCircleThroughPoint);
    const TUserDefPoint F = FootOnTangents(p, c);
    const double b = GetDistanceOfTwoPoint(F, c.J), cc = GetDistanceOfTwoPoint(F, p), d = std::tan(c.beta / 2);
    double x1 = 0, x2 = 0;
    try {
        SolveQuadraticEquation(1 / (d * d), -2 * (cc + b / d), b * b + cc * cc, x1, x2);
    } catch (const TarvolaError&) {
        throw TarvolaError(kMsgNoCircleThroughPoint);
    }
    const double R = std::max(x1, x2);
    if (!(R > 0))
        throw TarvolaError(kMsgNoCircleThroughPoint);
    return CreateCircularCurveOlinesByRadius(c.l1, c.l2, R);
}

TOLines CreatePlaneCurveOlinesThroughPoint(const TUserDefPoint& p, const TLine& line1, const TLine& line2, double Ls,
                                           TLine& arcOut)
{
    TUserDefPoint common;
    if (!GetCommonPointOfTwoLines(line1, line2, common))
        throw TarvolaError(kMsgNoCommonPoint);
    const Corner c = MakeCorner(line1, line2);
    const TOLines circle = CreateCircularCurveThroughPoint(p, c.l1, c.l2);
    if (circle.size() < 2)
        return {};
    const double R0 = std::fabs(circle[1].r);
    auto curve = [&](double R, TLine& arc) {
        return Ls != 0 ? Symmetric(c, Ls, R, arc) : CreateBalancedPlaneCurveOlinesByRadius(c.l1, c.l2, R, arc);
    };
    // Where the curve crosses the line through p square to the tangent,
    // measured from p into the corner: positive while the curve passes
    // beyond p, 0 when it passes through p.
    const TUserDefPoint F = FootOnTangents(p, c);
    const double fp = GetDistanceOfTwoPoint(p, F);
    if (!(fp > 1e-9))
        throw TarvolaError(kMsgNoCircleThroughPoint);
    const double ux = (p.X - F.X) / fp, uy = (p.Y - F.Y) / fp;
    const TLine probe = GetLineFromTwoPoint({p.X + 1e5 * ux, p.Y + 1e5 * uy}, {F.X - 100 * ux, F.Y - 100 * uy});
    auto offset = [&](double R) {
        TLine arc;
        const TOLines o = curve(R, arc);
        TPointsSet points;
        GetLineOlinesCrossPoints(probe, o, points);
        if (points.size() < 2)
            throw TarvolaError(kMsgNoCurveRadius);
        double best = 1e30;
        for (qsizetype i = 1; i < points.size(); ++i) {
            const double h = (points[i].X - p.X) * ux + (points[i].Y - p.Y) * uy;
            if (std::fabs(h) < std::fabs(best))
                best = h;
        }
        return best;
    };
    double R = 0;
    if (!FindRadiusBelow(offset, R0 + 2, 2, R))
        throw TarvolaError(kMsgNoCurveRadius);
    return curve(R, arcOut);
}

// ---------------------------------------------------------------------------
// External distance, balanced and convex curves

TOLines CreatePlaneCurveOlinesByExternalDistance(const TLine& line1, const TLine& line2, double E, double Ls,
                                                 TLine& arcOut)
{
    const Corner c = MakeCorner(line1, line2);
    const TLine circle = CreateCircularCurveByExternalDistance(c.l1, c.l2, E);
    const double R = SolveRadiusByExternalDistance(Ls, E, c.beta, circle.r);
    if (!(R > 0))
        return {};
    return Symmetric(c, Ls, R, arcOut);
}

TOLines CreateBalancedPlaneCurveOlinesByRadius(const TLine& line1, const TLine& line2, double R, TLine& arcOut)
{
    const Corner c = MakeCorner(line1, line2);
    return Symmetric(c, BalancedLs(R, c.alfa), R, arcOut);
}

TOLines CreateBalancedPlaneCurveOlinesByExternalDistance(const TLine& line1, const TLine& line2, double E,
                                                         TLine& arcOut)
{
    const Corner c = MakeCorner(line1, line2);
    // The series value (two-term shift) is the start; the radius is then
    // fitted to the external distance of the curve as it is built.
    const double s = std::sin(c.beta / 2);
    const double guess = E * s / (1 + c.alfa * c.alfa / 96 - std::pow(c.alfa, 4) / 43008 - s);
    const double R = SolveScaledRadius(E, guess, [&](double r) { return CurveE(r, BalancedLs(r, c.alfa), c.alfa); });
    return Symmetric(c, BalancedLs(R, c.alfa), R, arcOut);
}

TOLines CreateBalancedPlaneCurveOlinesByTangentLength(const TLine& line1, const TLine& line2, double T, TLine& arcOut)
{
    const Corner c = MakeCorner(line1, line2);
    const double a = c.alfa;
    const double guess = T / ((1 + a * a / 96) * std::tan(a / 2) + a / 4 - a * a * a / 1920);
    const double R = SolveScaledRadius(T, guess, [&](double r) { return CurveT(r, BalancedLs(r, a), a); });
    return Symmetric(c, BalancedLs(R, a), R, arcOut);
}

TOLines CreateConvexCurveOlines(const TLine& line1, const TLine& line2, double E, double T, double Ls, double R)
{
    const Corner c = MakeCorner(line1, line2);
    const double a = c.alfa, k = 1 + a * a / 24;
    double radius = 0, length = 0;
    if (E != 0) {
        radius = SolveScaledRadius(E, E / (k / std::cos(a / 2) - 1), [&](double r) { return CurveE(r, a * r, a); });
    } else if (T != 0) {
        radius = SolveScaledRadius(T, T / (a / 2 + k * std::tan(a / 2) - a * a * a / 240),
                                   [&](double r) { return CurveT(r, a * r, a); });
    } else if (R != 0) {
        radius = R;
    } else if (Ls != 0) {
        radius = Ls / a;
        length = Ls;
    } else {
        return {};
    }
    if (length == 0)
        length = a * radius;
    TLine arc;
    return Symmetric(c, length, radius, arc);
}

// ---------------------------------------------------------------------------
// Egg-shaped curve and clothoid chords between two radii

TOLines CreateEggShapedCurveOlines(const TLine& circle1, const TLine& circle2)
{
    TLine big = circle1, small = circle2;
    if (std::fabs(small.r) > std::fabs(big.r))
        std::swap(big, small);
    const double Rb = std::fabs(big.r), Rs = std::fabs(small.r);
    const double A = SolveTransitionBetweenCircles(big, small);
    if (!(A > 0))
        return {};
    const double qb = GetTransitionQBySeries(A, Rb), Pb = GetTransitionRPlusPBySeries(A, Rb);
    const double qs = GetTransitionQBySeries(A, Rs), Ps = GetTransitionRPlusPBySeries(A, Rs);
    const double theta = -std::atan((Ps - Pb) / (qs - qb));
    const TLine centres = GetLineFromTwoPoint(big.po, small.po);
    const TLine turned = RotateLineAboutStart(centres, theta);
    TLine axis = GetParallelLine(turned, -Pb);
    axis = ExtendLine(axis, qb, 0);
    const TUserDefPoint O = GetLineStartPoint(axis);
    const bool rotRight = !isPointStandOnLine(big.po, axis);
    return CreateSpiralChordOlinesBetweenRadii(O, axis, rotRight, A, Rb, Rs);
}

TOLines CreateSpiralChordOlinesBetweenRadii(const TUserDefPoint& origin, const TLine& axis, bool rotRight, double A,
                                            double R1, double R2)
{
    const double l1 = A * A / R1, l2 = A * A / R2;
    if (!(l2 > l1) || !IsPointOnLineOrArc(origin, axis))
        return {};
    const TUserDefPoint S = GetLineStartPoint(axis), E = GetLineEndPoint(axis);
    const double len = GetDistanceOfTwoPoint(S, E);
    const double ux = (E.X - S.X) / len, uy = (E.Y - S.Y) / len;
    const double nx = rotRight ? uy : -uy, ny = rotRight ? -ux : ux; // the side the clothoid turns to
    const double u = GetDistanceOfTwoPoint(origin, S);
    auto point = [&](double l) {
        const double x = u + GetClothoidXBySeries4(l, A), y = GetClothoidYBySeries4(l, A);
        return TUserDefPoint{S.X + x * ux + y * nx, S.Y + x * uy + y * ny};
    };
    const double want = l2 - l1;
    for (int n = 21; n < 21 + 4000; ++n) {
        const double m = want / n;
        TOLines o{TLine()};
        double sum = 0;
        for (int j = 0; j < n; ++j) {
            TLine chord = GetLineFromTwoPoint(point(l1 + j * m), point(l1 + (j + 1) * m));
            chord.LineGroupUseType = kRouteCentreLineKind;
            sum += GetLineLength(chord);
            o.append(chord);
        }
        if (std::fabs(sum - want) > 1e-5)
            continue;
        TLine& head = o[1];
        head.tagD = 100;
        const double r1 = RoundToDigits(l1, 3), r2 = RoundToDigits(l2, 3);
        Key(head, "ls1=", r1);
        Key(head, "ls2=", r2);
        Key(head, "ls=", r2 - r1);
        Key(head, "R1=", RoundToDigits(R1, 3));
        Key(head, "R2=", RoundToDigits(R2, 3));
        Key(head, "tcType=", kElementIncompleteTransition);
        Key(head, "segCount=", n);
        return o;
    }
    throw TarvolaError(kMsgSpiralChords);
}

// ---------------------------------------------------------------------------
// Transition between a straight line and a circle

namespace {

// The line of the drawing window's page nearest to p by its perpendicular;
// flagged deleted when there is none.
TLine NearestPageLine(const TUserDefPoint& p)
{
    TLine best;
    best.lsDeleted = true;
    double bestD = 1e19;
    ForEachMylinesLine([&](const TLine& line, int) {
        if (line.lsDeleted || IsZeroLengthLine(line))
            return;
        double d = 0;
        if (IsCurvedLine(line)) {
            d = std::fabs(GetDistanceOfTwoPoint(p, line.po) - std::fabs(line.r));
        } else {
            if (FootParameter(p, line) < 0 || FootParameter(p, line) > 1)
                return;
            d = GetDistanceOfPointToLine(line, p);
        }
        if (d < bestD) {
            bestD = d;
            best = line;
        }
    });
    return best;
}

} // namespace

TOLines LinkLineAndArcByTransitionCurve(const TLine& drawn)
{
    const TUserDefPoint S = GetLineStartPoint(drawn), E = GetLineEndPoint(drawn);
    const TLine a = NearestPageLine(S), b = NearestPageLine(E);
    if (a.lsDeleted || b.lsDeleted)
        throw TarvolaError(kMsgNothingPicked);
    const bool aCurved = std::fabs(a.r) >= 1e-7, bCurved = std::fabs(b.r) >= 1e-7;
    if (aCurved == bCurved)
        throw TarvolaError(kMsgNoSuitablePicks);
    const TLine& straight = aCurved ? b : a;
    const TLine& circle = aCurved ? a : b;
    const TUserDefPoint P = GetDistanceOfPointToLine(straight, E) < GetDistanceOfPointToLine(straight, S) ? E : S;
    TOLines o =
        GetDistanceOfTwoPoint(P, GetLineStartPoint(straight)) < GetDistanceOfTwoPoint(P, GetLineEndPoint(straight))
            ? CreateTransitionBetweenLineAndCircle(circle, straight)
            : CreateTransitionBetweenReversedLineAndCircle(circle, straight);
    SetOlinesUseTypeExceptTextAndArrow(kRouteCentreLineKind, o);
    return o;
}

TOLines CreateTransitionBetweenLineAndCircle(const TLine& circle, const TLine& straight)
{
    const TUserDefPoint C = circle.po;
    const double r = std::fabs(circle.r);
    const double d = GetDistanceOfTwoPoint(C, FootOnLine(C, straight));
    if (!(r < d) || std::fabs(straight.r) > 1e-7)
        return {};
    const double Ls = SolveTransitionLengthByShift(d - r, r);
    if (!(Ls > 0))
        return {};
    TLine endTangent;
    TOLines o = CreateTransitionChordOlines(straight, !isPointStandOnLine(C, straight), Ls, r, endTangent);
    const TUserDefPoint start = GetLineStartPoint(straight);
    const double s = GetDistanceOfTwoPoint(FootOnLine(C, straight), start) - GetTransitionTangentOffset(Ls, r);
    const TUserDefPoint to = GetPointAtDistanceTowards(start, GetLineEndPoint(straight), s);
    MoveOlinesInPlace(o, to.X - start.X, to.Y - start.Y);
    CurveSupport::MovePointKeys(o, to.X - start.X, to.Y - start.Y);
    return o;
}

TOLines CreateTransitionBetweenReversedLineAndCircle(const TLine& circle, const TLine& straight)
{
    return CreateTransitionBetweenLineAndCircle(circle, BuildReverseLine(straight));
}

// ---------------------------------------------------------------------------
// Curves at the virtual intersection of two leader lines

namespace {

// The tangents from the start of line1 to the crossing and on to the end of
// line2; false when the lines are parallel.
bool VirtualTangents(const TLine& line1, const TLine& line2, TLine& t1, TLine& t2, double& alfa)
{
    const TPointsSet x = GetExtendedLinesIntersection(line1, line2);
    if (x.size() < 2)
        return false;
    t1 = GetLineFromTwoPoint(GetLineStartPoint(line1), x[1]);
    t2 = GetLineFromTwoPoint(x[1], GetLineEndPoint(line2));
    if (IsZeroLengthLine(t1) || IsZeroLengthLine(t2))
        return false;
    alfa = M_PI - GetAngleOfTwoLinesReversed(t1, t2);
    return true;
}

} // namespace

TOLines CreateCurveOlinesOfTwoVirtualJD(const TLine& line1, const TLine& line2, double R, double Ls, TLine& arcOut)
{
    TLine t1, t2;
    double alfa = 0;
    if (!VirtualTangents(line1, line2, t1, t2, alfa))
        return {};
    if (Ls == 0)
        Ls = alfa * R / 2;
    return CreateSymmetricPlaneCurveOlines(t1, t2, Ls, R, arcOut);
}

TOLines CreateCircularCurveOlinesOfTwoVirtualJD(const TLine& line1, const TLine& line2, double R, TLine& arcOut)
{
    TLine t1, t2;
    double alfa = 0;
    if (!VirtualTangents(line1, line2, t1, t2, alfa))
        return {};
    return CreateSymmetricPlaneCurveOlines(t1, t2, 0, R, arcOut);
}

TOLines CreateThreePointCurveOlines(const TLine& line1, const TLine& line2, double R, double Ls, TLine& arcOut)
{
    TLine t1, t2;
    double alfa = 0;
    if (!VirtualTangents(line1, line2, t1, t2, alfa))
        return {};
    if (Ls == -10)
        Ls = alfa * R / 2;
    if (Ls == 0)
        return CreateCircularCurveOlinesByRadius(t1, t2, R);
    return CreateSymmetricPlaneCurveOlines(t1, t2, Ls, R, arcOut);
}
