#include "roaddesign/PlaneCurveTwoCircles.h"

#include "roaddesign/PlaneCurve.h"
#include "roaddesign/RouteElements.h"
#include "roaddesign/TransitionCurve.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>
#include <vector>

const QString kMsgNoIterationValue = QStringLiteral("找不到与基线相切且缓和曲线落在切线上的圆曲线半径，操作失败！");
const QString kMsgEggNoRoot = QStringLiteral("卵型曲线的另一圆曲线半径无实数解，操作失败！");
const QString kMsgEggEqualRadii = QStringLiteral("卵型曲线前后圆半径相等，不能用缓和曲线连接，操作失败！");
const QString kMsgEggNotNested = QStringLiteral("卵型曲线的小圆不在大圆之内，不能用缓和曲线连接，操作失败！");

namespace {

const QString kMsgUnreasonable = QStringLiteral("原始数据不合理，操作失败！");
const QString kMsgSameTurn = QStringLiteral("两个转向角必须同时向左或向右，操作失败！");

[[noreturn]] void Refuse(const QString& text) { throw TarvolaError(text); }

void Key(TLine& l, const char* key, double v) { SetLineValue(l, QString::fromLatin1(key), v); }

struct Vec
{
    double x = 0, y = 0;
};

Vec Diff(const TUserDefPoint& a, const TUserDefPoint& b) { return {a.X - b.X, a.Y - b.Y}; }
TUserDefPoint Step(const TUserDefPoint& p, const Vec& v, double k) { return {p.X + k * v.x, p.Y + k * v.y}; }
double Dot(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y; }
double Cross(const Vec& a, const Vec& b) { return a.x * b.y - a.y * b.x; }
Vec Left(const Vec& u) { return {-u.y, u.x}; }
Vec Scaled(const Vec& u, double k) { return {u.x * k, u.y * k}; }

Vec Unit(const TUserDefPoint& from, const TUserDefPoint& to)
{
    const Vec d = Diff(to, from);
    const double n = std::hypot(d.x, d.y);
    if (!(n > 0))
        Refuse(kMsgUnreasonable);
    return {d.x / n, d.y / n};
}

Vec Dir(const TLine& l) { return Unit(GetLineStartPoint(l), GetLineEndPoint(l)); }
double Angle(const Vec& u) { return std::atan2(u.y, u.x); }
double Wrap(double a) { return std::remainder(a, 2 * M_PI); }

TLine Reversed(const TLine& l) { return GetLineFromTwoPoint(GetLineEndPoint(l), GetLineStartPoint(l)); }

// The point whose distances towards the inside of the turn (normals n1, n2)
// from two lines through J are d1 and d2.
TUserDefPoint AtDistances(const TUserDefPoint& J, const Vec& n1, double d1, const Vec& n2, double d2)
{
    const double det = n1.x * n2.y - n1.y * n2.x;
    if (!(std::fabs(det) > 1e-12))
        Refuse(kMsgUnreasonable);
    return {J.X + (d1 * n2.y - d2 * n1.y) / det, J.Y + (n1.x * d2 - n2.x * d1) / det};
}

// Bisection of a continuous function with f(lo)·f(hi) <= 0, to the last
// representable digit.
template <typename F>
double Bisect(F f, double lo, double hi)
{
    double flo = f(lo);
    for (int i = 0; i < 200 && hi - lo > 1e-13 * std::max(1.0, std::fabs(hi)); ++i) {
        const double mid = lo + (hi - lo) / 2, fm = f(mid);
        if (fm == 0)
            return mid;
        if ((flo < 0) == (fm < 0)) {
            lo = mid;
            flo = fm;
        } else {
            hi = mid;
        }
    }
    return lo + (hi - lo) / 2;
}

double Shift(double Ls, double R) { return Ls > 0 ? GetTransitionShiftOfClothoid(Ls, R) : 0; }
double Offset(double Ls, double R) { return Ls > 0 ? GetTransitionTangentOffsetOfClothoid(Ls, R) : 0; }

// The transition length whose shift on a circle of radius R is p, on the
// branch that turns less than the deflection alfa (and less than π/2).
double TransitionLengthOfShift(double p, double R, double alfa)
{
    if (!(p > 0))
        return 0;
    const double top = 2 * R * std::min(alfa, M_PI / 2);
    if (!(Shift(top, R) >= p))
        Refuse(kMsgUnreasonable);
    return Bisect([&](double Ls) { return Shift(Ls, R) - p; }, 0, top);
}

// The three leader lines with their directions and the turn: s = +1 for a
// left turn; the inside of the turn is s·Left(u).
struct Polygon
{
    TLine l1, l2, l3;
    TUserDefPoint A, B;
    Vec u1, u2, u3;
    double s = 1;
    double alfa1 = 0, alfa2 = 0; // deflections at A and B (absolute)

