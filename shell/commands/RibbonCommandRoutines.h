#pragma once
// The command routines of the shell that are built into the program, and
// their registration in the command table.
void RegisterShellCommandRoutines();
