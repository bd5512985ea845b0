#pragma once
// Plane-frame models of the members of a hanging basket, built from the
// basket's data and the girder section in its frame: the front cross beams
// with their hangers, the rear lower cross beam with its hangers, the main
// truss, the outer and inner sliding beams (cast and travelling) and the
// bottom-form stringers. Each returns a new model set (slot 0 empty) placed
// beside the rectangle nearest to the basket object on the active page.
#include "GuaLanData.h"
#include "GuaLanLoads.h"

#include "records/PubTypes.h"

inline const QString kNoRectangleMessage = QStringLiteral("没有矩形对象");
inline const QString kBeamEndCountMessage = QStringLiteral("绘制的梁体边界不能超过两条");

// Sliding-beam and stringer models.
enum class TGuaLanBeamKind
{
    OuterCast = 1,
    OuterTravel = 2,
    InnerCast = 3,
    InnerTravel = 4,
    Stringers = 5
};

// A beam meshed between the marker points ("JX=" 1 support, 2 load, 3 beam
// end; load lines count as "JX=" 2) into elements of at most 0.4, with a
// fixed hinge at the leftmost support, rollers at the others and the point
// loads; loads on one point are added. Sections are provisional catalogue keys
// of the shape index (I-beam or channel). More or fewer than two beam ends
// are refused.
TOLinesSet GetGuaLanElementOlinesSet(const TOLines& loadLines, const TOLines& markers, int shapeIndex, bool iBeam);

struct TGuaLanModel
{
    TOLinesSet Set; // supports, the element object, loads and the title
    // Front model: the reactions of the two main frames (kN, left then right).
    double LeftReaction = 0, RightReaction = 0;
};

// Front cross beams and their hangers. Updates the hanger tables 1 to 3 and
// the loads as the model leaves them; appends the zone arrows to the page once.
TGuaLanModel GuaLanFrontModel(TGuaLanData& d, TGuaLanLoads& loads, const TOLinesSet& sections);
TGuaLanModel GuaLanRearModel(TGuaLanData& d, TGuaLanLoads& loads, const TOLinesSet& sections);
// The main truss of the basket type; its load at the front node is the larger
// main-frame reaction of the front model.
TGuaLanModel GuaLanMainTrussModel(TGuaLanData& d, TGuaLanLoads& loads, const TOLinesSet& sections);
// Fills the hidden working tables and fields for a beam model from tables 9 to 11.
void GuaLanDataTransfer(TGuaLanData& d, TGuaLanBeamKind t);
// Line load (kN/m) of a beam model from the full zone loads.
double GuaLanBeamLoad(const TGuaLanData& d, TGuaLanLoads& loads, TGuaLanBeamKind t);
TGuaLanModel GuaLanBeamModel(TGuaLanData& d, TGuaLanLoads& loads, const TOLinesSet& sections, TGuaLanBeamKind t);
// Where a beam model's top-left corner is put.
TUserDefPoint GuaLanElementPosition(const TGuaLanData& d, TGuaLanBeamKind t);
