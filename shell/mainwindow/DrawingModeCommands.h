#pragma once
// The commands that switch the drawing window's modes, registered in the
// command table for one set of drawing modes.
class TDrawingModes;

void RegisterDrawingModeCommands(TDrawingModes& modes);
