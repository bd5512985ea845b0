#pragma once
// Most unfavourable position of a highway vehicle train on one influence
// line (`TinflLoad`): one heavy vehicle, trailer or crawler and, for the
// motor-vehicle classes, a column of light vehicles ahead of and behind it,
// placed so that the sum of axle load times ordinate is greatest; once for
// the positive and once for the negated (negative) area of the line.
//
// Vehicle classes: 1 汽车-10, 2 汽车-15, 3 汽车-20, 4 汽车-超20, 5 custom
// (`selfP`, `selfX`), 7 履带-50, 8 挂车-80, 9 挂车-100, 10 挂车-120; any other
// number has no loads. Forces in kN, lengths in metres.
//
// Light vehicles stand on a grid of 0.2 m steps from 4 m before the line
// (node k at x = (k - 1)·0.2 - 4), at least 19 m apart and clear of the
// heavy vehicle by the gaps of the class. The heavy vehicle is tried at every
// grid node and at every position where one of its axles stands on a point of
// the line, so its best position is exact wherever the line's points lie;
// where the line is a cubic between its points (SetIntervalSlopes), also
// where the total of its axles is level in between. Position and light
// vehicles are chosen together for the greatest total.
// The backward pass loads the mirrored line, so its positions are exact
// mirrors (L - x) of the forward ones.
#include "records/PubTypes.h"

#include <array>

struct Tux
{
    double v = 0;         // best light-vehicle value up to this node
    bool isLcPos = false; // a light vehicle stands at this node
};
using TUxS = QList<Tux>;

struct TldData
{
    double maxV = 0;
    double heavyCarPosX = 0; // heavy vehicle's reference axle along the line
    TUxS u1;                 // light-vehicle table of the pass, nodes 0..ndCount + 1
    int ldDirection = 1;     // 1 forward, -1 backward
    std::array<double, 6> loadValue{};
};

struct TldDatas
{
    TldData paData; // positive area
    TldData naData; // negative area
};

struct TinflResult
{
    std::array<double, 6> HeavyCarX{};
    std::array<int, 6> carDirection{};
    // Row c: light-vehicle positions for component c from index 1; unused
    // entries hold kNoLightCar.
    QList<QList<double>> LightCarX;
    std::array<std::array<double, 6>, 6> maxV{};
    TUserDefPoint basePt;
    int liveLoadType = 0;
    int GroupXh = 0;
    int InflValueMarkMode = 0;
    bool isPositiveLiveLoadMark = true;
};

inline constexpr double kNoLightCar = -4.2;
inline constexpr double kInflGridStep = 0.2;
inline constexpr int kLightCarSpacingNodes = 95; // 19 m

// Rows of the generated vehicle tables.
struct TLightVehicleRow
{
    int cls;
    double pMax, pMin;
};
struct THeavyVehicleRow
{
    int cls;
    double p[5];
    int s[4]; // grid steps
};
struct TVehicleGapRow
{
    int cls;
    int leftDis, rightDis; // grid steps
};
struct TVehicleDiagramRow
{
    int cls;
    int heavyAxles;
    double heavyLoads[5];
    double heavySpacing[4]; // metres
    bool alwaysForward;
    int lightAxles;
    double lightLoads[2];
    double lightSpacing; // metres
};
// The drawn vehicle of a class; nullptr for a class without one.
const TVehicleDiagramRow* VehicleDiagramRow(int cls);

class TinflLoad
{
public:
    QList<double> inflX;        // abscissae, points 1..n + 1
    QList<QList<double>> inflV; // ordinates [point][component 1..6]
    int ldType = 0;
    double inflL = 0;
    int jtCount = 0;
    int ndCount = 0;
    int lightCarNumberMax = 0;
    TldDatas ldDatas;
    TldData ldData1, ldData2;
    std::array<double, 5> selfP{};
    std::array<double, 4> selfX{};
    bool isForwardLoad = true;
    bool isPositiveLoad = true;
    TinflResult inflResult;

    // Takes a copy of the line (the caller's arrays stay as they are), n and
    // the class, and lays out the grid. Throws TarvolaError for a line that
    // is not n + 1 finite points in ascending order. The line is straight
    // between its points until SetIntervalSlopes says otherwise.
    void influnceLineLoadInitia(const QList<double>& inflX0, const QList<QList<double>>& inflV0, int jtCount0,
                                int ldType0);
    // Component ilxh between points k and k + 1 (k = 1..n) as the cubic with
    // the ordinates of its ends and the slopes start[k], end[k] there (per
    // unit of abscissa); a NaN or missing slope leaves the interval
    // straight. The heavy vehicle is then also tried where the total of its
    // axles is level between two of its other positions, so that its best
    // position is exact on the cubics as well.
    void SetIntervalSlopes(int ilxh, const QList<double>& start, const QList<double>& end);
    TldDatas OneVariableInflenceLoad(int ilxh);
    TinflResult GetInflResult(const TldData& ldData, int ilxh) const;

    // (node - 1)·0.2: the node's position before the shift of 4 m.
    static double GetNodeX(int node) { return (node - 1) * kInflGridStep; }
    // Ordinate at a node, in the current pass's direction and sign.
    double GetNodeInflValue(int node, int ilxh) const;
    // Ordinate at position x of the current pass.
    double GetInflValueAt(double x, int ilxh) const;
    static double GetInterpoplate(double x, double x1, double x2, double v1, double v2);
    double GetlightCarLoadValue(int node, int ilxh) const;
    // Heavy vehicle with its reference axle at position x of the pass.
    double GetHeavyCarLoadValue(double x, int ilxh) const;
    void GetLightCarAxleLoad(double& pMax, double& pMin) const;
    void GetHeavyCarAxleLoad(std::array<double, 5>& p) const;
    // Axle spacings in grid steps (the custom vehicle's rounded down).
    void GetHeavyCarAxleLoadDis(std::array<int, 4>& s) const;
    // Distances of axles 1..4 behind axle 0, metres.
    std::array<double, 5> GetHeavyCarAxleOffsets() const;
    void GetLeftAndRightDis(int& leftDis, int& rightDis) const;

    TldData PositiveAreaLoad(int ilxh);

private:
    bool hasLightCars() const { return ldType >= 1 && ldType <= 4; }
    bool hasCubics(int ilxh) const;
    // Slopes of component c's intervals (index k for interval k).
    std::array<QList<double>, 7> slopeStart, slopeEnd;
    // Light-vehicle tables over the whole grid: pre[k] best column at nodes
    // <= k, suf[k] best column at nodes >= k.
    void lightTables(int ilxh, QList<double>& pre, QList<double>& suf) const;
};
