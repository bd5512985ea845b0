#include "kernel/LineTests.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "records/CalcWarnings.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kEquationError = QStringLiteral("计算二元一次方程的求有问题，请与开发人员联系！");

// Whether p lies more than 2e-4 (and a rounding margin) beyond the span
// [min(a, b), max(a, b)]. The point that IsPointOnLineOrArc takes at distance
// d <= len along a straight line, s + (e - s) * d / len, lies within that span
// up to 5 roundoffs of |a| + |b| (three in the step, one in the sum), far less
// than the margin, so it is no same point as one beyond it (nor is s, where a
// shorter line or d == 0 puts it). NaN or infinity in a or b makes the margin
// NaN or infinite, NaN in p the differences NaN: the answer is then false.
bool FarBeyondSpan(double p, double a, double b)
{
    const double limit = 2e-4 + 1e-12 * (std::fabs(a) + std::fabs(b));
    return p - std::max(a, b) > limit || std::min(a, b) - p > limit;
}

} // namespace

bool IsPointOnLineOrArc(const TUserDefPoint& p, const TLine& line)
{
    if (std::fabs(line.r) >= 1e-6)
        return IsPointOnArcOfLine(p, line);
    const TUserDefPoint s = GetLineStartPoint(line);
    if (IsSamePoint(p, s) || IsSamePoint(p, GetLineEndPoint(line)))
        return true;
    if (line.r == 0) {
        // GetLineLength and GetPointOfLineAtLength of a straight line spelled
        // out, their one length of s→e taken once: the same operations.
        const TUserDefPoint e = GetLineEndPoint(line);
        // A point far outside the line's box is off it whatever the roots
        // (and the point at s itself was tested above).
        if (FarBeyondSpan(p.X, s.X, e.X) || FarBeyondSpan(p.Y, s.Y, e.Y))
            return false;
        const double d = GetDistanceOfTwoPoint(s, p);
        const double len = GetDistanceOfTwoPoint(s, e);
        if (!(d <= len))
            return false;
        TUserDefPoint at = s;
        if (d != 0 && !(len < 1e-6))
            at = {s.X + (e.X - s.X) * d / len, s.Y + (e.Y - s.Y) * d / len};
        return IsSamePoint(at, p);
    }
    const double d = GetDistanceOfTwoPoint(s, p);
    return d <= GetLineLength(line) && IsSamePoint(GetPointOfLineAtLength(line, d), p);
}

bool isPointStandOnLine(const TUserDefPoint& p, const TLine& line)
{
    if (IsCircleLine(line)) {
        CalcWarning(QStringLiteral("isPointStandOnLine有误，程序设计存在问题！"));
        return false;
    }
    if (IsCurvedLine(line)) {
        const double radius = std::fabs(line.r);
        const double d = GetDistanceOfTwoPoint(p, line.po);
        if (std::fabs(d - radius) < 1e-6)
            return true;
        return line.r > 0 ? d < radius : d > radius;
    }
    const double b =
        (GetDistanceOfTwoPoint(GetLineStartPoint(line), p) + GetDistanceOfTwoPoint(GetLineEndPoint(line), p)) / 2;
    const TLine left = GetParallelLine(line, b);
    const TLine right = GetParallelLine(line, -b);
    return GetDistanceOfTwoPoint(p, GetLineStartPoint(left)) < GetDistanceOfTwoPoint(p, GetLineStartPoint(right));
}

bool IsLineStandOnLine(const TLine& line1, const TLine& line2)
{
    return isPointStandOnLine(GetLineStartPoint(line1), line2) && isPointStandOnLine(GetLineEndPoint(line1), line2);
}

double GetDistanceOfPointToLine(const TLine& line, const TUserDefPoint& p)
{
    if (!IsCurvedLine(line)) {
        const TUserDefPoint s = GetLineStartPoint(line);
        const TUserDefPoint e = GetLineEndPoint(line);
        const double c = GetDistanceOfTwoPoint(s, e);
        const double a = GetDistanceOfTwoPoint(p, s);
        const double b = GetDistanceOfTwoPoint(p, e);
        const double half = (a + b + c) / 2;
        const double g = half * (half - a) * (half - b) * (half - c);
        double h = g < 0 ? 0 : std::sqrt(g);
        if (h < 1e-7)
            h = 0;
        // A zero-length line has no direction: the distance is that to its point.
        if (c == 0)
            return a;
        return 2 * h / c;
    }
    const double radius = std::fabs(line.r);
    if (IsSamePoint(p, line.po))
        return radius;
    double best = 1e20;
    for (const double along : {radius, -radius}) {
        const TUserDefPoint q = GetPointAtDistanceTowards(line.po, p, along);
        if (IsPointOnLineOrArc(q, line))
            best = std::min(best, GetDistanceOfTwoPoint(p, q));
    }
    return best;
}

bool IsPointOnLineByDistance(const TUserDefPoint& p, const TLine& line)
{
    return GetDistanceOfPointToLine(line, p) < 1e-8;
}

bool IsPointOnArcSweep(const TUserDefPoint& a, const TUserDefPoint& b, const TUserDefPoint& c, const TUserDefPoint& p)
{
    return GetCcwAngleAtCenter(a, p, c) - GetCcwAngleAtCenter(a, b, c) <= 1e-6 &&
           std::fabs(GetDistanceOfTwoPoint(c, p) - GetDistanceOfTwoPoint(c, a)) <= 0.001;
}

bool IsPointOnArcOfPoints(const TUserDefPoint& start, const TUserDefPoint& end, const TUserDefPoint& centre,
                          const TUserDefPoint& p, int direction)
{
    if (direction == 1)
        return IsPointOnArcSweep(start, end, centre, p);
    if (direction == -1)
        return IsPointOnArcSweep(end, start, centre, p);
    return false;
}

