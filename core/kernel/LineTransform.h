#pragma once
// Deriving lines from a line: lengthened or shortened at either end, moved,
// rotated, cut, divided, reoriented, or built between the ends of two lines;
// and a few routines over whole objects. Inputs are never changed.
// "Attributes kept": a copy of the input with only the geometry changed.
#include "kernel/KernelTypes.h"

#include <QPoint>

// Lengthening and cutting (attributes kept; a negative distance shortens).
TLine ExtendLineAtStart(const TLine& line, double d);
TLine ExtendLineAtEnd(const TLine& line, double d);
TLine ExtendLine(const TLine& line, double dStart, double dEnd);
TLine CutLineToLength(const TLine& line, double x);

// Moving (attributes kept).
TLine MoveLineByOffset(const TLine& line, double dx, double dy);
TLine MoveLineFromPointToPoint(const TLine& line, const TUserDefPoint& from, const TUserDefPoint& to);
// The whole line translated so that its start (flag set) or end lands on p.
TLine MoveLineEndToPoint(const TLine& line, bool atStart, const TUserDefPoint& p);
TLine SetLineEnds(const TLine& line, const TUserDefPoint& s, const TUserDefPoint& e);
// offset += n − last, then last = n (while dragging).
void AccumulateMoveDelta(TUserDefPoint& last, TUserDefPoint& offset, const TUserDefPoint& n);
void AccumulateMoveDelta(QPoint& last, QPoint& offset, const QPoint& n);

// Rotating and reorienting.
// Both ends turned about c and joined as a new line with default attributes
// (a curved line keeps r, its centre turned too).
TLine RotateLineAroundPoint(const TUserDefPoint& c, const TLine& line, double theta);
TLine OrientLineBottomToTop(const TLine& line);
TLine OrientLineLeftToRight(const TLine& line);
// The arc's circle, counter-clockwise, starting at the arc's start.
TLine ToFullCircleLine(const TLine& line);

// Building lines from points or other lines (default attributes).
TLine MakeLineOfTwoPoints(const TUserDefPoint& p, const TUserDefPoint& q);
TLine GetLineBetweenStartPoints(const TLine& line1, const TLine& line2);
TLine GetLineBetweenEndPoints(const TLine& line1, const TLine& line2);
TLine CreateCircleLineAtPoint(const TUserDefPoint& p, double x);
TLine CopyAsStraightLine(const TLine& line);
// Copies pageName, lineStr, LineColor, LineWidth, ControlValue,
// LineGroupUseType, LineGroupTag, tag1, tag2 and tagD of source into target.
void CopyLineAttributes(TLine& target, const TLine& source);

// Dividing (n below 1 gives nothing to divide: empty objects, zero-length parts).
TOLines GetEvenDividedOlinesOfLine(const TLine& line, int n);
// The piece k of a line cut at the lengths lengths[1..]; attributes kept.
TLine GetLinePieceByLengths(const TLine& line, int k, const QList<double>& lengths);
TOLines SplitLineByLengths(const TLine& line, const QList<double>& lengths);
TOLines GetDivisionLinesBetweenTwoLines(const TLine& line1, const TLine& line2, int n);
void GetSegmentDivisionPoints(const TUserDefPoint& s, const TUserDefPoint& e, int n, int k, TUserDefPoint& a,
                              TUserDefPoint& b);
TlineData GetLineDivisionSegment(const TlineData& data, int n, int k);
void GetArcDivisionSegment(const TUserDefPoint& s, const TUserDefPoint& e, const TUserDefPoint& c, double r, int n,
                           int k, TUserDefPoint& a, TUserDefPoint& b);

// Whole objects and sets.
// The start of every line 1..n, then the end of line n (element 0 unused).
TPointsSet GetOlinesVertexPoints(const TOLines& o);
TOLines ExtractLinesOfGroup(const QList<TLine>& lines, int g);
// Every line of the set's objects in order, LineGroupXh set to its object's number.
TOLines FlattenOlinesSet(const TOLinesSet& s);
