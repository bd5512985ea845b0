#include "HostInstall.h"

#include "records/LibraryInstalls.h"

#include "project/ProjectManagerEx.h"
#include "services/Serviceinitialize.h"

void InstallHost()
{
    NoteLibraryInstalled(QStringLiteral("host"));
    InitializeHostServices();
    // Creates the program's project manager, which links the kernel's
    // dimension settings to the active page.
    ProjectManager();
}

void UninstallHost()
{
    NoteLibraryUninstalled(QStringLiteral("host"));
    FinalizeHostServices();
}
