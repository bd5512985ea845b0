#pragma once
// The automatic type marks of girder segments ("HLD="): 0 cantilever
// segment, 1 zero block, 2 closure segment, 3 side straight segment.
#include "records/PubTypes.h"

#include <QList>
#include <utility>

// Positions (1-based, input order) of segments whose bounding-box top-left
// corners lie within 1e-4 of an earlier segment's; each pair is (earlier,
// later). The left-to-right ordering keeps one segment per corner.
QList<std::pair<int, int>> FindCoincidingSegmentCorners(const TOLinesSet& segments);

// The segments ordered from left to right with "HLD=" set on line 1 of
// each: the tallest are zero blocks, those 2 long or marked "HLD=" 2 (by
// hand) closures (a tallest one stays a zero block), a zero-block run
// shorter than 8 is widened by its neighbours, and everything left of the
// first and right of the last closure is a side straight segment. Every input segment is in the result; segments
// whose corners coincide cannot be ordered and raise TarvolaError naming
// them. An empty set gives an empty set.
TOLinesSet ClassifyGirderSegmentTypes(const TOLinesSet& segments);
