#include "LineFormatP.h"

#include <benchmark/benchmark.h>

namespace {

// A page of one object per 10 lines, each line with a property text.
TOLinesSet Page(int lines)
{
    TOLinesSet page{TOLines()};
    for (int i = 0; i < lines; ++i) {
        if (i % 10 == 0)
            page.append(TOLines{TLine()});
        TLine l;
        l.Points[0] = {i * 0.125, -i * 0.5, 100.25};
        l.Points[1] = {i * 0.125 + 3.3, -i * 0.5 + 1.7, 101.75};
        l.po = {i / 3.0, 7};
        l.r = i % 3 == 0 ? 12.5 : 0;
        l.LineGroupUseType = 7691;
        l.tag1 = i;
        l.pageName = QStringLiteral("第%1条").arg(i);
        l.lineStr = QStringLiteral("\u0004LineType=\u00031\u0004TextH=\u00030.600000000000000\u0004");
        page.last().append(l);
    }
    return page;
}

} // namespace

// JSON text of a page and back, for pages of 10,000 to 100,000 lines.
static void LineFormatJsonWrite(benchmark::State& state)
{
    const TOLinesSet page = Page(int(state.range(0)));
    TLineFormatJson format;
    for (auto _ : state)
        benchmark::DoNotOptimize(format.Formater(page));
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(LineFormatJsonWrite)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

static void LineFormatJsonRead(benchmark::State& state)
{
    TLineFormatJson format;
    const QString text = format.Formater(Page(int(state.range(0))));
    for (auto _ : state) {
        TOLinesSet read;
        format.LoadFromStr(read, text);
        benchmark::DoNotOptimize(read);
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(LineFormatJsonRead)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
