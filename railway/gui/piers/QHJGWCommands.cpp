#include "piers/QHJGWCommands.h"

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
    AddUICommandRegistrar(kRegistrar, [] {
        RegisterTableCommand(91, [](quint32) { RunQHJGWCommand(); });
        RegisterTableCommand(105, [](quint32) { RunTieLuMoBanCommand(1); });
        RegisterTableCommand(106, [](quint32) { RunTieLuMoBanCommand(2); });
        RegisterTableCommand(107, [](quint32) { RunTieLuMoBanCommand(3); });
    });
}

void UninstallQHJGWCommands() { RemoveUICommandRegistrar(kRegistrar); }
