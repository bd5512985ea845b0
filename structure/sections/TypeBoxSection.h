#pragma once
// The typical box section I: a multi-cell box with vertical webs, cantilever
// flanges and an optional deck cross slope, built as one section object, and
// the reference lines the rebar layout and the bridge drawings work with.
//
// Dimensions in metres, X to the right, Y up. The builders need no dialog.
#include "records/PubTypes.h"

#include <array>

// The type-I parameter list, indexed 1 to 17 (element 0 unused): SecH,
// btmWidth, topPlateH, btmPlateH, flangeW, flangeH, upGenleiA, upGenleiB,
// downGenleiA, downGenleiB, outerGenLeiH, SideWebW, midWebW, cellCount, D15,
// poDu (deck cross slope in percent), outH.
using TTypeSecIParams = std::array<double, 18>;

// The defaults of the typical-section dialog: 2.3 m high, 9 m bottom width,
// two cells.
TTypeSecIParams DefaultTypeSecIParams();

// A type-I section's parameters and reference lines.
struct TTypeSecOlinesData
{
    double SecH = 0, btmWidth = 0, topPlateH = 0, btmPlateH = 0, flangeH = 0, flangeW = 0;
    double upGenleiA = 0, upGenleiB = 0, downGenleiA = 0, downGenleiB = 0, outerGenLeiH = 0;
    double SideWebW = 0, midWebW = 0, w = 0, cellW = 0, cellH = 0, topWidth = 0, cellWidth = 0, dis = 0, typeSec = 0;
    int32_t cellCount = 0, webItemIndex = 0;
    TLine leftSideLine, rightSideLine, topLine, btmLine, TopDownLine, btmUpLine;
    double area = 0, iy = 0, ix = 0, ys = 0, yx = 0, M = 0, N = 0, Q = 0, cigmS = 0, cigmX = 0;
    TLine leftWebLine, rightWebLine, webMidLine, axisLine, horMidLine;
};

// The outline of a type-I section with its top-left corner at origin,
// followed by the closed loop of each cell; every line gets kind 150 and
// line 1 the parameters (tag1 1). Lines shorter than 1e-6 are left out, so a
// vertical flange root (outH 0) gives 10 outline lines and D15 = outH = 0 with
// no slope gives 8. Inputs are not checked: 0 cells give the outline alone.
void CreateTypeSectionOLines1(const TTypeSecIParams& p, const TUserDefPoint& origin, TOLines& section);

// One cell of 8 lines, clockwise from the top, origin its top-left box
// corner: haunches a × b at the top and c × d at the bottom.
void GetCellOLines(const TUserDefPoint& origin, TOLines& cell, double upGenleiA, double upGenleiB, double downGenleiA,
                   double downGenleiB, double cellW, double cellH);

// The plain-cell section used as an end section: the haunches of the
// parameter object's line 1 folded into thicker plates and webs (a middle web
// takes a haunch on each side), the flange root of "D15=" high and "outH="
// wide, no slope. Writes "endSec=" 1 on the parameter object and "typeSec=" 1
// on the result.
void CreateTypeSectionOfParameterOlines(const TUserDefPoint& origin, TOLines& parameters, TOLines& section);

// The cells of a type-I section of 8 outline lines, each the closed chain of
// lines after the outline in drawing order (8 lines, or 4 without haunches);
// only the placeholder when the lines after the outline do not close.
TOLinesSet GetTypeSectionCellLoops(const TOLines& section);

// Parameters and reference lines of a type-I section of exactly 8 outline
// lines (no slope, D15 = outH = 0) followed by its cells. With webIndex ≥ 1
// (webs numbered from the left, 1 to cellCount + 1) also the two faces of that
// web from the bottom line up to the top line.
TTypeSecOlinesData GetTypeBoxSectionOlines(const TOLines& section, int webIndex);

// Writes a record's parameters on line 1 of the object, tag1 1 and "typeSec=" 1.
void SetTypeSectionParameters(TOLines& object, const TTypeSecOlinesData& data);
