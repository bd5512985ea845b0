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
    void WriteElement(const TLine& line, const TUserDefPoint3D& a, const TUserDefPoint3D& b, int jointBase,
                      int eleBase);

    std::unique_ptr<TMCTManger> MCTManger;
    TOLinesSet FSmallEle;   // element objects of the small cross-beam models (slot 0 empty)
    TOLinesSet FSmallLoads; // joint-load objects of the small cross-beam models
    double YsTop = 0, yxBtm = 0;
    int FSectionCount = 0;
};
