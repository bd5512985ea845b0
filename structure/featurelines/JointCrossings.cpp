#include "featurelines/JointCrossings.h"

#include "kernel/LineConstruct.h"
#include "lines/LineIntersections.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kSame = 1e-4;
constexpr double kProbeHalf = 1000, kProbeStep = 0.001;
} // namespace

QList<TUserDefPoint> GetJointCrossings(const TOLines& lines, double jointX, int side)
{
    const double x = jointX + (side > 0 ? kProbeStep : -kProbeStep);
    const TLine probe = GetLineFromTwoPoint({x, -kProbeHalf}, {x, kProbeHalf});
    QList<TUserDefPoint> points;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const TPointsSet p = GetLinesIntersectionPoints(probe, lines[i]);
        for (qsizetype k = 1; k < p.size(); ++k) {
            TUserDefPoint at{jointX, p[k].Y};
            if (!lines[i].IsArc()) {
                const TUserDefPoint a = GetLineStartPoint(lines[i]), b = GetLineEndPoint(lines[i]);
                if (std::abs(b.X - a.X) > 1e-12)
                    at.Y = a.Y + (b.Y - a.Y) * (jointX - a.X) / (b.X - a.X);
            }
            const bool repeated = std::any_of(points.begin(), points.end(),
                                              [&](const TUserDefPoint& q) { return std::abs(q.Y - at.Y) < kSame; });
            if (!repeated)
                points.append(at);
        }
    }
    std::sort(points.begin(), points.end(), [](const TUserDefPoint& a, const TUserDefPoint& b) { return a.Y < b.Y; });
    return points;
}
