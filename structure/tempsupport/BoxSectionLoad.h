#pragma once
// The box-girder load calculator: the concrete of a cross section with the
// formwork, crowd and vibration loads as transverse load diagrams (kind 103,
// colour 255) for the temporary-support calculations, strip by strip or as
// a load-area diagram, and the concrete area between two verticals.
//
// Load parameters (numeric property text of the load line, a missing key
// reads 0): "RenQun=" crowd q2, "MuBan=" formwork q1, "RongZhong=" unit
// weight ρ, "ZhengDao=" vibration q3 (kN/m², kN/m³), "U1=", "U2=" the dead
// and live combination factors. The load under a concrete depth h per unit
// plan area is (ρ·h + q1)·U1 + (q3 + q2)·U2. Every value is per metre of
// girder.
//
// The girder fields (profile, section, web plan, segments, load line) and
// the operations along the girder profile come from TGirderProfileSections.
#include "records/PubTypes.h"
#include "tempsupport/GirderProfileSections.h"

class TBoxSectionLoad : public TGirderProfileSections
{
public:
    TOLines BeamLineLoadOlines;

    // The transverse distributed load under the section, one load per strip
    // between the section's region boundaries (uniform over a strip of equal
    // edge heights, trapezoidal otherwise), arrows drawn 0.5 high for the
    // first strip's intensity; every arrow carries "P=" and "Tag=" 1, line 1
    // "P=" the reference value. Empty for fewer than two boundaries. Throws
    // TarvolaError "荷载参数全为0，无法绘制横向分布荷载" when the first strip
    // carries no load.
    TOLines GetHorDistributedLoadOlines(const TOLines& mySecOlines) const;
    // The depth (or with "Load=" 1 on line 1, the load drawn to the depth
    // scale of 1.8 m of concrete) along the section, sampled at its vertices
    // and at most 0.3 apart; "NotNeed=" 1 on line 1 leaves out the steps.
    // Parameters come from loadLine. Throws TarvolaError
    // "荷载参数全为0，无法绘制横向分布荷载" for "Load=" 1 with no load.
    static TOLines GetHorDistributedAreaOlines(const TOLines& mySecOlines, const TLine& loadLine);
    // The load diagram derived from the area diagram of a copy of the
    // section without steps; the caller's object is not changed.
    static TOLines GetHorDistributedLoadOlinesEx(const TOLines& mySecOlines, const TLine& myDataLoadLine);
    // Concrete area of the section between the two verticals.
    static double GetAreaBetweenTwoVerticaLine(const TOLines& mySecOlines, const TLine& verLine1,
                                               const TLine& verLine2);
    // The section of a skew span, cut along its support line: a copy of
    // Sec153Olines with every X divided by sin α ("Alfa=", degrees; arcs
    // through their new ends and midpoint), hung centred under Sec153Olines
    // and moved 4 further down, as a section object. Throws TarvolaError for
    // an angle outside 0° to 180°.
    TOLines GetSkewSecOlines() const;
    // The line load along one longitudinal line of a skew span (kind 103,
    // colour 255, per metre of girder for the width "KuanDu=" it carries):
    // the span drawn in plan below Sec153Olines with "SpanL=" cut into
    // transverse lines about "delta=" apart, the longitudinal line at "Dis="
    // along the first, and the load taken at its crossings from the
    // transverse load of the skew section. simpleModelOlines receives the
    // span grid with the beam axis turned by α about the grid's first
    // point; skewSecOlines and horLoadOlines the skew section and its
    // transverse load, which the caller puts on the page with the result.
    // Empty when no stretch of the line carries load. Throws TarvolaError
    // for a span or spacing that is not positive, a bad angle, or a skew
    // section without transverse load.
    TOLines GetLineDistributedLoad(TOLines& simpleModelOlines, TOLines& skewSecOlines, TOLines& horLoadOlines) const;
    // The section objects of the parts above and below the point where four
    // lines of the outline meet, upper first; empty without one.
    static TOLinesSet GetCommonPointSectionOlinesSet(const TOLines& secOlines);
};
