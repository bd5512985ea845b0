#pragma once
// Renderers of bridge and railway-pier objects: besides their own lines they
// draw what the lines do not hold - a title with the stake, the structure's
// skewed axes labelled "横轴" and "纵轴", pile and bearing names or numbers,
// joint widths and skew angles of beam joints. Each works on a copy of the
// object and restores the canvas pen.
#include "canvas/Canvas.h"
#include "records/PubTypes.h"

void DrawBridgeStructureOlines(TCanvas& canvas, const TOLines& olines);
void DrawDoubleEccentricStructureOlines(TCanvas& canvas, const TOLines& olines);
void DrawBeamJointLineOlines(TCanvas& canvas, const TOLines& olines);
void DrawBearingLineOlines(TCanvas& canvas, const TOLines& olines);
void DrawSimpleBeamPierOlines(TCanvas& canvas, const TOLines& olines);
void DrawPierElevationOlines(TCanvas& canvas, const TOLines& olines);
void DrawRailwayPierOlines(TCanvas& canvas, const TOLines& olines);

// The title text of a bridge structure: brace text and stake, or the forms of
// a curved bridge built straight ("QQZZ=" 1) and of bisector piers (2).
QString BridgeStructureTitle(const TOLines& olines);
// The stake of a bridge structure's title: "Lich=" and "Mi=" of its first
// line in the K form, with " (偏心E=e)" for an eccentricity e not 0.
QString BridgeStakeText(const TLine& first);
// Labels of the circles in line order ("" for a circle left unlabelled):
// numbers skip circles with "unUSE=" when `skipUnused`; an angle-bracket
// text replaces the number when `ownNames`.
QStringList CircleLabels(const TOLines& olines, bool skipUnused, bool ownNames);

// Registers the seven renderers under the names of the object dispatch.
void InstallBridgeRenderers();
