#pragma once
// The plane-frame model of a metro station: element pieces cut at the slab
// and earth-pressure points, the combined loads of the chosen combination on
// every slab and wall piece, springs under the bottom slab and one
// horizontal restraint. The model stands 16 below the frame.
#include "standard/CheZhanZhuti.h"

// Combination factors γ1..γ10 (index 1..10) of the calculation type.
std::array<double, 11> StationCombinationFactors(int calcType);

struct TStationModel
{
    TOLines Elements;    // numbered element object
    TOLinesSet Loads;    // element 0 empty
    TOLinesSet Supports; // element 0 empty
    // The earth-pressure segment heights after cut points were snapped onto
    // slab nodes (the object keeps its stored table).
    QList<double> EarthHeights;
};

// The element pieces of a side wall (its lines), bottom to top, with the
// earth-pressure heights snapped (in place) onto nearby nodes.
TOLines GetStationWallPieces(const TOLines& wall, QList<TStationEarthSegment>& earth, double maxLength);

// Builds the model of the station frame whose top-left corner is basePt.
TStationModel BuildStationModel(const TUserDefPoint& basePt, const TStationInput& in);

// The model's objects, linked to the station, appended to the current page.
void AppendStationModelToPage(const TStationModel& model, double linkValue);
