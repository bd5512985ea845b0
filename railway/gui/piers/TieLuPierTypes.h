#pragma once
// The railway pier and cap type editors with the object dispatcher, and the
// hook by which the measured-point tool makes their first objects.
#include "records/PubTypes.h"

// A pier type (kind 1218) at p and a cap type (kind 1638) beside it, each
// made by its dialog, unshown, from a placeholder rectangle 4 by 0.4, and a
// curved-bridge synthesis object (kind 1634) of five joints using both, and
// a pier elevation database (kind 1643) of one pier, and the right-line data
// (kind 1642) of one turning line.
void MakeFirstRailwayPierTypes(const TUserDefPoint& p);

void InstallTieLuPierTypes();
void UninstallTieLuPierTypes();
