#include "TempworksGuiInstall.h"

#include "basket/GuaLanFm.h"
#include "members/GouJianGridFrm.h"
#include "suspendedbox/GangDiaoXiangFm.h"
#include "wind/FengHeZaiFrm.h"

#include "records/LibraryInstalls.h"

void InstallTempworksGui()
{
    InstallGouJianGridForm();
    InstallFengHeZaiForm();
    InstallGuaLanForm();
    InstallGangDiaoXiangForm();
    NoteLibraryInstalled(QStringLiteral("tempworks_gui"));
}

void UninstallTempworksGui()
{
    UninstallGangDiaoXiangForm();
    UninstallGuaLanForm();
    UninstallFengHeZaiForm();
    UninstallGouJianGridForm();
    NoteLibraryUninstalled(QStringLiteral("tempworks_gui"));
}
