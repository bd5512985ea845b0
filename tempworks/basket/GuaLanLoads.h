#pragma once
// The loads of the segment a hanging basket carries: the zone loads of the
// girder section (the block objects of the section in the basket's frame),
// the shares carried at the front and at the rear anchorage, their sums by
// kind, the forces of the front hangers and the division of a zone load into
// equal point loads.
#include "GuaLanData.h"

#include "records/PubTypes.h"

// Zone codes of the load arrows (tag1).
inline constexpr int kZoneLeftFlange = 100;
inline constexpr int kZoneWeb = 200;
inline constexpr int kZoneBottomSlab = 300;
inline constexpr int kZoneTopSlab = 400;
inline constexpr int kZoneRightFlange = 500;

inline const QString kGuaLanZeroShareMessage = QStringLiteral("DL1/DL2/b其中有一个数值为0，请重新填数后再计算！");

struct TGuaLanLoads
{
    TOLines blockLoadOlines;    // one arrow per zone loop, "p=" its load (kN), tag1 its code
    TOLines snapedBoxSecOlines; // the girder section
    TLine savedBaseBottomLine;  // bottom edge of the frame rectangle
    TOLinesSet effectiveBoundOlinsSet;
    double LoadU1 = 0, LoadU2 = 0; // rear and front shares
    double flangeG = 0, webG = 0, cellG1 = 0, cellG2 = 0, totalG = 0;
    double qxdgG = 0, qsdgG1 = 0, qsdgG2 = 0; // front lower, upper inner, upper outer hanger
};

// LoadU2 = (DL1 + e) / b with e the centroid distance of a segment whose
// depth runs from H1 to H2 over DL2; LoadU1 = 1 - LoadU2. A zero among DL1,
// DL2, b, H1, H2 and a share outside 0..1 are refused.
void CalculateGuaLanShares(const TGuaLanData& d, TGuaLanLoads& loads);
// The zone split of the girder section in the frame of the basket object;
// the split's refusals (no boundary lines, no single section) pass through.
void RunGuaLanZoneSplit(const TGuaLanData& d, TGuaLanLoads& loads);
// Sums of the zone loads times the factor: flanges, webs, and every bottom
// and top slab of the cells; totalG their sum.
void SumGuaLanZoneLoads(TGuaLanLoads& loads, double factor);
// Hanger forces from the sums: three front lower hangers a side carry the
// bottom slabs and webs, one inner upper the top slabs, one outer upper the flanges.
void CalculateGuaLanHangerForces(TGuaLanLoads& loads);
// Puts each zone arrow on the active page as an object of its own, once:
// an arrow the page already holds is not added again.
void AppendGuaLanZoneArrowsOnce(const TOLines& arrows);
// Round(n) equal arrows (together the arrow's load) `dis` apart, centred
// under the arrow; the middle one shows its value. A count below 1 is refused.
TOLines GetDividingLoadOlines(const TLine& arrow, double dis, double n);
