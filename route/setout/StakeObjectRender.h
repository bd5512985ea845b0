#pragma once
// Renderers of the point coordinate mark (kind 1919) and of the stake
// objects placed along a route (411 abutment, 412 pile, 413 and 414
// culverts), and the pile coordinate table of a stake object.
#include "records/PubTypes.h"

#include <QString>

class TCanvas;

// "K" + "lich=" + "+" + "mi=" rounded to 3 decimals, as stored (no carry).
QString StakeObjectChainageText(const TLine& head);
// The label of a point coordinate mark; empty when it shows none.
QString PointCoordinateMarkLabel(const TOLines& o);

void DrawPointCoordinateMarkOlines(TCanvas& canvas, const TOLines& o);
void DrawStakeObjectOlines(TCanvas& canvas, const TOLines& o);
void DrawAbutmentOlines(TCanvas& canvas, const TOLines& o);

// The rows of the pile table (1-based as the setting-out tables).
QList<QStringList> PileCoordinateRows(const TOLines& stakeObject);
// Draws the table and its block top-left at the insertion point and appends
// them to the current page as one object, which it returns.
TOLines CreatePileCoordinateTableOlines(const TUserDefPoint& insert, const TOLines& stakeObject);
