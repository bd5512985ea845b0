// The whole-bridge tendon layout of a balanced-cantilever girder: the girder
// ordered and cut into its T-structures, side spans and closure spans, and
// the pour number each of its tendons is tensioned at (each tendon is
// located by crossing the girder's segments).
#include "segments/WholeBridgeTendons.h"

#include "builders/GirderSegments.h"
#include "kernel/LineConstruct.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <benchmark/benchmark.h>

namespace {

struct TGirder
{
    TOLinesSet segments{TOLines()};
    TOLinesSet tendons{TOLines()};
};

// Side straight segments (4 left, 3 right), a closure after each side and
// between the T-structures, `tees` T-structures of a pier-top block with 23
// cast segments on each arm: 8 + 48 tees segments, 3 m long and 2 m deep.
// With `everySegment` a tendon lies over each segment (near the top over the
// arms, near the bottom elsewhere); otherwise over the first 15 cast
// segments of each arm and in every closure between two T-structures.
TGirder Girder(int tees, bool everySegment)
{
    struct TPiece
    {
        int type; // "HLD="
        int pour; // "sgb="
    };
    QList<TPiece> pieces;
    for (int i = 0; i < 4; ++i)
        pieces.append({3, 30});
    pieces.append({2, 25});
    for (int t = 0; t < tees; ++t) {
        for (int k = 23; k >= 1; --k)
            pieces.append({0, k});
        pieces.append({1, 0});
        for (int k = 1; k <= 23; ++k)
            pieces.append({0, k});
        pieces.append({2, 25});
    }
    for (int i = 0; i < 3; ++i)
        pieces.append({3, 30});
    TGirder g;
    QList<double> l(16, 0.3);
    l[14] = 2;
    const qsizetype lastClosure = pieces.size() - 4;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        TOLines s = CreateEleSegOlines({3.0 * double(i), 0}, l, l, 1, 2, 3);
        SetLineValue(s[1], QStringLiteral("HLD="), pieces[i].type);
        SetLineValue(s[1], QStringLiteral("sgb="), pieces[i].pour);
        SetLineValue(s[1], QStringLiteral("dyh="), double(i + 1));
        g.segments.append(s);
        const bool arm = pieces[i].type == 0;
        const bool inner = pieces[i].type == 2 && i != 4 && i != lastClosure;
        if (!everySegment && !((arm && pieces[i].pour <= 15) || inner))
            continue;
        const double y = arm ? -0.3 : -1.7;
        TOLines t{TLine(), GetLineFromTwoPoint({3.0 * double(i) + 0.5, y}, {3.0 * double(i) + 2.5, y})};
        t[1].LineGroupUseType = kTendonKind;
        g.tendons.append(t);
    }
    return g;
}

void BM_WholeBridgeLayoutAndTensionOrder(benchmark::State& state)
{
    const TGirder g = Girder(4, true);
    for (auto _ : state) {
        const TOLinesSet ordered = GetArrangedEleOlinesSet(g.segments);
        const TWholeBridgePieces pieces = GetWholeBridgePieces(ordered);
        const TOLinesSet numbered = GetTendonsInTensionOrder(g.tendons, ordered);
        benchmark::DoNotOptimize(pieces.tees.size());
        benchmark::DoNotOptimize(numbered.size());
    }
    state.SetItemsProcessed(state.iterations() * (g.segments.size() - 1));
}
BENCHMARK(BM_WholeBridgeLayoutAndTensionOrder)->Unit(benchmark::kMillisecond);

// The tension order alone on an ordered girder of 5 spans (200 segments, 123
// tendons) and of 50 spans (2,360 segments, 1,518 tendons).
void BM_TendonTensionOrder(benchmark::State& state)
{
    const TGirder g = Girder(int(state.range(0)) - 1, false);
    const TOLinesSet ordered = GetArrangedEleOlinesSet(g.segments);
    for (auto _ : state) {
        const TOLinesSet numbered = GetTendonsInTensionOrder(g.tendons, ordered);
        benchmark::DoNotOptimize(numbered.size());
    }
    state.counters["segments"] = double(ordered.size() - 1);
    state.counters["tendons"] = double(g.tendons.size() - 1);
}
BENCHMARK(BM_TendonTensionOrder)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond);

} // namespace
