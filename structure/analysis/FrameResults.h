#pragma once
// Results of several solved copies of one model combined: superposition of
// load cases and their envelope ("bt=" 1: "f1=".."f6=" the largest end
// forces, "d1=".."d6=" the smallest; j-end values compared with their signs
// reversed so that both ends compare as internal forces), the display of a
// solved model on the page and unique object names.
#include "records/PubTypes.h"

// fA·A + fB·B for the twelve result keys, line k of A with line k of B; an
// empty side is left out. Lines of A beyond B's count keep fA·A.
TOLines SuperposeEleResults(const TOLines& a, const TOLines& b, double fB, double fA);
// Envelope of A (a case or an envelope) and case B.
TOLines CombineEleResultsOfCases(const TOLines& a, const TOLines& b);
// Three copies side by side on the current page: with loads, with the
// diagram of "fdIndex=" 3 and with element marks.
void AddModelResultPages(const TOLinesSet& solved);
// Objects bearing the name of an earlier object get "-1", "-2", ... after
// it; -100 when a name changed, else 0 (also for an empty set).
int MakeOlinesNamesUnique(TOLinesSet& set);
