#pragma once
// Measurements of a section object (kind 153) that the section checks take
// at cut lines and levels: areas and first moments above a straight cut,
// the least net width, the widths near the top and bottom edges and the
// slab thicknesses. The first closed loop of the object is its outer
// boundary, every further loop a hole.
#include "records/PubTypes.h"

// Areas of the section above and below the cut line, taken as unbounded
// (its left-to-right side above). False when the object has no closed loop.
bool CalculateTopAndBottomAreaOfSectionOlines(const TOLines& section, const TLine& cut, double& topArea,
                                              double& bottomArea);
// The part above the cut: its area and its first moment about the
// horizontal line `offset` above the section's top edge (A × (depth of the
// part's centroid below the top + offset)). False without a closed loop.
bool CalculateStaticMomentOfSectionOlines(const TOLines& section, double offset, const TLine& cut, double& moment,
                                          double& area);
// Net width of the section at a horizontal level: every closed loop adds the
// intervals between its crossings taken in pairs along the level (two webs
// of one loop both count), holes subtract theirs; a loop touched an odd
// number of times adds nothing.
double GetSectionNetWidthAtLevel(const TOLines& section, double y);
// The least net width at 19 levels evenly down the height; 0 for no section.
double GetSectionMinWidthOfOlines(const TOLines& section);
// Net widths 0.02 below the top and 0.02 above the bottom edge.
void GetSectionTopAndBottomWidthOfOlines(const TOLines& section, double& topWidth, double& bottomWidth);
// Least thickness met by vertical rays up from and down from mid-height at
// 15 positions across the width where a ray crosses the section exactly
// twice; 0 where none does.
void GetSectionPlateThicknessOfOlines(const TOLines& section, double& topThickness, double& bottomThickness);