bool IsPointOnArcData(const TarcData& arc, const TUserDefPoint& p)
{
    return IsPointOnArcOfPoints(arc.pt1, arc.pt2, arc.po, p, arc.r < 0 ? -1 : 1);
}

int GetThreePointArcDirection(const TUserDefPoint& a, const TUserDefPoint& b, const TUserDefPoint& c)
{
    TUserDefPoint centre;
    double radius = 0;
    GetCircleOfThreePoints(a, b, c, centre, radius);
    return IsPointOnArcSweep(a, c, centre, b) ? 1 : -1;
}

void GetCircleOfThreePoints(const TUserDefPoint& a, const TUserDefPoint& b, const TUserDefPoint& c,
                            TUserDefPoint& centre, double& radius)
{
    const double dx1 = a.X - b.X, dy1 = a.Y - b.Y;
    const double dx2 = a.X - c.X, dy2 = a.Y - c.Y;
    const double k1 = -(dx1 * dx1 + dy1 * dy1);
    const double k2 = -(dx2 * dx2 + dy2 * dy2);
    // Collinear points have no circle; every branch below would divide by zero.
    if (dx1 * dy2 - dy1 * dx2 == 0)
        throw TarvolaError(kEquationError);
    double x = 0, y = 0;
    if (dx1 == 0) {
        y = -dy1 / 2;
        x = (k2 - 2 * dy2 * y) / (2 * dx2);
    } else if (dy1 == 0) {
        x = -dx1 / 2;
        y = (k2 - 2 * dx2 * x) / (2 * dy2);
    } else if (dx2 == 0) {
        y = -dy2 / 2;
        x = (k1 - 2 * dy1 * y) / (2 * dx1);
    } else if (dy2 == 0) {
        x = -dx2 / 2;
        y = (k1 - 2 * dx1 * x) / (2 * dy1);
    } else {
        SolveLinearEquations2(2 * dx1, 2 * dy1, 2 * dx2, 2 * dy2, k1, k2, x, y);
    }
    const TUserDefPoint res{a.X + x, a.Y + y};
    if (!std::isfinite(res.X) || !std::isfinite(res.Y))
        throw TarvolaError(kEquationError);
    radius = GetDistanceOfTwoPoint(res, a); // before centre, which may alias a
    centre = res;
}

void SolveLinearEquations2(double a1, double b1, double a2, double b2, double c1, double c2, double& x, double& y)
{
    const double d = a1 * b2 - b1 * a2;
    if (d == 0)
        throw TarvolaError(kEquationError);
    x = (c1 * b2 - b1 * c2) / d;
    y = (a1 * c2 - a2 * c1) / d;
}

bool IsSnapSkippedKind(int kind) { return kind == 8 || (kind >= 10001 && kind <= 10006) || (kind >= 60 && kind <= 63); }

TUserDefPoint GetNearestMylinesEndPoint(const TUserDefPoint& p)
{
    const TUserDefPoint from = p;
    TUserDefPoint res = from;
    double best = 1e10;
    ForEachMylinesLine([&](const TLine& line, int32_t) {
        if (IsSnapSkippedKind(line.LineGroupUseType))
            return;
        const TUserDefPoint s = GetLineStartPoint(line);
        const TUserDefPoint e = GetLineEndPoint(line);
        const double ds = GetDistanceOfTwoPoint(from, s);
        const double de = GetDistanceOfTwoPoint(from, e);
        if (ds * de == 0 || line.LineGroupUseType >= 10000)
            return;
        if (ds < best) {
            res = s;
            best = ds;
        }
        if (de < best) {
            res = e;
            best = de;
        }
    });
    return res;
}

TUserDefPoint SnapPointToMylinesEnd(TUserDefPoint p) { return GetNearestMylinesEndPoint(p); }

TLine GetNearestMylinesLine(const TLine& line, const TLines& store)
{
    const TUserDefPoint e = GetLineEndPoint(line);
    double best = 1e20;
    TLine res;
    res.lsDeleted = true;
    for (int c = 1; c <= store.LineNumber && c < store.Lines.size(); ++c) {
        const TLine& cand = store.Lines.at(c);
        if (IsGeometricSameLine(cand, line) || IsSnapSkippedKind(cand.LineGroupUseType))
            continue;
        const double d = GetDistanceOfTwoPoint(e, GetLineMiddlePoint(cand));
        if (d < best) {
            res = cand;
            res.lsDeleted = false;
            best = d;
        }
    }
    return res;
}

bool IsSameOrOppositeDirection(const TLine& line1, const TLine& line2)
{
    const double a1 = GetLineAngle(line1);
    const double a2 = GetLineAngle(line2);
    const double a2r = GetLineAngle(BuildReverseLine(line2));
    return std::fabs(a1 - a2) < 1e-6 || std::fabs(a1 - a2r) < 1e-6;
}

bool IsTouchingAtOneEnd(const TLine& line1, const TLine& line2)
{
    const TUserDefPoint s1 = GetLineStartPoint(line1), e1 = GetLineEndPoint(line1);
    const TUserDefPoint s2 = GetLineStartPoint(line2), e2 = GetLineEndPoint(line2);
    const int pairs =
        int(IsSamePoint(s1, s2)) + int(IsSamePoint(s1, e2)) + int(IsSamePoint(e1, s2)) + int(IsSamePoint(e1, e2));
    return pairs == 1;
}

bool IsCollinearJoint(const TLine& line1, const TLine& line2)
{
    return IsTouchingAtOneEnd(line1, line2) && IsSameOrOppositeDirection(line1, line2);
}

bool IsLineUpward(const TLine& line) { return line.Points[1].Y > line.Points[0].Y; }
