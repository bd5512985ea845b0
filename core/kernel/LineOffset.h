#pragma once
// Parallel copies, cross lines, mirror images and scaling. Seen walking from
// a line's start to its end: GetOffsetLine with a positive distance goes to
// the right, GetParallelLine to the left. The right side of a
// counter-clockwise arc is away from its centre, of a clockwise arc toward it.
#include "kernel/KernelTypes.h"

// Both points moved d along the right normal (toRight) or the left normal of pt1→pt2.
TlineData GetParallelLineData(const TlineData& data, bool toRight, double d);
// To the right for d > 0; a straight result carries the default attributes,
// an arc keeps its attributes; a full circle comes back unchanged.
TLine GetOffsetLine(const TLine& line, double d);
// To the left for d > 0, every attribute of the input kept.
TLine GetParallelLine(const TLine& line, double d);
// Every line offset to the left by d; neighbours joined again at their crossing.
TOLines GetParallelOlines(const TOLines& o, double d);
// Straight line from the start of GetParallelLine(line, a) to that of GetParallelLine(line, b).
TLine GetPerpendicularLineAtStart(const TLine& line, double a, double b);
TLine GetPerpendicularLineAtEnd(const TLine& line, double a, double b);
// From p (on the line) to p moved b to the left of the line's direction
// there (an arc: outward from the centre for b > 0).
TLine GetPerpendicularOffsetLine(const TUserDefPoint& p, const TLine& line, double b);
// The line of length x centred on the end point and perpendicular to the line.
TLine GetEndTickLine(const TLine& line, double x);

// Raises "数据有误" when the distances do not fit.
TUserDefPoint GetMirrorPoint(const TUserDefPoint& p, const TLine& axis);
TLine GetMirrorLine(const TLine& line, const TLine& axis);
TOLines GetMirrorOlines(const TOLines& o, const TLine& axis);
// Every line scaled about z by f, with its text heights ("textH=", "TextH=").
TOLines ScaleTextLine(const TOLines& o, const TUserDefPoint& z, double f);
