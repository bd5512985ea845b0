// The after-adjustment quantities of the rail record: per-row calculators,
// the full recalculation with its chord partner search and the windowed
// recalculation after a change of adjustments.
#include "rail/Veldmar.h"
#include "rail/VeldmarCells.h"

#include "records/NumberText.h"
#include "records/PropertyNumberScan.h"
#include "records/TarvolaError.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

using namespace VeldmarCells;

namespace {

const QString kDash = QStringLiteral("-");
// Rows between two progress reports of the full recalculation.
constexpr int kProgressRows = 4096;
const QString kShortIdKey = QStringLiteral("Tag1=");
const QString kLongIdKey = QStringLiteral("Tag2=");
const QString kTopRowKey = QStringLiteral("TopRow=");

// Rows a gauge change rate reaches ahead.
constexpr int kGaugeRateRows = 5;

// The written keys in the order a full recalculation first writes them, so
// that keys a row lacks are appended to its text in that order.
constexpr int kWriteOrder[] = {34, 51, 21, 52, 53, 26, 54, 31, 35, 36, 58, 151, 152, 22,
                               23, 55, 24, 25, 27, 28, 56, 29, 30, 32, 33, 57,  252};
static_assert(int(std::size(kWriteOrder)) == kWritten);
// The names the chord partners are found by.
constexpr int kNameKeys[] = {0, 8, 10};

bool IsNameKey(int key) { return std::find(std::begin(kNameKeys), std::end(kNameKeys), key) != std::end(kNameKeys); }

} // namespace

const QString& TVeldmar::Key(int n)
{
    static const std::array<QString, 253> keys = [] {
        std::array<QString, 253> k;
        for (int i = 0; i < int(k.size()); ++i)
            k[size_t(i)] = QString::number(i);
        return k;
    }();
    return keys.at(size_t(n));
}

int TVeldmar::ShortID() const { return m_partnersKnown ? m_shortId : Row(0)->GetLineInteger(kShortIdKey); }
int TVeldmar::LongID() const { return m_partnersKnown ? m_longId : Row(0)->GetLineInteger(kLongIdKey); }

void TVeldmar::SetShortID(int value)
{
    Row(0)->SetLineValue(kShortIdKey, value);
    m_shortId = value;
}

void TVeldmar::SetLongID(int value)
{
    Row(0)->SetLineValue(kLongIdKey, value);
    m_longId = value;
}

int TVeldmar::TopRow() const
{
    try {
        return GetLine(0)->GetLineInteger(kTopRowKey);
    } catch (const TarvolaError&) {
        return 1;
    }
}

void TVeldmar::SetTopRow(int value) { Row(0)->SetLineValue(kTopRowKey, value); }

// ---- numbers beside the texts -------------------------------------------------

void TVeldmar::GrowRows() const
{
    // Rows added at the end start unknown; any other change of the count
    // went through a member that dropped everything first. The numbers are
    // kept key by key, so that a pass over a few keys reads only those.
    const size_t n = size_t(Count()) + 1;
    const size_t keep = std::min(n, m_stride);
    std::vector<double> cells(n * kSlots), written(n * kWritten);
    for (size_t k = 0; k < size_t(kSlots); ++k)
        std::copy_n(m_cells.begin() + std::ptrdiff_t(k * m_stride), keep, cells.begin() + std::ptrdiff_t(k * n));
    for (size_t k = 0; k < size_t(kWritten); ++k)
        std::copy_n(m_written.begin() + std::ptrdiff_t(k * m_stride), keep, written.begin() + std::ptrdiff_t(k * n));
    m_cells.swap(cells);
    m_written.swap(written);
    m_rows.resize(n);
    m_stride = n;
}