    Polygon(const TLine& a, const TLine& b, const TLine& c) : l1(a), l2(b), l3(c)
    {
        A = GetLineEndPoint(l1);
        B = GetLineEndPoint(l2);
        u1 = Dir(l1);
        u2 = Dir(l2);
        u3 = Dir(l3);
        const double c1 = Cross(u1, u2), c2 = Cross(u2, u3);
        if (c1 == 0 || c2 == 0)
            Refuse(kMsgUnreasonable);
        if ((c1 > 0) != (c2 > 0))
            Refuse(kMsgSameTurn);
        s = c1 > 0 ? 1 : -1;
        alfa1 = std::fabs(Wrap(Angle(u2) - Angle(u1)));
        alfa2 = std::fabs(Wrap(Angle(u3) - Angle(u2)));
    }
    Polygon Backwards() const { return Polygon(Reversed(l3), Reversed(l2), Reversed(l1)); }
    Vec In(const Vec& u) const { return Scaled(Left(u), s); }
    double AB() const { return GetDistanceOfTwoPoint(A, B); }
};

// Two circles of a two-circle curve in route order (first at A).
struct Circles
{
    double R1 = 0, Ls1 = 0, R2 = 0, Ls2 = 0;
    TUserDefPoint O1, O2;
    TUserDefPoint GQ; // common point on the normal of the base line
};

Circles Swapped(const Circles& c)
{
    Circles o;
    o.R1 = c.R2;
    o.Ls1 = c.Ls2;
    o.R2 = c.R1;
    o.Ls2 = c.Ls1;
    o.O1 = c.O2;
    o.O2 = c.O1;
    o.GQ = c.GQ;
    return o;
}

// Compound curve with the first circle given (R1, Ls1) and the second's
// transition Ls2 (tangent case) in the polygon's order.
Circles CompoundCircles(const Polygon& g, double R1, double Ls1, double Ls2, bool tangent)
{
    Circles c;
    c.R1 = R1;
    c.Ls1 = Ls1;
    const double p1 = Shift(Ls1, R1);
    const Vec n1 = g.In(g.u1), n2 = g.In(g.u2);
    c.O1 = AtDistances(g.A, n1, R1 + p1, n2, tangent ? R1 : R1 + p1);
    const TUserDefPoint foot = Step(c.O1, n2, -(tangent ? R1 : R1 + p1));
    c.GQ = Step(c.O1, n2, -R1);
    const double fromA = Dot(Diff(foot, g.A), g.u2), toB = Dot(Diff(g.B, foot), g.u2);
    if (!(fromA >= 0) || !(toB > 0))
        Refuse(kMsgUnreasonable);
    if (!tangent) {
        // The foot of the first centre on the first leader line lies on it.
        const double along = Dot(Diff(c.O1, GetLineStartPoint(g.l1)), g.u1);
        if (!(along >= 0) || !(along <= GetLineLength(g.l1)))
            Refuse(kMsgUnreasonable);
    }
    // The plain circle tangent to the base line at the foot and to line 3.
    const double R0 = toB / std::tan(g.alfa2 / 2);
    if (tangent) {
        c.Ls2 = Ls2;
        c.R2 = Ls2 > 0 ? GetIterationValue(c.GQ, GetLineFromTwoPoint(c.GQ, g.B), R0, Ls2, g.l3) : R0;
        c.O2 = Step(c.GQ, n2, c.R2);
    } else {
        // Both circles keep the same shift p1 from the base line.
        c.R2 = R0 - p1;
        if (!(c.R2 > 0))
            Refuse(kMsgUnreasonable);
        c.Ls2 = TransitionLengthOfShift(p1, c.R2, g.alfa2);
        c.O2 = Step(foot, n2, R0);
    }
    return c;
}

// Egg curve with the first circle given: the second has its centre on the
// same normal of the base line and its transition Ls2 ends on line 3.
Circles EggCircles(const Polygon& g, double R1, double Ls1, double Ls2)
{
    Circles c;
    c.R1 = R1;
    c.Ls1 = Ls1;
    c.Ls2 = Ls2;
    const double p1 = Shift(Ls1, R1);
    const Vec n1 = g.In(g.u1), n2 = g.In(g.u2);
    c.O1 = AtDistances(g.A, n1, R1 + p1, n2, R1 + p1);
    const TUserDefPoint foot = Step(c.O1, n2, -(R1 + p1));
    const double E = Dot(Diff(g.B, foot), g.u2);
    if (!(E > 0))
        Refuse(kMsgUnreasonable);
    // (R + p(R))·tan(α2/2) = E grows with R over the radii whose transition
    // turns less than the deflection; its root there is the larger one.
    const double t = std::tan(g.alfa2 / 2);
    auto h = [&](double R) { return (R + Shift(Ls2, R)) * t - E; };
    const double lo = std::max(Ls2 / (2 * g.alfa2), 0.25 * Ls2);
    if (!(lo > 0) || h(lo) > 0)
        Refuse(kMsgEggNoRoot);
    double hi = std::max(2 * lo, E / t);
    for (int i = 0; h(hi) < 0; ++i) {
        if (i > 80)
            Refuse(kMsgEggNoRoot);
        hi *= 2;
    }
    c.R2 = Bisect(h, lo, hi);
    c.O2 = Step(foot, n2, c.R2 + Shift(Ls2, c.R2));
    c.GQ = foot;
    return c;
}

// Distance and direction, in the frame of the element's start (heading
// along +X), from the centre of the start circle to that of the end circle
// of the transition of length Lf from radius R1 to R2 (signed), laid as the
// element builder lays it: the clothoid A² = Lf·R1·R2/|R1 − R2| by its
// series, run forwards from the larger radius to the smaller one, or, when
// the radius grows, mirrored and run backwards.
void TransitionCentres(double Lf, double R1, double R2, double& D, double& psi)
{
    const double a1 = std::fabs(R1), a2 = std::fabs(R2);
    const double A = std::sqrt(Lf * a1 * a2 / std::fabs(a1 - a2)), A2 = A * A;
    auto centre = [&](double l, double r, double mirror) {
        const double t = l * l / (2 * A2);
        return TUserDefPoint{GetClothoidXBySeries(l, A) - r * std::sin(t),
                             mirror * (GetClothoidYBySeries(l, A) + r * std::cos(t))};
    };
    TUserDefPoint cs, ce;
    double heading = 0;
    if (a1 > a2) {
        const double l1 = A2 / a1;
        cs = centre(l1, a1, 1);
        ce = centre(A2 / a2, a2, 1);
        heading = l1 * l1 / (2 * A2);
    } else {
        const double l1 = A2 / a1;
        cs = centre(l1, a1, -1);
        ce = centre(A2 / a2, a2, -1);
        heading = M_PI - l1 * l1 / (2 * A2);
    }
    const double dx = ce.X - cs.X, dy = ce.Y - cs.Y;
    const double x = dx * std::cos(heading) + dy * std::sin(heading);
    const double y = -dx * std::sin(heading) + dy * std::cos(heading);
    D = std::hypot(x, y);
    psi = std::atan2(R1 < 0 ? -y : y, x);
}

struct Piece
{
    double L, R1, R2;
};

// Chains the pieces from the start point along u1 and checks that the curve
// ends on the last leader line in its direction.
TOLines Chain(const Polygon& g, const TUserDefPoint& start, const std::vector<Piece>& pieces)
{
    TLine tangent = GetLineFromTwoPoint(start, Step(start, g.u1, -100)), next;
    TOLines curve{TLine()};
    for (const Piece& p : pieces) {
        if (!(p.L > 1e-9))
            continue;
        const TOLines e = CreateRouteElementByRadiiAndLength(tangent, p.L, p.R1, p.R2, next);
        if (e.size() < 2)
            Refuse(kMsgPlaneCurveDataError);
        curve = ConcatOlines(curve, e);
        tangent = next;
    }
    const TUserDefPoint end = GetOlinesEndPoint(curve);
    const Vec endDir = Dir(Reversed(tangent));
    if (curve.size() < 2 || !(std::fabs(Cross(g.u3, Diff(end, g.B))) < 1e-6) ||
        !(std::fabs(Cross(g.u3, endDir)) < 1e-8) || !(Dot(g.u3, endDir) > 0))
        Refuse(kMsgPlaneCurveDataError);
    return curve;
}

// The start of the first transition: q1 before the foot of the first
// centre on the first leader line.
TUserDefPoint CurveStart(const Polygon& g, const Circles& c)
{
    const double along = Dot(Diff(c.O1, g.A), g.u1) - Offset(c.Ls1, c.R1);
    return Step(g.A, g.u1, along);
}

double ArcLength(double R, double alfa, double Ls) { return R * (alfa - Ls / (2 * R)); }

QString N3(double v) { return FloatToStr(RoundToDigits(v, 3)); }

// The summary keys of a two-circle curve on its line 2 (front values first,
// GQ measured from A along the base line); returns that line.
TLine& WriteSummary(TOLines& curve, const Polygon& g, const Circles& c, double Ly1, double Ly2)
{
    TLine& sum = curve[2];
    Key(sum, "R1=", c.R1);
    Key(sum, "R2=", c.R2);
    Key(sum, "Ls1=", c.Ls1);
    Key(sum, "Ls2=", c.Ls2);
    Key(sum, "Ly1=", Ly1);
    Key(sum, "Ly2=", Ly2);
    Key(sum, "GQ=", Dot(Diff(c.GQ, g.A), g.u2));
    return sum;
}

} // namespace

