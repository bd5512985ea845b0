#pragma once
// Fixed-width text tables of a plane-frame model and its results, as the
// result document window shows them after a calculation: element end forces
// and displacements, section stresses, stage assembly, supports, joint
// coordinates, materials and sections, and loads. Every field is padded on
// the left to its width (a longer text is not cut); each routine appends its
// lines to `out`.
#include "appf/AppfResult.h"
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

// The properties of a tendon (items 1 to 26 when the page "施工阶段=" + its
// tensioning stage holds elements) and its elongations at the tensioning
// ends (items 27 to 29); L1, L2 are extra lengths at the two ends (m).
// Each elongation integrates the effective stress by the trapezoid rule at
// 0.5 m steps; a length shorter than one step gives 0.
void PsbPropertyShow(QStringList& out, const TOLines& psbOlines, double L1, double L2);
// The curve element table of a tendon: vertex points relative to the origin
// of the reference system on the page "预应力钢束布置" (else the bottom-left
// corner of the longitudinal section, else of the tendon), radius, external
// distance, tangent length and angle. Nothing is added to any page.
void psbQuxianYaosuShow(QStringList& out, const TOLines& psbOlines);
