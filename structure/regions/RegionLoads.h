#pragma once
// Region loads of a girder section during casting: the boundary lines (kind
// 152) cut the section (kind 153) into vertical regions; each region's self
// weight over the segment length, its formwork load and its crowd and
// vibration loads are factored into one design load, drawn as one node load
// per region or as one transverse line load (kind 103) over the section
// width, with the region sections drawn below the boundary lines.
//
// Units: kN, kN/m, kN/m², kN/m³, m. Sizes named in pixels go through
// ViewerLengthToUser.
#include "boundary/BoundaryLines.h"
#include "records/PubTypes.h"

struct TRegionLoadResult
{
    TOLinesSet sections{TOLines()}; // region sections, or the parts of a region
    TOLinesSet arrows{TOLines()};   // one node load (kind 60) per region
    TOLines transverseLoad;         // the transverse line load (kind 103), when asked
    TOLines report{TLine()};        // one report line per region
    QList<double> designLoads;      // P of each region (kN)
};

// The calculation on the given boundary lines and sections (no page access
// apart from the view scale). Throws TarvolaError "绘制边界线不能够少于两条"
// for fewer than two boundary lines and the count message for anything but
// one section. The cuts lie at the boundary lines' X whatever the place the
// region sections are drawn at.
TRegionLoadResult CalculateSectionRegionLoads(const TOLinesSet& boundaries, const TOLinesSet& sections,
                                              const TBoundaryLoadValues& values, bool transverse);

// The inputs of the frame of `edited` (else of the whole active page) and
// the calculation on them; the page is not changed.
TRegionLoadResult CalculateFrameRegionLoads(const TOLines& edited, const TBoundaryLoadValues& values, bool transverse);
// The results added to the active page (the node loads, or the transverse
// load, after the region sections) and the values remembered on the
// boundary lines `remembering`, which move to the end of the page.
void AppendRegionLoadsToPage(const TRegionLoadResult& result, const TBoundaryLoadValues& values,
                             const TOLinesSet& remembering, bool transverse);
