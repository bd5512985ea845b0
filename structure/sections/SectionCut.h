#pragma once
// A section object (kind 153) cut by a horizontal line at the height where
// the line crosses the vertical middle line of the section's box: the depth
// of the cut below the top, the section's width there and the first moment
// of the part above about the section's centroidal axis, as the shear
// stress τ = Q·S / (I·b) needs them.
#include "records/PubTypes.h"

struct TSecCutParameters
{
    double y = 0; // below the top of the box, m
    double b = 0; // width of the section at the cut, m
    double S = 0; // first moment of the part above about the centroidal axis, m³
};
// All 0 when the line misses the middle line.
TSecCutParameters GetSecParameterOfPointByHorizontalLine(const TOLines& section, const TLine& line);
