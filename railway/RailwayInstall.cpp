#include "RailwayInstall.h"

#include "piers/QHJGWClass.h"
#include "piers/TieLuMoBan.h"
#include "templates/TieLuQiaoLiangBuZhi.h"

#include "kinds/ObjectRenderDispatch.h"
#include "records/LibraryInstalls.h"

void InstallRailway()
{
    RegisterObjectRenderer(QStringLiteral("Show7649Olines"), TQHJGWClass::Show7649Olines);
    RegisterObjectRenderer(QStringLiteral("ShowMoBanOlines"), TTieLuMoBan::ShowMoBanOlines);
    RegisterObjectRenderer(QStringLiteral("Show7650OLines"), TTLQLBuZhi::Show7650OLines);
    RegisterTieLuMoBanService();
    NoteLibraryInstalled(QStringLiteral("railway"));
}

void UninstallRailway()
{
    UnregisterObjectRenderer(QStringLiteral("Show7649Olines"));
    UnregisterObjectRenderer(QStringLiteral("ShowMoBanOlines"));
    UnregisterObjectRenderer(QStringLiteral("Show7650OLines"));
    UnregisterTieLuMoBanService();
    NoteLibraryUninstalled(QStringLiteral("railway"));
}
