#pragma once
// Dimension objects (kind 8): the dimension line carrying the settings in
// its numeric property text (tag1 100), then the two extension lines. The
// constructors size default dimensions in screen pixels at the active scale,
// so they look alike at any zoom, and remember the last settings in the
// active page's window data.
#include "kernel/KernelTypes.h"
#include "records/ObjectKinds.h"

#include <functional>

inline constexpr int kDimensionLineTag = 100;

struct TDimData
{
    double dimH = 0;
    double dimOffset = 0;
    double textH = 0;
    double textHoffset = 0;
    double textVoffSet = 0;
    double arrowSize = 0;
    double precision = 0;
    double scale = 0;
    double arrowType = 0;
    double ColorItemIndex = 0;
    TLine baseLine;
    TLine dimLine;
    TLine leftBoundLine;
    TLine RightBundLine;
};

// Where the dimension settings of the active page live; the project manager
// points these at the active page's window data. Unset, a store of the
// kernel's own serves (headless use).
struct TActivePageDimensionLink
{
    std::function<TLine*()> ActiveDimLine;
    std::function<double*()> ArrowSize;
    std::function<double*()> FontSize;
};
void SetActivePageDimensionLink(TActivePageDimensionLink link);
TLine& ActiveDimLine();
double& ActivePageArrowSize();
double& ActivePageFontSize();

// A dimension of the measured line at the signed offset x (positive: on its left).
void CreateDimensionOlines(const TLine& measured, TOLines& olines, double x);
// The same with the default settings, their pixel sizes taken at
// unitsPerPixel drawing units a pixel instead of at the active view's scale,
// whatever the last dimension's settings: a layout's dimensions in
// proportion to the drawing it makes, at any zoom. The view's scale and the
// remembered settings when unitsPerPixel is not positive.
void CreateDimensionOlinesAtScale(const TLine& measured, TOLines& olines, double x, double unitsPerPixel);
// A dimension whose dimension line is given; the measured line is read from
// its keys "pt1x=", "pt1y=", "pt2x=", "pt2y=".
void CreateDimensionBetweenTwoLines(const TLine& dimLine, TOLines& olines);
TDimData ParseDimensionOlines(const TOLines& olines);

class TCanvas;
// Draws the value and the marks of a dimension line (tag1 100; other lines
// draw nothing). The line is read only: an arrow size above 15 pixels is
// drawn at 6 pixels without being written back.
void DrawArcDimensionObject(TCanvas& canvas, const TLine& line);
// Every line of the dimension through the kind-aware line plotter; a
// selected dimension goes to the AutoCAD mirror instead while it is on.
void DrawDimensionObject(TCanvas& canvas, const TOLines& olines);
// The text a dimension line shows and where: the segment it is written along.
QString GetDimensionValueText(const TLine& line);
