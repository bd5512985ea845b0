#pragma once
// Tools around a route object (kind 1605) made of route elements: radius
// lines and parameter labels of its curve elements, the main points of a
// curve, arcs refitted to their neighbours, the start chainage fixed by a
// point, stake lines made by drawing or by a point, and the expansion of a
// leader-line arc with transitions (kind 30, "ls=" > 0, its main points in
// "zhhx=", "hzhx=", "jdx=", "qzx=" and their y keys) into chords and its
// main-point marks.
#include "records/PubTypes.h"

#include <QString>

class TCanvas;

// Radius lines (kind 31, "isRoad=" 1) of every curve element, or, with
// allElements false, of the first element through p; coincident lines once.
TOLines CreateRadiusLinesOfRouteElements(const TOLines& route, const TUserDefPoint& p, bool allElements);
// One text label per transition ("A=" the clothoid parameter) and circular
// element ("R=" the radius), along the element's middle, 15 screen pixels to
// its left, 14 pixels high; empty when a head has no "segCount=".
TOLinesSet CreateElementParameterLabels(const TOLines& route);
// Start of the first line with a "tcType=" above 49 or curved; else of line 1.
TUserDefPoint GetFirstCurveStartPointOfOlines(const TOLines& o);
// Start and end of the object, and start, end and middle of its first arc
// (left as passed without an arc): ZH, HZ, HY, YH, QZ of a curve.
void GetMainPointsOfTransitionCurveOlines(const TOLines& o, TUserDefPoint& start, TUserDefPoint& end,
                                          TUserDefPoint& arcStart, TUserDefPoint& arcEnd, TUserDefPoint& arcMiddle);
// Every inner arc redrawn through the end of the line before it, its own
// middle point and the start of the line after it, keeping its attributes.
TOLines& RefitArcsOfOlinesToNeighbours(TOLines& o);
// The lines of o sharing an end point with line, in order.
TOLines GetOlinesLinesConnectedToLine(const TLine& line, const TOLines& o);
// Writes "lich0=", "m0=", "lich0H=" so that p on the route gets the
// chainage k (through the route's chainage equations). Throws when p does
// not lie on the route.
TOLines& SetRouteStartChainageByPoint(TOLines& route, const TUserDefPoint& p, double k);

// Gives a stake line whose end lies on a route of the page that route's
// stake keys: "lenDis=", "DirAngle=" (azimuth of its side tick), "lich0=",
// "m0=", "lich0H=", "DuanLianID=", then its chainage with chain breaks.
// Nothing happens when no route passes through the end.
void AttachStakeLineToRoute(TLine& stakeLine);
// The blue stake line from p to its foot on the route and its tick 10 units
// to the left at the foot; "lenDis=" and "left=" (1: p left of the route)
// tell where p stands. Empty when p has no foot on the route.
TOLines CreateStakeMarkOfPoint(const TUserDefPoint& p, const TOLines& route);
// The stake line of a line drawn in the stake-line mode (the drawn line is
// the page's last object): started on a route, a stake line of at least 20
// screen pixels there, on the side the line was drawn to; ending on a route,
// the line itself; elsewhere the perpendicular from its start to the nearest
// route. Without a route on the page the drawn object is removed and the
// result is empty; a stake line that cannot be built raises its message.
TOLines CreateStakeLineOfDrawnLine(const TLine& drawnLine);

bool IsLeaderLineWithTransition(const TLine& line);
// The chords of the entry transition, the arc and the chords of the exit
// transition (n chords each to start with, more until the entry chords sum
// to within 0.001 of Ls); the arc alone when "ls=" is 0. Throws when no
// chord count up to 4000 reaches that.
TOLines CreateTransitionCurveOlinesOfLeaderLine(const TLine& arc, int n);
// Red circles of 3 screen pixels at ZH, QZ, HZ and the ends of a kind-30
// line whose tag1 is 100 and whose "ls=" is not 0.
void DrawTransitionMainPointMarks(TCanvas& canvas, const TLine& line);

extern const QString kMsgPointNotOnRoute;
extern const QString kMsgLeaderTransition;
extern const QString kMsgStakeLineFailed;
