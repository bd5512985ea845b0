#include "ShellInstall.h"

#include "records/LibraryInstalls.h"

#include "commands/UIRibbonCommandManger.h"
#include "explorer/ExplorerInstall.h"
#include "mainwindow/DialogTitleFit.h"
#include "services/JwExportFuncP.h"

void InstallShell()
{
    NoteLibraryInstalled(QStringLiteral("shell"));
    RegisterUIRibbonCommandManger();
    RegisterHostExportServices();
    InstallDialogTitleFit();
    InstallExplorerGui();
}

void UninstallShell()
{
    NoteLibraryUninstalled(QStringLiteral("shell"));
    UninstallExplorerGui();
    UninstallDialogTitleFit();
    UnregisterHostExportServices();
    UnregisterUIRibbonCommandManger();
}
