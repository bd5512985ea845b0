#pragma once
// Road vertical profiles (kind 1607) of project files of version 0 kept
// their grade points and ground points in two cell tables of the object and
// their drawing settings on the first line of type 1; opening such a file
// rebuilds each of them as a vertical section of the current form.
#include "records/PubTypes.h"

// The profile of an old file in the current form; the chainage-break tables
// (kind 7670) of the project give its equations. Empty for an object
// without grade points (it is then kept as it is). A row whose numbers do
// not read raises TarvolaError naming its table, row and column, before
// anything is converted.
TOLines UpgradeOldVerticalProfile(const TOLines& old, const TOLinesSet& breakTables);
// Converts the profiles of every page of a file of version 0 or below;
// returns how many were rewritten. A profile that cannot be converted stays
// as it was, with a warning that names the row.
int UpgradeOldVerticalProfiles(int fileVer, TOlinesSetSet& pages);
