#pragma once
// The low-level renderers of the drawing window: one line, arc, arrow head,
// filled polygon, picture or text on a canvas, in screen pixels through the
// view transform of the active window (DrawContext). Each also feeds the
// AutoCAD mirror while it is on.
#include "canvas/Canvas.h"
#include "records/PubTypes.h"

#include <QImage>
#include <functional>

// Settings of the active page that the renderers read, kept in step by the
// drawing window before every drawing pass.
struct TCanvasSettings
{
    // false: every line is drawn 1 pixel wide.
    bool ShowLineWeight = false;
    // One of the edit modes move, copy, rotate, mirror, extend or trim is on:
    // selected lines are drawn dotted.
    bool EditModeOn = false;
    // Copy-to-picture switch: every line counts as in view.
    bool DrawAll = false;
};
TCanvasSettings& CanvasSettings();

// Loads the picture attached to a line (false when there is none).
using TLinePictureLoader = std::function<bool(const TLine& line, QImage& image)>;
TLinePictureLoader& LinePictureLoader();

// ---- view transform of the active window -------------------------------------------------
QPointF UserToViewer(const TUserDefPoint& p);
// Screen point rounded to whole pixels, halves to even.
QPoint UserToViewerInteger(const TUserDefPoint& p);
TUserDefPoint ViewerToUser(const QPointF& p);
// Pixels -> drawing units and back at the active scale (0 counts as 1).
double ViewerLengthToUser(double pixels);
double UserLengthToViewer(double length);
double ViewerLengthToUserAtAngle(double angle, double b);
double UserLengthToViewerAtAngle(double angle, double b);
// True when the box overlaps the visible area of the active window; always
// true while the mirror or the copy-to-picture switch is on.
bool IsRectInView(const TUserDefRect& box);
bool IsLineInViewArea(const TLine& line);
// The view with its border margin, taken once for many lines while the view
// stays; IsLineInViewBox(line, CurrentViewBox()) is IsLineInViewArea(line).
struct TViewBox
{
    bool all = false; // every line counts as in view
    double left = 0, right = 0, bottom = 0, top = 0;
};
TViewBox CurrentViewBox();
bool IsLineInViewBox(const TLine& line, const TViewBox& box);

// ---- lines and arcs -----------------------------------------------------------------------
void SetCanvasPenStyleOfLine(TCanvas& canvas, const TLine& line);
void DrawLineOnCanvas(TCanvas& canvas, const TLine& line);
void DrawVisibleLineOnCanvas(TCanvas& canvas, const TLine& line);
void DrawArcOnCanvas(TCanvas& canvas, const TLine& line);
// Direction of B seen from A in [0, 2pi) with the screen y axis pointing down.
double GetScreenDirectionAngle(const QPoint& a, const QPoint& b);
void DrawLineAndAddToCad(TCanvas& canvas, double x1, double y1, double x2, double y2);
void DrawArcAndAddToCad(TCanvas& canvas, bool force, double x1, double y1, double x2, double y2, double x3, double y3,
                        double x4, double y4);

// ---- filled shapes and arrow heads -------------------------------------------------------
void DrawFilledPolygon(TCanvas& canvas, const TPointsSet& points, bool send);
void DrawFilledOlines(TCanvas& canvas, const TOLines& o);
void DrawArrowHeadOnCanvas(TCanvas& canvas, const TLine& line);
void DrawArrowLineOnCanvas(TCanvas& canvas, const TLine& line);
void DrawLineWithEndArrow(TCanvas& canvas, const TLine& line, double headLength, double headWidth);
void DrawArrowHeadsAtBothEnds(TCanvas& canvas, const TLine& line);

// ---- pictures ------------------------------------------------------------------------------
void DrawImageLine(TCanvas& canvas, const TLine& line);

// ---- texts ---------------------------------------------------------------------------------
void DrawTextAndAddToCad(bool send, TCanvas& canvas, const TUserDefPoint& p, const QString& text);
void DrawTextCenteredAtPoint(TCanvas& canvas, const TUserDefPoint& p, const QString& text);
void DrawTextCenteredAtPointWithOffset(TCanvas& canvas, const TUserDefPoint& p, const QString& text, double dx,
                                       double dy);
void DrawTextAtViewerPoint(TCanvas& canvas, const QPointF& p, const QString& text);
void DrawTextAtViewerXY(TCanvas& canvas, int x, int y, const QString& text);
// Length and angle labels of stored line i of a line store.
void DrawMylinesLineLengthText(TCanvas& canvas, const TLines& store, int i);
void DrawMylinesLineAngleText(TCanvas& canvas, const TLines& store, int i);
QString MylinesLineLengthText(const TLine& line);
QString MylinesLineAngleText(const TLine& line);
