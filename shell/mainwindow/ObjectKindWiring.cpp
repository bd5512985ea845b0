#include "ObjectKindWiring.h"

#include "ControlStakeFm.h"
#include "CrossSectionFrm.h"
#include "DiMianXianDataFrm.h"
#include "DuanLianFrm.h"
#include "MainUnit.h"
#include "MeasureToolFm.h"
#include "StakeDistanceFm.h"
#include "LuXianZongDuanMianFm.h"
#include "TcParameterFm.h"
#include "JimufaFm.h"
#include "LeaderLineFm.h"
#include "TunelSecFrm.h"
#include "VerticalSectionFrmP.h"
#include "YiBanCrossSectionFrm.h"
#include "kinds/ObjectRenderDispatch.h"

void InstallObjectKinds(TMainForm& form)
{
    InstallPlaneCurveTool(form);
    InstallLeaderLineForm(form);
    InstallRouteEditor(form);
    InstallRoadProfileEditor(form);
    InstallDuanLianEditor(form);
    InstallJimufaForm(form);
    InstallVerticalSectionEditor(form);
    InstallYiBanCrossSectionEditor(form);
    InstallCrossSectionEditor(form);
    InstallStakeDistanceEditor(form);
    InstallDiMianXianDataEditor(form);
    InstallTunelSecEditor(form);
    InstallControlStakeEditor(form);
    form.SetDrawOlinesSet([](TCanvas& c, const TOLinesSet& set, bool isBmp) { DrawOlinesSet(c, set, isBmp); });
    form.SetDrawLinesStore(
        [](TCanvas& c, const TLines& store, int* elementLines) { DrawLinesStore(c, store, elementLines); });
}
