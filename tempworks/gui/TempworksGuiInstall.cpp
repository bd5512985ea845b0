#include "TempworksGuiInstall.h"

#include "records/LibraryInstalls.h"

void InstallTempworksGui() { NoteLibraryInstalled(QStringLiteral("tempworks_gui")); }

void UninstallTempworksGui() { NoteLibraryUninstalled(QStringLiteral("tempworks_gui")); }
