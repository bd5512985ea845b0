#include "LinePlotHook.h"

#include "session/Session.h"

namespace {
struct TKindLinePlotterSlot
{
    TLinePlotter Plotter;
};
} // namespace

TLinePlotter& KindLinePlotter() { return SessionSlot<TKindLinePlotterSlot>().Plotter; }

void PlotLineWithKindPlotter(TCanvas& canvas, const TLine& line)
{
    if (const TLinePlotter& plot = KindLinePlotter())
        plot(canvas, line);
}
