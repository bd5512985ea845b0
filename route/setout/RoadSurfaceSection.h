#pragma once
// The design road surface of a road vertical profile object (kind 1607) at a
// chainage, read headless from the object: lane and shoulder cross slopes
// from its crossfall diagrams, band widths from its width table, extra side
// rows, and the design elevation; and the design elevation of a point beside
// a route taken from that surface.
#include "earthwork/RoadbedSection.h"
#include "records/PubTypes.h"

// The design section at the chainage (the layout of the typical-section
// builder at basePt) with "dHeight=" (design elevation, 3 decimals), "LW="
// and "RW=" (half widths) on line 1. `reference` is the route whose line 1
// tells the route length ("tagD") for the width table. Empty when the
// chainage lies outside the grade line; throws the builder's message for a
// row that cannot be built.
TOLines GetRoadSurfaceSectionAtChainage(const TOLines& profile, const TOLines& reference, const TUserDefPoint& basePt,
                                        double chainage);

// Design elevation at a point: on the route the profile's elevation at its
// chainage (4 decimals), beside it that of the road surface at the offset
// (3 decimals). Status 0; 100 with -1000 when the point has no foot on the
// route or the profile has no height there. An empty profile gives 0.
double GetDesignHeightOfPoint(const TUserDefPoint& p, int& status, double& chainage, const TOLines& route,
                              const TOLines& profile);
// The same, also giving the design section used (empty when none was built).
double GetDesignHeightAndSectionOfPoint(const TUserDefPoint& p, int& status, double& chainage, const TOLines& route,
                                        const TOLines& profile, TOLines& section);
