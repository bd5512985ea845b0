// The whole-bridge tendon layout of a five-span balanced-cantilever girder of
// 200 segments: the girder ordered and cut into its T-structures, side spans
// and closure spans, and the pour number each of its 200 tendons is
// tensioned at (each tendon is located by crossing the girder's segments).
#include "segments/WholeBridgeTendons.h"

#include "builders/GirderSegments.h"
#include "kernel/LineConstruct.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <benchmark/benchmark.h>

namespace {

struct TFiveSpanGirder
{
    TOLinesSet segments{TOLines()};
    TOLinesSet tendons{TOLines()};
};

// Side straight segments (4 left, 3 right), a closure after each side and
// between the T-structures, four T-structures of a pier-top block with 23
// cast segments on each arm: 200 segments, 3 m long and 2 m deep.
TFiveSpanGirder FiveSpanGirder()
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
    for (int t = 0; t < 4; ++t) {
        for (int k = 23; k >= 1; --k)
            pieces.append({0, k});
        pieces.append({1, 0});
        for (int k = 1; k <= 23; ++k)
            pieces.append({0, k});
        pieces.append({2, 25});
    }
    for (int i = 0; i < 3; ++i)
        pieces.append({3, 30});
    TFiveSpanGirder g;
    QList<double> l(16, 0.3);
    l[14] = 2;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        TOLines s = CreateEleSegOlines({3.0 * double(i), 0}, l, l, 1, 2, 3);
        SetLineValue(s[1], QStringLiteral("HLD="), pieces[i].type);
        SetLineValue(s[1], QStringLiteral("sgb="), pieces[i].pour);
        SetLineValue(s[1], QStringLiteral("dyh="), double(i + 1));
        g.segments.append(s);
        // A tendon over each segment: near the top over the arms, near the
        // bottom elsewhere.
        const double y = pieces[i].type == 0 ? -0.3 : -1.7;
        TOLines t{TLine(), GetLineFromTwoPoint({3.0 * double(i) + 0.5, y}, {3.0 * double(i) + 2.5, y})};
        t[1].LineGroupUseType = kTendonKind;
        g.tendons.append(t);
    }
    return g;
}

void BM_WholeBridgeLayoutAndTensionOrder(benchmark::State& state)
{
    const TFiveSpanGirder g = FiveSpanGirder();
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

} // namespace
