#pragma once
// Sections and loads of a cast-in-place box girder along its longitudinal
// profile: the profile object (kind 156, numeric keys "SegCount=", "HengPo=",
// "PM=", "PMH0=" on line 1, "SegXh=" on every line, "SegL=", "WebW=",
// "WebW1=", "MWeb"k"1=", "MWeb"k"2=" on the first line of a segment,
// "WebCount=" on the first line of segment 1) cut into segments, the plan of
// the web faces (kind 105), the drawn cross section adapted to any position
// along the girder (depth, slabs and web widths) and the girder's
// distributed load for the supports under it.
//
// The fields are those of the girder-load calculator; the caller sets
// O156Olines, Sec153Olines and orgDataLoadLine, calls
// IntialLizeBoxSectionLoad, then the other operations. Web widths of the plan
// are applied to the section's webs in the same left-to-right order.
#include "records/PubTypes.h"

class TGirderProfileSections
{
public:
    // Segments, web data lines and web plan (the last two only when empty),
    // and whether the girder has one constant section.
    void IntialLizeBoxSectionLoad();
    // One object per segment number 1 .. "SegCount=", its lines in profile
    // order, end keys written into its line 1. Sets isConstantSectionBeam:
    // true only when every segment has the first segment's depth, slab
    // thicknesses (within 0.002) and web widths at both ends.
    TOLinesSet GetBeamSegOlinesSet();
    // Depths at the two ends of the segment's bounding box; writes "SegL=",
    // "Height=", "TopH=", "BtmH=", "Height1=", "TopH1=", "BtmH1=" (3 decimals).
    static void CalculateSectionEndHeightOfOfSegOlines(double& leftH, double& rightH, TOLines& segOlines);
    void ExtractBoxSecOlinesWebOlines(bool isDivideOk = true);
    // The web plan: X along the girder, Y across the section from its left
    // outer face, 2 above the profile; empty when the section has no cell.
    TOLines GetBridgeHorizantalPlaneOlinesFromWebDataOlines(const TOLines& webDataOlines) const;
    // Depth from the section's top to the foot of the top haunches of its
    // largest cell (3 decimals); 0 without a cell.
    static double GetMinHeightOfBaseHorLine(const TOLines& secOlines);
    // The section outline at the vertical line's position; empty when the
    // position does not cut the profile in four points or the section's
    // bottom is not one flange between two outer web faces.
    TOLines ExtractBoxSecOlines(const TLine& arrowVerLine);
    // A section object per line, its top-edge midpoint at the line's start.
    TOLinesSet GetSectOlines10AccordingArrowOlines(const TOLines& myArrowOlines);
    // Sections at the start of every segment and the end of the last.
    TOLinesSet GetAllBridgeSecOlinesSet();
    // The girder's load per metre at both ends of every segment (kind 103,
    // colour 255): U1·(ρ·A + q1·W) + U2·(q3 + q2)·W, 1 decimal, the largest
    // drawn "MaxH=" high (4 when 0). Throws TarvolaError when a segment has
    // no section at an end or every load is 0.
    TOLines GetBeamDitributedLoadOlines();

    TOLines O156Olines;
    TOLines webWidthDataOlines;
    TOLines webWidthOlines;
    TOLines Sec153Olines;
    TOLines arrowOlines;
    TOLinesSet BeamSegOlinesSet;
    TLine orgDataLoadLine;
    bool isConstantSectionBeam = true;
};
