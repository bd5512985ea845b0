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
// Further keys of the load line for a skew span: "SpanL=" span length (m),
// "Alfa=" skew angle between the support line and the girder axis (degrees,
// 90 square), "delta=" spacing of the transverse load lines (m), "Dis="
// position of the longitudinal line along the first support line (m),
// "KuanDu=" width of girder that line carries (m).
//
// The girder fields (profile, section, web plan, segments, load line) and
// the operations along the girder profile come from TGirderProfileSections.
#include "records/PubTypes.h"
#include "tempsupport/GirderProfileSections.h"

struct TWordApp;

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
    // The section objects of the parts above and below the point where four
    // lines of the outline meet, upper first; empty without one.
    static TOLinesSet GetCommonPointSectionOlinesSet(const TOLines& secOlines);

    // The section cut along the support line of a skew span: Sec153Olines
    // with every X divided by sin α (arcs become their ellipses,
    // CreateSkewSectionOlines), as a section object centred under Sec153Olines, its top 4 below the
    // section's bottom. Throws TarvolaError unless 0° < α < 180°.
    TOLines GetSkewSecOlines() const;
    // The line load (kind 103, colour 255) along the longitudinal line "Dis="
    // of the skew span: the span drawn in plan, "SpanL=" / "delta=" (rounded
    // to whole spacings) transverse lines ("LoadLineTag=" 1) between the two
    // skew edges ("Skew=" 1 and 2), the line crossing them all; the load at
    // each crossing is the transverse load of the skew section there. Arrows
    // keep the intensities (kN/m²), the ordinates "P=" are KuanDu times them
    // (kN/m). A piece of the line outside the deck carries no load; a piece
    // inside keeps its load when one end is 0. simpleModelOlines receives the
    // span drawing and the line, turned by α about the first support line's
    // start; pageOlines the skew section and its transverse load, which the
    // caller puts on the page. Empty when the line carries no load. Throws
    // TarvolaError for an angle outside (0°, 180°), a span or spacing that is
    // not positive, more than 10,000 spacings, or a section without load.
    TOLines GetLineDistributedLoad(TOLines& simpleModelOlines, TOLinesSet& pageOlines) const;
    // The railway box-girder section of type 10 from its 17-row parameter
    // table (column 1 of table 1 in the hidden cell lines): outline kind 150,
    // "Skew=" 1 on the outer web faces, "typeSec=" 10 on line 1, followed by
    // the table as hidden cell lines. Drawn from the top of the left wing tip
    // at (0, 0) and mirrored about the centre line; the caller places it. A
    // cell that is not a number raises EConvertError.
    static TOLines GetBoxsectionOlinesForType10(const TOLines& SecGridDataOlines);
    // The compound loads of section blocks as a Word report typed at the end
    // of the report this run started last (or a new one), then shown. Each
    // line of LoadOLines is a block with "Area=" (m²) and "Width=" (m); with
    // "OutCal=" 1 on line 1 the load values and the length "ZongXiangL=" are
    // read from line 1, else from orgDataLoadLine. Throws TarvolaError,
    // before anything is typed, without blocks or when the length is 0.
    void CompoundLoadLineExportToWord(const TOLines& LoadOLines) const;
    // The report typed into the given report.
    void WriteCompoundLoadReport(TWordApp& wordApp, const TOLines& LoadOLines) const;
};
