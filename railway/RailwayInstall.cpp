#include "RailwayInstall.h"

#include "records/LibraryInstalls.h"

void InstallRailway() { NoteLibraryInstalled(QStringLiteral("railway")); }

void UninstallRailway() { NoteLibraryUninstalled(QStringLiteral("railway")); }
