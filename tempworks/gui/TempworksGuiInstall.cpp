#include "TempworksGuiInstall.h"

#include "bolts/LuoShuanFm.h"
#include "members/GouJianGridFrm.h"
#include "wind/FengHeZaiFrm.h"

#include "records/LibraryInstalls.h"

void InstallTempworksGui()
{
    InstallGouJianGridForm();
    InstallFengHeZaiForm();
    InstallLuoShuanForm();
    NoteLibraryInstalled(QStringLiteral("tempworks_gui"));
}

void UninstallTempworksGui()
{
    UninstallLuoShuanForm();
    UninstallFengHeZaiForm();
    UninstallGouJianGridForm();
    NoteLibraryUninstalled(QStringLiteral("tempworks_gui"));
}
