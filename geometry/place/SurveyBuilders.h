#pragma once
// Small builders of the route, railway, bridge-layout and surveying forms:
// chainage texts and comma lists read into numbers and lines, the circles of
// a pile or bearing layout numbered row by row, the symbol of a settlement
// processing object, and the two railway templates of the reference project.
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"

// "K12+345.678" and "DK12+345.678" give 12, 345.678 and 12345.678: the
// kilometres start after the letters before the "+". Raises EConvertError
// when the text has no "+" or a part is not a number.
void ParseChainageText(const QString& text, double& km, double& m, double& chainage);
// One default line (0, 0)–(10, 0) per comma-separated item, the item in
// lineStr; a comma at the very end adds no empty item.
void SplitTextToOlines(const QString& text, TOLines& olines);
// The circles of the object (tag1 other than 100) numbered from the bottom
// row up, left to right in a row (the number as the angle-bracket text, "XG="
// 1), rebuilt as plain circles after the object's other lines, which keep
// their order (circles with tag1 100 among them). Without such circles the
// result is left as it was.
void NumberCirclesOfOlinesByRows(const TOLines& olines, TOLines& result);
// Axes with arrowheads and the settlement line of the processing object, red, kind 1616.
void CreateSettlementProcessSymbol(const TUserDefPoint& p, TOLines& symbol);
// The reference project's railway bridge layout (member 7650) and beam body
// (7656) of page 10, the top-left corner of their box on p. Raise TarvolaError
// when the reference project or the member is missing.
void PlaceRailwayBridgeLayoutTemplate(const TUserDefPoint& p, TOLines& olines);
void PlaceRailwayBeamBodyTemplate(const TUserDefPoint& p, TOLines& olines);
