#pragma once
// Loads of fresh concrete on formwork: the combined vertical load per unit
// length, the lateral pressure of fresh concrete (effective head, the two
// maximum pressures, the load per unit length) and of large steel formwork,
// their report texts, and the element loads under a lateral-pressure
// diagram. Inputs that the formulas cannot take (T ≤ 0, V < 0) and figures
// beyond any real load are refused with a TarvolaError.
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
    double t0 = 0;          // the setting time taken (from the temperature: rounded as asked)
    double VT = 0;          // V/T
    bool firstHead = false; // V/T below 0.035 (IsHeadRatioBelowBound): h = 0.22 + 24.9·V/T
    double h = 0;           // effective head, m
    double Pmax1 = 0;       // 0.22·γ·t0·K1·K2·√V, 2 decimals
    double Pmax2 = 0;       // K1·γ·h, 2 decimals
    double Pm = 0;          // the smaller (Pmax2 when equal)
    double q = 0;           // (u1·Pm + u2·F) to 2 decimals, times H
};

// `roundT0` and `roundH` are the decimals t0 = 200/(T + 15) and h are taken
// with (the diagram 3 and none, the document 2 and 2); a typed setting time
// is taken as it stands. A figure that is not finite or beyond any real load
// is refused, naming the field that made it so; the vertical and large
// formwork loads likewise.
TMubanLateralResult MubanLateralPressure(const TMubanLateralInput& in, int roundT0, int roundH);
QStringList MubanLateralDocument(const TMubanLateralInput& in);

// Large steel formwork: q = (u1·F1 + u2·F2) to 1 decimal, times DL.
double MubanLargeFormworkLoad(double F1, double u1, double F2, double u2, double DL);
QStringList MubanLargeFormworkDocument(double F1, double u1, double F2, double u2, double DL, bool strength);

// The loads of a lateral-pressure diagram (kind 7746) on the element lines
// that lie along its formwork line: each element gets, between the ends of
// its part within the diagram's height, one trapezoidal load (kind 62, red,
// "isDistributedLoad=" 1) per piece between the diagram's kinks, with the
// diagram's pressure at the piece's ends ("Pmax=" over the constant part,
// falling to 0 at the top over the effective head "effectiveH="). The loads
// act normal to the element from the diagram's side, their arrows as long as
// the diagram is wide there. `arrowStep` sets the intervals of a piece (its
// length over `arrowStep` plus 1, at least 3); `arrowSize` the arrow heads.
TOLinesSet MubanElementLoads(const TOLines& diagram, const TOLines& eleOlines, double arrowStep, double arrowSize);
