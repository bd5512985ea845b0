#pragma once
// A view of drawing coordinates on a canvas that is not the drawing window
// (a preview picture, a form's paint box), and the drawing of object lines
// through it: straight lines, arcs, texts and arrow lines.
#include "records/PubTypes.h"

#include <QPoint>
#include <QPointF>

class TCanvas;

struct TDrawArg
{
    TUserDefPoint StartPoint; // drawing point at the bottom-left pixel (0, Height)
    double Blc = 1;           // drawing units per pixel
    int Width = 0;
    int Height = 0;

    QPointF GetViewerPoint(const TUserDefPoint& pt);
    QPoint GetViewerIntPoint(const TUserDefPoint& pt);
    double GetUserLength(double pixels) const { return pixels * Blc; }
    double GetViewerLength(double length);

    void DrawStraightLine(TCanvas& canvas, const TLine& line);
    // A full circle as an ellipse; an arc whose ends lie less than 10 pixels
    // apart as the straight segment between them.
    void DrawArcLine(TCanvas& canvas, const TLine& line);
    // The page-name text along the line ("TextH=", 17 pixels when 0;
    // "TextAlign=", "TextVAlign=", "textOffSet="); nothing below one pixel.
    void DrawTextLine(TCanvas& canvas, const TLine& line);
    // The line and its arrow heads ("ArrowType=", "IsArrowFill=",
    // "ArrowPts.i.X=" / ".Y=": three corners a head).
    void DrawArrowLine(TCanvas& canvas, const TLine& line);
    void DrawLine(TCanvas& canvas, const TLine& line);
    // Fits the view to the object's visible lines: full along one axis,
    // centred along the other; an empty object gives scale 1 at (0, 0).
    void ZoomOfOlines(const TOLines& olines);

private:
    void FixScale()
    {
        if (Blc == 0)
            Blc = 1;
    }
};
