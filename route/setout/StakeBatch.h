#pragma once
// Batch tools over a route centre line (kind 1605) and the stake lines
// (kind 41) standing on it: the elements of a route, its intersection-point
// polyline, stakes at the element ends, the stake lines of the active page on
// a route (listed, deleted, sorted), survey control-stake symbols (kind 55)
// with their renderers, and the swap of X and Y between the survey and the
// drawing convention. Lists of stake lines are one object whose lines are
// the stake lines.
#include "records/PubTypes.h"

#include <QString>

class TCanvas;

inline constexpr double kControlStakeMinPixels = 5;

// Element i at index i, each holding its lines 1..segCount; "jimu=" 2 makes
// the whole route one element. Counts that do not fit the route's lines are
// cut to what is there (a count below 1 takes one line).
TOLinesSet GetRouteElementOlinesSet(const TOLines& route);
// Kind 31, blue: a straight element gives a copy of its first line, a curve
// element (types 50, 51, 52) the lines from its start to the crossing of its
// end tangents and on to its end; other types give nothing. Throws
// TarvolaError when a curve's end tangents are parallel.
TOLines CreateJDPolylineOfRouteElements(const TOLines& route);
// The stake line at p when p lies on the route (true); otherwise a warning,
// false, and stakeLine untouched.
bool CreateStakeLineAtPointChecked(const TUserDefPoint& p, const TOLines& route, double length, TLine& stakeLine);
// A stake at the start of every element and at the end of the last, each
// carrying the route's tangent direction there; an element start off the
// route, or one at the chainage of the stake before it, adds no stake.
TOLines CreateElementEndStakeLines(const TOLines& route, double length);
// First lines of the kind-41 objects of the active page whose end point lies
// on the route, in page order.
TOLines ExtractStakeLinesOnRoute(const TOLines& route);
void DeleteStakeLinesOnRoute(const TOLines& route);
// Stable ascending order by "lenDis=".
TOLines SortStakeLinesByLenDis(const TOLines& stakes);
// The stake lines (kind 41, all pages) ending on the one route centre line
// framed by a rectangle, repeated lines dropped, in "lenDis=" order. False
// when no centre line, or more than one, lies inside a rectangle.
bool GetStakeLinesOfFramedCenterLine(TOLines& stakes);

TOLines CreateControlStakeSymbol(const TUserDefPoint& p, double size);
void DrawControlStakeOlines(TCanvas& canvas, const TOLines& o);
void DrawCompoundControlStakeOlines(TCanvas& canvas, const TOLines& o);

TUserDefPoint SwapPointXY(const TUserDefPoint& p);
TLine SwapLineXY(const TLine& line);
TOLines SwapOlinesXY(const TOLines& o);
bool IsLeftStakeLine(const TLine& line);

extern const QString kMsgStakePointNotOnRoute;
