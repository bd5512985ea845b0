#include "ObjectKindWiring.h"

#include "ControlStakeFm.h"
#include "CrossSectionFrm.h"
#include "DiMianXianDataFrm.h"
#include "DuanLianFrm.h"
#include "MainUnit.h"
#include "MeasureToolFm.h"
#include "StakeDistanceFm.h"
#include "SurveyFormsWiring.h"
#include "LuXianZongDuanMianFm.h"
#include "TcParameterFm.h"
#include "JimufaFm.h"
#include "LeaderLineFm.h"
#include "TieLuFm.h"
#include "TunelSecFrm.h"
#include "VerticalSectionFrmP.h"
#include "YiBanCrossSectionFrm.h"
#include "ZuoBiaoZhengFanSuanFm.h"
#include "kinds/ObjectRenderDispatch.h"

void InstallObjectKinds(TMainForm& form)
{
    InstallSurveyForms(form);
    InstallPlaneCurveTool(form);
    InstallLeaderLineForm(form);
    InstallRouteEditor(form);
    InstallRoadProfileEditor(form);
    InstallDuanLianEditor(form);
    InstallJimufaForm(form);
    InstallTieLuEditor(form);
    InstallVerticalSectionEditor(form);
    InstallYiBanCrossSectionEditor(form);
    InstallCrossSectionEditor(form);
    InstallStakeDistanceEditor(form);
    InstallDiMianXianDataEditor(form);
    InstallZuoBiaoZhengFanSuanEditor(form);
    InstallTunelSecEditor(form);
    InstallControlStakeEditor(form);
    form.SetDrawOlinesSet([](TCanvas& c, const TOLinesSet& set, bool isBmp) { DrawOlinesSet(c, set, isBmp); });
    form.SetDrawLinesStore(
        [](TCanvas& c, const TLines& store, int* elementLines) { DrawLinesStore(c, store, elementLines); });
}
