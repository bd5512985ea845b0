#include "BridgeInstall.h"

#include "records/LibraryInstalls.h"

void InstallBridge() { NoteLibraryInstalled(QStringLiteral("bridge")); }

void UninstallBridge() { NoteLibraryUninstalled(QStringLiteral("bridge")); }
