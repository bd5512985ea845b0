#pragma once
// The array of a line store (`TLines::Lines`), kept in blocks of about
// kBlockLines lines so that taking an object out of a page of a million lines
// moves one block instead of the whole page.
//
// It reads and writes like a QList indexed 0..size()-1. Two kinds of change
// can wait in a block until a line of it is read or written: a number added
// to every line's group (`GroupShift`) and every line's ControlValue set to
// its index at the time the change was made (`IndexBase` + place in the
// block). Element 0 of the array, the store's unused placeholder, takes part
// in neither. Blocks share their lines with copies of the array (copy on
// write), so a copy of a page costs one pointer per block.
//
// `Stats` are facts about a block's lines that the page store works out and
// uses to pass over blocks it need not visit; any write to a block drops
// them (Valid false). Main thread only, like the page store.
#include <QList>

#include <algorithm>
#include <vector>

struct TLineBlockStats
{
    bool Valid = false;
    bool HasLines = false;
    // Group numbers never fall, and step by 0 or 1 from line to line.
    bool Ordered = false;
    bool Dense = false;
    // Every line would be read back into an object.
    bool AllKept = false;
    // First and last group number as stored, without the block's GroupShift.
    int FirstGroup = 0;
    int LastGroup = 0;
    // Lines in runs whose first line is of an element kind.
    int ElementLines = 0;
    // Extent of the shown lines; MinX > MaxX when there is none.
    double MinX = 1e30, MinY = 1e30, MaxX = -1e30, MaxY = -1e30;
};

template <typename T>
struct TLineBlock
{
    QList<T> Lines;
    int GroupShift = 0;
    bool IndexPending = false;
    int IndexBase = 0;
    TLineBlockStats Stats;
};

template <typename T>
class TBlockList
{
public:
    using Block = TLineBlock<T>;
    static constexpr qsizetype kBlockLines = 1024;

    qsizetype size() const { return m_size; }
    qsizetype count() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }

    const T& operator[](qsizetype i) const
    {
        const auto [b, k] = Locate(i);
        Settle(b);
        return std::as_const(m_blocks[b].Lines)[k];
    }
    T& operator[](qsizetype i)
    {
        const auto [b, k] = Locate(i);
        Settle(b);
        m_blocks[b].Stats.Valid = false;
        return m_blocks[b].Lines[k];
    }
    const T& at(qsizetype i) const { return (*this)[i]; }
    const T& last() const { return (*this)[m_size - 1]; }
    T& last() { return (*this)[m_size - 1]; }

    void append(const T& line);
    void append(const QList<T>& lines)
    {
        for (const T& l : lines)
            append(l);
    }
    TBlockList& operator<<(const T& line)
    {
        append(line);
        return *this;
    }
    TBlockList& operator<<(const QList<T>& lines)
    {
        append(lines);
        return *this;
    }
    void resize(qsizetype n);
    void remove(qsizetype i, qsizetype n = 1);
    void clear() { *this = TBlockList(); }
    void reserve(qsizetype) {}

    // The group number of element i as a read would give it, without
    // carrying out the block's waiting changes.
    int GroupAt(qsizetype i) const
    {
        const auto [b, k] = Locate(i);
        const Block& blk = m_blocks[b];
        return blk.Lines.at(k).LineGroupXh + (i == 0 ? 0 : blk.GroupShift);
    }

    // ---- blocks, for the page store ----------------------------------------
    qsizetype BlockCount() const { return qsizetype(m_blocks.size()); }
    qsizetype BlockStart(qsizetype b) const { return m_starts[size_t(b)]; }
    const Block& BlockAt(qsizetype b) const { return m_blocks[size_t(b)]; }
    Block& BlockAt(qsizetype b) { return m_blocks[size_t(b)]; }
    // Carries out block b's waiting changes.
    void Settle(qsizetype b) const
    {
        const Block& blk = m_blocks[size_t(b)];
        if (blk.GroupShift != 0 || blk.IndexPending)
            SettleBlock(size_t(b));
    }
    // Takes the blocks out, leaving the array empty.
    std::vector<Block> TakeBlocks();
    // Puts blocks in (empty ones are left out).
    void SetBlocks(std::vector<Block>&& blocks);
    // The two arrays share every block with the same waiting changes.
    bool IsSharedWith(const TBlockList& other) const;
    // When element i lies in a block that `other` holds too, at the same
    // place and with the same waiting changes: the index after that block,
    // else i. Comparing two copies of a page can step over such blocks.
    qsizetype SharedBlockEnd(const TBlockList& other, qsizetype i) const;

private:
    struct TPlace
    {
        size_t block;
        qsizetype offset;
    };
    TPlace Locate(qsizetype i) const
    {
        size_t h = m_hint;
        if (h < m_blocks.size() && i >= m_starts[h] && i - m_starts[h] < m_blocks[h].Lines.size())
            return {h, i - m_starts[h]};
        ++h;
        if (h < m_blocks.size() && i >= m_starts[h] && i - m_starts[h] < m_blocks[h].Lines.size()) {
            m_hint = h;
            return {h, i - m_starts[h]};
        }
        h = size_t(std::upper_bound(m_starts.begin(), m_starts.end(), i) - m_starts.begin()) - 1;
        m_hint = h;
        return {h, i - m_starts[h]};
    }
    void SettleBlock(size_t b) const;
    void Reindex();

    mutable std::vector<Block> m_blocks;
    std::vector<qsizetype> m_starts; // index of each block's first element
    qsizetype m_size = 0;
    mutable size_t m_hint = 0;
};
