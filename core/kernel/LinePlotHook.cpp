#include "LinePlotHook.h"

TLinePlotter& KindLinePlotter()
{
    static TLinePlotter plotter;
    return plotter;
}

void PlotLineWithKindPlotter(TCanvas& canvas, const TLine& line)
{
    if (KindLinePlotter())
        KindLinePlotter()(canvas, line);
}
