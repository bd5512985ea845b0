#pragma once
// Drawing content made from tendons: dimensions along and across a tendon,
// the coordinate detail diagram of one tendon and the spread drawing that
// stacks a group of tendons one above the other. Distances in pixels are
// passed as `px`, the drawing length of one pixel at the active zoom.
#include "records/ObjectKinds.h"
#include "records/PubTypes.h"

// Line 1 of every dimension and lead-line copy these commands make carries
// "psbDim=" 1, so that removing them leaves the page's other dimensions and
// polylines alone.
bool IsTendonDrawingObject(const TOLines& o);

// Both shapes of a stored tendon: the element chain (red, "csCount=" its
// number of lines, "LineCount=" 0) and a black polyline copy (kind 31) of its
// lead line with the tendon's property text, "LineCount=" its number of lines
// and "csCount=" 0. Throws TarvolaError when the lead line's radii do not fit.
struct TTendonShapes
{
    TOLines chain, lead;
};
TTendonShapes GetTendonShapes(const TOLines& tendon);

// Dimensions along the chain (each straight line longer than 0.01 and each
// arc, with "Len=", "R=" and tag2 1000) 40 px off, and of the lead lines'
// projections on a base line 40 px below the lead line with the rises at
// both ends.
TOLinesSet GetTendonDimensionsAlong(const TTendonShapes& shapes, double px);
// Dimensions of each line's horizontal projection on a line 40 px above the
// tendon, of the tendon's height at both sides and of each line's rise above
// 0.01.
TOLinesSet GetTendonProjectionDimensions(const TOLines& tendon, double px);

// The coordinate detail diagram (kind 1906, blue) of a chain: ordinates from
// the horizontal through `origin` up to the tendon at the verticals through
// the origin and every `spacing` on both sides, and at both tendon ends; the
// diagram and the chain moved up by 10. Throws TarvolaError for a spacing
// that is not positive or that puts too many verticals over the tendon
// (CheckSpacedCount).
TOLines CreateTendonCoordinateDiagram(const TOLines& chain, const TUserDefPoint& origin, double spacing);

// The spread of the tendons (1-based set): repeats removed, each next one
// raised 0.1 to tell equal ones apart, ordered shortest first, moved clear
// of the group upwards (240 px) or downwards (by its height) and stacked
// 90 px apart; a frame (kind 3) 2 outside them and a vertical base line
// (kind 31) in it, centred (basePosition 0) or 2 from its left (1) or right
// (2) side.
struct TTendonSpread
{
    TOLinesSet tendons;
    TOLines frame, baseLine;
};
TTendonSpread SpreadTendons(const TOLinesSet& tendons, bool upwards, int basePosition, double px);
