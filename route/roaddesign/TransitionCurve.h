#pragma once
// Clothoid (transition curve) numerics: the Fresnel series of its
// coordinates, the shift p and tangent offset q, the tangent length of a
// symmetric curve, and the solvers that find a clothoid
// parameter, a radius or a transition length from one geometric condition.
// Angles are radians, lengths metres; the work is done in long double.
// Every solver ends: when no solution is reachable it throws TarvolaError
// with the message for the user, which the calling form or command shows.
#include "records/PubTypes.h"

#include <QString>

#include <functional>

// The address named in the messages that ask the user to report a fault.
extern const QString kSupportAddress;

// Clothoid coordinates in its local frame at length l for the parameter A:
// x with 7 terms, y with 6 terms, and the 4-term variants.
double GetClothoidXBySeries(double l, double A);
double GetClothoidYBySeries(double l, double A);
double GetClothoidXBySeries4(double l, double A);
double GetClothoidYBySeries4(double l, double A);

// Tangent offset q and R + p of the clothoid point whose radius is R
// (4-term series): the osculating circle's centre lies at (q, R + p).
double GetTransitionQBySeries(double A, double R);
double GetTransitionRPlusPBySeries(double A, double R);

// Two-term shift p = Ls²/(24|R|) − Ls⁴/(2688|R|³) and tangent offset
// q = Ls/2 − Ls³/(240R²).
double GetTransitionShift(double Ls, double R);
double GetTransitionTangentOffset(double Ls, double R);

// Shift p and tangent offset q of the complete transition Ls into the radius
// R as the builders lay it (the clothoid by its series, not the two-term
// formulas): the circle's centre lies at (q, R + p) in the clothoid's frame.
double GetTransitionShiftOfClothoid(double Ls, double R);
double GetTransitionTangentOffsetOfClothoid(double Ls, double R);

// Tangent length (R + p)/tan(h) + q of the symmetric transition curve between
// two tangent lines, h half their interior angle; throws for parallel lines.
double GetTangentLengthOfPlaneCurve(const TLine& line1, const TLine& line2, double Ls, double R);

// Parameter A of the clothoid joining two nested circles (arc or circle lines),
// the osculating centres taken from the 4-term series.
double SolveTransitionBetweenCircles(const TLine& circle1, const TLine& circle2);
// The solver under it, for any model of the clothoid: the parameter A at which
// centreDistance(A), the distance of the centres of the osculating circles of
// radii radius1 and radius2, equals D; scanned upwards from just below the
// two-term estimate, then bisected until the residual is within ftol or the
// bracket narrower than wtol. Throws for circles that touch or cross.
double SolveClothoidBetweenCircles(double radius1, double radius2, double D,
                                   const std::function<double(double A)>& centreDistance, double ftol, double wtol);
// Radius of the symmetric transition curve with tangent length T for the
// deflection alfa, radii from 2 to kMaxScanRadius searched: the curve built
// with it gives back T to 1e-7 m.
double SolveRadiusByTangentLength(double T, double Ls, double alfa);
// Transition length whose two-term shift on a circle of radius R is p (on
// the rising branch of the formula, lengths up to √56·R).
double SolveTransitionLengthByShift(double p, double R);
// Radius of the symmetric transition curve with external distance E for the
// interior angle beta, searched below |R0| (the plain circle with the same
// E); the curve built with it gives back E to 1e-7 m.
double SolveRadiusByExternalDistance(double Ls, double E, double beta, double R0);

inline constexpr double kMaxScanRadius = 100000;

// Messages of the solvers.
extern const QString kMsgCirclePlacement;
extern const QString kMsgTangentLengthUnreachable;
extern const QString kMsgExternalDistanceUnreachable;
