#pragma once
// Feature lines of the steel sheet-pile calculation (kind 159 with "TZX="):
// the pile line, soil-layer boundaries with their soil data, pit top and
// bottom, water level, waling level and surcharge load diagrams; the waling
// centre outline and the standard sheet-pile object.
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"

#include <QString>

inline constexpr int kSheetPileFeatureItems = 10;
// Height of the arrows of a pit's first surcharge diagram.
inline constexpr double kSurchargeArrowHeight = 1.4;
// "m=" of a soil layer whose proportional coefficient the calculation derives.
inline constexpr double kDerivedSoilCoefficient = -100;

// The inputs of the page: pile type index, soil name, and the four numbers
// (unit weight or surcharge q, friction angle or footing length L, cohesion,
// proportional coefficient m).
struct TSheetPileFeatureInputs
{
    int PileType = 2;
    QString Soil = QStringLiteral("轻亚粘土");
    double Rong = 19;
    double Fi = 20;
    double Cc = 0;
    double M = kDerivedSoilCoefficient;
};

// Converts the one line of olines into the feature line of the item (0..9),
// in place of the object that holds it; `source`, when not empty, is the
// feature object being edited again and is removed too. Refusals: more or
// fewer lines "必须针对一条水平线或铅直线", item 0 on a line that is not vertical
// "必须针对一条铅直线操作", the others on one that is not horizontal
// "必须针对一条水平线操作".
void ConvertSheetPileFeature(const TOLines& olines, int item, const TSheetPileFeatureInputs& in,
                             const TOLines& source = {});

// What the page shows for a feature object opened again: its item, pile type,
// inputs and the line the next conversion works on (the base of a load diagram).
struct TSheetPileFeaturePreset
{
    int Item = 0;
    TSheetPileFeatureInputs Inputs;
    TOLines Olines;
};
TSheetPileFeaturePreset ReadSheetPileFeature(const TOLines& o);

// The waling centre line (red, kind 31) t/2 inside the closed outline and its
// outer line (blue) t inside, with the outline's own lines. Raises
// "所选对象应该为线段首尾相连的封闭轮廓，操作失败" when the lines form no chain.
void AppendWalingOutlines(const TOLines& olines, double t);

// The standard sheet-pile object at the start of the first selected line, in
// place of the object of that line.
void PlaceStandardSheetPile(const TOLines& olines);
