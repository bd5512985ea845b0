#include "BridgeGuiInstall.h"
#include "BridgeHelp.h"

#include "arch/ArchAxisFm.h"
#include "arch/ArchCalculationFm.h"
#include "arch/SteelTubeBridgeFm.h"
#include "piers/PierFm.h"

#include "kinds/ObjectDispatcher.h"
#include "records/LibraryInstalls.h"
#include "segments/BridgePlanConversion.h"
#include "segments/BrigeSymbolFm.h"
#include "segments/EleSegFm.h"
#include "tendons/GjEditFm.h"
#include "tendons/LeaderLineYylFm.h"

namespace {
const QString kPartName = QStringLiteral("bridge");
}

void InstallBridgeGui()
{
    RegisterHelpSection(kBridgeHelp);
    NoteLibraryInstalled(QStringLiteral("bridge_gui"));
    InstallEleSegEditor();
    InstallArchAxisEditor();
    InstallArchCalculationEditor();
    InstallPierEditor();
    InstallSteelTubeBridgeTool();
    InstallLeaderLineYylEditor();
    InstallGjEditor();
    InstallBrigeSymbolEditor();
    AddUICommands(kPartName, {BridgePlanConversionCommand()});
}

void UninstallBridgeGui()
{
    UnregisterHelpSection(kBridgeHelp);
    UnregisterObjectEditor(QStringLiteral("TeleSegFm"));
    UninstallArchAxisEditor();
    UninstallArchCalculationEditor();
    UninstallPierEditor();
    UninstallSteelTubeBridgeTool();
    UninstallLeaderLineYylEditor();
    UninstallGjEditor();
    UninstallBrigeSymbolEditor();
    RemoveUICommands(kPartName);
    NoteLibraryUninstalled(QStringLiteral("bridge_gui"));
}
