#pragma once
// The steel trestle calculation: the element models, position lines and live
// load diagrams drawn in a trestle's frame, told apart by their "TZX=" code
// (21 to 34), checked, and made into plane-frame models of the four members
// that carry the live load: the small longitudinal beams (solved, the vehicle
// or the crawler at its worst position), the small cross beams on springs as
// stiff as the main beams, the main bearing beams under the distributed live
// load and the deck system, and the big cross beam on the column tops. Every
// model is a set: element object, load objects, support objects.
#include "records/PubTypes.h"

#include <functional>

class TGbqCalculation
{
public:
    // The set is not used.
    explicit TGbqCalculation(const TOLinesSet& O160OlinesSet = TOLinesSet());

    // Each stores its objects and takes out the members by code; a layout that
    // does not fit throws TarvolaError with the message the user sees.
    void SetEleOlinesSet(const TOLinesSet& s);
    void SetO161VerOlinesSet(const TOLinesSet& s);
    void SetO7751OLinesSet(const TOLinesSet& s);
    void SetO7752OLinesSet(const TOLinesSet& s);
    void SetCarOlinesset(const TOLinesSet& s) { FCarOlinesSet = s; }
    void SetTrailerOlinesSet(const TOLinesSet& s) { FTrailerOlinesSet = s; }

    const TOLinesSet& EleOlinesSet() const { return FEleOlinesSet; }
    const TOLinesSet& O161VerOlinesSet() const { return FO161VerOlinesSet; }
    const TOLinesSet& O7751OLinesSet() const { return FO7751OLinesSet; }
    const TOLinesSet& O7752OLinesSet() const { return FO7752OLinesSet; }
    const TOLinesSet& TrailerOlinesSet() const { return FTrailerOlinesSet; }
    const TOLinesSet& CarOlinesset() const { return FCarOlinesSet; }
    // Empty when the trestle has no small longitudinal beam.
    const TOLines& SmallZongEleOlines() const { return FSmallZongEleOlines; }
    // 0 vehicle, 1 crawler: the small cross beam model behind the
    // distribution ratio of the main and big cross beam models.
    int LoadType = 0;
    // Keep the unit-load model of the main beam (ElasticModulusModel) when
    // the spring stiffness is computed, for the caller to put on the page.
    bool isElasticModulusShow = false;
    const TOLinesSet& ElasticModulusModel() const { return FElasticModulusModel; }
    // Told the positions done and their number while the vehicle or the
    // crawler moves.
    std::function<void(int done, int total)> Progress;
    // The vehicle's worst position on the small longitudinal beam is found
    // from the continuous beam's moments, only the positions that may be the
    // worst being solved as models; false solves the model of every position
    // (the same result, slower).
    bool ScreenVehiclePositions = true;
    // The same for the crawler: its worst position found from the beam's
    // moments under the strip, the mesh of the beam fixed; false solves the
    // model of every position.
    bool ScreenCrawlerPositions = true;

    // The models (element object, loads, supports).
    TOLinesSet GetSmallZongElementOlinessetUnderCarOlinesSet();
    TOLinesSet GetSmallZongElementOlinesSetUnderTrailerOlinesSet();
    TOLinesSet GetSmallHorElementOlinessetUnderCarOlinesSet();
    TOLinesSet GetSmallHorElementOlinessetUnderTrailerOlinesSet();
    TOLinesSet GetMainElementOlinessetUnderCarOlinesSet();
    TOLinesSet GetMainElementOlinessetUnderTrailerOlinesSet();
    TOLinesSet GetBigHorElementOlinesSetUnderCarOlinesSet();
    TOLinesSet GetBigHorElementOlinessetUnderTrailerOlinesSet();

    // The main beam split at its supports (pipe column positions, then the
    // brake pier column tops; the first a fixed hinge); the supports go to
    // supVerOlinesSet.
    TOLines GetModifiedFMainEleOlines(TOLinesSet& supVerOlinesSet);
    // 1000 / d (kN/m) with d the largest vertical deflection (mm, as solved,
    // not rounded) of the main beam under 1 kN in the middle of its longest
    // span; 1e30 when d is 0.
    double GetElasticModulusOfSmallHorEleOlines();
    // The vertical reactions of the small cross beam model of LoadType as
    // load lines, the first carrying "Ratiao=" (largest over resultant).
    TOLines GetVerticalReactionForceOfSmallHorEleOlines();
    // Uniform dead load (kN/m) of the deck system on each main beam.
    double GetDeckSystemWeightLoad();
    // The big cross beam on the base column tops, loaded at the main beam
    // positions.
    TOLinesSet GetBigHorElementOlinesSet();
    TOLines GetFBaseSteelPipeEleOlinesVerOlines() const;
    TOLines GetFBrakePipeEleOlinesSetVerOlines() const;

    // Weights kept by GetDeckSystemWeightLoad: FAllSmallHorEleWeight the small
    // longitudinal beams, FAllBigHorEleWeight the small cross beams (kN).
    double FAllSmallHorEleWeight = 0;
    double FAllBigHorEleWeight = 0;

    // The load diagrams (structure/featurelines/TrestleLoadDiagrams).
    static TOLinesSet GetCarOlinesSet(const TOLinesSet& pVerOlinesSet, double Width, double DL);
    static TOLinesSet GetTrailerOlinesSet(const TLine& horline, double Len, double P, double Width, double DL);
    static TOLines GetCarVerLoadOlinesEx(const TOLines& CarLoadOlines);

private:
    TOLinesSet GetOlinesSetOfTZX(int code) const;
    TOLines GetCarVerLoadOlines() const;
    TOLines GetSmallZongEleHorVerOlinesUnderCar();
    TOLines GetSmallZongEleHorVerOlinesUnderTrailer();
    TOLines GetTrailerStripLoadOlines() const;
    TOLines BeamsUnderTransverseDiagram(const TOLines& diagram);
    TOLinesSet SmallHorModel(const TOLines& loads, bool selfWeight);
    TOLinesSet MainModel(bool crawler);
    TOLinesSet BigHorModel(bool crawler);
    TOLines SmallZongSupportLines(double loadLength) const;

    TOLinesSet FEleOlinesSet;
    TOLinesSet FTrailerOlinesSet, FCarOlinesSet;
    TOLinesSet FO7751OLinesSet, FO7752OLinesSet, FO161VerOlinesSet;
    TOLines FMainEleOlines, FSmallHorEleOlines, FBigHorEleOlines, FSmallZongEleOlines, FBaseSteelPipeEleOlines;
    TOLinesSet FSteelPipeEleOlinesSet;
    TOLines FBrigeDeckEleOlines;
    TOLinesSet FBrakePipeEleOlinesSet;
    TOLines FMainEleHorVerOLines, FSmallZongEleHorVerOLines, FSmallHorEleZongVerOLines, FSteelPipeZVerOLines;
    TOLines FSmallZongEleHorVerOlinesUnderCar;
    // The main beam as drawn: every split starts from it.
    TOLines FMainEleOlinesDrawn;
    TOLinesSet FElasticModulusModel;
};
