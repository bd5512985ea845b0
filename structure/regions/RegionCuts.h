#pragma once
// What the region loads and the block objects of a girder section share: the
// input objects of a frame and the cut positions of the boundary lines.
#include "records/PubTypes.h"

#include <QList>

// The objects of the kind in the frame that encloses `edited`, else all of
// them on the active page.
TOLinesSet FrameOrPageObjectsOfKind(const TOLines& edited, int kind);

// The X of the start of line 1 of every boundary-line object (and, with
// withSectionEdges, of both ends of the section's bottom edge), from left to
// right without repeats (1e-4), kept where they lie within the X range of
// the section's bottom edge (1e-6). Element 0 is the first position.
QList<double> SectionCutPositions(const TOLinesSet& boundaries, const TOLines& section, bool withSectionEdges);
