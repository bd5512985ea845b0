#pragma once
// Object operations that the curve and stake builders need beside those of
// the geometry library: reversing objects with their element keys, the lines
// of an object at a point, crossings of extended lines as a test, the
// azimuth of a line, and the point keys of route elements that follow a
// moved element.
#include "records/PubTypes.h"

#include <QString>

namespace CurveSupport {

// Line order and every line reversed (arc radii negated).
TOLines Reversed(const TOLines& o);
// As Reversed, with the element keys "ls1=", "ls2=", "ls=", "AA=", "R=",
// "R1=", "R2=", "tcType=", "segCount=" carried to the new first line and
// zeroed on the former head.
TOLines ReversedTransition(const TOLines& o);
// The lines of o on which p lies, as a new object (empty when none).
TOLines LinesAtPoint(const TUserDefPoint& p, const TOLines& o);
// Crossing of the straight lines through two segments; false when parallel.
bool CrossPoint(const TLine& a, const TLine& b, TUserDefPoint& p);
// Azimuth of a line's direction (clockwise from +Y) in [0, 2π).
double Azimuth(const TLine& line);

// Whether the numeric property text of a line holds the key.
bool HasKey(const TLine& line, const QString& key);
// Writes a point into the numeric keys kx, ky.
void SetPointKeys(TLine& line, const QString& kx, const QString& ky, const TUserDefPoint& p);
TUserDefPoint GetPointKeys(const TLine& line, const QString& kx, const QString& ky);
// The point keys of route elements ("pox=", "jdx=", "po1x=", "po2x=" with
// their y keys) present on any line of o, moved by (dx, dy) or turned about c,
// so that they keep describing the moved element.
void MovePointKeys(TOLines& o, double dx, double dy);
void RotatePointKeys(TOLines& o, const TUserDefPoint& c, double angle);

} // namespace CurveSupport
