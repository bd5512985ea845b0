#include "RailwayInstall.h"

#include "piers/QHJGWClass.h"

#include "kinds/ObjectRenderDispatch.h"
#include "records/LibraryInstalls.h"

void InstallRailway()
{
    RegisterObjectRenderer(QStringLiteral("Show7649Olines"), TQHJGWClass::Show7649Olines);
    NoteLibraryInstalled(QStringLiteral("railway"));
}

void UninstallRailway()
{
    UnregisterObjectRenderer(QStringLiteral("Show7649Olines"));
    NoteLibraryUninstalled(QStringLiteral("railway"));
}
