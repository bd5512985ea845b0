#pragma once
// Small builders shared by the geometry tests.
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTests.h"
#include "kernel/LineTransform.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageShell.h"

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <random>

inline TLine Seg(double x1, double y1, double x2, double y2) { return GetLineFromTwoPoint({x1, y1}, {x2, y2}); }

inline TLine Arc(double x1, double y1, double x2, double y2, double cx, double cy, double r)
{
    TLine l = Seg(x1, y1, x2, y2);
    l.po = {cx, cy};
    l.r = r;
    return l;
}

inline TOLines Obj(std::initializer_list<TLine> lines)
{
    TOLines o;
    for (const TLine& l : lines)
        AppendLineToOlinesKeepZero(o, l);
    return o;
}

// Empties the page store and the shell state it touches.
inline void ResetPage()
{
    ClearMylinesStore();
    PageShell() = TPageShell{};
}

inline bool SameBits(double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; }

// Whether two lines are the same record to the last bit of every number
// (not-a-number included) and every text.
inline bool IsSameLineRecord(const TLine& a, const TLine& b)
{
    const auto same = SameBits;
    for (int k = 0; k < 2; ++k)
        if (!same(a.Points[k].X, b.Points[k].X) || !same(a.Points[k].Y, b.Points[k].Y) ||
            !same(a.Points[k].Z, b.Points[k].Z))
            return false;
    return same(a.po.X, b.po.X) && same(a.po.Y, b.po.Y) && same(a.r, b.r) && same(a.tagD, b.tagD) &&
           a.pageName == b.pageName && a.lineStr == b.lineStr && a.LineColor == b.LineColor &&
           a.LineStyle == b.LineStyle && a.LineWidth == b.LineWidth && a.ControlValue == b.ControlValue &&
           a.LineGroupXh == b.LineGroupXh && a.LineGroupUseType == b.LineGroupUseType &&
           a.LineGroupTag == b.LineGroupTag && a.tag1 == b.tag1 && a.tag2 == b.tag2 && a.lsSelected == b.lsSelected &&
           a.lsDeleted == b.lsDeleted && a.lsCopied == b.lsCopied;
}

// A section-like figure for comparing fast paths with plain ones: a ground
// line of `pieces` lines across [-30, 30] (some reversed, repeated, or
// repeated a little off, within and beyond the point tolerance), a road
// template crossing it with long slopes, arcs (two of one circle), a circle,
// a vertical line, a line of no length and, in some figures, a line whose
// ends are not numbers. Heights on a half-unit grid in every other figure
// give exactly parallel and collinear pieces.
inline TOLines RandomSectionFigure(std::mt19937& rng, int pieces)
{
    std::uniform_real_distribution<double> u(0, 1);
    const bool grid = u(rng) < 0.5;
    const auto height = [&] { return grid ? 0.5 * std::floor(u(rng) * 9 - 4) : 4 * u(rng) - 2; };
    TOLines o{TLine()};
    const double step = 60.0 / pieces;
    double y = height();
    for (int i = 0; i < pieces; ++i) {
        const double next = height();
        TLine l = Seg(-30 + step * i, y, -30 + step * (i + 1), next);
        y = next;
        if (u(rng) < 0.2)
            l = BuildReverseLine(l);
        o.append(l);
        const double pick = u(rng);
        if (pick < 0.04) {
            o.append(l);
        } else if (pick < 0.08) {
            o.append(BuildReverseLine(l));
        } else if (pick < 0.12) {
            TLine near = l;
            // Ends 0 to 1.7e-4 away: the same points as far as 1e-4.
            const double d = 1.2e-4 * (2 * u(rng) - 1);
            near.SetPoint(0, GetLineStartPoint(l) + TUserDefPoint{d, -d});
            near.SetPoint(1, GetLineEndPoint(l) + TUserDefPoint{-d, d});
            o.append(near);
        }
    }
    const double top = height();
    for (const TLine& l : {Seg(-300, top - 150, -13, top), Seg(-13, top, 13, top), Seg(13, top, 300, top - 150),
                           Seg(-1, top, 1, height() - 0.5), Seg(-1, top, 1, top)})
        o.append(l);
    const double cx = 20 * u(rng) - 10;
    const double r = 1.5 + u(rng);
    o.append(Arc(cx - r, 0, cx + r, 0, cx, 0, r));
    o.append(Arc(cx + r, 0, cx - r, 0, cx, 0, r));
    o.append(Arc(cx, r, cx + r, 0, cx, 0, -r));
    o.append(CreateCircleLine({20 * u(rng) - 10, height()}, 0.5 + u(rng)));
    const double vx = 40 * u(rng) - 20;
    o.append(Seg(vx, -100, vx, 100));
    o.append(Seg(vx, top, vx, top));
    if (u(rng) < 0.2)
        o.append(Seg(std::numeric_limits<double>::quiet_NaN(), 0, 1, 1));
    return o;
}
