#pragma once
// The ordinary reinforcement of a typical section I in cross section:
// transverse bars as rebar objects (kind 1901), longitudinal bars as dots
// (kind 1903) with their dot-row marks (kind 1907), the web stirrups, and
// the dimensions of the section and of the bar rows. Each bar group has a
// fixed name by its place: N9 top transverse, N11 bottom transverse up the
// outer webs, N12 bottom plate upper, N10 top plate lower, N13 flanges, N14
// haunches, N1/N4 web top and bottom rows, N15 stirrups, N8 web faces, N2/N3
// top plate upper and lower rows, N5/N6 bottom plate lower and upper rows,
// N7 flange lower rows.
//
// The section must be a type-I outline of 8 lines (no slope, no flange root)
// followed by its cells; "endSec=" 1 on its line 1 lays out the end section
// (no haunch bars, straight plate rows moved by the haunch heights).
#include "records/PubTypes.h"
#include "sections/GjData.h"

#include <QList>

#include <utility>

class TCanvas;

// Layout parameters, lengths in metres; of each bar record only gjD is used.
struct TTypeSecGjData
{
    double netDis = 0; // clear cover of the outermost bars
    double outDis = 0; // least horizontal distance of a longitudinal bar from an edge
    TGjData tpUpSecGjData, tpUpHorGjData, tpBtmSecGjData, tpBtmHorGjData;
    double tpGjSecSegL = 0; // spacing of the top plate's longitudinal bars
    TGjData bpUpSecGjData, bpUpHorGjData, bpBtmSecGjData, bpBtmHorGjData;
    double bpGjSecSegL = 0;
    TGjData flangeHorGjData, flangeBtmSecGjData;
    int32_t webGjCount = 0;   // spaces between the bars of a web row
    double webSideGjSegL = 0; // spacing of the web face bars
    TGjData webSideSecGjData, webUpSecGjData;
    TGjData webBtmSecGjData; // filled like webUpSecGjData; both web rows use webUpSecGjData
    TGjData guJinGjData;
};

// The dialog's defaults.
TTypeSecGjData DefaultTypeSecGjData();

struct TTypeSecGjLayout
{
    // From index 1: the bars, dots (one object each), stirrups and marks in
    // drawing order; the dimension objects.
    TOLinesSet bars, dimensions;
};

// The whole layout; nothing is put on a page. fontSize is the label height
// the marks are measured at. Throws TarvolaError on a section that is not a
// type-I outline of 8 lines, a spacing or bar count that is not positive.
TTypeSecGjLayout LayOutTypeSectionGj(TCanvas& canvas, const TOLines& section, const TTypeSecGjData& data,
                                     double fontSize);

// The layout for callers with a filled record: the bars, dots and marks are
// appended to result, the dimensions go onto the current page. The marks are
// measured at the active page's font size.
void CreateTypeSectionGjOlines(const TOLines& section, const TTypeSecGjData& data, TOLinesSet& result);

// Clear distance between two bars: the perpendicular from the middle of bar1
// to bar2 (lengthened by 100 at both ends), less the half outer diameters of
// both ("gjD=" of each line).
double GetGjClearDistance(const TLine& bar1, const TLine& bar2);

// The stirrups of a web with n upper (N1) and m lower (N4) dots, each as the
// pair (N1 dot, N4 dot) it wraps, 1-based; empty for the full stirrup round
// the web. From 5 dots on the stirrups overlap by one dot on an odd count
// ((1, 3), (3, 5), ...) and by two on an even count ((1, 4), (3, 6), ...),
// so every dot of any row is held.
QList<std::pair<int, int>> GetWebStirrupPairs(int n, int m);
