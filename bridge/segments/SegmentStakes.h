#pragma once
// Geometry the girder command-stream writers take from the segments: the
// section regions split into four-sided blocks, a stake line at every
// segment joint, and the end sections turned into the plane of a stake line
// for a curved bridge.
#include "records/PubTypes.h"

// Every block outline made four-sided: a block of four lines stays; others
// are cut across between the end points left and right of the middle of the
// bottom edge, top down (3 + 4, 4 + 3 and 4 + 4 points give three blocks,
// other counts only the top one).
TOLinesSet GetModifiedBlockSecOlinesSet(const TOLinesSet& blockSecOlinesSet);
// The blocks of the two ends of a solid from their strips cut at the same
// verticals (strip k of one over strip k of the other): each strip pair made
// four-sided as above where both give the same number of blocks covering
// their strips, else one block each; every block's lines run top, bottom,
// left, right, so that block b of one end joins block b of the other corner
// to corner. False when the strips do not pair.
bool GetMatchedBlockSecOlinesSets(const TOLinesSet& firstStrips, const TOLinesSet& secondStrips, TOLinesSet& first,
                                  TOLinesSet& second);
// One stake line per joint of the ordered segments, as one object. With a
// route (kind 1605): the page's stake lines on it, only when there is one per
// joint (else empty). Without: vertical lines 10 long at the joints' X,
// rising to Y 0 (the centre line in plan), kind 41, "lenDis=" the length of
// the girder to the joint.
TOLines GetNeededStakeOlinesOfCs1605Olines(const TOLinesSet& eleSegOlinesSet, const TOLines& route);
// The sections moved with the middle of their top edge onto the end of the
// stake line (turned to "Left=" 1 first), turned by its direction and
// projected onto it: each end off the line is replaced by its foot, its
// height written in "Z1=" (start) or "Z2=" (end), positive on the side of
// the stake line's positive offset.
TOLinesSet GetCurveBrigeSecOLinesSet(const TOLinesSet& secOLinesSet, const TLine& stakeLine);
