#pragma once
// Ordering of point arrays and object sets from the bottom up, from left to
// right and from the top down, by key corners of the objects. Every point and
// object given comes back once; repeated points (1e-4) once.
#include "records/PubTypes.h"

// By height, equal heights in given order.
TPointsSet GetArrangedPointsFromBottom(const TPointsSet& points);
// By bottom-left corners from the bottom up.
TOLinesSet GetArrangedOlinesSetFromBottom(const TOLinesSet& s);
// By top-left corners from left to right.
TOLinesSet GetArrangedOlinesSetFromLeft(const TOLinesSet& s);
// By top-left corners (start of the top edge) from the top down.
TOLinesSet GetChainArrangedOlinesSet(const TOLinesSet& s);
