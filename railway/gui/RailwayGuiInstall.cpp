#include "RailwayGuiInstall.h"

#include "piers/QHJGWCommands.h"
#include "templates/TieLuLiangTiCommands.h"
#include "track/TieLuFm.h"

#include "records/LibraryInstalls.h"

void InstallRailwayGui()
{
    InstallTieLuEditor();
    InstallQHJGWCommands();
    InstallTieLuLiangTiCommands();
    NoteLibraryInstalled(QStringLiteral("railway_gui"));
}

void UninstallRailwayGui()
{
    UninstallTieLuLiangTiCommands();
    UninstallQHJGWCommands();
    UninstallTieLuEditor();
    NoteLibraryUninstalled(QStringLiteral("railway_gui"));
}
