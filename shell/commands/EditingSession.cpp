#include "EditingSession.h"

#include "pagestore/PageStoreUpdates.h"

bool TProjectLineStreamStore::GetLineStream(const TLine& line, QByteArray& bytes, bool& isPicture)
{
    return m_manager.GetStreamOfLine(line, bytes, isPicture);
}

void TProjectLineStreamStore::AppendLineStream(TLine& line, const QByteArray& bytes, bool isPicture)
{
    line.tagD = 0;
    m_manager.AppendStreamToLine(line, &bytes, isPicture);
}

TLineStreamStoreScope::TLineStreamStoreScope(TProjectManager& manager)
    : m_store(manager), m_previous(GetLineStreamStore())
{
    SetLineStreamStore(&m_store);
}

TLineStreamStoreScope::~TLineStreamStoreScope() { SetLineStreamStore(m_previous); }

TOLinesSet ProjectObjectsOfKind(TProjectManager& manager, int kind)
{
    TOLinesSet result{TOLines{}};
    const TPageOlinesSet& pages = manager.PageSetData().pageOlinesSet;
    for (int p = 1; p < pages.size(); ++p) {
        if (p == manager.PageIndex())
            continue;
        for (qsizetype i = 1; i < pages[p].size(); ++i)
            if (pages[p][i].size() > 1 && pages[p][i][1].LineGroupUseType == kind)
                result.append(pages[p][i]);
    }
    const TOLinesSet active = GetMylinesOlinesSetWhere([kind](const TLine& l) { return l.LineGroupUseType == kind; });
    for (qsizetype i = 1; i < active.size(); ++i)
        result.append(active[i]);
    return result;
}
