#pragma once
// Section outlines as polygons: each closed loop walked head to tail (arcs
// in pieces of at most half a degree), with the measures the section
// calculations take of them. A loop inside an odd number of the others is a
// hole.
#include "records/PubTypes.h"

using TOutlinePolygon = QList<TUserDefPoint>;

TOutlinePolygon OutlineLoopPolygon(const TOLines& loop);
double PolygonSignedArea(const TOutlinePolygon& p);
TUserDefPoint PolygonCentroid(const TOutlinePolygon& p);
bool PolygonContains(const TOutlinePolygon& p, const TUserDefPoint& q);
// The part of the polygon at or above y0; at or right of x0 (keepRight) or
// at or left of it.
TOutlinePolygon ClipPolygonAbove(const TOutlinePolygon& p, double y0);
TOutlinePolygon ClipPolygonAtX(const TOutlinePolygon& p, double x0, bool keepRight);
// Length of the line y = y0 (x = x0) inside the polygon.
double PolygonChordAtY(const TOutlinePolygon& p, double y0);
double PolygonChordAtX(const TOutlinePolygon& p, double x0);

// The closed loops of an outline as polygons, each signed +1 for material
// and -1 for a hole.
struct TOutlineLoops
{
    QList<TOutlinePolygon> polys;
    QList<int> signs;
};
TOutlineLoops GetOutlineLoops(const TOLines& outline);