void TVeldmar::FlushRow(int i) const
{
    if (i < 1 || size_t(i) >= m_rows.size())
        return;
    TRowState& st = m_rows[size_t(i)];
    if (!st.Pending)
        return;
    TMyLine* line = Row(i);
    for (const int key : kWriteOrder) {
        const int slot = SlotOf(key);
        const uint64_t bit = uint64_t(1) << slot;
        if (!(st.Pending & bit))
            continue;
        if (st.Dash & bit)
            line->SetLineValue(Key(key), kDash);
        else if (st.Integer & bit)
            line->SetLineValue(Key(key), int(Cell(slot, i)));
        else
            line->SetLineValue(Key(key), Written(slot, i), 15);
    }
    st.Pending = 0;
}

void TVeldmar::Flush() const
{
    if (!m_anyPending)
        return;
    for (int i = 1; i < int(m_rows.size()); ++i)
        FlushRow(i);
    m_anyPending = false;
}

void TVeldmar::DropRows() const
{
    m_rows.clear();
    m_cells.clear();
    m_written.clear();
    m_stride = 0;
    m_partnersKnown = false;
    m_anyPending = false;
}

TMyLine* TVeldmar::GetLine(int index)
{
    TMyLine* line = LineAt(index);
    FlushRow(index);
    LineTaken(index);
    return line;
}

void TVeldmar::LineTaken(int index)
{
    // The caller may change the text: read it again next time.
    if (index >= 1 && size_t(index) < m_rows.size())
        m_rows[size_t(index)] = TRowState{};
    m_partnersKnown = false;
}

const TMyLine* TVeldmar::GetLine(int index) const
{
    const TMyLine* line = LineAt(index);
    FlushRow(index);
    return line;
}

void TVeldmar::LinesReplaced() { DropRows(); }

void TVeldmar::Assign(const TMyOLines* source)
{
    if (!source || source == this)
        return;
    if (const auto* record = dynamic_cast<const TVeldmar*>(source)) {
        // The numbers go along with the texts they belong to (the list's
        // assignment dropped this record's own first).
        TMyOLines::Assign(source);
        m_rows = record->m_rows;
        m_cells = record->m_cells;
        m_written = record->m_written;
        m_stride = record->m_stride;
        m_partnersKnown = record->m_partnersKnown;
        m_anyPending = record->m_anyPending;
        m_shortId = record->m_shortId;
        m_longId = record->m_longId;
        return;
    }
    TMyOLines::Assign(source);
}

void TVeldmar::ResolveHeld(TRowState& st, int i, int slot, uint64_t bit) const
{
    // A held number not read yet: the only cell both pending and unknown.
    if ((st.Pending & bit) && !(st.Known & bit)) {
        Cell(slot, i) = RoundFixed(Written(slot, i), 15);
        st.Known |= bit;
    }
}

int TVeldmar::ReadCell(int key, int i, double& value) const
{
    const int slot = SlotOf(key);
    if (slot < 0 || i < 1 || i > Count()) {
        const QString none = QStringLiteral("\x01");
        const QString text = GetLine(i)->GetLineString(Key(key), none, '<', '>');
        if (text == none)
            return -2;
        if (text == kDash)
            return 0;
        return TryViewToFloat(text, value) ? 1 : -1;
    }
    EnsureRows();
    TRowState& st = m_rows[size_t(i)];
    const uint64_t bit = uint64_t(1) << slot;
    double& cell = Cell(slot, i);
    ResolveHeld(st, i, slot, bit);
    if (st.Known & bit) {
        if (st.Dash & bit)
            return 0;
        value = cell;
        return 1;
    }
    const QString none = QStringLiteral("\x01");
    const QString text = Row(i)->GetLineString(Key(key), none, '<', '>');
    if (text == none)
        return -2;
    if (text == kDash) {
        st.Known |= bit;
        st.Dash |= bit;
        return 0;
    }
    if (!TryViewToFloat(text, value))
        return -1;
    cell = value;
    st.Known |= bit;
    st.Dash &= ~bit;
    return 1;
}

