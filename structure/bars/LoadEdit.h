#pragma once
// The load editor's changes of load objects, without widgets: turning,
// value and arrow geometry of node loads, placing element concentrated
// loads, the general load of one element segment, the batch changes and the
// split of a node load into component forces. Every routine returns new
// lines or objects; the form writes them into the page.
#include "records/PubTypes.h"

// The load line turned round: ends exchanged (an arc keeps its centre and
// changes the sign of its radius).
TLine ReverseLoadLine(const TLine& line);
// A straight node load with its head kept, direction angleDeg (degrees) and
// length s.
TLine SetNodeLoadArrowGeometry(const TLine& line, double angleDeg, double s);
// Rounds a batch-changed load value to `decimals` decimals unless that would
// lose its significance: a value that would round to fewer than three
// significant digits keeps three (0.04 stays 0.04, not 0).
double RoundLoadValue(double v, int decimals);
// The element concentrated load moved so that its end on an element line
// lies leftDis from that line's start; only element lines (kind 20) of the
// page count. The load unchanged when it touches none.
TLine PlaceEleLoadAtDistance(const TLine& load, double leftDis, const TOLinesSet& page);
// The general distributed load of one element segment (ActedLine lies on
// the load's base line, from the head of its left end arrow, tag1 100, to
// the head of its right one, tag1 200); values linear along the base; the two booleans: values shown at the left and at
// the right end.
TOLines GetDistributedOlinessOfSegment(const TLine& ActedLine, const TOLines& q12Olines, bool leftShown,
                                       bool rightShown, double arrowSize);
// n component forces of a node load, spaced s apart, the group moved so that
// the middle of its top edge lies `lift` above the load's head. Every
// component carries p/n as stored (8 decimals) and the last one the rest,
// so that the components sum to the load;
// only component n div 2 + 1 shows its value (none when n is 1).
TOLinesSet SplitNodeLoad(const TLine& load, int n, double s, double lift);
