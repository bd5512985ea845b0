#pragma once
// Space connection lines (kind 858): the markers that place the element
// groups of a plane bar model in space, and the carriers of its space
// restraints and loads. Line 1 is the indicator: its end point is the point
// it refers to, its numeric property text says what it is ("PAGE=", "GT=",
// "NUM=", "CHK=", "coord=", "X=", "Y=", "Z=", "ZBOK=", "KWP=", "NE="). Its
// spacing table or general-element list is table 1 of hidden cell lines;
// the restraint and load records are note lines of note 1, one record each,
// which the 3D command streams (bars/AnsysCmd3D) read back.
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"
#include "tables/StringGridData.h"

#include <QStringList>

// Line 1 keeps its end point and gets the length and direction angle
// (degrees, counter-clockwise from +X): its start moves to
// end - length * (cos a, sin a).
void SetIndicatorLengthAndAngle(TLine& line, double length, double degrees);

// Length and direction angle (degrees, 0..360) of line 1, each rounded to
// 3 decimals, as the editor shows them.
double IndicatorLength(const TLine& line);
double IndicatorAngleDegrees(const TLine& line);

// The spacing table of the editor: row 0 the captions "序号", "Z向", "X向",
// "Y向", rows 1..n numbered in column 0.
TStringGridData NewSpacingGrid(int rows);
// Sets the table to n data rows: the rows that stay keep their cells, new
// rows start empty, column 0 is renumbered.
void ResizeSpacingGrid(TStringGridData& grid, int rows);

// The object: line 1 followed by the cells of the grid as table 1, empty
// cells stored as "0" (the 3D streams read every cell as a number).
TOLines SpaceLinkWithTable(const TLine& first, const TStringGridData& grid);
// The object: line 1 followed by one note line per record (note 1).
TOLines SpaceLinkWithRecords(const TLine& first, const QStringList& records);

// Removes from the current page the object that holds oldFirst and appends
// the new object as the page's last object.
void ReplaceSpaceLinkOnPage(const TLine& oldFirst, const TOLines& object);

// ---- restraint and load records -------------------------------------------
// Each record is one line of text in the numeric property-text form,
// entries separated by commas, numbers in the general format. The plane
// model lies in the XY plane of space (jdZ 0): a support restrains UZ always
// and its in-plane rotation is ROTZ; a moment load acts about Z.

// "LDRS=1,jdX=..,jdY=..,jdZ=0,UX=..,UY=..,ROTZ=..,UZ=100" of a support line
// (kind 10001), with ",ROTY=100,ROTX=100" for "supportType=" 10.
QString SupportRestraintRecord(const TLine& support);
// "LDRS=2,jdX=..,jdY=..,jdZ=0" followed by ",PX=..,PY=.." (straight load
// line) or ",MZ=.." (arc) of a node load line (kind 60) whose start, or
// else end, lies on a line of one of the element objects. False when
// neither end lies on an element: such a load has no point of action.
bool NodeLoadRecord(const TLine& load, const TOLinesSet& elements, QString& record);

// The records of the supports and node loads inside the frame that encloses
// the indicator: all restraint records first, then the load records, each
// in the order the frame query gives them. Empty without a frame. A load
// that acts on no element is left out with a warning.
QStringList ExtractSpaceRestraintAndLoadRecords(const TOLines& indicator);
