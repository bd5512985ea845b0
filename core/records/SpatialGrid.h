#pragma once
// A uniform hash grid over the plane for finding near points and boxes
// without comparing every pair. Queries return candidate ids in ascending
// order (the order they were added in), so callers that test candidates in
// that order get the same results as a scan over the whole list.
#include "records/PubTypes.h"

#include <QList>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstddef>
#include <vector>

class TSpatialGrid
{
public:
    // cell: the side of a grid cell. Boxes wider than maxCells cells on a side
    // are kept aside and offered to every query.
    explicit TSpatialGrid(double cell, qsizetype maxCells = 64) : scale_(1 / (cell > 0 ? cell : 1)), maxCells_(maxCells)
    {}

    // Room for about n cells and entries before the first add, so the table
    // does not grow on the way; ignored once something has been added.
    void Reserve(qsizetype n)
    {
        if (!table_.empty() || !entries_.empty() || n <= 0)
            return;
        std::size_t size = 16;
        while (qint64(size) < 2 * (n + 1))
            size *= 2;
        table_.resize(size);
        shift_ = 64 - std::countr_zero(size);
        entries_.reserve(std::size_t(n));
    }

    // As AddBox of the point's own box: its one cell, found once.
    void AddPoint(const TUserDefPoint& p, qsizetype id)
    {
        lastValid_ = false;
        qint64 x = 0, y = 0;
        if (!CellOf(p.X * scale_, x) || !CellOf(p.Y * scale_, y) || maxCells_ <= 0) {
            wide_.push_back(id);
            return;
        }
        AddToCell(x, y, id);
    }

    void AddBox(double minX, double minY, double maxX, double maxY, qsizetype id)
    {
        lastValid_ = false;
        qint64 x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        if (!CellRange(minX, minY, maxX, maxY, x0, y0, x1, y1) || x1 - x0 >= maxCells_ || y1 - y0 >= maxCells_) {
            wide_.push_back(id);
            return;
        }
        for (qint64 x = x0; x <= x1; ++x)
            for (qint64 y = y0; y <= y1; ++y)
                AddToCell(x, y, id);
    }

    // Ids whose boxes may lie within pad of the box, ascending, each once.
    void Query(double minX, double minY, double maxX, double maxY, double pad, std::vector<qsizetype>& out) const
    {
        // The same query again with nothing added since (a chain asks at the
        // point where one line ends and the next starts): the same answer.
        const std::array<double, 5> query{minX, minY, maxX, maxY, pad};
        if (lastValid_ && query == lastQuery_) {
            out = lastOut_;
            return;
        }
        Collect(minX, minY, maxX, maxY, pad, out);
        lastQuery_ = query;
        lastOut_ = out;
        lastValid_ = true;
    }

    void QueryPoint(const TUserDefPoint& p, double pad, std::vector<qsizetype>& out) const
    {
        Query(p.X, p.Y, p.X, p.Y, pad, out);
    }

    // Calls f(id) for every id Query(p, p, pad) would give, in no particular
    // order and possibly more than once, until f returns true; returns whether
    // it did. For searches whose answer does not hang on the order (whether
    // any id passes a test, the least id that does), without building,
    // sorting and thinning a list of ids.
    template <typename F>
    bool AnyNearPoint(const TUserDefPoint& p, double pad, F&& f) const
    {
        for (const qsizetype id : wide_)
            if (f(id))
                return true;
        qint64 x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        if (!CellRange(p.X - pad, p.Y - pad, p.X + pad, p.Y + pad, x0, y0, x1, y1) ||
            double(x1 - x0 + 1) * double(y1 - y0 + 1) > double(used_ + 4)) {
            for (const TEntry& e : entries_)
                if (f(e.Id))
                    return true;
            return false;
        }
        for (qint64 x = x0; x <= x1; ++x)
            for (qint64 y = y0; y <= y1; ++y)
                for (std::int32_t e = Find(Key(x, y)); e >= 0; e = entries_[std::size_t(e)].Next)
                    if (f(entries_[std::size_t(e)].Id))
                        return true;
        return false;
    }

private:
    void AddToCell(qint64 x, qint64 y, qsizetype id)
    {
        // A chain adds the point where one line ends and the next starts
        // twice in a row: the cell found last time is taken again while the
        // table has not grown.
        const std::uint64_t key = Key(x, y);
        if (!(key == lastAddKey_ && table_.size() == lastAddSize_)) {
            lastAddSlot_ = Slot(key);
            lastAddKey_ = key;
            lastAddSize_ = table_.size();
        }
        std::int32_t& head = table_[lastAddSlot_].Head;
        entries_.push_back({id, head});
        head = std::int32_t(entries_.size() - 1);
    }

