#pragma once
// The box-section load calculator on one drawn girder cross-section (closed
// outer outline, optionally closed inner cells): the section's self weight
// with dead and live surface loads as a line-load diagram across its width
// (kind 103), the vertical lines cutting a closed figure into parts of equal
// area, and a line-load diagram cut at vertical lines into parts with their
// resultant loads. Areas are those of the figure's closed loops, cells
// counted as holes (even-odd rule).
//
// The load argument line carries, in the delimited property text, "PG1=",
// "PG2=", ... (dead surface loads, kN/m², summed until the first missing
// index), "PQ1=", ... (live surface loads), "Rou=" (unit weight, kN/m³),
// "K1=", "K2=" (dead and live load factors) and "L=" (length along the
// girder, m); a missing key counts as 0.
#include "records/PubTypes.h"

class TBoxSection
{
public:
    explicit TBoxSection(const TOLines& secOlines) : FSecOlines(secOlines) {}

    TLine FLoadArgLine;
    const TOLines& SectionOlines() const { return FSecOlines; }

    // Lengths of the outline's lines lying on the left (h1) and the right
    // (h2) edge of its bounding box; repeated lines once.
    static void CalculateSectionsLeftHAndRightH(const TOLines& secOlines, double& h1, double& h2);
    // The line-load diagram of the section (kind 103, colour 255): strips
    // between the distinct vertex X of the outline, each loaded by
    // ((ΣPG + Rou·h)·K1 + ΣPQ·K2)·L per unit width with h the section's
    // height at the strip's edges; ordinates drawn upward from the bounding
    // box's bottom edge, the first at the height qh0 (0.2 when 0). Line 1
    // carries "Ratio=" (drawing length per unit of load). With isOnlyOutSide
    // the object is the diagram's closed outline (first and last ordinate
    // "P=" and "Tag=" 1, steps between strips), otherwise the tops with an
    // ordinate at every piece end. segL > 0.01 cuts each top into pieces.
    // Throws TarvolaError "截面为空" for a section without area.
    TOLines CalculatLineHeZai(double qh0, bool isOnlyOutSide, double segL) const;
    // count + 1 vertical lines (copies of the bounding box's left edge, the
    // first on it, the last on the right edge) cutting the closed figure into
    // count parts of equal area. Throws TarvolaError "面积为0".
    static TOLines GetSplitVerLineOfClosedPolyOlinesByEqualArea(const TOLines& closedOlines, int count);
    // The diagram cut at each pair of consecutive vertical lines: per part
    // its outline (kind 7999, coloured by the rank of its width, width in
    // line 1's tagD) and, after all parts, per part a node load of its share
    // (area / "Ratio=") on a vertical line `len` long pointing down from 1
    // below the diagram at the part's centroid.
    static TOLinesSet GetSplitSecLineLoadOlines(const TOLines& lineLoadOlines, const TOLines& verOlines, double len);

private:
    TOLines FSecOlines;
};
