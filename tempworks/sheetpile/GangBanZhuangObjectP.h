#pragma once
// The steel sheet-pile object (kind 1215): a pit between two sheet piles
// with its soil data, the outer-wall pressure table and the waling spacings
// kept in the object. Rebuilding the object, its pressure diagrams, the net
// horizontal pressure at a depth and the waling outline. Lengths m,
// pressures kPa; q1/q2 are kept signed as typed (a negative value pulls).
#include "records/PubTypes.h"

#include <QList>

struct TSheetPileRow
{
    double h = 0, q1 = 0, q2 = 0;
};

struct TSheetPileObjectData
{
    double H = 0, rutuX = 0, W = 0, mcAngle = 0, jdR = 0, CC = 0;
    int TYP = 0, CengN = 1, zhiCount = 1;
    double d[6] = {};
    bool DieJ = false, KLK = false;
    QList<TSheetPileRow> Rows;    // outer-wall pressure table
    QList<double> WalingSpacings; // each below the level above it
};

struct TSheetPileTypeData
{
    double B = 0, T1 = 0, T2 = 0, H = 0, area = 0, W = 0;
};

// Types 0 … 5 of the object's list; TarvolaError for any other.
TSheetPileTypeData GetGangBanZhuangJieMianTeXing(int Typ);
const QStringList& SheetPileObjectTypeNames();

// Ka, Kp = tan²(45° ∓ φ/2) to 3 decimals; returns the passive correction
// coefficient interpolated through φ 10 … 40, 1 outside.
double GetXiuZhengK(double phi, double& Ka, double& Kp);

// Top end (x0, y0) of the right edge of the object's bounding box.
TUserDefPoint SheetPileTopRight(const TOLines& O1215Lines);

// Largest |q1|, |q2| of the table; a table whose pressures are all 0 has no
// diagram scale and is refused with a message.
double SheetPileMaxPressure(const TSheetPileObjectData& d);

// Net horizontal pressure at the depth of pt: outer-wall profile (unscaled)
// plus the (negative) passive line; at a jump of the profile the value just
// below ("PtLccation=" 1) or just above (2) it.
double GetShuiPingYaLi(const TUserDefPoint& pt, const TOLines& O1215Lines, const TSheetPileObjectData& d);

// Diagrams on the object at the drawing scale s (length per kPa).
TOLinesSet CreateSideForceOlinesSet(const TOLines& O1215Lines, const TSheetPileObjectData& d, double s);
TOLines CreatePassiveSoilForceOlines(const TOLines& O1215Lines, const TSheetPileObjectData& d, double s);
TLine GetPassiveValueSoilPOlines(const TOLines& O1215Lines, const TSheetPileObjectData& d);
// Writes "PtLccation=" into O1215Lines line 1 as it goes.
TOLinesSet CreateSideForceOlinesSet2(TOLines& O1215Lines, const TSheetPileObjectData& d, double s2);

// Two lines 0.3 apart per waling level, W wide, from orgPt down.
TOLines GetGangBanZhuangSupportLunKuoOlines(const TUserDefPoint& orgPt, const TSheetPileObjectData& d);

// The object read back: keys of line 1 (0 where missing) and both tables.
TSheetPileObjectData ReadSheetPileObject(const TOLines& O1215Lines);
// The new object at orgPt: piles, keys, the two tables as hidden cells and
// the waling outline.
TOLines BuildSheetPileObject(const TUserDefPoint& orgPt, const TSheetPileObjectData& d);

// Zero point of the net pressure below the pile top o (start of line 1),
// searched down to H + t + 10 with the object's "PtLccation=": the first
// depth at which the pressure leaves the sign it takes below the top (a 0 at
// the top itself does not count). Every change of sign is bracketed from
// depth 0, at steps of 0.2 and on both sides of each row boundary, the pit
// bottom and the toe (between them the pressure is linear), and bisected;
// returns the depth to 4 decimals and the point, or 0 (zeroPt o) when the
// pressure never changes sign.
double GetYaLiZeroPoint(TUserDefPoint& zeroPt, const TOLines& O1215Lines, const TSheetPileObjectData& d);

// The equivalent beam down to the zero point, 15 to the right of the pile:
// the load objects (scale s, length per kPa) first, then the element object
// and its supports (the top waling a fixed hinge, the lower walings and the
// zero point rollers). Tag 100 lays the beam and its loads horizontally.
// Writes "PtLccation=" into O1215Lines; no zero point above the toe is
// refused with a message.
TOLinesSet CreateDengZhiLiang(TOLines& O1215Lines, const TSheetPileObjectData& d, int tag, double s);

// Waling spacings of a layout (0 equal reactions, 1 equal moments) for the
// cantilever span h, and the number of levels whose spacings sum to less
// than the pit depth (the full count when h alone reaches it).
QList<double> SheetPileWalingLayout(double h, int layout, double pitDepth, int& levels);

class TYaGanEWordFm;
// Writes Ka, Kp for φ and the largest cantilever span of the pile top to the
// report opened on fm; [f] 200 MPa, W of the type in cm³/m, γ kN/m³. The span
// h = ∛(6·[f]·W/(γ·Ka)) in consistent units (W in mm³/m gives cm); returns
// it in m to 3 decimals, with Ka (to 2 decimals, as used).
double WriteSheetPileCantileverSpan(TYaGanEWordFm& fm, double gamma, double phi, double W, double& Ka);

// The overturning factor of the form's button at its fixed values (D 5,
// H 13, q 10, c 25, φ 20°, γ 18.5 on both sides): the lines of its text
// report, K last; K returned.
double SheetPileOverturningCheck(QStringList& lines);
