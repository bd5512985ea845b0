#pragma once
// The Midas Civil stream of a falsework in space: the plane model of the main
// bearing structure repeated at every transverse position, the small cross
// beams on its top chord, the wedge rows on the small cross beams and the big
// cross beams under its bottom chord, each member numbered after the ones
// before it, tied together by rigid elastic links, with distributed and joint
// loads, four load cases and one combination.
//
// Axes: X along the span (x of the elevations), Y transverse (x of the
// transverse sections), Z up (y of both). Calculation modes: 1 beam-column
// support, 2 triangle bracket, 3 wedge triangle bracket, 4 beam-column
// support with wedge blocks.
//
// Supports: the big cross-beam models' supports stand at the feet of the
// columns under them, every freedom held; without big cross-beam models (the
// brackets) the main structure rests where the big sections meet it. Releases: each member's end
// releases as its plane model draws them ("!=" 0 or 1 both ends, 3 and 4 the
// start, 5 and 6 the end), the moment in the member's plane; a column's foot
// keeps its moment, since pin-ended columns under every big cross beam would
// leave the frame free sideways.
//
// Every member takes as many node numbers as its highest joint and as many
// element numbers as it has elements, so numbers never collide whatever the
// sizes of the models; links address the same numbers.
#include "bars/MctBlocks.h"
#include "bars/MidasCmdP.h"

#include <memory>

class TMidasCommandFlow3D : public TMidasCommandFlow
{
public:
    // Modes 1 and 2; the text goes to the sink selected and on the clipboard.
    QStringList ExtractMidasCommandFlowDataFor3DStructure();
    // Modes 3 and 4; the text is shown only.
    QStringList ExtractMidasCommandFlowDataFor3DStructureWhenWedgeEleOlinesExist();

    TOLines FMainEleOlines;
    TOLines FMainEleVerOlines;
    TOLines FWedgeEleOlines;
    TOLines FWedgeEleVerOlines;
    TOLinesSet FSmallXgSecOlinesSet;
    TOLinesSet FBigXgSecOlinesSet;
    TOlinesSetSet FSmallHorBeamOlinesSetSet;
    TOlinesSetSet FBigHorBeamOlinesSetSet;
    TOlinesSetSet FWedgeEleOlinesSetSet;
    int FCalculationModel = 1;

    // Totals after the passes.
    int FMainEleNeCount = 0, FMainEleJointCount = 0, FOneMainEleJointCount = 0;
    int FSmallHorBeamEleCount = 0, FSmallHorBeamEleJointCount = 0;
    int FWedgeEleNeCount = 0, FWedgeEleJointCount = 0;

private:
    QStringList Run(bool wedges);
    void FMainFeleOlinesJointProcess();
    void ProcessAllFMainFeleOlines3D();
    void ProcessAllFSmallHorBeamEleOlinesSet3D();
    void ProcessOneSmallHorBeamEleOlines3D(int i, int jointBase, int eleBase);
    void ProcessFWedgeEleOlinesSet3D();
    void ProcessAllFBigHorBeamEleOlinesSet3D();
    void ProcessElasticLinkAtSmallHorBeamSecOlinesSet();
    void ProcessElasticLinkAtBigHorBeamSecOlinesSet();
    // The section number of an element: the section of equal area and
    // inertia, else a new section built from the element's definition keys.
    int GetSectionIndexOfElement(const TLine& ele);
    // `transverse`: the member's model is drawn in the transverse section
    // (the Y–Z plane), else in the elevation (X–Z). `keepJ`, `keepI`: that
    // end keeps its moment whatever the member's release code.
    void WriteElement(const TLine& line, const TUserDefPoint3D& a, const TUserDefPoint3D& b, int jointBase, int eleBase,
                      bool transverse = false, bool keepI = false, bool keepJ = false);
    // The supports of big cross-beam model q at the feet of its columns.
    void WriteColumnFeet(int q, const TOLines& ele, int jointBase);

    std::unique_ptr<TMCTManger> MCTManger;
    TOLinesSet FSmallEle;   // element objects of the small cross-beam models (slot 0 empty)
    TOLinesSet FSmallLoads; // joint-load objects of the small cross-beam models
    double YsTop = 0, yxBtm = 0;
    int FSectionCount = 0;
    QStringList FReleaseLines;               // *FRAME-RLS rows
    QStringList FConstraintLines;            // *CONSTRAINT rows
    bool FPinnedColumns = false;             // a column drawn pin-ended keeps its foot fixed
    QList<TUserDefPoint> FMainSupportPoints; // where the big sections meet the main structure
};
