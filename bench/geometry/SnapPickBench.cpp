// Snap point sets and picks on pages of 10,000 to 200,000 short lines spread
// evenly (a fixed seed, about three crossings per line):
// - SnapSetRebuild: the one-second snap job after the page changed (end,
//   middle and crossing sets, page index rebuilt);
// - SnapSetUnchanged: the job on a page that did not change (the page is
//   compared with its fingerprint, nothing is rebuilt);
// - SnapMouseMove: snapping one mouse position against the sets;
// - PickNearestLine, PickMouseOnLine: a nearest-line pick and the drawing
//   window's hit test at one point, the page unchanged since the last pick.
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/ViewTransform.h"
#include "pagestore/PageLineStore.h"
#include "pick/PageLineIndex.h"
#include "pick/PickOlines.h"
#include "snap/CharateristicPoints.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {
// n lines of length 1 to 3 in a square whose side grows with sqrt(n), so the
// density and the number of crossings per line stay the same.
void FillPage(int n)
{
    ClearMylinesStore();
    std::mt19937 rng(5);
    const double side = std::sqrt(double(n)) * 2;
    std::uniform_real_distribution<double> pos(0, side), len(1, 3), ang(0, 6.283185307179586);
    for (int i = 0; i < n; ++i) {
        const double x = pos(rng), y = pos(rng), a = ang(rng), l = len(rng);
        TOLines o;
        AppendLineToOlinesKeepZero(o, GetLineFromTwoPoint({x, y}, {x + l * std::cos(a), y + l * std::sin(a)}));
        AppendOlinesToMylines(o);
    }
}

TWindowData SnapSwitches()
{
    TWindowData w;
    w.CharacteristicPointSnaped = true;
    w.isEndPointSnaped = true;
    w.isMidPointSnaped = true;
    w.isIntersectionPointSnaped = true;
    return w;
}

void SnapSetRebuild(benchmark::State& state)
{
    FillPage(int(state.range(0)));
    const TWindowData w = SnapSwitches();
    for (auto _ : state) {
        // A changed page: one line moved a little each run.
        Mylines().Lines[1].Points[1].X += 1e-3;
        CalculateCharateristicPoints(&w);
        benchmark::DoNotOptimize(CharateristicPointsSet().intersecionPoints.size());
    }
    state.counters["crossings"] = double(CharateristicPointsSet().intersecionPoints.size() - 1) / 2;
    state.SetComplexityN(state.range(0));
}

void SnapSetUnchanged(benchmark::State& state)
{
    FillPage(int(state.range(0)));
    const TWindowData w = SnapSwitches();
    CalculateCharateristicPoints(&w);
    for (auto _ : state) {
        CalculateCharateristicPoints(&w);
        benchmark::DoNotOptimize(CharateristicPointsSet().endPoints.size());
    }
    state.SetComplexityN(state.range(0));
}

TSnapRequest UnitView()
{
    TSnapRequest rq;
    rq.Picked = {TUserDefPoint{}};
    rq.ToScreen = [](const TUserDefPoint& p) { return QPointF(p.X * 20, -p.Y * 20); };
    rq.ToUser = [](const QPointF& p) { return TUserDefPoint{p.x() / 20, -p.y() / 20}; };
    return rq;
}

void SnapMouseMove(benchmark::State& state)
{
    FillPage(int(state.range(0)));
    const TWindowData w = SnapSwitches();
    CalculateCharateristicPoints(&w);
    const TSnapRequest rq = UnitView();
    const double side = std::sqrt(double(state.range(0))) * 2;
    double x = 0;
    for (auto _ : state) {
        x = std::fmod(x + 7.3, side);
        benchmark::DoNotOptimize(GetSnapedMsUserPoint(rq.ToScreen({x, side / 2}), 0, &w, rq));
    }
    state.SetComplexityN(state.range(0));
}

void PickNearestLine(benchmark::State& state)
{
    FillPage(int(state.range(0)));
    const double side = std::sqrt(double(state.range(0))) * 2;
    double x = 0;
    for (auto _ : state) {
        x = std::fmod(x + 7.3, side);
        benchmark::DoNotOptimize(GetMylinesNearestLine({x, side / 2}));
    }
    state.SetComplexityN(state.range(0));
}

void PickMouseOnLine(benchmark::State& state)
{
    FillPage(int(state.range(0)));
    TLine viewRecord;
    TViewTransform view(viewRecord);
    viewRecord.Points[0].Z = 0.05; // 20 pixels per drawing unit
    viewRecord.tag1 = viewRecord.tag2 = 1000;
    TUserDefRect extents(1e30, 1e30, 1e30, 1e30);
    const TLineCandidates candidates = MylinesLineCandidates();
    double x = 0;
    for (auto _ : state) {
        x = std::fmod(x + 7.3, 1000.0);
        benchmark::DoNotOptimize(MouseOnLine(Mylines(), view, QPointF(x, 500), extents, candidates));
    }
    state.SetComplexityN(state.range(0));
}
} // namespace

BENCHMARK(SnapSetRebuild)->Arg(10000)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(SnapSetUnchanged)->Arg(10000)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(SnapMouseMove)->Arg(10000)->Arg(50000)->Arg(200000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(PickNearestLine)->Arg(10000)->Arg(50000)->Arg(200000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(PickMouseOnLine)->Arg(10000)->Arg(50000)->Arg(200000)->Unit(benchmark::kMicrosecond)->Complexity();
