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

// Vertical marker lines of the given length hanging from the start of a
// profile's grade line, the tangent points of its vertical curves ("r2=" of a
// grade line: the circle at its end) and the end of the grade line, in that
// order, each with "StakeDis=" from the profile's "lich1=", "mi1=" and start
// point.
TOLines CreateVerticalCurveMainPointMarkers(const TOLines& designLine, double length);
// Chainage ("StakeDis=") and design elevation ("DesignH=", from
// "IntialH0=") of the grade line with its vertical curves straight below or
// above p, on a copy of line 1 cleared of its text and tags. Throws when the
// vertical through p misses the grade line.
TLine GetProfileDesignPointAtPoint(const TOLines& designLine, const TUserDefPoint& p);

extern const QString kMsgProfileDesignData;
