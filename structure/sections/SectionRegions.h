#pragma once
// What the finite-element streams need of section objects (kind 153): the
// region boundary marks below a section at its vertices, the section split
// into closed vertical strips between them, the mesh input (strips with
// every arc cut into five pieces), section equality by value, and the
// numbering of the distinct sections of a bar model.
#include "records/PubTypes.h"

// Marks of kind 152 ("JX=" 4), each a short vertical line whose start (upper
// end) lies at the X of a region boundary; empty when no vertical through a
// vertex cuts a chord of the section.
TOLines CreateSecRegionBoundLines(const TOLines& section);
// The outline of the part of a section between the verticals x = a and
// x = b (a < b): the section cut by both, dangling, covered and inner
// vertical lines removed, properties cleared; its closed loops are the part.
TOLines CutSecOlinesBetweenVerticals(const TOLines& section, double a, double b);
// The closed strips between neighbouring marks, left to right (a strip of
// straight lines cut into its trapezia).
TOLinesSet SplitSecOlinesByRegionBounds(const TOLines& section);
// Both sections (each placed as above) cut at the same verticals, the union
// of their region boundaries, so that strip k of one lies over the same X
// range as strip k of the other: the two ends of a solid whose shape changes
// along it. A strip of straight lines is cut into its trapezia, top down.
// Where an X range holds more loops at one end than at the other (a cell
// whose corners moved between the ends), the fewer are slit through the
// middle of the other end's gaps, so that the cell closes up between the
// ends. False, and both sets empty, when the sections differ in width or the
// loops of some X range cannot be paired so.
bool SplitSecOlinesPairByRegionBounds(const TOLines& first, const TOLines& second, TOLinesSet& firstStrips,
                                      TOLinesSet& secondStrips);
// The strips of the section made from a closed outline, arcs in five pieces.
TOLinesSet CreateSecMeshOlines(const TOLines& outline);
// Area and both second moments agree to a relative 1e-6: the absolute
// tolerance of 0.001 would make "[5" and "[6.3" (areas 0.000693 and
// 0.000845 m²) one section.
bool IsSameSection(const TOLines& a, const TOLines& b);
bool IsSameSectionValues(double area1, double iyc1, double ixc1, double area2, double iyc2, double ixc2);
// Writes "SecID=" on the distinct section objects used by the element lines
// and on every element line; returns their number and the sections, or 0
// and an empty set (nothing written) when some element has no section.
double NumberEleSections(TOLines& elements, TOLinesSet& sections);