double TVeldmar::Value(int key, int row) const
{
    const int slot = SlotOf(key);
    if (slot >= 0 && row >= 1 && row <= Count()) {
        EnsureRows();
        TRowState& st = m_rows[size_t(row)];
        const uint64_t bit = uint64_t(1) << slot;
        ResolveHeld(st, row, slot, bit);
        if ((st.Known & bit) && !(st.Dash & bit))
            return Cell(slot, row);
        // Not read yet, or not a number: the text raises as it always did.
        FlushRow(row);
        const double v = Row(row)->GetLineDouble(Key(key));
        Cell(slot, row) = v;
        st.Known |= bit;
        st.Dash &= ~bit;
        return v;
    }
    return GetLine(row)->GetLineDouble(Key(key));
}

QString TVeldmar::Text(int key, int row) const
{
    const int slot = SlotOf(key);
    if (slot >= kFirstWritten && row >= 1 && size_t(row) < m_rows.size()) {
        const TRowState& st = m_rows[size_t(row)];
        const uint64_t bit = uint64_t(1) << slot;
        if (st.Pending & bit) {
            if (st.Dash & bit)
                return kDash;
            if (st.Integer & bit)
                return QString::number(int(Cell(slot, row)));
            return FormatFixed(Written(slot, row), 15);
        }
        return Row(row)->GetLineString(Key(key));
    }
    if (slot >= 0 && row >= 1 && row <= Count())
        return Row(row)->GetLineString(Key(key));
    return GetLine(row)->GetLineString(Key(key));
}

namespace {

constexpr uint64_t kNumber = 0;
constexpr uint64_t kWholeNumber = 1;
constexpr uint64_t kDashText = 2;

} // namespace

// A written quantity held as a number: its text is written when the row's
// text is wanted, and it reads back as that text will.
void TVeldmar::Hold(int key, int row, double value, uint64_t kind)
{
    EnsureRows();
    const int slot = SlotOf(key);
    TRowState& st = m_rows[size_t(row)];
    const uint64_t bit = uint64_t(1) << slot;
    st.Pending |= bit;
    m_anyPending = true;
    st.Dash = kind == kDashText ? st.Dash | bit : st.Dash & ~bit;
    st.Integer = kind == kWholeNumber ? st.Integer | bit : st.Integer & ~bit;
    if (kind == kNumber) {
        // The number it reads back as is worked out when it is read.
        Written(slot, row) = value;
        st.Known &= ~bit;
    } else {
        Cell(slot, row) = value;
        st.Known |= bit;
    }
}

bool VeldmarChainageInRange(double value)
{
    return std::isfinite(value) && std::fabs(RoundToSignificant(value, 15)) < kMaxVeldmarChainage;
}

void TVeldmar::SetValue(int key, int row, double value)
{
    const int slot = SlotOf(key);
    if (slot >= kFirstWritten && row >= 1 && row <= Count()) {
        if (!std::isfinite(value))
            throw TarvolaError(QStringLiteral("属性“%1”的数值无效（非数或无穷大）").arg(Key(key)));
        Hold(key, row, value, kNumber);
        return;
    }
    if (!std::isfinite(value))
        throw TarvolaError(QStringLiteral("属性“%1”的数值无效（非数或无穷大）").arg(Key(key)));
    SetText(key, row, FormatFixed(value, 15));
}

// The calculators' own writes: key a written slot, row checked and the
// rows sized.
inline void TVeldmar::Store(int key, int row, double value)
{
    if (!std::isfinite(value))
        throw TarvolaError(QStringLiteral("属性“%1”的数值无效（非数或无穷大）").arg(Key(key)));
    const int slot = kSlotOfKey[size_t(key)];
    TRowState& st = m_rows[size_t(row)];
    const uint64_t bit = uint64_t(1) << slot;
    st.Pending |= bit;
    st.Known &= ~bit;
    st.Dash &= ~bit;
    st.Integer &= ~bit;
    Written(slot, row) = value;
    m_anyPending = true;
}

void TVeldmar::SetIndexValue(int key, int row, int value) { Hold(key, row, value, kWholeNumber); }

