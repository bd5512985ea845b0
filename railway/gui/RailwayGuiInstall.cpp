#include "RailwayGuiInstall.h"
#include "RailwayHelp.h"
#include "RailwayRibbon.h"

#include "piers/QHJGWCommands.h"
#include "templates/BridgeZdmFm.h"
#include "templates/TLLTMBFrm.h"
#include "piers/QiaoDunLiMianP.h"
#include "templates/TieLuLiangTiCommands.h"
#include "templates/TieLuQiaoLiangBuZhiFm.h"
#include "templates/QHJGWFrm.h"
#include "templates/GaoTieBuBanFm.h"
#include "templates/qhBasicFm.h"
#include "templates/TieLuQiaoLiangJCPMmobanFm.h"
#include "templates/TieLuQiaoLiangJiSuanChengGuoFrm.h"
#include "piers/TieLuPierTypes.h"
#include "piers/TieLuYouxianP.h"
#include "piers/TieluQiaoLiangZongHeP.h"
#include "track/TieLuFm.h"

#include "records/LibraryInstalls.h"

void InstallRailwayGui()
{
    RegisterHelpSection(kRailwayHelp);
    AddUIRibbonGroups(QStringLiteral("railway_gui"), {RailwayGroups::Plane, RailwayGroups::Combined});
    InstallTieLuEditor();
    InstallQHJGWCommands();
    InstallTieLuLiangTiCommands();
    InstallTLQLBuZhiEditor();
    InstallTLQHJiSuanEditor();
    InstallTLQLJCPMEditor();
    InstallQHJGWEditor();
    InstallTieLuPierTypes();
    InstallTieluYouxianEditor();
    InstallTLLTMBEditor();
    InstallBridgeZdmEditor();
    InstallGaoTieBuBanEditor();
    InstallqhBasicEditor();
    InstallTieLuQiaoLiangZongHeEditor();
    InstallQiaoDunLiMianEditors();
    NoteLibraryInstalled(QStringLiteral("railway_gui"));
}

void UninstallRailwayGui()
{
    UnregisterHelpSection(kRailwayHelp);
    RemoveUIRibbonGroups(QStringLiteral("railway_gui"));
    UninstallBridgeZdmEditor();
    UninstallTLLTMBEditor();
    UninstallqhBasicEditor();
    UninstallGaoTieBuBanEditor();
    UninstallQiaoDunLiMianEditors();
    UninstallTieLuQiaoLiangZongHeEditor();
    UninstallTieluYouxianEditor();
    UninstallQHJGWEditor();
    UninstallTLQLJCPMEditor();
    UninstallTLQHJiSuanEditor();
    UninstallTLQLBuZhiEditor();
    UninstallTieLuLiangTiCommands();
    UninstallTieLuPierTypes();
    UninstallQHJGWCommands();
    UninstallTieLuEditor();
    NoteLibraryUninstalled(QStringLiteral("railway_gui"));
}
