#include "TempworksGuiInstall.h"

#include "members/GouJianGridFrm.h"

#include "records/LibraryInstalls.h"

void InstallTempworksGui()
{
    InstallGouJianGridForm();
    NoteLibraryInstalled(QStringLiteral("tempworks_gui"));
}

void UninstallTempworksGui()
{
    UninstallGouJianGridForm();
    NoteLibraryUninstalled(QStringLiteral("tempworks_gui"));
}
