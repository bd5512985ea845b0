#pragma once
// The keys whose numbers the rail record keeps beside its row texts, and the
// calculators' read of them.
#include "rail/Veldmar.h"

#include <array>
#include <cstdint>
#include <iterator>

namespace VeldmarCells {

// The measured values, chords and adjustments the calculations read (slots
// 0..13), then the quantities they write (from kFirstWritten), which are
// held as numbers until a row's text is wanted.
inline constexpr int kSlotKeys[] = {3,  4,  5,  6,  7,  9,  11, 13, 15, 16, 17,  18,  19, 20,
                                    21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,  32,  33, 34,
                                    35, 36, 51, 52, 53, 54, 55, 56, 57, 58, 151, 152, 252};
inline constexpr int kSlots = int(std::size(kSlotKeys));
inline constexpr int kFirstWritten = TVeldmar::kFirstWrittenSlot;
inline constexpr int kWritten = kSlots - kFirstWritten;
static_assert(kSlots <= 63, "bit 63 of the row state is the guide rail side");
// Known bit of a row's guide rail side read as a whole number (TRowState::Side).
inline constexpr uint64_t kSideKnown = uint64_t(1) << 63;

inline constexpr std::array<int8_t, 253> kSlotOfKey = [] {
    std::array<int8_t, 253> t{};
    for (auto& x : t)
        x = -1;
    for (int i = 0; i < kSlots; ++i)
        t[size_t(kSlotKeys[i])] = int8_t(i);
    return t;
}();

inline int SlotOf(int key) { return key >= 0 && key < 253 ? kSlotOfKey[size_t(key)] : -1; }

} // namespace VeldmarCells

// A slot's number where it is known, else the general reader: key a slot,
// row checked and the rows sized.
inline double TVeldmar::Fast(int key, int row) const
{
    const int slot = VeldmarCells::kSlotOfKey[size_t(key)];
    const TRowState& st = m_rows[size_t(row)];
    if (((st.Known & ~st.Dash) >> slot) & 1)
        return Cell(slot, row);
    return Value(key, row);
}

// As ReadCell, known cells read in place.
inline int TVeldmar::FastCell(int key, int row, double& value) const
{
    const int slot = VeldmarCells::kSlotOfKey[size_t(key)];
    const TRowState& st = m_rows[size_t(row)];
    if ((st.Known >> slot) & 1) {
        if ((st.Dash >> slot) & 1)
            return 0;
        value = Cell(slot, row);
        return 1;
    }
    return ReadCell(key, row, value);
}

inline int TVeldmar::FastSide(int row) const
{
    const TRowState& st = m_rows[size_t(row)];
    return (st.Known & VeldmarCells::kSideKnown) ? st.Side : SideOf(row);
}
