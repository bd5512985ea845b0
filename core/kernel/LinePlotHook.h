#pragma once
// The kind-aware line plotter of the geometry library, reached from the
// kernel's renderers: the geometry library installs it when it starts.
#include "canvas/Canvas.h"
#include "records/PubTypes.h"

#include <functional>

using TLinePlotter = std::function<void(TCanvas& canvas, const TLine& line)>;
// Unset until the plotter is installed: lines are then not drawn.
TLinePlotter& KindLinePlotter();
void PlotLineWithKindPlotter(TCanvas& canvas, const TLine& line);
