#pragma once
// Picking on the page: the line or object at or nearest a point, the
// perpendicular from a point to a line, lines ending at a point, window and
// crossing selection by a dragged rectangle, the mouse-on-segment test in
// screen terms, and the stake line of a route at a point.
//
// Searches of the page line store go through its spatial index: only the
// lines near the point are looked at, in store order, so results are those
// of a pass over the whole store in store order (ties keep the earlier line).
// Single lines come back as one-line objects; an empty result is an empty
// object unless noted.
#include "kernel/LineRelations.h" // GetFootPointOnLine, GetPerpendicularLineFromPoint
#include "records/PubTypes.h"

#include <functional>

// ---- lines and objects at a point ---------------------------------------------------------
bool IsPointAtLineStart(const TUserDefPoint& p, const TLine& line);
// For each line of the polyline the page object nearest to its start (and
// for the last line also to its end); empty answers skipped, repeats kept.
TOLinesSet GetMylinesOlinesSetAtPolylinePoints(const TOLines& polyline);
// The object of the set nearest to p (GetPerpendicularDistanceToOlines);
// ties keep the earlier object; empty when none has a distance.
void GetNearestOlinesOfPoint(const TUserDefPoint& p, const TOLinesSet& set, TOLines& nearest);
TOLines GetMylinesStraightLineAtPoint(const TUserDefPoint& p);
TOLines GetMylinesLinesAtPoint(const TUserDefPoint& p);
TOLines GetMylinesLinesAtPointExcept(const TUserDefPoint& p, const TLine& except);
// Each line once if it starts at p and once more if it ends there.
TOLines GetOlinesLinesWithEndPoint(const TUserDefPoint& p, const TOLines& o);
// The first object of the set with a line through p: whole, or only its lines
// through p.
TOLines GetOlinesOfSetAtPoint(const TUserDefPoint& p, const TOLinesSet& set, bool wholeObject);
TOLines GetMylinesOlinesOfUseTypeAtPoint(const TUserDefPoint& p, int kind);

// ---- nearest line or object -----------------------------------------------------------------
// Line 1 carries its store index in ControlValue.
TOLines GetMylinesNearestStraightLine(const TUserDefPoint& p);
// Always two elements; line 1 is empty (all fields zero) when none qualifies.
TOLines GetMylinesNearestLine(const TUserDefPoint& p);
TOLines GetMylinesNearestPerpendicularLine(const TUserDefPoint& p, const TLine& except);
TOLines GetMylinesNearestPerpendicularLineOfUseType(const TUserDefPoint& p, const TLine& except, int kind);
TOLines GetMylinesNearestPerpendicularCurve(const TUserDefPoint& p, const TLine& except);
TOLines GetMylinesNearestOlines(const TUserDefPoint& p);
TOLines GetMylinesNearestOlinesOfUseType(const TUserDefPoint& p, int kind);
TOLines GetMylinesNearestOlinesExceptUseType(const TUserDefPoint& p, int kind);
TOLines GetActivePageNearestOlinesOfUseType(const TUserDefPoint& p, int kind);
TOLinesSet GetMylinesOlinesSetExceptUseType(int kind);
TOLines GetMylinesStraightLinesAtOlinesVertices(const TOLines& o);

// ---- perpendiculars ---------------------------------------------------------------------------
// The first valid perpendicular to the object's lines; lsDeleted when none.
TLine GetPerpendicularLineToOlines(const TUserDefPoint& p, const TOLines& o);
// 0 on a line of the object, else the shortest valid perpendicular; 1e30
// when there is none.
double GetPerpendicularDistanceToOlines(const TUserDefPoint& p, const TOLines& o);
// The route (kind 1605 object of the active page) of a drawn line: the one
// its start lies on (mode 1), else the one its end lies on (mode 2), else
// (mode 0) the one with the shortest valid perpendicular from its start, the
// line then replaced by that perpendicular and point set to its foot; with
// no perpendicular but two routes or more, the first route. Empty without a
// route.
TOLines FindRouteOfDrawnLine(TLine& line, int& mode, TUserDefPoint& point);

// What the stake line of a route needs of the route library (filled when the
// route library starts).
struct TRouteStakeHooks
{
    // The stake line of the route at p (a point on it) of the given length;
    // lsDeleted when p is not on the route.
    std::function<void(const TUserDefPoint& p, const TOLines& route, double length, TLine& stake)>
        CreateStakeLineAtPoint;
    // The stake line mirrored to the other side of the route.
    std::function<void(const TLine& line, TLine& mirrored)> FlipLineToOtherSide;
};
TRouteStakeHooks& RouteStakeHooks();
// The stake line of the route at the point of the route nearest to p;
// lsDeleted when none can be built.
void GetStakeLineOfRouteAtPoint(const TUserDefPoint& p, const TOLines& route, TLine& result);

// ---- window selection and screen hit test ---------------------------------------------------------
// P2 right of P1: window (every line of the group inside); P2 left of P1:
// crossing (a line inside or meeting an edge of the box); same X: false.
bool IsMylinesGroupInWindow(int group, const TUserDefPoint& p1, const TUserDefPoint& p2);
void SelectMylinesGroupsInWindow(const TUserDefPoint& p1, const TUserDefPoint& p2);
TOLines GetMylinesLinesCrossingWindow(const TUserDefPoint& p1, const TUserDefPoint& p2);
// Screen points; scale in drawing units per pixel.
bool IsViewerPointOnSegment(const TUserDefPoint& a, const TUserDefPoint& b, const TUserDefPoint& q, double scale);
