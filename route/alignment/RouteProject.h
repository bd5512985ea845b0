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
// The objects of s (gathered by GetAllPagesOlinesSetOfUseType) lying wholly
// inside a rectangle object (kind 3) of their own page, once per rectangle.
TOLinesSet GetOlinesSetInPageRectangles(const TOLinesSet& s);
// The one object left of s: s itself when it holds one object, else the
// objects inside rectangles when exactly one is; empty otherwise.
TOLines PickOneOlinesByRectangles(const TOLinesSet& s);
// The route centre lines (kind 1605) of all pages without the cone-slope
// axes ("ZhuiPo=" 1).
TOLinesSet GetAllPagesCenterLines();
// The one object of that kind over all pages (several: the one marked by a
// drawn rectangle around it on its page); empty otherwise.
TOLines GetUniqueOlinesOfUseType(int kind);
// The one route centre line, picked the same way among the centre lines
// without cone-slope axes; empty otherwise.
TOLines GetActiveCenterLineOlines();

} // namespace RouteProject
