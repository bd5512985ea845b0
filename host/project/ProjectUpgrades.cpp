#include "project/ProjectUpgrades.h"

#include "session/Registry.h"
#include "session/Session.h"

namespace {

struct TProjectUpgradeRegistry : TRegistry<QString, TProjectUpgrade>
{};

TProjectUpgradeRegistry& Upgrades() { return SessionSlot<TProjectUpgradeRegistry>(); }

} // namespace

void RegisterProjectUpgrade(const QString& name, TProjectUpgrade upgrade)
{
    if (upgrade)
        Upgrades().Register(name, std::move(upgrade));
    else
        Upgrades().Unregister(name);
}

int RunProjectUpgrades(int fileVer, TOlinesSetSet& pages)
{
    int count = 0;
    Upgrades().ForEach([&](const QString&, const TProjectUpgrade& upgrade) { count += upgrade(fileVer, pages); });
    return count;
}
