#pragma once
// Steel-pipe column and Bailey-beam support under a cast-in-place girder,
// member by member along its load path: girder → small cross beams (across
// the bridge, on the Bailey beams) → Bailey beams (along the bridge) → big
// cross beams (section steel on the column tops) → steel-pipe columns. Each
// member is a plane frame, solved on the spot, whose vertical reactions load
// the next one.
//
// One calculation per instance: the owner sets the fields and runs one
// operation (MidResultOlinesSet collects the girder load and the small cross
// beam's reactions on the way). Every set returned is new and the caller's.
//
// Argument-line keys (numeric): "xhlL=" small cross beam length (m),
// "xgLx1=", "xgGg1=" its shape type and index, "xgLx2=", "xgGg2=", "nSec2="
// the big cross beam's, "BlpCount=" panels and the load keys. Written on it
// before a model is built: "xgLx=", "xgGg=", "nSec=", "LoadH=", "SupL=",
// "MaxEleL=", "qHmax=", "EndNo=".
//
// Reaction arrows handed on carry kind kReactionArrowKind (666).
#include "records/ObjectKinds.h"
#include "records/PubTypes.h"

class TGgblCalation
{
public:
    // Index that asks for the most loaded member.
    static constexpr int kMostLoaded = 1000;

    // The solved small cross beam at the largest girder load within the
    // support's span (or at MyLiganLine with BoxSecOlines when that section is
    // given), followed by one kind-666 object per vertical reaction, left to
    // right. Throws TarvolaError when no longitudinal pole row lies near the
    // largest load or the girder has no section there.
    TOLinesSet GetSmallHorBeamCalculationResult(const TOLines& BoxSecOlines, const TLine& MyLiganLine);
    // The solved Bailey beam of the panel line in plan (1-based, or
    // kMostLoaded) under its share of the girder load.
    TOLinesSet GetBeiLeiLiangCalculationResult(int BeiLeiItemIndex);
    // The unloaded Bailey beam of the panel line in plan with supports where
    // it crosses the big cross beams.
    TOLinesSet GetBeiLeiCalculationModelOlinesSet(int BeiLeiItemIndex) const;
    // The solved big cross beam (1-based, or kMostLoaded) under the Bailey
    // reactions on it, followed by one kind-666 object of the column loads.
    TOLinesSet GetBigHorBeamMaxCalculationResult(int BigHorBeamItemIndex);
    // The solved continuous beam along the middle plan group under the whole
    // girder load, for the number of Bailey panels.
    TOLinesSet GetBeiLeiInitializedHdmOlinesSet() const;
    TOLines GetBeiLeiHorizantalCenterVerticalOlines() const { return GgblHorOlines; }
    // The line of ManTangLiGanZongOlines whose start X is nearest to that of
    // verline (the first of equals; never 1000 or farther); an empty line
    // (no points apart, lsDeleted) when none is. Sorts the field from the left.
    TLine GetActiveLiGanLineOfManTangZdmOlines(const TLine& verline);
    // The Bailey (kinds 107, 155) and section-steel (106) drawings of the set
    // rebuilt from the new data line; other objects are dropped.
    static TOLinesSet InvalidateAllGgblOlines(const TOLinesSet& GgblOlinesSet, const TLine& newOrgDataLine);

    // The share a / b of one Bailey line: a the chosen reaction's "p=", b that
    // of the equivalent single load of all reactions. `index` 1000 becomes the
    // index of the largest reaction. Throws TarvolaError for an index outside
    // the reactions or reactions without resultant.
    static double GetBeiLeiLoadShare(const TOLines& reactions, int& index);

    TOLines ModelSec153Olines;
    TOLines O156Olines;
    TOLines ManTangHorOlines;
    TOLines ManTangLiGanZongOlines;
    TOLines GgblZdmOlines;
    TOLines GgblHorOlines;
    TOLinesSet BlpHdmOlinesSet;
    TOLinesSet xgPlaneOlinesSet;
    TOLinesSet BlpPlaneOlinesSet;
    TOLinesSet GangGuanLizhuOlinesSet;
    TOLines xgBaseLineOlines;
    TLine orgDataLoadLine;
    // Entry 1 the girder's distributed load, entry 2 the small cross beam's
    // reactions (kind 60).
    TOLinesSet MidResultOlinesSet{TOLines()};

private:
    TOLines GirderLoad() const;
};
