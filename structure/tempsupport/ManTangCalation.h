#pragma once
// The full-hall scaffold under a cast-in-place girder: the pole layout across
// the girder section, the longitudinal pole spacings at a chosen pole row,
// the pole loads from the section's transverse load region, the pole groups
// of the elevation and the small-rib and big-rib beam models; and the load
// of a drawn load region at a point and over a base line.
//
// Every operation works on copies of the fields: a calculator can run one
// operation after another and its fields stay as the caller set them.
//
// Argument-line keys (numeric): the load keys "MuBan=", "RenQun=",
// "ZhengDao=", "RongZhong=", "U1=", "U2=" and the scaffold keys "xlW=",
// "xlH=" (small rib, cm), "dlW=", "dlH=" (big rib, cm), "DL=" (small-rib
// spacing, m), "xlD=" (small-rib spacing of the drawing, 0.3 when 0).
#include "records/PubTypes.h"

class TManTangCalation
{
public:
    // The argument line from the load table and the scaffold table of the
    // frame enclosing `olines` (rows 8 to 11 swapped between small and big
    // ribs when row 7 reads "是", "DL=" row 12 / 100). Throws TarvolaError
    // naming a missing table or row.
    static TLine GetMantangOrgDataLine(const TOLines& olines);

    // The poles across ActiveSec153Olines (kind 104, "Hor=" 1, "JX=" 4,
    // colour $FF0000), left to right, hanging from the section's bottom edge:
    // 0.3 apart under zones at least 1.5 deep outside the cells, 0.6 under
    // the rest; every zone gets at least one pole. Throws TarvolaError for a
    // section without outline.
    TOLines GetIntialManTangHorOlines() const;
    // The pole spacings either side of the active pole row of the elevation
    // (the pole whose start X equals ActiveLiganLine's to 3 decimals). Throws
    // TarvolaError with fewer than three poles or no active pole.
    void CalculateZongXiangLength(double& zongL1, double& zongL2) const;
    // The poles of ManTangHorOlines under the section's bottom edge, centred
    // on it, clipped to it and sorted from the left.
    TOLines PlacedHorPoles(double margin) const;
    // One kind-60 arrow per pole at its X with "p=" the load of its strip of
    // the load region scaled by max(zongL1, zongL2): half-way to each
    // neighbour, half a spacing outside the outer poles.
    TOLines GetLiGanAxisForceArrows(const TOLines& loadRegion) const;
    // One kind-60 arrow (colour 255, 3 long, downwards) per pole strip of the
    // section: the strips reach half-way to each neighbour and half a spacing
    // outside the outer poles, within the section's width. Each starts at the
    // centroid of the strip's part of the section (the mean of its pieces'
    // centroids where the strip crosses a cell) and carries "Area=", "Width="
    // b and "p=" = U1·(G + q1·b·L) + U2·(q2 + q3)·b·L to 1 decimal, G the
    // concrete weight of the pieces (area · "RongZhong=" · L summed to 1
    // decimal piece by piece), L = "ZongXiangL=" and the load keys read from
    // ActiveLiganLine.
    TOLines GetManTangLiGanLoadOlines(double arrowSize) const;
    // The load region under the section from the section load distribution
    // of orgDataLoadLine; the operations below without a region use it.
    TOLines GetSectionLoadRegion() const;
    TOLines GetLiGanAxisForceArrows() const { return GetLiGanAxisForceArrows(GetSectionLoadRegion()); }
    TOLinesSet GetLiGanAxisForce() const { return GetLiGanAxisForce(GetSectionLoadRegion()); }
    TOLinesSet GetSmallRibCalculationResultForLongitudinalFirst() const
    {
        return GetSmallRibCalculationResultForLongitudinalFirst(GetSectionLoadRegion());
    }
    TOLinesSet GetSmallRibCalculationResultForHorizantalFirst() const
    {
        return GetSmallRibCalculationResultForHorizantalFirst(GetSectionLoadRegion());
    }
    // The arrangement drawing (section, small ribs, big rib, poles) with the
    // pole-load arrows below it, each an object of its own.
    TOLinesSet GetLiGanAxisForce(const TOLines& loadRegion) const;
    TOLinesSet GetLiGanHorizontalArrangement() const;
    // Small rib along the bridge on transverse big ribs: three spans zongL1,
    // zongL2, zongL2 under the uniform load "DL=" × the load value of the
    // region, solved.
    TOLinesSet GetSmallRibCalculationResultForLongitudinalFirst(const TOLines& loadRegion) const;
    // Small rib across the bridge: a continuous beam over the poles under the
    // region scaled by "DL=", solved.
    TOLinesSet GetSmallRibCalculationResultForHorizantalFirst(const TOLines& loadRegion) const;
    // Big rib under the largest small-rib reaction repeated at "DL=" (0.3
    // when 0). Horizontal first: three spans of max(zongL1, zongL2), the loads
    // moved in steps of 0.1 over half a span, the model with the largest
    // bending moment returned. Longitudinal first: spans between the poles,
    // each load scaled by the region's load at its place over the region's
    // load value. Both solved; nothing is put on the page.
    TOLinesSet GetBigRibCalculationResultForHorizongtalFirst(const TOLines& verReactForceOlines) const;
    TOLinesSet GetBigRibCalculationResultForLongitudinalFirst(const TOLines& verReactForceOlines,
                                                              const TOLines& loadRegion) const;
    // The rib calculation at the active pole, ActiveLiganLine giving the load
    // and model keys: the small rib across the bridge solved, its vertical
    // reactions ("ZongXiangL=" max(zongL1, zongL2)) loading both big ribs,
    // and each big rib put on the current page at its nearest rectangle
    // three times, 2.8 apart: "fdIndex=" 0 and "elementMark=" 0, 3 and 5
    // without its load arrows, 0 and 6. Returns what was put on the page.
    TOLinesSet ManTangInnitialLize() const;
    // Groups of the elevation's poles split at gaps of 1.8 or more; the group
    // near the active pole cut into runs of equal spacing.
    TOLinesSet GetManTangLiGanGroupOlinesSet() const;

    TOLines ManTangLiGanZongOlines;
    TOLines ManTangHorOlines;
    TLine orgDataLoadLine;
    TLine ActiveLiganLine;
    TOLines ActiveSec153Olines;
    TOLines BeamZdmOlines;

private:
    TLine RibModelLine(const char* w, const char* h) const;
};

class TLineLoadProcess
{
public:
    // The region's height at the point's X times its intensity ("P=" of its
    // first vertical line over that line's length); 0 unless the vertical
    // through the point cuts the region in exactly two points.
    static double GetLoadValueAtPoint(const TOLines& lineLoadOlines, const TUserDefPoint& loadPt);
    // A kind-60 arrow (colour 255, half-length 1.5) at the base line's
    // midpoint whose "p=" is the load of the region over the base line's
    // extent (trapezoids between the region's break points, 1 decimal).
    static TLine GetLoadValueAtHorBaseLine(const TOLines& lineLoadOlines, const TLine& baseHorLine);

    TOLines LineLoadOlines;
};
