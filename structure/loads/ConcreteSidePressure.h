#pragma once
// The diagram of the horizontal pressure of fresh concrete on a formwork
// line (kind 7746, "模板水平荷载"): the pressure from the placing rate,
// setting time and temperature, drawn as a triangle or trapezoid beside the
// formwork with an optional cut at a given depth.
#include "canvas/Canvas.h"
#include "records/PubTypes.h"

struct TConcreteSidePressure
{
    double F1 = 0;   // 0.22 γc t0 K1 K2 √V
    double F2 = 0;   // K1 γc h
    double h = 0;    // effective pressure head, m
    double P = 0;    // the smaller of F1, F2 (each to 2 decimals)
    double Pmax = 0; // U1 P + U2 ceP
};

// Whether V/T lies below 0.035, where the effective head changes formula.
// Decided on the decimal values of V and T (15 significant digits, as typed
// or stored): 0.7/20 is 0.035 itself although the quotient of the two
// doubles falls one unit in the last place below it, and 3499.99999995/
// 100000 is below it by 5e-13. T > 0.
bool IsHeadRatioBelowBound(double V, double T);

// The pressures of the keys of the formwork line. Throws TarvolaError with
// the offending key when a needed key is missing or not a number, or when
// T ≤ 0, V < 0 or "showHeight=" ≤ 0 (values the formulas cannot take).
TConcreteSidePressure CalculateConcreteSidePressure(const TLine& line);

// The diagram object of the formwork line; throws as above and leaves
// olines untouched then.
void CreateConcreteSidePressureOlines(const TLine& line, TOLines& olines);

// Renderer of "模板水平荷载": Pmax and the caption under the bottom line, the
// pressure at each cut line, then the lines.
void DrawConcreteSidePressureOlines(TCanvas& canvas, const TOLines& olines);
