#pragma once
// The information explorer's place in the program: the explorer window as
// the editor of kind 7800, the renderer of explorer objects and the page
// operations the explorer engine offers plug-ins.
#include "forms/DialogSupport.h"

// The section of the program's help page that the explorer opens.
inline constexpr THelpSection kExplorerHelp{"explorer", "explorer", u"资源管理器"};

void InstallExplorerGui();
void UninstallExplorerGui();
