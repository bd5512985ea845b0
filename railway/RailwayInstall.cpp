#include "RailwayInstall.h"

#include "piers/QHJGWClass.h"
#include "piers/TieLuMoBan.h"

#include "kinds/ObjectRenderDispatch.h"
#include "records/LibraryInstalls.h"

void InstallRailway()
{
    RegisterObjectRenderer(QStringLiteral("Show7649Olines"), TQHJGWClass::Show7649Olines);
    RegisterObjectRenderer(QStringLiteral("ShowMoBanOlines"), TTieLuMoBan::ShowMoBanOlines);
    RegisterTieLuMoBanService();
    NoteLibraryInstalled(QStringLiteral("railway"));
}

void UninstallRailway()
{
    UnregisterObjectRenderer(QStringLiteral("Show7649Olines"));
    UnregisterObjectRenderer(QStringLiteral("ShowMoBanOlines"));
    UnregisterTieLuMoBanService();
    NoteLibraryUninstalled(QStringLiteral("railway"));
}
