#include "ObjectKindWiring.h"

#include "AppfForm.h"
#include "BridgeFm.h"
#include "CaseSymbolFm.h"
#include "CheZhanZhutiFm.h"
#include "ForceShuXinFm.h"
#include "ForceTransformFm.h"
#include "HzcshFm.h"
#include "InflObjectFm.h"
#include "MainUnit.h"
#include "SanWeiJdFm.h"
#include "PsbLineFm.h"
#include "StrussModelFm.h"
#include "SurveyFormsWiring.h"
#include "LianXuLiangJieDuanFm.h"
#include "LineLoadFm.h"
#include "LiveLoadFm.h"
#include "TieLuFm.h"
#include "ZdmObjectFm.h"
#include "ZuoBiaoZhengFanSuanFm.h"
#include "kinds/ObjectRenderDispatch.h"

void InstallObjectKinds(TMainForm& form)
{
    InstallSurveyForms(form);
    InstallBarWorkbenchForms(form);
    InstallInflObjectForm();
    InstallTieLuEditor(form);
    InstallZuoBiaoZhengFanSuanEditor(form);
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
