#pragma once
// The main cable of a single-span cable crane (object kind 101 "缆索吊装计算"):
// the wire-rope catalogue, the two input tables of the cable-crane form, the
// cable calculation (loads, allowable tension, largest sag, cable length,
// installation state and three working states from the cable state equation,
// three stresses), and the cable object with its two end supports.
//
// Forces kN, lengths m, rope areas mm², unit weights N/m, moduli and
// stresses MPa. Every value is read from the table cells when a calculation
// runs; a cell that is not a number raises the conversion error, input that
// has no answer raises a TarvolaError with a Chinese message.
#include "records/PubTypes.h"
#include "tables/StringGridData.h"

#include <QString>
#include <QStringList>

#include <functional>

// ---- wire-rope catalogue

struct TWireRope
{
    QString Model; // "(6×37+1) φ43.0"
    double A = 0;  // steel area of one rope, mm²
    double g = 0;  // unit weight, N/m
    double d = 0;  // wire diameter, mm
};
inline constexpr double kRopeModulus = 210000;      // MPa
inline constexpr double kRopeModulusFactor = 0.36;  // reduction of the modulus
inline constexpr double kRopeStrength = 1700;       // MPa
inline constexpr double kRopeBreakingFactor = 0.82; // breaking-force factor

// The 28 catalogue rows.
const QList<TWireRope>& WireRopeCatalogue();
// The row of a model text: the same text, else the same construction with
// the same rope diameter ("(6×37+1) φ15" is "(6×37+1) φ15.0"); null when the
// catalogue has none.
const TWireRope* FindWireRope(const QString& model);
// Breaking force of one rope, kN: 1700 × 0.82 × A / 1000.
double WireRopeBreakingForce(const TWireRope& rope);
// The rope diameter in a model text, the number after "φ"; 0 when none.
double WireRopeDiameterOfModel(const QString& model);
// The items of the main-cable and hoisting lists, and of the traction list.
QStringList LanSuoRopeModels(bool traction);

// ---- the two tables (row 0 and column 0 the labels)

// Table 1: 13 rows by 4 columns, the rope properties of the main cable,
// hoisting rope and traction rope (columns 1 to 3).
// Table 2: 18 rows by 2 columns, the span, loads and other parameters.
void LabelLanSuoGrids(TStringGridData& grid1, TStringGridData& grid2);
void SetLanSuoGridDefaults(TStringGridData& grid1, TStringGridData& grid2);

// ---- the calculation

struct TLanSuoInputs
{
    double n[4] = {}, g[4] = {}; // ropes and unit weights of columns 1..3
    double delta = 0, A = 0, E = 0, k = 0, eps = 0, Tb = 0, sigmab = 0, K = 0;
    double L = 0, c = 0, Ps = 0, s = 0, P1 = 0, P2 = 0, P3 = 0, P4 = 0, a = 0, mu = 0;
    double dT = 0, dL = 0, x = 0, w = 0, D = 0, phi = 0, m = 0;
};
// Reads every cell the calculation uses (StrToFloat).
TLanSuoInputs ReadLanSuoInputs(const TStringGridData& grid1, const TStringGridData& grid2);

// One working state of the cable.
struct TLanSuoState
{
    double T = 0; // horizontal tension, kN
    double f = 0; // sag, m
    double S = 0; // cable length, m
};

struct TLanSuoLoads
{
    double q = 0;  // uniform load, N/m
    double qk = 0; // the same in kN/m
    double G = 0;  // cable weight, kN (1 decimal)
    double Q0 = 0; // empty trolley, kN
    double Q = 0;  // loaded trolley with impact, kN
    double beta = 0;
    double Ek = 0, An = 0, EA = 0;
    double Tmax = 0, f = 0, S = 0;
};
// Loads, the allowable tension, the largest sag and the cable length under
// the loaded trolley at mid-span. givenSag > 0 is the mode "按给定最大垂度计算":
// the sag is given and the tension that gives it is the allowable one.
TLanSuoLoads LanSuoLoadsAndSag(const TLanSuoInputs& in, double givenSag = 0);

struct TLanSuoResult
{
    TLanSuoLoads Loads;
    TLanSuoState Install, Temperature, Span, Position;
    double sigma1 = 0, K1 = 0, sigma2 = 0, K2 = 0, sigma3 = 0, K3 = 0;
    QStringList Lines; // the 25 result lines
};
TLanSuoResult LanSuoCalculate(const TLanSuoInputs& in, double givenSag = 0);

// The first grid point T = start + i·step (i ≥ first) where F(T) ≥ 0 after
// F(T − step) < 0, for a function that is negative below its root and not
// negative above it, as the cable state equation T³ + B·T² − C (C > 0) is
// for T > 0. The root is bracketed by doubling and the grid point found by
// bisection over the step numbers, so the result is the one a scan step by
// step gives. F(start) ≥ 0 (the root lies at or below the start), a value
// that is not finite or no sign change below 1e12 raise a TarvolaError.
double FirstStepAtRoot(const std::function<double(double)>& F, double start, double step, int first = 1);
// The installation and working tension of the state equation T³ + B·T² − C:
// the calculation's scan (from 20 kN in steps of 0.5) or the report's scan
// (from 0 in steps of 0.001, rounded to 3 decimals).
double LanSuoStateTension(double B, double C);
double LanSuoReportTension(double B, double C);

// ---- the cable object

// The 48 cable segments from the left tower top at the origin to (L, −c)
// (kind 101, blue), its two fixed-hinge supports whose lines are
// `supportLength` long downwards, and the hidden cells of both tables (their
// empty cells set to "0"); returned in the order the page takes them: left
// support, right support, cable.
TOLinesSet CreateLanSuoOlines(double L, double c, double f, TStringGridData& grid1, TStringGridData& grid2,
                              double supportLength);
