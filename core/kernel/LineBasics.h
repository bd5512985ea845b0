#pragma once
#include <algorithm>
#include <cmath>
// Small point, line and object helpers that the geometry kernel needs of the
// object-lines library. They live here, below that library, so that the
// kernel can call them; the library above uses the same ones.
#include "kernel/KernelTypes.h"
#include "records/DrawContext.h"

// As in kernel/LineMeasure.h.
double GetDistanceOfTwoPoint(const TUserDefPoint& p, const TUserDefPoint& q);

// Points closer than 1e-4 are one point.
inline bool IsSamePoint(const TUserDefPoint& p, const TUserDefPoint& q)
{
    // The distance is at least the gap in either coordinate, rounding
    // included: the sum of squares rounds to no less than fl(dx * dx), whose
    // rounded root is |dx| again. A gap of 1e-4 or more decides without the
    // root; NaN falls through to it and compares false as before.
    if (std::fabs(p.X - q.X) >= 1e-4 || std::fabs(p.Y - q.Y) >= 1e-4)
        return false;
    return GetDistanceOfTwoPoint(p, q) < 1e-4;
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
