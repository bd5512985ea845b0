#pragma once
// Stretching of prestressing tendons (kind 1901) and point-rebar marks
// (kind 1907) with the girder drawing they lie in: every point at or beyond
// a cut moves by the stretch. Tendons with "gjType=" 1 keep the shape of
// their sloped bends and the length of short straight end pieces; marks
// record in "modified=" whether their base line changed length.
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"

// The line from the start of a mark's line 2 (the leader of its first dot)
// to the leader start farthest from it, the one of its last dot.
TLine GetSecGjMarkBaseLine(const TOLines& mark);
// Both change the caller's object and return it.
TOLines StretchGjOlinesInX(TOLines& o, const TUserDefPoint& P, double dx);
TOLines StretchGjOlinesInY(TOLines& o, const TUserDefPoint& P, double dy);
