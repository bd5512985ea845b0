#pragma once
// Small helpers that the route, survey and railway forms share: lines by a
// surveying azimuth, the centre line a drawn line belongs to, the anchor of a
// load object's label, stake lines that no longer stand on a route, and a
// point table shown in the spreadsheet program.
//
// An azimuth is measured clockwise from north (+Y); its drawing angle is
// π/2 − azimuth up to π/2, else 5π/2 − azimuth.
#include "records/PubTypes.h"

// From p, `length` long in the azimuth.
void CreateLineByAzimuth(const TUserDefPoint& p, TLine& line, double length, double azimuth);
// The line of that azimuth and length ending at p, reversed: from p backwards.
void CreateLineByAzimuthToPoint(const TUserDefPoint& p, TLine& line, double length, double azimuth);

// The route centre line (kind 1605) of the active page that the line belongs
// to: status 1 when its start lies on one, 2 when its end does; otherwise the
// one whose stake line through the point nearest the line's start is
// shortest (status 0), with the foot of that stake line and the line replaced
// by the stake line. Empty with status 0 when none is reached.
TOLines FindCenterLineOfLine(TLine& line, int& status, TUserDefPoint& foot);

// Where a load object's label goes: the middle of the top edge of its
// "LineType=" 1 lines when they carry a force ("Force=" not 0), else the
// start of the first of them (of the object's first line without such lines).
TUserDefPoint GetForceOlinesLabelPoint(const TOLines& o);

// Deletes the stake-line objects (kind 41) of the active page whose first
// line does not end on any route centre line; the others stay as they are.
// Returns the number deleted.
int ClearStakeLinesOffRoutes();

// The centre points of the object's lines as a point table ("点编号", "坐标X"
// = north, "坐标Y" = east), each named by its brace text, "-" and tag1,
// written to the output workbook and opened. Throws TarvolaError.
void ShowPointCoordinateTableInExcel(const TOLines& o);
