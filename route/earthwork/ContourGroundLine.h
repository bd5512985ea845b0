#pragma once
// The ground line of a cross section taken from the elevation lines
// (contours, kind 31 with "DengGaoXian=" above 0) drawn on the plan: both
// stake lines of a chainage are lengthened outward by 20 and crossed with
// the contours; the ground elevation at each crossing is interpolated along
// its contour line ("Z1=" at the start, "Z2=" at the end) and drawn at its
// offset from the centre and its height above the design elevation there.
#include "records/PubTypes.h"

// The road vertical profile (kind 1607) of the active page that belongs to
// the route: the first whose "tagD" of line 1 equals the route's (within
// 1e-6) or whose grade line spans the route's length (within 0.004). Empty
// when there is none.
TOLines FindVerticalSectionOfRoute(const TOLines& route);
// Design elevation of the profile at a distance from its start (the start
// of the route it belongs to). A distance off the profile, or a profile
// without grade line, gives 0 with a warning (CalcWarning).
double GetDesignElevationFromProfileObject(const TOLines& profile, double distance);

// Guide line of two lines: A -> B from near one stake line of a chainage to
// near the other, B -> O where the section's ground line is drawn. The left
// chain (default attributes), then the right chain (blue). A guide line
// that picks no stake lines, route or contour crossings raises its refusal.
// Without a profile the heights are the ground elevations, with a warning.
TOLines CreateGroundLineFromContours(const TOLines& guide);
