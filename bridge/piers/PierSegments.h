#pragma once
// Pier segment objects (kind 96): the elevation outline rebuilt from the
// sizes of the top and bottom sections, the top-to-bottom order of a column
// of segments and their element and node numbers.
#include "records/PubTypes.h"

// Sizes of the top (1) and bottom (2) sections: depth DH, width DW, wall DT,
// transverse wall HX (m).
struct TPierSizes
{
    double DH1 = 0.8, DW1 = 0.8, DT1 = 0.8, HX1 = 0.8;
    double DH2 = 0.8, DW2 = 0.8, DT2 = 0.8, HX2 = 0.8;
};
// 0 round-ended, 1 rectangular hollow, 2 rectangular solid.
enum TPierType
{
    ptRoundEnded = 0,
    ptHollow = 1,
    ptSolid = 2
};

// The segment rebuilt on its line 1 (the axis, top to bottom): outer faces,
// top and bottom edges and inner faces on both sides, colours and kind 96,
// the sizes, "TYP=" and "Height=" on line 1 (its other keys kept). A solid
// pier's walls are half its widths, so its inner faces lie on the axis.
TOLines RebuildPierSegmentOlines(const TOLines& segment, const TPierSizes& s, int type);

// Segments by the height of their bounding box's top, highest first (equal
// heights keep their order). 1-based.
TOLinesSet GetArrangedEleOlinesSetFromTopToDown(const TOLinesSet& segments);

// The column numbered from the top: segment j gets "dyh=" a + j − 1,
// "jdh1=" b + j − 1, "jdh2=" b + j and "sgjd=" 0. Raises TarvolaError when
// an axis does not end where the next one starts (within 1e-4).
TOLinesSet NumberPierSegments(const TOLinesSet& segments, int a, int b);
