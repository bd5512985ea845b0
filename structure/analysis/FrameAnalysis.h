#pragma once
// The analysis driver: one call that solves a drawn plane-frame model (element,
// load and support objects) for its self weight and its loads and returns it
// with end forces, end displacements, fibre stresses and support loads written
// under their keys; and the companions that split a model and turn a solved
// model into reaction arrows.
#include "records/PubTypes.h"

// Solves a copy of the model; the caller's set is not changed. Errors of the
// solver (a singular system, a faulty load) pass through as TarvolaError.
TOLinesSet CalculateFrameModel(const TOLinesSet& model);
// Solves the elements and supports of `model` once for every load case (the
// load objects of each set; the model's own loads are not applied), as
// CalculateFrameModel would solve the model with those loads. The matrix is
// assembled and factorised once for all cases. Every load must lie on a
// joint or element of the model.
QList<TOLinesSet> CalculateFrameModelLoadCases(const TOLinesSet& model, const QList<TOLinesSet>& loadCases);

void ExtractModelOlinesByUseType(const TOLinesSet& model, TOLines& eleOlines, TOLinesSet& loadSet,
                                 TOLinesSet& supportSet);
// Support objects of the page lying on the element lines, inside the box
// around the element object.
TOLinesSet GetSupportOlinesSetOnEleOlines(const TOLines& eleOlines, const TOLinesSet& page);
TOLines GetReactionForceOlines(const TOLinesSet& solved, double x);
TOLines GetVerticalReactionOlines(const TOLinesSet& solved, double x);
TOLines AccumulateEleResultOlines(const TOLines& a, const TOLines& b);
// Joint-load marks of the supports: "jdP=" and "ang=" of the force at the
// support's joint (the resultant of several), "pR=" (sign of the moment) and
// "jdP1=" of the moment there (summed); all 0 when nothing acts there.
void MarkJointLoadsOnSupports(TOLines& supports, const TOLines& jointLines);
// Writes "ciX=", "ciS=", "cjX=", "cjS=" (MPa, tension positive at both ends:
// bottom and top fibre at the i and at the j end); throws TarvolaError when a
// section value the stress needs is 0.
TOLines CalculateEleEndStressOlines(const TOLines& eleOlines);
