#pragma once
// Pier elevations: the side view of a railway pier from the bearing pad down
// to the piles (kind 1619 "桥墩立面对象", placed at the chainage and pier-top
// elevation of every pier of its table), and the database of every pier's
// dimensions that draws and places them (kind 1643 "桥墩立面数据库对象").
//
// The pier body hangs from the pier top's bottom edge: its top edge has the
// pier top's bottom width W2, so the outline has no step when W1 ≠ W2. A
// pile row count of 0 draws no pile.
#include "records/PubTypes.h"
#include "tables/StringGridData.h"

// ---- the elevation object (1619) -------------------------------------------------------

// Its table 1: "序号", "里程", "纵向偏心", "墩顶设计标高", "墩编码".
TStringGridData PierElevationPierGrid(int rows);
// Table 2 from the full circles of the object in line order: point number
// and the circle's code (angle-bracket text), or its number when empty.
TStringGridData PierElevationPointGrid(const TOLines& o);
// The k-th circle gets the code of row k of table 2 (no row: empty).
void ApplyPierElevationPointCodes(TOLines& o, const TStringGridData& points);
// The circles replaced by one of radius 0.04 at the start of line 1 of
// each annotation object, in order.
TOLines ReplacePierElevationPoints(const TOLines& o, const TOLinesSet& annotations);
// A copy of the object per row of table 1 with the midpoint of the top edge
// of its extent on (K + Ze, H) and "StakeDis=" K, "SHAXIS=", "ZE=" Ze on
// line 1. Every row is read first: TarvolaError names a cell that is not a
// number.
TOLinesSet PlacePierElevationCopies(const TOLines& o, const TStringGridData& piers, bool showAxis);

// ---- the database (1643) --------------------------------------------------------------

// Its table: 26 columns of pier code, chainage, elevation, eccentricities
// and the dimensions of pad, cap, pier top, pier body, three pile-cap
// layers and piles.
TStringGridData PierElevationBaseGrid(int rows);
QStringList PierElevationBaseHeadings();
// The elevation drawing of a row, green: the middle of the pad's top edge at
// the origin, every part hanging below the one above, centred on one vertical.
// TarvolaError names an empty or non-numeric dimension and a pile row count
// that is not a whole number from 0.
TOLines GetQiaoDunLiMianOlines(const TStringGridData& base, int row);
// The elevation objects of every row, each pad top on (K + Ze, H), pier code
// in angle brackets and "StakeDis=" K, "SHAXIS=" 0, "ZE=" Ze on line 1.
// All rows are built before any is returned.
TOLinesSet PlacePierElevations(const TStringGridData& base);
// A first database object at p: a rectangle 4 by 0.4 and one row of
// typical dimensions.
TOLines CreateFirstPierElevationBase(const TUserDefPoint& p);
