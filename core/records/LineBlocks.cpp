#include "records/LineBlocks.h"

#include "records/PubTypes.h"

template <typename T>
void TBlockList<T>::SettleBlock(size_t b) const
{
    Block& blk = m_blocks[b];
    const qsizetype start = m_starts[b];
    T* lines = blk.Lines.data();
    const qsizetype n = blk.Lines.size();
    for (qsizetype k = start == 0 ? 1 : 0; k < n; ++k) {
        lines[k].LineGroupXh += blk.GroupShift;
        if (blk.IndexPending)
            lines[k].ControlValue = int(blk.IndexBase + k);
    }
    blk.Stats.FirstGroup += blk.GroupShift;
    blk.Stats.LastGroup += blk.GroupShift;
    blk.GroupShift = 0;
    blk.IndexPending = false;
}

template <typename T>
void TBlockList<T>::append(const T& line)
{
    if (!m_blocks.empty()) {
        const size_t b = m_blocks.size() - 1;
        Settle(qsizetype(b));
        Block& blk = m_blocks[b];
        // A new block starts only where a new group starts, so that a group's
        // lines stay in one block as they are appended.
        if (blk.Lines.size() < kBlockLines || blk.Lines.last().LineGroupXh == line.LineGroupXh) {
            blk.Lines.append(line);
            blk.Stats.Valid = false;
            ++m_size;
            return;
        }
    }
    m_starts.push_back(m_size);
    m_blocks.push_back(Block{});
    m_blocks.back().Lines.reserve(kBlockLines);
    m_blocks.back().Lines.append(line);
    ++m_size;
}

template <typename T>
void TBlockList<T>::resize(qsizetype n)
{
    n = std::max<qsizetype>(n, 0);
    if (n >= m_size) {
        while (m_size < n)
            append(T{});
        return;
    }
    if (n == 0) {
        clear();
        return;
    }
    const TPlace p = Locate(n - 1);
    m_blocks.resize(p.block + 1);
    m_starts.resize(p.block + 1);
    m_blocks[p.block].Lines.resize(p.offset + 1);
    m_blocks[p.block].Stats.Valid = false;
    m_size = n;
    m_hint = 0;
}

template <typename T>
void TBlockList<T>::remove(qsizetype i, qsizetype n)
{
    n = std::min(n, m_size - i);
    if (n <= 0 || i < 0)
        return;
    // Waiting changes leave element 0 alone: with it gone, another line
    // becomes element 0, so every block's changes are carried out first.
    if (i == 0)
        for (size_t b = 0; b < m_blocks.size(); ++b)
            Settle(qsizetype(b));
    qsizetype left = n;
    TPlace p = Locate(i);
    while (left > 0) {
        Settle(qsizetype(p.block));
        Block& blk = m_blocks[p.block];
        const qsizetype take = std::min(left, blk.Lines.size() - p.offset);
        blk.Lines.remove(p.offset, take);
        blk.Stats.Valid = false;
        left -= take;
        ++p.block;
        p.offset = 0;
    }
    SetBlocks(TakeBlocks());
}

template <typename T>
std::vector<TLineBlock<T>> TBlockList<T>::TakeBlocks()
{
    std::vector<Block> blocks = std::move(m_blocks);
    *this = TBlockList();
    return blocks;
}

template <typename T>
void TBlockList<T>::SetBlocks(std::vector<Block>&& blocks)
{
    m_blocks.clear();
    for (Block& b : blocks)
        if (!b.Lines.isEmpty())
            m_blocks.push_back(std::move(b));
    Reindex();
}

template <typename T>
void TBlockList<T>::Reindex()
{
    m_starts.resize(m_blocks.size());
    m_size = 0;
    for (size_t b = 0; b < m_blocks.size(); ++b) {
        m_starts[b] = m_size;
        m_size += m_blocks[b].Lines.size();
    }
    m_hint = 0;
}

template <typename T>
bool TBlockList<T>::IsSharedWith(const TBlockList& other) const
{
    if (m_size != other.m_size || m_blocks.size() != other.m_blocks.size())
        return false;
    for (size_t b = 0; b < m_blocks.size(); ++b) {
        const Block& x = m_blocks[b];
        const Block& y = other.m_blocks[b];
        if (x.Lines.constData() != y.Lines.constData() || x.Lines.size() != y.Lines.size() ||
            x.GroupShift != y.GroupShift || x.IndexPending != y.IndexPending ||
            (x.IndexPending && x.IndexBase != y.IndexBase))
            return false;
    }
    return true;
}

template <typename T>
qsizetype TBlockList<T>::SharedBlockEnd(const TBlockList& other, qsizetype i) const
{
    if (i < 0 || i >= m_size || i >= other.m_size)
        return i;
    const TPlace a = Locate(i);
    const TPlace b = other.Locate(i);
    const Block& x = m_blocks[a.block];
    const Block& y = other.m_blocks[b.block];
    if (a.offset != b.offset || m_starts[a.block] != other.m_starts[b.block] ||
        x.Lines.constData() != y.Lines.constData() || x.Lines.size() != y.Lines.size() ||
        x.GroupShift != y.GroupShift || x.IndexPending != y.IndexPending ||
        (x.IndexPending && x.IndexBase != y.IndexBase))
        return i;
    return m_starts[a.block] + x.Lines.size();
}

template class TBlockList<TLine>;
