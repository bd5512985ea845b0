#include "BridgeGuiInstall.h"

#include "kinds/ObjectDispatcher.h"
#include "records/LibraryInstalls.h"
#include "segments/EleSegFm.h"

void InstallBridgeGui()
{
    NoteLibraryInstalled(QStringLiteral("bridge_gui"));
    InstallEleSegEditor();
}

void UninstallBridgeGui()
{
    UnregisterObjectEditor(QStringLiteral("TeleSegFm"));
    NoteLibraryUninstalled(QStringLiteral("bridge_gui"));
}
