#pragma once
// IsSamePoint and IsGeometricSameLine answered without a call where the
// answer is plain, for loops testing many pairs: the same answers, always.
// IsSamePoint takes points as the same when their distance, the root of
// s = dx² + dy², is below 1e-4. The root is rounded correctly and grows with
// s, so s below 0.99e-8 (a root below 0.995e-4 before rounding) means the
// same, s above 1.01e-8 (a root above 1.004e-4) not; only between the two,
// and for s not a number, is the full test asked.
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTests.h"
#include "records/PubTypes.h"

#include <algorithm>
#include <cmath>

inline bool IsSamePointQuick(const TUserDefPoint& p, const TUserDefPoint& q)
{
    const double dx = p.X - q.X;
    const double dy = p.Y - q.Y;
    const double s = dx * dx + dy * dy;
    if (s < 0.99e-8)
        return true;
    if (s > 1.01e-8)
        return false;
    return IsSamePoint(p, q);
}

// Unless both are arcs, lines are the same only when exactly two of the four
// pairs of their ends are the same points: otherwise the answer is no
// without the full test.
inline bool IsGeometricSameLineQuick(const TLine& a, const TLine& b)
{
    if (std::fabs(a.r) >= 1e-7 && std::fabs(b.r) >= 1e-7)
        return IsGeometricSameLine(a, b);
    const TUserDefPoint s1 = a.Points[0].GetPoint2D(), e1 = a.Points[1].GetPoint2D();
    const TUserDefPoint s2 = b.Points[0].GetPoint2D(), e2 = b.Points[1].GetPoint2D();
    const int pairs = int(IsSamePointQuick(s1, s2)) + int(IsSamePointQuick(s1, e2)) + int(IsSamePointQuick(e1, s2)) +
                      int(IsSamePointQuick(e1, e2));
    return pairs == 2 && IsGeometricSameLine(a, b);
}

// GetLineLength(l) < 1e-6 (the test of AppendLineToOlines), for a straight
// line without the root where the square of the length is 1 % clear of
// 1e-12: the root is rounded correctly and grows with the square.
inline bool IsShorterThanKept(const TLine& l)
{
    if (l.r == 0) {
        const double dx = l.Points[0].X - l.Points[1].X;
        const double dy = l.Points[0].Y - l.Points[1].Y;
        const double s = dx * dx + dy * dy;
        if (s < 0.99e-12)
            return true;
        if (s > 1.01e-12)
            return false;
    }
    return GetLineLength(l) < 1e-6;
}

// IsPointOnLineOrArc, answered no at once for a point well outside a
// straight line's box: the test takes a point as on the line when it is
// within 1e-4 of an end or of the point of the line at its distance from
// the start, which lies in the box but for the rounding (about 1e-16 times
// the coordinates). A point or line with a coordinate that is not a number
// gets the full test.
inline bool IsPointOnLineOrArcQuick(const TUserDefPoint& p, const TLine& l)
{
    if (l.r == 0) {
        const TUserDefPoint a = l.Points[0].GetPoint2D(), b = l.Points[1].GetPoint2D();
        const double pad = 1.5e-4 + 1e-12 * (std::fabs(a.X) + std::fabs(a.Y) + std::fabs(b.X) + std::fabs(b.Y));
        if (p.X < std::min(a.X, b.X) - pad || p.X > std::max(a.X, b.X) + pad || p.Y < std::min(a.Y, b.Y) - pad ||
            p.Y > std::max(a.Y, b.Y) + pad)
            return false;
    }
    return IsPointOnLineOrArc(p, l);
}
