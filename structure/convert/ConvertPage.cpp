#include "ConvertPage.h"

#include "pagestore/PageStoreUpdates.h"

void RemoveConvertedSources(const TOLinesSet& selected, const TOLines& merged)
{
    const TPageStoreRollback keepPage;
    if (selected.size() > 1)
        DeleteOlinesSetFromMylines(selected);
    else if (merged.size() > 1)
        DeleteMylinesOlinesOfLine(merged[1]);
}
