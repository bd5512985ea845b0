#include "ShellInstall.h"

#include "commands/UIRibbonCommandManger.h"
#include "kinds/ObjectDispatcher.h"
#include "mainwindow/SteelTubeBrigeSectionFm.h"

void InstallShell()
{
    RegisterUIRibbonCommandManger();
    RegisterSteelTubeBrigeSectionEditor();
}

void UninstallShell()
{
    UnregisterObjectEditor(QStringLiteral("TSteelTubeBrigeSectionFm"));
    UnregisterUIRibbonCommandManger();
}
