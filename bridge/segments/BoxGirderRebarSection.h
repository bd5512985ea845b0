#pragma once
// Cross sections of a box girder with their ordinary reinforcement, drawn
// from the typical-section parameters a box-girder plan (kind 1911) keeps on
// its line 1: the mid-span section 15 below the plan, and the end section
// (haunches folded into the plates) 8 to the right of that one. Everything
// is built before the page is touched; a layout that fails throws
// TarvolaError and leaves nothing behind.
#include "records/PubTypes.h"
#include "sections/TypeSectionGj.h"

// The section (kind 150) rebuilt from the plan: eight outline lines from the
// top-left corner, 15 below the bottom-left corner of the plan's box,
// followed by eight lines per cell; line 1 holds the parameters and
// "typeSec=" 1. A cell count of 0 gives the outline alone.
TOLines ExtractTypeSecOlinesFromBoxGirderPlaneOlines(const TOLines& BoxGirderOlines);

struct TBoxGirderRebarSection
{
    TOLines section; // appended for the mid-span section
    TOLines drawing; // the end section's outline drawing (end section only)
    TOLinesSet bars; // bars, dots, stirrups and marks, from index 1
    TOLinesSet dimensions;
};
// The section with the bars of data laid in it; labels measured at the
// height the page then uses (0.12).
TBoxGirderRebarSection CreateBoxGirderRebarSection(const TOLines& plan, bool endSection, const TTypeSecGjData& data);
// The page's label height and dot snap size after a rebar section.
inline constexpr double kRebarSectionFontSize = 0.12;
inline constexpr double kRebarSectionDotSize = 0.012;