double GetIterationValue(const TUserDefPoint& GQ, const TLine& baseLine, double R0, double Ls, const TLine& line3)
{
    const TUserDefPoint B = GetLineEndPoint(baseLine);
    const Vec uB = Dir(baseLine), u3 = Dir(line3);
    const double cr = Cross(uB, u3);
    if (cr == 0 || !std::isfinite(R0) || !(Ls >= 0))
        Refuse(kMsgNoIterationValue);
    const double s = cr > 0 ? 1 : -1;
    const Vec nB = Scaled(Left(uB), s), n3 = Scaled(Left(u3), s);
    const double alfa = std::fabs(Wrap(Angle(u3) - Angle(uB)));
    auto f = [&](double R) { return Dot(Diff(Step(GQ, nB, R), B), n3) - R - Shift(Ls, R); };
    // f is the line R·(n·n3 − 1) less the shift, which falls ever more
    // slowly with R: f is concave on the radii whose transition turns less
    // than the deflection. Its largest root lies between its peak and
    // R0 + 40 (f(R0) = −p(R0) < 0); without a positive peak there is none.
    double lo = std::max(Ls / (2 * alfa), 1e-6), hi = std::fabs(R0) + 40;
    if (!(lo < hi))
        Refuse(kMsgNoIterationValue);
    while (f(hi) > 0 && hi < 1e9)
        hi *= 2;
    double a = lo, b = hi;
    const double k = (std::sqrt(5.0) - 1) / 2;
    for (int i = 0; i < 200 && b - a > 1e-12 * b; ++i) {
        const double x1 = b - k * (b - a), x2 = a + k * (b - a);
        if (f(x1) < f(x2))
            a = x1;
        else
            b = x2;
    }
    const double peak = (a + b) / 2;
    if (f(peak) == 0)
        return peak;
    if (f(peak) > 0 && f(hi) < 0)
        return Bisect(f, peak, hi);
    Refuse(kMsgNoIterationValue);
}

