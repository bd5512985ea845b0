#pragma once
// What the region loads and the block objects of a girder section share: the
// cut positions of the boundary lines.
#include "records/PubTypes.h"

#include <QList>

// The X of the start of line 1 of every boundary-line object (and, with
// withSectionEdges, of both ends of the section's bottom edge), from left to
// right without repeats (1e-4), kept where they lie within the X range of
// the section's bottom edge (1e-6). Element 0 is the first position.
QList<double> SectionCutPositions(const TOLinesSet& boundaries, const TOLines& section, bool withSectionEdges);
