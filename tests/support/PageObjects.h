// The objects of the current page of one kind, in store order.
#pragma once

#include "pagestore/PageStoreUpdates.h"

inline TOLinesSet ObjectsOnPage(int kind)
{
    TOLinesSet r;
    const TOLinesSet page = GetMylinesOlinesSet();
    for (qsizetype i = 1; i < page.size(); ++i)
        if (page[i].size() > 1 && page[i][1].LineGroupUseType == kind)
            r.append(page[i]);
    return r;
}
