#pragma once
// The page renderer of the traverse adjustment object (kind 311): its legs,
// and as the object's first line asks ("B3=", "B1=", "B2="), each leg's
// azimuth and length and the turning angles at the stations.
#include "canvas/Canvas.h"
#include "records/PubTypes.h"

void DrawTraverseAdjustmentOlines(TCanvas& canvas, const TOLines& olines);
