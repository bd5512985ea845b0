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
