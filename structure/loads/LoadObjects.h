#pragma once
// Load objects of a plane-frame model: concentrated arrows (kinds 60, 61,
// 63), uniform loads and general distributed loads (kind 62), their creators
// from drawn lines and the page query that collects them. Every creator
// returns a new line or object and leaves the page to the caller.
//
// Units: kN, kN/m, kN·m; lengths and heights in drawing units; angles in
// radians. An arrow runs from its tail to its head (the line's end point).
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"

#include <cmath>

inline constexpr TColor kLoadColor = 255; // red

// The active window's arrow size (drawing units); a value of its own when no
// page is open.
double ActiveArrowSize();
void SetActiveArrowSize(double size);

// Kind-60 arrow snapped to the nearest model end point of its start or end.
void CreateLoadArrowOfLine(const TLine& line, TLine& arrow, double p, double m);
// Kind-60 arrow on the line as drawn.
void CreateConcentratedLoadLine(const TLine& line, TLine& arrow, double p, double m);
// Kind-61 arrow whose head lies leftDis along eleLine (the second value is not read).
void CreateLoadArrowAtDistance(const TLine& arrowLine, const TLine& eleLine, TLine& arrow, double p, double unused,
                               double leftDis);
// One-line kind-60 object (the second value is not read).
void CreateNodeLoadOlines(const TLine& line, TOLines& olines, double p, double unused, double arrowSize);
// Uniform load: header at `height` to the left of the base line, count + 1 arrows.
void CreateEvenLoadOlines(const TLine& baseLine, int count, TOLines& olines, double q, double height);
// Uniform load with 2 divisions above a horizontal or left of a vertical line.
void CreateOrientedEvenLoadOlines(const TLine& baseLine, TOLines& olines, double q, double height);
// The line from the head of the first arrow to the head of the last arrow.
TLine GetLoadArrowTipLine(const TOLines& olines);
// Uniform load rebuilt over the arrow heads of an existing one; the arrows
// keep the side and direction they had.
void CreateLoadOlinesOnBaseLine(const TOLines& olines, TOLines& result, double count, double q, double height,
                                double qSh, double d3, double ver);
// Uniform load over a line: the arrows stand vertically above it (at its
// left when the line is vertical).
void CreateEvenLoadOlinesOnLine(const TLine& baseLine, TOLines& result, double count, double q, double height,
                                double qSh, double d3, double ver);
// Uniform load on the element line nearest to a drawn arrow; olines is
// emptied and the refusal raised when the page holds no suitable line.
void ConvertToEvenLoadOlines(const TLine& line, TOLines& olines);
void SetEvenLoadHeaderLine(const TLine& line, int divisions, TLine& header, double angle, double height, double q);
// A load value this small is none: a distributed load falls to 0 there.
inline bool IsZeroLoadValue(double q) { return std::abs(q) < 1e-4; }
// Arrows of a distributed load no longer than this are not drawn (the
// division between its top line and its base drops them).
inline constexpr double kShortestLoadArrow = 1e-5;
// General distributed load between two arrows whose "p=" are the end values;
// an end where it falls to 0 (`IsZeroLoadValue`, or an arrow no longer than
// `kShortestLoadArrow`) has no arrow and is marked "TYP=" 1 (left) or 2.
void CreateDistributedLoadOlines(const TLine& leftArrow, const TLine& rightArrow, int count, double leftNotShow,
                                 double buXianShiR, TOLines& olines);
void CreateDistributedLoadBetweenOffsets(const TLine& baseLine, int count, TOLines& olines, double leftOffset,
                                         double rightOffset, double q1, double q2, double leftNotShow,
                                         double buXianShiR);
void SetLoadOlinesSourceLine(const TOLines& olines, const TLine& sourceLine, int number, TOLines& result, double q,
                             double angle);
// Objects of the named page whose line 1 has kind 60, 61 or 62, in page order.
void GetLoadOlinesSetOfPage(const QString& pageName, TOLinesSet& olinesSet);
