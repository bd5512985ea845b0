#pragma once
// Rebuilding an intersection-point polyline (kind 31) from its legs as steps
// or as lengths with turning angles, and the labels of its points.
#include "records/PubTypes.h"

#include <QList>
#include <QStringList>

// Legs from base by the steps (dx, dy); a step shorter than 1e-4 gives no
// leg. Element 0 is line0; line 1 carries "LineCount=" and, for a road,
// "isRoad=" 1; every leg "endFlag=". Empty when no leg is left.
TOLines BuildPolylineFromSteps(const TUserDefPoint& base, const QList<TUserDefPoint>& steps, const TLine& line0,
                               bool road, bool endFlag);

// A turning angle "d:m:s" ("-" in front turns left; ":", ";" or "," as
// separators; missing parts 0) in radians, positive to the right. Raises
// "数据有问题,操作失败！" for a part that is not a number.
double ParseTurningAngle(const QString& text);

// Steps of legs of the given lengths turning by the given angles from the
// start azimuth (radians from north, clockwise).
QList<TUserDefPoint> StepsFromLengthsAndAngles(const QList<double>& lengths, const QList<double>& angles,
                                               double azimuth);

// Text objects prefix + number at every point of the polyline from `first` on.
TOLinesSet CreateJDLabels(const TOLines& polyline, const QString& prefix, int first, double size);
// True for a text made by CreateJDLabels with this prefix (prefix + a whole
// number); an empty prefix matches nothing.
bool IsJDLabelText(const QString& text, const QString& prefix);
