#include "RouteInstall.h"

#include "GeometryInstall.h"
#include "alignment/RouteProject.h"
#include "alignment/SurveyServices.h"

void InstallRoute()
{
    InitializeSurveyServices();
    RouteProject::SetPagesProvider([] { return ProjectPagesWithShownPage(); });
}

void UninstallRoute()
{
    RouteProject::SetPagesProvider({});
    FinalizeSurveyServices();
}
