#include "templates/TieLuLiangTiCommands.h"

#include "templates/TieLuLiangTiMoBanP.h"

#include "commands/RibbonRegisterCommand.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/ObjectUtils.h"
#include "pagestore/PageLineStore.h"
#include "place/SurveyBuilders.h"
#include "plot/PlotLine.h"
#include "records/CalcWarnings.h"
#include "records/DrawContext.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

namespace {
const QString kRegistrar = QStringLiteral("railway.templates");
} // namespace

void RunTieLuLiangTiMoBanCommand()
{
    const TOLinesSet selected = ExtractSelectedOlinesSetFromMylines();
    RunShowingMessages([&] {
        if (selected.size() > 2)
            throw TarvolaError(QStringLiteral("只能选择一个对象，转换操作失败"));
        if (selected.size() == 2) {
            TTieLuLiangTi::ForceSelectedObjectToTieLuLiangTiMoBan(selected[1]);
            RedrawMainWindow();
            return;
        }
        const TObjectDispatchHost& host = ObjectDispatchHost();
        if (host.ResetDrawingModes)
            host.ResetDrawingModes();
        const TUserDefPoint origin{DrawContext().X0, DrawContext().Y0};
        TOLines t;
        PlaceRailwayBeamBodyTemplate(origin, t);
        if (t.size() < 2)
            return;
        Parse(t[1].lineStr, QStringLiteral("MBName="),
              GetNoSameValue(kBeamBodyTemplateKind, QStringLiteral("MBName="), QStringLiteral("梁体模板")));
        if (host.BeginPlacement)
            host.BeginPlacement(t, origin);
    });
}

void RunTieLuQiaoLiangBuZhiCommand()
{
    RunShowingMessages([&] {
        const TObjectDispatchHost& host = ObjectDispatchHost();
        if (host.ResetDrawingModes)
            host.ResetDrawingModes();
        const TUserDefPoint origin{DrawContext().X0, DrawContext().Y0};
        TOLines t;
        PlaceRailwayBridgeLayoutTemplate(origin, t);
        if (t.size() < 2)
            return;
        if (host.BeginPlacement)
            host.BeginPlacement(t, origin);
    });
}

void InstallTieLuLiangTiCommands()
{
    AddUICommandRegistrar(kRegistrar, [] {
        RegisterTableCommand(104, [](quint32) { RunTieLuQiaoLiangBuZhiCommand(); });
        RegisterTableCommand(108, [](quint32) { RunTieLuLiangTiMoBanCommand(); });
    });
}

void UninstallTieLuLiangTiCommands() { RemoveUICommandRegistrar(kRegistrar); }
