#pragma once
// Outlines shared by the tunnel tests: drawn contours built from points and
// arcs, and measures of a chain that do not use the code under test.
#include "kernel/LineBasics.h"
#include "records/GEOUnit.h"
#include "records/PubTypes.h"

#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace tunnel_test {

inline TLine Seg(double x1, double y1, double x2, double y2)
{
    return TLineHelper::GetLineFromTwoPoint({x1, y1}, {x2, y2});
}

// Arc from a to b about c, counter-clockwise for r > 0.
inline TLine Arc(TUserDefPoint a, TUserDefPoint b, TUserDefPoint c, double r)
{
    TLine l = TLineHelper::GetLineFromTwoPoint(a, b);
    l.po = c;
    l.r = r;
    return l;
}

inline TOLines Obj(std::initializer_list<TLine> lines)
{
    TOLines o;
    for (const TLine& l : lines)
        AppendLineToOlines(o, l);
    return o;
}

// Horseshoe: flat invert from (-w, 0) to (w, 0), walls up to y = s, a half
// circle of radius w about (0, s) as the arch.
inline TOLines Horseshoe(double w = 5, double s = 3)
{
    return Obj({Seg(-w, 0, w, 0), Seg(w, 0, w, s), Arc({w, s}, {-w, s}, {0, s}, w), Seg(-w, s, -w, 0)});
}

// Three-centre arch: crown arc of radius R about (0, 0) from +60° to 120°,
// side arcs of radius r about the points at distance R − r on the 60° and
// 120° rays, ending on the horizontal through their centres; walls and a flat
// invert at y = −d.
inline TOLines ThreeCentreArch(double R = 6, double r = 3, double d = 2)
{
    const double a60 = M_PI / 3;
    const TUserDefPoint cr{(R - r) * std::cos(a60), (R - r) * std::sin(a60)};
    const TUserDefPoint cl{-cr.X, cr.Y};
    const TUserDefPoint pr{R * std::cos(a60), R * std::sin(a60)}, pl{-pr.X, pr.Y};
    const TUserDefPoint sr{cr.X + r, cr.Y}, sl{cl.X - r, cl.Y};
    return Obj({Seg(sl.X, -d, sr.X, -d), Seg(sr.X, -d, sr.X, sr.Y), Arc(sr, pr, cr, r), Arc(pr, pl, {0, 0}, R),
                Arc(pl, sl, cl, r), Seg(sl.X, sl.Y, sl.X, -d)});
}

// Rectangle of width 2w and height h standing on y = 0, its top corners cut
// by chamfers of leg c.
inline TOLines ChamferedRectangle(double w = 4, double h = 6, double c = 1)
{
    return Obj({Seg(-w, 0, w, 0), Seg(w, 0, w, h - c), Seg(w, h - c, w - c, h), Seg(w - c, h, -w + c, h),
                Seg(-w + c, h, -w, h - c), Seg(-w, h - c, -w, 0)});
}

// The chain as points, every arc cut into chords no longer than step.
inline QPolygonF Chorded(const TOLines& o, double step)
{
    QPolygonF poly;
    for (qsizetype i = 1; i < o.size(); ++i) {
        const TLine& l = o[i];
        const double len = TLineHelper::GetLength(l);
        const int n = l.IsArc() ? std::max(1, int(std::ceil(len / step))) : 1;
        for (int k = 0; k < n; ++k) {
            const TUserDefPoint p = TLineHelper::GetPointOnLine(l, len * k / n);
            poly << QPointF(p.X, p.Y);
        }
    }
    return poly;
}

// Signed area of a closed point ring (positive counter-clockwise).
inline double RingArea(const QPolygonF& p)
{
    double a = 0;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QPointF& u = p[i];
        const QPointF& v = p[(i + 1) % p.size()];
        a += u.x() * v.y() - v.x() * u.y();
    }
    return a / 2;
}

// Total area of the rings of a path (the result of a clipping).
inline double PathArea(const QPainterPath& p)
{
    double a = 0;
    for (const QPolygonF& ring : p.toSubpathPolygons())
        a += std::fabs(RingArea(ring));
    return a;
}

inline QPainterPath PathOf(const QPolygonF& ring)
{
    QPainterPath p;
    p.addPolygon(ring);
    p.closeSubpath();
    return p;
}

} // namespace tunnel_test
