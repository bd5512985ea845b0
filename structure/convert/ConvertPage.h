#pragma once
// Page-store steps shared by the conversions.
#include "records/PubTypes.h"

// Removes the selected objects from the page: the whole selection when the
// set holds it, else the object that holds the first merged line.
void RemoveConvertedSources(const TOLinesSet& selected, const TOLines& merged);
