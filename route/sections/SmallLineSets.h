#pragma once
// Same-line merging and removal for the few dozen lines of a section, by a
// plain scan instead of an index: at that size the scan is cheaper, and it
// gives the very same lists as the indexed routines (larger lists go to them).
#include "records/PubTypes.h"

// As MergeOlinesSetNoSameLines.
TOLines MergeSmallOlinesSetNoSameLines(const TOLinesSet& s);
// As RemoveRepeatedLinesOfOlines.
TOLines RemoveRepeatedLinesOfSmallOlines(const TOLines& o);
