#include "piers/TieLuYouxian.h"

#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>
#include <numbers>

namespace {
double Azimuth(const TUserDefPoint& a, const TUserDefPoint& b)
{
    double az = std::atan2(b.X - a.X, b.Y - a.Y);
    if (az < 0)
        az += 2 * std::numbers::pi;
    return az;
}
} // namespace

double RightLineTurnAngle(double a1, double a2)
{
    double d = std::fmod(a2 - a1, 2 * std::numbers::pi);
    if (d > std::numbers::pi)
        d -= 2 * std::numbers::pi;
    if (d <= -std::numbers::pi)
        d += 2 * std::numbers::pi;
    return d;
}

TOLines OffsetRightLinePolyline(const TOLines& left, const QList<double>& spacing)
{
    const qsizetype n = left.size() - 1;
    if (n != spacing.size())
        throw TarvolaError(QStringLiteral("左线交点转折线数与右线不相同，操作失败"));
    TOLines o = left;
    QList<double> az(n);
    for (qsizetype i = 1; i <= n; ++i) {
        const TUserDefPoint s = o[i].ExtractPoint(0), e = o[i].ExtractPoint(1);
        const double len = std::hypot(e.X - s.X, e.Y - s.Y);
        if (len == 0)
            throw TarvolaError(QStringLiteral("左线第%1条转折线长度为0，操作失败").arg(i));
        // The right of a direction (dx, dy) is (dy, −dx).
        const double d = spacing[i - 1], ux = (e.Y - s.Y) / len * d, uy = -(e.X - s.X) / len * d;
        o[i].SetPoint(0, {s.X + ux, s.Y + uy});
        o[i].SetPoint(1, {e.X + ux, e.Y + uy});
        az[i - 1] = Azimuth(s, e);
    }
    for (qsizetype i = 1; i < n; ++i) {
        const double d = spacing[i - 1];
        const double leftR = GetLineValue(o[i], QStringLiteral("r2="));
        const bool rightTurn = RightLineTurnAngle(az[i - 1], az[i]) > 0;
        const double r = rightTurn ? leftR - d : leftR + d;
        // A spacing as large as the radius on the inside of the curve leaves the right line no curve.
        if (leftR > 0 && !(r > 0))
            throw TarvolaError(QStringLiteral("第%1个交点处右线半径为%2%3%4=%5，不大于0，无法生成右线，请检查线间距")
                                   .arg(i)
                                   .arg(FloatToStr(leftR), r < leftR ? QStringLiteral("-") : QStringLiteral("+"),
                                        FloatToStr(std::fabs(r - leftR)), FloatToStr(r)));
        SetLineValue(o[i], QStringLiteral("r2="), r);
        SetLineValue(o[i + 1], QStringLiteral("r1="), r);
        // The corner: the crossing of the two moved lines extended.
        const TUserDefPoint p1 = o[i].ExtractPoint(0), p2 = o[i].ExtractPoint(1);
        const TUserDefPoint q1 = o[i + 1].ExtractPoint(0), q2 = o[i + 1].ExtractPoint(1);
        const double ax = p2.X - p1.X, ay = p2.Y - p1.Y, bx = q2.X - q1.X, by = q2.Y - q1.Y;
        const double den = ax * by - ay * bx;
        TUserDefPoint c = p2;
        if (std::fabs(den) > 1e-12 * std::hypot(ax, ay) * std::hypot(bx, by)) {
            const double t = ((q1.X - p1.X) * by - (q1.Y - p1.Y) * bx) / den;
            c = {p1.X + t * ax, p1.Y + t * ay};
        } else if (std::fabs(spacing[i] - d) > 1e-9) {
            throw TarvolaError(QStringLiteral("第%1、%2条转折线共线而线间距不同，无法求右线交点").arg(i).arg(i + 1));
        }
        o[i].SetPoint(1, c);
        o[i + 1].SetPoint(0, c);
    }
    return o;
}

TJDRouteResult BuildRightLineRoute(const TOLines& left, const QList<double>& spacing)
{
    const TOLines o = OffsetRightLinePolyline(left, spacing);
    QList<TJDPoint> rows;
    const auto key = [](const TLine& l, const char* k) { return std::fabs(GetLineValue(l, QString::fromLatin1(k))); };
    for (qsizetype i = 1; i < o.size(); ++i) {
        const TUserDefPoint s = o[i].ExtractPoint(0);
        rows.append({s.X, s.Y, key(o[i], "r1="), key(o[i], "ls1="), key(o[i], "ls21=")});
    }
    const TLine& last = o.last();
    rows.append(
        {last.ExtractPoint(1).X, last.ExtractPoint(1).Y, key(last, "r2="), key(last, "ls2="), key(last, "ls22=")});
    TJDRouteOptions options;
    options.Road = true;
    options.StartKm = QStringLiteral("0");
    options.StartM = QStringLiteral("0");
    TJDRouteResult result = BuildRouteFromJDTable(rows, o[0], TOLines(), options);
    for (qsizetype i = 1; i < result.Route.size(); ++i)
        result.Route[i].LineColor = 0x008000;
    if (result.Route.size() > 1)
        SetLineValue(result.Route[1], QStringLiteral("YX="), 1);
    return result;
}
