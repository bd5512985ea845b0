#pragma once
// Fixed-width text tables of a plane-frame model and its results, as the
// result document window shows them after a calculation: element end forces
// and displacements, section stresses, stage assembly, supports, joint
// coordinates, materials and sections, and loads. Every field is padded on
// the left to its width (a longer text is not cut); each routine appends its
// lines to `out`.
#include "frame/AppfResult.h"
#include "records/PubTypes.h"

#include <QStringList>

// Every construction stage of the stage results (names with "施工阶段") in
// eight sections, then the service-stage results by their names. The
// shrinkage and creep section shows the two effects added.
void ShowElementInternalForceAndStress(QStringList& out, const TTotalInternalForceData& data);
// End forces and displacements of every element of a result.
void ShowElementCalculationresult(QStringList& out, const TAppfResult& result);
// Displacements ("d1=".."d6="), forces ("f1=".."f6=") and fibre stresses
// (MPa) of the elements of an element object, numbered by position.
void ShowStrucrureMechanicsElementCalculationresult(QStringList& out, const TOLines& eleOlines);
void ShowElementAssembleAndDeleteInformation(QStringList& out, const TOLines& eleOlines);
// The supports whose joint lies on the element object.
void ShowElementRestrainInformation(QStringList& out, const TOLines& eleOlines, const TOLines& supOlines);
void showElementCoordinateInformation(QStringList& out, const TOLines& eleOlines);
void showElementInformation(QStringList& out, const TOLines& eleOlines);
// The joint and element loads the solver takes from the load objects.
void ShowloadInformation(QStringList& out, const TOLines& eleOlines, const TOLinesSet& loadOlinesSet);

// The fibre stresses (MPa) at the top and bottom of both ends of an element
// line from its forces (kN, kN·m) and section: cigmaSi, cigmaXi, cigmaSj, cigmaXj.
std::array<double, 4> ElementFibreStresses(const TLine& element);
