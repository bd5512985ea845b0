#include "levelling/CosaIn1File.h"
#include "levelling/ShuiZhunCalc.h"

#include <benchmark/benchmark.h>

#include <QStringList>

namespace {

// A GSI-8 record of `stations` stations, four readings each (back, fore,
// fore, back), one levelling line.
QStringList GsiStations(int stations)
{
    QStringList lines{QStringLiteral("410001+?......1 ")};
    const char* words[] = {"331", "332", "336", "335"};
    int n = 1;
    for (int s = 0; s < stations; ++s)
        for (int k = 0; k < 4; ++k, ++n)
            lines << QStringLiteral("11%1+%2 32...8+0%3 %4.08+00%5 ")
                         .arg(n % 10000, 4, 10, QLatin1Char('0'))
                         .arg(s + k % 2, 8, 10, QLatin1Char('0'))
                         .arg(3600000 + (s * 37 + k) % 90000, 7, 10, QLatin1Char('0'))
                         .arg(QLatin1String(words[k]))
                         .arg(100000 + (s * 53 + k) % 50000, 6, 10, QLatin1Char('0'));
    return lines;
}

// An .in1 network of `count` observations between points P0, P1, ...
QStringList In1Observations(int count)
{
    QStringList lines{QStringLiteral("P0,100")};
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("P%1,P%2,%3,%4").arg(i).arg(i + 1).arg(0.001 * (i % 997)).arg(0.5 + 0.01 * (i % 50));
    return lines;
}

// The electronic record table from a GSI file as the import builds it: the
// time per station stays the same from 5,000 to 50,000 stations.
void GsiImport(benchmark::State& state)
{
    const QStringList lines = GsiStations(int(state.range(0)));
    for (auto _ : state) {
        TLevelImportCounters c;
        TStringGridData t = NewHeadedGrid(ElectronicRecordHeadings());
        DaoRuGsiLines(c, lines, t);
        benchmark::DoNotOptimize(t.RowCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(GsiImport)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// The known-point and observation tables of an .in1 file.
void In1Tables(benchmark::State& state)
{
    const QStringList lines = In1Observations(int(state.range(0)));
    for (auto _ : state) {
        TStringGridData known, obs;
        RichEditToStringGrid(lines, known, obs);
        const TStringGridData run = OpenToStringGrid(lines, WangFanHeadings());
        benchmark::DoNotOptimize(obs.RowCount() + run.RowCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(In1Tables)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace
