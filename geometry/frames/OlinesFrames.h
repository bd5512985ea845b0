#pragma once
// Frames and rectangle inclusion. A frame is an object of kind 3 (rectangle)
// or 28 (object selector) of the shown page; only its bounding box counts. An
// object lies in a frame when every line lies in the box (borders included
// within 1e-7; a straight line by its ends, an arc by 101 points along it).
// The conventions of select/OlinesSelect.h hold.
#include "records/PubTypes.h"

#include <QString>

// ---- inclusion and the enclosing frame -------------------------------------------------
// anyLine false: every line inside (an object without lines is not);
// anyLine true: some line inside or crossing the frame's lines.
bool IsOlinesInFrame(const TOLines& o, const TOLines& frame, bool anyLine);
// The frame of the shown page (rectangles first, then object selectors) that
// wholly holds o and whose top and bottom edge midpoints lie nearest to those
// of o (of equal sums the earlier); empty when none.
TOLines GetEnclosingFrameOlines(const TOLines& o);
TOLinesSet GetOlinesSetInFrame(const TOLines& frame, const TOLinesSet& s);
TOLinesSet ExtractOlinesSetInFrame(const TOLinesSet& s, const TOLines& frame);
TOLinesSet GetMylinesOlinesSetInsideFrame(const TOLines& frame);
// Leaves result as passed when o has no frame.
void GetMylinesOlinesSetInEnclosingFrame(const TOLines& o, TOLinesSet& result);
// Objects of the shown page inside or crossing frame; all of them for an empty frame.
TOLinesSet GetMylinesOlinesSetInFrame(const TOLines& frame);

// ---- objects of a kind in the frame of an object (empty without a frame) ---------------
TOLinesSet GetOlinesSetOfUseTypeInFrame(const TOLines& o, int kind);
TOLinesSet GetOlinesSetOfUseTypeInFrameByValue(const TOLines& o, int kind, const QString& key, double value);
TOLinesSet GetOlinesSetOfUseTypeWithFlagInFrame(const TOLines& o, int kind, const QString& key);
TOLinesSet GetOlinesSetOfUseTypeInFrameByInt(const TOLines& o, int kind, const QString& key, int n);

// ---- rectangles of the page and of all pages ---------------------------------------------
// Per rectangle of the shown page in page order, the objects of the kind in it
// (an object in two rectangles comes twice).
TOLinesSet GetMylinesOlinesSetOfUseTypeInRectangles(int kind, bool anyLine);
// Per rectangle of all pages, the objects of s of the same page wholly inside it.
TOLinesSet GetOlinesSetInPageRectangles(const TOLinesSet& s);

// ---- lines against a rectangle ------------------------------------------------------------
// Lines of the page store inside the rectangle, its own four edges left out;
// each copy carries its store index in ControlValue.
TOLines GetMylinesLinesInRect(const TOLines& rect);
// The same plus the lines crossing an edge at a point other than their own
// ends, each once.
TOLines GetMylinesLinesInOrCrossingRect(const TOLines& rect);
// The same over the lines of o (index in o in ControlValue), edges not left out.
TOLines GetOlinesLinesInOrCrossingRect(const TOLines& rect, const TOLines& o);
// The parts of the lines inside the rectangle object's box: a line crossing
// its lines twice becomes the piece between the crossings, a line crossing
// once keeps its part inside, a line without crossings is kept when inside.
TOLines ClipLinesToRectOlines(const TOLines& o, const TOLines& rect);
// The parts of o's lines inside the frame's bounding box; lines lying on the
// box's edges are left out.
TOLines ClipOlinesToFrame(const TOLines& frame, const TOLines& o);
// Rows of horizontal (columns of vertical) lines, each the connected chain of
// one band 0.1 wide; the lines put into rows are taken out of o.
TOLinesSet GroupOlinesHorizontalLinesByRow(TOLines& o);
TOLinesSet GroupOlinesVerticalLinesByColumn(TOLines& o);
// The lines of o inside the rectangle as one connected chain (each with its
// index in o in ControlValue); o keeps the rest. When nothing is inside or the
// lines inside form no chain, o is left as it was and the result is empty.
TOLines ExtractOlinesLinesInRect(const TOLines& rect, TOLines& o);
