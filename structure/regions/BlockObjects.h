#pragma once
// The block objects of a girder section for the hanging-basket calculation:
// the boundary lines (kind 152) of a frame cut the section (kind 153) into
// blocks, each block into its closed loops; every loop gets a downward load
// arrow (kind 60) with its design load "p=" (kN) and a role code in tag1:
//   100 the single loop of the leftmost block, 500 of the rightmost (and of a
//   lone block), 200 of any other block; 300 the lowest and 400 the second
//   loop of a block of several loops, 0 the loops above.
// The boundary-line dialog runs it hidden for the hanging-basket form.
#include "boundary/BoundaryLines.h"
#include "records/PubTypes.h"

class TBlockObjectsBuilder
{
public:
    // Inputs: a one-line object whose start locates the frame rectangle, and
    // the formwork loads of one segment (kN).
    TOLines DirectionOlines;
    double InerMuBanG = 0, outMuBanG = 0, BottomMuBanG = 0;
    // Also adds the loop sections and the arrows to the active page.
    bool isCreateBlockObject = false;

    // Results.
    TLine savedBaseBottomLine;         // bottom edge of the frame rectangle, left to right
    TOLinesSet effectiveBoundOlinsSet; // the boundary lines used
    TOLines snapedBoxSecOlines;        // the section, where it was drawn
    TOLines blockLoadOlines;           // the arrows appended: blocks left to right, loops bottom up

    // Of the values it reads the segment length, crowd load, density and
    // both factors. Throws TarvolaError "窗口中没有边界线对象", "绘制边界线不能够少于两条" or
    // the section count message; savedBaseBottomLine is set before the second
    // check and effectiveBoundOlinsSet before the third.
    void CreatBolckOlines(const TBoundaryLoadValues& values);
};
