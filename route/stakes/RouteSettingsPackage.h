#pragma once
// The settings the route centre-line editor keeps for a route between
// openings: a hidden object of kind 1606 ("数据包对象") on the route's page,
// its line 1 a small circle about the route's start point. Tables of the
// object are told apart by the rounded tagD of their lines: 1 the marker
// circles and keys, 3 and 4 the carried grids, 5 the point data, 8 and 9 the
// carried cone-slope values; the carried text lines have tag1 999, tag2 3.
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"
#include "tables/StringGridData.h"

#include <QStringList>

struct TRouteSettings
{
    double lSideW1 = 10, lSideW2 = 10, rSideW1 = 10, rSideW2 = 10;
    int DLN = 1, DLN2 = 1;
    double segL = 25;
    int rd7 = 0;                       // 0 linear, 1 fourth-degree, 2 third-degree width change
    TStringGridData ChainageBreakGrid; // table 3
    TStringGridData OffsetGrid;        // table 4
    QStringList PointData;             // table 5
    int PointFormat = 0;               // 0 "点序号,X,Y,H", 1 "X,Y"
    QString Angle8 = QStringLiteral("65:34:45.6");
    QList<double> D8 = {0, 0, 10, 10, 9, 1.5, 1.75, 5, 2, 0}; // D1..D9 of table 8 (index 0 unused)
    QString Angle9 = QStringLiteral("60:30:25");
    // D1..D17 of table 9 (index 0 unused; D3 and D13..D16 are not stored).
    QList<double> D9 = {0, 0, 10, 0, 12.44, 12.44, 1.02, 1.52, 6.6, 2.7, 1.75, 2.84, 0, 0, 0, 0, 0, 25};
    QStringList CarriedText;

    TRouteSettings();
};

// The settings object of the route among the objects of a page: the first of
// kind 1606 whose circle stands at the route's start point (1e-4) and that
// was written for a route of this name (objects written without a name
// belong to any route starting there). Empty when none.
TOLines FindRouteSettingsObject(const TOLinesSet& pageObjects, const TOLines& route);
// The settings held by an object (the defaults where it has nothing).
TRouteSettings ReadRouteSettings(const TOLines& object);
// A new settings object for the route; r is the marker radius in drawing units.
TOLines BuildRouteSettingsObject(const TOLines& route, const TRouteSettings& settings, double r);
