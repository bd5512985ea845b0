#pragma once
// A route centre line ("jimu=" 0) from the table of intersection points (JD)
// of a combined-line polyline: the legs with their curve keys, a circular or
// transition curve at every JD with a radius, the centre line joined from
// tangents and curves with its start chainage at the first curve's start,
// and stake lines at the main points, the ends and the chainage equations,
// stakes closer than a tolerance merged ("PJ=" 1). Everything is computed
// before the page changes, so a failure leaves the page as it was.
#include "records/PubTypes.h"

#include <QList>
#include <QString>

struct TJDPoint
{
    double x = 0, y = 0; // drawing coordinates (x east, y north)
    double r = 0;        // radius; 1e-5 or less: no curve
    double ls1 = 0, ls2 = 0;
};

struct TJDRouteOptions
{
    QString StartKm, StartM; // chainage of the first curve's start ("#" in front: repeated range)
    TOLines DuanLianObject;  // chosen chainage-equation table, empty for none
    int DuanLianID = -1;
    bool Road = true; // road mode: "isRoad=" 1, "DuanLianID=" and the stakes
    int JdX = 1;      // number of the first labelled JD
    double Tsize = 0; // label size
    bool ShDir = false, ShLen = false;
    double StakeHalfLength = 5;
    double Tolerance = 0.05; // stakes closer than this along the route are merged
    int MoveLeg = 0;         // a leg (from 1) moved parallel before building; 0: none
    double MoveBy = 0;       // by this much, positive to the left
};

struct TJDRouteResult
{
    TOLines Polyline;       // the JD polyline with its keys (element 0 the opened header line)
    TOLines Route;          // the centre line; empty when no JD has a radius
    TOLines Stakes;         // stake lines (main points and ends, merged), one object each
    TOLines EquationStakes; // stake lines at the chainage equations, one object each
};

// Raises TarvolaError: "请输入完平曲线要素后再计算!" when some interior JD
// lacks a radius while others have one, "路线数据不合理，但可以修改转折线!"
// when a curve cannot be built, the chainage conversion's own message.
TJDRouteResult BuildRouteFromJDTable(const QList<TJDPoint>& rows, const TLine& line0, const TOLines& oldRoute,
                                     const TJDRouteOptions& options);

// Stake lines of a route closer than the tolerance along it replaced by one
// at their mean chainage ("PJ=" 1); others stay.
TOLines MergeNearStakeLines(const TOLines& stakes, const TOLines& route, double tolerance);

// Puts the result on the active page: the polyline replaces the opened one
// (found by its first line), the old centre line and its stakes go (in road
// mode also without a new centre line when the old one is a JD route), the
// new centre line and its stakes are added; the old route's settings object
// (kind 1606) is moved by the shift of the route's start.
void PlaceJDRoute(const TJDRouteResult& result, const TOLines& openedPolyline, const TOLines& oldRoute, bool road);
