#pragma once
// The start and end of a route form test on the main window: a new project
// with the ribbon commands registered and the route model reading the
// project's pages, as the program installs it; the end puts all of it back
// and empties the page store.
#include "GeometryInstall.h"
#include "alignment/RouteProject.h"
#include "commands/RibbonRegisterCommand.h"
#include "commands/UIRibbonCommandManger.h"
#include "pagestore/PageLineStore.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"

inline void OpenRouteProject(TProjectManager& pm)
{
    MessageRecorder::current()->clear();
    pm.CreateNewProject(QStringLiteral("工程1.zeri"));
    RegisterUIRibbonCommandManger();
    ReigisterUICommand();
    RouteProject::SetPagesProvider([] { return ProjectPagesWithShownPage(); });
}

inline void CloseRouteProject()
{
    RouteProject::SetPagesProvider({});
    UnregisterUIRibbonCommandManger();
    ClearMylinesStore();
}
