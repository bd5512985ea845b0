#include "kernel/LineRelations.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTests.h"
#include "kernel/LineTransform.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>

namespace {

// The lines of an object joined end to end into one chain (reversed where
// needed), starting from line 1; empty when they do not form one.
TOLines chainOf(const TOLines& o)
{
    QList<TLine> rest;
    for (qsizetype i = 1; i < o.size(); ++i)
        rest.append(o.at(i));
    if (rest.isEmpty())
        return {};
    QList<TLine> chain{rest.takeFirst()};
    while (!rest.isEmpty()) {
        bool found = false;
        for (qsizetype i = 0; i < rest.size() && !found; ++i) {
            const TLine& cand = rest.at(i);
            if (IsSamePoint(GetLineEndPoint(chain.last()), GetLineStartPoint(cand))) {
                chain.append(cand);
            } else if (IsSamePoint(GetLineEndPoint(chain.last()), GetLineEndPoint(cand))) {
                chain.append(BuildReverseLine(cand));
            } else if (IsSamePoint(GetLineStartPoint(chain.first()), GetLineEndPoint(cand))) {
                chain.prepend(cand);
            } else if (IsSamePoint(GetLineStartPoint(chain.first()), GetLineStartPoint(cand))) {
                chain.prepend(BuildReverseLine(cand));
            } else {
                continue;
            }
            rest.removeAt(i);
            found = true;
        }
        if (!found)
            return {};
    }
    TOLines res{TLine()};
    res.append(chain);
    return res;
}

// The area enclosed by a closed chain, arcs taken as 200 chords each.
double closedChainArea(const TOLines& chain)
{
    double sum = 0;
    for (qsizetype i = 1; i < chain.size(); ++i) {
        const TLine& line = chain.at(i);
        const int pieces = IsCurvedLine(line) ? 200 : 1;
        const double len = GetLineLength(line);
        TUserDefPoint a = GetLineStartPoint(line);
        for (int k = 1; k <= pieces; ++k) {
            const TUserDefPoint b =
                k == pieces ? GetLineEndPoint(line) : GetPointOfLineAtLength(line, len * k / pieces);
            sum += a.X * b.Y - b.X * a.Y;
            a = b;
        }
    }
    return std::fabs(sum) / 2;
}

} // namespace

double GetIncludedAngleOfThreePoints(const TUserDefPoint& a, const TUserDefPoint& b, const TUserDefPoint& c)
{
    const double d = std::fabs(GetAngleOfTwoPoint(b, c) - GetAngleOfTwoPoint(b, a));
    return d > kPi ? 2 * kPi - d : d;
}

double GetTriangleAngleBySides(double b, double c, double a)
{
    double f = (b * b + c * c - a * a) / (2 * b * c);
    if (std::fabs(f) <= 1)
        return std::acos(f);
    f = RoundToDigits(f, 6);
    // Sides that form no triangle (or a zero side) have no angle.
    if (!(std::fabs(f) <= 1))
        throw TarvolaError(QStringLiteral("三角形边长有误，无法计算角度！"));
    return std::acos(f);
}

double GetAngleOfTriangleFromThreePoint(const TUserDefPoint& a, const TUserDefPoint& b, const TUserDefPoint& c)
{
    const double ab = GetDistanceOfTwoPoint(a, b);
    const double ac = GetDistanceOfTwoPoint(a, c);
    if (ab < 1e-6 || ac < 1e-6)
        throw TarvolaError(QStringLiteral("计算有误(GetAngleOfTriangleFromThreePoint)，操作失败!"));
    return GetTriangleAngleBySides(ab, ac, GetDistanceOfTwoPoint(b, c));
}

double GetMinAngleOfTwoLines(const TLine& line1, const TLine& line2)
{
    const TPointsSet x = GetExtendedLinesIntersection(line1, line2);
    if (x.size() < 2)
        return 0;
    const TUserDefPoint p = x.at(1);
    const TUserDefPoint s1 = GetLineStartPoint(line1), e1 = GetLineEndPoint(line1);
    const TUserDefPoint s2 = GetLineStartPoint(line2), e2 = GetLineEndPoint(line2);
    const TUserDefPoint pairs[4][2] = {{s1, s2}, {e1, s2}, {e1, e2}, {s1, e2}};
    double best = 1e30;
    for (const auto& pair : pairs) {
        if (GetDistanceOfTwoPoint(pair[0], p) < 1e-6 || GetDistanceOfTwoPoint(pair[1], p) < 1e-6)
            continue;
        best = std::min(best, GetAngleOfTriangleFromThreePoint(p, pair[0], pair[1]));
    }
    return best;
}

