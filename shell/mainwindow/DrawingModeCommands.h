#pragma once
// The commands that switch the drawing window's modes, registered in the
// command table for one set of drawing modes.
class TDrawingModes;

void RegisterDrawingModeCommands(TDrawingModes& modes);
// Takes the commands and host actions registered for Modes away again (its
// destructor does, so none outlives it).
void UnregisterDrawingModeCommands(const TDrawingModes& modes);
