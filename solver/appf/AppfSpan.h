#pragma once
// The moment along an element between its ends, from the element loads of
// the case the solver solved last.
#include "appf/Appf.h"

// Moment at x along element k (from its i end) of the element loads of the
// last case, the element taken as a simple beam: the part of the moment that
// the end moments do not give. Signed as the diagrams sign a moment (-Mi at
// the i end, +Mj at the j end: sagging positive).
double EleSimpleBeamMoment(const Tappf& solver, int k, double x);
