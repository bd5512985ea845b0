#pragma once
// Drawing one stored line the way its object kind requires (first the kind's
// symbol or labels, then the line itself unless the kind draws itself), and
// the small helpers of the drawing window that the editors share: rubber
// shapes, the drawing-units scale, the device resolution and the resets of
// the drawing modes. Symbols of kinds owned by later subsystems (supports,
// loads, stakes, element labels, dimensions and the like) are drawn by the
// routines those subsystems register here.
#include "canvas/Canvas.h"
#include "records/PubTypes.h"

#include <functional>

// Draws the symbol of one kind for a line; returns true when it also drew
// the line itself, so the plain line is not drawn again.
using TPlotSymbolFunc = std::function<bool(TCanvas& canvas, const TLine& line)>;
void RegisterPlotLineSymbol(int kind, TPlotSymbolFunc f);
void UnregisterPlotLineSymbol(int kind);
// A subsystem registered a symbol for the kind.
bool HasPlotLineSymbol(int kind);

// True when PlotLine draws the plain line of a straight line of this kind.
bool IsPlainDrawnKind(int kind);
// True when PlotLine draws a straight line of this kind as the line alone
// (DrawLineOnCanvas): no symbol, text or label of its kind goes with it.
// Symbols registered later change the answer.
bool IsLineOfKindDrawnAlone(int kind);
void PlotLine(TCanvas& canvas, const TLine& line);
void PlotOlines(TCanvas& canvas, const TOLines& o);
// Kind 1907: the line's angle-bracket text along or beside the line when "Mark=" > 0.
void DrawMarkTextLine(TCanvas& canvas, const TLine& line);

// Display settings of longitudinal sections that the element labels read.
struct TZongDuanMianShow
{
    bool IsElementShow = false;
    bool isElementCentroidShow = false;
    // Per element number: entries 1 and 2 the centroid offsets at start and end.
    QList<QList<double>> Centroid;
};
TZongDuanMianShow& ZongDuanMianShow();
// Kind 700: the element number and centroid line of stored line i.
void DrawElementNumberLabel(TCanvas& canvas, int index);

void DrawViewerLine(TCanvas& canvas, const QPointF& p1, const QPointF& p2);
// Shape 1 line, 2 rectangle, 3 ellipse of the box P1-P2 (pixels), in the pen mode.
void DrawRubberShape(TCanvas& canvas, const QPointF& p1, const QPointF& p2, int shape, TPenMode mode);
// Drawing units per pixel measured through the active view.
double GetUserPerViewerScale();
// Pixels per inch of the "SCREEN"; 0 for other devices.
int GetDevicePixelsPerInch(const QString& device);

// What the helpers need of the drawing window, installed by it.
struct TDrawingWindowHooks
{
    // Leaves every drawing mode; keepSelection keeps the selection and the
    // placement flags (and the pending object in window modes 10003, 10005, 11111).
    std::function<void(bool keepSelection)> ClearDrawingModes;
    std::function<void()> RedrawActivePage;
    // The object drawer of the window (isBmp: drawing into a picture).
    std::function<void(TCanvas& canvas, const TOLinesSet& set, bool isBmp)> DrawOlinesSet;
};
TDrawingWindowHooks& DrawingWindowHooks();
void ResetDrawingModes();
void ResetDrawingModesAndSelection();
void RedrawMainWindow();
