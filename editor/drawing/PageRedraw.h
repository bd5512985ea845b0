#pragma once
// Pixels and drawing units in the view of the active page, the redraw of the
// active page, and the picture copy of a framed area.
#include "canvas/Canvas.h"
#include "project/PageOlinesSetData.h"

// Drawing point of a pixel (y downwards) and lengths, in the active window's
// view; a scale of 0 counts as 1 (the stored scale stays as it is).
TUserDefPoint PixelsToUserPoint(const QPointF& p);
double PixelsToUserLength(double pixels);
double UserLengthToPixels(double length);
TUserDefPoint WindowPixelsToUserPoint(const TWindowData& w, const QPointF& p);
double WindowPixelsToUserLength(const TWindowData& w, double pixels);
double WindowUserLengthToPixels(const TWindowData& w, double length);

// Draws the active page off screen and copies it to the drawing window.
void RedrawActivePage();

// Draws the objects of the page except the frame onto the canvas with the
// frame's top-left corner at pixel (1, 1). The page store holds its own
// objects again afterwards, also when drawing fails.
void PrepareCopyToBmp(TCanvas& canvas, const TOLines& frame);
