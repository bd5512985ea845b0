#pragma once
// Horizontal curves fitted between two tangent lines at an intersection
// point, returned as route elements (kind 1605) with their element keys:
// transition–circle–transition curves (also with one or both transitions
// 0), the same as three separate objects, the symmetric curve for a tangent
// length, and circular curves for a tangent length, an external distance or
// a radius. Line1 runs into the intersection point, Line2 leaves it.
#include "records/PubTypes.h"

// Combined curve ("tcType=" 100, or 50 when both transitions are 0). Throws
// TarvolaError with the user's message when the curve cannot be fitted;
// arcOut receives the circular arc.
TOLines CreatePlaneCurveOlines(const TLine& line1, const TLine& line2, double Ls1, double Ls2, double R, TLine& arcOut);
TOLines CreateSymmetricPlaneCurveOlines(const TLine& line1, const TLine& line2, double Ls, double R, TLine& arcOut);
// Entry transition, arc and exit transition as three objects (Ls1, Ls2 > 0).
TOLinesSet CreatePlaneCurveOlinesSet(const TLine& line1, const TLine& line2, double Ls1, double Ls2, double R);
// Symmetric curve whose tangent length is T (the built curve's, to 1e-7 m);
// throws when no radius gives T.
TOLines CreatePlaneCurveOlinesByTangentLength(const TLine& line1, const TLine& line2, double T, double Ls,
                                              TLine& arcOut);
// One arc line carrying the element keys; throws when the lines give no
// curve (parallel or in one straight line) or the size is not positive.
TLine CreateCircularCurveByTangent(const TLine& line1, const TLine& line2, double T);
TLine CreateCircularCurveByExternalDistance(const TLine& line1, const TLine& line2, double E);
TLine CreateCircularCurveByRadius(const TLine& line1, const TLine& line2, double R);

// Writes the ends of `line` into "px1=", "py1=", "px2=", "py2=" of target.
void SetPxKeysOfLine(TLine& target, const TLine& line);

extern const QString kMsgPlaneCurveArguments;
extern const QString kMsgParallelTangents;
extern const QString kMsgTransitionsTooLong;
extern const QString kMsgCircleArguments;
