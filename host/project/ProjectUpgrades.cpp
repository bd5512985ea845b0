#include "project/ProjectUpgrades.h"

#include <QList>

#include <utility>

namespace {

QList<std::pair<QString, TProjectUpgrade>>& Upgrades()
{
    static QList<std::pair<QString, TProjectUpgrade>> list;
    return list;
}

} // namespace

void RegisterProjectUpgrade(const QString& name, TProjectUpgrade upgrade)
{
    auto& list = Upgrades();
    for (qsizetype i = 0; i < list.size(); ++i)
        if (list[i].first == name) {
            if (upgrade)
                list[i].second = std::move(upgrade);
            else
                list.removeAt(i);
            return;
        }
    if (upgrade)
        list.append({name, std::move(upgrade)});
}

int RunProjectUpgrades(int fileVer, TOlinesSetSet& pages)
{
    int count = 0;
    for (const auto& [name, upgrade] : Upgrades())
        count += upgrade(fileVer, pages);
    return count;
}
