#pragma once
// Tendon data as the solver needs it: the tendon record read from line 1 of a
// tendon object, the effective stress along it (control stress less friction
// and anchorage-slip losses), and the tendon geometry helpers of the prestress
// intake.
#include "records/PubTypes.h"

#include <QList>
#include <QString>

struct TPsbData
{
    double Fpd = 0;
    double Fpdp = 0;
    double Fpk = 0;
    double ep = 1.95e5;
    double mozu = 0;
    double pianCha = 0;
    double sChi = 0;
    double gN = 0;
    double kDia = 0;
    // Area of one strand (mm²); 140 for the 15.2 mm seven-wire strand when the
    // line does not give "pArea=".
    double pArea = 140;
    double pg = 0;
    double kzhiYingLi = 0;
    double HuiSuo = 0;
    double zlType = 0;
    double zlStage = 0;
    double delStage = 0;
    double fullStage = 0;
    double gshD = 0;
    double gshuN = 0;
    double isOutBeam = 0;
    int32_t beginElement = 0;
    int32_t psbClass = 0;
    int32_t tubeClass = 0;
    double secYs = 0;
    double horL = 0;
    double totalLength = 0;
    QString psbName;
    int32_t psbItemIndex = 0;
};

TPsbData GetPsbDataOfOlines(const TOLines& tendon);
// 1-based stresses (MPa) at positions i·(L/n), i = 0..n, n = trunc(L/step),
// L the horizontal length of the tendon; slot 0 unused.
QList<double> GetPsbEffectiveStressArray(const TOLines& tendon, double step);

// Sum of the absolute central angles of the tendon's arcs from its start to
// the horizontal distance x.
double GetPsbTurnAngleToDistance(const TOLines& tendon, double x);
// The polyline with fillet arcs at its vertices, radius "r2=" of the line
// before the vertex (no fillet where it is 0).
TOLines GetOlinesWithFillets(const TOLines& o);
// Each line laid out horizontally, end to end from the first line's start.
TOLines UnfoldOlinesToStraight(const TOLines& o);
// Points where the vertical line x = X meets the lines of the object (equal
// points once).
TPointsSet GetVerticalCrossPoints(const TOLines& o, double X);
// The part of the object between the vertical lines through x1 < x2.
TOLines GetOlinesPartBetweenVerticals(const TOLines& o, double x1, double x2);