void TVeldmar::SetText(int key, int row, const QString& text)
{
    const int slot = SlotOf(key);
    if (slot >= 0 && row >= 1 && row <= Count()) {
        EnsureRows();
        if (slot >= kFirstWritten && text == kDash) {
            Hold(key, row, 0, kDashText);
            return;
        }
        TRowState& st = m_rows[size_t(row)];
        const uint64_t bit = ~(uint64_t(1) << slot | (key == 16 ? kSideKnown : 0));
        st.Known &= bit;
        st.Pending &= bit;
        Row(row)->SetLineValue(Key(key), text);
        return;
    }
    if (IsNameKey(key))
        m_partnersKnown = false;
    if (row >= 1 && row <= Count())
        Row(row)->SetLineValue(Key(key), text);
    else
        GetLine(row)->SetLineValue(Key(key), text);
}

int TVeldmar::SideOf(int i) const
{
    if (i < 1 || i > Count())
        return GetLine(i)->GetLineInteger(Key(16));
    EnsureRows();
    TRowState& st = m_rows[size_t(i)];
    if (!(st.Known & kSideKnown)) {
        st.Side = Row(i)->GetLineInteger(Key(16));
        st.Known |= kSideKnown;
    }
    return st.Side;
}

#define VELDMAR_ROW_GUARD                                                                                              \
    if (i < 1 || i > Count())                                                                                          \
        return;                                                                                                        \
    EnsureRows();

void TVeldmar::CalcGaugeAfter(int i)
{
    VELDMAR_ROW_GUARD
    Store(34, i, Fast(7, i) + Fast(19, i) - Fast(20, i));
}

void TVeldmar::CalcElevationAfter(int i)
{
    VELDMAR_ROW_GUARD
    Store(51, i, Fast(4, i) + Fast(6, i));
    const bool left = Fast(16, i) < 0;
    Store(21, i, Fast(4, i) - Fast(left ? 18 : 17, i));
    Store(52, i, Fast(51, i) - Fast(left ? 17 : 18, i));
}

void TVeldmar::CalcPlaneAfter(int i)
{
    VELDMAR_ROW_GUARD
    Store(53, i, Fast(5, i) + Fast(7, i));
    const bool left = Fast(16, i) < 0;
    Store(26, i, Fast(5, i) - Fast(left ? 19 : 20, i));
    Store(54, i, Fast(53, i) - Fast(left ? 20 : 19, i));
}

void TVeldmar::CalcCrossLevelAfter(int i)
{
    VELDMAR_ROW_GUARD
    if (Fast(16, i) < 0)
        Store(31, i, Fast(6, i) - Fast(17, i) + Fast(18, i));
    else
        Store(31, i, Fast(6, i) - Fast(18, i) + Fast(17, i));
}

// Neighbour change of a key: this row less the next, 0 on the last row.
void TVeldmar::StepOf(int i, int source, int result)
{
    VELDMAR_ROW_GUARD
    Store(result, i, i < Count() ? Fast(source, i) - Fast(source, i + 1) : 0.0);
}

void TVeldmar::CalcElevationStep(int i) { StepOf(i, 21, 22); }
void TVeldmar::CalcPlaneStep(int i) { StepOf(i, 26, 27); }
void TVeldmar::CalcCrossLevelStep(int i) { StepOf(i, 31, 32); }
void TVeldmar::CalcGaugeStep(int i) { StepOf(i, 34, 35); }

void TVeldmar::WindowRange(int i, int sourceKey, int window, int resultKey, int indexKey)
{
    VELDMAR_ROW_GUARD
    const double vi = Fast(sourceKey, i);
    const int last = std::min(Count(), i + window);
    double best = 0;
    int bestRow = 0;
    for (int j = i + 1; j <= last; ++j) {
        const double d = vi - Fast(sourceKey, j);
        if (bestRow == 0 || std::abs(d) >= std::abs(best)) {
            best = d;
            bestRow = j;
        }
    }
    if (bestRow == 0) {
        Store(resultKey, i, 0.0);
        SetIndexValue(indexKey, i, i);
        return;
    }
    Store(resultKey, i, best);
    SetIndexValue(indexKey, i, bestRow - 1);
}

