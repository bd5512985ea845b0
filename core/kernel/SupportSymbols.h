#pragma once
// Engineering symbols of the supports of plane-frame models (hinge, roller,
// clamped base, spring, link), built around the support line as temporary
// objects of lines with default attributes. The symbols scale with the length
// L of the support line. "Left" and "right" are seen from its start S toward
// its end E.
#include "kernel/KernelTypes.h"

// The base line P->Q followed by five 45-degree hatch strokes of length
// |PQ|/4 on its right side, leaning back toward P.
TOLines GetHatchOlines(const TUserDefPoint& p, const TUserDefPoint& q);
// The full circle on the diameter PQ.
TLine GetCircleOnDiameter(const TUserDefPoint& p, const TUserDefPoint& q);
// [the line shortened by 2x at both ends, pin circle of radius x at x along
// the line, pin circle of radius x at L - x].
TOLines GetPinnedBarSymbolOlines(const TLine& line, double x);
// A spring of length L hanging from the origin downwards (its axis along -Y),
// a hatched base across its lower end.
TOLines GetSpringOlines(double length);
// Hinged support (type 1); a spring in its place when springSum is not 0.
TOLines GetHingeSupportSymbolOlines(const TUserDefPoint& s, const TUserDefPoint& e, double springSum);
// Roller support (type 2), with a spring hanging from S when springSum is not 0.
TOLines GetSpringSymbolOlines(const TUserDefPoint& s, const TUserDefPoint& e, double springSum);
// Link support (type 9).
TOLines GetLinkSupportSymbolOlines(const TLine& line);
// The symbol of the support line by its "supportType=" (1, 2, 3, 9; others
// none), every line selected when the support line is.
TOLines GetSupportSymbolOlines(const TLine& line);
// The joint point of a support: the middle of the line for a clamped
// support, else its start.
TUserDefPoint GetSupportJointPoint(const TLine& line);

class TCanvas;
// Draws the support's symbol and, for a hinged joint ("KJ=" 1), two red
// rings of 11 and 8 pixels about the joint point.
void DrawSupportObject(TCanvas& canvas, const TLine& line);
