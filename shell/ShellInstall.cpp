#include "ShellInstall.h"

#include "commands/UIRibbonCommandManger.h"
#include "kinds/ObjectDispatcher.h"
#include "mainwindow/SteelTubeBrigeSectionFm.h"
#include "services/JwExportFuncP.h"

void InstallShell()
{
    RegisterUIRibbonCommandManger();
    RegisterSteelTubeBrigeSectionEditor();
    RegisterHostExportServices();
}

void UninstallShell()
{
    UnregisterHostExportServices();
    UnregisterObjectEditor(QStringLiteral("TSteelTubeBrigeSectionFm"));
    UnregisterUIRibbonCommandManger();
}
