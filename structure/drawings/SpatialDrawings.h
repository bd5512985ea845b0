#pragma once
// Renderers of the spatial-model markers on the plane drawing: spatial link
// lines (kind 858) with their class, restraint, load, reference-plane and
// locating-point labels; node restraints and nodal loads (kind 97); and two
// plain objects shown with their name.
#include "canvas/Canvas.h"
#include "records/PubTypes.h"

void Draw3DRestraintAndLoadOlines(TCanvas& canvas, const TOLines& olines);
void Draw3DNodeRestraintOlines(TCanvas& canvas, const TOLines& olines);
// Section-steel objects: the name along line 1 when it carries "NM=" 1.
void DrawOlinesWithNameLabel(TCanvas& canvas, const TOLines& olines);
// The name along the top edge of the bounding box.
void DrawOlinesWithName(TCanvas& canvas, const TOLines& olines);

// The two text rows of a nodal load ("WC=" prefix, then the non-zero forces
// and moments), as the load renderer writes them when values are shown.
QStringList NodeLoadLabelRows(const TLine& first);
