#pragma once
// The support calculation models of a girder on section-steel beams (beam-
// column support, triangle bracket, wedge bracket, beam-column support with
// wedge blocks): the feature lines (kind 157, "TZX=" 0 to 8) and section-
// steel objects (kind 158, "XgSecType=" 1 small, 2 big cross beams) of one
// support system, and the plane-frame models built from them.
#include "falsework/scaffold/ManTangCalculate.h"

class TCalculateModel : public TManTangCalculate
{
public:
    explicit TCalculateModel(const TOLines& secOlines = TOLines());

    TOLines EleOlines;
    TOLines EleOlines2;
    TOLines WedgeEleOlines;
    double JianJu = 20;
    int ShowMode = 0;

    const TOLinesSet& SmallXgSecOlinesSet() const { return FSmallXgSecOlinesSet; }
    const TOLinesSet& BigXgSecOlinesSet() const { return FBigXgSecOlinesSet; }
    // Ordered from the left; in models 1 and 2 the small sections whose top
    // edge leaves the bound lines are dropped.
    void SetSmallXgSecOlinesSet(const TOLinesSet& s);
    void SetBigXgSecOlinesSet(const TOLinesSet& s);
    const TLine& BigHorBeamLine() const { return FBigHorBeamLine; }
    const TLine& SmallHorBeamLine() const { return FSmallHorBeamLine; }
    // Setting a beam line marks it as given (float tag 100).
    void SetBigHorBeamLine(const TLine& l);
    void SetSmallHorBeamLine(const TLine& l);
    const TOLines& GangGuanVerOlines() const { return FGangGuanVerOlines; }
    const TOLines& GangGuanZVerOlines() const { return FGangGuanZVerOlines; }
    const TOLines& EleVerOlines() const { return FEleVerOlines; }
    const TOLines& WedgeEleVerOlines() const { return FWedgeEleVerOlines; }
    const TOLines& SideEleVerOlines() const { return FSideEleVerOlines; }
    const TOLines& HorVerOlines() const { return FHorVerOlines; }
    const TOLinesSet& Ver157OlinesSet() const { return FVer157OlinesSet; }
    // Sorts the feature objects by their code into the fields (each line
    // once) and sets the bound lines from EleOlines, or from two code-8
    // lines ("主梁边界线数不为2，操作失败" for another count). Needs EleOlines.
    void SetVer157OlinesSet(const TOLinesSet& s);

    // The small cross beam (model 1 of the mode form): at the most loaded
    // small section (type 0) or at every small section between the bound
    // lines (type 1, the models 3, 6, 9 … above each other), supported at
    // the code-2 lines, its tributary length along the girder reaching half
    // way to each neighbour and to the bound line at the ends; a single
    // section carries the whole length between the bound lines. Not solved.
    TOLinesSet GetMaxSmallHorBeamCalculationModel(double qSh, double supSh);

    // The main bearing structure under the small cross beams' girder loads,
    // split at the big sections (the first a fixed hinge, the others
    // rollers) and kept as EleOlines: under all loads times the largest
    // small-beam reaction over their resultant, or one model per small-beam
    // reaction r with the loads times r over the resultant (3, 6, 9 … up).
    // The solved small cross beam's reactions are kept in
    // SmallHorBeamVerROLines. Placed on the nearest rectangle (gap JianJu).
    TOLinesSet GetMaxEleOlinesCalculationModel(double qSh, double supSh);
    TOLinesSet GetAllEleOlinesCalculationModel(double qSh, double supSh);
    // The big cross beam on the code-4 lines under the small-beam reactions
    // scaled to the largest reaction of the solved main structure, or one
    // model per reaction of it; elements at most 0.3. Placed.
    TOLinesSet GetMaxBigHorBeamCalculationModel(double qSh, double supSh);
    TOLinesSet GetAllBigHorBeamCalculationModel(double qSh, double supSh);
    TOLines SmallHorBeamVerROLines;
    // The main bearing structure under the whole girder's line loads (as
    // element loads), supported at the big sections' middle lines, moved 30
    // up; not placed.
    TOLinesSet GetCalculateModelOfAllZDMSection(double qSh, double supSh);
    // The wedge structure, supported where the small sections' middle lines
    // meet it lowest, under the heaviest girder strip between neighbouring
    // code-7 lines of the cross section (the first of equal ones). Placed.
    TOLinesSet GetMaxWedgeEleOlinesCalculationModel(double qSh, double supSh);
    // One wedge model per span; ShowMode 1 appends the models, 2 the spans'
    // load regions, to the page (3, 6, 9 … up).
    TOlinesSetSet GetAllWedgeEleOlinesCalculationModel(double qSh, double supSh);
    // The small cross beam at its most loaded position with compound loads at
    // the code-7 lines, scaled to the largest reaction of the wedge model.
    TOLinesSet GetMaxSmallHorBeamCalculationModelWhenWedgeEleOlinesExist(double qSh, double supSh);
    // The triangle bracket (main structure) under the wedge reactions scaled
    // to the largest reaction of the wedge small cross beam, standing on the
    // big sections' middle lines (both forms: a bracket held nowhere would be
    // a mechanism).
    TOLinesSet GetMaxTriangleBracketCalculationModelWhenWedgeEleOlinesExist(double qSh, double supSh);
    TOLinesSet GetMaxTriangleBracketCalculationModelWhenWedgeEleOlinesExistForModel4(double qSh, double supSh);

