#include "templates/TieLuLiangTiCommands.h"
#include "RailwayRibbon.h"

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

#include <functional>

namespace {
const QString kRegistrar = QStringLiteral("railway.templates");

// A reference-project object made ready by `ready` from the view origin,
// then following the mouse until a click places it.
void PlaceFromViewOrigin(void (*place)(const TUserDefPoint&, TOLines&), const std::function<void(TOLines&)>& ready)
{
    const TObjectDispatchHost& host = ObjectDispatchHost();
    if (host.ResetDrawingModes)
        host.ResetDrawingModes();
    const TUserDefPoint origin{DrawContext().X0, DrawContext().Y0};
    TOLines t;
    place(origin, t);
    if (t.size() < 2)
        return;
    if (ready)
        ready(t);
    if (host.BeginPlacement)
        host.BeginPlacement(t, origin);
}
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
        PlaceFromViewOrigin(PlaceRailwayBeamBodyTemplate, [](TOLines& t) {
            Parse(t[1].lineStr, QStringLiteral("MBName="),
                  GetNoSameValue(kBeamBodyTemplateKind, QStringLiteral("MBName="), QStringLiteral("梁体模板")));
        });
    });
}

void RunTieLuQiaoLiangBuZhiCommand()
{
    RunShowingMessages([] { PlaceFromViewOrigin(PlaceRailwayBridgeLayoutTemplate, {}); });
}

void InstallTieLuLiangTiCommands()
{
    const auto item = [](quint32 id, const QString& caption, const QString& icon, int position,
                         TUIRibbonCommandExecuteEvent onExecute) {
        TUICommandDescriptor d = UIRibbonCommand(id, caption, icon, RailwayGroups::Combined, position,
                                                 TUICommandPlace::MenuItem, false, std::move(onExecute));
        d.Menu = QStringLiteral("铁路桥梁计算");
        return d;
    };
    AddUICommands(kRegistrar, {
                                  item(104, QStringLiteral("桥梁布置方案"), QStringLiteral("bridge-layout"), 2,
                                       [](quint32) { RunTieLuQiaoLiangBuZhiCommand(); }),
                                  item(108, QStringLiteral("梁体模板"), QStringLiteral("beam"), 6,
                                       [](quint32) { RunTieLuLiangTiMoBanCommand(); }),
                              });
}

void UninstallTieLuLiangTiCommands() { RemoveUICommands(kRegistrar); }
