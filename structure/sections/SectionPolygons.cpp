#include "sections/SectionPolygons.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "records/GEOUnit.h"
#include "sections/ClosedOutlines.h"

#include <algorithm>
#include <cmath>

// The loop as a polygon walked head to tail, each arc in 36 pieces.
TOutlinePolygon OutlineLoopPolygon(const TOLines& loop)
{
    TOutlinePolygon poly;
    if (loop.size() < 2)
        return poly;
    TUserDefPoint cur = GetLineStartPoint(loop[1]);
    if (loop.size() > 2) {
        // Start where line 1 leaves towards line 2.
        const TUserDefPoint s = GetLineStartPoint(loop[1]), e = GetLineEndPoint(loop[1]);
        const TUserDefPoint s2 = GetLineStartPoint(loop[2]), e2 = GetLineEndPoint(loop[2]);
        if (std::min(GetDistanceOfTwoPoint(s, s2), GetDistanceOfTwoPoint(s, e2)) <
            std::min(GetDistanceOfTwoPoint(e, s2), GetDistanceOfTwoPoint(e, e2)))
            cur = e;
    }
    for (qsizetype i = 1; i < loop.size(); ++i) {
        const TLine& l = loop[i];
        const bool forward =
            GetDistanceOfTwoPoint(cur, GetLineStartPoint(l)) <= GetDistanceOfTwoPoint(cur, GetLineEndPoint(l));
        const TLine w = forward ? l : BuildReverseLine(l);
        // Arcs in pieces of at most half a degree: the chords then cut off
        // less than 1e-5 of a circle's area.
        const int pieces =
            IsCurvedLine(w) ? std::max(36, int(std::ceil(GetLineLength(w) / std::abs(w.r) / (kPi / 360)))) : 1;
        const double len = GetLineLength(w);
        for (int k = 0; k < pieces; ++k)
            poly.append(pieces == 1 ? GetLineStartPoint(w) : GetPointOfLineAtLength(w, len * k / pieces));
        cur = GetLineEndPoint(w);
    }
    return poly;
}

double PolygonSignedArea(const TOutlinePolygon& p)
{
    double a = 0;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const TUserDefPoint& u = p[i];
        const TUserDefPoint& v = p[(i + 1) % p.size()];
        a += u.X * v.Y - v.X * u.Y;
    }
    return a / 2;
}

TUserDefPoint PolygonCentroid(const TOutlinePolygon& p)
{
    const double a = PolygonSignedArea(p);
    double cx = 0, cy = 0;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const TUserDefPoint& u = p[i];
        const TUserDefPoint& v = p[(i + 1) % p.size()];
        const double c = u.X * v.Y - v.X * u.Y;
        cx += (u.X + v.X) * c;
        cy += (u.Y + v.Y) * c;
    }
    return a == 0 ? (p.isEmpty() ? TUserDefPoint() : p[0]) : TUserDefPoint(cx / (6 * a), cy / (6 * a));
}

bool PolygonContains(const TOutlinePolygon& p, const TUserDefPoint& q)
{
    bool in = false;
    for (qsizetype i = 0, j = p.size() - 1; i < p.size(); j = i++)
        if ((p[i].Y > q.Y) != (p[j].Y > q.Y) && q.X < (p[j].X - p[i].X) * (q.Y - p[i].Y) / (p[j].Y - p[i].Y) + p[i].X)
            in = !in;
    return in;
}

// A point just inside the polygon next to the middle of its first edge
// (a centroid can lie in a hole, or in another loop of the same centre).
namespace {
TUserDefPoint PointJustInside(const TOutlinePolygon& p)
{
    if (p.size() < 3)
        return p.isEmpty() ? TUserDefPoint() : p[0];
    const TUserDefPoint& a = p[0];
    const TUserDefPoint& b = p[1];
    const double len = std::hypot(b.X - a.X, b.Y - a.Y);
    if (len == 0)
        return a;
    const double side = PolygonSignedArea(p) > 0 ? 1 : -1; // interior on the left of a counter-clockwise walk
    const double e = 1e-6 * len;
    return {(a.X + b.X) / 2 - side * (b.Y - a.Y) / len * e, (a.Y + b.Y) / 2 + side * (b.X - a.X) / len * e};
}

// The part of the polygon at or above y0.
} // namespace

TOutlinePolygon ClipPolygonAbove(const TOutlinePolygon& p, double y0)
{
    TOutlinePolygon r;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const TUserDefPoint& a = p[i];
        const TUserDefPoint& b = p[(i + 1) % p.size()];
        const bool ina = a.Y >= y0, inb = b.Y >= y0;
        if (ina)
            r.append(a);
        if (ina != inb) {
            const double t = (y0 - a.Y) / (b.Y - a.Y);
            r.append({a.X + t * (b.X - a.X), y0});
        }
    }
    return r;
}

// Length of the line y = y0 inside the polygon.
double PolygonChordAtY(const TOutlinePolygon& p, double y0)
{
    QList<double> xs;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const TUserDefPoint& a = p[i];
        const TUserDefPoint& b = p[(i + 1) % p.size()];
        if ((a.Y > y0) != (b.Y > y0))
            xs.append(a.X + (y0 - a.Y) * (b.X - a.X) / (b.Y - a.Y));
    }
    std::sort(xs.begin(), xs.end());
    double len = 0;
    for (qsizetype i = 0; i + 1 < xs.size(); i += 2)
        len += xs[i + 1] - xs[i];
    return len;
}

TOutlinePolygon ClipPolygonAtX(const TOutlinePolygon& p, double x0, bool keepRight)
{
    TOutlinePolygon r;
    const auto inside = [&](const TUserDefPoint& q) { return keepRight ? q.X >= x0 : q.X <= x0; };
    for (qsizetype i = 0; i < p.size(); ++i) {
        const TUserDefPoint& a = p[i];
        const TUserDefPoint& b = p[(i + 1) % p.size()];
        const bool ina = inside(a), inb = inside(b);
        if (ina)
            r.append(a);
        if (ina != inb) {
            const double t = (x0 - a.X) / (b.X - a.X);
            r.append({x0, a.Y + t * (b.Y - a.Y)});
        }
    }
    return r;
}

double PolygonChordAtX(const TOutlinePolygon& p, double x0)
{
    QList<double> ys;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const TUserDefPoint& a = p[i];
        const TUserDefPoint& b = p[(i + 1) % p.size()];
        if ((a.X > x0) != (b.X > x0))
            ys.append(a.Y + (x0 - a.X) * (b.Y - a.Y) / (b.X - a.X));
    }
    std::sort(ys.begin(), ys.end());
    double len = 0;
    for (qsizetype i = 0; i + 1 < ys.size(); i += 2)
        len += ys[i + 1] - ys[i];
    return len;
}

TOutlineLoops GetOutlineLoops(const TOLines& outline)
{
    TOutlineLoops r;
    const TOLinesSet loops = GetOlinesClosedLoops(outline);
    for (qsizetype i = 1; i < loops.size(); ++i)
        r.polys.append(OutlineLoopPolygon(loops[i]));
    for (qsizetype i = 0; i < r.polys.size(); ++i) {
        const TUserDefPoint c = PointJustInside(r.polys[i]);
        int depth = 0;
        for (qsizetype k = 0; k < r.polys.size(); ++k)
            if (k != i && PolygonContains(r.polys[k], c))
                ++depth;
        r.signs.append(depth % 2 ? -1 : 1);
    }
    return r;
}
