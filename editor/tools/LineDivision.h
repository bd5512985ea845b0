#pragma once
// Cutting a one-line object (a straight line, an arc or a full circle) into
// equal pieces (command 52).
#include "records/PubTypes.h"

// The object with its line cut into n pieces of equal length; a circle into
// n arcs counter-clockwise from its lowest point. With toChords every piece
// becomes its chord. Straight pieces make a polyline (kind 31, "isRoad=" 0
// and "LineCount=" n on the first, "endFlag=" 1 on each). n ≤ 1 or an
// object of other than one line gives the object unchanged.
TOLines DivideOneLineOlines(const TOLines& o, int n, bool toChords);
