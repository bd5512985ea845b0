#pragma once
// A route centre line from an intersection-point (JD) table: the JD
// polyline, a curve at every point that has a radius, main-point stakes,
// and, when the broken-chain table holds breaks, one route section per
// chain section with its own start chainage and start and end stakes.
// Tables come as rows of cell texts, row 0 the header; a cell that is not a
// number throws the conversion error, a row of empty cells is skipped.
#include "records/PubTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

using TTextTable = QList<QStringList>;

struct TRouteFromJD
{
    TOLines jdPolyline;  // kind 31, "r1=", "ls1=", "ls21=", "r2=", "ls2=", "ls22="
    TOLines route;       // kind 1605, "lich0=" 0, "m0=", "LineEleCount=", "isArranged=" 1
    TOLinesSet stakes;   // one stake line per object
    TOLinesSet sections; // the route itself without breaks
    QString warning;     // broken-chain data that give no sections (stakes and sections empty)
};

// JD table columns: 0 number, 1 name, 2 X (northing), 3 Y (easting), 4 R,
// 5 Ls1 (entry), 6 Ls2 (exit). firstCurveChainage is that of the first
// curve's start. Throws TarvolaError when curves overlap on a leg.
TRouteFromJD CreateRouteOlinesFromJDData(const TTextTable& jd, const TTextTable& brokenChains,
                                         double firstCurveChainage);

// Chain sections from the broken-chain table (column 1 the chainage before
// the break, column 2 its length): one line each, "StakeDis1=" and
// "StakeDis2=" the bounds (−1000 for the open start and end), tagD the
// offset (lengths of the breaks before), "DuanLian=" the break at its start.
// Empty when no row has a chainage.
TOLines CreateBrokenChainListOlines(const TTextTable& brokenChains);

// Stake lines of the given length at the points of a route, sorted along it.
TOLines CreateStakeLinesAtPoints(const TOLines& route, const TPointsSet& points, double length);

// Each stake rebuilt, with its own length, on the first section with a line
// through its end point (a deleted stake line when none).
TOLinesSet RebuildStakeLinesOnSections(const TOLinesSet& stakes, const TOLinesSet& sections);

extern const QString kMsgBrokenChainData;
extern const QString kMsgOverlappingCurves;
