#include "lines/SpanIndex.h"

void TSpanIndex::Add(qsizetype id, double left, double right)
{
    if (!std::isfinite(left) || !std::isfinite(right)) {
        m_notFinite.push_back(id);
        return;
    }
    m_byLeft.emplace_back(left, id);
    m_widest = std::max(m_widest, right - left);
}

void TSpanIndex::Seal() { std::sort(m_byLeft.begin(), m_byLeft.end()); }
