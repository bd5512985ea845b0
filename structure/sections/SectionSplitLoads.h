#pragma once
// The region split of the section object form, headless: the section cut
// into vertical strips of equal area or equal load with the strips' part
// loads. Every object is built before the form appends any; failures throw
// TarvolaError with the calculator's message ("面积为0", "截面为空", ...).
#include "records/PubTypes.h"

struct TSectionSplit
{
    // The part loads above the split lines, as the calculator gives them.
    TOLinesSet PartLoads;
    // The split lines (kind 152, "JX=" 4, blue), 0.2 above the section, in
    // the order the page receives them, one object each.
    TOLines SplitLines;
};

// n strips (1 to 100) of equal load (the line loads over `length` metres of
// girder) or of equal area (the outline; `length` unused).
TSectionSplit SplitSectionIntoStrips(const TOLines& section, int n, bool equalLoad, double length);
