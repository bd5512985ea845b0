#pragma once
// The calculation sheets of an adjusted traverse in the classical layout of
// two sheet rows per station (sides straddling their two end points): the
// connecting and the closed traverse with their check block, the open
// traverse without. Written to the output workbook and opened with the
// desktop's spreadsheet program.
#include "traverse/PinChaCalc.h"
#include "workbook/Workbook.h"

#include <QDate>

// The sheets of the adjustment r of the input in; coordDecimals rounds the
// adjusted coordinates of the connecting and the closed sheet. Every cell is
// text. The coordinates of A show the typed texts of the input.
TWorkSheet ConnectingTraverseSheet(const TPinChaInput& in, const TPinChaResult& r, int coordDecimals,
                                   const QDate& today);
TWorkSheet ClosedTraverseSheet(const TPinChaInput& in, const TPinChaResult& r, int coordDecimals, const QDate& today);
TWorkSheet OpenTraverseSheet(const TPinChaInput& in, const TPinChaResult& r, const QDate& today);

// Writes the sheet as the output workbook (replacing what it held) and opens
// it. Raises TarvolaError when the file cannot be written (nothing is
// opened then) or when no program can open it.
void ShowTraverseSheet(const TWorkSheet& sheet);
