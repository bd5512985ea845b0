#pragma once
// The supports and loads of the construction-stage diagrams of a girder:
// restraint and load objects (kind 97) drawn over stage copies of the girder
// and pier segments (`IsStageDiagramCopy`), traced to the segment and joint they
// act on, moved onto the drawn girder model, ordered along it, and
// written as record lines for the command-stream writers.
//
// Sets gathered from all pages carry each object's page number in the
// ControlValue of its element 0.
#include "records/PubTypes.h"

#include <QStringList>

struct TStageCollectorSets
{
    TOLinesSet AllBeamOlinesSet;     // girder segments (95) of all pages
    TOLinesSet AllPierOlinesSet;     // pier segments (96) of all pages
    TOLinesSet allPageSupOlinesSet;  // restraints and loads (97) of all pages
    TOLinesSet savedAllSupOlinesSet; // the ordered support list of the model
    int bridgeJointCount = 0;
};

// The end of line 7 of a restraint (the start of line 1 for a shorter object).
TUserDefPoint GetSupportPointOfOlines(const TOLines& restraint);
// The start of line 1 of a load.
TUserDefPoint GetLoadPointOfOlines(const TOLines& load);

// The first drawn girder segment (not a stage copy) with element number dyh, else
// the first such pier segment; empty when none.
void GetOriginalBeamOrPierSegOlines(const TStageCollectorSets& s, TOLines& result, double dyh);
// The stage copy a restraint stands on, on the restraint's page: girder
// segments first (joint dyh at its left top corner, dyh + 1 at its right),
// then pier segments ("jdh1=" / "jdh2=" at the ends of line 1). dyh and jdh
// are 0 when nothing is found.
void GetConstructionSegOlinesOfSupportOlinesIsOn(const TStageCollectorSets& s, const TOLines& sup, int& dyh,
                                                 TOLines& result, int& jdh);
// The same for a load, also on the load's own page; a pier segment through
// the load point takes precedence over a girder segment.
void GetConstructionSegOlinesOfLoadOlinesIsOn(const TStageCollectorSets& s, const TOLines& load, int& dyh,
                                              TOLines& result, int& jdh);
// The drawn model segment (not a stage copy) under a restraint, a pier segment taking
// precedence; the returned pier copy carries "dtjd=" 1.
void GetOriginalSegOlinesOfSupportOlinesIsOn(const TStageCollectorSets& s, const TOLines& sup, int& dyh,
                                             TOLines& result, int& jdh);

// The restraints ("TYP=" 0) of the stage diagrams with "jdh=" written, moved
// onto the model, each position kept once and ordered by X.
TOLinesSet GetTotalSupOlinesSet(const TStageCollectorSets& s);
// The loads ("TYP=" 1) likewise; equal loads of different stage pages are
// both kept.
TOLinesSet GetTotalLoadOlinesSet(const TStageCollectorSets& s);

// "jdh1=" ("jdh2=") of the first segment through p whose left (right) top
// corner lies within 0.001 of p in X; −100 when none.
int GetBeamOlinesJointPointItemIndex(const TUserDefPoint& p, const TOLinesSet& segments);
// bridgeJointCount + the position of the support in the saved list; 0 when
// it is not there.
int GetSupportJointItemIndex(const TStageCollectorSets& s, const TOLines& sup);
// The first polyline (kind 31) of the page with a line through the load
// point; empty when none.
TOLines GetLinkedMianLoadOlines(const TOLines& load, const TOLinesSet& page);
// The restraint, concentrated-load and area-load records of the kind-97
// objects of the page, in page order, each kind counted from 1.
QStringList LoadAndRestrainProcessing(const TOLinesSet& page);
