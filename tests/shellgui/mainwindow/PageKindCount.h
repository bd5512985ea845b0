#pragma once
// How many objects of a kind the shown page holds.
#include "pagestore/PageStoreUpdates.h"

inline int CountOfKind(int kind)
{
    int n = 0;
    const TOLinesSet page = GetMylinesOlinesSet();
    for (qsizetype i = 1; i < page.size(); ++i)
        n += page[i].size() > 1 && page[i][1].LineGroupUseType == kind;
    return n;
}
