#include "BridgeGuiInstall.h"

#include "arch/ArchAxisFm.h"
#include "arch/ArchCalculationFm.h"
#include "arch/SteelTubeBridgeFm.h"
#include "piers/PierFm.h"

#include "kinds/ObjectDispatcher.h"
#include "records/LibraryInstalls.h"
#include "segments/BrigeSymbolFm.h"
#include "segments/EleSegFm.h"
#include "tendons/LeaderLineYylFm.h"

void InstallBridgeGui()
{
    NoteLibraryInstalled(QStringLiteral("bridge_gui"));
    InstallEleSegEditor();
    InstallArchAxisEditor();
    InstallArchCalculationEditor();
    InstallPierEditor();
    InstallSteelTubeBridgeTool();
    InstallLeaderLineYylEditor();
    InstallBrigeSymbolEditor();
}

void UninstallBridgeGui()
{
    UnregisterObjectEditor(QStringLiteral("TeleSegFm"));
    UninstallArchAxisEditor();
    UninstallArchCalculationEditor();
    UninstallPierEditor();
    UninstallSteelTubeBridgeTool();
    UninstallLeaderLineYylEditor();
    UninstallBrigeSymbolEditor();
    NoteLibraryUninstalled(QStringLiteral("bridge_gui"));
}
