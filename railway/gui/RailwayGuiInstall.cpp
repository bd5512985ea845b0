#include "RailwayGuiInstall.h"

#include "piers/QHJGWCommands.h"
#include "piers/TieLuPierTypes.h"
#include "track/TieLuFm.h"

#include "records/LibraryInstalls.h"

void InstallRailwayGui()
{
    InstallTieLuEditor();
    InstallQHJGWCommands();
    InstallTieLuPierTypes();
    NoteLibraryInstalled(QStringLiteral("railway_gui"));
}

void UninstallRailwayGui()
{
    UninstallTieLuPierTypes();
    UninstallQHJGWCommands();
    UninstallTieLuEditor();
    NoteLibraryUninstalled(QStringLiteral("railway_gui"));
}
