#include "TempworksGuiInstall.h"

#include "bolts/LuoShuanFm.h"
#include "members/GouJianGridFrm.h"
#include "trestle/GangBianQIaoFm.h"
#include "wind/FengHeZaiFrm.h"

#include "records/LibraryInstalls.h"

void InstallTempworksGui()
{
    InstallGouJianGridForm();
    InstallFengHeZaiForm();
    InstallGangBianQIaoForm();
    InstallLuoShuanForm();
    NoteLibraryInstalled(QStringLiteral("tempworks_gui"));
}

void UninstallTempworksGui()
{
    UninstallLuoShuanForm();
    UninstallGangBianQIaoForm();
    UninstallFengHeZaiForm();
    UninstallGouJianGridForm();
    NoteLibraryUninstalled(QStringLiteral("tempworks_gui"));
}
