#pragma once
// The ANSYS (APDL) preprocessing stream of a girder model, written from the
// raw data lines of its extraction: one hexahedral volume per girder-segment
// block, the pier solids, a volume mesh, steel plates under point loads and
// supports coupled to the girder nodes, quadrilateral plates of surface
// loads, tendons meshed as LINK8 tied into the solids, and self weight.
//
// Axes of the stream: X along the bridge, Y across it, Z up, Z 0 at the
// girder top (the blocks' "Z1=" heights below their segment's top). The pier
// and support lines give drawing points (X along, Y elevation): a pier is
// set up along X and across Y centred on 0, their elevations taken relative
// to deckElevation, the drawing Y of the girder top. Point-load plates lie on
// the girder top, support plates at their node's elevation, each centred on
// the object's "Z=" across the bridge.
//
// Self weight is the material's weight density under a unit acceleration:
// the girder's concrete and steel of SegmentWeights.h, as its weight table
// has them. Each tendon gets its own real constant set
// (4, 5, ...): the area given on its point lines and the initial strain
// σcon/Ep of its record on the k-th "yylSgbLineStr:=" line.
#include <QStringList>

// Throws TarvolaError for a block number of 1000 or more (its keypoint
// numbers would run into those of other faces) and for a tendon without its
// record line or with no area. A pier whose type and wall thicknesses match
// no solid is passed over with a CalcWarning.
QStringList CreateBridgeAnsysStream(const QStringList& rawLines, double deckElevation);
