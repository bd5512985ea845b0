#include "TempworksGuiInstall.h"

#include "members/GouJianGridFrm.h"
#include "wind/FengHeZaiFrm.h"

#include "records/LibraryInstalls.h"

void InstallTempworksGui()
{
    InstallGouJianGridForm();
    InstallFengHeZaiForm();
    NoteLibraryInstalled(QStringLiteral("tempworks_gui"));
}

void UninstallTempworksGui()
{
    UninstallFengHeZaiForm();
    UninstallGouJianGridForm();
    NoteLibraryUninstalled(QStringLiteral("tempworks_gui"));
}