    // ---- Midas 3D element sets --------------------------------------------
    // One plane model per small section between the bound lines (the small
    // cross beam of its tributary length with its own section, pieces
    // included), and one per code-5 line: the big cross beam on the code-4
    // lines under nominal loads "p=" 10 at the code-2 lines, with columns as
    // long as that code-5 line in the tube of its own "DD=" and "Dt=" (mm).
    TOlinesSetSet GetMidasEleOlinesSetForAllSmallHorBeamEleOlines(int lxType);
    TOlinesSetSet GetMidasEleOlinesSetForAllBigHorEleOlines();
    // The beam-column support handed to the 3D command-stream writer; every
    // check runs before any text is written. The writer's lines.
    QStringList ExtractMidasEleOlinesSetForGangGuanBeiLeiManTang();
    // The triangle bracket (model 3 also with its wedge structure and code-7
    // lines) handed to the writer in the same way.
    QStringList ExtractMidasEleOlinesSetForTriangleBraket();

    // The small cross beams between the wedge bound lines (every span half way
    // to each neighbour, bound lines included), compound loads at the code-7
    // lines; none without code-7 lines.
    TOlinesSetSet GetMidasEleOlinesSetForAllSmallHorBeamEleOlinesWhenWddgeEleOlinesExist();
    // The small cross beam carrying the code-7 lines ("p=" 10) on the code-2
    // lines, once per big section object.
    TOlinesSetSet GetMidasEleOlinesSetForAllBigHorEleOlinesWhenSecondMainStrctureExist();
    // The set's element objects joined into one, each line numbered with the
    // joints of its distinct 3D end points ("Z1=", "Z2="), then the rest.
    static void ModifiyMidasEleOlinesSet(TOLinesSet& eleMidasOlinesSet);
    // Kept for their callers; both give an empty set.
    TOLinesSet Get3DMidasMCTForGgBeilMantang(double, double) { return TOLinesSet(); }
    TOLinesSet GetMidasEleOlinesSetForFeleOlines() { return TOLinesSet(); }
    // The wedge triangle bracket (ShowMode 0 writes, 1 and 2 only show the
    // wedge models or spans and return no text) and the beam-column support
    // with wedge blocks, handed to the writer.
    QStringList ExtractMidasEleOlinesSetForComplicatedStructure();
    QStringList ExtractMidasEleOlinesSetForGangGuanBeiLeiAndWedgeEleOlines();

    // The girder loads at the small sections (kind 60, tag1 the section's
    // number), between the bound lines, ordered from the left.
    TOLines SmallBeamLoads() const;
    // Tributary length of load k (1-based) of `loads` between the bounds.
    double TributaryLength(const TOLines& loads, int k) const;

private:
    // Main structure, small sections, small cross-beam line and code-2
    // lines, the messages after `prefix`.
    void CheckSmallBeamInputs(const QString& prefix) const;
    TOLinesSet SmallBeamModelAt(const TLine& load, double zdmL, const TOLines& section);
    void SetBoundLines();
    // The loads and reactions of the main structure's models: the girder
    // loads at the small sections lengthened by 1.5 at their start, and the
    // small cross beam solved (its reactions kept).
    TOLines MainStructureLoads(double qSh, double supSh);
    TOLinesSet MainStructureModel(const TOLines& loads, double factor);
    TOLinesSet BigBeamModel(double factor) const;
    TOLinesSet Placed(const TOLinesSet& s) const;
    // The girder's load regions between neighbouring code-7 lines.
    QList<TOLines> WedgeSpanRegions(double qSh) const;
    // Supports of the wedge structure and the structure split at them.
    TOLinesSet WedgeSupports(TOLines& wedge) const;
    TOLinesSet WedgeModel(const TOLines& region, const TOLinesSet& supports, const TOLines& wedge, double qSh) const;
    TOLinesSet TriangleBracket(double qSh, double supSh);
    QStringList RunMidasWriter(const TOlinesSetSet& small, const TOlinesSetSet& big,
                               const TOlinesSetSet& wedges = TOlinesSetSet()) const;
    // The wedge extractions' small-beam and wedge sets with their checks;
    // false when ShowMode only shows.
    bool WedgeSets(TOlinesSetSet& small, TOlinesSetSet& wedges);

    TOLinesSet FSmallXgSecOlinesSet{TOLines()};
    TOLinesSet FBigXgSecOlinesSet{TOLines()};
    TLine FBigHorBeamLine;
    TLine FSmallHorBeamLine;
    TOLines FGangGuanVerOlines;
    TOLines FGangGuanZVerOlines;
    TOLines FEleVerOlines;
    TOLines FWedgeEleVerOlines;
    TOLines FSideEleVerOlines;
    TOLines FHorVerOlines;
    TOLines FEleBoundVerOlines;
    TOLinesSet FVer157OlinesSet{TOLines()};
};