void TVeldmar::CalcElevationRange(int i) { WindowRange(i, 21, ShortID(), 23, 55); }
void TVeldmar::CalcPlaneRange(int i) { WindowRange(i, 26, ShortID(), 28, 56); }
void TVeldmar::CalcCrossLevelRange(int i) { WindowRange(i, 31, ShortID() / 2, 33, 57); }
void TVeldmar::CalcGaugeRange(int i) { WindowRange(i, 34, ShortID() / 2, 36, 58); }

// A chord value measured against a partner row: the partner's adjustment
// added and the row's own taken. A row without a partner in the record
// (partner "-" or a name no later row carries) has no after value.
void TVeldmar::ChordAfter(int i, int chordKey, int resultKey, int partnerOffset, int adjustKey)
{
    VELDMAR_ROW_GUARD
    double chord = 0;
    const int cell = ReadCell(chordKey, i, chord);
    if (cell == 0) {
        SetText(resultKey, i, kDash);
        return;
    }
    const int p = i + partnerOffset;
    if (p < 1 || p > Count() || p == i) {
        SetText(resultKey, i, kDash);
        return;
    }
    Store(resultKey, i, (cell == 1 ? chord : Fast(chordKey, i)) + Fast(adjustKey, p) - Fast(adjustKey, i));
}

void TVeldmar::CalcElevationShortAfter(int i)
{
    VELDMAR_ROW_GUARD
    ChordAfter(i, 9, 24, Row(i)->Tag1, Fast(16, i) < 0 ? 18 : 17);
}

void TVeldmar::CalcElevationLongAfter(int i)
{
    VELDMAR_ROW_GUARD
    ChordAfter(i, 11, 25, Row(i)->Tag2, Fast(16, i) < 0 ? 18 : 17);
}

void TVeldmar::CalcPlaneShortAfter(int i)
{
    VELDMAR_ROW_GUARD
    ChordAfter(i, 13, 29, Row(i)->Tag1, Fast(16, i) < 0 ? 19 : 20);
}

void TVeldmar::CalcPlaneLongAfter(int i)
{
    VELDMAR_ROW_GUARD
    ChordAfter(i, 15, 30, Row(i)->Tag2, Fast(16, i) < 0 ? 19 : 20);
}

void TVeldmar::CalcGaugeRate(int i)
{
    VELDMAR_ROW_GUARD
    if (Count() >= i + kGaugeRateRows)
        Store(151, i, (Fast(34, i) - Fast(34, i + kGaugeRateRows)) / 3);
    else
        SetText(151, i, kDash);
}

void TVeldmar::CalcTwistAfter(int i)
{
    VELDMAR_ROW_GUARD
    const int base = ShortID() / 2 + 1;
    if (Count() >= i + base)
        Store(152, i, Fast(31, i) - Fast(31, i + base));
    else
        SetText(152, i, kDash);
}

void TVeldmar::CalcTwistBefore(int i)
{
    VELDMAR_ROW_GUARD
    const int base = ShortID() / 2 + 1;
    if (Count() >= i + base)
        Store(252, i, Fast(6, i) - Fast(6, i + base));
    else
        SetText(252, i, kDash);
}

#undef VELDMAR_ROW_GUARD

