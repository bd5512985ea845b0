#pragma once
// Drawn bar lines made into the element object the solver expects: ordered,
// numbered 1..n (LineGroupTag), with joint numbers of their ends in tag1 <
// tag2 (points closer than 1e-4 are one joint, numbered as first met walking
// the elements start before end); split where connecting lines or supports
// meet them; and support objects.
#include "records/PubTypes.h"

inline constexpr TColor kNumberedEleColor = 0x800080;

// Ordered by horizontal chains (top to bottom), vertical chains (left to
// right), then the rest; a frame that is one unbranched straight chain is
// numbered along it from its left end. WithDefaults clears the lines and
// gives them the default element keys and the I36a section.
TOLines SortAndNumberEleOlines(const TOLines& eleOlines, bool withDefaults);
// Ordered by groups of equal height (bottom up), of equal X (left to right)
// and of lines on one straight line; no defaults. Every line is kept, also
// in a group that does not form one chain.
TOLines SortAndNumberEleOlinesII(const TOLines& eleOlines);
TLine SetDefaultEleProperty(const TLine& line);
int GetEleReleaseType(const TLine& line);
// The two parts of an element split at a point on it, keeping its keys, with
// the end releases ("!=") of a split between supports: 0 gives 3 and 5, 1
// gives 4 and 6, 3 or 4 a rigid (2) second part, 5 or 6 a rigid first part.
QList<TLine> SplitEleLineAtPoint(const TLine& line, const TUserDefPoint& p);
TOLines SplitEleOlinesAtCrossLines(const TOLines& eleOlines, TOLinesSet& connectors);
TOLines SplitEleOlinesAtSupports(const TOLinesSet& supports, const TOLines& eleOlines);
// Types 1 roller, 2 fixed hinge, 3 fixed, 9 sliding with rotation held.
TOLines CreateSupportOlines(int type, const TLine& line);
void AddSupportOlinesToPage(int type, const TLine& line);
TOLinesSet CreateSupportsAtPoints(const TPointsSet& points);
TOLinesSet CreateSupportsAtIndicatorLines(const TOLines& eleOlines, const TOLines& indicatorLines);