TPlaneCurveResult CalculateCompoundCurve(const TPlaneCurveInput& in)
{
    const bool tangent = in.Index(QStringLiteral("ControlId2=")) == 0;
    const bool back = in.Index(QStringLiteral("ControlId1=")) == 1;
    const double AB = in.Value(QStringLiteral("AB="));
    double R1 = in.Value(QStringLiteral("R1=")), R2 = in.Value(QStringLiteral("R2="));
    double Ls1 = in.Value(QStringLiteral("Ls1=")), Ls2 = in.Value(QStringLiteral("Ls2="));
    if (tangent) {
        if (!(AB > 0))
            Refuse(QStringLiteral("基线长度ab<=0，操作失败！"));
        if (Ls1 < 0)
            Refuse(QStringLiteral("缓和曲线长度ls1<0，操作失败！"));
        if (Ls2 < 0)
            Refuse(QStringLiteral("缓和曲线长度ls2<0，操作失败！"));
        if (!back && !(R1 > 0))
            Refuse(QStringLiteral("曲线半径R1<0，操作失败！"));
        if (back && !(R2 > 0))
            Refuse(QStringLiteral("曲线半径R2<0，操作失败！"));
        if (Ls1 == 0 && Ls2 != 0)
            Refuse(QStringLiteral("有缓和曲线长度为0，操作失败！"));
        if (Ls1 != 0 && Ls2 == 0)
            Refuse(QStringLiteral("有缓和曲线长度为ls1或ls2为0，操作失败！"));
    } else {
        if (!(AB > 0))
            Refuse(QStringLiteral("基线长度<=0，操作失败！"));
        if (!back && !(Ls1 > 0))
            Refuse(QStringLiteral("缓和曲线长度ls1<0，操作失败！"));
        if (back && !(Ls2 > 0))
            Refuse(QStringLiteral("缓和曲线长度ls2<0，操作失败！"));
        if (!back && !(R1 > 0))
            Refuse(QStringLiteral("曲线半径R1<0，操作失败！"));
        if (back && !(R2 > 0))
            Refuse(QStringLiteral("后圆曲线半径R2<0，操作失败！"));
    }
    // Transitions shorter than a millimetre make the plain two-arc curve.
    const bool arcsOnly = tangent && Ls1 < 0.001 && Ls2 < 0.001;
    if (arcsOnly)
        Ls1 = Ls2 = 0;
    TPlaneCurveResult r;
    r.leader = BuildPlaneCurveLeaders(
        {{600, 0}, {AB, in.Value(QStringLiteral("JA="))}, {600, in.Value(QStringLiteral("JB="))}});
    const Polygon g(r.leader[1], r.leader[2], r.leader[3]);
    const Circles c = back ? Swapped(CompoundCircles(g.Backwards(), R2, Ls2, Ls1, tangent))
                           : CompoundCircles(g, R1, Ls1, Ls2, tangent);
    const double Ly1 = ArcLength(c.R1, g.alfa1, c.Ls1), Ly2 = ArcLength(c.R2, g.alfa2, c.Ls2);
    if (!(Ly1 >= 0) || !(Ly2 >= 0))
        Refuse(kMsgTransitionsTooLong);
    const double s = g.s;
    r.curve =
        Chain(g, CurveStart(g, c),
              {{c.Ls1, 1e30, s * c.R1}, {Ly1, s * c.R1, s * c.R1}, {Ly2, s * c.R2, s * c.R2}, {c.Ls2, s * c.R2, 1e30}});
    Key(r.curve[1], "LineEleCount=", arcsOnly ? 2 : 4);
    if (tangent && !arcsOnly)
        Key(r.curve[1], "isArranged=", 1);
    TLine& sum = WriteSummary(r.curve, g, c, Ly1, Ly2);
    Key(sum, "TotalL=", Ly1 + Ly2 + c.Ls1 + c.Ls2);
    return r;
}

