#pragma once
// Box-girder drawings of the bridge design form: the box-cell plan between
// four picked boundaries, the longitudinal section of an equal-width box
// girder, and the equal-width box girder plan drawn from a typical section
// along a route centre line with its stake lines.
//
// Lengths in metres. The builders read the page but change it only in
// PlaceBoxGirderPlaneDrawings; failures raise TarvolaError with the message
// the form shows.
#include "records/PubTypes.h"

#include <QList>
#include <QStringList>

#include <array>

// ---- box-cell plan ------------------------------------------------------------------
// The twelve values d1..d4, dd1..dd4, h1..h4 as typed, and for each whether
// its line is a true parallel of the boundary (ticked) or the boundary moved
// along X (left, right) or Y (top, bottom).
struct TBoxCellPlanInput
{
    QStringList Values;
    std::array<bool, 12> Parallel{};
};
// Kinds of the objects a boundary can be picked from.
bool IsBoxCellBoundaryObject(const TOLines& o);
// The plan object (kind 1911) of the cell whose left, top, right and bottom
// boundaries lie nearest to the four vertices of the three-line guide
// polyline, picked among the boundary objects of the page set.
TOLines CreateBoxCellPlanOlines(const TOLines& guide, const TOLinesSet& page, const TBoxCellPlanInput& in);

// ---- equal-width longitudinal section ------------------------------------------------
// Per stake line k (1..n, element 0 unused): cross-beam width and haunch width.
struct TBoxGirderBeams
{
    QList<double> horBeamWidth, genLeiWidth, cornerWidth;
};
// The longitudinal section over the sorted stake lines (1-based object) with
// its lower-left corner at basePt, drawn from the typical section's keys; the
// vertical marker lines at the end lines and the wide beams go to verOlines.
TOLines CreateZdmOlines(const TUserDefPoint& basePt, const TOLines& stakeOlines, const TOLines& TypeSecOlines,
                        const TOLines& midCsOlines, const TBoxGirderBeams& beams, TOLines& verOlines);

// ---- equal-width box girder plan ----------------------------------------------------
struct TBoxGirderRoute
{
    TOLines centre; // the route centre line, offset by the axis offset
    TOLines stakes; // its stake lines in chainage order, each running upward
};
// The route centre line nearest to the guide line's end and its stake lines.
TBoxGirderRoute GetBoxGirderRouteOfGuideLine(const TLine& directionLine, double axisOffset);

struct TBoxGirderDrawings
{
    TOLines typicalSection; // the typical section object as it lies on the page
    TOLines plan;           // kind 1911
    TOLines zdm;            // kind 1912
    TOLines sectionDrawing; // the typical section drawn afresh
    TOLines movedTypicalSection;
    TOLinesSet markers; // one single-line object per marker line
};
// Everything the generator draws, the page unchanged.
TBoxGirderDrawings CreateBoxGirderPlaneDrawings(const TLine& directionLine, double axisOffset,
                                                const TBoxGirderBeams& beams);
// Copies the typical section's parameters into line 1 of the plan.
void setPropertyOfBoxGirderPlaneGraphic(TOLines& boxPlaneOlines, const TOLines& TypeSecOlines);
// The typical section taken off the page, the drawings appended.
void PlaceBoxGirderPlaneDrawings(const TBoxGirderDrawings& d);
