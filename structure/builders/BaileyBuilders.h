#pragma once
// Plane-frame models of prefabricated trusses with their member constants:
// the Bailey-panel girder (3 m panels, one or two storeys, reinforced chords,
// joint loads of a uniform load on the top chord) and the member templates of
// the military (railway) beam. Lengths m, areas m², second moments m⁴,
// modulus kN/m², unit weight kN/m³.
#include "records/PubTypes.h"

// The element object, then (when "q=" is not 0) the joint-load object, of
// the girder described by the keys of `beamLine` ("BlpCount=", "Two=", "UP=",
// "DOWN=", "q="), its first bottom joint at `basePoint`.
TOLinesSet CreateBeiLeiBeamModelOlinesSet(const TUserDefPoint& basePoint, const TLine& beamLine);
// The nine military-beam member templates, coloured and marked "JQ=" 1 where
// reinforced.
TOLinesSet CreateMilitaryBeamMemberOlinesSet(bool reinforced);
