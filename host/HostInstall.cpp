#include "HostInstall.h"

#include "records/LibraryInstalls.h"

#include "project/ProjectManagerEx.h"
#include "services/Serviceinitialize.h"

void InstallHost()
{
    NoteLibraryInstalled(QStringLiteral("host"));
    InitializeHostServices();
    // The program's project manager, made here, and the kernel's dimension
    // settings linked to its active page in the session of this run.
    LinkActivePageDimensionsToProjectManager();
}

void UninstallHost()
{
    NoteLibraryUninstalled(QStringLiteral("host"));
    FinalizeHostServices();
}
