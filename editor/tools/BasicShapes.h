#pragma once
// Basic shapes built from their numbers: a circle, a rectangle or
// parallelogram, and an arc given three ways. Each builder raises a
// TarvolaError with the message for the user when the numbers give no shape.
#include "records/PubTypes.h"

// A circle: one line from P to P, P = centre + (r, 0), kind 2.
// Refused: r ≤ 1e-7 ("圆半径太小,操作失败！").
TLine BuildCircleLine(const TUserDefPoint& centre, double r);

// The four sides of a parallelogram from base B with base side W, height H
// and the angle A (degrees) between base and slanted sides, kind 3, with
// "alfa=", "width=", "height=" on line 1. Refused: A = 0 ("角度不能为0，操作失败")
// and any other multiple of 180°, where the sides would run off to infinity.
TOLines BuildParallelogramOlines(const TUserDefPoint& base, double width, double height, double angle);

enum class TArcEntry
{
    StartCentreEndRadius, // start and end pulled onto the circle of radius |R| about C
    StartCentreAngle,     // end = start turned about C by the angle (degrees, ccw > 0)
    ThreePoints           // start, a point on the arc, end
};
// The arc (kind 1), or with toCircle the full circle through its start
// (kind 2). `second` is the centre for the first two entries, the point on
// the arc for the third; `value` the signed radius or the angle.
TLine BuildArcLine(TArcEntry entry, const TUserDefPoint& start, const TUserDefPoint& second, const TUserDefPoint& end,
                   double value, bool toCircle);
