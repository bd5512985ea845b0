#pragma once
// The soil part of an excavation report, typed with built-up formulas at the
// report's cursor: Rankine's active and passive earth-pressure coefficients,
// the Rankine pressures at the top and bottom of one soil layer, the active
// and passive pressure on a sheet pile, the embedment depth of a cantilever
// pile and the stability of the excavation bottom against heave.
//
// Units: unit weights kN/m³, depths and thicknesses m, surcharge and cohesion
// kPa, friction angles degrees, pressures kN/m², the horizontal force P0 kN.
// The layer routines show the pressures the caller passes; the others compute
// what they show.
//
// Every routine checks its numbers before it types anything: a value that
// is not finite, a root of a negative number, a zero divisor (γ, K·Kp − Ka,
// the outer load D2) or a friction angle outside 0° to 90° stops it with a
// TarvolaError, so no undefined number is ever written.
#include "docx/WordOMaths.h"

#include <QString>

// Ka = tan²(45° − φ/2) and Kp = tan²(45° + φ/2), shown rounded to 3 places.
void WordWriteActiveCoefficient(TWordApp& app, double phi);
void WordWritePassiveCoefficient(TWordApp& app, double phi);
// Ka and Kp are the coefficients the caller works with (Kp already multiplied
// by the enlargement factor K); Pa1, Pa2 (Pp1, Pp2) the pressures at the top
// and the bottom of the layer.
void WordWriteRankineActivePressure(TWordApp& app, int layerNo, const QString& layerName, double q, double H,
                                    double phi, double C, double gamma, double Ka, double Pa1, double Pa2);
void WordWriteRankinePassivePressure(TWordApp& app, int layerNo, const QString& layerName, double q, double H,
                                     double phi, double C, double gamma, double Kp, double Pp1, double Pp2, double K);

// Pressure on the pile from the head to the toe: the head pressure, or the
// depth of zero pressure Z0 where cohesion makes it negative, and the toe
// pressure.
void WordWriteSheetPileActivePressure(TWordApp& app, bool intro, double gamma, double H, double t, double q, double Ka,
                                      double C);
void WordWriteSheetPilePassivePressure(TWordApp& app, bool intro, double gamma, double t, double Kp, double C);
// x = √(6·P0 / (γ·(K·Kp − Ka))), rounded to 2 places.
void WordWriteSheetPileEmbedment(TWordApp& app, bool intro, double P0, double gamma, double K, double Kp, double Ka);
// Kw = D1/D2 with D1 = γ2·D·Nq + C·Nc and D2 = γ1·(H + D) + q0, each rounded
// to 3 places; Kw ≥ 1.2 passes. At φ = 0 an Nc that is not a number (the
// caller's (Nq − 1)/tan φ) is the limit π + 2.
void WordWriteBasalHeaveCheck(TWordApp& app, double H, double D, double gamma2, double gamma1, double phi, double C,
                              double q0, double Nq, double Nc);
