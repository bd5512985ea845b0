#pragma once
// The profile sheet of a route vertical-section calculation object (kind
// 1607): the object's own lines, a grid with an elevation scale, the axes
// frame, the elements of every vertical curve and, when "Hptu=" is 1, three
// bands below it: stakes (cut/fill, design and ground elevation, chainage),
// grades and the superelevation transition. Sizes given in pixels keep their
// screen size at every zoom. Drawing works on copies and never changes the
// object or the window's settings.
#include "records/PubTypes.h"

#include <QList>
#include <QString>

class TCanvas;

// One row of the superelevation table kept in the object (tagD 4 cells).
struct TSuperelevationPoint
{
    double StakeDis = 0;
    double LeftPodu = 0;  // percent
    double RightPodu = 0; // percent
};

// The rows of the superelevation table: empty when there are fewer than two
// data rows. A cell that is not a number gives false and the message in
// `error` (the rows read before it are kept); nothing is thrown.
bool ReadSuperelevationTable(const TOLines& o, QList<TSuperelevationPoint>& points, QString& error);

void DrawRouteProfileOlines(TCanvas& canvas, const TOLines& o);
// The axes from the origin: a horizontal line of the width ("isX=" 1) and a
// vertical one of the height ("isY=" 1, "CoordType=" 1), both with
// "arrowSize=" 7 px, selected, kind 1905, blue.
TOLines CreateProfileAxesOlines(const TUserDefPoint& origin, TOLines& axes, double height, double width);
// Draws the label bar, R/T/E and the stakes and heights of one vertical
// curve; returns the grade-point marker (one unit down from the grade point,
// "DesignH2=" and "StakeDis2=").
TLine DrawVerticalCurveLabels(TCanvas& canvas, const TLine& curve);
void DrawProfileStakeColumn(TCanvas& canvas, const TLine& stake, const TLine& bandTop, const TUserDefPoint& bandOrigin,
                            int column, double headW, double rowH);
void DrawProfileGradeBand(TCanvas& canvas, const TOLines& gradePoints, const TLine& bandTop, double rowH, double headW);
void DrawSuperelevationBand(TCanvas& canvas, const TOLines& o, const TLine& bandTop, double headW, double rowH);
