#pragma once
// Object operations that the curve and stake builders need: joining,
// moving, rotating and reversing objects with their property text kept, the
// lines of an object at a point, crossings of extended lines, and the point
// keys of route elements that follow a moved element.
#include "records/PubTypes.h"

#include <QString>

namespace CurveSupport {

// The lines of a followed by lines 1..n of b (either may be empty).
TOLines Concat(const TOLines& a, const TOLines& b);
// Every line (ends and arc centres) translated by (dx, dy); property text unchanged.
void MoveBy(TOLines& o, double dx, double dy);
// Every line (ends and arc centres) turned about c by angle; property text unchanged.
void RotateAbout(TOLines& o, const TUserDefPoint& c, double angle);
TLine RotatedLine(const TLine& line, const TUserDefPoint& c, double angle);
// Line order and every line reversed (arc radii negated).
TOLines Reversed(const TOLines& o);
// As Reversed, with the element keys "ls1=", "ls2=", "ls=", "AA=", "R=",
// "R1=", "R2=", "tcType=", "segCount=" carried to the new first line and
// zeroed on the former head.
TOLines ReversedTransition(const TOLines& o);
// End point of the last line (origin for an empty object).
TUserDefPoint EndPoint(const TOLines& o);
// The lines of o on which p lies, as a new object (empty when none).
TOLines LinesAtPoint(const TUserDefPoint& p, const TOLines& o);
// Crossing of the straight lines through two segments; false when parallel.
bool CrossPoint(const TLine& a, const TLine& b, TUserDefPoint& p);
// Azimuth of a line's direction (clockwise from +Y) in [0, 2π).
double Azimuth(const TLine& line);
// Interior angle at J of line1 (ending at J) and line2 (starting at J), [0, π].
double InteriorAngle(const TLine& line1, const TLine& line2);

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
