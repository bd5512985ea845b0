#pragma once
// Ribbon command 91 "桥涵结构物": the selected objects become bridge and
// culvert structures.
void RunQHJGWCommand();
void InstallQHJGWCommands();
void UninstallQHJGWCommands();
