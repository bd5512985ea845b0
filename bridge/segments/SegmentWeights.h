#pragma once
// What the girder segment dialog computes from the segments' end sections:
// the volume and weight table of girder and pier segments and the plane bar
// model of the girder.
#include "records/PubTypes.h"

#include <QStringList>

// The girder's weight densities (kN/m³), one per material for its weight
// table, its plane bar model and its streams.
inline constexpr double kSegmentConcreteUnitWeight = 26;
inline constexpr double kSegmentSteelUnitWeight = 78.5;

// The net area of a pier segment's end section (end 1 or 2), measured on the
// outline the pier dialog draws for it from "TYP=", "DW", "DH", "DT" and
// "HX" (an "HX" of 0 takes the wall "DT", as the dialog shows it).
double GetPierSegmentEndArea(const TOLines& pier, int end);

// (left end area + right end area)/2 × L × 26 rounded to 0.1 kN, L the
// segment length; len gets L rounded to 3 decimals. Throws TarvolaError when
// the end sections cannot be read.
double GetBridgeElementSelfWeight(const TOLines& segment, double& len);

// The report lines of the weight table: the girder segments in the given
// order, then, when there are any, the pier segments. Throws TarvolaError
// when a girder segment's end sections cannot be read (or the line-format
// service is missing).
QStringList GetSegmentWeightReportLines(const TOLinesSet& girderSegments, const TOLinesSet& pierSegments);

// One object of plane-frame elements (kind 20), element i from the centroid
// of segment i's left end to that of its right end, joints i and i + 1, with
// the end areas "a=", "a1=" and second moments "iy=", "iy1=" of the two end
// sections. Throws TarvolaError "计算有错误," when a segment's end sections
// cannot be read; empty for no segments.
TOLines CreateGirderPlaneBarModel(const TOLinesSet& orderedSegments);
