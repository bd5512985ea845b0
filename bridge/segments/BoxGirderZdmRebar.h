#pragma once
// Reinforcement of the equal-width box girder's longitudinal section (kind
// 1912): a copy of the section 18 above it with the continuous top and bottom
// longitudinal bars (N1, N4), the haunch bars of each span group between two
// wide cross beams (N6, N3) and the dot rows of the transverse bars (N9 to
// N12). Everything is built before the page is touched; a failure throws
// TarvolaError.
#include "records/PubTypes.h"
#include "sections/GjData.h"

#include <QList>

// Diameters in metres (nominal, as chosen), cover and spacings in metres.
struct TZdmGjInput
{
    double cover = 0;       // clear cover of the outer bars
    double topUpSec = 0;    // N1, top slab upper longitudinal
    double topUpHor = 0;    // N9, top slab upper transverse
    double topBtmSec = 0;   // N3, top slab lower longitudinal
    double topBtmHor = 0;   // N10, top slab lower transverse
    double btmUpSec = 0;    // N6, bottom slab upper longitudinal
    double btmUpHor = 0;    // N12, bottom slab upper transverse
    double btmBtmSec = 0;   // N4, bottom slab lower longitudinal
    double btmBtmHor = 0;   // N11, bottom slab lower transverse
    double topSpacing = 0;  // dots of the top slab
    double btmSpacing = 0;  // dots of the bottom slab
    double fontSize = 0.12; // label text height of the page
};

// Views of a longitudinal section object by its keys; span index k runs
// 1..cellCount.
int GetZdmCellCount(const TOLines& zdmOlines);
TLine GetZdmTopLine(const TOLines& zdmOlines);
TLine GetZdmBottomLine(const TOLines& zdmOlines);
// Every line of span k.
TOLines ExtractZdmAllCellOlines(const TOLines& zdmOlines, int k);
// The closed void of span k: its lines without the two horizontal lines and
// the haunch-end verticals.
TOLines ExtractZdmCellOlines(const TOLines& zdmOlines, int k);
// The haunch polylines of a span (down/up lines 1, 2, 3 in that order).
TOLines ExtractZdmCellDownPolyOlines(const TOLines& ZdmCellOLines);
TOLines ExtractZdmCellUpPolyOlines(const TOLines& ZdmCellOLines);
TLine ExtractZdmCellLeftVerLine(const TOLines& ZdmCellOLines);
TLine ExtractZdmCellRightVerLine(const TOLines& ZdmCellOLines);
double GetCellLeftHorBeamWidth(int CellIndex, const TOLines& zdmOlines);
double GetCellRightHorBeamWidth(int CellIndex, const TOLines& zdmOlines);
// Element k (1..n−1) the left beam width of span k, element n the right
// beam width of the last span; element 0 unused.
QList<double> ExtractHorBeamWidthArray(const TOLines& zdmOlines);
// The spans grouped between wide cross beams: a group goes on past a beam
// narrower than 0.6 and ends before one of 0.6 or more.
QList<QList<int>> GetZdmSpanGroups(const TOLines& zdmOlines);

// The record of a bar or dot row: diameter d, grade 1, count 1, the name.
TGjData ZdmGjRecord(double d, const char* name);

// Lines of an object that are drawn as separate one-line objects: all of
// them up to 20, else the first ten and the last ten.
inline constexpr int kZdmDrawnDotLimit = 20;
TOLines GetZdmDrawnDotLines(const TOLines& dots);

// The single longitudinal section among the objects; throws when there is
// none or more than one.
TOLines GetSingleZdmOlines(const TOLinesSet& zdmObjects);

struct TZdmGjResult
{
    TOLinesSet totalZdmOLinesSet; // from index 1: the copy first, then the bars
    TLine topPlateZUpGjLine;      // N1
    TLine DownPlateZDownGjLine;   // N4
};
// The reinforced copy of the single longitudinal section among the page's
// objects. The copy is plain drawn lines (kind 0, keys kept), so the section
// stays the only object of kind 1912 and the command can run again.
TZdmGjResult CalculaeZDMGjOlines(const TOLinesSet& pageZdmOlines, const TZdmGjInput& in);

// The window-data dot snap size after the long-section rebar.
inline constexpr double kZdmRebarDotSize = 0.008;
