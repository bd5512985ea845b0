#pragma once
// Drawing of an influence-line loading object (kind 1500): the title above
// its top-right corner, and for every segment line the two ordinates (60
// pixels for the extreme of the quantity), the line joining them and the
// effects of a unit load as labels.
#include "canvas/Canvas.h"
#include "influence/InfluenceLines.h"
#include "records/PubTypes.h"

// The title text of an object ("单元3之Mi影响线"; empty for an unknown quantity).
QString GetInfluenceLineTitle(const TOLines& olines);
void DrawInfluenceLineOlines(TCanvas& canvas, const TOLines& olines);
void DrawEleResultValues(TCanvas& canvas, const TLine& line);

void InstallInfluenceDrawing();
