#include "RailwayInstall.h"

#include "piers/QHJGWClass.h"
#include "piers/TieLuMoBan.h"
#include "templates/TieLuQiaoLiangBuZhi.h"
#include "templates/TieLuQiaoLiangJiSuanChengGuoP.h"

#include "kinds/ObjectRenderDispatch.h"
#include "records/LibraryInstalls.h"

void InstallRailway()
{
    RegisterObjectRenderer(QStringLiteral("Show7649Olines"), TQHJGWClass::Show7649Olines);
    RegisterObjectRenderer(QStringLiteral("ShowMoBanOlines"), TTieLuMoBan::ShowMoBanOlines);
    RegisterObjectRenderer(QStringLiteral("Show7650OLines"), TTLQLBuZhi::Show7650OLines);
    RegisterObjectRenderer(QStringLiteral("Show7660Olines"), TTLQLJSCG::Show7660Olines);
    RegisterObjectRenderer(QStringLiteral("Show7661Olines"), TTLQLJSCG::Show7661Olines);
    RegisterTieLuMoBanService();
    NoteLibraryInstalled(QStringLiteral("railway"));
}

void UninstallRailway()
{
    UnregisterObjectRenderer(QStringLiteral("Show7649Olines"));
    UnregisterObjectRenderer(QStringLiteral("ShowMoBanOlines"));
    UnregisterObjectRenderer(QStringLiteral("Show7650OLines"));
    UnregisterObjectRenderer(QStringLiteral("Show7660Olines"));
    UnregisterObjectRenderer(QStringLiteral("Show7661Olines"));
    UnregisterTieLuMoBanService();
    NoteLibraryUninstalled(QStringLiteral("railway"));
}
