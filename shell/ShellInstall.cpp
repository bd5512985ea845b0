#include "ShellInstall.h"

#include "records/LibraryInstalls.h"

#include "commands/UIRibbonCommandManger.h"
#include "mainwindow/DialogTitleFit.h"
#include "services/JwExportFuncP.h"

void InstallShell()
{
    NoteLibraryInstalled(QStringLiteral("shell"));
    RegisterUIRibbonCommandManger();
    RegisterHostExportServices();
    InstallDialogTitleFit();
}

void UninstallShell()
{
    NoteLibraryUninstalled(QStringLiteral("shell"));
    UninstallDialogTitleFit();
    UnregisterHostExportServices();
    UnregisterUIRibbonCommandManger();
}
