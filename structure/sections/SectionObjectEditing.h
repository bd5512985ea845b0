#pragma once
// What the section object dialog does to a section object (kind 153),
// without its widgets: writing the record back under a checked name, the
// centroid the level cuts measure from, the self-weight loads of the
// section or of bars, and the bar dots lying in the section.
#include "records/PubTypes.h"
#include "sections/SectionData.h"

// The centroid of the section on the page: the bottom-left corner of its
// bounding box moved by (xc, secYx).
TUserDefPoint GetSectionCentroidPoint(const TOLines& section, const TSectionData& data);

// Writes the record under `name` (blanks trimmed) into `section` and the
// grade index as "crClass=" into the active page's design line. Throws
// TarvolaError for an empty name and, with checkName, for a name another
// section of the page carries (letter case ignored; the section itself, by
// its first line, does not count). Nothing is changed when it throws.
void StoreSectionRecord(TOLines& section, TSectionData data, const QString& name, bool checkName);

struct TSelfWeightInput
{
    double length = 1;     // bar length (m) of the section's own load
    double density = 26;   // unit weight (kN/m³)
    double showLength = 0; // length of the drawn load (drawing units)
    double arrowSize = 0;
    bool onBars = false;
    // The bar lines: from index 2 on each gets a load at its middle.
    TOLines barOlines;
};

// The load object of "p=" kN at a point, drawn downwards over showLength.
TOLines CreateSelfWeightLoadOlines(const TUserDefPoint& at, double p, double showLength, double arrowSize);

// The self weight of the section: the section object (`stored`, its line 1
// naming it on the page) is stored again with "gL=" and "gG=" as the page's
// last object, then one load at the centroid (Area·γ·length) or, on bars,
// one per bar line (Area·γ·bar length) is appended. Throws TarvolaError,
// before the page changes, when the drawn length is 0. Returns the loads.
int PlaceSectionSelfWeight(const TOLines& stored, const TSectionData& data, const TSelfWeightInput& in);

// The bar dots (kind 1903) of the active page inside the section's bounding
// rectangle, split by their depth below its top edge: at secYs or deeper the
// lower group, the others the upper one.
struct TSectionDot
{
    TUserDefPoint centre;
    double diameter = 0; // m
    int gjClass = 0;
};
struct TSectionDots
{
    QList<TSectionDot> all, upper, lower;
    bool mixedClasses = false;
    // Area-weighted depth of the upper bars below the top edge and height of
    // the lower bars above the bottom edge (0 for an empty group).
    double upperDepth = 0, lowerHeight = 0;
};
TSectionDots CollectSectionDots(const TOLines& section, const TSectionData& data);
