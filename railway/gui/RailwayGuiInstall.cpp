#include "RailwayGuiInstall.h"

#include "piers/QHJGWCommands.h"
#include "track/TieLuFm.h"

#include "records/LibraryInstalls.h"

void InstallRailwayGui()
{
    InstallTieLuEditor();
    InstallQHJGWCommands();
    NoteLibraryInstalled(QStringLiteral("railway_gui"));
}

void UninstallRailwayGui()
{
    UninstallQHJGWCommands();
    UninstallTieLuEditor();
    NoteLibraryUninstalled(QStringLiteral("railway_gui"));
}
