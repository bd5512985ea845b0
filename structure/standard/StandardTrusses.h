#pragma once
// Typical plane trusses (kind 66, "普通桁架对象") and rectangular rigid-frame
// grids (kind 67, "平面刚架网格对象") of the standard-structure dialog, with
// the parameter text their first line carries so that they can be re-opened.
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"

#include <QList>
#include <QString>

struct TTrussParameters
{
    TUserDefPoint basePt;
    double width = 2;  // segment width w
    double height = 2; // segment height h
    int spanCount = 1; // segment count N
    double angle = 0;  // degrees, counter-clockwise
};

// Trusses 3 to 8 are built from double segments and need an even N.
bool TrussNeedsEvenCount(int type);

// The lines of truss `type` (1..9), rotated about the base point by the
// angle (truss 9 never), kind 66 and the parameter text on line 1. An empty
// object (slot 0 only) for a type outside 1..9, N < 1, or an odd N where an
// even one is needed.
TOLines BuildStandardTruss(int type, const TTrussParameters& p);

// "basePointX=..basePointY=..Width=..Height=..spanCount=..angle=.." in the
// general 15-digit number form.
QString TrussParameterText(const TTrussParameters& p);
// The parameters of a truss object. The base point is the recorded one
// ("basePointX=", "basePointY="); only an object without that record falls
// back to the start of its first line.
TTrussParameters ReadTrussParameters(const TOLines& truss);

struct TFrameGridParameters
{
    TUserDefPoint basePt;
    QList<double> widths;  // span widths, left to right
    QList<double> heights; // storey heights, bottom up
    double angle = 0;      // degrees
};

// The grid rotated about the base point, kind 67, the parameter text
// ("basePointX=", "basePointY=", "segCountX=", "segCountY=", "angle=") on
// line 1. Empty when there is no span or no storey.
TOLines BuildFrameGrid(const TFrameGridParameters& p);
// The parameters of a frame-grid object. The span widths and storey heights
// are measured back from its lines (they are not recorded); where the lines
// do not give the recorded counts, every span and storey is 4.
TFrameGridParameters ReadFrameGridParameters(const TOLines& grid);
