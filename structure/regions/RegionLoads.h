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
#include "records/PubTypes.h"

struct TRegionLoadValues
{
    double crowd = 0;      // qc, kN/m²
    double formwork = 0;   // qf, kN/m²
    double vibration = 0;  // qv, kN/m²
    double density = 0;    // γ, kN/m³
    double length = 0;     // L, segment length, m
    double deadFactor = 0; // K1
    double liveFactor = 0; // K2
};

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
                                              const TRegionLoadValues& values, bool transverse);

// The values the boundary-line objects remember for the next opening of the
// dialog ("D1=", "D2=", "D9=", "D8=", "D11=", "D3=", "D12=", "D10=").
struct TRegionLoadKeys
{
    double d1 = 0, d2 = 0, d9 = 0, d8 = 0, d11 = 0, d3 = 0, d12 = 0, d10 = 0;
};

// The command on the active page: inputs from the frame of `edited` (else the
// whole page), the results added to the page, the keys written on the
// boundary lines (which move to the end of the page). Everything is
// computed before the page changes; a refusal throws and leaves the page as
// it was. Returns the report object for the Word report.
TOLines RunSectionRegionLoads(const TOLines& edited, const TRegionLoadValues& values, const TRegionLoadKeys& keys,
                              bool transverse);
