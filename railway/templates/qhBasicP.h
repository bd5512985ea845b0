#pragma once
// Typical bridge and culvert plan layouts, kept as basic bridge/culvert
// objects (kind 1300, "TY=" 1 to 4) that remember their dimensions: a
// round-ended abutment outline, a twin-deck pier, a twin-deck abutment with
// wing walls, and a railway pier with its pile cap and piles. The structure
// variant gives the same drawing as a route-bridge structure ("STRUCTURE=" 1,
// kind 0). Errors as TarvolaError.
#include "records/PubTypes.h"

#include <QString>

// Type 1: straight sides W long from base (upper side), H wide overall.
TOLines BuildRoundEndedOutline(const TUserDefPoint& base, double W, double H);

struct TTwinDeckArgs
{
    double V[13] = {}; // V1.. as the keys "V1=" ..; V8 the pile radius
    QString angle;     // skew α as degrees:minutes:seconds text
};
// Type 2 from the base corner p0; α of 0° or 180° is refused.
TOLines BuildTwinDeckPier(const TUserDefPoint& p0, const TTwinDeckArgs& a, bool structure);
// Type 3 from the base corner p; "V12=" 1 turns the layout by 180° about its centre.
TOLines BuildTwinDeckAbutment(const TUserDefPoint& p, const TTwinDeckArgs& a, bool structure);

struct TRailwayPierArgs
{
    double W = 10.5, H = 9.1, W1 = 5.8, H1 = 3.7, W2 = 4, H2 = 3.3, R = 0.75;
    int columns = 3, rows = 3;
    int layout = 0; // 0 equal rows, 1 staggered (three rows)
};
// Type 4 from the cap's lower-left corner p. A staggered layout sets rows to 3.
TOLines BuildRailwayPier1(const TUserDefPoint& p, TRailwayPierArgs& a, bool structure);
