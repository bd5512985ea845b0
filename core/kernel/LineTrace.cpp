#include "kernel/LineTrace.h"

#include <cmath>

QList<QPointF> TraceLinePoints(const TLine& l, double straightTolerance, bool circlesCounterClockwise)
{
    const QPointF a(l.Points[0].X, l.Points[0].Y), b(l.Points[1].X, l.Points[1].Y);
    if (std::fabs(l.r) <= straightTolerance)
        return {a, b};
    const double a0 = std::atan2(a.y() - l.po.Y, a.x() - l.po.X);
    double sweep = std::atan2(b.y() - l.po.Y, b.x() - l.po.X) - a0;
    const double twoPi = 2 * std::acos(-1.0);
    if (circlesCounterClockwise && l.IsCircle())
        sweep = twoPi;
    else if (l.r > 0 && sweep <= 0)
        sweep += twoPi;
    else if (l.r < 0 && sweep >= 0)
        sweep -= twoPi;
    QList<QPointF> pts;
    for (int i = 0; i <= 48; ++i) {
        const double t = a0 + sweep * i / 48;
        pts << QPointF(l.po.X + std::fabs(l.r) * std::cos(t), l.po.Y + std::fabs(l.r) * std::sin(t));
    }
    return pts;
}
