#include "setout/StandardPen.h"

#include "plot/PlotLine.h"
#include "canvas/Canvas.h"
#include "kernel/CanvasDraw.h"

#include <cmath>

int StandardPenWidth(const TLine& line)
{
    if (!CanvasSettings().ShowLineWeight)
        return 1;
    const long w = std::lround(UserLengthToViewer(line.LineWidth) / 1000000.0);
    return w == 0 ? 1 : int(w);
}

void PlotLineWithStandardPen(TCanvas& canvas, const TLine& line)
{
    TLine l = line;
    // PlotLine takes the width in pixels from the line.
    l.LineWidth = StandardPenWidth(line);
    canvas.Pen.Color = l.LineColor;
    canvas.Pen.Width = l.LineWidth;
    canvas.Pen.Style = l.LineStyle;
    canvas.Pen.Mode = pmCopy;
    const bool weights = CanvasSettings().ShowLineWeight;
    CanvasSettings().ShowLineWeight = true;
    PlotLine(canvas, l);
    CanvasSettings().ShowLineWeight = weights;
}

void PlotOlinesWithStandardPen(TCanvas& canvas, const TOLines& o)
{
    const TCanvasPen saved = canvas.Pen;
    for (qsizetype i = 1; i < o.size(); ++i)
        PlotLineWithStandardPen(canvas, o[i]);
    canvas.Pen = saved;
}
