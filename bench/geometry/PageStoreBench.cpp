// The page store on pages of 10 lines per object (20,000 to 1,000,000
// lines): looking up an object by group and the objects of a kind, and
// replacing and deleting one object, beside a plain reference that finds the
// object by bisection, erases its lines and renumbers the groups after it.
// The first argument 1 adds one line that reading the page as a set drops
// (such lines once made every edit rebuild the page); the second is the
// number of objects.
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/MemoryTuning.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// The program's allocator setting.
const bool kTuned = [] {
    KeepFreedMemoryForLargePages();
    return true;
}();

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

void LoadPage(int objects = 20000)
{
    ClearMylinesStore();
    for (int k = 1; k <= objects; ++k) {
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
    LoadPage(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(GetMylinesOlinesSetOfUseType(22));
    state.SetLabel("a fifth of the objects");
    state.SetComplexityN(state.range(0) * 10);
}
BENCHMARK(BM_KindLookup)->Arg(2000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_Replace(benchmark::State& state)
{
    const int objects = int(state.range(1));
    LoadPage(objects);
    std::mt19937 rnd(2);
    for (auto _ : state) {
        KeepDroppedLine(state);
        TOLines o;
        GetOlinesOfGroupFromLines(Mylines(), 1 + int(rnd() % (objects - 1000)), o);
        TOLines edited = o;
        edited[1].LineColor = -1;
        ReplaceMylinesOlinesOfLine(o[1], edited);
    }
}
BENCHMARK(BM_Replace)->ArgsProduct({{0, 1}, {20000, 100000}})->Unit(benchmark::kMillisecond);

void BM_Delete(benchmark::State& state)
{
    const int objects = int(state.range(1));
    LoadPage(objects);
    std::mt19937 rnd(3);
    for (auto _ : state) {
        KeepDroppedLine(state);
        TOLines o;
        GetOlinesOfGroupFromLines(Mylines(), 1 + int(rnd() % (objects - 1000)), o);
        DeleteMylinesOlinesOfLine(o[1]);
        state.PauseTiming();
        AppendOlinesToMylines(o); // keep the page at its size
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Delete)->ArgsProduct({{0, 1}, {20000, 100000}})->Unit(benchmark::kMillisecond);

// Deleting the selected objects (one selected object) and deleting the
// objects equal to a given one (one such object), as the editor's delete and
// undo of an insertion do.
void BM_DeleteSelectedOrEqual(benchmark::State& state)
{
    const bool selected = state.range(0) == 0;
    const int objects = int(state.range(1));
    LoadPage(objects);
    std::mt19937 rnd(4);
    for (auto _ : state) {
        state.PauseTiming();
        const int g = 1 + int(rnd() % (objects - 1000));
        TOLines o;
        GetOlinesOfGroupFromLines(Mylines(), g, o);
        if (selected)
            for (int i = GetMylinesGroupFirstIndex(g); i <= GetMylinesGroupLastIndex(g); ++i)
                Mylines().Lines[i].lsSelected = true;
        state.ResumeTiming();
        if (selected)
            DeleteSelectedOlinesFromMylines();
        else
            RemoveOlinesFromMylines(o);
        state.PauseTiming();
        for (qsizetype i = 1; i < o.size(); ++i)
            o[i].lsSelected = false;
        AppendOlinesToMylines(o); // keep the page at its size
        state.ResumeTiming();
    }
    state.SetLabel(selected ? "selected" : "equal");
}
BENCHMARK(BM_DeleteSelectedOrEqual)->ArgsProduct({{0, 1}, {20000, 100000}})->Unit(benchmark::kMillisecond);

// The reference: the group found by bisection, its lines erased, the groups
// after it renumbered; the object appended again outside the timing.
void BM_ReferenceEraseRenumber(benchmark::State& state)
{
    const int objects = int(state.range(0));
    LoadPage(objects);
    TLines& s = Mylines();
    std::mt19937 rnd(3);
    for (auto _ : state) {
        const int g = 1 + int(rnd() % (objects - 1000));
        state.PauseTiming();
        TOLines o;
        GetOlinesOfGroupFromLines(s, g, o);
        state.ResumeTiming();
        const int f = GetLinesGroupFirstIndex(s, g), l = GetLinesGroupLastIndex(s, g);
        s.Lines.remove(f, l - f + 1);
        s.LineNumber -= l - f + 1;
        for (int i = f; i <= s.LineNumber; ++i)
            --s.Lines[i].LineGroupXh;
        --s.LineGroupNumber;
        state.PauseTiming();
        AppendOlinesToMylines(o); // keep the page at its size
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReferenceEraseRenumber)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
