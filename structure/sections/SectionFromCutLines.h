#pragma once
// A box girder's cross section at a station, built from three drawings of
// the current page: its longitudinal profile (levels of the top, slabs,
// haunches and bottom), its plan (flange tips, web faces and haunch ends)
// and its typical section (kind 150, "typeSec=" 1, for the flanges).
#include "records/PubTypes.h"

// The guide is a polyline of five lines; its six points pick, in order:
// the profile object, the plan object, the vertical cut line in the
// profile, the transverse line group in the plan, the typical section, and
// the insertion point (top-left corner of the new section). The result is
// one outline object: a closed loop per cell (octagons with haunches,
// rectangles without), then the outer boundary. Empty, with a warning, when
// a check fails; the page is not changed.
TOLines CreateSectionFromCutLines(const TOLines& guide);
