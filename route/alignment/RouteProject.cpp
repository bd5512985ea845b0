#include "alignment/RouteProject.h"
#include "records/ObjectKinds.h"

#include "records/PropertyText.h"

#include <cmath>

namespace RouteProject {

namespace {
TPagesProvider& Provider()
{
    static TPagesProvider provider;
    return provider;
}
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

TOLines GetUniqueOlinesOfUseType(int kind)
{
    const TOLinesSet all = GetAllPagesOlinesSetOfUseType(kind);
    return all.size() == 2 ? all[1] : TOLines();
}

TOLines GetActiveCenterLineOlines()
{
    const TOLinesSet all = GetAllPagesOlinesSetOfUseType(kRouteCentreLineKind);
    TOLines found;
    int count = 0;
    for (qsizetype i = 1; i < all.size(); ++i) {
        if (std::lround(GetLineValue(all[i][1], QStringLiteral("ZhuiPo="))) == 1)
            continue;
        found = all[i];
        ++count;
    }
    return count == 1 ? found : TOLines();
}

} // namespace RouteProject
