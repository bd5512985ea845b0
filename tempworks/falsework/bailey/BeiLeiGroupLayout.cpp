#include "BeiLeiGroupLayout.h"

#include "kernel/LineConstruct.h"
#include "lines/OlinesIntersections.h"
#include "objects/GeoObjects.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>

double CalculateDivisionPoint(double h1, double h2, double L, double E)
{
    const double a = L > 0 ? (h1 - h2) / L : 0;
    if (std::abs(a) < 1e-7)
        return h1 != 0 ? E / h1 : 0;
    return (std::sqrt(std::max(0.0, 4 * h2 * h2 + 8 * a * E)) - 2 * h2) / (2 * a);
}

namespace {

TPointsSet Crossings(const TOLines& outline, double x, double y)
{
    TPointsSet pts;
    GetLineOlinesCrossPoints(GetLineFromTwoPoint({x, y + 100}, {x, y - 100}), outline, pts);
    return pts;
}

} // namespace

QList<TUserDefPoint> GetEqualShareDivisionPoints(const TOLines& outline, int n, double area)
{
    if (n < 1)
        throw TarvolaError(QStringLiteral("贝雷组数量必须大于0，操作失败！"));
    const TLine bottom = GetOlinesBottomLine(outline);
    const double y = GetLineStartPoint(bottom).Y;
    QList<double> xs;
    for (qsizetype i = 1; i < outline.size(); ++i)
        for (const TUserDefPoint& p : {GetLineStartPoint(outline[i]), GetLineEndPoint(outline[i])})
            xs.append(p.X);
    std::sort(xs.begin(), xs.end());
    QList<double> sweep;
    for (double x : xs)
        if (sweep.isEmpty() || x - sweep.last() > 1e-4)
            sweep.append(x);
    if (sweep.size() < 2 || !(area > 0))
        throw TarvolaError(QStringLiteral("截面分割线没有面积，操作失败！"));

    QList<TUserDefPoint> points;
    const auto add = [&](const TUserDefPoint& p) {
        for (const TUserDefPoint& q : points)
            if (std::hypot(q.X - p.X, q.Y - p.Y) < 1e-4)
                return;
        points.append(p);
    };
    const auto lowest = [&](double x) {
        const TPointsSet pts = Crossings(outline, x, y);
        double low = y;
        for (qsizetype i = 1; i < pts.size(); ++i)
            low = i == 1 ? pts[i].Y : std::min(low, pts[i].Y);
        return TUserDefPoint{x, low};
    };
    const auto height = [&](double x, double& h) {
        const TPointsSet pts = Crossings(outline, x, y);
        if (pts.size() == 3)
            h = std::abs(pts[1].Y - pts[2].Y);
    };
    add(lowest(sweep.first()));
    const double share = area / n;
    double swept = 0, h1 = 0, h2 = 0;
    for (qsizetype j = 0; j + 1 < sweep.size(); ++j) {
        const double x1 = sweep[j] + 0.0002, x2 = sweep[j + 1] - 0.0002;
        height(x1, h1);
        height(x2, h2);
        const double L = sweep[j + 1] - sweep[j];
        swept += (h1 + h2) * L / 2;
        // Every share the piece completes ends at a division point of its own.
        while (swept - share > 1e-9 * area && int(points.size()) < n) {
            const double d = CalculateDivisionPoint(h1, h2, L, swept - share);
            add(lowest(sweep[j + 1] - d));
            swept -= share;
        }
    }
    const TUserDefPoint end = lowest(sweep.last());
    if (points.size() > 1 && std::abs(points.last().X - end.X) < 0.1)
        points.last() = end;
    else
        add(end);
    std::sort(points.begin(), points.end(), [](const TUserDefPoint& a, const TUserDefPoint& b) { return a.X < b.X; });
    return points;
}

int GetBlpTypeOfWidth(double width)
{
    if (width >= 1.4)
        return 2;
    if (width > 1.1)
        return 1;
    return 0;
}