TPlaneCurveResult CalculateEggCurve(const TPlaneCurveInput& in)
{
    const bool back = in.Index(QStringLiteral("ControlId1=")) == 1;
    const double AB = in.Value(QStringLiteral("AB="));
    const double R1 = in.Value(QStringLiteral("R1=")), R2 = in.Value(QStringLiteral("R2="));
    const double Ls1 = in.Value(QStringLiteral("Ls1=")), Ls2 = in.Value(QStringLiteral("Ls2="));
    if (!(AB > 0))
        Refuse(QStringLiteral("基线长度ab<=0，操作失败！"));
    if (!(Ls1 > 0))
        Refuse(QStringLiteral("前缓和曲线长度ls1<0，操作失败！"));
    if (!(Ls2 > 0))
        Refuse(QStringLiteral("后缓和曲线长度ls2<0，操作失败！"));
    // A radius of 0 has no circle either: refused with the same message.
    if (!back && !(R1 > 0))
        Refuse(QStringLiteral("前曲线半径R1<0，操作失败！"));
    if (back && !(R2 > 0))
        Refuse(QStringLiteral("后曲线半径R2<0，操作失败！"));
    TPlaneCurveResult r;
    r.leader = BuildPlaneCurveLeaders(
        {{400, 0}, {AB, in.Value(QStringLiteral("JA="))}, {400, in.Value(QStringLiteral("JB="))}});
    const Polygon g(r.leader[1], r.leader[2], r.leader[3]);
    const Circles c = back ? Swapped(EggCircles(g.Backwards(), R2, Ls2, Ls1)) : EggCircles(g, R1, Ls1, Ls2);
    if (std::fabs(c.R1 - c.R2) <= 1e-9 * std::max(c.R1, c.R2))
        Refuse(kMsgEggEqualRadii);
    // The smaller circle must lie inside the larger without touching it.
    const double dR = std::fabs(c.R1 - c.R2);
    const double D = GetDistanceOfTwoPoint(c.O1, c.O2);
    const double gap = dR - D;
    if (!(gap > 1e-9 * dR))
        Refuse(kMsgEggNotNested);
    // The incomplete transition: the clothoid between the two circles, solved
    // as for the egg-shaped curve tool but laid as the element builder lays
    // it (full series), so that the chain closes on the last leader line.
    const double s = g.s;
    const double a = s * c.R1, b = s * c.R2;
    const double RF = c.R1 * c.R2 / dR;
    auto lengthOf = [&](double param) { return param * param / RF; };
    const double A = SolveClothoidBetweenCircles(
        c.R1, c.R2, D,
        [&](double param) {
            double d = 0, turn = 0;
            TransitionCentres(lengthOf(param), a, b, d, turn);
            return d;
        },
        1e-11, 1e-11);
    const double Lf = lengthOf(A);
    double psi = 0, Dl = 0;
    TransitionCentres(Lf, a, b, Dl, psi);
    // Turn the transition so that its end circle's centre lies on O2.
    const double start = std::atan2(c.O2.Y - c.O1.Y, c.O2.X - c.O1.X) - psi;
    const double hHY = Angle(g.u1) + s * c.Ls1 / (2 * c.R1);
    const double Ly1 = c.R1 * Wrap(s * (start - hHY));
    const double hEnd = start + s * Lf * (1 / c.R1 + 1 / c.R2) / 2;
    const double hYH = Angle(g.u3) - s * c.Ls2 / (2 * c.R2);
    const double Ly2 = c.R2 * Wrap(s * (hYH - hEnd));
    if (!(Ly1 > 0) || !(Ly2 > 0)) {
        const QString ratio =
            c.R1 > c.R2 ? QStringLiteral("; R1/R2= ") + N3(c.R1 / c.R2) : QStringLiteral("; R2/R1= ") + N3(c.R2 / c.R1);
        Refuse(QStringLiteral("R1= ") + N3(c.R1) + QStringLiteral("; R2= ") + N3(c.R2) + QStringLiteral("; arcLen1= ") +
               N3(Ly1 + Lf / 2) + QStringLiteral("; arcLen2= ") + N3(Ly2 + Lf / 2) + ratio + QStringLiteral("; Lf= ") +
               N3(Lf) + QStringLiteral("arcLen1<=LF/2或者arcLen2<=LF/2, 数据不合理"));
    }
    r.curve = Chain(g, CurveStart(g, c), {{c.Ls1, 1e30, a}, {Ly1, a, a}, {Lf, a, b}, {Ly2, b, b}, {c.Ls2, b, 1e30}});
    Key(r.curve[1], "LineEleCount=", 5);
    Key(r.curve[1], "jimu=", 3);
    Key(WriteSummary(r.curve, g, c, Ly1, Ly2), "Lf=", Lf);
    return r;
}
