#pragma once
// The railway beam body (铁路桥梁梁体): its girder as a row of segments
// (节段) generated from design parameters, the contours of the segments,
// the girder placed between two supports on the route (profile at its true
// elevations with the 3D keys of every segment, plan with the bearing
// symbols), and the beam-body template object (kind 7656): forced
// conversion, drawing, the profile and section pulled out side by side and
// the joint lines of a placed girder.
//
// A segment line carries "SegL=", "LeftH=", "LeftTopH=", "LeftBtmH=",
// "RightH=", "RightTopH=", "RightBtmH=" (heights measured down from the
// girder top); tag1 is the family it came from: 1 side straight, 2
// cantilever, 3 zero block, 4 simply supported. Every routine is a class
// operation and throws TarvolaError with the message for the user.
#include "canvas/Canvas.h"
#include "records/PubTypes.h"

class IExportACAD3D;

// A copy of the lines with property text, page name, tags, flags and kind
// cleared: a section as the 3D export takes it.
TOLines PlainSectionOlines(const TOLines& o);

#include <QString>

class TTieLuLiangTi
{
public:
    // ---- segment rows ----
    // The whole girder: for "LTMode=" 1 (continuous) side straight part, a
    // closure segment (2 long, family 5 in tag1), then one T-frame (cantilever,
    // zero-block half and their mirror image) per inner pier with a closure
    // between neighbours, a closure and the mirrored side straight part
    // ("Grid1_1=" spans; 1 gives the half unit up to the first pier, 0 or
    // less two spans); otherwise the simply supported half and its mirror
    // image. Throws when a
    // parameter makes a segment 0 or negative long, leaves the cantilever
    // without segments, or makes the height curve undefined.
    static TOLines GetJieDuanOlines(const TLine& ArgumentLine);
    // Two or three segments from the girder end; the third only when its
    // length is not 0.
    static TOLines GetSideSegJieDuanOlines(const TLine& ArgumentLine);
    // The segments of one cantilever from the closure end towards the pier.
    static TOLines GetXuanBiJieDuanOlines(const TLine& ArgumentLine);
    // One half of the zero block after the last cantilever segment: four in
    // mode I ("0#Mode=" 0), three in mode II (1), none for another mode.
    static TOLines GetZeroBlockJieDuanOlines(const TLine& ArgumentLine, const TLine& XuanBiLastLine);
    // Three segments from the girder end towards mid-span.
    static TOLines GetJianZhiLiangJieDuanOlines(const TLine& ArgumentLine);
    // The row from its last line to its first, left and right end values swapped.
    static TOLines GetMirrorJieDuanOlines(const TOLines& Olines);
    // The contour of one segment at basePt, its right end DH higher.
    static TOLines GetContourOlinesOfEleSegOlines(const TUserDefPoint& basePt, const TLine& ArgumentLine, double DH);
    // The contour of each segment, one after the other from the origin.
    static TOLinesSet GetJieDuanZongDuanMianOLinesSet(const TOLines& JieDuanOLines);

    // ---- the girder placed on the route ----
    // The profile of the girder placed from LeftLenDis (its start's position
    // on the centre line), Dh below the design line of the vertical section,
    // between the supports' axis lines LLine and RLine: curved along the
    // centre line ("LTType=" 0) or straight on the chord (1). Line 1 of every
    // segment carries "Pt1X=" ... "Pt2Z=" and "Angle1=" ... "Angle4=".
    // Throws when a segment end lies outside the vertical section or the
    // route, or the span or the segments' total is 0.
    static TOLines GetLiangTiZongDuanMianOlines(const TOLines& LTMBOlines, double LeftLenDis, double Dh,
                                                const TOLines& ZDMOlines, const TOLines& Cs1605Olines,
                                                const TLine& LLine, const TLine& RLine);
    // The plan of the placed girder: edges, joints and bearing symbols ZP1
    // to ZP4 (kind 7653, "TYP=" 100). Empty for another "LTType=" or a
    // template without segments.
    static TOLines GetLiangTiPMOlinesOlines(const TOLines& LTMBOlines, double LeftLenDis, const TOLines& Cs1605Olines,
                                            const TLine& LLine, const TLine& RLine);
    // A girder profile in its own plane given the same 3D keys.
    static TOLines GetLiangTiZongDuanMIanOLinesEx(const TOLines& LTOlines);

