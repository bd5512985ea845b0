#pragma once
// The style of linear dimension objects (kind 8): the keys on the dimension
// line and the extension lines rebuilt from them.
#include "kernel/DimensionObjects.h"
#include "records/PubTypes.h"

// The ten style keys of the dimension line (the kernel's dimension data;
// its lines are not used here) and the colour of the object.
struct TDimensionStyle : TDimData
{
    TColor clor = 0;
};

// The style a dimension line carries (its colour as clor).
TDimensionStyle ReadDimensionStyle(const TLine& dimLine);

// The object rebuilt with the style: its dimension line (tag1 100, colour,
// keys) and two extension lines that start dimOffset from the measured
// points and reach dimH past the dimension line. Lines 2 and 3 are the old
// extension lines; a line 2 counts for the end it touches; a missing one is
// drawn 8 pixels to both sides of the dimension line's end. The page's
// current dimension style becomes the new dimension line.
TOLines RebuildDimensionOlines(const TOLines& o, const TDimensionStyle& s);

// Rebuilds every dimension object of the shown page with the style; they
// then come after all other objects. Custom texts, text positions and the
// page's arrow size stay as they are. Returns how many were rebuilt.
int ChangeAllDimensionOlines(const TDimensionStyle& s);

// The text between "<" and ">" of the line (empty without one).
QString GetDimensionBracketText(const TLine& line);
// Puts text (without "<" and ">") between "<" and ">" in the line, replacing
// what stood there.
void SetDimensionBracketText(TLine& line, const QString& text);
