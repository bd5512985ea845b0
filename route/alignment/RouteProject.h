#pragma once
// How the route model reaches the objects of the open project. The project's
// page store installs a provider of all pages at start-up; tests install
// pages of their own. Without a provider the project has no objects.
#include "records/PubTypes.h"

#include <functional>

namespace RouteProject {

using TPagesProvider = std::function<TOlinesSetSet()>;

// Installs the provider (an empty function removes it).
void SetPagesProvider(TPagesProvider provider);

// The objects of that kind (kind of line 1) on all pages in page order,
// entries from 1; line 1 of each carries its page index in ControlValue.
TOLinesSet GetAllPagesOlinesSetOfUseType(int kind);
// The one object of that kind over all pages; empty unless exactly one exists.
TOLines GetUniqueOlinesOfUseType(int kind);
// The one route centre line (kind 1605, cone-slope lines "ZhuiPo=" 1 left
// out); empty unless exactly one exists.
TOLines GetActiveCenterLineOlines();

} // namespace RouteProject