void TVeldmar::FindPartners()
{
    const int n = Count();
    // Rows by point name, ascending, for the partner search: the partner is
    // the first later row whose name equals the partner name exactly.
    QHash<QString, std::vector<int>> rowsByName;
    rowsByName.reserve(n);
    for (int i = 1; i <= n; ++i)
        rowsByName[Row(i)->GetLineString(Key(0), QString(), '<', '>')].push_back(i);
    auto partnerOf = [&](int i, const QString& name) {
        if (name == kDash)
            return 0;
        const auto it = rowsByName.constFind(name);
        if (it == rowsByName.cend())
            return 0;
        const auto next = std::upper_bound(it->begin(), it->end(), i);
        return next == it->end() ? 0 : *next;
    };
    int maxShort = 0;
    int maxLong = 0;
    for (int i = 1; i <= n; ++i) {
        TMyLine* row = Row(i);
        row->Tag1 = partnerOf(i, Text(8, i)) - i;
        row->Tag2 = partnerOf(i, Text(10, i)) - i;
        maxShort = std::max(maxShort, row->Tag1);
        maxLong = std::max(maxLong, row->Tag2);
    }
    SetShortID(maxShort);
    SetLongID(maxLong);
    m_partnersKnown = true;
}

const QString kMsgVeldmarCancelled = QStringLiteral("已取消。");

void TVeldmar::CalculateAll()
{
    const int n = Count();
    // Two passes over the rows: steps 0..2n.
    auto report = [&](int done) {
        if (Progress && !Progress(done, 2 * n))
            throw TarvolaError(kMsgVeldmarCancelled);
    };
    report(0);
    for (int i = 1; i <= n; ++i) {
        if (i % kProgressRows == 0)
            report(i);
        CalcGaugeAfter(i);
        CalcElevationAfter(i);
        CalcPlaneAfter(i);
        CalcCrossLevelAfter(i);
    }
    // The partners follow from the point names alone.
    if (!m_partnersKnown)
        FindPartners();

    for (int i = 1; i <= n; ++i) {
        if (i % kProgressRows == 0)
            report(n + i);
        CalcGaugeStep(i);
        CalcGaugeRange(i);
        CalcGaugeRate(i);
        CalcTwistAfter(i);
        CalcElevationStep(i);
        CalcElevationRange(i);
        CalcElevationShortAfter(i);
        CalcElevationLongAfter(i);
        CalcPlaneStep(i);
        CalcPlaneRange(i);
        CalcPlaneShortAfter(i);
        CalcPlaneLongAfter(i);
        CalcCrossLevelStep(i);
        CalcCrossLevelRange(i);
    }
    report(2 * n);
}

void TVeldmar::ShortBlock(int from, int to)
{
    for (int i = from; i <= to; ++i) {
        CalcElevationRange(i);
        CalcGaugeRange(i);
        CalcGaugeRate(i);
        CalcTwistAfter(i);
        CalcElevationShortAfter(i);
        CalcPlaneRange(i);
        CalcCrossLevelRange(i);
        CalcPlaneShortAfter(i);
    }
}

void TVeldmar::Update(int startRow, int endRow)
{
    const int s = ShortID();
    const int l = LongID();
    startRow = std::max(startRow, 1);
    endRow = std::min(endRow, Count());
    if (endRow < startRow)
        return;
    for (int i = startRow; i <= endRow; ++i) {
        CalcGaugeAfter(i);
        CalcElevationAfter(i);
        CalcPlaneAfter(i);
        CalcCrossLevelAfter(i);
    }
    const int a = startRow > s ? startRow - 1 : 1;
    for (int i = a; i <= endRow; ++i) {
        CalcGaugeStep(i);
        CalcElevationStep(i);
        CalcPlaneStep(i);
        CalcCrossLevelStep(i);
        CalcElevationLongAfter(i);
        CalcPlaneLongAfter(i);
    }
    ShortBlock(a, endRow);
    // The short block of every row whose window, 5 m partner, gauge change
    // rate or twist reaches into the changed rows.
    ShortBlock(std::max(1, startRow - std::max(s, kGaugeRateRows)), endRow);
    // The long chords of every row whose 150 m partner lies in the changed
    // rows: partners are later rows at most LongID ahead.
    for (int i = std::max(1, startRow - l); i <= endRow; ++i) {
        CalcElevationLongAfter(i);
        CalcPlaneLongAfter(i);
    }
}
