#pragma once
// The influence-line object (kind 1500) loaded with a highway vehicle train:
// its line as abscissae and ordinates along the structure, and the vehicle
// load diagram (kind 64) of the most unfavourable position found by
// `TinflLoad`, drawn above the line.
#include "bars/InflLoad.h"
#include "records/PubTypes.h"

struct TInflData
{
    QList<double> inflX; // points 1..n + 1
    QList<double> inflV1, inflV2, inflV3, inflV4, inflV5, inflV6;
    QList<double> inflD1, inflD2, inflD3, inflD4, inflD5, inflD6;
    int inflNodeNum = 0; // n, the number of segments
    // Interval k (1..n) of inflV1 as a cubic: its slopes at points k and
    // k + 1; NaN for a straight interval.
    QList<double> inflSlopeStart1, inflSlopeEnd1;
    TUserDefPoint basePt;
};

// The vehicle box of the dialog: index 0..7 to class 1..4, 7..10.
int LiveLoadTypeOfIndex(int index);
// "汽车-20", "履带-50", ...; empty for an unknown class.
QString LiveLoadTypeName(int liveLoadType);

// Points of the line, pieces in order; a jump between pieces becomes a
// zero-length segment. Ordinates of the component "fdIndex=" of each piece;
// a piece holding a peak of that component ("tp<c>=" its fraction along the
// piece, "vp<c>=" its ordinate) adds the peak as a point, and a piece with the
// slopes of its cubic ("ds<c>=", "de<c>=") gives them to its intervals.
TInflData GetInfluenceLineData(const TOLines& olines);

// Diagram of one vehicle with its reference axle at pt, direction 1 or -1:
// line 1 the body a above pt, then one axle line per load from b down to a
// above pt, carrying "w1=".."w5=". a and b in drawing units.
TOLines GetOlinesOfLoadCar(int direction, const TUserDefPoint& pt, const QList<double>& loads,
                           const QList<double>& spacings, double a, double b);
TOLines GetOlinesOfHeavyCar(int liveLoadType, int direction, const TUserDefPoint& pt, double a, double b);
TOLines GetOlinesOfLightCar(int liveLoadType, int direction, const TUserDefPoint& pt, double a, double b);

struct TInflLiveLoad
{
    TOLines diagram;    // kind 64, blue; empty when nothing is loaded
    TinflResult result; // of the loaded area, component 1
    double extreme = 0; // the force of the train (ordinates are per 1000 kN)
    QString text;       // the extreme value as shown above the diagram
};

// Loads the object's line with the class (0 taken as 汽车-20) on its positive
// or negative area and builds the diagram: every vehicle of the result at
// its position above the base point. arrowSize goes onto the axles of
// downward loads.
TInflLiveLoad GetInfluenceLineLiveLoad(const TOLines& olines, int liveLoadType, bool isPositive, double a, double b,
                                       double arrowSize);
