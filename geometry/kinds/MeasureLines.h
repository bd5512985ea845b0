#pragma once
// Dimension and label lines put straight into the page line store while the
// user places a dimension.
#include "kernel/KernelTypes.h"

#include <QString>

// The segment as a label line (kind 151) carrying the text; nothing for a
// segment shorter than 0.001.
void AddSegmentLabelLineToMylines(TColor colour, const TlineData& data, const QString& text);
// Ticks of length t across both ends in the colour, then the line itself as
// a blue kind-8 line holding its length in tagD.
void AddDimensionLineToMylines(TColor colour, const TlineData& data, double t);
// Radial ticks of length t at both ends of the arc in the colour, then the
// arc as a kind-9 line holding trunc(v x 100) in LineGroupTag.
void AddArcDimensionToMylines(TColor colour, const TarcData& data, double v, double t);
// A dimension of the measured line whose dimension line passes through p:
// horizontal for kind 8, vertical for kind 9, parallel for kind 10; other
// kinds and dimension lines of no length place nothing. The dimension's line
// 1 becomes the page's remembered dimension line.
void PlaceDimensionAtPoint(const TLine& measured, const TUserDefPoint& p);
void RemoveLastMylinesLine();
