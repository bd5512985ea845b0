#include "DrawnExtents.h"

#include "session/Registry.h"
#include "session/Session.h"

namespace {
struct TDrawnExtentRegistry : TRegistry<int, TDrawnExtentFunc>
{};

TDrawnExtentRegistry& ExtentTable() { return SessionSlot<TDrawnExtentRegistry>(); }
} // namespace

void RegisterDrawnExtent(int kind, TDrawnExtentFunc f) { ExtentTable().Register(kind, std::move(f)); }

void UnregisterDrawnExtent(int kind) { ExtentTable().Unregister(kind); }

bool AddDrawnExtentsOfPage(const TOLinesSet& page, TUserDefRect& extents)
{
    bool any = false;
    for (qsizetype i = 1; i < page.size(); ++i) {
        if (page[i].size() < 2)
            continue;
        if (const TDrawnExtentFunc* f = ExtentTable().Find(page[i][1].LineGroupUseType); f && *f)
            any = (*f)(page[i], extents) || any;
    }
    return any;
}
