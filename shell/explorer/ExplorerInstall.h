#pragma once
// The information explorer's place in the program: the explorer window as
// the editor of kind 7800, the renderer of explorer objects and the page
// operations the explorer engine offers plug-ins.
void InstallExplorerGui();
void UninstallExplorerGui();
