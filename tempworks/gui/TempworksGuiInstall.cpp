#include "TempworksGuiInstall.h"

#include "members/GouJianGridFrm.h"
#include "trestle/GangBianQIaoFm.h"
#include "wind/FengHeZaiFrm.h"

#include "records/LibraryInstalls.h"

void InstallTempworksGui()
{
    InstallGouJianGridForm();
    InstallFengHeZaiForm();
    InstallGangBianQIaoForm();
    NoteLibraryInstalled(QStringLiteral("tempworks_gui"));
}

void UninstallTempworksGui()
{
    UninstallGangBianQIaoForm();
    UninstallFengHeZaiForm();
    UninstallGouJianGridForm();
    NoteLibraryUninstalled(QStringLiteral("tempworks_gui"));
}
