#pragma once
// Puts the editing commands into the running drawing window: registers their
// command ids, takes the mouse events of the edit modes before the drawing
// modes see them, finishes indicator and boundary lines on a double click,
// and gives the page tree its page actions and context menu.
class TMainFormDrawing;
class TEditingCommands;

// Once, from the drawing window's start-up step, after the window's own
// commands (the editing routines replace the window's save and zoom ids).
TEditingCommands& RegisterEditingCommands(TMainFormDrawing& drawing);
