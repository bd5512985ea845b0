#include "SurveyCommands.h"
#include "SurveyRibbon.h"

#include "projection/GaoSiHuanDaFm.h"
#include "projection/ZuoBiaoZhengFanSuanFm.h"
#include "levelling/ShuiZhunU1.h"
#include "traverse/PinChaFm.h"
#include "traverse/PinChaYanMiFm1.h"

#include "alignment/RouteProject.h"
#include "commands/RibbonDev.h"
#include "commands/RibbonRegisterCommand.h"
#include "commands/UIRibbonCommandManger.h"
#include "edit/OlinesEdit.h"
#include "excel/DataXlsReader.h"
#include "formhost/FormEditorWiring.h"
#include "monitoring/ShiGongConverter.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "templates/TieLuLiangTiMoBanP.h"
#include "plot/PlotLine.h"
#include "records/MessageBox.h"
#include "services/JwExportFuncP.h"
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
    // The page keeps what the user drew: the stored traverse is added to it
    // and the window shows the whole page.
    {
        TPinChaFm form(RibbonWindow());
        form.MyTag = 100;
        form.FormInitialize();
        ShowFormModal(form);
    }
    ResetDrawingModesAndSelection();
}

void RunLineMonitoringTool()
{
    // One placed girder: one design row per segment joint (chainage, top
    // elevation, girder height), built into a segment elevation object on a
    // new page that is not opened.
    const TOLinesSet selected = ExtractSelectedOlinesSetFromMylines();
    if (selected.size() != 2 || selected[1].size() < 2 ||
        selected[1][1].LineGroupUseType != kRailwayPierElevationKind) {
        // No placed girder: the ready-made continuous-girder profile model
        // follows the mouse until a click places it.
        ResetDrawingModesAndSelection();
        TOLinesSet models;
        LoadOlinesSetFromDataXls(QString::fromUtf16(kContinuousGirderModelWorkbook), models);
        if (models.size() > 1 && models[1].size() > 1)
            TPageDataManagerService().AppendOlinesToActivePageOfDraw(models[1], GetOlinesCenterPoint(models[1]));
        return;
    }
    RunFormCommand([&] {
        const TOLines joints =
            TTieLuLiangTi::GetJieDuanDKHOlinesOfLTOlines(selected[1], RouteProject::GetActiveCenterLineOlines());
        if (joints.size() < 2)
            throw TarvolaError(QStringLiteral("所选梁体对象没有节段，无法生成线形监测对象！"));
        TStringGridData design = MonitoringDesignGrid(int(joints.size()) - 1);
        const char* keys[3] = {"DK=", "H=", "LH="};
        for (int r = 1; r < joints.size(); ++r)
            for (int c = 0; c < 3; ++c)
                design.SetCells(c + 1, r, FloatToStr(GetDouble(joints[r].lineStr, QString::fromLatin1(keys[c]), 0)));
        TOLines o = CreateZhuLiangJieDuanZdm(design);
        if (o.size() < 2)
            return;
        SetLineValue(o[1], QStringLiteral("LXL="), 1);
        AppendOlinesSetAsNewPage(TOLinesSet{TOLines(), o});
    });
}

void CommonToolsItemClick(int tag)
{
    if (tag == kLineMonitoringToolTag)
        RunLineMonitoringTool();
    if (tag == kPinChaToolTag)
        RunPinChaTool();
    if (tag == kRigorousTraverseToolTag)
        RunPinChaYanMiTool(RibbonWindow());
    if (tag == kLevellingToolTag)
        RunShuiZhunTool(RibbonWindow());
    if (tag == kGaussToolTag) {
        TGaoSiHuanDaiFm form(RibbonWindow());
        ShowFormModal(form);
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
    RegisterRibbonCollectionItem(kCommonToolsGallery, QStringLiteral("线形监测"), QString(), kLineMonitoringToolTag,
                                 [](quint32, const QString&, int tag, const QString&) { CommonToolsItemClick(tag); });
}

QList<TUICommandDescriptor> SurveyRibbonCommands()
{
    return {UIRibbonCommand(114, QStringLiteral("坐标正反算"), QStringLiteral("coordinates"), SurveyGroups::Other, 3,
                            TUICommandPlace::Small, false, [](quint32) { RunNewZuoBiaoZhengFanSuan(RibbonWindow()); })};
}
