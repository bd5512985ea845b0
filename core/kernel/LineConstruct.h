#pragma once
// Making lines from points and taking them apart: end points, constructors
// with the default attributes (ControlValue 1, everything else empty or 0),
// setters, reversal and orientation, attribute copies, length changes, the
// start direction and the basic tests.
#include "kernel/KernelTypes.h"

// Points of a line.
inline TUserDefPoint GetLineStartPoint(const TLine& line) { return line.Points[0].GetPoint2D(); }
inline TUserDefPoint GetLineEndPoint(const TLine& line) { return line.Points[1].GetPoint2D(); }
void GetLineEndPoints(const TLine& line, TUserDefPoint& start, TUserDefPoint& end);
// Z comes from the numeric properties "Z1=" (start) and "Z2=" (end).
TUserDefPoint3D GetLineStartPoint3D(const TLine& line);
TUserDefPoint3D GetLineEndPoint3D(const TLine& line);
void GetLine3DEndPoints(const TLine& line, TUserDefPoint3D& start, TUserDefPoint3D& end);
TUserDefPoint3D GetLineMiddlePoint3D(const TLine& line);
// The middle along the line (the middle of the arc for curved lines).
TUserDefPoint GetLineMiddlePoint(const TLine& line);
TUserDefPoint GetPointOfLineAtRatio(const TLine& line, double k);
TlineData GetLineData(const TLine& line);
TlineData PointsToLineData(const TUserDefPoint& p, const TUserDefPoint& q);
// Both points in screen pixels of the active drawing window.
TlineData LineDataToViewer(const TlineData& data);

// Points.
TUserDefPoint GetMovedPoint(const TUserDefPoint& p, double dx, double dy);
void SwapPoints(TUserDefPoint& a, TUserDefPoint& b);
void ClearPoint(TUserDefPoint& p);
TUserDefPoint RoundPoint(const TUserDefPoint& p, int n);
TUserDefPoint3D RoundPoint3D(const TUserDefPoint3D& p, int n);

// Constructors.
TLine GetLineFromTwoPoint(const TUserDefPoint& p, const TUserDefPoint& q);
TLine CreateDefaultLine();
TLine GetLineFromPointAndOffset(const TUserDefPoint& p, double dx, double dy);
TLine GetHorizontalLineOfPoint(const TUserDefPoint& p, double d);
TLine GetVerticalLineOfPoint(const TUserDefPoint& p, double d);
TLine CreateCircleLine(const TUserDefPoint& centre, double r);
TLine GetLineBetweenMiddlePoints(const TLine& line1, const TLine& line2);
TLine RotateLineAboutStart(const TLine& line, double theta);

// Setters and attribute copies.
TLine SetLineStartPoint(const TUserDefPoint& p, TLine& line);
TLine SetLineEndPoint(const TUserDefPoint& p, TLine& line);
TLine SetLineEndsLeftToRight(const TLine& line);
// The line takes every field of source except its own start, end, centre and radius.
void CopyLineProperty(TLine& line, const TLine& source);
// line2 with the start, end, centre and radius of line1.
TLine GetLineWithPropertyOf(const TLine& line1, const TLine& line2);
void ClearLineStrAndTags(TLine& line);
void ClearLineTextAndTags(TLine& line);
void ResetLineProperty(TLine& line);

// Direction and reversal.
// The same curve walked the other way: ends exchanged, centre kept, r negated.
TLine BuildReverseLine(const TLine& line);
TLine GetReverseLine(const TLine& line);
TLine FlipLineAtStart(const TLine& line);
TLine GetLineFromLeftToRight(const TLine& line);
TLine OrientLineVertically(const TLine& line, bool downward);
// Direction at the start (an arc: its tangent there); arcs may give [−π/2, 3π/2).
double GetLineDirection(const TLine& line);
double GetLineAngle(const TLine& line);

// Length changes (attributes kept).
TLine ExtendLineToLength(const TLine& line, double l);
TLine SetLineLengthAtEnd(const TLine& line, double l);
TLine SetLineLengthAtStart(const TLine& line, double l);

// Tests.
bool IsVerticalLine(const TLine& line);
bool IsHorizontalLine(const TLine& line);
bool IsInclinedLine(const TLine& line);
bool IsZeroLengthLine(const TLine& line);
bool IsLineLengthNotZero(const TLine& line);
bool IsGeometricSameLine(const TLine& line1, const TLine& line2);
bool IsSameLineWithProperty(const TLine& line1, const TLine& line2);
bool IsPointOnArcOfLine(const TUserDefPoint& p, const TLine& line);
// P on the arc from a to b about c (s = 1 counter-clockwise, else clockwise):
// within 4 screen pixels of the circle and inside the sweep.
bool IsPointOnArcBetween(const TUserDefPoint& a, const TUserDefPoint& b, const TUserDefPoint& c, const TUserDefPoint& p,
                         int s);
