#pragma once
// Heights of drawn lines for 3D command streams: a line's start and end heights
// are its number keys "Z1=" and "Z2=". Distinct 3D nodes of an object, moving
// in space, turning a plane object about a horizontal axis, and projecting lines
// onto a reference line with their offsets as heights.
#include "records/PubTypes.h"

// Index (from 1) of the first point within 1e-4 in each axis; 0 when none.
int GetPoint3DIndex(const TUserDefPoint3D& p, const TPointsSet3D& points);
void AppendNoSamePoint3D(const TUserDefPoint3D& p, TPointsSet3D& points);
void AppendNoSamePoints3D(const TPointsSet3D& points, TPointsSet3D& target);
TPointsSet3D GetOlinesEndPoints3D(const TOLines& o);
// Moves the caller's lines; the result leaves out lines whose 3D ends coincide.
TOLines MoveOlines3D(TOLines& o, double dz, double dx, double dy);
TOLines MoveOlines3DFromPointToPoint(TOLines& o, const TUserDefPoint3D& from, const TUserDefPoint3D& to);
// Angles in radians; heights overwritten.
TOLines RotateOlinesAboutYAxis3D(TOLines& o, const TUserDefPoint& c, double angle);
TOLines RotateOlinesAboutXAxis3D(TOLines& o, const TUserDefPoint& c, double angle);
TOLines ProjectOlinesOntoLine3D(const TOLines& o, const TLine& reference);
