#pragma once
// The parameters of the route elements under a stake, or of all elements of
// the route, as report text (coordinates in the survey convention: X the
// drawing's Y), and the tangent lines of the elements.
#include "records/PubTypes.h"

#include <QStringList>

// The elements of the route by "segCount=" from line 1 up to its last line
// (at most maxCount when that is above 0). An element whose "segCount=" is
// 0 ends the list and sets `broken`.
TOLinesSet GetRouteElementsBySegCount(const TOLines& route, bool& broken, int maxCount = 0);
// The elements a command works on: the first element through p (scope 0,
// none when p lies on no element), or all (scope 1). Empty when the walk
// broke on an element without "segCount=".
TOLinesSet GetRouteElementsOfScope(const TOLines& route, const TUserDefPoint& p, int scope, int maxCount = 0);

// "计算线元参数": the report lines of the elements of the scope.
QStringList RouteElementReport(const TOLines& route, const TUserDefPoint& p, int scope);
// "创建线元端点切线": one object of kind 31 holding the tangent lines of the
// elements of the scope (straights themselves, arcs through their middle,
// transitions through their intersection point); empty without lines.
TOLines RouteElementTangentLines(const TOLines& route, const TUserDefPoint& p, int scope);
