#pragma once
// The Word report of a solid-web steel beam-column (GB 50017-2003 5.2.1 to
// 5.2.2): section properties, strength, stability in and out of the plane
// of bending, each formula built up as Office Math. The caller has worked
// out the section quantities, design strength, plasticity factor, class and
// stability factors; the report derives what it shows from them.
//
// End moments are anticlockwise positive, as the section form takes them;
// the equivalent-moment factors 0.65 + 0.35·M1/M2 take the ratio positive in
// single curvature (end moments of opposite sign in that convention), so the
// report shows M1 with the sign of that rule.
#include "docx/WordOMaths.h"

#include <QString>

// The composer's arguments, in the order the section form hands them on.
struct TBeamColumnData
{
    double M1 = 0, M2 = 0; // end moments, kN·m
    double E = 0;          // kN/m²
    double A = 0;          // m²
    double LambdaX = 0;    // slenderness in the plane of bending
    double LambdaOther = 0;
    double Mx = 0;   // largest moment
    double PhiX = 0; // stability factor in the plane of bending
    double PhiY = 0; // out of the plane
    double W1x = 0;  // m³, most compressed fibre
    double N = 0;    // kN, compression positive
    double F = 0;    // design strength [f], MPa
    double GammaX = 0;
    double ClassCode = 0; // 0 a, 1 b, 2 c, 3 d
    double Eta = 1;
    double Unused16 = 0, Unused17 = 0;
    double Iy = 0; // m⁴, about the axis of bending (W1x = Iy / y1)
    double Ix = 0; // m⁴, about the other axis
    double Fy = 0; // MPa
    double L = 0;  // m, buckling length in the plane of bending
    double Y1 = 0, Y2 = 0;
    double Ly = 0; // m, buckling length out of the plane; 0 means L
};

// The whole report at the document's cursor. Zero divisors (A, y1, y2, W1x,
// γx, λx, φx, φy, both end moments 0, N at the Euler force, φb ≤ 0) stop it
// with a TarvolaError before anything is written; λy beyond the range of the
// φb formula (120·sqrt(235/fy)) is a warning (CalcWarning).
void WordWriteBeamColumnCheck(TWordApp& app, TBeamColumnData d);

// The slenderness about the axis of Ix takes Ly (the length out of the plane
// of bending), that about the axis of Iy takes L; Ly below 0 means L.
void WordWriteSectionParameters(TWordApp& app, double Ix, double Iy, double A, double L, double y1, double y2,
                                double Ly = -1);
void WordWriteBeamColumnStrength(TWordApp& app, double N, double A, double gammaX, double Wx, double Mx, double f);
void WordWriteInPlaneStability(TWordApp& app, double N, double A, double W1x, double Mx, double f, double M1, double M2,
                               double classCode, double phiX, double unused, double lambdaX, double gammaX, double E);
void WordWriteOutOfPlaneStability(TWordApp& app, double M1, double M2, double A, double I, double L, double fy,
                                  double N, double phiY, double eta, double Mx, double W1x, double f);
void WordWriteOutOfPlaneStress(TWordApp& app, double N, double phiY, double A, double eta, double betaTx, double Mx,
                               double phiB, double W1x, double f);
// φb = 1.07 − λy²/44000 · fy/235 (GB 50017-2003 B.5.1), not above 1.0.
double WordWriteFlexuralStabilityFactor(TWordApp& app, double lambdaY, double fy);
double WordWriteRadiusOfGyration(TWordApp& app, const QString& axis, double I, double A);
void WordWriteSlenderness(TWordApp& app, const QString& axis, double i, double L);

// The pieces the report computes, for callers and tests.
// βmx (βtx): 0.65 + 0.35·(−M1/M2) with M1 the smaller end moment, both anticlockwise positive.
double BeamColumnMomentFactor(double M1, double M2);
double FlexuralStabilityFactor(double lambdaY, double fy);
