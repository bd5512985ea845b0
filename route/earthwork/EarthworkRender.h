#pragma once
// Renderers of the road and survey result objects: cross-section earthwork
// (kind 1608) and roadbed design lines (1610) with their chainage labels,
// the roadbed earthwork object (1612) with its unit grid, plain view, areas
// and stage points, the non-typical roadbed section (1632), settlement
// processing (1616), special calculations (68), pavement 3D (1633), multi
// side-stake coordinates (1635), railway slab layout (1921, 1922) and railway
// bridge plane (1920). Every renderer draws on the canvas only,
// lines with the standard pen, and leaves the canvas pen as it found it; the
// stored object and the window data are never changed.
#include "records/PubTypes.h"

#include <QString>

class TCanvas;

// "DK" + km + "+" + m + "m" of a continuous chainage in metres.
QString DkChainageText(double stakeNumber);
// The chainage label of an earthwork object (its plain view and the roadbed
// earthwork object): "lich=" and "mi=" in the K form, with "m".
QString EarthworkChainageText(const TOLines& o);
// The chainage label of a non-typical roadbed section: "Lich=" and "Mi=".
QString NonTypicalSectionChainageText(const TLine& head);
// Slope text of a design line: "" when it is (nearly) level or vertical,
// "<100·dy/dx>%" for gradients up to 0.2, else "1:<dx/dy>" (3 decimals).
QString DesignLineSlopeText(const TLine& line);
// Fill and cut areas shown by an earthwork object for its survey state.
void ShownEarthworkAreas(const TOLines& o, double& fill, double& cut);
// The title of an earthwork object ("第n期" or "设计线与原地面线").
QString EarthworkTitleText(const TOLines& o);

// The unit grid of an earthwork object around its base point, drawn when
// "shG=" is not 0; returns its bottom line (an empty line when not drawn).
// `grid` receives the grid lines (vertical ones first) for the callers that
// need them.
TLine DrawEarthworkObjectGrid(TCanvas& canvas, const TOLines& o, TOLines* grid = nullptr);
void DrawEarthworkObjectPlain(TCanvas& canvas, const TOLines& o);
// The vertical axis line through the base point of an earthwork object,
// upward, downward or across the design lines as they pass the base
// point; `axis` keeps its value when the object has no base-point line or
// the design lines pass neither at nor just above it.
void CreateEarthworkVerticalAxisLine(const TOLines& o, TLine& axis);

void DrawSectionEarthworkOlines(TCanvas& canvas, const TOLines& o);
void DrawRoadbedDesignLineOlines(TCanvas& canvas, const TOLines& o);
void DrawRoadbedEarthworkOlines(TCanvas& canvas, const TOLines& o);
void DrawNonTypicalRoadbedSectionOlines(TCanvas& canvas, const TOLines& o);
void DrawSettlementProcessOlines(TCanvas& canvas, const TOLines& o);
void DrawSpecialCalcOlines(TCanvas& canvas, const TOLines& o);
void DrawPavement3DOlines(TCanvas& canvas, const TOLines& o);
void DrawSideStakeCoordOlines(TCanvas& canvas, const TOLines& o);
void DrawRailSlabLayoutOlines(TCanvas& canvas, const TOLines& o);
// The mark of a slab layout: a 4 × 0.4 rectangle from the start of line 1, kind 1921, blue.
TOLines CreateRailSlabLayoutMarkOlines(const TOLines& o);
// The axes are drawn only where "TAB=" forms them (at most 1, 2 or 3).
void DrawRailBridgePlaneOlines(TCanvas& canvas, const TOLines& o);

// Registers the renderers above under the names the kind table gives them.
void RegisterEarthworkRenderers();
