#pragma once
// Feature objects of the temporary-works calculations: short lines whose
// "TZX=" code says which member or level they mark, drawn with their labels
// (kinds 7750, 160, 161, 159, 157), the steel-section name (158), the
// multi-leader boundary label (152), the pressure and line-load diagrams of
// the sheet-pile calculation (114, 103); and two builders: the steel sheet
// pile object and uniform loads on the top members of a beam model. Painting
// never changes the objects.
#include "canvas/Canvas.h"
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"

void DrawHangingBoxOlines(TCanvas& canvas, const TOLines& olines);
void DrawSteelSectionName(TCanvas& canvas, const TOLines& olines);
void DrawHangingBasketOlines(TCanvas& canvas, const TOLines& olines);
void DrawTrestleDeckOlines(TCanvas& canvas, const TOLines& olines);
void DrawSheetPileOlines(TCanvas& canvas, const TOLines& olines);
void DrawPipeSupportOlines(TCanvas& canvas, const TOLines& olines);
void DrawBoundaryLineLabels(TCanvas& canvas, const TOLines& olines);
void DrawSoilPressureOlines(TCanvas& canvas, const TOLines& olines);
void DrawLineLoadDiagramOlines(TCanvas& canvas, const TOLines& olines);

// The label a feature code shows (empty for none); kinds 7750 (without the
// section designations), 160, 161 (as if "SH=" were 1), 157 and 152 ("JX="
// with "BeiLeiDir=" in `sub`).
QString GetFeatureLabel(int kind, int code, int sub = 0);
// "钢板桩" followed by the pile type text.
QString GetSheetPileLabel(int type);

// Two sheet piles W apart, the left one with its top at p, H above the
// excavation bottom and rutuX below it (kind 1215, red).
TOLines CreateSheetPileOlines(const TUserDefPoint& p, double h, double rutuX, double w);
// Uniform loads of n arrows, value q and height h on every line of the
// object on its top edge, left to right; the middle one shows its value.
TOLinesSet CreateEvenLoadsOnCollinearEleOlines(const TOLines& eleOlines, double q, double h, double n);

void InstallFeatureDrawing();
