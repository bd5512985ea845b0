#pragma once
// Guide-line tools on solved plane-frame elements (kind 20, end forces
// "f1=" .. "f6=", displacements "d1=" .. "d6="): the normal-stress diagram
// of one element (kind 2001) and the superposition or envelope of several
// solved copies of one model.
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"

// Drawn sizes of the diagram: the largest stress, the section depth and the
// element length, in drawing units.
struct TStressDiagramSizes
{
    double stressLength = 4;
    double sectionDepth = 4;
    double elementLength = 5;
};

struct TStressDiagram
{
    TOLines diagram; // axis, lower and upper fibre, two end lines, then ordinates and closing lines
    double fibreStress[4] = {0, 0, 0, 0}; // start lower, start upper, end lower, end upper (kN/m²)
    bool hasOrdinates = false;            // false when every fibre stress is below 1e-6
};

// The diagram of the element line `ele` drawn along `axis` (its start the
// start of the drawing; the length taken from the sizes). The fibre
// distances are the element's "ys=" (top) and "yx=" (bottom), half the depth
// "h=" each when neither is stored. Throws TarvolaError for a depth of 0 and
// for an area or second moment of 0.
TStressDiagram CreateElementStressDiagram(const TLine& ele, const TLine& axis, const TStressDiagramSizes& sizes);

// The command on a one-line guide line from an element to the drawing's
// start; adds the diagram to the active page. Returns whether it has
// ordinates.
bool RunElementStressDiagram(const TOLines& guide, const TStressDiagramSizes& sizes);

// Same model: as many lines, and each line i of b moved by the shift of the
// start of line 1 has the geometry of line i of a.
bool IsTwoElementOlinesSame(const TOLines& a, const TOLines& b);

// The models at the vertices of the guide line without its last line,
// superposed (envelope false) or enveloped, placed with the start of the
// first line at the end of the guide line together with the supports of the
// first model. Throws TarvolaError for fewer than two objects, objects that
// are not element objects, the same object twice or different models.
void RunElementCaseCombination(const TOLines& guide, bool envelope);
