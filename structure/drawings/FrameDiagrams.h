#pragma once
// Internal-force diagrams of element lines (an outline with value labels or
// filled with colour bands), the bar gauge of code-8 elements, the deformed
// shape and the colour legend. Every routine reads FrameDisplayState, which
// PrepareInternalForceDiagramData has just filled from the same object.
// Diagram sign: N -Ni/+Nj and Q +Qi/-Qj lie to the left of the drawing
// direction when positive, M -Mi/+Mj to the right (the tension side of a
// beam drawn left to right under sagging moment).
#include "canvas/Canvas.h"
#include "records/PubTypes.h"

// Diagram of column FdIndex (1 N, 2 Q, 3 M) over the element.
void DrawEleInternalForceDiagram(TCanvas& canvas, const TLine& line);
// Widens `extents` by the ends of the diagram ordinates of the element
// object (as DrawEleInternalForceDiagram draws them); false when the object
// shows no force diagram. Prepares the display state from the object.
bool AddEleDiagramExtents(const TOLines& olines, TUserDefRect& extents);
// The diagram from the second table (an envelope's minima in "d1=".."d6="):
// ForceTable is replaced by DisplacementTableCopy for the rest of the object.
void DrawEleSecondTableDiagram(TCanvas& canvas, const TLine& line);
// Ten strips between the oriented element line and the diagram edge, each in
// the colour band of the diagram value at its middle.
void FillEleDiagramBands(TCanvas& canvas, int k, const TLine& line, const TLine& startOrdinate,
                         const TLine& endOrdinate);
// Band 1..9 of v on the scale min..max (nearest of nine equal steps, halves up).
int GetDiagramColorBand(double min, double max, double v);
// Blue (1) through aqua, lime and yellow to red (9 and any other value).
TColor GetDiagramBandColor(int band);
// A bar of height h standing on the lower end of the line (the text is not drawn).
void DrawEleAxialForceBar(TCanvas& canvas, const TLine& line, const QString& text, double h);
// The element's displaced chord, and for beam elements the cubic deflection
// curve between its ends, scaled so that the largest joint translation of
// the model is DiagramHeight long.
void DrawEleDeformedShape(TCanvas& canvas, const TLine& line);
// Local (x along, y to the left of) the line -> drawing point.
TUserDefPoint GetGlobalPointOfLocal(const TUserDefPoint& local, const TLine& line);
// (t, v(t)) of the cubic with end slopes ti, tj relative to the chord and v = 0 at both ends.
TUserDefPoint GetDeflectionCurvePoint(const TLine& line, double ti, double tj, double t);
// Nine coloured boxes with the band values, under a wide object, else to its right.
void DrawDiagramColorLegend(TCanvas& canvas, const TOLines& olines);
