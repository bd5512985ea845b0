#pragma once
// Supports of a plane bar model as the support editor changes them: type
// and length, boundary markers, and the reaction arrows of a calculated
// model. Widget-free: the page is a parameter and the new objects come back.
#include "records/PubTypes.h"

// The reaction arrows (one-line node loads, kind 60) of the supports of the
// page (or of the one support line given), each support's reaction taken
// from the end forces of the element lines at its joint minus the node loads
// acting there (times the load factor "uL=" of the calculation). A component
// is drawn when its value rounded to 1 decimal exceeds 0.1; a support of
// type 11 gets no force arrows. L: the arrow length in drawing units.
TOLinesSet CreateReactionOlines(const TOLinesSet& page, const TOLines& supportLines, double L, double arrowSize);
// The support lines of kind 10001 of the page whose joint lies on a line of
// the element object.
TOLines GetStructureSupportLines(const TOLinesSet& page, const TOLines& eleOlines);

// A support line of another type at the same joint: "固定铰支座" 2, "活动铰支座"
// 1, "固定支座" 3. The line first gets the length V (unless it already has
// it); a fixed support is centred on its joint, the others start there.
TLine ChangeSupportType(const TLine& support, int type, double V);
// The support line with the length V: types 1 and 2 keep their start, type 3
// its middle; other types are returned unchanged.
TLine ChangeSupportLineLength(const TLine& support, double V);
// The boundary marker of a support: a line of 3 straight down from the
// start of its line, kind 152, "JX=" 1, blue.
TLine SupportBoundaryMarker(const TLine& support);
