#pragma once
// Start-up of the GUI shell, the last library: the ribbon command manager
// service and the editors of object kinds whose forms live in the shell. The
// message box window (InstallMessageBoxWindow) is installed before every
// library, so that each start-up step can show its messages; the wiring of
// one drawing window is done when the window is built (TMainForm).
void InstallShell();
void UninstallShell();
