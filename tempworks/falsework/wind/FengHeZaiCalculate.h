#pragma once
// The wind load on temporary supports: the basic wind pressure w₀ = v²/1600
// (kN/m², v in m/s) and the standard wind load wk = k₁·k₂·k₃·k₄·w₀, kept in
// the wind table object (kind 7710, "风荷载计算"): a drawn table of six rows
// (names and values), the wind speed under "Vw=" on its first line. The
// scaffold and Bailey calculations read the table through this class; its
// report is typed into a Word document with the formulas as equations.
#include "docx/WordOMaths.h"
#include "records/ObjectKinds.h"
#include "records/PubTypes.h"
#include "table/DrawGridP.h"

class TFengHeZaiCalculateClass
{
public:
    TFengHeZaiCalculateClass() = default;

    double W0() const { return FW0; }
    void SetW0(double v) { FW0 = v; }
    double K1() const { return FK1; }
    void SetK1(double v) { FK1 = v; }
    double K2() const { return FK2; }
    void SetK2(double v) { FK2 = v; }
    double K3() const { return FK3; }
    void SetK3(double v) { FK3 = v; }
    double K4() const { return FK4; }
    void SetK4(double v) { FK4 = v; }
    double Vw() const { return FVw; }
    void SetVw(double v) { FVw = v; }
    TMyDrawGrid& ShowGrid() { return FShowGrid; }

    // Stores v and w₀ = v²/1600 unrounded; returns w₀ to three decimals.
    double CalculateW0(double Vw);
    // k₁·k₂·k₃·k₄·w₀ to three decimals.
    double CalculateWk() const;
    // True when the stored speed gives the stored w₀ (both to three
    // decimals); a w₀ typed over the one of the speed does not.
    bool SpeedGivesW0() const;
    // Takes w₀ as the user gave it: the stored speed is kept only when it
    // gives that w₀, else it becomes 0 (w₀ given directly).
    void AcceptW0(double w0);

    // Reads a wind table object: w₀, k₁..k₄ from cells (1,2)..(5,2), which
    // must be numbers (EConvertError otherwise); v from "Vw=", 0 when missing.
    void SetData(const TOLines& Olines);
    // The wind table object of the stored values, every line of kind 7710.
    TOLines GetData();
    // Types the calculation at the document's cursor: the basic pressure
    // from the speed (only when a speed that gives w₀ is stored), then the
    // standard wind load.
    void ExportToWord(TWordApp& wordApp) const;

private:
    TMyDrawGrid FShowGrid;
    double FW0 = 0;
    double FK1 = 0;
    double FK2 = 0;
    double FK3 = 0;
    double FK4 = 0;
    double FVw = 0;
};
