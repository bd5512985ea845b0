#include "ObjectKindWiring.h"

#include "AppfForm.h"
#include "BridgeFm.h"
#include "CaseSymbolFm.h"
#include "CheZhanZhutiFm.h"
#include "ControlStakeFm.h"
#include "CrossSectionFrm.h"
#include "DiMianXianDataFrm.h"
#include "DuanLianFrm.h"
#include "ForceShuXinFm.h"
#include "ForceTransformFm.h"
#include "HzcshFm.h"
#include "InflObjectFm.h"
#include "MainUnit.h"
#include "MeasureToolFm.h"
#include "SanWeiJdFm.h"
#include "PsbLineFm.h"
#include "StakeDistanceFm.h"
#include "StrussModelFm.h"
#include "LuXianZongDuanMianFm.h"
#include "TcParameterFm.h"
#include "JimufaFm.h"
#include "LianXuLiangJieDuanFm.h"
#include "LeaderLineFm.h"
#include "LineLoadFm.h"
#include "LiveLoadFm.h"
#include "TunelSecFrm.h"
#include "VerticalSectionFrmP.h"
#include "YiBanCrossSectionFrm.h"
#include "ZdmObjectFm.h"
#include "kinds/ObjectRenderDispatch.h"

void InstallObjectKinds(TMainForm& form)
{
    InstallBarWorkbenchForms(form);
    InstallInflObjectForm();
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
    InstallBridgeDesignForms(form);
    InstallForceTransformForm();
    InstallStrussModelForm(form);
    InstallLineLoadEditor(form);
    InstallLiveLoadEditor(form);
    InstallZdmObjectEditor(form);
    InstallLianXuLiangJieDuanEditor(form);
    InstallCaseSymbolEditor();
    InstallForceShuXinEditor(form);
    InstallSanWeiJdEditor(form);
    InstallHzcshEditor(form);
    InstallCheZhanZhutiEditor(form);
    InstallPsbLineEditor(form);
    form.SetDrawOlinesSet([](TCanvas& c, const TOLinesSet& set, bool isBmp) { DrawOlinesSet(c, set, isBmp); });
    form.SetDrawLinesStore(
        [](TCanvas& c, const TLines& store, int* elementLines) { DrawLinesStore(c, store, elementLines); });
}
