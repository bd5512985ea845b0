#pragma once
// Tools around a route object (kind 1605) made of route elements: radius
// lines of its curve elements, the main points of a curve, arcs refitted to
// their neighbours, the start chainage fixed by a point, and the expansion
// of a leader-line arc with transitions (kind 30, "ls=" > 0, its main points
// in "zhhx=", "hzhx=", "jdx=", "qzx=" and their y keys) into chords.
#include "records/PubTypes.h"

#include <QString>

// Radius lines (kind 31, "isRoad=" 1) of every curve element, or, with
// allElements false, of the first element through p; coincident lines once.
TOLines CreateRadiusLinesOfRouteElements(const TOLines& route, const TUserDefPoint& p, bool allElements);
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

bool IsLeaderLineWithTransition(const TLine& line);
// The chords of the entry transition, the arc and the chords of the exit
// transition (n chords each to start with, more until the entry chords sum
// to within 0.001 of Ls); the arc alone when "ls=" is 0. Throws when no
// chord count up to 4000 reaches that.
TOLines CreateTransitionCurveOlinesOfLeaderLine(const TLine& arc, int n);

extern const QString kMsgPointNotOnRoute;
extern const QString kMsgLeaderTransition;
