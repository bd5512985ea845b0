#pragma once
// Deformation diagrams of the construction-monitoring object (kind 1217,
// "桥梁施工监控变形图"): a baseline as wide as the girder outline, then for
// every connected pair of deformed points the curve segment and a tick from
// the baseline to each point ("SHOW=" 1, "U=" the display scale: the
// renderer labels a tick with its length / U, the deformation in mm).
#include "records/ObjectKinds.h"
#include "records/PubTypes.h"
#include "tables/StringGridData.h"

#include <QList>

// Elevation table columns 2.. from the design rows: heading "i-i", row 1 the
// stake, row 2 the top elevation, texts as they stand.
void PrepareElevationColumns(const TStringGridData& design, TStringGridData& elevations);

// The design diagram raised `raise` above the outline's top, drawn `scale`
// per mm. content: 0 design camber, 1 construction camber, 2 basket
// deformation, 3 construction camber + basket deformation, 4 final
// deformation (final − design top elevation); a section without a final
// elevation has no value and its segments are left out.
TOLines BuildDesignDeformationDiagram(const TOLines& outline, TStringGridData& design, int content, double scale,
                                      double raise);

// The five stage diagrams of elevation row `row` (3 or below), already
// placed: stacked above `frameTop`, the k-th raised by 10k − 4. Neighbouring
// points are connected only when less than 5 apart. crossSlope in m.
TOLinesSet BuildStageDeformationDiagrams(const TOLines& outline, const TStringGridData& elevations, int row,
                                         double scale, double crossSlope, double frameTop);

// True for a stage diagram (one with a title) drawn over this outline: its
// baseline spans the outline's width.
bool IsStageDiagramOf(const TOLines& diagram, const TOLines& outline);
