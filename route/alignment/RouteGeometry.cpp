#include "alignment/RouteGeometry.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"

#include <algorithm>
#include <cmath>

namespace RouteGeo {

double ArcAngle(const TLine& line)
{
    const TUserDefPoint s = GetLineStartPoint(line), e = GetLineEndPoint(line);
    double ccw;
    if (GetDistanceOfTwoPoint(s, e) < 1e-9) {
        ccw = kTwoPi;
    } else {
        ccw = std::atan2(e.Y - line.po.Y, e.X - line.po.X) - std::atan2(s.Y - line.po.Y, s.X - line.po.X);
        while (ccw < 0)
            ccw += kTwoPi;
        while (ccw >= kTwoPi)
            ccw -= kTwoPi;
    }
    return line.r > 0 ? ccw : ccw - kTwoPi;
}

double LineLength(const TLine& line)
{
    if (!IsCurvedLine(line))
        return GetDistanceOfTwoPoint(GetLineStartPoint(line), GetLineEndPoint(line));
    return std::fabs(line.r) * std::fabs(ArcAngle(line));
}

double AzimuthOf(double dx, double dy)
{
    double a = std::atan2(dx, dy);
    if (a < 0)
        a += kTwoPi;
    return a;
}

double Azimuth(const TUserDefPoint& from, const TUserDefPoint& to) { return AzimuthOf(to.X - from.X, to.Y - from.Y); }

namespace {
// Tangent direction of an arc at one of its points, in the sense of travel.
double ArcTangentAzimuth(const TLine& arc, const TUserDefPoint& p)
{
    const double ux = p.X - arc.po.X, uy = p.Y - arc.po.Y;
    // Counter-clockwise travel turns the radius vector by +90 degrees.
    return arc.r > 0 ? AzimuthOf(-uy, ux) : AzimuthOf(uy, -ux);
}
} // namespace

double LineStartAzimuth(const TLine& line)
{
    if (IsCurvedLine(line))
        return ArcTangentAzimuth(line, GetLineStartPoint(line));
    return Azimuth(GetLineStartPoint(line), GetLineEndPoint(line));
}

double LineEndAzimuth(const TLine& line)
{
    if (IsCurvedLine(line))
        return ArcTangentAzimuth(line, GetLineEndPoint(line));
    return Azimuth(GetLineStartPoint(line), GetLineEndPoint(line));
}

TUserDefPoint PointAtLength(const TLine& line, double s)
{
    const TUserDefPoint a = GetLineStartPoint(line), b = GetLineEndPoint(line);
    if (!IsCurvedLine(line)) {
        const double len = GetDistanceOfTwoPoint(a, b);
        if (len == 0)
            return a;
        return {a.X + (b.X - a.X) * s / len, a.Y + (b.Y - a.Y) * s / len};
    }
    const double rr = std::fabs(line.r);
    const double a0 = std::atan2(a.Y - line.po.Y, a.X - line.po.X);
    const double t = a0 + (line.r > 0 ? 1 : -1) * s / rr;
    return {line.po.X + rr * std::cos(t), line.po.Y + rr * std::sin(t)};
}

QList<TLine> DividedLine(const TLine& line, int n)
{
    QList<TLine> pieces;
    const double len = LineLength(line);
    TUserDefPoint prev = GetLineStartPoint(line);
    for (int k = 1; k <= n; ++k) {
        TLine piece = line;
        piece.SetPoint(0, prev);
        const TUserDefPoint next = k == n ? GetLineEndPoint(line) : PointAtLength(line, len * k / n);
        piece.SetPoint(1, next);
        prev = next;
        pieces.append(piece);
    }
    return pieces;
}

double NormalizeOnce(double a)
{
    if (a > kTwoPi)
        a -= kTwoPi;
    else if (a < 0)
        a += kTwoPi;
    return a;
}

namespace {
bool OnArcSpan(const TLine& arc, double x, double y)
{
    const double phi = ArcAngle(arc);
    const TUserDefPoint s = GetLineStartPoint(arc);
    double t = std::atan2(y - arc.po.Y, x - arc.po.X) - std::atan2(s.Y - arc.po.Y, s.X - arc.po.X);
    if (phi < 0)
        t = -t;
    while (t < 0)
        t += kTwoPi;
    while (t >= kTwoPi)
        t -= kTwoPi;
    const double eps = 1e-12 * kTwoPi + 1e-9;
    return t <= std::fabs(phi) + eps || t >= kTwoPi - eps;
}
} // namespace

TUserDefRect Limit(const TOLines& o)
{
    bool first = true;
    TUserDefRect r;
    auto add = [&](double x, double y) {
        if (first) {
            r = {x, y, x, y};
            first = false;
            return;
        }
        r.Left = std::min(r.Left, x);
        r.Right = std::max(r.Right, x);
        r.Bottom = std::min(r.Bottom, y);
        r.Top = std::max(r.Top, y);
    };
    for (qsizetype i = 1; i < o.size(); ++i) {
        const TLine& l = o[i];
        add(l.Points[0].X, l.Points[0].Y);
        add(l.Points[1].X, l.Points[1].Y);
        if (IsCurvedLine(l)) {
            const double rr = std::fabs(l.r);
            const double px[4] = {l.po.X + rr, l.po.X, l.po.X - rr, l.po.X};
            const double py[4] = {l.po.Y, l.po.Y + rr, l.po.Y, l.po.Y - rr};
            for (int k = 0; k < 4; ++k)
                if (OnArcSpan(l, px[k], py[k]))
                    add(px[k], py[k]);
        }
    }
    return r;
}

QList<double> VerticalCrossings(const TOLines& o, double x, double y0, double y1)
{
    QList<double> ys;
    const double tol = 1e-9;
    for (qsizetype i = 1; i < o.size(); ++i) {
        const TLine& l = o[i];
        if (!IsCurvedLine(l)) {
            const double xa = l.Points[0].X, xb = l.Points[1].X;
            if (std::fabs(xb - xa) < 1e-12)
                continue; // a vertical line coincides with the probe
            if (x < std::min(xa, xb) - tol || x > std::max(xa, xb) + tol)
                continue;
            const double t = std::clamp((x - xa) / (xb - xa), 0.0, 1.0);
            const double y = l.Points[0].Y + t * (l.Points[1].Y - l.Points[0].Y);
            if (y >= y0 && y <= y1)
                ys.append(y);
            continue;
        }
        const double rr = std::fabs(l.r);
        const double dx = x - l.po.X;
        if (std::fabs(dx) > rr + tol)
            continue;
        const double h = std::sqrt(std::max(0.0, rr * rr - dx * dx));
        for (double y : {l.po.Y + h, l.po.Y - h}) {
            if (y >= y0 && y <= y1 && OnArcSpan(l, x, y)) {
                ys.append(y);
                break;
            }
        }
    }
    return ys;
}

} // namespace RouteGeo
