#pragma once
// The line load object (kind 103, "线荷载"): the drawn diagram of a
// distributed load along a horizontal base. Its vertical lines are the
// ordinates, each carrying the intensity "P=" (kN/m) at its X; all ordinates
// share one scale, intensity over drawn length. These routines rescale the
// diagram, reduce it to its resultant and put it as element loads on a bar
// model. They work on copies and throw TarvolaError; the page is the
// caller's.
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"

namespace LineLoad {

struct TOrdinate
{
    double X = 0;
    double P = 0;
};

// The vertical lines of the object in object order.
QList<TOrdinate> Ordinates(const TOLines& olines);
// Length of the left edge of the bounding box.
double DiagramHeight(const TOLines& olines);
// "P=" over the length of the first vertical line that has a length;
// throws when there is none.
double Scale(const TOLines& olines);
// The lines that are neither vertical nor lying on the bottom edge.
TOLines TopOutline(const TOLines& olines);

// The diagram redrawn with the height newHeight; the values stay. Throws for
// a diagram of no height or a new height that is not positive.
TOLines WithHeight(const TOLines& olines, double newHeight);
// Every "P=" multiplied by factor, rounded to 2 decimals; the drawing stays.
TOLines WithScaledValues(const TOLines& olines, double factor);

// The rectangle and triangle parts of the diagram as one-line node loads
// (kind 60), between the two vertical reference lines when given (both
// non-null), else over the whole diagram.
TOLinesSet PartLoads(const TOLines& olines, const TLine* left = nullptr, const TLine* right = nullptr);
// The vertical lines of the reference objects ordered from the left; two of
// them bound the part of the diagram that is summed.
TOLines ReferenceVerticals(const TOLinesSet& referenceObjects);
// The resultant of the parts as equivalent load lines (each given
// "arrowSize="); empty when the resultant is zero (the equivalence
// calculation then has said so).
TOLines TotalLoad(const TOLines& olines, const TOLinesSet& referenceObjects, double arrowSize);

// Element loads of a line load on a bar model.
struct TBarLoading
{
    TOLines model;    // the element object broken at the load points and renumbered
    TOLinesSet loads; // one uniform load object (kind 62) per loaded top member
};
// hMax: drawn height of the largest load; arrowSpacing and arrowSize in
// drawing units (8 and 10 screen pixels).
TBarLoading LoadBarModel(const TOLines& lineLoad, const TOLines& eleOlines, double hMax, double arrowSpacing,
                         double arrowSize);

} // namespace LineLoad
