#include "TempworksGuiInstall.h"

#include "formwork/MubanFm.h"
#include "members/GouJianGridFrm.h"
#include "sheetpile/GangBanZhuangModelP.h"
#include "wind/FengHeZaiFrm.h"

#include "records/LibraryInstalls.h"

void InstallTempworksGui()
{
    InstallGouJianGridForm();
    InstallFengHeZaiForm();
    InstallGangBanZhuangForm();
    InstallMubanForm();
    NoteLibraryInstalled(QStringLiteral("tempworks_gui"));
}

void UninstallTempworksGui()
{
    UninstallMubanForm();
    UninstallGangBanZhuangForm();
    UninstallFengHeZaiForm();
    UninstallGouJianGridForm();
    NoteLibraryUninstalled(QStringLiteral("tempworks_gui"));
}
