#pragma once
// The points of a line for drawing it as a polyline in a picture.
#include "kernel/KernelTypes.h"

#include <QList>
#include <QPointF>

// A line whose |r| is at most straightTolerance gives its two ends; an arc
// 49 points along its sweep from the start point, counter-clockwise for
// r > 0 and clockwise for r < 0, a sweep of 0 counting as a whole turn.
// With circlesCounterClockwise a circle (TLine::IsCircle) is one whole
// counter-clockwise turn whatever the sign of r.
QList<QPointF> TraceLinePoints(const TLine& l, double straightTolerance = 1e-6, bool circlesCounterClockwise = false);
