#pragma once
// The whole-bridge tendon layout of a balanced-cantilever girder: the girder
// (its segments ordered left to right, "HLD=" 0 cantilever-cast, 1 pier-top
// block, 2 closure) cut into the pieces the tendon families are laid on;
// the location of a tendon in the girder; and the pour number each tendon
// is tensioned at. Failures throw TarvolaError with the user's message.
#include "records/PubTypes.h"

#include <QList>
#include <QString>

extern const QString kMsgTensionOrderMisaligned;  // neighbouring segments do not meet
extern const QString kMsgTensionOrderNotNumbered; // the segments are not numbered yet
extern const QString kMsgTensionOrderOutside;     // a tendon lies outside the girder

struct TWholeBridgePieces
{
    QList<TOLinesSet> tees;     // the symmetric T-structures about each pier-top block
    TOLinesSet leftSide;        // first segment up to the first pier-top block
    TOLinesSet rightSide;       // from the last pier-top block to the last segment
    QList<TOLinesSet> midSpans; // collections holding exactly one closure
};
// The pieces of the girder, each left to right (sets with element 0 unused).
TWholeBridgePieces GetWholeBridgePieces(const TOLinesSet& orderedSegments);

// 1 bottom tendon, 0 top tendon, -100 not in the girder: by the vertical
// through the middle of the tendon's bounding-box top edge.
int GetPsbOlinesLocationType(const TOLines& tendon, const TOLinesSet& orderedSegments);

// Copies of the tendons with "sgb=" the pour number of the segment their
// left end lies in, a bottom tendon the pour number of the first closure
// whose left edge crosses it. Throws kMsgTensionOrderMisaligned when two
// neighbouring segments' top edges do not meet within 1e-4,
// kMsgTensionOrderNotNumbered when the largest "sgb=" of the segments is
// below 4, kMsgTensionOrderOutside for a tendon outside the girder (also
// one whose left end lies in no segment); nothing is returned then.
TOLinesSet GetTendonsInTensionOrder(const TOLinesSet& tendons, const TOLinesSet& orderedSegments);
