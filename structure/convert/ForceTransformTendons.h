#pragma once
// Conversions of drawn lines into cable loads, prestressing tendon objects,
// tendon cross sections and ordered polylines. `selected` is the selection
// of the page (element 0 empty, each object with its page header), `merged`
// its lines in selection order. Each checks first and changes the page only
// when it goes through; a selection that does not qualify raises the
// refusal (ConvertRefusal) and leaves the page as it was.
#include "records/PubTypes.h"

struct TCableInput
{
    double E = 1.95e8; // elastic modulus, kN/m² (kept in the line's tagD)
    double Rb = 1860;  // strength
    double d = 15.24;  // diameter, mm
    double p = 10000;  // force; a negative one reverses the line
    double arrowSize = 2;
};
// The one selected line becomes a cable load (kind 60, blue) of known or
// unknown force.
bool ConvertToCable(const TOLinesSet& selected, const TOLines& merged, const TCableInput& in, bool unknownForce);

// The lines ordered into one end-to-end chain; empty when they branch or
// fall apart.
TOLines ArrangedChain(const TOLines& lines);
// Whether the chain is a smooth tendon line: each line starts where the one
// before ends, and an arc meets its neighbours tangentially (within 0.001 rad).
bool IsSmoothTendonChain(const TOLines& chain);

// A smooth chain becomes a tendon object (kind 1901): the corner polyline
// of the chain followed by the chain itself.
bool ConvertToTendonFromPolyline(const TOLinesSet& selected, const TOLines& merged);
// A chain becomes a tendon cross section (kind 1902) with dots of dotSize.
bool ConvertToTendonCrossSection(const TOLinesSet& selected, const TOLines& merged, double dotSize);
// An unordered chain becomes an ordered polyline (kind 31).
bool ConvertToOrderedPolyline(const TOLinesSet& selected, const TOLines& merged);

// Each selected object whose lines form one chain becomes a tendon object
// with the default tendon data, running from left to right; the others stay.
// Refuses an empty selection. Returns the number of tendons made.
int ConvertToTendonObjects(const TOLinesSet& selected);
