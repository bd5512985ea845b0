#pragma once
// A section object (kind 153) cut at a level: the net width there and the
// first moment of the part above about the horizontal axis through the
// section's reference point (its centroid), as the shear stress
// τ = Q·S / (I·b) needs them. The loop of largest area is the outer outline,
// every other loop a hole; arcs are allowed.
#include "records/PubTypes.h"

struct TSecCutParameters
{
    double y = 0; // below the top of the box along the vertical centre line, m
    double b = 0; // net width of the section at the level, m
    double S = 0; // first moment of the part above about the reference axis, m³
};

// The centroid of the section (outer loop minus the others); the origin
// when the object has no closed loop of any area.
TUserDefPoint SecCenterPt(const TOLines& section);
// The vertical line through center from the level of the bounding box's top
// edge down to that of its bottom edge.
TLine GetVerticalCenterLine(const TOLines& section, const TUserDefPoint& center);
// The closed loop of largest absolute area and its position among the
// object's loops (from 1); empty with index 0 when every loop has zero area,
// empty with index unchanged when there is no loop.
TOLines GetOuterClosedPolyOlines(const TOLines& section, int& index);
// The level at topDis below the top along the vertical centre line through
// center. Zeros (b and S) when the level misses the section; zeros and a
// warning when a hole is crossed more than twice or the outline an odd
// number of times at the level or 2 mm above or below it. At a vertex or
// along an edge the smaller of the neighbouring widths is taken.
TSecCutParameters GetSecParameterOfPoint(const TOLines& section, const TUserDefPoint& center, double topDis);
// The level of a horizontal line where it crosses the vertical centre line
// (y is then its depth below the top); all 0 when it does not cross it.
TSecCutParameters GetSecParameterOfPointByHorizontalLine(const TOLines& section, const TLine& line,
                                                         const TUserDefPoint& center);
// About the section's centroid (SecCenterPt).
TSecCutParameters GetSecParameterOfPointByHorizontalLine(const TOLines& section, const TLine& line);
