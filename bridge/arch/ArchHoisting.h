#pragma once
// Hoisting of the last segment of an arch segment model (kind 92): the
// segment turns clockwise about the arch foot (start of line 1) in steps of
// 0.0001° until the buckle cables (kind 91), stretched by the turn, hold its
// weight and the loads on it; the arch-foot reactions follow from the cable
// tensions found. A line whose tagD is 100 closes a segment.
#include "kernel/ArrayHelpers.h"
#include "records/PubTypes.h"

// Number of closing lines.
int GetSegmentCount(const TOLines& seg);
// The lines of segment k (1-based): after closing line k − 1 up to closing line k.
TOLines GetSegmentLines(const TOLines& seg, int k);
// The lines of the given kind whose ("pt1x=", "pt1y=")–("pt2x=", "pt2y=")
// line is geometrically one of the model's lines, as one object.
TOLines ExtractBelongingLines(const TLines& page, int kind, const TOLines& seg);

struct TArchHoistResult
{
    double theta = 0;        // the turn found (radians, clockwise negative)
    TDoubleArray tensions;   // last tension of each cable, 1-based
    double dRx = 0, dRy = 0; // reactions of this calculation
};

// The turning search and the arch-foot reactions. q holds the distributed
// load of every model line (1-based). A cable's tension is E·A·ΔL/L of its
// "em=", "a=", elongation ΔL and its length L as found. The search stops with
// a warning when a cable shortens, when no cable is left or beyond 45°; the
// reactions then take each cable's last tension (at first its "suoAddedT=").
TArchHoistResult CalculateArchSegmentHoisting(const TOLines& seg, const TDoubleArray& q, const TOLines& cables,
                                              const TOLines& loads);

// Writes the reactions on line 1: "Rx=", "Ry=" hold the stored reactions
// without those of the previous calculation ("addedRx=", "addedRy=") plus
// the new ones, so calculating again replaces instead of adding twice.
void SetArchFootReactions(TLine& line1, double dRx, double dRy);
