#pragma once
// Route elements appended one after the other by their start radius, end
// radius and length, and the main points of a built route with their stake
// lines.
#include "records/PubTypes.h"

// Radii of this size or more stand for a straight.
inline constexpr double kStraightRadius = 1e20;

// The next element of a route from the backward tangent line at the route's
// current end (its start is where the element begins): a straight, a
// transition into or out of a circle, a transition between two circles or a
// circular arc of signed radius (positive turns left). nextTangent receives
// the backward tangent line at the element's end.
TOLines CreateRouteElementByRadiiAndLength(const TLine& tangent, double L, double R1, double R2, TLine& nextTangent);

// Stake lines of the given length at every main point of a route (ends of
// straights and transitions, start, middle and end of arcs), in route
// order; the route's lines get "ZZHH=", "Begin=" and "End=".
TOLines CreateMainPointStakeLinesOfRoute(TOLines& route, double stakeLength);
