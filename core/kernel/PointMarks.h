#pragma once
// Small renderers of the drawing window: point markers in six shapes, dots
// and circles at points and line ends, the texts of elevation marks,
// vertical measure lines, line labels and angle dimensions. Sizes in drawing
// units follow the zoom.
#include "canvas/Canvas.h"
#include "kernel/KernelTypes.h"

#include <QColor>

// Shape 1 plus, 2 square, 3 diamond, 4 triangle tip up, 5 triangle tip down,
// 6 disc; 2 to 6 filled. Other shapes draw nothing.
void DrawPointMarker(TCanvas& canvas, const TUserDefPoint& p, TColor colour, double x, int shape);
// Red plus signs of 6 pixels at the points (1-based, element 0 unused).
void DrawCharateristicCenterPoints(TCanvas& canvas, const TPointsSet& centerPoints);
void DrawDotAtPoint(TCanvas& canvas, const TUserDefPoint& p, TColor colour, double x);
void DrawCircleAtPoint(TCanvas& canvas, const TUserDefPoint& p, TColor colour, double x, bool selected);
void DrawLineEndCircles(TCanvas& canvas, const TLine& line, TColor colour, double radius);
void DrawLineEndDots(TCanvas& canvas, const TLine& line, TColor colour, double radius);
QColor ColorToGdipColor(TColor colour);

// The texts the label renderers write (empty: nothing drawn).
QString GetElevationMarkText(const TLine& line);
QString GetLineInfoLabelText(const TLine& line);
void DrawElevationMark(TCanvas& canvas, const TLine& line);
// The measure line turned vertical and upward, as it is drawn.
TLine GetVerticalMeasureLine(const TLine& line);
void DrawVerticalMeasureLine(TCanvas& canvas, const TLine& line);
void DrawLineInfoLabel(TCanvas& canvas, const TLine& line);
// The line along which an angle dimension's text stands, outside the arc.
TLine GetAngleDimensionTextLine(const TLine& arc);
void DrawAngleDimension(TCanvas& canvas, const TLine& arc);
