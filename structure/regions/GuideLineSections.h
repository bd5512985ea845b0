#pragma once
// Section tools driven by a guide line (a polyline drawn from object to
// object; each vertex picks the page object nearest to it): the composite
// section of the picked sections, a table of their properties, and a table
// of the normal and shear stresses of one section at given heights.
//
// Second moments are read and written through the section record (the
// stored "Ixc=" and "Iyc=" carry the scale "U="). Stresses are in MPa from
// forces in kN and lengths in m.
#include "records/PubTypes.h"

// The modular ratio of steel to the concrete of a steel tube.
inline constexpr double kSteelTubeModularRatio = 20 / 3.45;

// The composite of the picked sections (lines joined in vertex order, line
// 1 the first section's with the combined properties and
// "isCombinedSection=" 1, colour $FF0000). With steelTube each section counts
// at the modular ratio (second moments included) and the smaller of its
// first two loops, the concrete core, once more at 1. Throws TarvolaError
// for fewer than two sections, other objects or the same section twice.
TOLines CombineSectionOlines(const TOLinesSet& picked, bool steelTube);

// The composite of the sections at the guide line's vertices replacing them
// on the active page.
void RunCombineSections(const TOLines& guide, bool steelTube);

// One row per line of the guide line (序号, H, Ys, area, S, Iy) of the
// sections at the vertices of the guide line without its last line (the
// guide line itself when it has one line), the table at the end of the
// last line. Added to the active page; returns the table.
TOLines RunSectionPropertyTable(const TOLines& guide);

// A guide line of two lines from a section over an object of horizontal
// lines to the table's place: one row per horizontal line from the lowest
// up with M, N, Q of the section, the cut's depth y, I, width b, S, σ, τ and
// the principal stresses. Added to the active page; returns the table.
TOLines RunSectionStressTable(const TOLines& guide);

// What the self-weight tools hand to the section dialog: the section at the
// guide line's start and the bar lines that get the loads (from index 2 on).
struct TSelfWeightPick
{
    TOLines section;
    TOLines bars;
};
// Bars: for each vertex of the guide line the nearest straight page line,
// in vertex order. Object (a guide line of one line): the guide line
// followed by the lines of the object at its end. Throws TarvolaError when
// the start is on no section or nothing is caught.
TSelfWeightPick PickSelfWeightOfBars(const TOLines& guide);
TSelfWeightPick PickSelfWeightOfObject(const TOLines& guide);
