#include "RailwayGuiInstall.h"

#include "track/TieLuFm.h"

#include "records/LibraryInstalls.h"

void InstallRailwayGui()
{
    InstallTieLuEditor();
    NoteLibraryInstalled(QStringLiteral("railway_gui"));
}

void UninstallRailwayGui()
{
    UninstallTieLuEditor();
    NoteLibraryUninstalled(QStringLiteral("railway_gui"));
}
