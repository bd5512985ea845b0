#include "TempworksGuiInstall.h"

#include "basket/GuaLanFm.h"
#include "members/GouJianGridFrm.h"
#include "wind/FengHeZaiFrm.h"

#include "records/LibraryInstalls.h"

void InstallTempworksGui()
{
    InstallGouJianGridForm();
    InstallFengHeZaiForm();
    InstallGuaLanForm();
    NoteLibraryInstalled(QStringLiteral("tempworks_gui"));
}

void UninstallTempworksGui()
{
    UninstallGuaLanForm();
    UninstallFengHeZaiForm();
    UninstallGouJianGridForm();
    NoteLibraryUninstalled(QStringLiteral("tempworks_gui"));
}
