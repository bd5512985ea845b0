#pragma once
// Small table objects of a horizontal curve for the drawing: its elements
// (lengths, radius, shifts, tangents, external distance, tangent-curve
// difference, deflection angle) and the coordinates of its main points. The
// values are those stored on the curve object's line 1, not recomputed.
// Two rows, names over values, each 1.6 table text heights high; a column is
// as wide as its name has characters, times the text height.
#include "canvas/Canvas.h"
#include "records/PubTypes.h"

TOLines CreateCurveElementsTableOlines(TCanvas& canvas, const TUserDefPoint& base, const TOLines& curve);
// A curve without an arc leaves the cells of its arc points empty.
TOLines CreateCurveMainPointsTableOlines(TCanvas& canvas, const TUserDefPoint& base, const TOLines& curve);
