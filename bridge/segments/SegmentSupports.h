#pragma once
// Loads and supports of a balanced-cantilever girder drawn on the segment
// elevation as 3D node restraint or load objects (kind 97): restraint
// glyphs, load markers, closure-segment and traveller loads, the supports of
// the framed segments and the construction-stage planning object.
#include "records/PubTypes.h"

#include <array>

inline constexpr TColor kRestraintColor = 255;     // red
inline constexpr TColor kLoadMarkerColor = 0x8000; // green

using TRestraintFlags = std::array<double, 6>; // Ux, Uy, Uz, RotX, RotY, RotZ: 1 fixed, 0 free

// False only when line 1 carries "CanUse=" 0 (a missing key counts as 1).
bool IsOlinesCanUse(const TOLines& o);

// Twelve lines about p: a hexagon in the circle of radius 1, then a spoke
// from the start of each side to p, turned by π/2 about p. Line 1 carries
// "d1=".."d6=", line 7 ends at p.
TOLines CreateSanWeiJieDianYushuOlines(const TUserDefPoint& p, const TRestraintFlags& flags);
// One line from `from` to `to` with "TYP=" 1, "p3=", "p5=" and "WC=" 2.
TOLines CreateSegmentLoadMarker(const TUserDefPoint& from, const TUserDefPoint& to, double p3, double p5);

// The run of the page's girder segments with the opened segment's "SGB="
// that holds the middle of its top edge, ordered from left to right; runs
// split where the girder has a gap. All such segments when no run holds it.
TOLinesSet GetGroupSegOlinesSet(const TOLines& opened, const TOLinesSet& pageSegments);
// The closure segments ("HLD=" 2) among the candidates with "SGB=" 0 that
// join the ordered group at its left ("jdh2=" the group's first "jdh1=") and
// right end, moved against it; each empty when there is none.
void ExtractEndHLDSegOlines(TOLines& left, TOLines& right, const TOLinesSet& group, const TOLinesSet& candidates);
// The two markers of a closure segment's weight: straight up from the ends
// of its top edge, half the weight each. Throws TarvolaError "左侧没有合龙段，
// 不能创建合龙段荷载" (right: "右侧…") for an empty closure segment, and when
// its weight cannot be read.
TOLinesSet CreateClosureSegmentLoads(const TOLines& closure, bool left);

// The traveller loads at the ends of the ordered segment list: left at the
// first segment's top-left corner (p3 −G, p5 −M), right at the last one's
// top-right corner (p3 −G, p5 +M).
TOLinesSet CreateTravellerLoads(const TOLinesSet& ordered, double G, double M, bool left, bool right);

// The bottom-edge middles of the runs of zero blocks ("HLD=" 1) of the
// ordered segments, each once.
TPointsSet GetSupPointSetOfZeroBlock(const TOLinesSet& ordered);
// The restraints of the support definition over the ordered framed segments
// and framed pier segments: side supports at the bottom corners of the side
// straight segments (outermost (1,1,1,0,0,0), the others (0,1,1,0,0,0)),
// fixed restraints at pier tops no other object of `page` touches, and at the
// zero-block points no pier reaches. `page` is the page without the removed
// restraints.
TOLinesSet CreateSupportRestraints(const TOLinesSet& ordered, const TOLinesSet& piers, const TOLinesSet& page);

// The construction-stage planning object (kind 98): three 4 × 2 rectangles,
// 6 apart, the first with its lower-left corner 14 below c.
TOLines CreateStagePlanningOlines(const TUserDefPoint& c);
