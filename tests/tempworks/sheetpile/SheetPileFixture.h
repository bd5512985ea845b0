#pragma once
// A braced sheet pile drawn with its feature lines: the pile from (0, 0)
// down to the toe at −18 (type 1), the pit top at 0 and bottom at −10,
// three active layers (a cohesive one on top, two below the water level at
// −2), two passive layers, walings at −2.5 and −6, and the full-width, strip
// and rectangular surcharges. Tests change the objects before reading them.
#include "sheetpile/GangBanZhuangClassP.h"

#include "kernel/LineConstruct.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <numbers>

#include <initializer_list>
#include <utility>
#include <vector>

namespace sheetpiletest {

using KeyList = std::initializer_list<std::pair<const char*, double>>;

inline TOLines Feature(int code, TUserDefPoint a, TUserDefPoint b, KeyList keys = {}, const QString& name = {})
{
    TLine l = GetLineFromTwoPoint(a, b);
    l.LineGroupUseType = kSheetPileFeatureKind;
    SetLineValue(l, QStringLiteral("TZX="), code);
    for (const auto& [k, v] : keys)
        SetLineValue(l, QString::fromLatin1(k), v);
    if (!name.isEmpty())
        l.lineStr += QLatin1Char('<') + name + QLatin1Char('>');
    return TOLines{TLine(), l};
}

inline TOLines Layer(int code, double y, double fi, double c, double g, double m = 0)
{
    if (code == 1)
        return Feature(code, {0, y}, {8, y}, {{"fi=", fi}, {"cc=", c}, {"rong=", g}}, QStringLiteral("粘土"));
    return Feature(code, {-8, y}, {0, y}, {{"fi=", fi}, {"cc=", c}, {"rong=", g}, {"m=", m}}, QStringLiteral("粉砂"));
}

// Index of each object in the set below, for tests that change one.
enum Obj
{
    kPile = 1,
    kTop,
    kBottom,
    kA1,
    kA2,
    kA3,
    kP1,
    kP2,
    kWater,
    kW1,
    kW2,
    kQ0,
    kP0,
    kP1Load
};

inline TOLinesSet Profile()
{
    return TOLinesSet{
        TOLines(),
        Feature(0, {0, 0}, {0, -18}, {{"TYP=", 1}}),
        Feature(3, {0, 0}, {8, 0}),
        Feature(4, {-8, -10}, {0, -10}),
        Layer(1, -3, 20, 10, 18),
        Layer(1, -8, 30, 0, 9),
        Layer(1, -18, 28, 5, 11.9),
        Layer(2, -13, 25, 5, 9.5, 6000),
        Layer(2, -18, 30, 0, 10, 6000),
        Feature(5, {0, -2}, {8, -2}),
        Feature(6, {-1, -2.5}, {1, -2.5}),
        Feature(6, {-1, -6}, {1, -6}),
        Feature(7, {0, 0.5}, {8, 0.5}, {{"q=", 10}}),
        Feature(8, {1, 0}, {3, 0}, {{"q=", 20}}),
        Feature(9, {2, 0}, {4, 0}, {{"q=", 15}, {"L=", 5}}),
    };
}

// A pit in one sand (c = 0) without water or surcharges: the pile from 0
// down to L, the pit bottom at H, walings at the given depths.
inline TOLinesSet UniformSand(double fi, double g, std::initializer_list<double> walings = {2.5, 6}, double H = 10,
                              double L = 18)
{
    TOLinesSet s{TOLines(),
                 Feature(0, {0, 0}, {0, -L}, {{"TYP=", 1}}),
                 Feature(3, {0, 0}, {8, 0}),
                 Feature(4, {-8, -H}, {0, -H}),
                 Layer(1, -L, fi, 0, g),
                 Layer(2, -L, fi, 0, g)};
    for (double w : walings)
        s.append(Feature(6, {-1, -w}, {1, -w}));
    return s;
}

// Sands over the usual range of friction angles and unit weights.
struct Sand
{
    double fi, g;
};
inline std::vector<Sand> Sands()
{
    std::vector<Sand> v;
    for (double fi : {26.0, 30.0, 34.0, 38.0})
        for (double g : {17.0, 18.0, 19.0, 20.0})
            v.push_back({fi, g});
    return v;
}

// A calculation over the objects with its pressures computed.
inline TGBZCalculation Calculated(const TOLinesSet& s, double modifiedKp = 100)
{
    TGBZCalculation c;
    c.Fvb = 10;
    c.SetO159OlinesSet(s);
    c.SetModifiedKp(modifiedKp);
    c.CalculateAllPresuureOlines();
    return c;
}

// The value of a working-frame diagram at depth x (the pile top at 0).
inline double ValueAt(const TGBZCalculation& c, const TOLines& d, double x)
{
    double p1 = 0, p2 = 0;
    c.CalculatePresureValue(p1, p2, {x - 0.0001, 0}, {x + 0.5, 0}, d);
    return p1;
}

// The fixture's pressures written out: Rankine with the layers above,
// water 10 kN/m³, each surcharge with the Ka of its layer.
constexpr double kDeg = std::numbers::pi / 180;
inline double Ka(double fi) { return std::pow(std::tan((45 - fi / 2) * kDeg), 2); }
inline double Kp(double fi) { return std::pow(std::tan((45 + fi / 2) * kDeg), 2); }

// The profile of the fixture, layer by layer (depths from the pile top).
struct Soil
{
    double top, bottom, fi, c, g;
};
inline const Soil kActive[] = {{0, 3, 20, 10, 18}, {3, 8, 30, 0, 9}, {8, 18, 28, 5, 11.9}};
inline const Soil kPassive[] = {{10, 13, 25, 5, 9.5}, {13, 18, 30, 0, 10}};
inline const double kEnlarge[] = {1.7, 1.8};

inline int ActiveLayer(double x)
{
    for (int i = 0; i < 3; ++i)
        if (x <= kActive[i].bottom)
            return i;
    return 2;
}
inline double Overburden(const Soil* layers, int i, double x)
{
    double s = 0;
    for (int j = 0; j < i; ++j)
        s += layers[j].g * (layers[j].bottom - layers[j].top);
    return s + layers[i].g * (x - layers[i].top);
}
inline double Pa(double x)
{
    const int i = ActiveLayer(x);
    const double k = Ka(kActive[i].fi);
    return Overburden(kActive, i, x) * k - 2 * kActive[i].c * std::sqrt(k);
}
inline double Pp(double x)
{
    const int i = x <= 13 ? 0 : 1;
    const double k = kEnlarge[i] * Kp(kPassive[i].fi);
    return Overburden(kPassive, i, x) * k + 2 * kPassive[i].c * std::sqrt(k);
}
// Water below the level at 2 m, in the layers lighter than 12 kN/m³ only.
inline double Water(double x) { return x > 3 ? 10 * (x - 2) : 0; }
// Each surcharge with the Ka of the layer it acts in.
inline double Surcharges(double x)
{
    const double k = Ka(kActive[ActiveLayer(x)].fi);
    double s = 10 * k;                   // full width
    if (x > 1 && x < 5)                  // strip: a 1, b 2
        s += 20 * 2 / (2 + 2.0) * k;     // from a to 3a + b
    if (x > 2 && x < 8)                  // rectangle: a 2, b 2, L 5
        s += 15 * 2 * 5 / (6 * 9.0) * k; // from a to 3a + b
    return s;
}
inline double Total(double x) { return std::max(0.0, Pa(x)) + Water(x) + Surcharges(x); }

} // namespace sheetpiletest
