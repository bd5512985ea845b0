#pragma once
// Renderers of the construction-stage objects: the stage plan (kind 98),
// girder and pier segments of cantilever construction (95/955, 96), the
// monitoring objects with their formwork elevations (1216, 1217) and the
// section-property table (153).
#include "canvas/Canvas.h"
#include "records/PubTypes.h"

// What the segment renderers label: 0 nothing, 1 element number, 2 node
// numbers, 3 casting sequence, 4 construction step, 5 concrete grade,
// 6 concrete age. One setting for the whole program; the segment editors set it.
int& SegmentDisplaySetting();

void DrawBridgeStagePlanOlines(TCanvas& canvas, const TOLines& olines);
void DrawStageDataOlines(TCanvas& canvas, const TOLines& olines);
void DrawStageDataOlinesII(TCanvas& canvas, const TOLines& olines);
void DrawFormworkElevationOlines(TCanvas& canvas, const TOLines& olines);
void DrawSectionPropertyTable(TCanvas& canvas, const TOLines& olines);

// The label pair of a segment for display setting s ({} for none): "T=" and
// the casting sequence, "C=" and the grade (0..6 → 40..70), and so on.
QStringList SegmentLabels(const TLine& first, int s);
// Bottom-formwork and top elevations of a monitoring line: the start and end
// heights (or "pt1y=", "pt2y=" to 3 decimals with "BMP=" 1) plus the camber
// "YGD1=" / 1000 unless "RD1=" is 0.
double FormworkBottomElevation(const TLine& line);
double FormworkTopElevation(const TLine& line);
// The rows of the section-property table: Name, A, Ix (from "Iyc="), Iy
// (from "Ixc="), H, Yc, Xc.
QStringList SectionPropertyRows(const TOLines& olines);
