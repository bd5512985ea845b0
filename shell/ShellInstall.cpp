#include "ShellInstall.h"

#include "records/LibraryInstalls.h"

#include "commands/UIRibbonCommandManger.h"
#include "kinds/ObjectDispatcher.h"
#include "mainwindow/SteelTubeBrigeSectionFm.h"
#include "services/JwExportFuncP.h"

void InstallShell()
{
    NoteLibraryInstalled(QStringLiteral("shell"));
    RegisterUIRibbonCommandManger();
    RegisterSteelTubeBrigeSectionEditor();
    RegisterHostExportServices();
}

void UninstallShell()
{
    NoteLibraryUninstalled(QStringLiteral("shell"));
    UnregisterHostExportServices();
    UnregisterObjectEditor(QStringLiteral("TSteelTubeBrigeSectionFm"));
    UnregisterUIRibbonCommandManger();
}
