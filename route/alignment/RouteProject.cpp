#include "alignment/RouteProject.h"
#include "records/ObjectKinds.h"

#include "records/PropertyText.h"
#include "frames/OlinesFrames.h"
#include "session/Session.h"

#include <cmath>

namespace RouteProject {

namespace {
struct TPagesProviderSlot
{
    TPagesProvider Value;
};

TPagesProvider& Provider() { return SessionSlot<TPagesProviderSlot>().Value; }
} // namespace

void SetPagesProvider(TPagesProvider provider) { Provider() = std::move(provider); }

TOLinesSet GetAllPagesOlinesSetOfUseType(int kind)
{
    TOLinesSet result{TOLines()};
    if (!Provider())
        return result;
    const TOlinesSetSet pages = Provider()();
    for (qsizetype p = 0; p < pages.size(); ++p) {
        for (qsizetype i = 1; i < pages[p].size(); ++i) {
            TOLines o = pages[p][i];
            if (o.size() < 2 || o[1].LineGroupUseType != kind)
                continue;
            o[1].ControlValue = int(p);
            result.append(o);
        }
    }
    return result;
}

TOLinesSet GetOlinesSetInPageRectangles(const TOLinesSet& s)
{
    const TOLinesSet rects = GetAllPagesOlinesSetOfUseType(kRectangleKind);
    TOLinesSet out{TOLines()};
    for (qsizetype r = 1; r < rects.size(); ++r)
        for (qsizetype i = 1; i < s.size(); ++i)
            if (s[i].size() > 1 && s[i][1].ControlValue == rects[r][1].ControlValue &&
                IsOlinesInFrame(s[i], rects[r], false))
                out.append(s[i]);
    return out;
}

TOLines PickOneOlinesByRectangles(const TOLinesSet& s)
{
    if (s.size() == 2)
        return s[1];
    if (s.size() < 2)
        return TOLines();
    const TOLinesSet marked = RouteProject::GetOlinesSetInPageRectangles(s);
    return marked.size() == 2 ? marked[1] : TOLines();
}

TOLinesSet GetAllPagesCenterLines()
{
    const TOLinesSet all = GetAllPagesOlinesSetOfUseType(kRouteCentreLineKind);
    TOLinesSet out{TOLines()};
    for (qsizetype i = 1; i < all.size(); ++i)
        if (std::lround(GetLineValue(all[i][1], QStringLiteral("ZhuiPo="))) != 1)
            out.append(all[i]);
    return out;
}

TOLines GetUniqueOlinesOfUseType(int kind) { return PickOneOlinesByRectangles(GetAllPagesOlinesSetOfUseType(kind)); }

TOLines GetActiveCenterLineOlines() { return PickOneOlinesByRectangles(GetAllPagesCenterLines()); }

} // namespace RouteProject
