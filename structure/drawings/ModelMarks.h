#pragma once
// Small pieces the model tools and renderers share: the labels of the
// reference-axis line (kind 1905), the tube-hoisting cable and model lines
// (91; 92 and 94 with tag1 100), the arch-axis keys, the symmetric web-tendon
// curve, the split of an outline into its top lines and the rest, and two
// queries of a page and of a line store.
#include "canvas/Canvas.h"
#include "records/PubTypes.h"

void DrawAxisMark(TCanvas& canvas, const TLine& line);
void DrawDistanceMark(TCanvas& canvas, const TLine& line);
void DrawSpringValueLabels(TCanvas& canvas, const TLine& line);
// Two blue arrows ending beside the point, from the left and from below.
void DrawSpringReactionArrows(TCanvas& canvas, const TUserDefPoint& p, const QString& textX, const QString& textY);

// Makes the line an arch axis (kind 90) with its eight keys.
void SetArchAxisData(TLine& line, double m, double l0, double f, double camber, double ys, double yx, int segCount,
                     int divCount);
// A web tendon symmetric about the vertical through p: the straight part d1
// long, the inclined part down to d5 below p, bends of radius d6.
// Raises TarvolaError when the two parts are parallel.
void CreateWebPsbCurveOlines(const TUserDefPoint& p, TOLines& olines, double d1, double d2, double d3, double d4,
                             double d5, double d6);
// Lines with nothing of the object above their middle go to topLines, the
// others are appended to others.
void SplitOuterAndInnerLines(const TOLines& olines, TOLines& others, TOLines& topLines);
// The first element object (kind 20) of the named page; false and olines
// untouched when there is none.
bool GetEleOlinesOfPage(const QString& pageName, TOLines& olines);
// The support lines of the store whose joint lies on the element lines, one
// line each in store order.
void GetSupportOlinesOfEleOlines(const TOLines& eleOlines, const TLines& lines, TOLines& supports);