    // ---- the template object ----
    // The template of a drawn girder profile with the section given (may be
    // empty), named "梁体模板" and the first free number.
    static TOLines CreateTieLuLiangTiMoBan(const TOLines& Olines, const TOLines& SectionOlines);
    // The selected object replaced on the current page by a new template,
    // with the reference project's standard section when it has one.
    static void ForceSelectedObjectToTieLuLiangTiMoBan(const TOLines& Olines);
    // The template made from the design parameters (the design dialog's
    // defaults when ArgumentLine carries none), the section's top-left corner
    // on the profile's.
    static TOLines CreateDefaultTieLuLiangTiMoBan(const TLine& ArgumentLine, const TOLines& SectionOlines);
    // The design dialog's default parameters for LTMode 1 or 2.
    static TLine GetDefaultArgumentLine(int LTMode);
    static void ShowTieLuLiangTiMoBanOlines(TCanvas& TheCan, const TOLines& Olines);
    // Profile object (kind 156), section object (kind 153) to its right and
    // a frame around both. Throws when the template has no section.
    static TOLinesSet GetBeamZdmOlinesSetOfLTMBLine(const TOLines& Olines);
    // One line per segment joint of a placed girder: "DK=" the chainage of
    // the joint on the route centre line, "H=" the girder-top elevation,
    // "LH=" the girder height. Empty without segments; throws when the
    // centre line cannot be read.
    static TOLines GetJieDuanDKHOlinesOfLTOlines(const TOLines& LTOlines, const TOLines& Cs1605Olines);

    // ---- 3D hand-over ----
    // The placed girder in 3D: the axis object (one 3D line per segment),
    // then per segment its arranged sections at both ends (outline j with
    // tag1 j, tag2 1 start / 2 end; bulges "B" on the outer outline, the
    // face angles "Angle1", "Angle2"; tagD of line 1 the outline count).
    // Throws when a cut misses the girder or the two ends have different
    // numbers of outlines, so that no partial model is handed over.
    static TOLinesSet GetCAD3dOlinesSetFromLTOlines(const TOLines& LTOlines);
    // Writes the hand-over set as "data/bridge.xml" (GB2312) into folder and
    // the AutoCAD script "CreateBridge.scr" that runs "CreateBridge" on it;
    // returns the XML file's path.
    static QString CreateAutoCad3dLT(const TOLines& LTOlines, const QString& folder);
    // One lofted element "梁体节段" per segment from its start section to its
    // end section; nothing without segments or without an exporter. Throws as
    // GetCAD3dOlinesSetFromLTOlines before appending anything.
    static void CreateAutoCAD3DLTEx(const TOLines& LTOlines, IExportACAD3D* ExpAcad);
    // The closed outlines of a section, the largest enclosed area first,
    // the others by the X of their top edge's midpoint ("X=" on line 1).
    static TOLinesSet GetArrangedSectionAndCell(const TOLines& SecOlines);

    // ---- single-cell box section of type 10 ----
    // The closed outlines (outer face and cell) of the section, symmetric
    // about x = 0 with the top centre at (0, 0): the fixed dimensions "(1)="
    // to "(15)=" in the argument line's text, the section height and the top
    // slab, web and bottom slab thicknesses "(1)=" to "(4)=" in its page-name
    // text (missing values 0). Line 1 carries the fixed dimensions as its
    // page-name text.
    static TOLines GetBoxsectionOlinesForType10(const TLine& ArgumentLine);
    // The section at the left (right) end of a girder segment: the heights
    // and thicknesses "JieMianH1=", "DingBanH1=", "FuBanH1=", "DiBanH1="
    // ("…H2=") of the page-name text of the segment's line 1.
    static TOLines ExtractLeftSecOlines(const TOLines& JieDuanOlines, const TLine& SecLine);
    static TOLines ExtractRightSecOlines(const TOLines& JieDuanOlines, const TLine& SecLine);
};
