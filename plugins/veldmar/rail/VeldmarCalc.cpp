// The after-adjustment quantities of the rail record: per-row calculators,
// the full recalculation with its chord partner search and the windowed
// recalculation after a change of adjustments.
#include "rail/Veldmar.h"

#include "records/TarvolaError.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <vector>

namespace {

const QString kDash = QStringLiteral("-");
// Rows between two progress reports of the full recalculation.
constexpr int kProgressRows = 4096;
const QString kShortIdKey = QStringLiteral("Tag1=");
const QString kLongIdKey = QStringLiteral("Tag2=");
const QString kTopRowKey = QStringLiteral("TopRow=");

// Rows a gauge change rate reaches ahead.
constexpr int kGaugeRateRows = 5;

// The keys the recalculation reads most: measured values, adjustments and
// the after values the windows compare.
constexpr int kCachedKeys[] = {3, 4, 5, 6, 7, 9, 11, 13, 15, 16, 17, 18, 19, 20, 21, 26, 31, 34};
constexpr int kCacheSlots = int(std::size(kCachedKeys));

const std::array<int8_t, 253>& CacheSlots()
{
    static const std::array<int8_t, 253> table = [] {
        std::array<int8_t, 253> s;
        s.fill(-1);
        for (int i = 0; i < kCacheSlots; ++i)
            s[size_t(kCachedKeys[i])] = int8_t(i);
        return s;
    }();
    return table;
}

} // namespace

// The value cache of one full recalculation.
struct TVeldmarValueCache
{
    explicit TVeldmarValueCache(TVeldmar& v) : m_v(v)
    {
        m_v.m_cacheRows = v.Count();
        m_v.m_valueCache.assign(size_t(v.Count() + 1) * kCacheSlots, std::numeric_limits<double>::quiet_NaN());
    }
    ~TVeldmarValueCache()
    {
        m_v.m_cacheRows = 0;
        std::vector<double>().swap(m_v.m_valueCache);
    }
    TVeldmarValueCache(const TVeldmarValueCache&) = delete;
    TVeldmarValueCache& operator=(const TVeldmarValueCache&) = delete;

private:
    TVeldmar& m_v;
};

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

int TVeldmar::ShortID() const { return GetLine(0)->GetLineInteger(kShortIdKey); }
int TVeldmar::LongID() const { return GetLine(0)->GetLineInteger(kLongIdKey); }
void TVeldmar::SetShortID(int value) { GetLine(0)->SetLineValue(kShortIdKey, value); }
void TVeldmar::SetLongID(int value) { GetLine(0)->SetLineValue(kLongIdKey, value); }

int TVeldmar::TopRow() const
{
    try {
        return GetLine(0)->GetLineInteger(kTopRowKey);
    } catch (const TarvolaError&) {
        return 1;
    }
}

void TVeldmar::SetTopRow(int value) { GetLine(0)->SetLineValue(kTopRowKey, value); }

double TVeldmar::Value(int key, int row) const
{
    if (row >= 1 && row <= m_cacheRows && key >= 0 && key < 253) {
        const int slot = CacheSlots()[size_t(key)];
        if (slot >= 0) {
            double& cached = m_valueCache[size_t(row) * kCacheSlots + size_t(slot)];
            if (std::isnan(cached))
                cached = GetLine(row)->GetLineDouble(Key(key));
            return cached;
        }
    }
    return GetLine(row)->GetLineDouble(Key(key));
}

QString TVeldmar::Text(int key, int row) const { return GetLine(row)->GetLineString(Key(key)); }

namespace {

void Forget(std::vector<double>& cache, int cacheRows, int key, int row)
{
    if (row >= 1 && row <= cacheRows && key >= 0 && key < 253 && CacheSlots()[size_t(key)] >= 0)
        cache[size_t(row) * kCacheSlots + size_t(CacheSlots()[size_t(key)])] = std::numeric_limits<double>::quiet_NaN();
}

} // namespace

void TVeldmar::SetValue(int key, int row, double value)
{
    GetLine(row)->SetLineValue(Key(key), value, 15);
    Forget(m_valueCache, m_cacheRows, key, row);
}

void TVeldmar::SetText(int key, int row, const QString& text)
{
    GetLine(row)->SetLineValue(Key(key), text);
    Forget(m_valueCache, m_cacheRows, key, row);
}

#define VELDMAR_ROW_GUARD                                                                                              \
    if (i < 1 || i > Count())                                                                                          \
        return;

void TVeldmar::CalcGaugeAfter(int i)
{
    VELDMAR_ROW_GUARD
    SetValue(34, i, Value(7, i) + Value(19, i) - Value(20, i));
}

void TVeldmar::CalcElevationAfter(int i)
{
    VELDMAR_ROW_GUARD
    SetValue(51, i, Value(4, i) + Value(6, i));
    const bool left = Value(16, i) < 0;
    SetValue(21, i, Value(4, i) - Value(left ? 18 : 17, i));
    SetValue(52, i, Value(51, i) - Value(left ? 17 : 18, i));
}

