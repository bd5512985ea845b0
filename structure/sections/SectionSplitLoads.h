#pragma once
// The girder-load commands of the section object form, headless: the
// section cut into vertical strips of equal area or equal load with the
// strips' part loads, and the transverse and longitudinal line loads of a
// skew girder span with its simple beam model. Each builds every object it
// puts on the page before the form appends any, and throws TarvolaError
// with the calculator's message ("面积为0", "截面为空", ...) on failure.
#include "records/PubTypes.h"

struct TSectionSplit
{
    // The part loads above the split lines, as the calculator gives them.
    TOLinesSet PartLoads;
    // The split lines (kind 152, "JX=" 4, blue), 0.2 above the section, in
    // the order the page receives them, one object each.
    TOLines SplitLines;
};

// n strips (1 to 100) of equal load (the line loads over `length` metres of
// girder) or of equal area (the outline; `length` unused).
TSectionSplit SplitSectionIntoStrips(const TOLines& section, int n, bool equalLoad, double length);

// The numbers of the line-load command, in the units of their captions.
struct TGirderLoadInputs
{
    double RenQun = 2.5, MuBan = 3, RongZhong = 26, ZhengDao = 2, U1 = 1.2, U2 = 1.4;
    double Alfa = 60, SpanL = 21, delta = 0.5, Dis = 16, KuanDu = 0.6;
};

struct TGirderLineLoads
{
    TOLines HorLoad;     // transverse load under the section
    TOLines SkewSection; // the skew section and its transverse load
    TOLines SkewHorLoad;
    TOLines LineLoad;  // longitudinal line load, 2 above the section
    TOLines BeamModel; // the span grid with the beam axis, above the line load, blue
};

TGirderLineLoads CreateGirderLineLoads(const TOLines& section, const TGirderLoadInputs& in);
