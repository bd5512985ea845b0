#pragma once
// The plane-curve constructions that join two circles turning the same way
// on the base line between the intersection points A and B: the compound
// curve (the circles touch each other on the normal of the base line, and
// either touch the base line there or keep the shift of their transitions
// from it) and the egg curve (the smaller circle inside the larger, joined
// by an incomplete transition). The known circle is the front one (control
// method 0) or the back one (method 1); the other is solved so that its
// transition meets the last leader line exactly, with the shift and the
// tangent offset of the clothoid as the element builders lay it. The curve
// is chained element by element from its start, so that its heading and
// position run on without a gap; the construction checks that it ends on
// the last leader line in its direction.
#include "roaddesign/PlaneCurveTool.h"

// Radius of the circle that touches the base line at GQ (on the side of the
// turn into line3) and whose transition of length Ls ends on line3: the
// largest root below R0 + 40 of R + p(R) = distance of its centre from
// line3. baseLine runs from GQ to the intersection point where line3
// starts. Throws when no radius changes the sign (no such circle).
double GetIterationValue(const TUserDefPoint& GQ, const TLine& baseLine, double R0, double Ls, const TLine& line3);

// Page 6: "ControlId2=" 0 tangent to the base line, 1 not; "ControlId1="
// 0 the front circle given, 1 the back one.
TPlaneCurveResult CalculateCompoundCurve(const TPlaneCurveInput& in);
// Page 8: "ControlId1=" 0 the front circle given, 1 the back one.
TPlaneCurveResult CalculateEggCurve(const TPlaneCurveInput& in);

extern const QString kMsgNoIterationValue;
extern const QString kMsgEggNoRoot;
extern const QString kMsgEggEqualRadii;
extern const QString kMsgEggNotNested;
