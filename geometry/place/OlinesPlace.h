#pragma once
// Putting template objects in place: on top of a rectangle, under another
// object, along a line, in a row, turned onto a line. Every routine returns a
// new object or set and leaves its input unchanged, except
// StretchOlinesRightOfMiddle, which works in place. Edges are those of the
// bounding box: bottom and top left to right, left and right bottom to top
// (the start of the left edge is the bottom-left corner). Angles are in
// radians, counter-clockwise.
#include "records/PubTypes.h"

#include <QString>

// ---- moving by edges and corners -------------------------------------------------------
// To the right by its width plus gap.
TOLines MoveOlinesRightByWidth(const TOLines& o, double gap);
TOLinesSet MoveOlinesSetRightByWidth(const TOLinesSet& s, double gap);
TOLines AlignOlinesTopCenterTo(const TOLines& o, const TOLines& other);
TOLines AlignOlinesLeftMiddleTo(const TOLines& o, const TOLines& other);
TOLinesSet MoveOlinesSetLeftMiddleToLine(const TOLinesSet& s, const TLine& line);
// Object i with the midpoint of its left edge on point i (points 1-based);
// objects without a point stay where they are.
TOLinesSet MoveOlinesSetLeftMiddlesToPoints(const TOLinesSet& s, const TPointsSet& points);
// Every object moved in X so that its left side is the set's.
TOLinesSet AlignOlinesSetLeft(const TOLinesSet& s);
// Every object moved in Y so that its bottom lies at the Y of the line's start.
TOLinesSet AlignOlinesSetBottomToLine(const TOLinesSet& s, const TLine& line);
// The objects in set order side by side from the set's top-left corner, gap apart.
TOLinesSet ArrangeOlinesSetInRow(const TOLinesSet& s, double gap);
TPointsSet MovePoints(const TPointsSet& points, const TUserDefPoint& from, const TUserDefPoint& to);

// ---- aligning and placing ------------------------------------------------------------------
// A moved against B: type 0 A stands on B, 1 A hangs under B, 2 their
// horizontal centre lines, at offsets offA / offB along the edges (a negative
// offA takes the two edge midpoints); 3 and 4 the edge midpoints. Any other
// type leaves result as passed.
void AlignOlinesToOlines(const TOLines& a, const TOLines& b, int type, double offA, double offB, TOLines& result);
// The object moved against the rectangle of the shown page nearest to its
// centre: type 1 its bottom gap above the rectangle's top, 2 gap below it,
// 3 its left side gap left of the rectangle's left side, 4 its right side
// gap right of the rectangle's right side. Without a rectangle the result is
// the object; any other type leaves result as passed.
void PlaceOlinesOnNearestRectangle(const TOLines& o, int type, double gap, TOLines& result);
void PlaceOlinesOnRectangleOlines(const TOLines& o, const TOLines& rectangle, int type, double gap, TOLines& result);
// Each object placed on its own nearest rectangle, keeping its height above
// the bottom of the set.
TOLinesSet PlaceOlinesSetOnNearestRectangle(const TOLinesSet& s, int type, double gap);
// The object's horizontal centre line laid on the line and turned with it:
// type 1 midpoints, 2 starts, 3 ends. Any other type: the object unchanged.
TOLines PlaceOlinesOnLine(const TOLines& o, const TLine& line, int type);
// Turned by the target's angle minus the reference's, the reference's start
// going onto the target's start (1), midpoint (2) or end (3).
TOLines MoveOlinesFromLineToLine(const TOLines& o, const TLine& target, const TLine& reference, int type);
// A text of the given height centred gap above the object's top edge.
TOLines CreateTextOlinesAboveOlines(const TOLines& o, const QString& text, double gap, double textHeight);

// ---- arrays ----------------------------------------------------------------------------------
// Copies of the object along the line at the spacing "SegDis=" of the line,
// as many as fit, stepping along the line's direction: the bottom-left
// corners on the line, the row centred on the line's midpoint. A spacing that
// is not positive raises a TarvolaError.
TOLinesSet ArrayOlinesAlongLine(const TOLines& o, const TLine& line);
// Lines of the given length hanging straight down from n + 1 points spacing
// apart along the line, the line first lengthened or shortened about its
// middle to exactly n spacings (n = length / spacing, rounded halves to even
// when nearest, else truncated). A spacing that is not positive raises.
TOLines ArrayVerticalLinesAlongLine(const TLine& line, bool nearest, double spacing, double length);
// The lines from left to right at gaps snapped to the 0.3 m modules (up to
// 0.45 → 0.3, up to 0.75 → 0.6, below 0.9 → 0.9, larger gaps kept), the
// first line turned to run downwards.
TOLines SnapOlinesLineSpacing(const TOLines& o);
// In place: every line turned to run left to right, then each end right of
// the middle of the top edge moved right by distance.
TOLines StretchOlinesRightOfMiddle(TOLines& o, double distance);
