// The rail record's full recalculation, one windowed recalculation, the
// statistics and the track quality index, on records of 16,000 rows (10 km
// of track) and 160,000 rows (100 km).
#include "rail/Veldmar.h"
#include "rail/VeldmarSet.h"

#include "records/NumberText.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

// Rows 0.625 m apart with the 5 m partner 8 rows and the 150 m partner 240
// rows ahead, every key a trolley import writes.
TVeldmar Record(int n)
{
    TVeldmar v;
    for (int i = 1; i <= n; ++i) {
        TMyLine l;
        auto set = [&](int k, const QString& t) { l.SetLineValue(TVeldmar::Key(k), t); };
        set(0, QStringLiteral("P%1").arg(i));
        set(1, QString::number(i));
        set(2, QString());
        set(3, FormatFixed(1000 + 0.625 * (i - 1), 15));
        for (int k = 4; k <= 7; ++k)
            set(k, FloatToStr(std::round(std::sin(i * 0.01 * k) * 20) / 10));
        const bool p5 = i + 8 <= n, p150 = i + 240 <= n;
        for (int k : {8, 12})
            set(k, p5 ? QStringLiteral("P%1").arg(i + 8) : QStringLiteral("-"));
        for (int k : {9, 13})
            set(k, p5 ? QStringLiteral("0.3") : QStringLiteral("-"));
        for (int k : {10, 14})
            set(k, p150 ? QStringLiteral("P%1").arg(i + 240) : QStringLiteral("-"));
        for (int k : {11, 15})
            set(k, p150 ? QStringLiteral("-1.2") : QStringLiteral("-"));
        set(16, i % 3 ? QStringLiteral("1") : QStringLiteral("-1"));
        for (int k = 17; k <= 20; ++k)
            set(k, i % 11 == 0 ? QStringLiteral("0.5") : QStringLiteral("0"));
        for (int k = 21; k <= 36; ++k)
            set(k, QStringLiteral("0"));
        set(37, QString());
        set(38, QString());
        for (int k = 39; k <= 50; ++k)
            set(k, QStringLiteral("0"));
        v.Add(l);
    }
    v.CalculateAll();
    return v;
}

} // namespace

static void VeldmarCalculateAll(benchmark::State& state)
{
    TVeldmar v = Record(int(state.range(0)));
    for (auto _ : state)
        v.CalculateAll();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(VeldmarCalculateAll)->Arg(16000)->Arg(160000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// One adjustment step in the middle of the record.
static void VeldmarUpdate(benchmark::State& state)
{
    TVeldmar v = Record(int(state.range(0)));
    const int row = v.Count() / 2;
    double amount = 0;
    for (auto _ : state) {
        amount = amount == 0 ? 0.5 : 0;
        v.SetValue(19, row, amount);
        v.Update(row, row);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(VeldmarUpdate)->Arg(16000)->Arg(160000)->Unit(benchmark::kMicrosecond);

static void VeldmarStatistics(benchmark::State& state)
{
    TVeldmar v = Record(int(state.range(0)));
    TVeldmarSet set;
    set.GetDefaultSet();
    TMyOLines value;
    for (auto _ : state) {
        v.StatisticAdjust(value);
        v.StatisticParameter(value, set);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(VeldmarStatistics)->Arg(16000)->Arg(160000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// The track quality index of every 200 m section (the twist before, which
// the first call writes, already there).
static void VeldmarTrackQualityIndex(benchmark::State& state)
{
    TVeldmar v = Record(int(state.range(0)));
    TMyOLines value;
    v.StatisticTQI(value);
    for (auto _ : state)
        v.StatisticTQI(value);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(VeldmarTrackQualityIndex)->Arg(16000)->Arg(160000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
