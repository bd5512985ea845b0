#pragma once
// Loads of fresh concrete on formwork: the combined vertical load per unit
// length, the lateral pressure of fresh concrete (effective head, the two
// maximum pressures, the load per unit length) and of large steel formwork,
// their report texts, and the element loads under a lateral-pressure
// diagram. Inputs that the formulas cannot take (T ≤ 0, V < 0) are refused
// with a TarvolaError.
#include "records/PubTypes.h"

#include <QString>
#include <QStringList>

// The vertical loads as their input texts: each value with its combination
// factor; the concrete also with its thickness; w the calculation width.
struct TMubanVerticalInput
{
    QString gamma = QStringLiteral("26"), k1 = QStringLiteral("1.2"), h = QStringLiteral("1");
    QString G = QStringLiteral("3"), k2 = QStringLiteral("1.2");
    QString Q3 = QStringLiteral("2.5"), k3 = QStringLiteral("1.4");
    QString Q4 = QStringLiteral("2"), k4 = QStringLiteral("1.4");
    QString Q5 = QStringLiteral("2"), k5 = QStringLiteral("1.4");
    QString Q6 = QStringLiteral("0"), k6 = QStringLiteral("0");
    QString w = QStringLiteral("0.6");
    QString memberChoice, dumpingChoice; // the texts of the two preset boxes
};

// q = γ·k1·h·w + G·k2·w + Q3·k3·w + Q4·k4·w + Q5·k5·w + Q6·k6·w (kN/m);
// EConvertError for a text that is not a number.
double MubanVerticalLoad(const TMubanVerticalInput& in);
QStringList MubanVerticalDocument(const TMubanVerticalInput& in);

struct TMubanLateralInput
{
    double gamma = 25, T = 20, t0 = 6, K1 = 1.2, K2 = 1.15, V = 2.5, F = 4, H = 1, u1 = 1.2, u2 = 1.4;
    bool byTemperature = true; // t0 = 200/(T + 15), else the setting time given
};

struct TMubanLateralResult
{
    double t0 = 0;    // unrounded
    double VT = 0;    // V/T
    double h = 0;     // effective head, m
    double Pmax1 = 0; // 0.22·γ·t0·K1·K2·√V, 2 decimals
    double Pmax2 = 0; // K1·γ·h, 2 decimals
    double Pm = 0;    // the smaller (Pmax2 when equal)
    double q = 0;     // (u1·Pm + u2·F) to 2 decimals, times H
};

// `roundT0` and `roundH` are the decimals t0 and h are taken with (the
// diagram 3 and none, the document 2 and 2).
TMubanLateralResult MubanLateralPressure(const TMubanLateralInput& in, int roundT0, int roundH);
QStringList MubanLateralDocument(const TMubanLateralInput& in);

// Large steel formwork: q = (u1·F1 + u2·F2) to 1 decimal, times DL.
double MubanLargeFormworkLoad(double F1, double u1, double F2, double u2, double DL);
QStringList MubanLargeFormworkDocument(double F1, double u1, double F2, double u2, double DL, bool strength);

// Uniform loads (kind 62, red) on every element line under the diagram: the
// mean of the diagram's widths over the line's ends, drawn at the diagram's
// own scale (q / qmax of the diagram's height). `n` intervals per element:
// its length over `arrowStep` plus 1, at least 3; arrows `arrowSize` long
// heads. The first load within 0.1 of the diagram's maximum shows its value.
TOLinesSet MubanElementLoads(const TOLines& diagram, const TOLines& eleOlines, double arrowStep, double arrowSize);
