#include "piers/QHJGWCommands.h"
#include "RailwayRibbon.h"

#include "piers/CreateQiaoHanJieGouWuFrm.h"
#include "piers/QHJGWClass.h"
#include "piers/TieLuMoBan.h"

#include "commands/RibbonRegisterCommand.h"
#include "pagestore/PageLineStore.h"
#include "records/CalcWarnings.h"

namespace {
const QString kRegistrar = QStringLiteral("railway.piers");
} // namespace

void RunQHJGWCommand()
{
    const TOLinesSet selected = ExtractSelectedOlinesSetFromMylines();
    if (selected.size() < 2) {
        RunNewQHJGWFromDialog();
        return;
    }
    RunShowingMessages([&] { TQHJGWClass::ForceSelectedObjectToQHJGW(selected); });
}

void RunTieLuMoBanCommand(int mbType)
{
    const TOLinesSet selected = ExtractSelectedOlinesSetFromMylines();
    if (selected.size() < 2) {
        RunNewTieLuMoBanFromDialog(mbType);
        return;
    }
    RunShowingMessages([&] { TTieLuMoBan::ForceSelectedObjectToTieLuMoBan(selected, mbType); });
}

void InstallQHJGWCommands()
{
    namespace G = RailwayGroups;
    using P = TUICommandPlace;
    const auto templateItem = [](quint32 id, const QString& caption, const QString& icon, int position, int mbType) {
        TUICommandDescriptor d = UIRibbonCommand(id, caption, icon, G::Combined, position, P::MenuItem, false,
                                                 [mbType](quint32) { RunTieLuMoBanCommand(mbType); });
        d.Menu = QStringLiteral("铁路桥梁计算");
        return d;
    };
    AddUICommands(kRegistrar, {
                                  UIRibbonCommand(91, QStringLiteral("桥涵结构物"), QStringLiteral("culvert"), G::Plane,
                                                  8, P::Small, true, [](quint32) { RunQHJGWCommand(); }),
                                  templateItem(105, QStringLiteral("基础模板"), QStringLiteral("foundation"), 3, 1),
                                  templateItem(106, QStringLiteral("墩身模板"), QStringLiteral("pier"), 4, 2),
                                  templateItem(107, QStringLiteral("顶帽模板"), QStringLiteral("pier-cap"), 5, 3),
                              });
}

void UninstallQHJGWCommands() { RemoveUICommands(kRegistrar); }
