#include "TempworksInstall.h"

#include "records/LibraryInstalls.h"

void InstallTempworks() { NoteLibraryInstalled(QStringLiteral("tempworks")); }

void UninstallTempworks() { NoteLibraryUninstalled(QStringLiteral("tempworks")); }
