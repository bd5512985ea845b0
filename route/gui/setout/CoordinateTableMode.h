#pragma once
// The coordinate-table pick (commands 115 centre stakes, 116 centre and side
// stakes, 117 points): the mode waits for one click, which places the table
// of the selected objects there. Parameter 30 is the table placement that
// the stake-distance form starts: the click places the pile coordinate table
// of the object it handed over.
#include "mainwindow/DrawingModes.h"

// Keeps the selection; parameter 20, 21 or 22.
void StartCoordinateTableMode(TDrawingModes& modes, int parameter);
void CoordinateTableMouseDown(TDrawingModes& modes, const TUserDefPoint& u);
// Table placement of a stake object's pile coordinate table (parameter 30).
void StartPileTableMode(TDrawingModes& modes, const TOLines& stakeObject);

// The drawing modes' steps of the pick: the click and the pile-table placement.
void FillCoordinateTableForms(TDrawingModes& modes);
// Commands 115, 116 and 117 for one set of drawing modes.
void RegisterCoordinateTableCommands(TDrawingModes& modes);
