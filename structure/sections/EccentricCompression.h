#pragma once
// Eccentric compression of reinforced-concrete members (JTG D62-2004 5.3):
// the stability of the member as an axial column and the capacity of its
// section under an axial force with a bending moment, for sections of any
// outline with two bar groups (large and small eccentricity) and for
// circular sections with bars spread round the perimeter (strain
// compatibility). The compression block is the part of the real outline
// above a horizontal cut; lever arms are taken about the section's centroid.
#include "sections/SectionData.h"

#include <QStringList>

// Effective-length factors of the support conditions "两端固定",
// "一端固定另一端不移动铰", "两端不移动铰", "一端固定一端自由".
double SupportLengthFactor(int support);
// The rebar grade names of the check lists: "R235", "HRB335", "HRB400", "KL400".
QString RebarGradeName(int gjClass);

// Ultimate strain and block factor of a concrete grade number (JTG 5.1.x):
// 0.0033 and 0.8 up to C50, linear to 0.003 and 0.74 at C80.
void ConcreteUltimateStrain(int grade, double& ecu, double& beta);
// ξb of the table; where the table has none, the value of the
// code's formula β / (1 + fsd / (Es·εcu)).
double EccentricLimitRatio(int gjClass, int crClass);
// The eccentricity factor η (JTG 5.3.10); 1 when l0/i ≤ 17.5.
double EccentricityFactor(double e0, double h, double h0, double l0, double i);

struct TEccentricInput
{
    double gamma0 = 1.0;
    double Nd = 1.0; // kN, compression positive
    double Md = 1.0; // kN·m
    double L = 1.0;  // m
    int support = 0;
    int gjClass = 1;
    double dc = 25; // mm, bars of the more compressed (top) side
    int nc = 0;
    double asc = 1.0; // a's, m from the top edge
    double dt = 25;   // mm, bars of the tension or less compressed side
    int nt = 0;
    double as = 1.0; // m from the bottom edge
    QString gamma0Text = QStringLiteral("1.0");
    QString dcText = QStringLiteral("25");
    QString dtText = QStringLiteral("25");
};

struct TEccentricResult
{
    double L0 = 0, Imin = 0, i = 0, phi = 0, Ast = 0, rho = 0, Aeff = 0, Nu1 = 0;
    bool stable = false;
    double h = 0, h0 = 0, e0 = 0, eta = 1, es = 0, esp = 0, c = 0;
    double xib = 0, xb = 0, x = 0, ecu = 0.0033, beta = 0.8, sigma = 0, Nu = 0;
    bool small = false;
    // The far-side check of a small-eccentricity force between the bar
    // groups: e' from the force to the near bars and the capacity it gives.
    bool farSide = false;
    double eFar = 0, NuFar = 0;
    bool capacity = false;
    QStringList lines;
};

// Throws TarvolaError where a divisor would be zero (no area, no height,
// Nd ≤ 0, Md = 0, no concrete grade); the stability coefficient's own
// warning goes on with φ = 0.
TEccentricResult CheckEccentricCompression(const TOLines& section, const TSectionData& data, const TEccentricInput& in);

struct TCircularEccentricInput
{
    double Nd = 1.0;
    double Md = 1.0;
    double L = 1.0;
    int support = 0;
    int gjClass = 0;
    double ds = 25; // mm
    int n = 8;
    double a = 1.0; // edge to bar centres, m
    int crClass = 2;
    double gamma0 = 1.0;
    QString lengthText = QStringLiteral("1.0");
    QString gjText = QStringLiteral("R235");
    QString dsText = QStringLiteral("25");
    QString aText = QStringLiteral("1.0");
};

struct TCircularEccentricResult
{
    double R = 0, L0 = 0, eta = 1, c = 0, ecu = 0.0033, x = 0, beta = 0.8, Ac = 0, barForce = 0, Nu = 0;
    bool capacity = false;
    QStringList lines;
};

// Refuses (TarvolaError) fewer than 6 bars, a diameter below 0.4 m, bars
// below 12 mm, bars nearer the edge than 0.059 m, and a compression zone
// deeper than 1.5 diameters.
TCircularEccentricResult CheckCircularEccentricCompression(const TOLines& section, const TSectionData& data,
                                                           const TCircularEccentricInput& in);