    void Collect(double minX, double minY, double maxX, double maxY, double pad, std::vector<qsizetype>& out) const
    {
        out.assign(wide_.begin(), wide_.end());
        qint64 x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        if (!CellRange(minX - pad, minY - pad, maxX + pad, maxY + pad, x0, y0, x1, y1) ||
            double(x1 - x0 + 1) * double(y1 - y0 + 1) > double(used_ + 4)) {
            // A huge or undefined query box: every id is a candidate.
            for (const TEntry& e : entries_)
                out.push_back(e.Id);
        } else {
            for (qint64 x = x0; x <= x1; ++x)
                for (qint64 y = y0; y <= y1; ++y)
                    for (std::int32_t e = Find(Key(x, y)); e >= 0; e = entries_[std::size_t(e)].Next)
                        out.push_back(entries_[std::size_t(e)].Id);
        }
        // One cell's list comes newest first: mostly descending already.
        if (out.size() < 2)
            return;
        if (std::is_sorted(out.rbegin(), out.rend()))
            std::reverse(out.begin(), out.end());
        else
            std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
    }

    // Cells beyond this index from the origin are treated as unbounded.
    static constexpr double kMaxIndex = 1e15;

    // The cell of a coordinate: floor(v / cell), taken as the floor of v
    // times the inverse, by truncation (no call to floor). Any rounding does:
    // the cell is a nondecreasing function of v, so a box and a query that
    // share a point share that point's cell.
    static bool CellOf(double t, qint64& i)
    {
        // Also false for NaN: every comparison with it fails.
        if (!(std::fabs(t) < kMaxIndex))
            return false;
        i = qint64(t);
        if (double(i) > t)
            --i;
        return true;
    }

    bool CellRange(double minX, double minY, double maxX, double maxY, qint64& x0, qint64& y0, qint64& x1,
                   qint64& y1) const
    {
        return CellOf(minX * scale_, x0) && CellOf(minY * scale_, y0) && CellOf(maxX * scale_, x1) &&
               CellOf(maxY * scale_, y1) && x0 <= x1 && y0 <= y1;
    }

    // Two independent products, so neither waits on the other; the table
    // takes the top bits (multiplicative hashing). Two cells with one key
    // would share a list: still every id of both, only more candidates.
    static std::uint64_t Key(qint64 x, qint64 y)
    {
        return std::uint64_t(x) * 0x9E3779B97F4A7C15ull + std::uint64_t(y) * 0xC2B2AE3D27D4EB4Full;
    }

    // The cells are an open-addressed table of keys, each with the head of
    // its list of entries (newest first); no allocation per cell.
    struct TCell
    {
        std::uint64_t Key = 0;
        std::int32_t Head = -1;
    };
    struct TEntry
    {
        qsizetype Id;
        std::int32_t Next;
    };

    std::size_t Home(std::uint64_t key) const { return std::size_t(key >> shift_); }

    // The list head of the cell with key, -1 when there is none.
    std::int32_t Find(std::uint64_t key) const
    {
        if (table_.empty())
            return -1;
        const std::size_t mask = table_.size() - 1;
        for (std::size_t i = Home(key);; i = (i + 1) & mask) {
            const TCell& c = table_[i];
            if (c.Head < 0)
                return -1;
            if (c.Key == key)
                return c.Head;
        }
    }

    // The place in the table of the cell with key, the cell made when new.
    std::size_t Slot(std::uint64_t key)
    {
        if (2 * (used_ + 1) > qint64(table_.size()))
            Grow();
        const std::size_t mask = table_.size() - 1;
        for (std::size_t i = Home(key);; i = (i + 1) & mask) {
            TCell& c = table_[i];
            if (c.Head < 0) {
                c.Key = key;
                ++used_;
                return i;
            }
            if (c.Key == key)
                return i;
        }
    }

    void Grow()
    {
        std::vector<TCell> old(table_.empty() ? 16 : 2 * table_.size());
        old.swap(table_);
        shift_ = 64 - std::countr_zero(table_.size());
        const std::size_t mask = table_.size() - 1;
        for (const TCell& c : old)
            if (c.Head >= 0) {
                std::size_t i = Home(c.Key);
                while (table_[i].Head >= 0)
                    i = (i + 1) & mask;
                table_[i] = c;
            }
    }

    double scale_;
    qsizetype maxCells_;
    std::vector<TCell> table_;
    int shift_ = 64;
    std::vector<TEntry> entries_;
    qint64 used_ = 0;
    std::vector<qsizetype> wide_;
    std::uint64_t lastAddKey_ = 0;
    // No table has this size: the first add looks its cell up.
    std::size_t lastAddSize_ = SIZE_MAX, lastAddSlot_ = 0;
    mutable bool lastValid_ = false;
    mutable std::array<double, 5> lastQuery_{};
    mutable std::vector<qsizetype> lastOut_;
};
