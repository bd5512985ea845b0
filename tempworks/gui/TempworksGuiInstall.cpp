#include "TempworksGuiInstall.h"

#include "basket/GuaLanFm.h"
#include "bolts/LuoShuanFm.h"
#include "members/GouJianGridFrm.h"
#include "suspendedbox/GangDiaoXiangFm.h"
#include "trestle/GangBianQIaoFm.h"
#include "wind/FengHeZaiFrm.h"

#include "records/LibraryInstalls.h"

void InstallTempworksGui()
{
    InstallGouJianGridForm();
    InstallFengHeZaiForm();
    InstallGangBianQIaoForm();
    InstallLuoShuanForm();
    InstallGuaLanForm();
    InstallGangDiaoXiangForm();
    NoteLibraryInstalled(QStringLiteral("tempworks_gui"));
}

void UninstallTempworksGui()
{
    UninstallGangDiaoXiangForm();
    UninstallGuaLanForm();
    UninstallLuoShuanForm();
    UninstallGangBianQIaoForm();
    UninstallFengHeZaiForm();
    UninstallGouJianGridForm();
    NoteLibraryUninstalled(QStringLiteral("tempworks_gui"));
}
