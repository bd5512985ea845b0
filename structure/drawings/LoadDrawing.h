#pragma once
// Drawing of the load objects: arrows with their value labels (kinds 60, 61),
// uniform and distributed loads (62), axial uniform loads, vehicle (7752) and
// crawler (7751) loads, element spatial loads (63) and vehicle live-load
// axles (64). Sizes are screen pixels turned into drawing units at the
// current zoom; painting never changes the objects.
#include "canvas/Canvas.h"
#include "records/PubTypes.h"

// Line 1 of a concentrated-load object with its label.
void DrawLoadArrowOlines(TCanvas& canvas, const TOLines& olines);
// One line of a uniform or distributed load: header label, end-arrow labels, heads.
void DrawDistributedLoadOlines(TCanvas& canvas, const TLine& line);
void DrawEleEvenLoadOlines(TCanvas& canvas, const TOLines& olines);
void DrawAxisEvenLoadOlines(TCanvas& canvas, const TOLines& olines);
void DrawVehicleLoadOlines(TCanvas& canvas, const TOLines& olines);
void DrawCrawlerLoadOlines(TCanvas& canvas, const TOLines& olines);
void DrawKMark(TCanvas& canvas, const TLine& line);
void DrawLiveLoadAxleLabel(TCanvas& canvas, const TLine& line);

// Registers the renderers with the page and line renderers.
void InstallLoadDrawing();
