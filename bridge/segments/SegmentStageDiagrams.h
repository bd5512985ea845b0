#pragma once
// Loads and stage diagrams of a numbered balanced-cantilever girder: the
// wet-weight load of a segment, restraints snapped onto segment nodes, and
// one structure diagram per construction stage with its segments,
// restraints, tendons and form-traveller loads, placed below the girder's
// frame and grouped into pages.
#include "records/PubTypes.h"

#include <QList>
#include <QString>

// Pages of stage diagrams are named with this prefix and their number.
inline const QString kStagePagePrefix = QStringLiteral("施工节段:");

// The wet-weight load of a segment: one line from the middle of its top edge
// to 3 above it, kind 97, "TYP=" 1, "p3=" −weight, "p5=" 0, "WC=" 1, red.
// Throws TarvolaError when the weight cannot be read.
TOLines CreateWetWeightLoad(const TOLines& segment);

// For each restraint ("TYP=" 0) whose node (end of line 7) lies less than
// 0.15 from the nearest line end of the candidates: its position in the set
// and the restraint moved onto that end.
QList<std::pair<qsizetype, TOLines>> SnapRestraintsToSegmentNodes(const TOLinesSet& restraints,
                                                                  const TOLinesSet& candidates);

// The page index (k-th new page, first index + k) of stage i when P stages
// go on a page; the last new page for any stage beyond.
int GetActivePageItemIndex(int i, int indexBefore, int pageCount, int P);

struct TStageDiagramInput
{
    TOLinesSet girder;     // the framed girder segments, numbered
    TOLinesSet piers;      // the framed pier segments
    TOLinesSet restraints; // the framed kind-97 objects
    TOLinesSet tendons;    // the calculation tendons, numbered by "BJ="
    TOLines frame;         // the segment frame
    int perPage = 3;
    double travellerWeight = 600, travellerMoment = 600;
};
// The objects of each page of diagrams (stages o..g, o the smallest pour
// number of girder and piers, g the largest of the girder). Every object is a
// stage copy (tag1 1000) with "SGB=" its diagram number; segments and
// tendons carry "sgjd=" the stage, segments "XZ=" 1 when cast in it. The
// traveller loads (kind 97, "WC=" 2, green) are new objects, not copies.
// Empty without girder segments or piers.
QList<TOLinesSet> CreateStageDiagramPages(const TStageDiagramInput& in);
