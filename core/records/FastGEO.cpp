#include "FastGEO.h"

#include "TarvolaError.h"

#include <algorithm>
#include <cmath>

namespace FastGEO {

namespace {

// The bounding box of a segment, edges included. The edges get the
// comparison tolerance, so that a point on a horizontal or vertical segment
// is not rejected for rounding noise that the cross-product test accepts.
bool InSegmentBox(double x1, double y1, double x2, double y2, double px, double py)
{
    return std::min(x1, x2) - Epsilon <= px && px <= std::max(x1, x2) + Epsilon && std::min(y1, y2) - Epsilon <= py &&
           py <= std::max(y1, y2) + Epsilon;
}

double CrossToPoint(double x1, double y1, double x2, double y2, double px, double py)
{
    return (x2 - x1) * (py - y1) - (px - x1) * (y2 - y1);
}

} // namespace

bool IsEqual(double val1, double val2, double epsilon)
{
    const double diff = val1 - val2;
    const bool byBounds = -epsilon <= diff && diff <= epsilon;
    const bool byAbs = std::fabs(diff) <= epsilon;
    if (byBounds != byAbs)
        throw EAssertionFailed(QStringLiteral("Error - Illogical error in equality check. (IsEqual)"));
    return byBounds;
}

bool IsEqual(double val1, double val2) { return IsEqual(val1, val2, Epsilon); }

bool NotEqual(double val1, double val2, double epsilon)
{
    const double diff = val1 - val2;
    const bool byBounds = !(-epsilon <= diff && diff <= epsilon);
    const bool byAbs = !(std::fabs(diff) <= epsilon);
    if (byBounds != byAbs)
        throw EAssertionFailed(QStringLiteral("Error - Illogical error in equality check. (NotEqual)"));
    return byBounds;
}

bool NotEqual(double val1, double val2) { return NotEqual(val1, val2, Epsilon); }

bool LessThanOrEqual(double val1, double val2) { return val1 < val2 || IsEqual(val1, val2); }

bool GreaterThanOrEqual(double val1, double val2) { return val1 > val2 || IsEqual(val1, val2); }

bool IsEqualZero(double value, double epsilon) { return std::fabs(value) <= epsilon; }

bool IsEqualZero(double value) { return IsEqualZero(value, Epsilon); }

bool IsSameCircle(const TCircle& c1, const TCircle& c2)
{
    return IsEqual(c1.x, c2.x) && IsEqual(c1.y, c2.y) && IsEqual(c1.Radius, c2.Radius);
}

int Orientation(double x1, double y1, double x2, double y2, double px, double py)
{
    const double d = CrossToPoint(x1, y1, x2, y2, px, py);
    if (d > 0)
        return 1;
    if (d < 0)
        return -1;
    return 0;
}

int OrientationByEpsilon(double x1, double y1, double x2, double y2, double px, double py)
{
    const double d = CrossToPoint(x1, y1, x2, y2, px, py);
    if (IsEqual(0, d))
        return 0;
    return d > 0 ? 1 : -1;
}

bool IsPointOnLeftSide(double px, double py, double x1, double y1, double x2, double y2)
{
    return (x2 - x1) * (py - y1) > (px - x1) * (y2 - y1);
}

bool IsPointOnRightSide(double px, double py, double x1, double y1, double x2, double y2)
{
    return (x2 - x1) * (py - y1) < (px - x1) * (y2 - y1);
}

bool Collinear(double x1, double y1, double x2, double y2, double x3, double y3)
{
    return IsEqual((x2 - x1) * (y3 - y1), (x3 - x1) * (y2 - y1));
}

bool RobustCollinear(double x1, double y1, double x2, double y2, double x3, double y3, double epsilon)
{
    // The line goes through the pair farthest apart; the remaining point is tested.
    const double d12 = LayDistance(x1, y1, x2, y2);
    const double d13 = LayDistance(x1, y1, x3, y3);
    const double d23 = LayDistance(x2, y2, x3, y3);
    double ax = x1, ay = y1, bx = x2, by = y2, px = x3, py = y3;
    if (d13 >= d12 && d13 >= d23) {
        bx = x3, by = y3, px = x2, py = y2;
    } else if (d23 >= d12 && d23 >= d13) {
        ax = x2, ay = y2, bx = x3, by = y3, px = x1, py = y1;
    }
    if (ax == bx && ay == by)
        return true; // all three points coincide
    return IsEqual(0, MinimumDistanceFromPointToLine(px, py, ax, ay, bx, by), epsilon);
}

bool IsPointCollinear(double x1, double y1, double x2, double y2, double px, double py, bool robust)
{
    if (!InSegmentBox(x1, y1, x2, y2, px, py))
        return false;
    if (robust)
        return RobustCollinear(x1, y1, x2, y2, px, py, 1e-16);
    return Collinear(x1, y1, x2, y2, px, py);
}

double Distance(double x1, double y1, double x2, double y2) { return std::sqrt(LayDistance(x1, y1, x2, y2)); }

double LayDistance(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    return dx * dx + dy * dy;
}

TUserDefPoint ClosestPointOnLineFromPoint(double x1, double y1, double x2, double y2, double px, double py)
{
    const double vx = x2 - x1;
    const double vy = y2 - y1;
    const double len2 = vx * vx + vy * vy;
    if (len2 == 0)
        return {x1, y1}; // a line of no length is its own only point
    const double t = (vx * (px - x1) + vy * (py - y1)) / len2;
    return {x1 + t * vx, y1 + t * vy};
}

TUserDefPoint ClosestPointOnSegment(double x1, double y1, double x2, double y2, double px, double py)
{
    const double vx = x2 - x1;
    const double vy = y2 - y1;
    const double len2 = vx * vx + vy * vy;
    if (len2 == 0)
        return {x1, y1};
    const double t = (vx * (px - x1) + vy * (py - y1)) / len2;
    if (t <= 0)
        return {x1, y1};
    if (t >= 1)
        return {x2, y2};
    return {x1 + t * vx, y1 + t * vy};
}

double MinimumDistanceFromPointToLine(double px, double py, double x1, double y1, double x2, double y2)
{
    const TUserDefPoint f = ClosestPointOnLineFromPoint(x1, y1, x2, y2, px, py);
    return Distance(px, py, f.X, f.Y);
}

double DistanceFromPointToSegment(double px, double py, double x1, double y1, double x2, double y2)
{
    const TUserDefPoint f = ClosestPointOnSegment(x1, y1, x2, y2, px, py);
    return Distance(px, py, f.X, f.Y);
}

TUserDefPoint ProjectPointTowards(double sx, double sy, double tx, double ty, double dist)
{
    const double d = Distance(sx, sy, tx, ty);
    if (d == 0)
        return {sx, sy}; // no direction to go
    return {sx + (tx - sx) * dist / d, sy + (ty - sy) * dist / d};
}

bool Circumcenter(double x1, double y1, double x2, double y2, double x3, double y3, double& cx, double& cy)
{
    const double t = 2 * ((x2 - x1) * (y3 - y2) - (y2 - y1) * (x3 - x2));
    if (IsEqual(0, t))
        return false;
    const double a = (x2 - x1) * (x2 + x1) + (y2 - y1) * (y2 + y1);
    const double b = (x3 - x1) * (x3 + x1) + (y3 - y1) * (y3 + y1);
    const double rx = ((y3 - y1) * a - (y2 - y1) * b) / t;
    const double ry = ((x2 - x1) * b - (x3 - x1) * a) / t;
    if (!std::isfinite(rx) || !std::isfinite(ry))
        return false;
    cx = rx;
    cy = ry;
    return true;
}

bool IsPointInCircle(double px, double py, const TCircle& c)
{
    return LayDistance(px, py, c.x, c.y) <= c.Radius * c.Radius;
}

bool CirclesIntersect(const TCircle& c1, const TCircle& c2)
{
    const double rs = c1.Radius + c2.Radius;
    return LayDistance(c1.x, c1.y, c2.x, c2.y) <= rs * rs;
}

bool IsCircleInsideCircle(const TCircle& c1, const TCircle& c2)
{
    return c2.Radius - (Distance(c1.x, c1.y, c2.x, c2.y) + c1.Radius) >= 0;
}

bool CircleIntersectionPoints(const TCircle& c1, const TCircle& c2, TUserDefPoint& p1, TUserDefPoint& p2)
{
    const double d = Distance(c1.x, c1.y, c2.x, c2.y);
    if (d == 0)
        return false; // concentric circles have no crossing points (or all of them)
    const double a = (c1.Radius * c1.Radius + d * d - c2.Radius * c2.Radius) / (2 * d);
    double h2 = c1.Radius * c1.Radius - a * a;
    if (IsEqualZero(h2))
        h2 = 0;
    else if (h2 < 0)
        return false;
    const double h = std::sqrt(h2);
    const double fx = c1.x + (c2.x - c1.x) * a / d;
    const double fy = c1.y + (c2.y - c1.y) * a / d;
    const double k = h / d;
    p1 = {fx + (c2.y - c1.y) * k, fy - (c2.x - c1.x) * k};
    p2 = {fx - (c2.y - c1.y) * k, fy + (c2.x - c1.x) * k};
    return true;
}

void SegmentCircleIntersectionPoints(double x1, double y1, double x2, double y2, const TCircle& c, int& count,
                                     TUserDefPoint& p1, TUserDefPoint& p2)
{
    count = 0;
    const bool inA = IsPointInCircle(x1, y1, c);
    const bool inB = IsPointInCircle(x2, y2, c);
    if (inA && inB) {
        count = 2;
        p1 = {x1, y1};
        p2 = {x2, y2};
        return;
    }
    const double r2 = c.Radius * c.Radius;
    if (inA || inB) {
        const TUserDefPoint f = ClosestPointOnLineFromPoint(x1, y1, x2, y2, c.x, c.y);
        const double h = Distance(c.x, c.y, f.X, f.Y);
        const double along = std::sqrt(std::max(0.0, r2 - h * h));
        const double ox = inA ? x2 : x1;
        const double oy = inA ? y2 : y1;
        count = 1;
        p1 = ProjectPointTowards(f.X, f.Y, ox, oy, along);
        return;
    }
    const TUserDefPoint f = ClosestPointOnSegment(x1, y1, x2, y2, c.x, c.y);
    if ((IsEqual(f.X, x1) && IsEqual(f.Y, y1)) || (IsEqual(f.X, x2) && IsEqual(f.Y, y2)))
        return;
    const double h = Distance(c.x, c.y, f.X, f.Y);
    if (c.Radius < h)
        return;
    if (IsEqual(c.Radius, h)) {
        count = 1;
        p1 = f;
        return;
    }
    count = 2;
    if (IsEqual(0, h)) {
        p1 = ProjectPointTowards(c.x, c.y, x1, y1, c.Radius);
        p2 = ProjectPointTowards(c.x, c.y, x2, y2, c.Radius);
        return;
    }
    const double along = std::sqrt(r2 - h * h);
    p1 = ProjectPointTowards(f.X, f.Y, x1, y1, along);
    p2 = ProjectPointTowards(f.X, f.Y, x2, y2, along);
}

bool IntersectSegments(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                       double& ix, double& iy)
{
    if (std::max(x1, x2) < std::min(x3, x4) || std::max(x3, x4) < std::min(x1, x2))
        return false;
    if (std::max(y1, y2) < std::min(y3, y4) || std::max(y3, y4) < std::min(y1, y2))
        return false;

    const double ax = x2 - x1, ay = y2 - y1;
    const double bx = x3 - x4, by = y3 - y4;
    const double cx = x1 - x3, cy = y1 - y3;
    const double f = ay * bx - ax * by;
    const double d = by * cx - bx * cy;
    const double e = ax * cy - ay * cx;
    const auto within = [f](double v) { return f > 0 ? (0 <= v && v <= f) : (f <= v && v <= 0); };
    if (!within(d) || !within(e))
        return false;

    if (NotEqual(0, f)) {
        const double t = d / f;
        ix = x1 + ax * t;
        iy = y1 + ay * t;
        return true;
    }
    // Collinear and overlapping: report an end point that both segments
    // share. The start of the second segment when it lies on the first,
    // else its end, else the first segment's start (then inside the second).
    const bool p3OnFirst = IsEqual(ay * cx, ax * cy) && InSegmentBox(x1, y1, x2, y2, x3, y3);
    const bool p4OnFirst = Collinear(x1, y1, x2, y2, x4, y4) && InSegmentBox(x1, y1, x2, y2, x4, y4);
    if (p3OnFirst) {
        ix = x3;
        iy = y3;
    } else if (p4OnFirst) {
        ix = x4;
        iy = y4;
    } else {
        ix = x1;
        iy = y1;
    }
    return true;
}

} // namespace FastGEO
