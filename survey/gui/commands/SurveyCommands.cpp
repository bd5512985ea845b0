#include "SurveyCommands.h"

#include "projection/GaoSiHuanDaFm.h"
#include "projection/ZuoBiaoZhengFanSuanFm.h"
#include "levelling/ShuiZhunU1.h"
#include "traverse/PinChaFm.h"
#include "traverse/PinChaYanMiFm1.h"

#include "commands/RibbonDev.h"
#include "commands/RibbonRegisterCommand.h"
#include "commands/UIRibbonCommandManger.h"
#include "pagestore/PageLineStore.h"
#include "plot/PlotLine.h"
#include "records/MessageBox.h"
#include "services/QPluginsEx.h"
#include "services/TarvolaObjectTypeListP.h"
#include "session/Session.h"

namespace {
constexpr quint32 kCommonToolsGallery = 118;
constexpr int kPinChaToolTag = 2;
constexpr int kGaussToolTag = 5;
constexpr int kRailAdjustToolTag = 6;
constexpr int kRigorousTraverseToolTag = 3;
constexpr int kLevellingToolTag = 4;
constexpr int kLineMonitoringToolTag = 7;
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

void CommonToolsItemClick(int tag)
{
    if (tag == kPinChaToolTag)
        RunPinChaTool();
    if (tag == kRigorousTraverseToolTag)
        RunPinChaYanMiTool(RibbonWindow());
    if (tag == kLevellingToolTag)
        RunShuiZhunTool(RibbonWindow());
    if (tag == kGaussToolTag) {
        TGaoSiHuanDaiFm form(RibbonWindow());
        ShowSurveyFormModal(form);
    }
    // The rail adjustment form of its plug-in; the user is told when no
    // module offers it.
    if (tag == kRailAdjustToolTag) {
        const QString path = QStringLiteral("/Services/Survey/VeldmarForm");
        if (const auto form = GetServiceByPathAndIID<IQFormService>(path))
            form->ShowModal();
        else
            ShowMessageBox(QStringLiteral("“轨道模拟调整”所需的插件模块没有安装（未找到服务%1），无法打开。").arg(path),
                           MB_OK | MB_ICONWARNING);
    }
}

void RegisterCommonToolsList()
{
    RegisterRibbonCollectionItem(kCommonToolsGallery, QStringLiteral("导线近似平差"), QString(), kPinChaToolTag,
                                 [](quint32, const QString&, int tag, const QString&) { CommonToolsItemClick(tag); });
    RegisterRibbonCollectionItem(kCommonToolsGallery, QStringLiteral("导线严密平差"), QString(),
                                 kRigorousTraverseToolTag,
                                 [](quint32, const QString&, int tag, const QString&) { CommonToolsItemClick(tag); });
    RegisterRibbonCollectionItem(kCommonToolsGallery, QStringLiteral("水准网平差"), QString(), kLevellingToolTag,
                                 [](quint32, const QString&, int tag, const QString&) { CommonToolsItemClick(tag); });
    RegisterRibbonCollectionItem(kCommonToolsGallery, QStringLiteral("高斯坐标换算"), QString(), kGaussToolTag,
                                 [](quint32, const QString&, int tag, const QString&) { CommonToolsItemClick(tag); });
    RegisterRibbonCollectionItem(kCommonToolsGallery, QStringLiteral("轨道模拟调整"), QString(), kRailAdjustToolTag,
                                 [](quint32, const QString&, int tag, const QString&) { CommonToolsItemClick(tag); });
    // The line monitoring form is not built in yet: its item holds its
    // place, disabled.
    RegisterRibbonCollectionPlaceholder(kCommonToolsGallery, QStringLiteral("线形监测"), kLineMonitoringToolTag,
                                        kFormNotInstalled);
}

void RegisterSurveyCommands()
{
    RegisterTableCommand(114, [](quint32) { RunNewZuoBiaoZhengFanSuan(RibbonWindow()); });
}
