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
// entries separated by commas, numbers in the general format. A record
// stands at the point of space where the element object it acts on is
// placed ("jdX=", "jdY=", "jdZ="), its freedoms and components those of
// space: the drawing's x and y turned into the placed plane, its
// counter-clockwise sense about the plane's normal. A reference-plane
// indicator places the object in a coordinate plane (DrawingNormalOfPlane),
// one record for each copy of its spacing table; an object that only
// inclined-plane indicators end on lies in their plane as the 3D stream
// puts it there. An element object that nothing places lies in XY at the
// drawing's own coordinates.

// The drawing's x and y axes and the plane's normal x × y in space.
struct TRecordAxes
{
    TUserDefPoint3D x{1, 0, 0}, y{0, 1, 0}, n{0, 0, 1};
};
// Those of the coordinate plane "coord=" c (0 XY, 1 ZY, 2 ZX).
TRecordAxes RecordAxesOfPlane(int coord);

// Where the records of a drawing point stand: the points of space (slot 0
// empty) and the axes of the placed plane.
struct TRecordPlacement
{
    TPointsSet3D at{TUserDefPoint3D()};
    TRecordAxes axes;
};
// The placement of the drawing point Pt on the first element object of
// elements it lies on, through that object's one reference-plane indicator
// among links, or else through its inclined-plane indicators; Pt at height
// 0 in XY when nothing places it, nothing (slot 0 only) when it lies on no
// element object.
TRecordPlacement PlaceRecordPoint(const TUserDefPoint& Pt, const TOLinesSet& elements, const TOLinesSet& links);

// "LDRS=1,jdX=..,jdY=..,jdZ=..,UX=..,UY=..,UZ=..,ROTX=..,ROTY=..,ROTZ=.." of
// a support line (kind 10001) at the point at of a plane with the given axes,
// 100 for a held freedom: the drawing's x, y and rotation as the support
// restrains them (a fixed support all, a pin all but the rotation), the
// freedoms out of the plane (the move along its normal, the turns about its
// two axes) always, as the plane model has none. A global freedom is held
// when its axis lies in the span of what is held; exact (when given) says
// false when that does not say all, as for a roller or pin in an inclined
// plane whose free directions lie along no global axis.
QString SupportRestraintRecord(const TLine& support, const TUserDefPoint3D& at, const TRecordAxes& axes,
                               bool* exact = nullptr);
// The same in the coordinate plane "coord=" coord.
QString SupportRestraintRecord(const TLine& support, const TUserDefPoint3D& at, int coord);
// "LDRS=2,jdX=..,jdY=..,jdZ=.." followed by the force components of a
// straight load line along every global axis that is not the plane's normal
// ("PX=", "PY=", "PZ=", in this order), or the moment about the plane's
// normal of an arc along every global axis not square to it ("MX=", "MY=",
// "MZ="), of a node load line (kind 60), one record per placed copy of the
// point of action: its start, or else its end, where it lies on an element
// object. False when neither end lies on an element: such a load has no
// point of action.
bool NodeLoadRecord(const TLine& load, const TOLinesSet& elements, const TOLinesSet& links, QStringList& records);

// The records of the supports and node loads inside the frame that encloses
// the indicator, placed by the indicators in that frame: all
// restraint records first, then the load records, each in the order the
// frame query gives them. Empty without a frame. A load that acts on no
// element is left out with a warning; a support whose restraint the global
// freedoms cannot say whole is written as SupportRestraintRecord has it,
// with a warning.
QStringList ExtractSpaceRestraintAndLoadRecords(const TOLines& indicator);
