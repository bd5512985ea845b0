#pragma once
// Rebar details of one intermediate cross beam of the equal-width box girder's
// longitudinal section (kind 1912): a cut-out of the longitudinal-section
// rebar around the beam with the top and bottom bars cranked into it and the
// beam's own longitudinal dots, and the same cut-out completed with the
// beam's stirrup and distribution bars. Built apart from the page; a failure
// throws TarvolaError.
#include "segments/BoxGirderZdmRebar.h"

// Diameters and spacings in metres; sink is the depth the girder's top and
// bottom bars are cranked into the beam.
struct TGebanGjInput
{
    double dotD = 0; // upper and lower longitudinal dots of the beam
    double dotSpacing = 0;
    double distributionD = 0; // distribution bars along the stirrup
    double distributionSpacing = 0;
    double stirrupD = 0;
    double sink = 0;
};

struct TGebanGjResult
{
    TOLinesSet GebanGjOlinesSet;       // the cut-out
    TOLinesSet GebanGjDaYangOlinesSet; // the completed detail
};

// Half widths at or above this make a middle cross beam, below it a diaphragm.
inline constexpr double kMiddleCrossBeamHalfWidth = 1.0;

// The intermediate stake line (2..n−1) of the first beam of the kind: tag 0 a
// diaphragm, 1 a middle cross beam; 0 when there is none.
int FindGebanStakeIndex(const TOLines& zdmOlines, int tag);

// The details of the first beam of the kind on the single longitudinal
// section among zdmObjects; the longitudinal-section rebar is built afresh
// from zdmInput as their source. Throws when there is no or more than one
// section, when the girder has a single span or no beam of the kind.
TGebanGjResult CreateGebanAndZhongHengLiang(const TOLinesSet& zdmObjects, const TZdmGjInput& zdmInput,
                                            const TGebanGjInput& in, int tag, double fontSize);
