#pragma once
// A route centre line as a chain of line elements (straights, arcs and
// clothoids), each given by the chainage of its end and its start and end
// radius, laid one after the other from a start point, chainage and
// direction. The table shows a radius positive for a clockwise (right)
// turn; the route object stores the opposite sign. A radius of magnitude
// 9e19 or more is infinite (a straight end).
#include "alignment/BrokenLinkP.h"

#include "records/PubTypes.h"

#include <QList>
#include <QStringList>

struct TElementChainRow
{
    QString Km, M, R1, R2; // end chainage (km and metre texts), radii in the table sign
};

struct TElementChainInput
{
    QList<TElementChainRow> Rows;
    QString StartN, StartE;   // start point: northing (drawing y), easting (drawing x)
    QString StartKm, StartM;  // start chainage
    bool SegmentMode = false; // direction by two points instead of an azimuth
    QString Dir[4];           // degrees, minutes, seconds; or N1, E1, N2, E2
    TOLines DuanLianObject;   // chosen chainage-equation table, empty for none
    int DuanLianID = -1;      // its id, -1 for none
};

// The example route of a new dialog: five elements from K0+116.
TElementChainInput DefaultElementChain();

// Builds the route object (kind 1605, "jimu=" 1) from the table; nothing is
// changed on failure. Raises TarvolaError with the message to show:
// negative element length, negative infinite radius, arc radii of
// different sign, a text that is not a number, a rejected chainage.
TOLines BuildElementChainRoute(const TElementChainInput& in);

// What the dialog shows for a route made by it (the equation table is
// looked up in `tables` by the route's "DuanLianID="). Arcs of a half turn
// or more, which carry no "R=" or "L=", are read from their stored radius
// and length, so a re-opened route keeps all its chainages. A curve set out
// from an intersection point (one element of transition, arc, transition)
// gives its three elements.
TElementChainInput ReadElementChainRoute(const TOLines& route, const TOLinesSet& tables);

struct TElementChainPageOptions
{
    bool RadiusLines = false;     // 创建曲率半径
    bool ParameterLabels = false; // 缓和曲线常数
    bool JDPolyline = false;      // 方位显示
    double StakeLength = 10;      // stake length at the element ends (twice at the equations)
};

// Puts a built route on the active page in place of oldRoute (empty: a new
// route): radius lines and labels first, then the old route and its stakes
// go, the route, its element-end and equation stakes and the optional
// intersection-point polyline follow. Every companion is computed before the
// page changes, so a failure leaves the page as it was.
void PlaceElementChainRoute(const TOLines& route, const TOLines& oldRoute, const TOLines& duanLianObject,
                            const TElementChainPageOptions& options);

// The radius at the other end of a clothoid element (R·l = A²): result lines
// for the memo, empty when L + R + A is 0. Texts that are not numbers count as 0.
QStringList ClothoidEndRadius(const QString& radius, const QString& startK, const QString& a, const QString& endK,
                              bool knownStart, bool turnRight);
