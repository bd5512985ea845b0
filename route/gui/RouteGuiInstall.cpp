#include "RouteGuiInstall.h"

#include "records/LibraryInstalls.h"

void InstallRouteGui() { NoteLibraryInstalled(QStringLiteral("route_gui")); }

void UninstallRouteGui() { NoteLibraryUninstalled(QStringLiteral("route_gui")); }
