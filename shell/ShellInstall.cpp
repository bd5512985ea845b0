#include "ShellInstall.h"

#include "records/LibraryInstalls.h"

#include "commands/UIRibbonCommandManger.h"
#include "services/JwExportFuncP.h"

void InstallShell()
{
    NoteLibraryInstalled(QStringLiteral("shell"));
    RegisterUIRibbonCommandManger();
    RegisterHostExportServices();
}

void UninstallShell()
{
    NoteLibraryUninstalled(QStringLiteral("shell"));
    UnregisterHostExportServices();
    UnregisterUIRibbonCommandManger();
}
