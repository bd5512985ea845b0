#include "HostInstall.h"

#include "project/ProjectManagerEx.h"
#include "services/Serviceinitialize.h"

void InstallHost()
{
    InitializeHostServices();
    // Creates the program's project manager, which links the kernel's
    // dimension settings to the active page.
    ProjectManager();
}

void UninstallHost() { FinalizeHostServices(); }