void TVeldmar::CalcPlaneAfter(int i)
{
    VELDMAR_ROW_GUARD
    SetValue(53, i, Value(5, i) + Value(7, i));
    const bool left = Value(16, i) < 0;
    SetValue(26, i, Value(5, i) - Value(left ? 19 : 20, i));
    SetValue(54, i, Value(53, i) - Value(left ? 20 : 19, i));
}

void TVeldmar::CalcCrossLevelAfter(int i)
{
    VELDMAR_ROW_GUARD
    if (Value(16, i) < 0)
        SetValue(31, i, Value(6, i) - Value(17, i) + Value(18, i));
    else
        SetValue(31, i, Value(6, i) - Value(18, i) + Value(17, i));
}

namespace {

// Neighbour change of a key: this row less the next, 0 on the last row.
void StepOf(TVeldmar& v, int i, int source, int result)
{
    if (i < 1 || i > v.Count())
        return;
    v.SetValue(result, i, i < v.Count() ? v.Value(source, i) - v.Value(source, i + 1) : 0.0);
}

} // namespace

void TVeldmar::CalcElevationStep(int i) { StepOf(*this, i, 21, 22); }
void TVeldmar::CalcPlaneStep(int i) { StepOf(*this, i, 26, 27); }
void TVeldmar::CalcCrossLevelStep(int i) { StepOf(*this, i, 31, 32); }
void TVeldmar::CalcGaugeStep(int i) { StepOf(*this, i, 34, 35); }

void TVeldmar::WindowRange(int i, int sourceKey, int window, int resultKey, int indexKey)
{
    VELDMAR_ROW_GUARD
    const double vi = Value(sourceKey, i);
    const int last = std::min(Count(), i + window);
    double best = 0;
    int bestRow = 0;
    for (int j = i + 1; j <= last; ++j) {
        const double d = vi - Value(sourceKey, j);
        if (bestRow == 0 || std::abs(d) >= std::abs(best)) {
            best = d;
            bestRow = j;
        }
    }
    if (bestRow == 0) {
        SetValue(resultKey, i, 0.0);
        GetLine(i)->SetLineValue(Key(indexKey), i);
        return;
    }
    SetValue(resultKey, i, best);
    GetLine(i)->SetLineValue(Key(indexKey), bestRow - 1);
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
    if (Text(chordKey, i) == kDash) {
        SetText(resultKey, i, kDash);
        return;
    }
    const int p = i + partnerOffset;
    if (p < 1 || p > Count() || p == i) {
        SetText(resultKey, i, kDash);
        return;
    }
    SetValue(resultKey, i, Value(chordKey, i) + Value(adjustKey, p) - Value(adjustKey, i));
}

void TVeldmar::CalcElevationShortAfter(int i)
{
    VELDMAR_ROW_GUARD
    ChordAfter(i, 9, 24, GetLine(i)->Tag1, Value(16, i) < 0 ? 18 : 17);
}

void TVeldmar::CalcElevationLongAfter(int i)
{
    VELDMAR_ROW_GUARD
    ChordAfter(i, 11, 25, GetLine(i)->Tag2, Value(16, i) < 0 ? 18 : 17);
}

void TVeldmar::CalcPlaneShortAfter(int i)
{
    VELDMAR_ROW_GUARD
    ChordAfter(i, 13, 29, GetLine(i)->Tag1, Value(16, i) < 0 ? 19 : 20);
}

void TVeldmar::CalcPlaneLongAfter(int i)
{
    VELDMAR_ROW_GUARD
    ChordAfter(i, 15, 30, GetLine(i)->Tag2, Value(16, i) < 0 ? 19 : 20);
}

void TVeldmar::CalcGaugeRate(int i)
{
    VELDMAR_ROW_GUARD
    if (Count() >= i + kGaugeRateRows)
        SetValue(151, i, (Value(34, i) - Value(34, i + kGaugeRateRows)) / 3);
    else
        SetText(151, i, kDash);
}

void TVeldmar::CalcTwistAfter(int i)
{
    VELDMAR_ROW_GUARD
    const int base = ShortID() / 2 + 1;
    if (Count() >= i + base)
        SetValue(152, i, Value(31, i) - Value(31, i + base));
    else
        SetText(152, i, kDash);
}

void TVeldmar::CalcTwistBefore(int i)
{
    VELDMAR_ROW_GUARD
    const int base = ShortID() / 2 + 1;
    if (Count() >= i + base)
        SetValue(252, i, Value(6, i) - Value(6, i + base));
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
        rowsByName[GetLine(i)->GetLineString(Key(0), QString(), '<', '>')].push_back(i);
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
        TMyLine* row = GetLine(i);
        row->Tag1 = partnerOf(i, Text(8, i)) - i;
        row->Tag2 = partnerOf(i, Text(10, i)) - i;
        maxShort = std::max(maxShort, row->Tag1);
        maxLong = std::max(maxLong, row->Tag2);
    }
    SetShortID(maxShort);
    SetLongID(maxLong);
}

const QString kMsgVeldmarCancelled = QStringLiteral("已取消。");

void TVeldmar::CalculateAll()
{
    const int n = Count();
    const TVeldmarValueCache cache(*this);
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
