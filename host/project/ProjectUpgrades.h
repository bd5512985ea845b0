#pragma once
// Conversions of objects that project files of older versions keep in forms
// the current editors no longer read. The libraries that own those objects
// register their conversion at start-up; the project manager runs them in
// order on the pages it has read, before the load ends, so the next save
// writes the converted project in the current form.
#include "records/PubTypes.h"

#include <QString>

#include <functional>

// Converts the pages of a file of that version in place; returns how many
// objects it rewrote.
using TProjectUpgrade = std::function<int(int fileVer, TOlinesSetSet& pages)>;

// Registers (or replaces) the conversion of that name; an empty function removes it.
void RegisterProjectUpgrade(const QString& name, TProjectUpgrade upgrade);
// Runs every registered conversion in registration order; returns the
// number of objects rewritten.
int RunProjectUpgrades(int fileVer, TOlinesSetSet& pages);
