#include "RailwayGuiInstall.h"

#include "piers/QHJGWCommands.h"
#include "piers/QiaoDunLiMianP.h"
#include "templates/TieLuLiangTiCommands.h"
#include "templates/TieLuQiaoLiangBuZhiFm.h"
#include "templates/TieLuQiaoLiangJiSuanChengGuoFrm.h"
#include "piers/TieLuPierTypes.h"
#include "piers/TieLuYouxianP.h"
#include "piers/TieluQiaoLiangZongHeP.h"
#include "track/TieLuFm.h"

#include "records/LibraryInstalls.h"

void InstallRailwayGui()
{
    InstallTieLuEditor();
    InstallQHJGWCommands();
    InstallTieLuLiangTiCommands();
    InstallTLQLBuZhiEditor();
    InstallTLQHJiSuanEditor();
    InstallTieLuPierTypes();
    InstallTieluYouxianEditor();
    InstallTieLuQiaoLiangZongHeEditor();
    InstallQiaoDunLiMianEditors();
    NoteLibraryInstalled(QStringLiteral("railway_gui"));
}

void UninstallRailwayGui()
{
    UninstallQiaoDunLiMianEditors();
    UninstallTieLuQiaoLiangZongHeEditor();
    UninstallTieluYouxianEditor();
    UninstallTLQHJiSuanEditor();
    UninstallTLQLBuZhiEditor();
    UninstallTieLuLiangTiCommands();
    UninstallTieLuPierTypes();
    UninstallQHJGWCommands();
    UninstallTieLuEditor();
    NoteLibraryUninstalled(QStringLiteral("railway_gui"));
}