double GetStartPointDistanceToLine(const TLine& line1, const TLine& line2)
{
    return GetDistanceOfPointToLine(line2, GetLineStartPoint(line1));
}

double GetArcLengthToPoint(const TUserDefPoint& p, const TLine& line)
{
    const TUserDefPoint s = GetLineStartPoint(line);
    if (std::fabs(line.r) < 1e-7)
        return GetDistanceOfTwoPoint(s, p);
    if (IsSamePoint(p, s))
        return 0;
    TLine part = line;
    part.SetPoint(1, p);
    return GetLineLength(part);
}

bool IsLineOnLine(const TLine& line1, const TLine& line2)
{
    return IsPointOnLineOrArc(GetLineStartPoint(line1), line2) && IsPointOnLineOrArc(GetLineEndPoint(line1), line2);
}

namespace {

// The projection of a line with 3D ends on a coordinate plane (0 plan XY, 1 XZ, 2 YZ).
TLine projected(const TLine& line, int plane)
{
    if (plane == 0)
        return line;
    TUserDefPoint3D s, e;
    GetLine3DEndPoints(line, s, e);
    if (plane == 1)
        return GetLineFromTwoPoint({s.X, s.Z}, {e.X, e.Z});
    return GetLineFromTwoPoint({s.Y, s.Z}, {e.Y, e.Z});
}

} // namespace

bool IsLine3DOnLine(const TLine& line1, const TLine& line2)
{
    for (int plane = 0; plane < 3; ++plane)
        if (!IsLineOnLine(projected(line1, plane), projected(line2, plane)))
            return false;
    return true;
}

bool IsOppositeDirectionLines(const TLine& line1, const TLine& line2)
{
    return IsParallelStraightLines(line1, line2) && std::fabs(GetLineAngle(line1) - GetLineAngle(line2)) >= 1e-5;
}

bool GetCommonPointOfTwoLines(const TLine& line1, const TLine& line2, TUserDefPoint& p)
{
    const TUserDefPoint s1 = GetLineStartPoint(line1), e1 = GetLineEndPoint(line1);
    const TUserDefPoint s2 = GetLineStartPoint(line2), e2 = GetLineEndPoint(line2);
    if (IsSamePoint(e1, s2))
        p = e1;
    else if (IsSamePoint(s1, s2))
        p = s1;
    else if (IsSamePoint(e1, e2))
        p = e1;
    else if (IsSamePoint(s1, e2))
        p = s1;
    else
        return false;
    return true;
}

void OrientTwoConnectedLines(TLine& line1, TLine& line2)
{
    const TUserDefPoint s1 = GetLineStartPoint(line1), e1 = GetLineEndPoint(line1);
    const TUserDefPoint s2 = GetLineStartPoint(line2), e2 = GetLineEndPoint(line2);
    if (IsSamePoint(e1, s2))
        return;
    if (IsSamePoint(s1, s2)) {
        line1 = BuildReverseLine(line1);
    } else if (IsSamePoint(e1, e2)) {
        line2 = BuildReverseLine(line2);
    } else if (IsSamePoint(s1, e2)) {
        line1 = BuildReverseLine(line1);
        line2 = BuildReverseLine(line2);
    }
}

bool IsPointInTriangleOlines(const TUserDefPoint& p, const TOLines& o)
{
    const TOLines t = chainOf(o);
    if (t.size() < 4)
        return false;
    const double area = closedChainArea(t);
    double parts = 0;
    for (int i = 1; i <= 3; ++i) {
        const TLine& side = t.at(i);
        TOLines tri{TLine(), side, GetLineFromTwoPoint(GetLineEndPoint(side), p),
                    GetLineFromTwoPoint(p, GetLineStartPoint(side))};
        parts += closedChainArea(tri);
    }
    return std::fabs(area - parts) < 1e-4;
}

