// The page store on a page of 200,000 lines in 20,000 objects: looking up an
// object by group and the objects of a kind, and replacing and deleting one
// object. Argument 1 adds one line that reading the page as a set drops, so
// that replace and delete take the rebuilding path; argument 0 is a page
// without such lines, where they work in place.
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// An object whose only line is too short to be read back into a set; a
// rebuild drops it, so the benchmarks put it back before every change.
void AddDroppedLine()
{
    TOLines tiny;
    AppendLineToOlinesKeepZero(tiny, GetLineFromTwoPoint({0, 0}, {5e-7, 0}));
    AppendOlinesToMylines(tiny);
}

// With argument 1, puts the dropped line back outside the timing.
void KeepDroppedLine(benchmark::State& state)
{
    if (state.range(0) == 0)
        return;
    state.PauseTiming();
    AddDroppedLine();
    state.ResumeTiming();
}

void LoadPage()
{
    ClearMylinesStore();
    for (int k = 1; k <= 20000; ++k) {
        TOLines o;
        const double x = (k % 200) * 50.0, y = (k / 200) * 50.0;
        for (int i = 0; i < 10; ++i) {
            TLine l = GetLineFromTwoPoint({x + i, y}, {x + i + 1, y + i % 3});
            l.LineGroupUseType = 20 + k % 5;
            l.LineColor = k;
            AppendLineToOlines(o, l);
        }
        AppendOlinesToMylines(o);
    }
}

void BM_GroupLookup(benchmark::State& state)
{
    LoadPage();
    std::mt19937 rnd(1);
    for (auto _ : state) {
        TOLines o;
        GetOlinesOfGroupFromLines(Mylines(), 1 + int(rnd() % 20000), o);
        benchmark::DoNotOptimize(o);
    }
}
BENCHMARK(BM_GroupLookup);

void BM_KindLookup(benchmark::State& state)
{
    LoadPage();
    for (auto _ : state)
        benchmark::DoNotOptimize(GetMylinesOlinesSetOfUseType(22));
    state.SetLabel("4,000 objects of 20,000");
}
BENCHMARK(BM_KindLookup)->Unit(benchmark::kMillisecond);

void BM_Replace(benchmark::State& state)
{
    LoadPage();
    std::mt19937 rnd(2);
    for (auto _ : state) {
        KeepDroppedLine(state);
        TOLines o;
        GetOlinesOfGroupFromLines(Mylines(), 1 + int(rnd() % 19000), o);
        TOLines edited = o;
        edited[1].LineColor = -1;
        ReplaceMylinesOlinesOfLine(o[1], edited);
    }
}
BENCHMARK(BM_Replace)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Delete(benchmark::State& state)
{
    LoadPage();
    std::mt19937 rnd(3);
    for (auto _ : state) {
        KeepDroppedLine(state);
        TOLines o;
        GetOlinesOfGroupFromLines(Mylines(), 1 + int(rnd() % 19000), o);
        DeleteMylinesOlinesOfLine(o[1]);
        state.PauseTiming();
        AppendOlinesToMylines(o); // keep the page at its size
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Delete)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
