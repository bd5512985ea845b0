#pragma once
// Closed outlines of cross sections: the closed loops of an object, the
// section properties of a line, a loop and an outer loop with holes, and the
// section object built from a drawn outline.
//
// Properties are exact for straight lines and circular arcs alike: every
// boundary piece contributes the closed-form boundary integrals of its own
// shape (an arc is not replaced by chords).
#include "records/PubTypes.h"

// Section properties about a base point (X0, Y0).
struct TAiyixycxc
{
    double area = 0;         // from horizontal strips down to y = Y0
    double yc = 0;           // centroid above Y0
    double Iyc = 0;          // about the horizontal centroidal axis
    double Iy0 = 0;          // about y = Y0
    double areaMomentY0 = 0; // first moment about y = Y0
    double areax0 = 0;       // from vertical strips across to x = X0
    double xc = 0;           // centroid right of X0
    double Ixc = 0;          // about the vertical centroidal axis
    double Ix0 = 0;          // about x = X0
    double areaMomentX0 = 0; // first moment about x = X0
};

// The two strips between a straight line and the base lines (signed by the
// line's direction); first moments 0.
TAiyixycxc GetLineAiyixycxc(const TLine& line, double X0, double Y0);
// One closed loop; a loop of one line is the full circle of that line.
// Raises "计算有问题abs(areax0-area)>1.0e-2…" when the two areas disagree
// (the loop does not close).
TAiyixycxc GetClosedOlinesAiyixycxc(const TOLines& loop, double X0, double Y0);
// Outer loop (the largest area) minus the others. The set is rebuilt outer
// loop first with "SN=" (the loop count) on its first line, the others in
// given order with "NS=" (their given position) on every line. Loops all of
// zero area give a zero record and leave the set as it was.
TAiyixycxc GetOlinesSetAiyixycxc(TOLinesSet& loops, double X0, double Y0);
// The part of a closed loop above the horizontal line y = Y0 (a loop of one
// line is its full circle): area, centroid (xc right of X0, yc above Y0) and
// the second moments about the base lines; a zero record when nothing lies
// above. The loop's pieces above the line are integrated exactly; the line's
// own chords add nothing to boundary integrals taken about y = Y0, so a loop
// crossed any number of times is measured alike.
TAiyixycxc GetClosedOlinesAiyixycxcAbove(const TOLines& loop, double X0, double Y0);
// Area of a loop about the bottom-left corner of its bounding box.
double GetClosedOlinesArea(const TOLines& loop);
// The lines arranged into a chain and cut to the closed loop of the first;
// 0 without one.
double GetArrangedClosedOlinesArea(const TOLines& o);
// The object's closed loops in the order found; empty unless every line
// belongs to one. The object itself is not changed.
TOLinesSet GetOlinesClosedLoops(const TOLines& o);
bool IsSingleClosedOlines(const TOLines& o);
// The loops reordered outer first (as GetOlinesSetAiyixycxc); without any,
// warns "不符合截面条件…" and gives an empty set.
TOLinesSet GetSectionClosedLoops(const TOLines& outline);
// Every object's bounding box inside the largest one's; false when empty.
bool IsOlinesSetNestedInLargest(const TOLinesSet& s);
// The section object (kind 153) of a drawn outline; the outline is not
// changed. Empty for an empty or open outline. Several loops not nested in
// the largest raise "不符合截面条件…" when raiseErrors is set, else give an
// empty object. An outline wider than 100 asks whether to go on (through the
// caller's TCalcQuestions scope); "No" gives an empty object.
TOLines CreateSectionOlinesFromOutline(const TOLines& outline, bool raiseErrors);
// The section object of the outline with the largest positive "area=",
// followed by the other outlines; the outlines alone when none qualifies.
TOLinesSet GetOlinesSetWithLargestAreaFirst(const TOLinesSet& outlines);
// The section objects of the parts above and below the first point where
// four lines meet, upper first; empty without such a point.
TOLinesSet SplitDoubleCellSectionOlines(const TOLines& outline);
