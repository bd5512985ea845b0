#pragma once
// The page edits of the route centre-line editor, free of widgets: the stake
// lines standing on a route, the chainage-break table attached to a route
// with its stakes re-chainaged, and the link rectangle of a route.
#include "alignment/BrokenLinkP.h"

#include "records/PubTypes.h"
#include "records/ObjectKinds.h"

// The continuous chainage of the route's start ("lich0=" with "#" when
// "lich0H=" is 1, "m0=") through the chainage-break data br.
double RouteStartContinuousChainage(const TOLines& route, const TBrokenLink& br);
// The stake-line objects (kind 41) of the page whose end point lies on the route.
TOLinesSet ExtractStakeObjectsOnRoute(const TOLines& route, const TOLinesSet& pageObjects);

// What attaching a chainage-break table (empty table: none) to a route does
// to the page: the route with its new start keys, the stake objects to take
// off the page, and the stake lines to put back, each an object of its own.
struct TRouteBreakTableChange
{
    TOLines Route;
    TOLinesSet RemovedStakes;
    TOLines NewStakes;
};
TRouteBreakTableChange AttachChainageBreakTable(const TOLines& route, const TBrokenLink& before, const TOLines& table,
                                                const TOLinesSet& pageObjects);

// The rectangle (kind 3, "GLX1=" 1) 3 units outside the route's extent that
// marks it as the linked centre line.
TOLines BuildRouteLinkRectangle(const TOLines& route);
