#pragma once
// Curve design tools: horizontal curves fitted from a condition other than a
// plain radius (tangent to the base line of two intersection points, through
// a point, for an external distance or a tangent length, the balanced curve
// whose transitions and arc are equally long, the convex curve without arc),
// the clothoid piece between two nested circles, the transition that links a
// straight to a circle clear of it, and the curves at the virtual
// intersection of two leader lines. Each reduces its condition to a radius
// and a transition length and builds the curve with the plane-curve
// builders, so the results carry the route element keys. Nothing is added
// to a page. A condition that no curve meets throws TarvolaError with the
// message for the user; results that are plainly impossible (parallel
// tangents, a circle touching the straight) come back empty.
#include "records/PubTypes.h"

#include <QString>

// Symmetric transition curve tangent to line1 (ending at A), the base line
// A→B and line3 (starting at B); Ls 0 makes the balanced curve (Ls = α·R/2).
TOLines CreatePlaneCurveOlinesTangentToBaseLine(const TLine& line1, const TLine& baseLine, const TLine& line3,
                                                double Ls);
// Circular curve tangent to the three lines; turn 1 turns right. line1 and
// line3 become the tangent pieces ZY→A and B→YZ when a curve results.
TOLines CreateCircularCurveTangentToBaseLine(int turn, TLine& line1, const TLine& baseLine, TLine& line3);
// Circular curve tangent to both lines through p (the larger of the two radii).
TOLines CreateCircularCurveThroughPoint(const TUserDefPoint& p, const TLine& line1, const TLine& line2);
// The arc of CreateCircularCurveByRadius as a one-line object ("LineEleCount=" 1).
TOLines CreateCircularCurveOlinesByRadius(const TLine& line1, const TLine& line2, double R);
// Symmetric transition curve through p; Ls 0 makes the balanced curve. The
// radius is the largest below that of the circular curve through p.
TOLines CreatePlaneCurveOlinesThroughPoint(const TUserDefPoint& p, const TLine& line1, const TLine& line2, double Ls,
                                           TLine& arcOut);
TOLines CreatePlaneCurveOlinesByExternalDistance(const TLine& line1, const TLine& line2, double E, double Ls,
                                                 TLine& arcOut);
// Balanced curves (Ls = α·R/2). The external distance and the tangent
// length of the built curve equal the given ones (to 1e-6 m).
TOLines CreateBalancedPlaneCurveOlinesByRadius(const TLine& line1, const TLine& line2, double R, TLine& arcOut);
TOLines CreateBalancedPlaneCurveOlinesByExternalDistance(const TLine& line1, const TLine& line2, double E,
                                                         TLine& arcOut);
TOLines CreateBalancedPlaneCurveOlinesByTangentLength(const TLine& line1, const TLine& line2, double T, TLine& arcOut);
// Convex curve (two transitions without arc, Ls = α·R); the first non-zero
// of E, T, R, Ls decides. All zero: empty.
TOLines CreateConvexCurveOlines(const TLine& line1, const TLine& line2, double E, double T, double Ls, double R);
// Chords of the clothoid piece joining a larger circle and a smaller one inside it.
TOLines CreateEggShapedCurveOlines(const TLine& circle1, const TLine& circle2);
TOLines CreateSpiralChordOlinesBetweenRadii(const TUserDefPoint& origin, const TLine& axis, bool rotRight, double A,
                                            double R1, double R2);
// Transition between the straight and the circle that the ends of a drawn
// line pick on the drawing window's page.
TOLines LinkLineAndArcByTransitionCurve(const TLine& drawn);
TOLines CreateTransitionBetweenLineAndCircle(const TLine& circle, const TLine& straight);
TOLines CreateTransitionBetweenReversedLineAndCircle(const TLine& circle, const TLine& straight);

// Curves at the virtual intersection of two leader lines (line1 runs towards
// it, line2 away). Parallel leader lines give an empty result.
TOLines CreateCurveOlinesOfTwoVirtualJD(const TLine& line1, const TLine& line2, double R, double Ls, TLine& arcOut);
TOLines CreateCircularCurveOlinesOfTwoVirtualJD(const TLine& line1, const TLine& line2, double R, TLine& arcOut);
// Ls −10 takes α·R/2, Ls 0 gives the plain circular curve.
TOLines CreateThreePointCurveOlines(const TLine& line1, const TLine& line2, double R, double Ls, TLine& arcOut);

extern const QString kMsgNoCommonPoint;
extern const QString kMsgNothingPicked;
extern const QString kMsgNoSuitablePicks;
extern const QString kMsgSpiralChords;
extern const QString kMsgNoCurveRadius;
extern const QString kMsgNoCircleThroughPoint;
