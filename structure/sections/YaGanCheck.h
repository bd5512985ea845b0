#pragma once
// Overall stability of an axially compressed steel member (GB 50017-2003
// 5.1.2): the slenderness about each axis, normalised by sqrt(fy/235), gives
// phi from the table of the chosen section class; the weaker phi turns the
// force into the stress N/(phi·A), compared with the design strength of the
// grade at the section's thickest plate. A solid-web member uses its own
// slendernesses; a lattice member (lacing bars or battens) the equivalent
// slenderness about the virtual axis.
#include "records/PubTypes.h"

#include <QString>
#include <QStringList>

class TYaGanEWordFm;

// The dialog's choices, as its lists and edits give them.
struct TYaGanSettings
{
    int MemberType = 0; // 0 solid web, 1 lattice
    int Material = 0;   // 0 Q235, 1 Q345
    int ClassX = 1;     // 0..3 classes a..d; other indices leave phi at 1
    int ClassY = 1;
    int EndX = 0; // end conditions 0..4 (-1: none chosen)
    int EndY = 0;
    double L = 6;    // m
    double N = 2000; // kN
    double L01 = 0.65;
    double WeakArea = 0;
    bool Lacing = true; // false: battens
};

struct TYaGanResult
{
    QStringList Lines;      // the result window's lines
    bool Completed = false; // false: stopped at a coefficient of 0 ("稳定系数为0！")
    bool Passed = false;
    bool Battens = false;
    // What the Word report restates.
    double l0x = 0, l0y = 0;      // m
    double Ix = 0, Iy = 0, A = 0; // m⁴, m² (as in lines 2 to 4)
    double f = 0, phiX = 0, phiY = 0, phi = 0, sigma = 0, N = 0;
    double lambda1 = 0, l01 = 0, sideA = 0, sideIx = 0, sideIy = 0;
};

// Effective-length factor of an end condition (1 for none or any other index).
double YaGanEndFactor(int index);
// "a类截面" .. "d类截面"; empty for other indices.
QString YaGanClassName(int index);
// Design compressive strength f (MPa) of the grade at the section's thickest plate.
double GetPermitCigMa(const TOLines& section, int material);

// The solid-web check of the member's section object. A section without
// area or second moment stops with a TarvolaError; a coefficient of 0
// (slenderness beyond the tables) warns "稳定系数为0！" and stops after the
// coefficients.
TYaGanResult ShiFuYaGanWenDingJsuan(const TOLines& member, const TYaGanSettings& s);
// The lattice check: `side` is the lacing-bar or batten section object; an
// empty one warns "格构压杆计算时,需要布置缀件的截面！" and gives an empty result.
// Second moments are divided by each section's own "U=".
TYaGanResult GeGouShiYaGanWenDingJsuan(const TOLines& member, const TOLines& side, const TYaGanSettings& s);
// Fills the report form's inputs from a completed check.
void FillYaGanReportInputs(TYaGanEWordFm& fm, const TYaGanResult& r);
