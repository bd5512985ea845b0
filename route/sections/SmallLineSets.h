#pragma once
// Same-line merging and removal for the lines of a section, by the line ends
// sorted along x instead of a hash grid: cheaper for the few dozen lines of a
// section (no grid cells to allocate and look up), and the very same lists as
// the indexed routines give.
#include "records/PubTypes.h"

// As MergeOlinesSetNoSameLines.
TOLines MergeSmallOlinesSetNoSameLines(const TOLinesSet& s);
// As RemoveRepeatedLinesOfOlines.
TOLines RemoveRepeatedLinesOfSmallOlines(const TOLines& o);
