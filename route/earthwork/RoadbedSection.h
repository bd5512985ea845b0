#pragma once
// Widths and elevations of a roadbed section along a route: the band widths
// of the width table at a chainage (linear or quartic widening between
// rows), the crown slope of the cross-slope table, and the elevations of the
// nine characteristic points of the section for the three rotation axes of
// superelevation.
#include "records/PubTypes.h"

#include <QList>

#include <array>

// Widening transition between two width rows.
enum TWidthTransition
{
    wtLinear = 0,
    wtQuartic = 1,
};

// Width table rows: chainages K (continuous metres, "Lich=" × 1000 + "Mi=")
// and the six band widths LeftW1..3, RightW1..3; all indexed from 1.
struct TRoadWidthTable
{
    QList<double> K{0};
    std::array<QList<double>, 6> W{QList<double>{0}, QList<double>{0}, QList<double>{0},
                                   QList<double>{0}, QList<double>{0}, QList<double>{0}};
};

TRoadWidthTable ReadRoadWidthTable(const TOLines& table);

// The length a routine-made route part records in tagD of its element 0
// (0 for a drawn route, or an empty object).
double RecordedRouteLength(const TOLines& centerLine);

// The width of one band at chainage x: the row value at a row, between two
// rows linearly or along 4k³ − 3k⁴ measured from the narrower row (any other
// transition gives 0); 0 outside the rows. Any width, however far from the
// first row's, is found.
double InterpolateRoadWidth(const QList<double>& K, const QList<double>& W, int transition, double x);

// The six widths at x (LeftW1..3, RightW1..3), rounded to 3 decimals. routeLength
// (the length a route part records, 0 when unknown) snaps a last chainage
// within 0.001 of it. A pair of rows whose widths differ by at most 0.001
// gives its first width; all six are 0 outside the table.
std::array<double, 6> GetRoadWidthsAtChainage(TRoadWidthTable table, int transition, double routeLength, double x);

// The crown slope i0: |"LeftPoDu1="| / 100 of the first row whose left and
// right slopes are equal and negative; 0 without one.
double CrownSlopeOfCrossSlopeTable(const TOLines& table);

// Elevations, rounded to 4 decimals, in the order 中桩, 分隔带左边线,
// 左车道边线, 左硬路肩边线, 左路基边线, 分隔带右边线, 右车道边线,
// 右硬路肩边线, 右路基边线. Rotation 0 about the centre line, 1 about the
// inner carriageway edge at distance d (a superelevated section is raised
// as a whole so that the inner edge keeps its crowned elevation H0 − i0·d),
// 2 about the median edges; another value gives zeros.
std::array<double, 9> GetSectionPointElevations(int rotatedType, double h0, double c, double d, double l1, double l2,
                                                double l3, double r1, double r2, double r3, double uL, double uR,
                                                double vL, double vR, double i0);

// An edge line of the route: the centre line offset sideways by W (positive
// to the left of the route direction) at the ascending continuous chainages
// K (both indexed from 1). Between two rows of equal offset the piece is
// offset as a whole (a zero offset copies the centre line); between rows of
// changing offset it is cut into about one-metre pieces joined by chords
// whose offsets follow the widening transition. The centre line's first
// line carries its start chainage ("lich0=", "m0="); element 0's tagD the
// length of a routine-made route part (snaps a last chainage within 0.001).
TOLines CreateOffsetLinesOfRouteByChainages(const TOLines& centerLine, const QList<double>& K, const QList<double>& W,
                                            int transition);

// The graph of one width array: the points (K[i] − K[1], W[i]) joined in
// order by straight lines (empty with fewer than two rows).
TOLines CreateWidthGraphOlines(const QList<double>& K, const QList<double>& W);

// Left and right slope (fractions) of a slope graph (lane slopes or shoulder
// slopes) at the chainage: its "LeftPoduLine=" 1 and 2 polylines at
// X = chainage − ("lich0=" × 1000 + "m0=") from the start of line 1, heights
// in percent above that start. Status 0; −1 with both slopes 0 outside
// "lich0="/"m0=" .. "lichE="/"miE=", or where a polyline does not reach.
int GetCrossSlopesAtChainage(const TOLines& graph, double chainage, double& left, double& right);
// The same reading of the two graphs of a road profile.
inline int GetLaneSlopesAtChainage(const TOLines& laneGraph, double chainage, double& left, double& right)
{
    return GetCrossSlopesAtChainage(laneGraph, chainage, left, right);
}
inline int GetShoulderSlopesAtChainage(const TOLines& shoulderGraph, double chainage, double& left, double& right)
{
    return GetCrossSlopesAtChainage(shoulderGraph, chainage, left, right);
}
