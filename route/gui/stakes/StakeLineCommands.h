#pragma once
// The ribbon commands on the selected stake lines of the shown page:
// "桩线反向" (89) turns each to the other side of its route, "桩线对称" (90)
// adds the other side's stake to each and keeps one stake per chainage and
// side among all stake lines of the page.
void FlipSelectedStakeLines();   // 89
void MirrorSelectedStakeLines(); // 90
#include "commands/RibbonRegisterCommand.h"

// Both commands in the plane group of the survey tab, with their handlers.
QList<TUICommandDescriptor> StakeLineRibbonCommands();
// Registers the handlers of StakeLineRibbonCommands.
void RegisterStakeLineCommands();
