#pragma once
// The standard line pen of the road and survey renderers: the line's own
// colour and style, its width "LineWidth" in millionths of a drawing unit
// converted to pixels (1 pixel when line weights are off or the width rounds
// to 0), copy mode. The canvas pen is restored after the object.
#include "records/PubTypes.h"

class TCanvas;

// Pixel width of the line under the standard pen.
int StandardPenWidth(const TLine& line);
// One line through PlotLine with the standard pen.
void PlotLineWithStandardPen(TCanvas& canvas, const TLine& line);
// Every line of the object (from 1), the canvas pen kept.
void PlotOlinesWithStandardPen(TCanvas& canvas, const TOLines& o);
