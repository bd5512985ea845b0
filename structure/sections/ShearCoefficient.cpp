#include "sections/ShearCoefficient.h"

#include "records/TarvolaError.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "sections/ClosedOutlines.h"
#include "sections/SectionData.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Polygon = QList<TUserDefPoint>;

// The loop as a polygon walked head to tail, each arc in 36 pieces.
Polygon ToPolygon(const TOLines& loop)
{
    Polygon poly;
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
        const int pieces = IsCurvedLine(w) ? std::max(36, int(std::ceil(GetLineLength(w) / std::abs(w.r) / (kPi / 360))))
                                           : 1;
        const double len = GetLineLength(w);
        for (int k = 0; k < pieces; ++k)
            poly.append(pieces == 1 ? GetLineStartPoint(w) : GetPointOfLineAtLength(w, len * k / pieces));
        cur = GetLineEndPoint(w);
    }
    return poly;
}

double SignedArea(const Polygon& p)
{
    double a = 0;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const TUserDefPoint& u = p[i];
        const TUserDefPoint& v = p[(i + 1) % p.size()];
        a += u.X * v.Y - v.X * u.Y;
    }
    return a / 2;
}

TUserDefPoint Centroid(const Polygon& p)
{
    const double a = SignedArea(p);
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

bool Contains(const Polygon& p, const TUserDefPoint& q)
{
    bool in = false;
    for (qsizetype i = 0, j = p.size() - 1; i < p.size(); j = i++)
        if ((p[i].Y > q.Y) != (p[j].Y > q.Y) &&
            q.X < (p[j].X - p[i].X) * (q.Y - p[i].Y) / (p[j].Y - p[i].Y) + p[i].X)
            in = !in;
    return in;
}

// A point just inside the polygon next to the middle of its first edge
// (a centroid can lie in a hole, or in another loop of the same centre).
TUserDefPoint PointJustInside(const Polygon& p)
{
    if (p.size() < 3)
        return p.isEmpty() ? TUserDefPoint() : p[0];
    const TUserDefPoint& a = p[0];
    const TUserDefPoint& b = p[1];
    const double len = std::hypot(b.X - a.X, b.Y - a.Y);
    if (len == 0)
        return a;
    const double side = SignedArea(p) > 0 ? 1 : -1; // interior on the left of a counter-clockwise walk
    const double e = 1e-6 * len;
    return {(a.X + b.X) / 2 - side * (b.Y - a.Y) / len * e, (a.Y + b.Y) / 2 + side * (b.X - a.X) / len * e};
}

// The part of the polygon at or above y0.
Polygon ClipAbove(const Polygon& p, double y0)
{
    Polygon r;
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
double ChordLength(const Polygon& p, double y0)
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

} // namespace

double GetQieYingLiKOfHLine(const TOLines& section, double cutY)
{
    const TSectionData d = GetSectionDataOfSecOlines(section);
    // A solid circle (one full circle, or the two halves a section object keeps).
    bool circle = section.size() >= 2;
    for (qsizetype i = 1; i < section.size() && circle; ++i)
        circle = IsCurvedLine(section[i]) && std::abs(std::abs(section[i].r) - std::abs(section[1].r)) < 1e-9 &&
                 GetDistanceOfTwoPoint(section[i].po, section[1].po) < 1e-9;
    if (circle)
        return d.Area > 0 ? RoundToDigits(4 / (3 * d.Area), 5) : 0;
    const TOLinesSet loops = GetOlinesClosedLoops(section);
    QList<Polygon> polys;
    for (qsizetype i = 1; i < loops.size(); ++i)
        polys.append(ToPolygon(loops[i]));
    // Nothing of the section above the cut: there is no upper part to take
    // the first moment of.
    double top = -std::numeric_limits<double>::infinity();
    for (const Polygon& p : polys)
        for (const TUserDefPoint& v : p)
            top = std::max(top, v.Y);
    if (!polys.isEmpty() && cutY > top + 1e-6)
        throw TarvolaError(QStringLiteral("上截面为空，计算切应力系数失败"));
    double S = 0, b = 0;
    for (qsizetype i = 0; i < polys.size(); ++i) {
        // A loop inside an odd number of others is a hole.
        const TUserDefPoint c = PointJustInside(polys[i]);
        int depth = 0;
        for (qsizetype k = 0; k < polys.size(); ++k)
            if (k != i && Contains(polys[k], c))
                ++depth;
        const double sign = depth % 2 ? -1 : 1;
        const Polygon up = ClipAbove(polys[i], cutY);
        if (up.size() >= 3) {
            const double a = std::abs(SignedArea(up));
            S += sign * a * (Centroid(up).Y - cutY);
        }
        b += sign * ChordLength(polys[i], cutY);
    }
    if (b <= 0.0001 || d.Iyc <= 0)
        return 0;
    return RoundToDigits(std::abs(S) / b / d.Iyc, 5);
}

double GetQieYingLiKOfCenterLine(const TOLines& section)
{
    const TSectionData d = GetSectionDataOfSecOlines(section);
    const TOlinesLimit l = GetOlinesLimit(section);
    return GetQieYingLiKOfHLine(section, l.MaxY - d.secYs);
}

void SetOlinesQieYingLiK(TOLines& section)
{
    if (section.size() < 2)
        return;
    SetLineValue(section[1], QStringLiteral("uQ="), GetQieYingLiKOfCenterLine(section));
}
