#include "SurveyCommands.h"

#include "RibbonDev.h"
#include "RibbonRegisterCommand.h"
#include "UIRibbonCommandManger.h"

#include "mainwindow/ZuoBiaoZhengFanSuanFm.h"
#include "projection/GaoSiHuanDaFm.h"
#include "traverse/PinChaFm.h"
#include "pagestore/PageLineStore.h"
#include "plot/PlotLine.h"
#include "records/MessageBox.h"
#include "services/QPluginsEx.h"
#include "services/TarvolaObjectTypeListP.h"

namespace {
constexpr quint32 kCommonToolsGallery = 118;
constexpr int kPlaneCurveToolTag = 1;
constexpr int kPinChaToolTag = 2;
constexpr int kGaussToolTag = 5;
constexpr int kRailAdjustToolTag = 6;
} // namespace

void RunPinChaTool()
{
    // The page is emptied only when the form stores its traverse: closing the
    // form without a result leaves the page as it was.
    bool clearPage = false;
    if (GetMylinesGroupCount() > 0) {
        const int answer =
            ShowMessageBox(QStringLiteral("建议：在操作此命令前，先删除当前页面中所有图形对象，是否刪除所有对象？"),
                           MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDCANCEL)
            return;
        clearPage = answer == IDYES;
    }
    TPinChaStoreHandler store = SetPinChaStoreHandler({});
    SetPinChaStoreHandler([store, clearPage](const TOLines& object, const TOLines& replaced) {
        if (!store)
            return false;
        if (!clearPage)
            return store(object, replaced);
        const TLines before = Mylines();
        ClearMylinesStore();
        if (store(object, TOLines()))
            return true;
        Mylines() = before;
        return false;
    });
    {
        TPinChaFm form(RibbonWindow());
        form.MyTag = 100;
        form.FormInitialize();
        ShowSurveyFormModal(form);
    }
    SetPinChaStoreHandler(store);
    ResetDrawingModesAndSelection();
}

TCommonToolsHooks& CommonToolsHooks()
{
    static TCommonToolsHooks hooks;
    return hooks;
}

void CommonToolsItemClick(int tag)
{
    if (tag == kPlaneCurveToolTag && CommonToolsHooks().PlaneCurveTool)
        CommonToolsHooks().PlaneCurveTool();
    if (tag == kPinChaToolTag)
        RunPinChaTool();
    if (tag == kGaussToolTag) {
        TGaoSiHuanDaiFm form(RibbonWindow());
        ShowSurveyFormModal(form);
    }
    // The rail adjustment form of its plug-in; nothing when no module offers it.
    if (tag == kRailAdjustToolTag)
        if (const auto form = GetServiceByPathAndIID<IQFormService>(QStringLiteral("/Services/Survey/VeldmarForm")))
            form->ShowModal();
}

void RegisterCommonToolsList()
{
    RegisterRibbonCollectionItem(kCommonToolsGallery, QStringLiteral("平曲线计算"), QString(), kPlaneCurveToolTag,
                                 [](quint32, const QString&, int tag, const QString&) { CommonToolsItemClick(tag); });
    RegisterRibbonCollectionItem(kCommonToolsGallery, QStringLiteral("导线近似平差"), QString(), kPinChaToolTag,
                                 [](quint32, const QString&, int tag, const QString&) { CommonToolsItemClick(tag); });
    RegisterRibbonCollectionItem(kCommonToolsGallery, QStringLiteral("高斯坐标换算"), QString(), kGaussToolTag,
                                 [](quint32, const QString&, int tag, const QString&) { CommonToolsItemClick(tag); });
    RegisterRibbonCollectionItem(kCommonToolsGallery, QStringLiteral("轨道模拟调整"), QString(), kRailAdjustToolTag,
                                 [](quint32, const QString&, int tag, const QString&) { CommonToolsItemClick(tag); });
}

void RegisterSurveyCommands()
{
    RegisterTableCommand(114, [](quint32) { RunNewZuoBiaoZhengFanSuan(RibbonWindow()); });
}
