#pragma once
// Painting single entities of a page in screen pixels: texts (one line and
// several lines), arrow lines with filled or open heads, wide bands, filled
// discs and the dotted preview of an object being moved. The view is the
// active window's (DrawContext). Each routine puts back the canvas's brush
// colour and style and pen colour.
#include "canvas/Canvas.h"
#include "kernel/KernelTypes.h"
#include "records/DrawContext.h"

#include <QPoint>
#include <QPointF>

// World/pixel helpers over a view; a scale of exactly 0 counts as 1.
QPointF UserPointToViewerFloat(const TDrawContext& view, const TUserDefPoint& p);
QPoint UserPointToViewerPoint(const TDrawContext& view, const TUserDefPoint& p);
double UserLengthToViewerLen(const TDrawContext& view, double l);
int UserLengthToViewerInt(const TDrawContext& view, double l);
double ApplyWindowScale(const TDrawContext& view, double l);

// A copy of the line with "ArrowType=", "ArrowSize=", "IsArrowFill=" (always
// filled) and "IsExt=" set.
TLine SetArrowProperty(const TLine& line, int arrowType, bool isExt, double arrowSize);

void DrawLineText(TCanvas& canvas, const TLine& line);
void DrawSingleLineText(TCanvas& canvas, const TLine& line);
void DrawMultiLineText(TCanvas& canvas, const TLine& line);
void DrawArrowObjectLine(TCanvas& canvas, const TLine& line);
// The arrow heads of an arrow line: [tip, corner, corner] per head.
QList<QList<TUserDefPoint>> GetArrowObjectHeads(const TLine& line);
void DrawFilledCircleLine(TCanvas& canvas, const TLine& line);
void DrawWideLine(TCanvas& canvas, const TLine& line);

// State of the move preview: 100 while nothing is drawn yet.
struct TMovePreviewState
{
    int State = 100;
    QPoint Previous;
};
TMovePreviewState& MovePreviewState();
void DrawMovingOlinesPreview(TCanvas& canvas, const TUserDefPoint& basePoint, const TUserDefPoint& currentPoint,
                             const TOLines& olines);
// Every line but deleted and hidden ones (tag1 999), moved by (dx, dy).
void DrawOlinesMoved(TCanvas& canvas, const TOLines& olines, double dy, double dx);
