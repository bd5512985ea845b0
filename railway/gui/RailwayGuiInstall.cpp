#include "RailwayGuiInstall.h"

#include "records/LibraryInstalls.h"

void InstallRailwayGui() { NoteLibraryInstalled(QStringLiteral("railway_gui")); }

void UninstallRailwayGui() { NoteLibraryUninstalled(QStringLiteral("railway_gui")); }
