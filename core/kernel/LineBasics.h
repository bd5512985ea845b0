#pragma once
#include <algorithm>
#include <cmath>
// Small point, line and object helpers that the geometry kernel needs of the
// object-lines library. They live here, below that library, so that the
// kernel can call them; the library above uses the same ones.
#include "kernel/KernelTypes.h"
#include "records/DrawContext.h"

// Points closer than 1e-4 are one point: sqrt(dx * dx + dy * dy) < 1e-4.
inline bool IsSamePoint(const TUserDefPoint& p, const TUserDefPoint& q)
{
    // Without the root. The distance is at least the gap in either
    // coordinate, rounding included (the sum of squares rounds to no less than
    // fl(dx * dx), whose rounded root is |dx| again), so a gap of 1e-4 or more
    // decides at once. Below, the root is monotone, the root of 1e-8 is at
    // least 1e-4 and that of the double below 1e-8 is less (a test checks
    // both): the root is under 1e-4 exactly when the sum is under 1e-8. NaN
    // compares false as before.
    const double dx = p.X - q.X, dy = p.Y - q.Y;
    if (std::fabs(dx) >= 1e-4 || std::fabs(dy) >= 1e-4)
        return false;
    return dx * dx + dy * dy < 1e-8;
}
// X, Y and Z each within 1e-4.
bool IsSamePoint3D(const TUserDefPoint3D& p, const TUserDefPoint3D& q);
TUserDefPoint GetMidPoint(const TUserDefPoint& p, const TUserDefPoint& q);
// p turned about c by angle (radians, counter-clockwise).
TUserDefPoint RotatePoint(const TUserDefPoint& p, const TUserDefPoint& c, double angle);

// A straight line pt1→pt2 with the default attributes of a line made from
// points (ControlValue 1, everything else empty or 0). The target form leaves
// the target's LineGroupXh as it was.
TLine LineDataToLine(const TlineData& data);
void LineDataToLine(const TlineData& data, TLine& target);
// As LineDataToLine with centre and radius of the arc, marked selected; the
// target form also leaves the target's pageName as it was.
TLine ArcDataToLine(const TarcData& data);
void ArcDataToLine(const TarcData& data, TLine& target);
TlineData LineToLineData(const TLine& line);
TarcData LineToArcData(const TLine& line);

// Appends a copy of the line unless it is shorter than 1e-6; an empty object
// first gets its element-0 placeholder.
void AppendLineToOlines(TOLines& o, const TLine& line);
// As AppendLineToOlines, also for lines of zero length.
void AppendLineToOlinesKeepZero(TOLines& o, const TLine& line);

// Both straight and the start, end and middle of line1 equally far (within
// 1e-4) from line2.
bool IsParallelStraightLines(const TLine& line1, const TLine& line2);
// The crossing of the infinite lines through two segments as a point array
// (element 0 unused, the crossing at 1); empty when they are parallel within 1e-7.
TPointsSet GetExtendedLinesIntersection(const TLine& line1, const TLine& line2);
// Crossing of the tangents at the two ends of an arc. A half circle (chord
// middle within 1e-4 of the centre) has none: TarvolaError is thrown.
TUserDefPoint GetArcTangentsCrossPoint(const TUserDefPoint& start, const TUserDefPoint& end,
                                       const TUserDefPoint& centre, double r);

// The lines of the page shown in the drawing window as the snapping searches
// see them: lines 1..LineNumber in object order, each carrying its object's
// number in LineGroupXh. Empty without a page.
TLines GetMylines();
// Calls f(line, object number) for the same lines in the same order, without
// copying the page.
template <typename F>
void ForEachMylinesLine(F&& f)
{
    if (const TLines* store = DrawContext().PageStore) {
        const qsizetype n = std::min<qsizetype>(store->LineNumber, store->Lines.size() - 1);
        for (qsizetype i = 1; i <= n; ++i)
            f(store->Lines.at(i), store->Lines.at(i).LineGroupXh);
        return;
    }
    const TOLinesSet* page = DrawContext().PageLines;
    if (!page)
        return;
    for (qsizetype g = 1; g < page->size(); ++g) {
        const TOLines& o = page->at(g);
        for (qsizetype i = 1; i < o.size(); ++i)
            f(o.at(i), int32_t(g));
    }
}
