#pragma once
// Drawing of an element object (kind 20) on a page: the model title, the
// element lines with their end-release symbols, section outlines and labels,
// and through PlotLine the diagrams of FrameDiagrams. Also the marks of
// same-displacement links (kind 405) and the end circles of kinds 32 and 68.
// Display keys on line 1: "TZX=" title, "fdIndex=" diagram quantity,
// "maxH=" diagram height, "elementMark=" display mode, "fdMark=" labelling,
// "txType=" property label of mode 7, "lk=" 2 axis-shifted copy.
#include "canvas/Canvas.h"
#include "records/PubTypes.h"

// The title of a "TZX=" code (empty for codes without one).
QString GetEleModelTitle(int code);
// Draws the whole object; painting changes nothing stored.
void DrawEleModelOlines(TCanvas& canvas, const TOLines& olines);
// The element's diagram or deformed shape by display mode and "bt=".
void DrawEleDiagram(TCanvas& canvas, const TLine& line);
// The element line, its release symbol, section outline and labels.
void DrawEleInformation(TCanvas& canvas, const TLine& line);
void DrawSameDisplacementLink(TCanvas& canvas, const TLine& line);
void DrawHighlightLine(TCanvas& canvas, const TLine& line);
// A copy with lines of "top=" 1 moved to their centroid axis and the joint
// points written as the solver does ("gP1=".."gP4=", "GB1=", "GB2=").
TOLines GetAxisShiftedEleOlines(const TOLines& olines);
