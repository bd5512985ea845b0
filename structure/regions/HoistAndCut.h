#pragma once
// Two guide-line tools on drawings: turning a hoisted object about a point
// with the forces of its cables updated by their change of length, and the
// cross section of a girder at a vertical cut through its elevation.
#include "records/PubTypes.h"

// A cable: a node load (kind 60) whose line 1 carries "isSuo=" 1, "p=" its
// force (kN), "d=" its diameter (mm) and tagD its modulus (kN/m²). Its force
// after its ends moved from (s, e) to (s2, e2): p + E·A·ΔL / L.
double CableForceAfterMove(const TLine& cable, const TUserDefPoint& s2, const TUserDefPoint& e2);

// Guide line: line 1 from the centre of rotation, lines 2 and 3 starting at
// the points whose directions from the centre give the angle, line 3 ending
// on the object; lines 4.. end on the cables. The object and the cable lines
// are written back in place. Throws TarvolaError for fewer than three lines
// or no object.
void RunHoistingRotation(const TOLines& guide);

// Guide line of two lines: from a vertical line of the elevation, over the
// girder's section outline, to the place of the copy. The copy of the
// section is stretched above its middle to the depth at the cut and added
// to the active page; returns it. Throws TarvolaError.
TOLines RunBridgeCutSection(const TOLines& guide);
