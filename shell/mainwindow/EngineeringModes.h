#pragma once
// How the engineering drawing modes end: a polyline finished by a double
// click becomes a road line (lead-line variant) or an indicator line; a
// boundary line gets its kind and colour; a click places a pending table;
// element results become a table of strings; the lines of the result text
// become text objects on the page.
#include "DrawingModes.h"
#include "project/ProjectManagerEx.h"

#include <QStringList>

class TCanvas;

// Double click in the polyline or indicator-line mode. With ModeParameter
// 123456789 the indicator mode starts again at once, ready for the next one.
void FinishPolyLineByDoubleClick(TDrawingModes& modes, TProjectManager& manager);
// Double click in the boundary-line mode: the new line gets "JX=" 4, kind 152
// (text and arrow lines excepted) and the colour clBlue.
void FinishBoundaryLineByDoubleClick(TDrawingModes& modes);
// ModeParameter 33: the pending object moved with the start of its first
// line onto U and appended.
void PlacePendingOlinesAtPoint(TDrawingModes& modes, const TUserDefPoint& u);

// The result table of element lines (one line per element): row 1 the
// titles, then one row per element, first column the element number. Kinds
// 1, 2, 3, 6 and 7; an unknown kind gives no table.
QList<QStringList> BuildElementInternalForceTable(int kind, const TOLines& elements);

// One text object per non-empty line of the text (trailing blanks trimmed),
// line k placed h × k below P, height h, angle 0; the window's active text
// line becomes the last one made.
void CreateTextOlinesInMyRichEdit(TCanvas& canvas, TProjectManager& manager, const TUserDefPoint& p, double h,
                                  const QStringList& lines);

// Window mode 10001, requested by the result window's "拷贝到图形页面" and
// armed by the next mouse move over the drawing surface (activeTextLine.tag2
// 10002): true while the request waits.
bool ArmResultTextPlacement(TProjectManager& manager);

// The armed window mode 10001: the result window's lines become text objects
// from P, 17 pixels high, the request and its arming are cleared and the
// result window is emptied. False (nothing done) when the mode is not armed.
bool PlaceResultTextAtPoint(TProjectManager& manager, const TUserDefPoint& p);
