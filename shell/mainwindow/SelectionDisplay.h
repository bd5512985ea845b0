#pragma once
// What the drawing window shows of the selection: grips of the selected
// objects, the rubber segments of the clicked points, the displaced, rotated
// and mirrored previews of the edit actions; and the rotated and mirrored
// copies those actions store, with the arc helpers of the arc preview.
#include "DrawingModes.h"
#include "project/ProjectManagerEx.h"

#include <QPainter>

// Grips of every selected object of the page store (nothing in move, copy,
// trim or extend mode): squares of 5 x 5 pixels at both ends of every shown
// line of polylines, leader lines and tendons (kinds 31, 152, 1900, 1901);
// else 8 squares at the corners and edge midpoints of the object's visible
// extent. A compound object ("GP=" not 0) always gets the extent grips.
void ShowSelectedObjectsFlag(QPainter& painter, IDrawingWindow& window, const TDrawingModeFlags& modes);
void ShowOlinesSelectedFlag(QPainter& painter, IDrawingWindow& window, const TDrawingModeFlags& modes, const TOLines& o,
                            bool compound);
// Rubber segments between consecutive clicked points (1-based).
void showMouseDownPoints(QPainter& painter, IDrawingWindow& window, const TPointsSet& points, int count);

// The selected objects drawn displaced by (dx, dy); with add the displaced
// lines also replace the stored ones. Objects of the kinds added below are
// left out: objects placed by a calculation (stakes, traverses, centre lines
// and what hangs on them), added by their area when its GUI is installed.
void AddKindLeftByMovePreview(int kind);
void RemoveKindLeftByMovePreview(int kind);
void ShowAllSelectedObjects(QPainter* painter, IDrawingWindow& window, bool add, double dy, double dx);
// Copy of the line array with the selected lines rotated about po (their
// attributes kept).
TLines GetRotatedSelectedObjects(const TLines& lines, const TUserDefPoint& po, double rotateAngle);
void ShowRotatedSelectedObjects(QPainter& painter, IDrawingWindow& window, double rotateAngle, const TUserDefPoint& po);
void ShowMirroredObjects(QPainter& painter, IDrawingWindow& window, const TLine& mirrorLine);

// Adds the mirrored copies of the selected objects (and with
// orgObjectIsDeleted removes the sources). Girder segments and railway
// templates refuse with a message and nothing changes; false then.
bool CalculateMirrorSelectedObjects(TProjectManager& manager, const TLine& mirrorLine, bool orgObjectIsDeleted);

// Circle through three screen points in drawing units; centre (-1e8, -1e8)
// and radius 0 when there is none.
void CalcuArcPo(IDrawingWindow& window, const QPointF& pt1, const QPointF& pt2, TUserDefPoint& centre, double& r,
                const QPointF& pt3);
int ArcDirection(IDrawingWindow& window, const QPointF& pt1, const QPointF& pt2, const QPointF& pt3);
void MyDrawArc(QPainter& painter, IDrawingWindow& window, const QPointF& pt1, const QPointF& pt3, const QPointF& pt2);

// One stored line drawn on screen (straight or arc).
void DrawLineOnScreen(QPainter& painter, IDrawingWindow& window, const TLine& line);
