#pragma once
// Load regions (drawn load diagrams over a base) and arrow-load objects: the
// load at a place, the largest load over a span, the resultant between two
// verticals, strip values scaled or shifted, two pressure diagrams added into
// one, and uniform element loads for the frame model.
//
// The scale of a region is "P=" of its first vertical line divided by that
// line's length (load per drawing unit of height); 1 without a vertical line.
// An ordinate whose "P=" is written rounded may keep its unrounded load
// beside it (kLoadRegionExactKey); the scale is taken from that one.
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"

#include <QString>

inline const QString kLoadRegionExactKey = QStringLiteral("PExact=");

// |"P="| of the first vertical line over its length; 0 without one.
double GetLoadPerUnitOfRegion(const TOLines& region);
double GetLoadValueOfRegion(const TOLines& region);
// The region's height at distance x along its base times the scale (1
// decimal); 0 where the cut does not cross the region twice.
double GetLineLoadAtDistance(const TOLines& region, double x);
// The highest vertical cut of the region over the span (its ends included),
// from top to bottom; at a step of the load the higher side. "P=" its load
// (1 decimal) and kLoadRegionExactKey the same unrounded; deleted when the
// region does not lie over the span.
TLine GetMaxLineLoadOfLoadOlines(const TOLines& region, const TLine& spanLine);
// Resultant between the two verticals; 0 when there is no load between them.
double GetRegionLoadBetweenVerLines(const TOLines& region, const TLine& leftLine, const TLine& rightLine);
double GetPressureSideOfPoint(const TUserDefPoint& p, const TOLines& diagram);
TOLines GetRegionTopLines(const TOLines& region);

void AddToStripLoadOfOlines(TOLines& region, TOLines& output, double x);
void ScaleStripLoadOfOlines(TOLines& region, TOLines& output, double x);
void RoundStripLoadOfOlines(TOLines& region);
void CombinePressureOlines(const TUserDefPoint& p, const TOLines& diagramA, const TOLines& diagramB, TOLines& output);
// Element uniform loads from a region over the beam (the top lines of the
// element object); the element object is replaced by its version split at
// the region's break points and renumbered.
void CreateEleEvenLoadsOfLoadRegion(const TOLines& region, TOLines& eleOlines, TOLinesSet& loadSet);

void ScaleArrowLoadsOfOlines(TOLines& olines, TOLines& output, double x);
void CopyScaledArrowLoadOlines(const TOLines& olines, TOLines& output, double x);
TLine GetMaxLoadLine(const TOLines& olines);
double GetMaxLoadValue(const TOLines& olines);
// False (output unchanged) when the lines have no equivalent load.
bool GetEquivalentLoadLine(const TOLines& olines, TLine& output);
// Largest "p=" over the equivalent load; 0 when there is no equivalent load.
double GetMaxToResultantLoadRatio(const TOLines& olines);
double GetMaxToResultantLoadRatioII(const TOLines& olines);

// n arrows (at least 2) at equal steps along the element, on its right side.
void CreateEleEvenLoadOlines(int n, const TLine& eleLine, TOLines& output, double q, double height);
void CreateEvenLoadsOnEleLines(const TOLines& eleOlines, TOLinesSet& output, double height, double q);
