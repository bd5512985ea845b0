#pragma once
// Ordering of the lines of an object (from the left, bottom or top), turning
// them to a common direction, grouping by start X, the lines that continue a
// line, and two questions on how the lines hang together: do they all meet
// in one point, and do they join tangentially.
// Lines with equal or nearly equal sort keys are all kept, in object order.
#include "records/PubTypes.h"

// Lines by the distance of their start X from the object's left side. Each
// line is turned upwards ("NoInverse=" 0 on the first line) or downwards
// ("NoInverse=" 1), in the caller's object as well.
TOLines GetArrangedOlinesFromLeft(TOLines& o);
// Repeated lines dropped, then the lines by the height of their start above the
// object's bottom, each turned to run left to right. The caller's object is kept.
TOLines GetArrangedOlinesFromBottom(const TOLines& o);
TOLines GetArrangedOlinesFromTop(const TOLines& o);
// In place; a line failing both tests is turned twice and stays as it was.
void OrientOlinesLinesLeftToRight(TOLines& o);
void OrientOlinesLinesUpward(TOLines& o);
// The vertical middle line of every object, left to right, each upwards.
TOLines GetOlinesSetVerMiddleLines(const TOLinesSet& s);
// Lines starting at the same X (1e-4) follow each other; X in order of first
// occurrence.
TOLines GroupOlinesLinesByStartX(const TOLines& o);
TOLines GetOlinesLinesBetweenTwoVerLines(const TLine& a, const TLine& b, const TOLines& o);
TOLinesSet GetOlinesSetBetweenTwoLines(const TOLinesSet& s, const TLine& a, const TLine& b);
// Lines touching the given line's end (start) within 1e-4, turned to start there.
TOLines GetOlinesLinesFromLineEnd(const TLine& line, const TOLines& o);
TOLines GetOlinesLinesFromLineStart(const TLine& line, const TOLines& o);
// Lines of the object on which p lies.
TOLines GetOlinesLinesAtPoint(const TUserDefPoint& p, const TOLines& o);
// The object without its vertical lines through each of whose ends exactly
// three lines of the object pass.
TOLines DeleteOlinesInnerVerLines(const TOLines& o);
bool IsOlinesLinesConcurrent(const TOLines& o);
bool IsTangentContinuousOlines(const TOLines& o);
