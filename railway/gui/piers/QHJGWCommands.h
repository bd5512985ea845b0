#pragma once
// Ribbon command 91 "桥涵结构物": the selected objects become bridge and
// culvert structures; without a selection the creation dialog makes a new
// one. Commands 105, 106 and 107 (foundation, pier-body and top-cap
// templates) do the same for railway templates.
void RunQHJGWCommand();
void RunTieLuMoBanCommand(int mbType);
void InstallQHJGWCommands();
void UninstallQHJGWCommands();
