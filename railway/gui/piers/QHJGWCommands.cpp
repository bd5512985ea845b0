#include "piers/QHJGWCommands.h"

#include "piers/QHJGWClass.h"

#include "commands/RibbonRegisterCommand.h"
#include "pagestore/PageLineStore.h"
#include "records/CalcWarnings.h"

namespace {
const QString kRegistrar = QStringLiteral("railway.piers");
} // namespace

void RunQHJGWCommand()
{
    const TOLinesSet selected = ExtractSelectedOlinesSetFromMylines();
    if (selected.size() < 2)
        return;
    RunShowingMessages([&] { TQHJGWClass::ForceSelectedObjectToQHJGW(selected); });
}

void InstallQHJGWCommands()
{
    AddUICommandRegistrar(kRegistrar, [] { RegisterTableCommand(91, [](quint32) { RunQHJGWCommand(); }); });
}

void UninstallQHJGWCommands() { RemoveUICommandRegistrar(kRegistrar); }