void GetMylinesNearestStraightLineFoot(const TUserDefPoint& p, TLine& line, TUserDefPoint& q)
{
    const TUserDefPoint from = p;
    line.lsDeleted = true;
    q = from;
    double best = 1e30;
    ForEachMylinesLine([&](const TLine& cand, int32_t group) {
        if (cand.r != 0)
            return;
        const TLine k = GetPerpendicularLineFromPoint(from, cand);
        if (k.lsDeleted)
            return;
        const double len = GetLineLength(k);
        if (len < best) {
            line = cand;
            line.LineGroupXh = group;
            line.lsDeleted = false;
            q = GetLineEndPoint(k);
            best = len;
        }
    });
}

TLine GetLineProjectionOnX(const TLine& line)
{
    TLine res = line;
    const double c = std::cos(GetLineAngle(line)) * GetLineLength(line);
    if (std::fabs(c) < 1e-5) {
        res.lsDeleted = true;
        return res;
    }
    const TUserDefPoint s = GetLineStartPoint(line);
    return SetLineEndPoint({s.X + c, s.Y}, res);
}

TLine GetLineProjectionOnY(const TLine& line)
{
    TLine res = line;
    const double c = std::sin(GetLineAngle(line)) * GetLineLength(line);
    if (std::fabs(c) < 1e-5) {
        res.lsDeleted = true;
        return res;
    }
    const TUserDefPoint s = GetLineStartPoint(line);
    return SetLineEndPoint({s.X, s.Y + c}, res);
}

namespace {
TUserDefPoint Offset(const TUserDefPoint& p, double dx, double dy) { return {p.X + dx, p.Y + dy}; }
} // namespace

TPointsSet GetPerpendicularCandidatePoints(const TUserDefPoint& p, const TLine& line)
{
    if (IsPointOnLineOrArc(p, line))
        return {p};
    if (IsCurvedLine(line)) {
        const double d = GetDistanceOfTwoPoint(p, line.po);
        if (d < 1e-12)
            return {};
        const double k = std::fabs(line.r) / d;
        const double ux = (p.X - line.po.X) * k, uy = (p.Y - line.po.Y) * k;
        return {Offset(line.po, ux, uy), Offset(line.po, -ux, -uy)};
    }
    // The projection on the infinite line: exact where the difference of two
    // squared distances would lose the digits of a far or long line.
    const TUserDefPoint a = GetLineStartPoint(line), b = GetLineEndPoint(line);
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double len2 = dx * dx + dy * dy;
    if (len2 == 0)
        return {};
    const double t = ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / len2;
    return {Offset(a, dx * t, dy * t)};
}

TPointsSet GetPerpendicularPointsOnLine(const TUserDefPoint& p, const TLine& line)
{
    TPointsSet feet{TUserDefPoint{}};
    for (const TUserDefPoint& f : GetPerpendicularCandidatePoints(p, line))
        if (IsPointOnLineOrArc(f, line))
            feet.append(f);
    return feet;
}

TUserDefPoint GetFootPointOnLine(const TUserDefPoint& p, const TLine& line)
{
    const TPointsSet c = GetPerpendicularCandidatePoints(p, line);
    return c.isEmpty() ? p : c.first();
}

TLine GetPerpendicularLineFromPoint(const TUserDefPoint& p, const TLine& line)
{
    TLine res;
    res.lsDeleted = true;
    if (std::fabs(line.r) >= 1e-8) {
        // Arc: the foot on the ray from the centre through p, when the arc
        // holds it.
        const double d = GetDistanceOfTwoPoint(p, line.po);
        if (d < 1e-12)
            return res;
        const double k = std::fabs(line.r) / d;
        const TUserDefPoint foot = Offset(line.po, (p.X - line.po.X) * k, (p.Y - line.po.Y) * k);
        if (IsPointOnLineOrArc(foot, line))
            res = GetLineFromTwoPoint(p, foot);
        return res;
    }
    // A line of no length has no direction, hence no foot; a point on the
    // infinite line has none either.
    if (GetLineLength(line) == 0 || GetDistanceOfPointToLine(line, p) < 1e-8)
        return res;
    const TUserDefPoint foot = GetPerpendicularCandidatePoints(p, line).constFirst();
    res = GetLineFromTwoPoint(p, foot);
    res.lsDeleted = !IsPointOnLineOrArc(foot, line);
    return res;
}
