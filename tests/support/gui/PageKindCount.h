#pragma once
// How many objects of a kind the shown page holds, and the first of them.
#include "pagestore/PageStoreUpdates.h"

inline int CountOfKind(int kind)
{
    int n = 0;
    const TOLinesSet page = GetMylinesOlinesSet();
    for (qsizetype i = 1; i < page.size(); ++i)
        n += page[i].size() > 1 && page[i][1].LineGroupUseType == kind;
    return n;
}

// The first object of the kind on the shown page (empty when none).
inline TOLines PageObjectOfKind(int kind)
{
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && o[1].LineGroupUseType == kind)
            return o;
    return {};
}
