#include "BridgeGuiInstall.h"

#include "records/LibraryInstalls.h"

void InstallBridgeGui() { NoteLibraryInstalled(QStringLiteral("bridge_gui")); }

void UninstallBridgeGui() { NoteLibraryUninstalled(QStringLiteral("bridge_gui")); }
